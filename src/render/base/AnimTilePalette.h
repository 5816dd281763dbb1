// The colour cycling of the animated floor tiles: the animation palette's step n, rotating the
// level's cycled entries or sliding a second palette in.
#pragma once
#include "gfx/RgbaTable.h"

namespace animtiles {

constexpr int kCycleLength = 31;
constexpr int kSourceFloors = 4;
constexpr int kFrameCount = kCycleLength * kSourceFloors;
// The four source floors, pieces counted from 1.
constexpr int kSourcePieces[kSourceFloors] = {104, 97, 117, 114};

enum Mode : int { None = 0, Rotate = 1, Blend = 2 };

// Step n of the animation palette: in Rotate mode entry j (1..30) is level entry
// ((j - 1 - n) mod 30) + 1; in Blend mode entries n + 1..30 are level entries 1..30 - n and
// entries 1..n the second palette's entries 31 - n..30. Other entries are left alone.
void applyStep(RgbaTable& animation, const RgbaTable& level, const RgbaTable& second, int mode,
               int n);

}  // namespace animtiles
