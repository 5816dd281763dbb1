// A sheet of equal frames packed into pages by the planner, its texels from a function of the
// frame and the texel: for tests and benchmarks that draw sheets without an archive.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class ImageSheet;

namespace testsupport {

using TexelOf = std::function<std::array<std::uint8_t, 4>(int frame, int x, int y)>;

enum class SheetLook {
    None,     // frames are drawn whole
    AsLoaded  // the visible part and the bands of every frame, as the image loader finds them
};

// n frames of w x h. Pages sample the nearest texel where nearest, else as the loader's do.
std::unique_ptr<ImageSheet> packedSheet(int n, int w, int h, const TexelOf& texelOf, SheetLook look,
                                        bool nearest = false);

}  // namespace testsupport
