// The hero figures a new hero shows: each class bare and in its starting kit, standing and
// walking in the town and in the dungeon, facing and stepping the way it goes.
#pragma once
#include <vector>

#include "DataKit.h"
#include "encoders/IndexedImage.h"
#include "world/assets/PlayerGraphicsTable.h"

namespace datakit {

// The figure's frame; its feet stand on the point the loader anchors on the cell's centre
// (half the width across, 16 rows above the bottom).
constexpr int kHeroFigureWidth = 96;
constexpr int kHeroFigureHeight = 96;
constexpr int kHeroFigureFeetX = kHeroFigureWidth / 2;
constexpr int kHeroFigureFeetY = kHeroFigureHeight - 16;
constexpr int kHeroWalkFrames = 8;
constexpr int kHeroStandFrames = 2;

// The looks of the warrior, rogue and sorceror with no equipment, with their starting kit,
// and (the warrior's kit being two pieces) with either piece alone.
const std::vector<playergfx::AppearanceKey>& startingLooks();
// Whether a file of the look and mode is one of the figures (stand and walk, town and dungeon).
bool isHeroFigure(const playergfx::AppearanceKey& key, int mode);
int heroFigureFrames(int mode);

// One frame of a figure: direction 0..7 in the game's order (0 faces down the screen, then
// clockwise), frame of the mode's cycle.
encoders::IndexedImage heroFigure(const playergfx::AppearanceKey& key, int mode, int direction,
                                  int frame);
// The body colour of a class and the colour of the arrow at the feet, as town palette indexes.
std::uint8_t heroBodyColour(int heroClass);
std::uint8_t heroArrowColour();

// Adds every figure file of startingLooks().
void addHeroFigures(DataKit& kit);

}  // namespace datakit
