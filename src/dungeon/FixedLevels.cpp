// The fixed level numbers and their builders, and what the builders share: records on lists of
// half-cells, tile pieces, and the random monsters popped from a bag of free floor.
#include "dungeon/FixedLevels.h"

#include "world/RandomBag.h"

namespace {

using FixedBuilder = std::unique_ptr<LevelMap> (*)(LayoutSource&, int difficulty);

// Answers a level number with a built map by finding its row in a small table and calling that
// row's builder. Both public lookups go through the same search, so they cannot disagree about
// which numbers exist. The helpers after them take over repeated work from the builders and report
// how many records the map accepted.
struct FixedLevel {
    int number;
    FixedBuilder build;
};

// The town's builder takes no difficulty, so a lambda drops that argument to fit the shared
// signature.
const FixedLevel kFixedLevels[] = {
    {0, [](LayoutSource& layouts, int) { return buildTown(layouts); }},
    {17, buildSkeletonKingLair},
    {22, buildAbominableCellar},
    {24, buildPoisonedWaterSupply},
    {25, buildInfestedCellar},
};

const FixedLevel* fixedLevel(int levelNumber) {
    for (const FixedLevel& level : kFixedLevels)
        if (level.number == levelNumber) return &level;
    return nullptr;
}

}  // namespace

std::unique_ptr<LevelMap> buildFixedLevel(LayoutSource& layouts, int levelNumber, int difficulty) {
    const FixedLevel* level = fixedLevel(levelNumber);
    return level ? level->build(layouts, difficulty) : nullptr;
}

bool hasFixedLevel(int levelNumber) {
    return fixedLevel(levelNumber) != nullptr;
}

namespace fixedlevels {

int place(MapBlock& block, int kind, int type, const std::vector<HalfCell>& cells, int p0, int p1,
          int p2, int p3) {
    int stored = 0;
    for (const HalfCell& c : cells)
        if (block.addSpawn(kind, c.x, c.y, type, p0, p1, p2, p3)) ++stored;
    return stored;
}

int placeRandomMonsters(LevelMap& map, int count, const std::function<int()>& nextType) {
    RandomBag bag;
    map.collectFloorHalfCells(bag);
    int placed = 0;
    // The loop counts cells popped, not monsters stored: a refused record still uses up one of
    // count and its cell. Each turn pops the cell before drawing the type; keep that order, as
    // random choices are drawn in a fixed sequence.
    for (int k = 0; k < count && bag.count() > 0; ++k) {
        std::uint32_t cell = bag.pop();
        int type = nextType();
        if (map.addSpawnShort(kMonster, RandomBag::unpackX(cell), RandomBag::unpackY(cell), type, 0,
                              0))
            ++placed;
    }
    return placed;
}

void setPieceTiles(MapPiece& piece, int width, int height, const std::vector<PieceTile>& tiles) {
    piece.allocateTiles(width, height);
    for (const PieceTile& t : tiles) piece.setTile(t.i, t.j, t.id);
}

}  // namespace fixedlevels
