// The town: one layout, its transitions (most of them closed until a quest opens them), the
// quest-dependent tile pieces the level fires on every load, the stash, anvil and waypoint,
// and the town people with the routes of the three who walk. It draws no random number.
#include <vector>

#include "dungeon/FixedLevels.h"

using namespace fixedlevels;

namespace {

// The position is in half-cells, two to a map cell, unlike the cell positions of the tile pieces
// below.
struct TownTransition {
    int row;
    HalfCell at;
    bool enabled;
};

// Row 7 alone starts open. The half-cells of rows 22, 42, 54, 40, 1 and 3 are repeated in the
// setFollowUp calls of addQuestPieces; move both together, or a firing names a place without its
// transition.
constexpr TownTransition kTransitions[] = {
    {0, {116, 123}, false}, {7, {77, 73}, true},     {22, {69, 97}, false},  {42, {117, 65}, false},
    {54, {126, 89}, false}, {40, {128, 121}, false}, {1, {106, 61}, false},  {3, {149, 73}, false},
    {71, {88, 105}, false}, {72, {88, 107}, false},  {73, {90, 105}, false}, {74, {90, 107}, false},
};

// Each piece applies its tiles when fired; the follow-up half-cell is the transition that
// the firing opens (event 8 closes it again).
std::unique_ptr<MapPiece> tilePiece(int id, bool keep, int x, int y) {
    // x and y are map cells, the corner from which the piece's tile offsets count. In this file
    // the pieces built with keep false are exactly those that get a follow-up.
    auto piece = std::make_unique<MapPiece>(2, id, keep);
    piece->positionX = static_cast<std::uint16_t>(x);
    piece->positionY = static_cast<std::uint16_t>(y);
    return piece;
}

// Each coordinate has one byte, so it must stay within 0 to 255; the largest used here is 149.
void setFollowUp(MapPiece& piece, int x, int y) {
    piece.setByte(0, static_cast<std::uint8_t>(x));
    piece.setByte(1, static_cast<std::uint8_t>(y));
}

// Each piece is filled completely and then moved into the map, which leaves the local pointer
// empty. The ids are not added in numeric order.
void addQuestPieces(LevelMap& map) {
    // Pieces 1 and 2 cover the same cell with different tiles, so the one fired later decides what
    // it shows.
    auto p1 = tilePiece(1, true, 59, 54);
    setPieceTiles(*p1, 1, 1, {{0, 0, 342}});
    map.addPiece(std::move(p1));

    auto p2 = tilePiece(2, true, 59, 54);
    setPieceTiles(*p2, 1, 1, {{0, 0, 71}});
    map.addPiece(std::move(p2));

    auto p3 = tilePiece(3, false, 34, 48);
    setPieceTiles(*p3, 1, 1, {{0, 0, 321}});
    setFollowUp(*p3, 69, 97);
    map.addPiece(std::move(p3));

    auto p4 = tilePiece(4, false, 58, 32);
    // Each triple is an x offset, a y offset and a tile: this piece is two cells wide and sets
    // (58, 32) to 330 and (59, 32) to 329.
    setPieceTiles(*p4, 2, 1, {{0, 0, 330}, {1, 0, 329}});
    setFollowUp(*p4, 117, 65);
    map.addPiece(std::move(p4));

    auto p6 = tilePiece(6, false, 52, 29);
    // One cell wide and three high, from (52, 29) down to (52, 31).
    setPieceTiles(*p6, 1, 3, {{0, 0, 67}, {0, 1, 68}, {0, 2, 69}});
    setFollowUp(*p6, 106, 61);
    map.addPiece(std::move(p6));

    auto p5 = tilePiece(5, false, 63, 42);
    p5->allocateTiles(1, 5);
    static const std::int16_t kColumn[5] = {337, 338, 339, 340, 341};
    // With a width of 1 each array entry is a row of its own, so 337 goes to (63, 42) and 341 to
    // (63, 46).
    p5->setTilesFromRows(0, 0, 1, 5, kColumn);
    setFollowUp(*p5, 126, 89);
    map.addPiece(std::move(p5));

    auto p7 = tilePiece(7, false, 63, 59);
    setPieceTiles(*p7, 2, 3,
                  {{0, 0, 311}, {0, 1, 310}, {0, 2, 313}, {1, 0, 343}, {1, 1, 309}, {1, 2, 312}});
    setFollowUp(*p7, 128, 121);
    map.addPiece(std::move(p7));

    // Covers the same two by three cells as piece 7 and names the same follow-up; tile 343 at
    // offset (1, 0) is common to both.
    auto p8 = tilePiece(8, false, 63, 59);
    setPieceTiles(*p8, 2, 3,
                  {{0, 0, 345}, {0, 1, 128}, {0, 2, 7}, {1, 0, 343}, {1, 1, 127}, {1, 2, 119}});
    setFollowUp(*p8, 128, 121);
    map.addPiece(std::move(p8));

    auto p10 = tilePiece(10, false, 74, 36);
    setPieceTiles(*p10, 2, 1, {{0, 0, 330}, {1, 0, 329}});
    setFollowUp(*p10, 149, 73);
    map.addPiece(std::move(p10));

    auto p9 = tilePiece(9, true, 64, 40);
    setPieceTiles(*p9, 1, 1, {{0, 0, 1}});
    // The item is placed in the piece, not in the map. Half-cell (128, 81) lies in cell (64, 40),
    // the cell whose tile this piece changes.
    place(*p9, kItem, 144, {{128, 81}});
    map.addPiece(std::move(p9));

    auto p11 = tilePiece(11, true, 54, 57);
    setPieceTiles(*p11, 1, 1, {{0, 0, 1}});
    // Also placed in the piece; half-cell (112, 109) is in cell (56, 54), away from the changed
    // tile.
    place(*p11, kObject, 86, {{112, 109}});
    map.addPiece(std::move(p11));
}

// p0 tells people of one type apart: type 2 stands in the table seven times, each with another p0,
// while the other types occur once with 0.
struct TownPerson {
    int type;
    int p0;
    HalfCell at;
};

// Types 11, 9 and 1 have routes, and each route ends on the half-cell given here. Routes also turn
// to the places of people who stand still, such as (127, 103), so moving a person means changing
// the routes too.
constexpr TownPerson kTownPeople[] = {
    {2, 0, {66, 106}},  {2, 1, {74, 107}},  {2, 2, {76, 101}},  {2, 7, {69, 109}},
    {2, 3, {103, 139}}, {2, 4, {110, 143}}, {2, 5, {116, 141}}, {1, 0, {112, 111}},
    {9, 0, {110, 103}}, {5, 0, {127, 103}}, {8, 0, {119, 110}}, {4, 0, {131, 119}},
    {10, 0, {68, 128}}, {0, 0, {114, 91}},  {6, 0, {122, 86}},  {7, 0, {92, 103}},
    {3, 0, {80, 72}},   {11, 0, {95, 103}},
};

// A run of equal steps: walk (time 0) or face for time milliseconds, repeated.
struct StepRun {
    int kind;
    int x, y;
    int time;
    int times;
};

// These values go unchanged into the kind of each RouteStep.
constexpr int kFace = 0;
constexpr int kWalk = 1;

constexpr StepRun walk(int x, int y) {
    return {kWalk, x, y, 0, 1};
}
// The time is per step: 15000 with times 5 makes 75 seconds in all.
constexpr StepRun face(int x, int y, int time, int times = 1) {
    return {kFace, x, y, time, times};
}

// Writes a run out as separate steps: face(96, 104, 15000, 3) becomes three steps of 15000 ms, not
// one of 45000. A run with times 0 adds nothing.
std::vector<RouteStep> expand(std::initializer_list<StepRun> runs) {
    std::vector<RouteStep> steps;
    for (const StepRun& r : runs)
        for (int k = 0; k < r.times; ++k) steps.push_back({r.kind, r.x, r.y, r.time});
    return steps;
}

void addRoutes(LevelMap& map) {
    // The first argument is the type from kTownPeople. These eighteen runs expand to 34 steps and
    // lead back to (95, 103), where type 11 starts.
    map.setRoute(11,
                 expand({face(96, 104, 15000, 3), walk(97, 107), walk(113, 107), walk(113, 107),
                         walk(112, 103), walk(111, 103), face(110, 103, 20000, 4), walk(116, 105),
                         walk(126, 105), walk(127, 104), face(127, 103, 15000, 5), walk(120, 111),
                         face(119, 110, 20000, 4), walk(113, 111), face(112, 111, 15000, 5),
                         walk(113, 107), walk(97, 107), walk(95, 103)}));
    // Returns to its starting place (110, 103) three times, the last time as the final step.
    map.setRoute(9, expand({face(111, 103, 20000, 8),
                            walk(111, 104),
                            walk(111, 107),
                            walk(97, 107),
                            walk(97, 105),
                            walk(87, 105),
                            walk(74, 108),
                            face(74, 107, 10000),
                            walk(77, 102),
                            face(76, 101, 10000),
                            walk(92, 105),
                            face(92, 104, 5000),
                            walk(97, 105),
                            walk(97, 107),
                            walk(111, 107),
                            walk(110, 103),
                            face(111, 103, 20000, 6),
                            walk(115, 106),
                            walk(124, 105),
                            walk(126, 104),
                            face(127, 103, 15000, 3),
                            walk(124, 105),
                            walk(115, 106),
                            walk(110, 103),
                            face(111, 103, 20000, 6),
                            walk(115, 106),
                            walk(118, 107),
                            face(118, 108, 12000),
                            walk(115, 106),
                            walk(110, 103)}));
    // Closes on (112, 111), the place of type 1 in the table.
    map.setRoute(1, expand({face(113, 111, 15000, 7), walk(110, 113),
                            face(110, 114, 15000, 4), walk(119, 111),
                            face(119, 110, 15000, 3), walk(112, 111),
                            face(113, 111, 20000, 6), walk(115, 111),
                            walk(117, 107),           walk(127, 107),
                            walk(128, 104),           face(127, 103, 15000, 6),
                            walk(121, 106),           walk(115, 108),
                            walk(115, 111),           walk(112, 111),
                            face(113, 111, 15000, 6), walk(110, 113),
                            face(110, 114, 15000, 3), walk(112, 111)}));
}

}  // namespace

std::unique_ptr<LevelMap> buildTown(LayoutSource& layouts) {
    // Lives to the end of the function, so it covers the read below.
    LayoutsInUse files(layouts);
    auto map = std::make_unique<LevelMap>("RADUROVI", 96, 96, 0, 1, 0);
    // Has to come before the setTile call below: the layout is laid from (0, 0) and would
    // overwrite that tile.
    map->stampDun(files.read("levels\\towndata\\town96x96.dun"), 0, 0);

    for (const TownTransition& t : kTransitions)
        map->addTransition(t.row, t.at.x, t.at.y, t.enabled);

    addQuestPieces(*map);

    // The stash and the anvil, the waypoint and its transition, opened with the first visit.
    place(*map, kObject, 80, {{112, 100}}, 1, 1);
    place(*map, kObject, 80, {{107, 104}});
    map->setTile(52, 42, 1);
    place(*map, kObject, 40, {{104, 83}}, 0, 0, 0, 0);
    map->addTransition(75, 104, 83, false);

    // The type selects the person and p0 is handed on as the extra parameter.
    for (const TownPerson& p : kTownPeople) place(*map, kTownPerson, p.type, {p.at}, p.p0);
    addRoutes(*map);
    return map;
}
