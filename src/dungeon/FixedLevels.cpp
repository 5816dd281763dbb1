// What the fixed-level builders share: records on lists of half-cells, tile pieces, and the
// random monsters popped from a bag of free floor.
#include "dungeon/FixedLevels.h"

#include "world/RandomBag.h"

std::unique_ptr<LevelMap> buildFixedLevel(LayoutSource& layouts, int levelNumber, int difficulty) {
    switch (levelNumber) {
        case 0:
            return buildTown(layouts);
        case 17:
            return buildSkeletonKingLair(layouts, difficulty);
        case 22:
            return buildAbominableCellar(layouts, difficulty);
        case 24:
            return buildPoisonedWaterSupply(layouts, difficulty);
        case 25:
            return buildInfestedCellar(layouts, difficulty);
        default:
            return nullptr;
    }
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
