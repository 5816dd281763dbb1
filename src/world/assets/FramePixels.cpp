// Walks a frame's runs up to one pixel and tells what covers it.
#include "world/assets/FramePixels.h"

namespace framepixels {
namespace {

// Pixels arrive bottom row first; the sink stops caring once the target is passed.
class PixelFinder {
  public:
    explicit PixelFinder(std::uint32_t target) : target_(target) {}

    void transparent(std::uint32_t count) { seen_ += count; }
    void literal(const std::uint8_t* indexes, std::uint32_t count) {
        if (covers(count)) found_ = indexes[target_ - seen_];
        seen_ += count;
    }
    void fill(std::uint8_t index, std::uint32_t count) {
        if (covers(count)) found_ = index;
        seen_ += count;
    }

    int found() const { return found_; }

  private:
    bool covers(std::uint32_t count) const { return target_ >= seen_ && target_ - seen_ < count; }

    std::uint32_t target_;
    std::uint32_t seen_ = 0;
    int found_ = -1;
};

}  // namespace

int indexAt(frameruns::Coding coding, const FrameInfo& frame, int x, int y) {
    if (!frame.data || x < 0 || y < 0 || x >= frame.width || y >= frame.height) return -1;
    if (frame.end <= frame.start) return -1;
    const std::uint32_t target = static_cast<std::uint32_t>(frame.height - 1 - y) * frame.width +
                                 static_cast<std::uint32_t>(x);
    PixelFinder finder(target);
    frameruns::walk(coding, frame.data + frame.start, frame.data + frame.end, target + 1, finder);
    return finder.found();
}

}  // namespace framepixels
