// The town from the kit's layout: its transitions, the quest pieces in their order, the town
// people and the three routes, and that no seed changes it.
#include <gtest/gtest.h>

#include "FixedLevelKit.h"
#include "common/Random.h"
#include "dungeon/FixedLevels.h"
#include "leveldump/FixedLevelDump.h"
#include "world/LevelTransitionTable.h"

namespace {

// Builds the town afresh from the kit's layout before each test and compares what the builder
// placed with tables of exact values. SetUp fills town_ from layouts_, and its fatal check keeps a
// test body from running on a null map. The tests then read transitions, pieces, spawn records and
// routes, whose order matters because the tables are matched by index. Some checks tie these lists
// together: a piece's follow-up bytes must name a transition, and the places people walk to must
// be floor.
class TownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        crt::srand(1);
        town_ = buildTown(layouts_);
        ASSERT_NE(town_, nullptr);
    }
    leveldump::MemoryLayouts layouts_ = leveldump::kitLayouts();
    std::unique_ptr<LevelMap> town_;
};

TEST_F(TownTest, DrawsNothingAndIsTheSameForEverySeedAndDifficulty) {
    std::string first;
    for (std::uint32_t seed : {1u, 2u, 77777u}) {
        crt::srand(seed);
        // An unchanged generator state shows that the build drew nothing, which comparing the maps
        // alone could not prove.
        std::uint32_t before = crt::randState();
        auto map = buildTown(layouts_);
        EXPECT_EQ(crt::randState(), before) << seed;
        std::string text = leveldump::dump(*map, 0, 0) + leveldump::eventsDump(*map);
        // The first seed's text becomes the reference, so the comparison below says something from
        // the second seed on.
        if (first.empty()) first = text;
        EXPECT_EQ(text, first) << seed;
    }
    EXPECT_EQ(town_->name(), "RADUROVI");
    EXPECT_EQ(town_->width(), 96);
    EXPECT_EQ(town_->dungeonType(), 0u);
    EXPECT_EQ(town_->paletteVariant(), 1);
    EXPECT_EQ(town_->levelValue(), 0u);
    EXPECT_EQ(town_->musicTrack(), 0);
    // No floor pass: the town keeps no free-floor marks.
    for (int x = 0; x < 192; ++x)
        for (int y = 0; y < 192; ++y) ASSERT_NE(town_->halfCell(x, y), halfcell::kFloor);
}

TEST_F(TownTest, HasItsTwelveTransitionsAndTheWaypointsClosedOne) {
    // Thirteen rows: the twelve transitions and, last, the waypoint's at (104, 83). Row 7 alone
    // starts enabled.
    struct Row {
        int row, x, y, enabled;
    } expected[] = {{0, 116, 123, 0}, {7, 77, 73, 1},    {22, 69, 97, 0},  {42, 117, 65, 0},
                    {54, 126, 89, 0}, {40, 128, 121, 0}, {1, 106, 61, 0},  {3, 149, 73, 0},
                    {71, 88, 105, 0}, {72, 88, 107, 0},  {73, 90, 105, 0}, {74, 90, 107, 0},
                    {75, 104, 83, 0}};
    // Fatal, because the loop indexes thirteen entries.
    ASSERT_EQ(town_->transitions().size(), 13u);
    for (std::size_t k = 0; k < 13; ++k) {
        const LevelTransition& t = town_->transitions()[k];
        EXPECT_EQ(transitions::rowNumber(t.record), expected[k].row) << k;
        EXPECT_EQ(t.x, expected[k].x) << k;
        EXPECT_EQ(t.y, expected[k].y) << k;
        EXPECT_EQ(t.enabled, expected[k].enabled) << k;
    }
    // Every transition the quests open is named by a piece's follow-up half-cell.
    for (const auto& piece : town_->pieces()) {
        // A first byte of 0 means the piece names no follow-up. Otherwise bytes 0 and 1 are the x
        // and y of a transition: piece 3 holds 69 and 97, the half-cell of row 22. Pieces 7 and 8
        // name the same one, so several pieces may share a transition.
        if (piece->byteAt(0) == 0) continue;
        bool found = false;
        for (const LevelTransition& t : town_->transitions())
            found |= t.x == piece->byteAt(0) && t.y == piece->byteAt(1);
        EXPECT_TRUE(found) << "piece " << piece->id;
    }
}

TEST_F(TownTest, HasElevenQuestPiecesInOrderWithTheirTilesAndFollowUps) {
    // The order is not that of the ids: 6 stands before 5, and 10 before 9. Pieces 1 and 2 cover
    // the same tile, and 7 and 8 the same 2 x 3 tiles. The four pieces with keep set are the ones
    // without a follow-up.
    struct Piece {
        int id;
        bool keep;
        int w, h, x, y, b0, b1;
    } expected[] = {{1, true, 1, 1, 59, 54, 0, 0},      {2, true, 1, 1, 59, 54, 0, 0},
                    {3, false, 1, 1, 34, 48, 69, 97},   {4, false, 2, 1, 58, 32, 117, 65},
                    {6, false, 1, 3, 52, 29, 106, 61},  {5, false, 1, 5, 63, 42, 126, 89},
                    {7, false, 2, 3, 63, 59, 128, 121}, {8, false, 2, 3, 63, 59, 128, 121},
                    {10, false, 2, 1, 74, 36, 149, 73}, {9, true, 1, 1, 64, 40, 0, 0},
                    {11, true, 1, 1, 54, 57, 0, 0}};
    ASSERT_EQ(town_->pieces().size(), 11u);
    for (std::size_t k = 0; k < 11; ++k) {
        const MapPiece& p = *town_->pieces()[k];
        const Piece& e = expected[k];
        SCOPED_TRACE(e.id);
        EXPECT_EQ(p.id, e.id);
        EXPECT_EQ(p.type, 2);
        EXPECT_EQ(p.keep, e.keep);
        EXPECT_EQ(p.counter, 0);
        EXPECT_EQ(p.width(), e.w);
        EXPECT_EQ(p.height(), e.h);
        EXPECT_EQ(p.positionX, e.x);
        EXPECT_EQ(p.positionY, e.y);
        EXPECT_EQ(p.byteAt(0), e.b0);
        EXPECT_EQ(p.byteAt(1), e.b1);
        EXPECT_EQ(p.spawnRecords().size(), e.id == 9 || e.id == 11 ? 1u : 0u);
    }
    // Indexes here are positions in the table above, not ids: p[4] is piece 6, p[5] is piece 5,
    // and p[9] is piece 9 only because 10 comes before it.
    const auto& p = town_->pieces();
    for (int j = 0; j < 5; ++j) EXPECT_EQ(p[5]->tile(0, j), 337 + j);  // event 5's column
    EXPECT_EQ(p[6]->tile(1, 0), 343);
    EXPECT_EQ(p[6]->tile(0, 2), 313);
    EXPECT_EQ(p[7]->tile(0, 0), 345);
    EXPECT_EQ(p[7]->tile(1, 2), 119);
    EXPECT_EQ(p[3]->tile(1, 0), 329);
    EXPECT_EQ(p[4]->tile(0, 2), 69);
    // Half-cell (128, 81) is tile (64, 40), the one tile this piece covers.
    EXPECT_EQ(p[9]->spawnRecords()[0], (SpawnRecord{5, 144, 128, 81, 0, 0, 0, 0}));
    // Half-cell (112, 109) is tile (56, 54), outside the piece's own tile (54, 57): a piece's
    // record need not lie on the tiles it replaces.
    EXPECT_EQ(p[10]->spawnRecords()[0], (SpawnRecord{4, 86, 112, 109, 0, 0, 0, 0}));
}

TEST_F(TownTest, PlacesTheSquaresObjectsAndEighteenTownPeople) {
    const auto& s = town_->spawnRecords();
    // The three objects come first, so town person k is record 3 + k and the last one is s[20].
    ASSERT_EQ(s.size(), 3u + 18u);
    EXPECT_EQ(s[0], (SpawnRecord{4, 80, 112, 100, 1, 1, 0, 0}));
    EXPECT_EQ(s[1], (SpawnRecord{4, 80, 107, 104, 0, 0, 0, 0}));
    // This object shares its half-cell with the waypoint's transition.
    EXPECT_EQ(s[2], (SpawnRecord{4, 40, 104, 83, 0, 0, 0, 0}));
    EXPECT_EQ(town_->tile(52, 42), 1);
    const int types[18] = {2, 2, 2, 2, 2, 2, 2, 1, 9, 5, 8, 4, 10, 0, 6, 7, 3, 11};
    // The first seven people are all of type 2 and differ by p0, which skips 6 and does not rise
    // in order. The others carry 0 there.
    const int params[7] = {0, 1, 2, 7, 3, 4, 5};
    for (int k = 0; k < 18; ++k) {
        const SpawnRecord& r = s[static_cast<std::size_t>(3 + k)];
        EXPECT_EQ(r.kind, 6) << k;
        EXPECT_EQ(r.type, types[k]) << k;
        EXPECT_EQ(r.p0, k < 7 ? params[k] : 0) << k;
        EXPECT_EQ(town_->halfCell(r.x, r.y), halfcell::kNothing);  // people mark nothing
    }
    EXPECT_EQ(s[3].x, 66);
    EXPECT_EQ(s[20].x, 95);
    // The last person, type 11, starts where the last step of his route below leads, so the route
    // brings him back to his place.
    EXPECT_EQ(s[20].y, 103);
}

TEST_F(TownTest, ThreeTownPeopleWalkTheirRoutes) {
    std::vector<RouteStep> route;
    // The same vector is passed to each call. The exact sizes hold only if route() replaces its
    // contents instead of adding to them.
    ASSERT_TRUE(town_->route(11, route));
    ASSERT_EQ(route.size(), 34u);
    EXPECT_EQ(route.front(), (RouteStep{0, 96, 104, 15000}));
    EXPECT_EQ(route[2], route.front());
    EXPECT_EQ(route[3], (RouteStep{1, 97, 107, 0}));
    // The repeated step is part of the expected route; dropping it as a duplicate would also break
    // the count of 34.
    EXPECT_EQ(route[4], route[5]);  // walk (113, 107) twice
    EXPECT_EQ(route.back(), (RouteStep{1, 95, 103, 0}));

    ASSERT_TRUE(town_->route(9, route));
    ASSERT_EQ(route.size(), 49u);
    EXPECT_EQ(route[7], (RouteStep{0, 111, 103, 20000}));
    EXPECT_EQ(route[8], (RouteStep{1, 111, 104, 0}));
    EXPECT_EQ(route[18], (RouteStep{0, 92, 104, 5000}));
    EXPECT_EQ(route.back(), (RouteStep{1, 110, 103, 0}));

    ASSERT_TRUE(town_->route(1, route));
    ASSERT_EQ(route.size(), 48u);
    EXPECT_EQ(route[6], (RouteStep{0, 113, 111, 15000}));
    EXPECT_EQ(route[7], (RouteStep{1, 110, 113, 0}));
    EXPECT_EQ(route.back(), (RouteStep{1, 112, 111, 0}));

    // These nine types and the three above cover 0 to 11, the types of the people placed in the
    // town.
    for (int type : {0, 2, 3, 4, 5, 6, 7, 8, 10}) EXPECT_FALSE(town_->route(type, route)) << type;
    EXPECT_EQ(town_->routes().size(), 3u);
}

// The kit's town must be walkable where the builder puts people, stairs and the square.
TEST_F(TownTest, TheKitsTownHasFloorUnderEveryTransitionAndTownPerson) {
    for (const LevelTransition& t : town_->transitions())
        EXPECT_TRUE(fixedkit::onFloor(*town_, t.x, t.y)) << t.x << "," << t.y;
    // Takes in the objects as well as the people, since no kind is left out.
    for (const SpawnRecord& r : town_->spawnRecords())
        EXPECT_TRUE(fixedkit::onFloor(*town_, r.x, r.y)) << r.x << "," << r.y;
    for (const auto& [type, steps] : town_->routes()) {
        for (const RouteStep& step : steps) {
            // Steps of kind 1 are the walks. Those of kind 0, such as (96, 104) with 15000, are
            // not held to the floor check.
            if (step.kind != 1) continue;
            EXPECT_TRUE(fixedkit::onFloor(*town_, step.x, step.y))
                << type << ": " << step.x << "," << step.y;
        }
    }
}

}  // namespace
