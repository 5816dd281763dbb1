// Pixel tests of coded CEL and CL2 frames, for the pointer picks of monsters, town people,
// objects and items.
#pragma once
#include <cstdint>

#include "gfx/FrameRuns.h"
#include "gfx/ImageData.h"

namespace framepixels {

// The colour index of pixel (x, y) (y counted from the frame's top row) when a run of pixels
// covers it; -1 when it lies in a transparent run, past the coded bytes or outside the frame.
int indexAt(frameruns::Coding coding, const FrameInfo& frame, int x, int y);

}  // namespace framepixels
