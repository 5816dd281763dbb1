// The monster figures: every kind of monster a figure of its own build and colour with clear
// space around it, standing on the point the loader anchors on the cell's centre, facing and
// stepping the way it goes, striking, flinching and falling through its modes' frames.
#pragma once
#include <cstdint>
#include <vector>

#include "encoders/IndexedImage.h"

namespace datakit {

// The build of a figure: on two legs, on four, hovering on wings, a heap without legs, or
// lying along the ground.
enum class MonsterBuild { TwoLegs, FourLegs, Wings, Heap, Coils };

struct FrameSize {
    int width, height;
};
// The frame size of a kind's mode (monstergfx::Column) in the kit's files.
FrameSize monsterFrameSize(int kind, int column);

// One frame of a kind's figure in a mode, direction 0..7 in the game's order (0 faces down the
// screen, then clockwise).
encoders::IndexedImage monsterFigure(int kind, int column, int direction, int frame);

// The point of a mode's frame the figure's feet stand on: the loader's anchor.
struct FramePoint {
    int x, y;
};
FramePoint monsterFeet(int kind, int column);

MonsterBuild monsterBuild(int kind);
// The body colour of a kind, a town palette index; kinds reading the same files share it.
std::uint8_t monsterBodyColour(int kind);

}  // namespace datakit
