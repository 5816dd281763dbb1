// Reading the plain and grouped frame tables of ACEL and CL2 files and the frame size they imply.
//
// A first word of 32 usually means eight direction groups (the group table is 32 bytes),
// but a plain file of exactly 32 frames starts with 32 too. The bytes decide: the file is
// grouped only when the eight group offsets rise, and every group's own table and frames
// lie between its offset and the next group's. A plain 32-frame file can never pass that,
// since its group 0 would have to hold a frame table in the 104 bytes before its frame 0.
#include "gfx/GroupedImageData.h"

#include <algorithm>
#include <limits>

#include "common/Log.h"
#include "gfx/LittleEndian.h"

namespace {

constexpr std::uint32_t kGroupedMarker = 32;

}  // namespace

std::uint32_t GroupedImageData::entryOfFrame(std::uint32_t frame) const {
    if (!grouped() || framesPerGroup_ == 0) return frame;
    std::uint32_t group = frame / framesPerGroup_;
    if (group >= kDirectionGroups) return std::numeric_limits<std::uint32_t>::max() - 1;
    return groupFirstEntry_[group] + frame % framesPerGroup_;
}

GroupedImageData::Layout GroupedImageData::readGroupedTable() {
    if (size_ < kGroupedMarker) return Layout::NotGrouped;
    std::array<std::uint32_t, kDirectionGroups> offsets{};
    for (std::uint32_t g = 0; g < kDirectionGroups; ++g) {
        offsets[g] = word(4 * g);
        if (offsets[g] > size_ || (g > 0 && offsets[g] <= offsets[g - 1]))
            return Layout::NotGrouped;
    }
    std::vector<std::uint32_t> table;
    std::array<std::uint32_t, kDirectionGroups> counts{};
    for (std::uint32_t g = 0; g < kDirectionGroups; ++g) {
        std::uint64_t begin = offsets[g];
        std::uint64_t limit = g + 1 < kDirectionGroups ? offsets[g + 1] : size_;
        if (begin + 4 > limit) return Layout::NotGrouped;
        std::uint64_t count = word(offsets[g]);
        std::uint64_t tableBytes = 4 + 4 * (count + 1);
        if (begin + tableBytes > limit) return Layout::NotGrouped;
        groupFirstEntry_[g] = static_cast<std::uint32_t>(table.size());
        std::uint64_t previous = tableBytes;
        for (std::uint64_t k = 0; k <= count; ++k) {
            std::uint64_t relative = word(static_cast<std::uint32_t>(begin + 4 + 4 * k));
            if (relative < previous || begin + relative > limit) return Layout::NotGrouped;
            previous = relative;
            table.push_back(static_cast<std::uint32_t>(begin + relative + kFrameHeaderBytes));
        }
        counts[g] = static_cast<std::uint32_t>(count);
    }
    std::uint32_t shortest = *std::min_element(counts.begin(), counts.end());
    std::uint32_t longest = *std::max_element(counts.begin(), counts.end());
    if (shortest != longest) {
        // Callers address frame d x framesPerGroup + k; only the frames every group has
        // can be reached that way.
        Log::writeLine(std::string("GFX: ") + kindName() +
                       ": direction groups of unequal length, using the first " +
                       std::to_string(shortest) + " frames of each.");
    }
    frameTable_ = std::move(table);
    framesPerGroup_ = static_cast<std::uint16_t>(std::min<std::uint32_t>(shortest, 0xFFFF));
    groupCount_ = kDirectionGroups;
    std::uint64_t frames = static_cast<std::uint64_t>(shortest) * kDirectionGroups;
    frameCount_ = frames > 0xFFFF ? 0 : static_cast<std::uint16_t>(frames);
    return Layout::Grouped;
}

bool GroupedImageData::readPlainTable(std::uint32_t frames) {
    if (frames == 0 || frames > 0xFFFF) return false;
    std::uint64_t tableBytes = 4 + 4 * (static_cast<std::uint64_t>(frames) + 1);
    if (tableBytes > size_) return false;
    frameTable_.resize(frames + 1);
    for (std::uint32_t k = 0; k <= frames; ++k) {
        std::uint32_t offset = word(4 + 4 * k);
        if (offset > size_) return false;
        frameTable_[k] = offset + kFrameHeaderBytes;
    }
    framesPerGroup_ = static_cast<std::uint16_t>(frames);
    groupCount_ = 1;
    frameCount_ = static_cast<std::uint16_t>(frames);
    return true;
}

bool GroupedImageData::load(FileData&& file) {
    framesPerGroup_ = 0;
    groupCount_ = 0;
    if (!takeFile(file)) return false;
    if (size_ < 4) return refuse(kindName(), "file shorter than its frame count.");
    std::uint32_t frames = word(0);
    if (frames == kGroupedMarker && readGroupedTable() == Layout::Grouped) {
        if (frameCount_ == 0) return refuse(kindName(), "direction groups without usable frames.");
    } else if (!readPlainTable(frames)) {
        return refuse(kindName(), "frame table of " + std::to_string(frames) +
                                      " frames does not fit the file's " + std::to_string(size_) +
                                      " bytes.");
    }
    computeHeight();
    if (frameHeight_ == 0) return refuse(kindName(), "frame 0 has no usable header.");
    computeWidth(0);
    if (frameWidth_ == 0) return refuse(kindName(), "frame 0 is narrower than one pixel.");
    loaded_ = true;
    return true;
}

bool GroupedImageData::unload() {
    release();
    framesPerGroup_ = 0;
    groupCount_ = 0;
    return true;
}

void GroupedImageData::computeHeight() {
    frameHeight_ = 0;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    if (!entryRange(entryOfFrame(0), start, end)) return;
    std::uint32_t header = start - kFrameHeaderBytes;
    std::uint16_t rows = 0;
    for (std::uint32_t w = 0; w < 5; ++w) {
        if (littleendian::read16(data_.get() + header + 2 * w) != 0) rows += 32;
    }
    frameHeight_ = rows;
}

void GroupedImageData::computeWidth(std::uint32_t frame) {
    frameWidth_ = 0;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    if (frameHeight_ == 0 || !entryRange(entryOfFrame(frame), start, end)) return;
    std::uint32_t pixels = frameruns::countPixels(coding_, data_.get() + start, data_.get() + end);
    std::uint32_t width = pixels / frameHeight_;
    frameWidth_ = width > 0xFFFF ? 0 : static_cast<std::uint16_t>(width);
}
