// The three quest levels reached from the dungeon: the Abominable Cellar (22), the Poisoned
// Water Supply (24) and the Infested Cellar (25).
#include "common/Random.h"
#include "dungeon/FixedLevels.h"

using namespace fixedlevels;

namespace {

// Builds three fixed quest levels and hands each finished map to the caller. Each builder reads
// one layout, stamps it on a new LevelMap, sets which areas are protected, and adds transitions,
// monsters and map pieces. Fixed placements are literal lists of half cells, while random monsters
// get their type from a picker function. Difficulty changes the level value and the number of
// random monsters, not the layout.
std::uint32_t levelValueOf(int base, int difficulty) {
    // Base 2 gives 2, 17 and 32 for difficulties 0, 1 and 2.
    return static_cast<std::uint32_t>(base + 15 * difficulty);
}

void addCellarObjects(LevelMap& map) {
    place(map, kObject, 13,
          {{31, 29},
           {31, 37},
           {15, 27},
           {15, 39},
           {11, 31},
           {11, 35},
           {21, 24},
           {21, 42},
           {37, 50},
           {33, 11},
           {43, 11}});
    place(map, kObject, 35, {{40, 38}, {40, 28}}, 2, 0);
    place(map, kObject, 35, {{30, 32}, {30, 34}}, 1, 0, 0, 6);
    place(map, kObject, 35, {{34, 20}, {40, 20}, {34, 46}, {40, 46}}, 2, 0);
    place(map, kObject, 35, {{44, 50}}, 1, 0);
    place(map, kObject, 54, {{37, 12}}, 14, 0);
    place(map, kObject, 18, {{28, 49}});
    place(map, kObject, 19, {{47, 48}});
    place(map, kObject, 20, {{11, 33}}, 1, 0, 0, 2);
    place(map, kObject, 61, {{10, 32}}, 5, 0);
    place(map, kObject, 61, {{14, 27}}, 3, 0);
    place(map, kObject, 61, {{14, 36}}, 2, 0);
    place(map, kObject, 61, {{16, 26}}, 0, 0);
    place(map, kObject, 61, {{25, 26}}, 1, 0);
    place(map, kObject, 61, {{21, 22}}, 4, 0);
    place(map, kObject, 61, {{37, 20}}, 0, 0);
    place(map, kObject, 61, {{32, 39}}, 3, 0);
    place(map, kObject, 58, {{20, 25}}, 1, 0);
    place(map, kObject, 58, {{22, 25}}, 2, 0);
    place(map, kObject, 59, {{20, 41}}, 1, 0);
    place(map, kObject, 59, {{22, 41}, {17, 29}}, 2, 0);
    place(map, kObject, 59, {{17, 37}}, 0, 0);
    place(map, kObject, 58, {{27, 37}}, 3, 0);
    place(map, kObject, 58, {{27, 29}}, 0, 0);
    place(
        map, kObject, 24,
        {{36, 14}, {41, 13}, {35, 18}, {22, 30}, {21, 32}, {18, 33}, {26, 30}, {32, 33}, {18, 37}});
}

// Event 14 works the objects of events 15 and 16; the rectangle of 17 plays the movie.
void addCellarEvents(LevelMap& map) {
    // Pieces 15 and 16 repeat the coordinates of the two objects placed at 30, 32 and 30, 34 in
    // addCellarObjects, so the two places must change together.
    auto p15 = std::make_unique<MapPiece>(5, 15, false);
    p15->cellX = 30;
    p15->cellY = 32;
    auto p16 = std::make_unique<MapPiece>(5, 16, false);
    p16->cellX = 30;
    p16->cellY = 34;
    auto p14 = std::make_unique<MapPiece>(0, 14, false);
    auto p17 = std::make_unique<MapPiece>(9, 17, false);
    // Nine wide and eleven high from 5, 11: columns 5 to 13, rows 11 to 21. The first rectangle
    // protected in buildAbominableCellar has the same corner.
    p17->triggerX = 5;
    p17->triggerY = 11;
    p17->triggerW = 9;
    p17->triggerH = 11;
    map.addPiece(std::move(p15));
    map.addPiece(std::move(p16));
    map.addPiece(std::move(p14));
    map.addPiece(std::move(p17));
}

int cellarMonsterType() {
    int r = crt::rand() % 3;
    if (r == 0) return 6;
    if (r == 1) return 31;
    return 30;
}

int waterSupplyMonsterType() {
    // One draw per call, with each of the four types on one value of the remainder.
    int r = crt::rand() % 4;
    static const int kTypes[4] = {29, 28, 31, 30};
    return kTypes[r];
}

// The infested cellar's six collapsing passages: each opens when the hero walks into its
// rectangle, with its two guards standing there from the start.
struct Passage {
    int id;
    // Size of the tile patch in cells; tiles holds width * height entries, such as 6 for a 2 x 3
    // patch.
    int width, height;
    int x, y;
    // Trigger rectangle as corner and size, separate from the patch: passage 60 has its patch at
    // 35, 17 and its trigger at 35, 19.
    int rx, ry, rw, rh;
    // Column and row within the patch, then the tile number.
    std::vector<PieceTile> tiles;
    // In half cells, two to a cell: 67, 48 lies in cell 33, 24, inside the patch of passage 59.
    // Passage 64 has no guards.
    std::vector<HalfCell> guards;
};

// Places the guards on the map at once but only collects the pieces; the caller must move them
// into the map afterwards.
void addPassages(LevelMap& map, std::vector<std::unique_ptr<MapPiece>>& pieces) {
    const Passage passages[] = {
        {59,
         2,
         2,
         33,
         23,
         33,
         21,
         2,
         2,
         {{0, 0, 13}, {1, 0, 5}, {0, 1, 10}, {1, 1, 2}},
         {{67, 48}, {67, 49}}},
        {60,
         2,
         3,
         35,
         17,
         35,
         19,
         2,
         1,
         {{0, 0, 127}, {0, 1, 128}, {0, 2, 10}, {1, 0, 2}, {1, 1, 2}, {1, 2, 2}},
         {{71, 33}, {71, 34}}},
        {61,
         2,
         3,
         34,
         14,
         35,
         16,
         2,
         1,
         {{0, 0, 127}, {0, 1, 128}, {0, 2, 103}, {1, 0, 2}, {1, 1, 2}, {1, 2, 14}},
         {{69, 27}, {69, 28}}},
        {62,
         2,
         3,
         18,
         19,
         16,
         19,
         3,
         1,
         {{0, 0, 14}, {0, 1, 7}, {0, 2, 5}, {1, 0, 9}, {1, 1, 7}, {1, 2, 4}},
         {{38, 39}, {38, 40}}},
        {63,
         2,
         2,
         17,
         14,
         17,
         15,
         2,
         1,
         {{0, 0, 127}, {0, 1, 128}, {1, 0, 2}, {1, 1, 14}},
         {{35, 27}, {35, 28}}},
        {64,
         3,
         2,
         8,
         7,
         10,
         7,
         1,
         2,
         {{0, 0, 14}, {0, 1, 4}, {1, 0, 123}, {1, 1, 4}, {2, 0, 122}, {2, 1, 13}},
         {}},
    };
    for (const Passage& p : passages) {
        auto piece = std::make_unique<MapPiece>(3, p.id, false);
        piece->positionX = static_cast<std::uint16_t>(p.x);
        piece->positionY = static_cast<std::uint16_t>(p.y);
        piece->triggerX = static_cast<std::uint16_t>(p.rx);
        piece->triggerY = static_cast<std::uint16_t>(p.ry);
        piece->triggerW = p.rw;
        piece->triggerH = p.rh;
        piece->shakeAmplitude = 35;
        piece->shakeDecay = 0.75f;
        setPieceTiles(*piece, p.width, p.height, p.tiles);
        pieces.push_back(std::move(piece));
        place(map, kMonster, 56, p.guards);
    }
}

}  // namespace

std::unique_ptr<LevelMap> buildAbominableCellar(LayoutSource& layouts, int difficulty) {
    LayoutsInUse files(layouts);
    DunBlock dun = files.read("levels\\l2data\\vilepit.dun");
    auto map =
        std::make_unique<LevelMap>("ABOMINABLE CELLAR", 32, 32, 2, 4, levelValueOf(2, difficulty));
    map->keepEmptyCells = true;
    map->stampDun(dun, 0, 0);

    // The whole map is opened first and the two rectangles closed after it; the other way round,
    // this call would lift their protection.
    map->unprotectRect(0, 0, 32, 32);
    map->protectRect(5, 11, 6, 11);
    map->protectRect(19, 14, 7, 5);
    map->clearHalfCellsRect(0, 0, 32, 32);
    map->markFloor(2, 0, 0, 32, 32);

    map->addTransition(18, 47, 31, false);
    map->addTransition(19, 47, 31, false);
    addCellarObjects(*map);
    addCellarEvents(*map);
    // Asks for 56, 76 or 96 monsters at difficulties 0, 1 and 2.
    placeRandomMonsters(*map, 56 + 20 * difficulty, cellarMonsterType);
    // Half cell 12, 33 is cell 6, 16, inside the rectangle protected from 5, 11.
    place(*map, kMonster, 119, {{12, 33}}, 87, 0);

    files.done();
    map->markSpecialTiles();
    return map;
}

std::unique_ptr<LevelMap> buildPoisonedWaterSupply(LayoutSource& layouts, int difficulty) {
    LayoutsInUse files(layouts);
    auto map = std::make_unique<LevelMap>("POISONED WATER SUPPLY", 48, 48, 3, 6,
                                          levelValueOf(2, difficulty));
    map->stampDun(files.read("levels\\l3data\\foulwatr.dun"), 5, 5);
    map->addTransition(17, 77, 24, true);

    // The water shows foul, turns while the palette of variant 6 slides in, then shows clean:
    // event 13 rotates the sheets when the last monster dies.
    map->animTileCount = 3;
    map->animTiles[0] = {7, 7, 1, 0};
    map->animTiles[1] = {7, 6, 2, 0};
    map->animTiles[2] = {6, 6, 1, 0};

    files.done();
    map->markSpecialTiles();

    // The reverse of the two other levels: everything is protected, then one rectangle, columns 11
    // to 32 and rows 5 to 23, is opened.
    map->protectRect(0, 0, 48, 48);
    map->unprotectRect(11, 5, 22, 19);
    map->clearHalfCellsRect(0, 0, 48, 48);
    map->markFloor(3, 5, 5, 37, 19);

    int placed = place(*map, kMonster, 42, {{17, 40}, {27, 28}, {55, 43}, {40, 16}});
    placed += place(*map, kMonster, 43, {{15, 27}});
    // Adds to the fixed four and one, so difficulty 1 asks for 4 + 1 + 68 = 73 in total.
    placed += placeRandomMonsters(*map, 36 + 32 * difficulty, waterSupplyMonsterType);

    // Every monster's death counts the event down, so it counts the monsters really placed:
    // a bag that runs short would otherwise leave the water foul for good.
    auto p13 = std::make_unique<MapPiece>(1, 13, false);
    // Set after the last placement, because a monster added later would be missing from the count.
    p13->counter = static_cast<std::uint16_t>(placed);
    map->addPiece(std::move(p13));
    return map;
}

std::unique_ptr<LevelMap> buildInfestedCellar(LayoutSource& layouts, int difficulty) {
    LayoutsInUse files(layouts);
    DunBlock dun = files.read("levels\\l3data\\lair.dun");
    auto map = std::make_unique<LevelMap>("THE INFESTED CELLAR", 40, 40, 3, 2,
                                          levelValueOf(5, difficulty));
    map->stampDun(dun, 2, 2);
    map->addTransition(41, 52, 31, true);

    map->unprotectRect(0, 0, 40, 40);
    map->protectRect(26, 13, 7, 11);
    map->protectRect(34, 13, 2, 7);
    // Covers exactly the 2 x 2 patch of passage 59, at 33, 23; moving that passage means moving
    // this rectangle.
    map->protectRect(33, 23, 2, 2);
    map->protectRect(19, 19, 3, 3);
    map->protectRect(17, 13, 2, 2);
    map->protectRect(6, 5, 4, 4);
    map->clearHalfCellsRect(0, 0, 40, 40);
    map->markFloor(3, 0, 0, 40, 40);

    // Owns the pieces until the loop below moves them into the map, in the order of the passage
    // table.
    std::vector<std::unique_ptr<MapPiece>> passages;
    addPassages(*map, passages);
    place(*map, kMonster, 56, {{13, 11}, {13, 12}, {13, 13}, {15, 11}, {15, 12}, {15, 13}}, 0, 0,
          95, 0);
    place(*map, kMonster, 56, {{15, 13}}, 95, 7);
    for (auto& piece : passages) map->addPiece(std::move(piece));

    files.done();
    map->markSpecialTiles();
    // Asks for 48, 64 or 80 at difficulties 0, 1 and 2. The picker returns a constant, so it draws
    // no random number of its own.
    placeRandomMonsters(*map, 16 * (difficulty + 3), [] { return 56; });
    return map;
}
