// The hero figures: every class in every armour and weapon look, in every mode the hero's
// graphics load, standing on the point the loader anchors on the cell's centre, facing the way
// it goes and posed for what it does: stepping, striking, shooting, casting, flinching,
// blocking and falling.
#pragma once
#include <cstdint>

#include "DataKit.h"
#include "encoders/IndexedImage.h"
#include "world/assets/PlayerGraphicsTable.h"

namespace datakit {

// The figure's frame; its feet stand on the point the loader anchors on the cell's centre
// (half the width across, 16 rows above the bottom). The fighting classes' bow attack is read
// 128 rows high.
constexpr int kHeroFigureWidth = 96;
constexpr int kHeroFigureHeight = 96;
constexpr int kHeroLargeAttackHeight = 128;
constexpr int kHeroFeetAboveBottom = 16;
constexpr int kHeroFigureFeetX = kHeroFigureWidth / 2;
constexpr int kHeroFigureFeetY = kHeroFigureHeight - kHeroFeetAboveBottom;
constexpr int kHeroWalkFrames = 8;
constexpr int kHeroStandFrames = 2;
constexpr int kHeroActionFrames = 2;

// The frame height of a look's mode (the width is always kHeroFigureWidth).
int heroFrameHeight(const playergfx::AppearanceKey& key, int mode);
// Frames per direction of a look's mode: the files the warrior-shaped monster also reads keep
// its counts, every walk steps through kHeroWalkFrames, the rest have kHeroStandFrames or
// kHeroActionFrames.
int heroFramesPerDirection(const playergfx::AppearanceKey& key, int mode);
// Whether the kit has a file of the look's mode: a block only for looks with a shield, a death
// only for the bare look.
bool heroHasMode(const playergfx::AppearanceKey& key, int mode);

// One frame of a figure: direction 0..7 in the game's order (0 faces down the screen, then
// clockwise), frame of the mode's frames.
encoders::IndexedImage heroFigure(const playergfx::AppearanceKey& key, int mode, int direction,
                                  int frame);
// The body colour of a class and the colour of the arrow at the feet, as town palette indexes.
std::uint8_t heroBodyColour(int heroClass);
std::uint8_t heroArrowColour();
// The colours of the steel of blades and arrows, the wood of bows and hafts, the shield's face
// and the light of a spell of each cast mode, as town palette indexes.
enum class HeroPart { Steel, Wood, Shield };
std::uint8_t heroPartColour(HeroPart part);
std::uint8_t heroSpellColour(int castMode);

// Adds every file of a look.
void addHeroLook(DataKit& kit, const playergfx::AppearanceKey& key);
// Adds the looks a new hero shows: each class bare and in its starting kit, and the warrior's
// sword and buckler each alone.
void addHeroFigures(DataKit& kit);

}  // namespace datakit
