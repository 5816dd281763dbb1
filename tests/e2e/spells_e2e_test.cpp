// The real program on the data kit: spells beyond the missiles. A sorceror whose save knows
// "TOWN PORTAL" casts it on level 1, steps into the portal and arrives in town at its other
// end, steps back in there and is on level 1 again where the portal stood. A sorceror whose
// save knows "FIREWALL" raises it on a monster that strikes him, and the wall burns it.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "CanvasPoints.h"
#include "FightRun.h"
#include "common/SaveLayout.h"
#include "hero/AbilityIds.h"
#include "world/TileGrid.h"

namespace {

using e2e::Cell;
using e2e::Foe;

class SpellsRunTest : public e2e::FightRun {
  protected:
    // A sorceror that knows the spell at level 1, sturdy enough to outlast a pack, on level 1
    // of a seed with zombies near the arrival (see madeUntilMonstersNear): a level of the
    // clock's may have none near enough to meet.
    Cell sorcerorKnowing(int spellId) {
        choosesTime = true;
        return sturdyHeroOnLevelOne(
            e2e::kSorceror, 150,
            [spellId](ByteBuffer& file) {
                file.setCursor(savelayout::sectionOffset(savelayout::kSpellLevelSection) +
                               4 * std::uint32_t(spellId));
                file.writeInt32(1);
            },
            e2e::kZombiePackSeeds);
    }

    void clickCanvas(int canvasX, int canvasY) {
        int x = 0, y = 0;
        e2e::canvasToWindow(*display, window, canvasX, canvasY, x, y);
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + " click 1");
    }

    // B, the page of the spell, its slot, B again: the spell is the right button's. The book
    // takes the clicks and the key in order, each as it comes: the page turns as the tab's
    // press ends, the slot's press binds the spell.
    void bindSpell(int spellId) {
        ASSERT_TRUE(pressFor("b", panelLine(kSpellBookPanel, true))) << log();
        int cx = 0, cy = 0;
        e2e::spellPageTabPoint(*display, window, spellId, cx, cy);
        clickCanvas(cx, cy);
        e2e::spellSlotPoint(*display, window, spellId, cx, cy);
        clickCanvas(cx, cy);
        ASSERT_TRUE(pressFor("b", panelLine(kSpellBookPanel, false))) << log();
    }

    // The pointer on a cell (lifted by `lift` canvas pixels), then xdotool's `then`.
    void pointAt(Cell hero, Cell target, int lift, const std::string& then) {
        int x = 0, y = 0;
        windowPoint(hero, target, lift, x, y);
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + then);
    }

    int castsOf(int spellId) const {
        return e2e::countOf(log(), "HERO: Player: casts spell " + std::to_string(spellId) + " ");
    }

    // Right clicks at the cell until the hero casts the spell (a blow that staggers him drops
    // the cast); whether he did within timeoutMs.
    bool castAt(int spellId, Cell target, int timeoutMs = 15000) {
        const int before = castsOf(spellId);
        e2e::repeatUntil([&] { pointAt(heroCell(), target, 0, " click 3"); }, 700,
                         [&] { return castsOf(spellId) > before || !e2e::running(pid); }, timeoutMs,
                         "the hero to cast spell " + std::to_string(spellId));
        return castsOf(spellId) > before;
    }

    // Clicks on the portal standing on the cell, its figure a little above the floor, until
    // the hero enters the level; whether he did. A portal still opening takes no step in: a
    // click on it walks the hero to the floor there, and one who stands on the portal's cell
    // when it opens steps back to where he stood first and walks in from there.
    bool stepInto(Cell portal, int level, int timeoutMs = 90000) {
        const std::string entered = "HERO: Player: enters level " + std::to_string(level);
        const std::string stands = "HERO: Player: stands";
        const int before = e2e::countOf(log(), entered);
        const int loads = e2e::countOf(log(), e2e::kLoadingComplete);
        const Cell start = heroCell();
        const auto in = [&] { return e2e::countOf(log(), entered) > before; };
        int tries = 0;
        for (e2e::Clock clock; clock.ms() < timeoutMs && !in(); ++tries) {
            if (!e2e::running(pid)) return false;
            const Cell here = heroCell();
            const bool onPortal = here.x == portal.x && here.y == portal.y;
            const int stood = e2e::countOf(log(), stands);
            if (onPortal) {
                // Standing on an open portal takes him through at his next step: give it the
                // time before stepping back, or the step back cancels it.
                if (e2e::waitUntil(in, 5000, "the portal to take the hero standing on it")) break;
                pointAt(here, start, 0, " click 1");
            } else {
                // Over the portal's picture, and every other time on its floor: a hero standing
                // just behind the portal, or a monster there, can take the click over the
                // picture for itself.
                pointAt(here, portal, tries % 2 == 0 ? 40 : 0, " click 1");
            }
            // The walk ends with the hero standing, or in the other level; a click that
            // started none (the hero beside the shut portal) is tried again after a while.
            e2e::waitUntil([&] { return in() || e2e::countOf(log(), stands) > stood; }, 3000,
                           "a step after a click on the portal");
        }
        return waitForLog(entered, before + 1, 1000) &&
               waitForLog(e2e::kLoadingComplete, loads + 1, e2e::kLevelLoadsMs);
    }

    // A free floor cell of level 1 two steps from the hero, in view; {-1, -1} when none.
    Cell freeCellBeside(Cell hero) {
        std::unique_ptr<Level> level = kitLevelOne(levelSeed());
        if (!level) return Cell{};
        const int steps[][2] = {{2, 0}, {0, 2},   {-2, 0}, {0, -2},
                                {2, 2}, {-2, -2}, {2, -2}, {-2, 2}};
        for (const auto& s : steps) {
            const Cell c{hero.x + s[0], hero.y + s[1]};
            if (level->grid().isCellFree(c.x, c.y, 1) && !doors.count({c.x, c.y})) return c;
        }
        return Cell{};
    }

    // The cell of the kit town's transition that the first town-portal slot arrives at.
    Cell townPortalSlot() const {
        std::unique_ptr<LevelMap> map;
        std::unique_ptr<Level> town = kitTown(map);
        if (!town || !map) return Cell{};
        for (const LevelTransition& t : map->transitions()) {
            if (t.record && t.record->id == 9) return {t.x, t.y};
        }
        return Cell{};
    }
};

TEST_F(SpellsRunTest, ASorcerorsTownPortalLeadsToTownAndBackToWhereItStood) {
    const Cell hero = sorcerorKnowing(spellid::kTownPortal);
    ASSERT_GE(hero.x, 0);
    bindSpell(spellid::kTownPortal);
    ASSERT_FALSE(HasFatalFailure());
    const Cell target = freeCellBeside(hero);
    ASSERT_GE(target.x, 0) << "no free cell beside " << hero.x << "," << hero.y;
    ASSERT_TRUE(castAt(spellid::kTownPortal, target)) << log();
    const Cell castFrom = lastCell("HERO: Player: casts spell 11 with mana [-0-9]+ to [-0-9]+");

    // Through the portal: the town, on the cell of its other end.
    ASSERT_TRUE(stepInto(target, 0)) << "never in town\n" << log();
    const Cell inTown = lastCell("HERO: Player: enters level 0");
    const Cell slot = townPortalSlot();
    ASSERT_GE(slot.x, 0) << "the kit's town has no portal slot";
    EXPECT_EQ(inTown.x, slot.x);
    EXPECT_EQ(inTown.y, slot.y);
    ASSERT_TRUE(waitForHudShown(*display, window, e2e::kScreenShowsMs));
    const Cell stepped = standingAfter("HERO: Player: enters level 0");  // off the portal
    EXPECT_LE(e2e::cellsApart(stepped, slot), 1) << "beside the portal";

    // And back through the town's end: level 1 where the portal stood.
    ASSERT_TRUE(stepInto(slot, 1)) << "never back on level 1\n" << log();
    const Cell back = lastCell("HERO: Player: enters level 1");
    EXPECT_LE(e2e::cellsApart(back, target), 1) << "the portal stood at or beside the target";
    EXPECT_LE(e2e::cellsApart(back, castFrom), 3) << "where the hero cast it";
    EXPECT_EQ(log().find("HERO: Player: dies"), std::string::npos);

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

TEST_F(SpellsRunTest, AFirewallRaisedOnAMonsterBurnsIt) {
    const Cell hero = sorcerorKnowing(spellid::kFirewall);
    ASSERT_GE(hero.x, 0);
    bindSpell(spellid::kFirewall);
    ASSERT_FALSE(HasFatalFailure());
    const Foe foe = meetMonster(hero);
    ASSERT_FALSE(foe.name.empty());

    const auto barShown = [&] { return targetBarFill() > 0; };
    const Cell under = hoverMonster(foe, barShown);
    ASSERT_GE(under.x, 0) << "the target bar never showed " << foe.name;
    const int fullBar = targetBarFill();
    const std::string death = "MONSTER: " + foe.name + " dies";
    const int deaths = e2e::countOf(log(), death);
    ASSERT_TRUE(castAt(spellid::kFirewall, under)) << log();

    // The wall burns every 50 ms while it stands: the bar shortens or the monster dies.
    int bar = fullBar;
    e2e::waitUntil(
        [&] {
            if (e2e::countOf(log(), death) > deaths) return true;
            const int now = targetBarFill();
            if (now < 0) {
                hoverMonster(foe, barShown, 2000);
                return false;
            }
            bar = now;
            return bar < fullBar;
        },
        6000, "the wall to burn " + foe.name);
    EXPECT_TRUE(bar < fullBar || e2e::countOf(log(), death) > deaths)
        << "the wall did not burn " << foe.name << ": " << fullBar << " -> " << bar << "\n"
        << log();

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
