// Pixel counting over the run codings, used to find frame sizes.
#include "gfx/FrameRuns.h"

#include <limits>

namespace frameruns {

namespace {

struct NoSink {
    void transparent(std::uint32_t) {}
    void literal(const std::uint8_t*, std::uint32_t) {}
    void fill(std::uint8_t, std::uint32_t) {}
};

}  // namespace

std::uint32_t countPixels(Coding coding, const std::uint8_t* begin, const std::uint8_t* end,
                          bool* damaged) {
    NoSink sink;
    WalkResult result = walk(coding, begin, end, std::numeric_limits<std::uint32_t>::max(), sink);
    if (damaged) *damaged = result.end == WalkEnd::Damaged;
    return result.pixels;
}

}  // namespace frameruns
