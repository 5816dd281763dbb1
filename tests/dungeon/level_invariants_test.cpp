// Random levels over many seeds: every record inside its grid, every room inside the working
// area, one way up and one way down; and two seeds' cell codes as readable pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "actors/MonsterNameRegistry.h"
#include "actors/MonsterTables.h"
#include "common/Random.h"
#include "dungeon/DungeonGenerator.h"
#include "dungeon/FeatureRooms.h"
#include "leveldump/LevelDump.h"
#include "world/LevelTransitionTable.h"

namespace {

TEST(LevelInvariantsTest, EveryRecordAndRoomStaysInsideOverAHundredSeeds) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        // The seed alone picks the case, so a failing seed can be repeated by itself. Seed 7 gives
        // level 4 and difficulty 1; multiples of 5 give difficulty 3, which seed % 3 never
        // reaches.
        const int level = 1 + static_cast<int>(seed % 4);
        const int difficulty = seed % 5 == 0 ? 3 : static_cast<int>(seed % 3);
        SCOPED_TRACE(testing::Message() << "seed " << seed << " level " << level);
        crt::srand(seed);
        CathedralGenerator generator(levelParameters(level, difficulty));
        std::unique_ptr<LevelMap> map = generator.generate(level);
        ASSERT_NE(map, nullptr);
        const int w = map->width();
        const int h = map->height();
        for (const SpawnRecord& s : map->spawnRecords()) {
            EXPECT_TRUE(map->insideHalfCells(s.x, s.y));
        }
        int up = 0;
        int down = 0;
        for (const LevelTransition& t : map->transitions()) {
            EXPECT_TRUE(map->insideHalfCells(t.x, t.y));
            int row = transitions::rowNumber(t.record);
            // Each comparison adds 0 or 1, so the totals catch a missing staircase as well as a
            // doubled one.
            up += row == stairs::entranceRow(level);
            down += row == stairs::exitRow(level);
            // No level below 4 is built: its stairs down are shut.
            if (row == stairs::exitRow(level)) {
                EXPECT_EQ(t.enabled != 0, level != 4);
            }
        }
        EXPECT_EQ(up, 1);
        EXPECT_EQ(down, 1);
        for (const auto& room : generator.rooms()) {
            // Rooms keep four cells clear on every side. On a map 40 wide, x starts at 4 or more
            // and x + xext stays at 35 or less.
            EXPECT_GE(room->x, 4);
            EXPECT_GE(room->y, 4);
            EXPECT_LT(room->x + room->xext, w - 4);
            EXPECT_LT(room->y + room->yext, h - 4);
        }
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) ASSERT_NE(map->tile(x, y), 0) << x << "," << y;
    }
}

// The first line shows that nothing left over from one build leaks into the next, the second that
// the hash really depends on the seed.
TEST(LevelInvariantsTest, TheSameSeedBuildsTheSameLevel) {
    EXPECT_EQ(leveldump::levelHash(77, 3, 1), leveldump::levelHash(77, 3, 1));
    EXPECT_NE(leveldump::levelHash(77, 3, 1), leveldump::levelHash(78, 3, 1));
}

// Complete levels, monsters included, over 300 seeds of each level at every difficulty.
class CompleteLevelTest : public testing::TestWithParam<int> {};

TEST_P(CompleteLevelTest, StairsRecordsAndMonstersKeepTheirRules) {
    const int level = GetParam();
    for (int difficulty = 0; difficulty <= 3; ++difficulty) {
        for (std::uint32_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " difficulty " << difficulty);
            // The registry is one shared instance, so names made up for the previous level would
            // otherwise still be in it when this one is built.
            actors::MonsterNameRegistry::instance().reset();
            crt::srand(seed);
            CathedralGenerator generator(levelParameters(level, difficulty));
            std::unique_ptr<LevelMap> map = generator.generate(level);
            ASSERT_NE(map, nullptr);
            int up = 0;
            int down = 0;
            for (const LevelTransition& t : map->transitions()) {
                const int row = transitions::rowNumber(t.record);
                up += row == stairs::entranceRow(level);
                down += row == stairs::exitRow(level);
            }
            EXPECT_EQ(up, 1);
            EXPECT_EQ(down, 1);

            // One flag per half-cell: a map has 2 x width by 2 x height of them, which is 4 x
            // width x height.
            std::vector<bool> taken(static_cast<std::size_t>(4 * map->width() * map->height()));
            int monsters = 0;
            bool guardian = false;
            int fountains = 0;
            for (const SpawnRecord& s : map->spawnRecords()) {
                // This has to stop the test on failure, because the coordinates index the flags
                // below.
                ASSERT_TRUE(map->insideHalfCells(s.x, s.y)) << s.x << "," << s.y;
                fountains += s.kind == 4 && s.type == 32;
                if (s.kind != 7) continue;
                ++monsters;
                // Half-cells are numbered column by column, 2 x height to a column. With a height
                // of 40, (3, 5) becomes 3 x 80 + 5 = 245.
                const std::size_t cell = static_cast<std::size_t>(s.x) * 2 * map->height() +
                                         static_cast<std::size_t>(s.y);
                EXPECT_FALSE(taken[cell]) << "two monsters on " << s.x << "," << s.y;
                taken[cell] = true;
                // The type alone doesn't identify the guardian; its unique number and light value
                // must match too.
                const bool isGuardian = s.type == features::kGuardianType &&
                                        s.p0 == features::kGuardianUnique &&
                                        s.p1 == features::kGuardianLight;
                guardian = guardian || isGuardian;
                // Singles and leaders stand on slots, which never lie in a quiet zone.
                const bool onSlot = (s.p0 == 0 && s.p1 == 0 && s.p2 == 0) || s.p1 == 6;
                // Pack members are left out, since they are spread around their leader or centre
                // and don't stand on slots themselves. Leaders are known by the 6 in p1.
                if (onSlot) {
                    EXPECT_FALSE(map->cellFlags(s.x / 2, s.y / 2) & cellflag::kQuiet)
                        << s.x << "," << s.y;
                }
                // At the lowest difficulty no champion packs may appear; their members carry 5 in
                // p1 and a number from 129 to 132 in p2.
                if (difficulty == 0) {
                    EXPECT_FALSE(s.p1 == 5 && s.p2 >= 129 && s.p2 <= 132);
                }
            }
            const bool guardianRoom = (generator.params().phaseFlags & phase::kGuardian) != 0;
            EXPECT_EQ(guardian, guardianRoom);
            // The guardian comes on top of the planned count, so a level with its room holds one
            // monster more.
            EXPECT_EQ(monsters, generator.params().monsterCount + (guardianRoom ? 1 : 0));
            // The plan's types fit the level's graphics budget from the start cost, one per
            // family.
            bool fountainType = false;
            // The sum begins at the start cost, not at zero, so the types share only what is left
            // of the budget: 4000 in all at difficulty 0, 5500 at difficulty 3.
            std::int64_t cost = monsterplan::kStartCost;
            std::set<int> families;
            for (std::int32_t t : generator.plan().types) {
                fountainType |= t >= 42 && t <= 49;
                cost += actors::monsterType(t).graphicsCost;
                EXPECT_TRUE(families.insert(actors::monsterType(t).graphicsId).second);
            }
            EXPECT_LE(cost, 4000 + 500 * difficulty);
            // The rule runs one way only: without a type from 42 to 49 there may be no fountain,
            // but having such a type doesn't demand one.
            if (!fountainType) {
                EXPECT_EQ(fountains, 0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CompleteLevelTest, testing::Values(1, 2, 3, 4));

// Reads a whole fixture into a string, line breaks included. A file that can't be opened gives an
// empty string, so the mistake surfaces as a failed comparison rather than a read error.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(KORVANTH_SOURCE_DIR) + "/tests/dungeon/fixtures/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// '#' solid, '.' open floor, 'o' pillar, '-' and '|' walls along x and y, '>' and 'v' their
// ends, '+' crossings, ',' floor by a wall end, 'S' the fixed stairs cells. Rows are y.
TEST(LevelInvariantsTest, CellCodePicturesOfTwoSeeds) {
    struct Case {
        std::uint32_t seed;
        int level;
        const char* file;
    };
    // The pictures are compared character by character. A change to the number or order of random
    // draws can alter them, and the stored files then have to be renewed along with it.
    for (const Case& c : {Case{1, 1, "level1_seed1.txt"}, Case{2024, 2, "level2_seed2024.txt"}}) {
        leveldump::BuiltLevel built = leveldump::buildFromSeed(c.seed, c.level, 0);
        ASSERT_NE(built.map, nullptr);
        EXPECT_EQ(leveldump::cellCodePicture(*built.map), fixture(c.file)) << c.file;
    }
}

}  // namespace
