// Random levels over many seeds: every record inside its grid, every room inside the working
// area, one way up and one way down; and two seeds' cell codes as readable pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/base/Random.h"
#include "dungeon/DungeonGenerator.h"
#include "leveldump/LevelDump.h"
#include "world/LevelTransitionTable.h"

namespace {

TEST(LevelInvariantsTest, EveryRecordAndRoomStaysInsideOverAHundredSeeds) {
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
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
            up += row == stairs::entranceRow(level);
            down += row == stairs::exitRow(level);
        }
        EXPECT_EQ(up, 1);
        EXPECT_EQ(down, 1);
        for (const auto& room : generator.rooms()) {
            EXPECT_GE(room->x, 4);
            EXPECT_GE(room->y, 4);
            EXPECT_LT(room->x + room->xext, w - 4);
            EXPECT_LT(room->y + room->yext, h - 4);
        }
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) ASSERT_NE(map->tile(x, y), 0) << x << "," << y;
    }
}

TEST(LevelInvariantsTest, TheSameSeedBuildsTheSameLevel) {
    EXPECT_EQ(leveldump::levelHash(77, 3, 1), leveldump::levelHash(77, 3, 1));
    EXPECT_NE(leveldump::levelHash(77, 3, 1), leveldump::levelHash(78, 3, 1));
}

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
    for (const Case& c : {Case{1, 1, "level1_seed1.txt"}, Case{2024, 2, "level2_seed2024.txt"}}) {
        leveldump::BuiltLevel built = leveldump::buildFromSeed(c.seed, c.level, 0);
        ASSERT_NE(built.map, nullptr);
        EXPECT_EQ(leveldump::cellCodePicture(*built.map), fixture(c.file)) << c.file;
    }
}

}  // namespace
