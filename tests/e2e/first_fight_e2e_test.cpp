// The real program on the data kit, the game's first whole fights. A sorceror, saved once and
// given more vitality in its file so that a pack cannot end it within the run, opens the spell
// book, binds the fire bolt it starts with to the right button, goes down to level 1 and meets
// a monster, which strikes; each right click on it casts the bolt, which flies, hits and
// shortens the life the target bar shows, and the mana falls, until the monster dies. A new
// rogue shoots its bow at a monster on level 1 from where it stands, beside the monster or
// not: the arrow flies and the bar shortens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CanvasPoints.h"
#include "FightRun.h"
#include "hero/AbilityIds.h"

namespace {

using e2e::Cell;
using e2e::Foe;

using spellid::kFireBolt;

class FirstFightRunTest : public e2e::FightRun {
  protected:
    void clickCanvas(int canvasX, int canvasY, int button) {
        int x = 0, y = 0;
        e2e::canvasToWindow(*display, window, canvasX, canvasY, x, y);
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + " click " + std::to_string(button));
    }

    // B, the fire bolt's slot on the book's first page, B again: the bolt is the secondary
    // action, the right button's. The book takes the click before the key that closes it.
    void bindFireBolt() {
        ASSERT_TRUE(pressFor("b", panelLine(kSpellBookPanel, true))) << log();
        int cx = 0, cy = 0;
        e2e::spellSlotPoint(*display, window, kFireBolt, cx, cy);
        clickCanvas(cx, cy, 1);
        ASSERT_TRUE(pressFor("b", panelLine(kSpellBookPanel, false))) << log();
    }

    // Waits until what the target bar shows (-1 gone) pleases `hit` (shortened, or a death in
    // the log), or the bar goes (the monster moved from under the pointer): what the bar shows
    // then. A shot not seen to land within timeoutMs is taken for a miss and the next one is
    // made, at the pace of a player's shots; a late one shows in the next shot's wait, and after
    // the last shot the wait is long.
    template <typename Hit>
    int barAfterShot(Hit hit, int timeoutMs = kShotLandsMs) {
        int bar = -1;
        e2e::waitUntil(
            [&] {
                bar = targetBarFill();
                return hit(bar) || bar < 0 || !e2e::running(pid);
            },
            timeoutMs, "the shot to shorten the target bar",
            [&] { return "the bar showed " + std::to_string(bar); });
        return bar;
    }
    static constexpr int kShotLandsMs = 1000;

    void pointAt(Cell hero, Cell target, const std::string& then) {
        int x = 0, y = 0;
        windowPoint(hero, target, e2e::kMonsterLift, x, y);
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + then);
    }

    // Bolts at the monster, each time at the cell the log last named for it, until a monster
    // of its name dies; once the mana is gone the staff's blows go on. Whether one died within
    // timeoutMs.
    bool burnToDeath(const Foe& foe, int timeoutMs) {
        const std::string death = "MONSTER: " + foe.name + " dies";
        const int before = e2e::countOf(log(), death);
        const auto dead = [&] { return e2e::countOf(log(), death) > before; };
        e2e::repeatUntil(
            [&] {
                const std::vector<Cast> done = casts(kFireBolt);
                const bool manaLeft =
                    done.empty() || done.back().after >= done.front().before - done.front().after;
                pointAt(heroCell(), lastSeen(foe).cell, manaLeft ? " click 3" : " click 1");
            },
            300, [&] { return dead() || !e2e::running(pid) || heroDied(); }, timeoutMs,
            "bolts and blows to kill " + foe.name);
        return dead();
    }

    // The mana before and after each cast of the spell, by the log.
    struct Cast {
        int before, after;
    };
    std::vector<Cast> casts(int spell) const {
        const std::string text = log();
        const std::regex line("HERO: Player: casts spell " + std::to_string(spell) +
                              " with mana (-?[0-9]+) to (-?[0-9]+) at");
        std::vector<Cast> out;
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
            out.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
        }
        return out;
    }
};

TEST_F(FirstFightRunTest, ASorcerorBindsItsFireBoltAndBurnsAMonsterThatStrikesBackToDeath) {
    // Level 1 of a seed with a pack of zombies near the arrival: the clock's may have none.
    choosesTime = true;
    const Cell hero = sturdyHeroOnLevelOne(e2e::kSorceror, 150, {}, e2e::kZombiePackSeeds);
    ASSERT_GE(hero.x, 0);
    bindFireBolt();
    ASSERT_FALSE(HasFatalFailure());
    const Foe foe = meetMonster(hero);
    ASSERT_FALSE(foe.name.empty());

    // The bar while the pointer rests on the monster, then the first bolt. A blow that
    // staggers the sorceror drops what it was told to do: the clicks go on until it casts.
    const auto barShown = [&] { return targetBarFill() > 0; };
    hoverMonster(foe, barShown);
    const int fullBar = targetBarFill();
    ASSERT_TRUE(e2e::repeatUntil([&] { run("xdotool click 3"); }, 300,
                                 [&] { return !casts(kFireBolt).empty() || !e2e::running(pid); },
                                 15000, "the sorceror to cast a fire bolt"));
    ASSERT_TRUE(waitForLog("HERO: Player: casts spell 1", 1, 1000)) << log();
    // A bolt may miss, or strike another of a pack on its way: more follow until one shortens
    // the bar, as many as half the mana pays for.
    const std::string death = "MONSTER: " + foe.name + " dies";
    auto shortened = [&](int bar) {
        return (bar >= 0 && bar < fullBar) || e2e::countOf(log(), death) > 0;
    };
    int barAfter = fullBar;
    for (int bolt = 0; bolt < 11 && !shortened(barAfter) && e2e::running(pid); ++bolt) {
        if (bolt > 0) run("xdotool click 3");
        barAfter = barAfterShot(shortened);
        if (barAfter < 0) {  // it moved from under the pointer
            hoverMonster(foe, barShown);
            barAfter = targetBarFill();
        }
    }
    if (!shortened(barAfter)) barAfter = barAfterShot(shortened, e2e::kScreenShowsMs);
    EXPECT_GT(fullBar, 0) << "the target bar shows the monster's life";
    EXPECT_TRUE(shortened(barAfter))
        << "no bolt shortened the bar: " << fullBar << " -> " << barAfter << "\n"
        << log();

    // Bolts until it dies; once the mana is gone the staff finishes it.
    burnToDeath(foe, 40000);
    const std::vector<Cast> done = casts(kFireBolt);
    ASSERT_FALSE(done.empty());
    for (const Cast& c : done) EXPECT_LT(c.after, c.before) << "each bolt costs mana";
    EXPECT_GE(int(monsterLines("strikes").size()), 1) << "the monster struck the hero";
    ASSERT_GE(e2e::countOf(log(), death), 1) << log();
    EXPECT_EQ(log().find("HERO: Player: dies"), std::string::npos);

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

// With a bow a click on a monster shoots from where the hero stands, beside the monster or not.
TEST_F(FirstFightRunTest, ARoguesArrowFliesAndHitsAMonsterOnLevelOne) {
    choosesTime = true;  // level 1 of a seed with zombies near the arrival
    const Cell hero = heroOnLevelOne(e2e::kRogue, e2e::kZombiePackSeeds);
    ASSERT_GE(hero.x, 0);
    const Foe foe = meetMonster(hero);
    ASSERT_FALSE(foe.name.empty());
    // The pointer rests where the bar shows a monster's life; each click there shoots. A miss
    // shoots again; a monster that moved on is looked for again.
    const auto barShown = [&] { return targetBarFill() > 0; };
    ASSERT_GE(hoverMonster(foe, barShown).x, 0) << "no target bar over " << foe.name << "\n"
                                                << log();
    const int fullBar = targetBarFill();
    const int deaths = int(monsterLines("dies").size());
    auto hit = [&](int bar) {
        return (bar >= 0 && bar < fullBar) || int(monsterLines("dies").size()) > deaths;
    };
    const std::size_t shootingFrom = log().size();
    const int shotsBefore = e2e::countOf(log(), "HERO: Player: shoots");
    int barAfter = fullBar;
    for (int shot = 1; shot <= 6 && !hit(barAfter); ++shot) {
        // A blow that staggers the rogue drops the shot it was told to make: it is clicked again.
        e2e::repeatUntil([&] { run("xdotool click 1"); }, 400,
                         [&] {
                             return !e2e::running(pid) ||
                                    e2e::countOf(log(), "HERO: Player: shoots") >=
                                        shotsBefore + shot;
                         },
                         10000, "the rogue to shoot");
        ASSERT_TRUE(waitForLog("HERO: Player: shoots", shotsBefore + shot, 1000)) << log();
        barAfter = barAfterShot(hit);
        if (barAfter < 0 && !hit(barAfter)) {
            hoverMonster(foe, barShown);
            barAfter = targetBarFill();
        }
    }
    if (!hit(barAfter)) barAfter = barAfterShot(hit, e2e::kScreenShowsMs);
    EXPECT_TRUE(hit(barAfter)) << "no arrow shortened the bar: " << fullBar << " -> " << barAfter
                               << "\n"
                               << log();
    EXPECT_EQ(e2e::countOf(log(), "HERO: Player: attacks"), 0) << "a blow with a bow\n" << log();
    const std::regex shotLine("HERO: Player: shoots at ([0-9]+),([0-9]+)\\.");
    const std::string text = log().substr(shootingFrom);
    std::set<std::pair<int, int>> from;
    for (std::sregex_iterator it(text.begin(), text.end(), shotLine), end; it != end; ++it) {
        from.insert({std::stoi((*it)[1]), std::stoi((*it)[2])});
    }
    EXPECT_EQ(from.size(), 1u) << "the rogue shot from where it stood, without a step\n" << log();

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
