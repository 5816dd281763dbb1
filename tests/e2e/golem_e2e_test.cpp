// The real program on the data kit: a sorceror whose save knows "GOLEM" (and has the magic to
// pay for it) goes down to level 1, binds the spell from the book's fourth page to the right
// button and casts it beside himself. The golem rises, sets off after him as he walks towards
// the monsters, and strikes one that comes: a monster dies though the sorceror never struck
// and cast nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CanvasPoints.h"
#include "FightRun.h"
#include "hero/AbilityIds.h"

namespace {

using e2e::Cell;
using e2e::Foe;

// The spell book: its page tabs and its slots, in canvas pixels from the right dock's origin.
constexpr int kGolemBookTop = 60;
constexpr int kGolemBookSlots = 7;
const std::string kGolemName = "GOLEM";

class GolemRunTest : public e2e::FightRun {
  protected:
    void clickCanvas(int canvasX, int canvasY, int button) {
        int x = 0, y = 0;
        e2e::canvasToWindow(*display, window, canvasX, canvasY, x, y);
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + " click " + std::to_string(button));
    }

    // A sturdy sorceror who knows the golem at level 1 and has the mana to summon it, on level 1
    // of the first of kZombiePackSeeds (see madeUntilMonstersNear).
    Cell sorcerorWithGolem() {
        return madeUntilMonstersNear(
            e2e::kSorceror,
            [&](std::uint32_t seed) {
                bool otherClass = false;
                savedHeroChanged(e2e::kSorceror, [&](ByteBuffer& file) {
                    file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
                    CharacterRecord record = CharacterRecord::read(file);
                    otherClass = record.heroClass != e2e::kSorceror;
                    if (otherClass) return true;
                    record.vitality = 150;
                    record.magic = 120;
                    file.setCursor(savelayout::sectionOffset(savelayout::kSpellLevelSection) +
                                   4 * spellid::kGolem);
                    file.writeInt32(1);
                    file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
                    record.write(file);
                    CharacterStats stats;
                    stats.loadRecord(file);
                    record.life = static_cast<std::int32_t>(stats.maxLife());
                    record.mana = static_cast<std::int32_t>(stats.maxMana());
                    file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
                    record.write(file);
                    return true;
                });
                if (HasFatalFailure() || otherClass) return Cell{};
                return fromTheTownToLevelOne(seed);
            },
            e2e::kZombiePackSeeds);
    }

    // B, the book's page of the golem, its slot, B again: the golem is the right button's. The
    // book takes the clicks and the key in order, each as it comes: the page turns as the tab's
    // press ends, the slot's press binds the spell.
    void bindGolem() {
        const int page = spellid::kGolem / kGolemBookSlots;
        const int slot = spellid::kGolem % kGolemBookSlots;
        const int origin = e2e::dockOriginX(*display, window);
        ASSERT_TRUE(pressFor("b", panelLine(kSpellBookPanel, true))) << log();
        clickCanvas(origin + 327 + 51 * page + 26, kGolemBookTop + 320 + 15, 1);
        clickCanvas(origin + 331 + 18, kGolemBookTop + 18 + 43 * slot + 19, 1);
        ASSERT_TRUE(pressFor("b", panelLine(kSpellBookPanel, false))) << log();
    }

    std::vector<Foe> golemLines(const std::string& what) const {
        std::vector<Foe> out;
        for (const Foe& f : monsterLines(what)) {
            if (f.name == kGolemName) out.push_back(f);
        }
        return out;
    }
    int monsterDeaths() const {
        int n = 0;
        for (const Foe& f : monsterLines("dies")) n += f.name != kGolemName;
        return n;
    }

    // The way from the hero to the nearest living monster on the rebuilt level 1.
    std::vector<Cell> wayToMonsters(Cell hero) {
        const std::unique_ptr<Level> level = kitLevelOne(levelSeed());
        if (!level) return {};
        PathFinder finder(level->grid());
        std::vector<Cell> best;
        for (const Foe& foe : monstersAlive()) {
            if (foe.name == kGolemName) continue;
            std::vector<Cell> way = wayOn(*level, finder, hero, foe.cell);
            if (!way.empty() && (best.empty() || way.size() < best.size())) best = way;
        }
        return best;
    }
};

TEST_F(GolemRunTest, ASorcerorsGolemFollowsHimAndStrikesAMonsterOnLevelOne) {
    // Level 1 of a seed with a pack of zombies near the arrival, which come at the sorceror
    // and his golem: on a level of the clock's, none may be near enough to come.
    choosesTime = true;
    const Cell hero = sorcerorWithGolem();
    ASSERT_GE(hero.x, 0);
    bindGolem();
    ASSERT_FALSE(HasFatalFailure());

    // Right clicks on the floor of its way until the golem rises there.
    const std::vector<Cell> way = wayToMonsters(heroCell());
    ASSERT_GE(way.size(), 2u) << "no way to a monster\n" << log();
    for (std::size_t i = 0; i < 12 && golemLines("stands").empty() && e2e::running(pid); ++i) {
        int x = 0, y = 0;
        windowPoint(heroCell(), way[(i + 1) % std::min<std::size_t>(way.size(), 3)], 0, x, y);
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + " click 3");
        e2e::waitUntil([&] { return !golemLines("stands").empty(); }, 1200,
                       "the golem to rise from this cast");
    }
    ASSERT_TRUE(waitForLog("HERO: Player: casts spell " + std::to_string(spellid::kGolem), 1, 1000))
        << log();
    ASSERT_FALSE(golemLines("stands").empty()) << "no golem rose\n" << log();

    // The sorceror walks off towards the monsters, stopping well short of them (a click on one
    // would strike it) or at the first blow; the golem goes with him.
    const Cell rose = golemLines("stands").front().cell;
    Cell at = heroCell();
    const std::vector<Cell> approach(way.begin(), way.end() - std::min<long>(6, long(way.size())));
    const std::size_t strikes = monsterLines("strikes").size();
    walkAlong(approach, at, [&] { return monsterLines("strikes").size() > strikes; });

    // The monsters come; the golem strikes one down while the sorceror only stands there. When
    // none has come for a while (his walk was cut short, or they never saw him), he goes on
    // towards the nearest, again stopping well short of it.
    const int deaths = monsterDeaths();
    e2e::Clock quiet;
    std::size_t heard = monsterLines("strikes").size();
    e2e::waitUntil(
        [&] {
            if (monsterDeaths() > deaths || !e2e::running(pid) || heroDied()) return true;
            if (monsterLines("strikes").size() != heard) {
                heard = monsterLines("strikes").size();
                quiet = e2e::Clock();
            }
            if (quiet.ms() < 10000) return false;
            const std::vector<Cell> onward = wayToMonsters(heroCell());
            if (onward.size() > 6) {
                at = heroCell();
                walkAlong(std::vector<Cell>(onward.begin(), onward.end() - 6), at,
                          [&] { return monsterLines("strikes").size() != heard; });
            }
            quiet = e2e::Clock();
            return false;
        },
        60000, "a monster to fall to the golem",
        [&] { return std::to_string(heard) + " monster strikes heard"; });
    const std::vector<Foe> blows = golemLines("strikes");
    ASSERT_FALSE(blows.empty()) << "the golem never struck\n" << log();
    EXPECT_GT(monsterDeaths(), deaths) << "no monster fell to the golem\n" << log();
    // It struck away from where it rose, near where the sorceror went.
    const Cell struck = blows.front().cell;
    const Cell heroNow = heroCell();
    EXPECT_GE(std::max(std::abs(struck.x - rose.x), std::abs(struck.y - rose.y)), 3)
        << "the golem stayed where it rose\n"
        << log();
    EXPECT_LE(std::max(std::abs(struck.x - heroNow.x), std::abs(struck.y - heroNow.y)), 6)
        << "the golem fought far from the sorceror\n"
        << log();
    EXPECT_EQ(e2e::countOf(log(), "HERO: Player: attacks"), 0) << "the sorceror struck\n" << log();
    const std::regex otherCast("HERO: Player: casts spell (?!" + std::to_string(spellid::kGolem) +
                               " )");
    EXPECT_FALSE(std::regex_search(log(), otherCast)) << "the sorceror cast something else";
}

}  // namespace
