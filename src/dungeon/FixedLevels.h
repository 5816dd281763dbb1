// The builders of the fixed levels, each making its map from its layout files with the
// building kit. d is the difficulty 0 to 3; every random choice is drawn in a fixed order.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/LayoutSource.h"
#include "world/LevelMap.h"

// The builder of a fixed level number (0, 17, 22, 24, 25); none for any other number.
std::unique_ptr<LevelMap> buildFixedLevel(LayoutSource& layouts, int levelNumber, int difficulty);
// Whether buildFixedLevel has a builder for the level number.
bool hasFixedLevel(int levelNumber);

// Level 0; draws nothing, and is the same on every difficulty.
std::unique_ptr<LevelMap> buildTown(LayoutSource& layouts);
// Level 17.
std::unique_ptr<LevelMap> buildSkeletonKingLair(LayoutSource& layouts, int difficulty);
// Level 22.
std::unique_ptr<LevelMap> buildAbominableCellar(LayoutSource& layouts, int difficulty);
// Level 24.
std::unique_ptr<LevelMap> buildPoisonedWaterSupply(LayoutSource& layouts, int difficulty);
// Level 25.
std::unique_ptr<LevelMap> buildInfestedCellar(LayoutSource& layouts, int difficulty);

namespace fixedlevels {

constexpr int kObject = 4;
constexpr int kItem = 5;
constexpr int kTownPerson = 6;
constexpr int kMonster = 7;

struct HalfCell {
    int x, y;
};

// Empties the layout source when a builder is done with it, also when a layout fails to read.
class LayoutsInUse {
  public:
    explicit LayoutsInUse(LayoutSource& layouts) : layouts_(layouts) {}
    ~LayoutsInUse() { done(); }
    LayoutsInUse(const LayoutsInUse&) = delete;
    LayoutsInUse& operator=(const LayoutsInUse&) = delete;
    DunBlock read(const std::string& path) { return layouts_.layout(path); }
    // Empties the source now rather than at the end of the build.
    void done() {
        if (!cleared_) layouts_.clear();
        cleared_ = true;
    }

  private:
    LayoutSource& layouts_;
    bool cleared_ = false;
};

// One record of a kind and type with its parameters on each half-cell; answers how many
// were stored.
int place(MapBlock& block, int kind, int type, const std::vector<HalfCell>& cells, int p0 = 0,
          int p1 = 0, int p2 = 0, int p3 = 0);

// Fills a bag with the map's free floor half-cells and pops up to count of them, each getting
// a monster of the type nextType() draws; stops when the bag runs empty. Answers how many
// monsters were placed.
int placeRandomMonsters(LevelMap& map, int count, const std::function<int()>& nextType);

// Gives the piece its size and its tiles, listed as (i, j, id).
struct PieceTile {
    int i, j;
    std::int16_t id;
};
void setPieceTiles(MapPiece& piece, int width, int height, const std::vector<PieceTile>& tiles);

}  // namespace fixedlevels
