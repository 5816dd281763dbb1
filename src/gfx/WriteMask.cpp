// The one process-wide colour write mask.
#include "gfx/WriteMask.h"

#include <GL/glew.h>

namespace writemask {
namespace {
Channels kept;
}  // namespace

void set(const Channels& channels) {
    kept = channels;
    glColorMask(channels.red, channels.green, channels.blue, channels.alpha);
}

void alphaOnly() {
    set({false, false, false, true});
}

void all() {
    set({});
}

const Channels& current() {
    return kept;
}

}  // namespace writemask
