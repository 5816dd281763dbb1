// The lair of level 17: the layout with its three regions closed, monsters on fixed
// half-cells with random types and presence, and three level events that open the regions
// with the other layout's version of them.
#include "common/Random.h"
#include "dungeon/FixedLevels.h"

using namespace fixedlevels;

namespace {

const char* const kOpenLayout = "levels\\l1data\\sklkng1.dun";
const char* const kClosedLayout = "levels\\l1data\\sklkng2.dun";
constexpr int kStampX = 6;
constexpr int kStampY = 6;

// Type 7 or 6, one draw.
int coinType() {
    int r = crt::rand() % 2;
    return r == 0 ? 7 : 6;
}

// Type 8, 11 or 5 (5 twice as likely), one draw.
int pickOfThree() {
    int r = crt::rand() % 4;
    if (r == 0) return 8;
    if (r == 1) return 11;
    return 5;
}

bool oneIn(int n) {
    int r = crt::rand() % n;
    return r == 0;
}

void coins(MapBlock& block, const std::vector<HalfCell>& cells) {
    for (const HalfCell& c : cells) {
        int type = coinType();
        block.addSpawnShort(kMonster, c.x, c.y, type, 0, 0);
    }
}

void picks(MapBlock& block, const std::vector<HalfCell>& cells) {
    for (const HalfCell& c : cells) {
        int type = pickOfThree();
        block.addSpawnShort(kMonster, c.x, c.y, type, 0, 0);
    }
}

// Each half-cell of the block (x outer, y inner) gets a monster by chance, its type a coin.
void chanceBlock(MapBlock& block, int n, int x0, int x1, int y0, int y1) {
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y) {
            if (!oneIn(n)) continue;
            int type = coinType();
            block.addSpawnShort(kMonster, x, y, type, 0, 0);
        }
    }
}

// A quarter of the time the object carries its parameters, else none.
void quarterObject(MapBlock& block, HalfCell at, int p0, int p1, int p2) {
    int r = crt::rand() % 100;
    if (r < 25)
        block.addSpawn(kObject, at.x, at.y, 79, p0, p1, p2, 0);
    else
        block.addSpawn(kObject, at.x, at.y, 79, 0, 0, 0, 0);
}

void addObjects(LevelMap& map) {
    place(map, kObject, 34, {{36, 61}, {50, 61}}, 1, 0);
    place(map, kObject, 34, {{47, 26}}, 2, 0);
    place(map, kObject, 33, {{46, 58}, {46, 64}, {40, 64}, {40, 58}, {38, 34}, {48, 34}});
    place(map, kObject, 18, {{43, 15}}, 1, 0, 0, 2);
    place(map, kObject, 19, {{46, 15}}, 1, 0, 0, 3);
    place(map, kObject, 18, {{48, 15}}, 0, 0, 0, 2);
    quarterObject(map, {35, 44}, 6, 88, 8);
    quarterObject(map, {53, 44}, 7, 89, 8);
    quarterObject(map, {53, 26}, 10, 90, 8);
    quarterObject(map, {35, 26}, 11, 91, 8);
    place(map, kObject, 37, {{55, 60}}, 19, 0);
    place(map, kObject, 37, {{30, 60}}, 20, 0);
    place(map, kObject, 23, {{33, 23}}, 21, 0);
    place(map, kObject, 22, {{49, 45}}, 21, 0);
    place(map, kObject, 21, {{49, 23}}, 21, 0);
    place(map, kObject, 22, {{31, 42}}, 21, 0);
}

void addMonsters(LevelMap& map) {
    place(map, kMonster, 6, {{42, 71}, {44, 71}, {37, 67}, {49, 67}});
    place(map, kMonster, 5, {{48, 56}, {38, 56}, {27, 60}});
    chanceBlock(map, 6, 31, 35, 59, 63);
    place(map, kMonster, 5, {{58, 60}});
    chanceBlock(map, 6, 51, 55, 59, 63);
    coins(map, {{41, 58}, {45, 58}});
    place(map, kMonster, 5, {{41, 52}, {43, 52}, {45, 52}});
    place(map, kMonster, 7, {{42, 48}, {44, 48}});
    picks(map, {{54, 44}, {53, 24}, {32, 24}, {33, 44}, {38, 39}, {48, 39}, {48, 31}, {38, 31}});
    coins(map, {{47, 28}, {45, 28}});
    place(map, kMonster, 117, {{43, 28}}, 92, 12);
    coins(map, {{41, 28},
                {39, 28},
                {35, 24},
                {33, 28},
                {52, 28},
                {50, 25},
                {51, 41},
                {50, 44},
                {36, 44},
                {33, 41},
                {43, 38},
                {41, 38},
                {45, 38}});
    picks(map, {{45, 16}, {47, 16}});
    chanceBlock(map, 3, 45, 47, 17, 27);
}

// A piece that, fired, writes the open layout's version of the cells it covers.
std::unique_ptr<MapPiece> openingPiece(const DunBlock& open, int id, int counter, int width,
                                       int height, int x, int y) {
    auto piece = std::make_unique<MapPiece>(2, id, false);
    piece->counter = static_cast<std::uint16_t>(counter);
    piece->positionX = static_cast<std::uint16_t>(x);
    piece->positionY = static_cast<std::uint16_t>(y);
    piece->allocateTiles(width, height);
    piece->fillFromDun(open, 1, 0, 0, x - kStampX, y - kStampY, width, height);
    return piece;
}

}  // namespace

std::unique_ptr<LevelMap> buildSkeletonKingLair(LayoutSource& layouts, int difficulty) {
    LayoutsInUse files(layouts);
    DunBlock open = files.read(kOpenLayout);
    DunBlock closed = files.read(kClosedLayout);
    auto map = std::make_unique<LevelMap>("SKELETON KING'S LAIR", 48, 48, 1, 2,
                                          static_cast<std::uint32_t>(3 + 15 * difficulty));
    map->stampDun(closed, kStampX, kStampY);
    map->markSpecialTiles();
    map->unprotectRect(0, 0, 48, 48);

    map->addTransition(21, 38, 78, true);
    map->addTransition(14, 38, 78, false);

    map->clearHalfCellsRect(0, 0, 48, 48);
    map->markFloor(1, 0, 0, 48, 48);

    addObjects(*map);
    addMonsters(*map);

    auto p19 = openingPiece(open, 19, 0, 3, 2, 20, 26);
    auto p20 = openingPiece(open, 20, 0, 4, 4, 13, 26);
    place(*p20, kObject, 19, {{29, 53}}, 0, 0, 0, 3);
    place(*p20, kMonster, 7, {{27, 54}, {29, 54}, {31, 54}});
    auto p21 = openingPiece(open, 21, 4, 11, 8, 7, 14);
    place(*p21, kObject, 18, {{22, 29}, {22, 41}}, 0, 0, 0, 2);
    picks(*p21, {{22, 30}, {22, 40}, {20, 30}, {20, 40}, {18, 30}, {18, 40}});
    coins(*p21, {{28, 34}, {30, 34}, {32, 34}, {28, 36}, {30, 36}, {32, 36}});

    // The king's words when the hero comes near his throne.
    auto p18 = std::make_unique<MapPiece>(7, 18, false);
    p18->positionX = 19;
    p18->positionY = 37;
    p18->triggerX = 19;
    p18->triggerY = 37;
    p18->triggerW = 5;
    p18->triggerH = 5;
    p18->setByte(255, 12);

    map->addPiece(std::move(p19));
    map->addPiece(std::move(p20));
    map->addPiece(std::move(p21));
    map->addPiece(std::move(p18));
    return map;
}
