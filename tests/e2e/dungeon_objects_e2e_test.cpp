// The real program on the data kit, the doors of level 1. A warrior walks up to the nearest
// door and clicks it: it opens, its picture changes, the log says so, and the automap shows the
// cells behind it. A warrior walks up to a door whose opening sets off a wall trap, standing on
// the trap's line beyond the doorway, and clicks it: the trap shoots along its line and the
// shot costs the warrior life, which the life orb and the log show.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FightRun.h"
#include "HudPoints.h"
#include "world/LevelMap.h"
#include "world/PathFinder.h"

namespace {

using e2e::Cell;

// A door whose opening fires a wall trap, and the cell beside it on the trap's line from which
// the hero opens it without walking through it.
// Within this many cells of a way a placed monster counts against it.
constexpr int kMonsterReach = 5;
// A monster near the way weighs as this many more steps.
constexpr int kMonsterWeight = 10;
// The longest way walked, monsters counted.
constexpr int kFarthestWay = 200;
// Seeds of level 1 on the kit (NORMAL) with a door a wall trap guards 6 to 8 steps from the
// arrival, its shot reaching the hero who opens it, and at most one monster within 20 steps
// (none within 30 on the first): the door runs play the first one's level, the next one's in a
// new game when the level's build has changed so that no such door is within reach.
const std::vector<std::uint32_t> kGuardedDoorSeeds = {1797459020, 1797459388, 1797459445};

struct TrappedDoor {
    Cell door;
    Cell trap;
    Cell stand;
    std::vector<Cell> way;
    int weight = 0;
};

class DungeonObjectsRunTest : public e2e::FightRun {
  protected:
    // The nearest door by way from the hero (with `trapped`, only a door whose opening fires a
    // wall trap shooting through its doorway), monsters near the way counted as more steps;
    // door.x < 0 when none is within kFarthestWay.
    TrappedDoor nearestDoor(Cell hero, bool trapped) {
        TrappedDoor best;
        std::vector<SpawnRecord> spawns;
        std::vector<LayoutObjectRecord> traps;
        if (!levelOneRecords(levelSeed(), spawns, traps)) return best;
        std::unique_ptr<Level> level = kitLevelOne(levelSeed());
        if (!level) return best;
        PathFinder finder(level->grid());
        for (const SpawnRecord& s : spawns) {
            if (s.kind != e2e::kObjectSpawn || s.type != e2e::kDoorObject) continue;
            std::vector<LayoutObjectRecord> lines;
            if (!trapped) {
                const auto x = static_cast<std::uint16_t>(s.x), y = static_cast<std::uint16_t>(s.y);
                lines.push_back({x, y, 0, 0, 0});
                lines.push_back({x, y, 0, 1, 0});
            }
            for (const LayoutObjectRecord& t : traps) {
                if (trapped && s.p2 > 1 && t.value == s.p2 && t.fourth == 0) lines.push_back(t);
            }
            for (const LayoutObjectRecord& t : lines) {
                // Axis value 0 shoots along +y, any other along +x: through the doorway.
                const bool alongY = t.third == 0;
                if (alongY ? t.x != s.x : t.y != s.y) continue;
                const Cell door{s.x, s.y};
                for (int side : {-1, 1}) {
                    const Cell stand = alongY ? Cell{s.x, s.y + side} : Cell{s.x + side, s.y};
                    if (!level->grid().isCellFree(stand.x, stand.y, 1)) continue;
                    std::vector<Cell> way = wayOn(*level, finder, hero, stand);
                    const bool there = e2e::cellsApart(hero, stand) == 0;
                    if (way.empty() && !there) continue;
                    bool throughDoor = false;
                    for (const Cell& c : way) throughDoor |= c.x == door.x && c.y == door.y;
                    if (throughDoor) continue;
                    if (!there) way.push_back(stand);
                    // Monsters near the way stop the walk and cost life of their own.
                    int weight = static_cast<int>(way.size());
                    for (const e2e::Foe& foe : monstersAlive()) {
                        for (const Cell& c : way) {
                            if (e2e::cellsApart(c, foe.cell) > kMonsterReach) continue;
                            weight += kMonsterWeight;
                            break;
                        }
                    }
                    if (weight > kFarthestWay) continue;
                    if (best.door.x < 0 || weight < best.weight)
                        best = {door, {t.x, t.y}, stand, way, weight};
                }
            }
        }
        return best;
    }

    TrappedDoor heroBesideDoor(bool trapped, std::int32_t vitality);

    // A sturdy hero of the class on level 1 built from `seed`, made in one game (no second
    // game for monsters out of reach).
    Cell sturdyHeroOnLevelOneOnce(int heroClass, std::int32_t vitality, std::uint32_t seed) {
        bool otherClass = false;
        savedHeroChanged(heroClass, [&](ByteBuffer& file) {
            file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
            CharacterRecord record = CharacterRecord::read(file);
            otherClass = record.heroClass != heroClass;
            if (otherClass) return true;
            record.vitality = vitality;
            file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
            record.write(file);
            CharacterStats stats;
            stats.loadRecord(file);
            record.life = static_cast<std::int32_t>(stats.maxLife());
            file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
            record.write(file);
            return true;
        });
        if (HasFatalFailure() || otherClass) return Cell{};
        return fromTheTownToLevelOne(seed);
    }

    // The pixels of a box of canvas pixels around a point, as the window shows them now.
    std::vector<datakit::Rgb> box(int x, int y, int half) const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> out;
        for (int dy = -half; dy <= half; ++dy)
            for (int dx = -half; dx <= half; ++dx) out.push_back(shot.at(x + dx, y + dy));
        return out;
    }
    // Points of the door's picture that may change between two captures of a still window: a
    // monster may move at its edge.
    static constexpr int kStillPoints = 20;
    // The door's picture, as the hero beside it sees it.
    std::vector<datakit::Rgb> doorBox(const TrappedDoor& target) const {
        int x = 0, y = 0;
        windowPoint(target.stand, target.door, 28, x, y);
        return box(x, y, 14);
    }

    // How many pixels of the window's top corners differ between two captures, in the corner
    // where fewer do: the automap writes the level's name in the left one and the difficulty in
    // the right one.
    static int cornersApart(const e2e::WindowCapture& a, const e2e::WindowCapture& b) {
        const int width = a.width();
        int left = 0, right = 0;
        for (int y = 4; y < 24; ++y) {
            for (int x = 4; x < 124; ++x) left += !e2e::nearColour(a.at(x, y), b.at(x, y));
            for (int x = width - 124; x < width - 2; ++x)
                right += !e2e::nearColour(a.at(x, y), b.at(x, y));
        }
        return std::min(left, right);
    }
    // TAB until the automap shows, then TAB until it goes: the pixels its lines cover over the
    // level's part of the window, those that change when it is shown. Each TAB waits until the
    // corners' text has come (or gone): both corners change by kCornerText pixels.
    static constexpr int kCornerText = 10;
    int automapPixels() {
        int width = 0, height = 0;
        display->size(window, width, height);
        const e2e::WindowCapture without(display->get(), window);
        std::unique_ptr<e2e::WindowCapture> with;
        int fewer = 0;
        key("Tab");
        EXPECT_TRUE(e2e::waitUntil(
            [&] {
                with = std::make_unique<e2e::WindowCapture>(display->get(), window);
                return (fewer = cornersApart(without, *with)) >= kCornerText;
            },
            e2e::kScreenShowsMs, "the automap's corner text",
            [&] { return std::to_string(fewer) + " pixels of a corner changed"; }));
        key("Tab");
        EXPECT_TRUE(e2e::waitUntil(
            [&] {
                return (fewer = cornersApart(*with, e2e::WindowCapture(display->get(), window))) >=
                       kCornerText;
            },
            e2e::kScreenShowsMs, "the automap's corner text to go",
            [&] { return std::to_string(fewer) + " pixels of a corner changed"; }));
        int count = 0;
        for (int y = 20; y < height * 430 / 600; ++y)
            for (int x = 10; x < width - 10; ++x)
                count += !e2e::nearColour(with->at(x, y), without.at(x, y));
        return count;
    }
};

// The hero of a new game (at most three) on level 1 beside the nearest door (trapped or any),
// on its line beyond the doorway; door.x < 0 after a failure (reported).
TrappedDoor DungeonObjectsRunTest::heroBesideDoor(bool trapped, std::int32_t vitality) {
    TrappedDoor target;
    Cell hero;
    // A level without such a door within reach is left for a new game, twice at most, each
    // of the next seed. The warrior is sturdy: the monsters on the way may strike it.
    choosesTime = true;
    for (std::size_t attempt = 0; attempt < kGuardedDoorSeeds.size() && target.door.x < 0;
         ++attempt) {
        if (attempt > 0) closeForANewGame(false);
        hero = sturdyHeroOnLevelOneOnce(e2e::kWarrior, vitality, kGuardedDoorSeeds[attempt]);
        if (HasFatalFailure() || hero.x < 0) return TrappedDoor{};
        target = nearestDoor(hero, trapped);
        std::cout << "seed " << levelSeed() << ": door at " << target.door.x << "," << target.door.y
                  << "\n";
    }
    if (target.door.x < 0) {
        // Only some levels have a door linked to a wall trap, and it may lie far off.
        if (!trapped) ADD_FAILURE() << "no door within reach on three levels";
        return target;
    }
    // A monster that strikes on the way is fought to its death; the walk goes on from where the
    // hero stands.
    for (e2e::Clock clock; clock.ms() < 60000 && e2e::running(pid) && !heroDied();) {
        const std::size_t strikes = monsterLines("strikes").size();
        const auto struck = [&] { return monsterLines("strikes").size() > strikes; };
        walkAlong(target.way, hero, struck);
        if (struck()) {
            killMonster(monsterLines("strikes").back(), 15000, false);
        }
        hero = heroCell();
        if (hero.x == target.stand.x && hero.y == target.stand.y) break;
        // Finding the way again rebuilds the level, which forgets the doors opened so far: a
        // second click on one would close it.
        const std::set<std::pair<int, int>> wasOpened = opened;
        const TrappedDoor again = nearestDoor(hero, trapped);
        opened.insert(wasOpened.begin(), wasOpened.end());
        if (again.door.x != target.door.x || again.door.y != target.door.y) break;
        target = again;
    }
    if (hero.x != target.stand.x || hero.y != target.stand.y) {
        // The monsters of a crowded level can hold the way to the door for the whole minute:
        // the caller leaves such a level, as it leaves one without a door within reach.
        std::cout << "the hero stands at " << hero.x << "," << hero.y << ", not at "
                  << target.stand.x << "," << target.stand.y << "\n";
        TrappedDoor unreached;
        unreached.door.x = -2;
        return unreached;
    }
    // The hero's last step ends, and the door stands as the next capture reads it.
    std::vector<datakit::Rgb> still;
    EXPECT_TRUE(e2e::waitUntilStill([&] { return doorBox(target); }, still, e2e::kScreenShowsMs,
                                    "the door beside the hero", kStillPoints));
    return target;
}

TEST_F(DungeonObjectsRunTest, OnLevelOneAClickOpensADoorAndTheAutomapShowsWhatLiesBehind) {
    const TrappedDoor target = heroBesideDoor(false, 250);
    if (target.door.x == -2) GTEST_SKIP() << "the monsters held the way to the door";
    ASSERT_GE(target.door.x, 0);
    const std::vector<datakit::Rgb> closed = doorBox(target);
    const int automapBefore = automapPixels();

    clickCell(target.stand, target.door, 16);
    ASSERT_TRUE(waitForLog("OBJECTS: The door at " + std::to_string(target.door.x) + "," +
                               std::to_string(target.door.y) + " opens.",
                           1, 10000))
        << log();
    int changed = 0;
    EXPECT_TRUE(e2e::waitUntil(
        [&] {
            const std::vector<datakit::Rgb> open = doorBox(target);
            changed = 0;
            for (std::size_t i = 0; i < open.size(); ++i)
                changed += !e2e::nearColour(open[i], closed[i]);
            return changed > 20;
        },
        e2e::kScreenShowsMs, "the door's picture to change"))
        << "the door's picture did not change: " << changed << " points";
    const int automapAfter = automapPixels();
    EXPECT_GT(automapAfter, automapBefore + 50)
        << "the automap shows no more cells: " << automapBefore << " -> " << automapAfter << "\n"
        << log();

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

TEST_F(DungeonObjectsRunTest, OnLevelOneADoorsWallTrapShootsTheHeroOnItsLine) {
    // Sturdy enough for the monsters on the way, not so much that a trap's shot shows no row
    // less on the orb.
    const TrappedDoor target = heroBesideDoor(true, 100);
    ASSERT_FALSE(HasFailure());
    if (target.door.x < 0)
        GTEST_SKIP() << "no door linked to a wall trap within reach on three levels";
    const int lifeBefore = e2e::lifeOrbRows(*display, window);
    clickCell(target.stand, target.door, 16);
    ASSERT_TRUE(waitForLog("OBJECTS: The door at " + std::to_string(target.door.x) + "," +
                               std::to_string(target.door.y) + " opens.",
                           1, 10000))
        << log();
    EXPECT_TRUE(waitForLog("OBJECTS: The wall trap at " + std::to_string(target.trap.x) + "," +
                               std::to_string(target.trap.y) + " shoots.",
                           1, 2000))
        << log();
    // The shot reaches the warrior: the orb falls.
    int lifeAfter = lifeBefore;
    EXPECT_TRUE(e2e::waitUntil(
        [&] { return (lifeAfter = e2e::lifeOrbRows(*display, window)) < lifeBefore; }, 8000,
        "the life orb to fall"))
        << "the orb stayed at " << lifeBefore << " rows\n"
        << log();

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
