// The town people's figures: each person of a build, clothes and colour of their own and
// holding what their trade is known by, standing on the point the loader anchors on the
// cell's centre, breathing and moving while they stand and stepping while they walk.
#pragma once
#include <cstdint>

#include "KitMonsters.h"
#include "encoders/IndexedImage.h"

namespace datakit {

// The point of a type's frames its feet stand on: the loader's anchor.
FramePoint townerFeet(int type, int file);
// One frame of a type's standing (file 0) or walking (file 1) animation, direction 0..7 in the
// game's order (0 faces down the screen, then clockwise).
encoders::IndexedImage townerFigure(int type, int file, int direction, int frame);
// The colour of the type's clothes, a town palette index, each type's own.
std::uint8_t townerColour(int type);

}  // namespace datakit
