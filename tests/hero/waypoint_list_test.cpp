// The waypoint list: the destinations, discovery per difficulty and the saved found flags.
#include <gtest/gtest.h>

#include <iterator>

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/WaypointList.h"

namespace {

// Checks a waypoint list through construction, discovery by level and a round trip through the
// save buffer. Found flags form a grid of difficulty by waypoint, and the list's current
// difficulty selects the row that discover and isFound work on. Level numbers are first mapped to
// waypoint indices, with index 0, the town, standing in for a level that has no waypoint of its
// own. Counting the set flags over the whole grid shows that an action changed nothing else.
constexpr std::uint32_t kWaypointsOffset = savelayout::sectionOffset(savelayout::kWaypointSection);

int foundCount(const WaypointList& w) {
    int n = 0;
    for (const auto& flags : w.found) {
        for (bool f : flags) n += f ? 1 : 0;
    }
    return n;
}

TEST(WaypointListTest, ANewHeroKnowsOnlyTheTownInEveryDifficulty) {
    WaypointList w;
    for (int d = 0; d < WaypointList::kDifficultyCount; ++d) EXPECT_TRUE(w.found[d][0]) << d;
    EXPECT_EQ(foundCount(w), WaypointList::kDifficultyCount);
    EXPECT_EQ(w.difficulty, 0);
    EXPECT_EQ(w.destinations[0].name, "RADUROVI");
    EXPECT_EQ(w.destinations[0].level, 0);
    EXPECT_EQ(w.destinations[3].name, "CATACOMBS LEVEL 6");
    EXPECT_EQ(w.destinations[8].name, "HELL LEVEL 16");
    EXPECT_EQ(w.destinations[8].level, 16);
    for (const WaypointDestination& d : w.destinations) EXPECT_EQ(d.type, 2);
}

TEST(WaypointListTest, EveryDestinationHasItsLevelAndName) {
    const struct {
        std::int32_t level;
        const char* name;
    } expected[] = {
        {0, "RADUROVI"},          {2, "CATHEDRAL LEVEL 2"}, {4, "CATHEDRAL LEVEL 4"},
        {6, "CATACOMBS LEVEL 6"}, {8, "CATACOMBS LEVEL 8"}, {10, "CAVES LEVEL 10"},
        {12, "CAVES LEVEL 12"},   {14, "HELL LEVEL 14"},    {16, "HELL LEVEL 16"},
    };
    const WaypointList w;
    ASSERT_EQ(std::size(w.destinations), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(w.destinations[i].level, expected[i].level) << "waypoint " << i;
        EXPECT_EQ(w.destinations[i].name, expected[i].name) << "waypoint " << i;
    }
}

TEST(WaypointListTest, DiscoveryMarksTheLevelsWaypointInTheCurrentDifficultyOnly) {
    struct Case {
        std::int32_t level;
        int index;
    };
    const Case cases[] = {{2, 1},  {4, 2}, {6, 3}, {8, 4}, {10, 5}, {12, 6}, {14, 7},
                          {16, 8}, {0, 0}, {3, 0}, {1, 0}, {18, 0}, {-2, 0}, {15, 0}};
    // Levels without a waypoint, whether between two others, negative or past the last, fall to
    // index 0.
    for (const Case& c : cases) EXPECT_EQ(WaypointList::indexOfLevel(c.level), c.index) << c.level;

    WaypointList w;
    w.difficulty = 1;
    w.discover(6);
    EXPECT_TRUE(w.found[1][3]);
    EXPECT_TRUE(w.isFound(3));
    EXPECT_EQ(foundCount(w), WaypointList::kDifficultyCount + 1);

    w.discover(3);  // names the town, found already
    EXPECT_EQ(foundCount(w), WaypointList::kDifficultyCount + 1);

    w.difficulty = 9;  // no such difficulty: nothing marked, nothing found
    w.discover(8);
    EXPECT_EQ(foundCount(w), WaypointList::kDifficultyCount + 1);
    // Even the town counts as not found when the difficulty has no row.
    EXPECT_FALSE(w.isFound(0));
}

TEST(WaypointListTest, SavedFlagsReplaceThoseOfConstructionTheTownsIncluded) {
    WaypointList saved;
    saved.found[2][8] = true;
    // Construction sets this flag, so a load that only added flags would leave it true in the
    // loaded list.
    saved.found[3][0] = false;
    ByteBuffer buffer(savelayout::kCharacterFileSize, false);
    saved.save(buffer);
    EXPECT_EQ(buffer.data()[kWaypointsOffset + 0], 1);
    // Flags take one byte each, nine to a difficulty, so difficulty 2, waypoint 8 lies at byte 26.
    EXPECT_EQ(buffer.data()[kWaypointsOffset + 2 * 9 + 8], 1);
    EXPECT_EQ(buffer.data()[kWaypointsOffset + 3 * 9], 0);
    EXPECT_EQ(buffer.data()[kWaypointsOffset + 36], 0);  // the rest of the section stays empty

    buffer.data()[kWaypointsOffset + 5] = 0x80;  // any non-zero byte is found
    WaypointList loaded;
    loaded.load(buffer);
    EXPECT_FALSE(loaded.found[3][0]);
    EXPECT_TRUE(loaded.found[2][8]);
    EXPECT_TRUE(loaded.found[0][5]);
    // Three of the four towns remain, plus the flag saved at [2][8] and the byte patched at
    // [0][5].
    EXPECT_EQ(foundCount(loaded), 3 + 1 + 1);
}

}  // namespace
