// The colour channels GL draws write, set only here and kept here, so that a draw that changes
// them for a moment (the alpha fill) puts back what was set without asking GL in the frame.
#pragma once

namespace writemask {

struct Channels {
    bool red = true, green = true, blue = true, alpha = true;
};

void set(const Channels& channels);
// Only alpha: the passes that mark what the interface covers.
void alphaOnly();
// Every channel, as a new GL context starts.
void all();
const Channels& current();

}  // namespace writemask
