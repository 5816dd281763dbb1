// Loading headerless CEL files and guessing their frame size.
//
// A frame ends where the next one starts: the table holds plain offsets, so nothing is
// taken off the next entry as it is for the kinds with a frame header.
#include "gfx/IcelData.h"

#include "gfx/FrameRuns.h"

namespace {

// A first control byte below this is taken as the width of a row stored as one literal run.
constexpr std::uint8_t kLongestRowRun = 127;

// Adds up the literal runs of the first row, up to and including the first one shorter
// than a full run; transparent runs do not count.
std::uint32_t widthFromLiteralRuns(const std::uint8_t* p, const std::uint8_t* end) {
    std::uint32_t width = 0;
    while (p < end) {
        std::uint8_t control = *p;
        if (control >= 0x80) {
            ++p;
            continue;
        }
        width += control;
        if (control < kLongestRowRun) break;
        p += 1 + control;
    }
    return width;
}

}  // namespace

void IcelData::computeWidth(std::uint32_t frame) {
    frameWidth_ = 0;
    frameHeight_ = 0;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    if (!entryRange(frame, start, end) || start == end) return;
    const std::uint8_t* first = data_.get() + start;
    const std::uint8_t* last = data_.get() + end;
    std::uint32_t width = *first < kLongestRowRun ? *first : widthFromLiteralRuns(first, last);
    if (width == 0 || width > 0xFFFF) return;
    std::uint32_t height = frameruns::countPixels(frameruns::Coding::Cel, first, last) / width;
    if (height == 0 || height > 0xFFFF) return;
    frameWidth_ = static_cast<std::uint16_t>(width);
    frameHeight_ = static_cast<std::uint16_t>(height);
}

bool IcelData::load(FileData&& file) {
    if (!takeFile(file)) return false;
    if (size_ < 4) return refuse("ICEL", "file shorter than its frame count.");
    std::uint32_t frames = word(0);
    std::uint64_t tableBytes = 4 + 4 * (static_cast<std::uint64_t>(frames) + 1);
    if (frames == 0 || frames > 0xFFFF || tableBytes > size_)
        return refuse("ICEL", "frame table of " + std::to_string(frames) +
                                  " frames does not fit the file's " + std::to_string(size_) +
                                  " bytes.");
    frameTable_.resize(frames + 1);
    for (std::uint32_t k = 0; k <= frames; ++k) {
        frameTable_[k] = word(4 + 4 * k);
        if (frameTable_[k] > size_) return refuse("ICEL", "a frame offset lies past the end.");
    }
    frameCount_ = static_cast<std::uint16_t>(frames);
    computeWidth(0);
    if (frameWidth_ == 0 || frameHeight_ == 0)
        return refuse("ICEL", "no frame size can be read from frame 0.");
    loaded_ = true;
    return true;
}

bool IcelData::decodeFrame(std::uint32_t frame, DecodeBuffer& buffer) {
    frameWidth_ = buffer.width();
    frameHeight_ = buffer.height();
    if (frame >= frameCount_) return false;
    return decodeCelRuns(frame, buffer);
}
