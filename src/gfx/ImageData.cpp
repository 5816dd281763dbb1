// Frame ranges and the run decoders shared by every kind of image data.
#include "gfx/ImageData.h"

#include <algorithm>

#include "common/Log.h"
#include "gfx/FrameRuns.h"
#include "gfx/LittleEndian.h"

namespace {

// Writes a walk's pixels into consecutive cells.
struct CellSink {
    std::int16_t* cells;
    // Index of the cell the next run starts at. The sink checks no bounds: decodeRuns hands walk a
    // limit no larger than the buffer's cell count.
    std::uint32_t next = 0;

    void transparent(std::uint32_t count) {
        std::fill_n(cells + next, count, DecodeBuffer::kTransparent);
        next += count;
    }
    // Each byte widens to a 16-bit cell, so index 255 stays 255 and does not turn negative.
    void literal(const std::uint8_t* indexes, std::uint32_t count) {
        std::copy_n(indexes, count, cells + next);
        next += count;
    }
    void fill(std::uint8_t index, std::uint32_t count) {
        std::fill_n(cells + next, count, static_cast<std::int16_t>(index));
        next += count;
    }
};

}  // namespace

bool ImageData::entryRange(std::uint32_t entry, std::uint32_t& start, std::uint32_t& end) const {
    // An entry needs its successor as its end, so the last entry only closes the one before: a
    // table of 5 entries gives ranges for 0 to 3, an empty table for none.
    if (static_cast<std::size_t>(entry) + 1 >= frameTable_.size()) return false;
    std::uint32_t first = frameTable_[entry];
    std::uint32_t next = frameTable_[entry + 1];
    // Tested before the subtraction, which is unsigned and would wrap to a huge end. With a header
    // of 10 bytes, first 100 and next 210 give [100, 200).
    if (next < headerBytes_) return false;
    next -= headerBytes_;
    if (first > next || next > size_) return false;
    start = first;
    end = next;
    return true;
}

bool ImageData::decodeRuns(bool cl2, std::uint32_t entry, DecodeBuffer& buffer) {
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    if (!data_ || !entryRange(entry, start, end)) return false;
    // The cast comes first so the product is unsigned: 65535 x 65535 would overflow an int but
    // fits 32 unsigned bits.
    std::uint32_t frameCells = static_cast<std::uint32_t>(frameWidth_) * frameHeight_;
    std::uint32_t limit = std::min(frameCells, static_cast<std::uint32_t>(buffer.cellCount()));
    CellSink sink{buffer.cells()};
    frameruns::WalkResult result =
        frameruns::walk(cl2 ? frameruns::Coding::Cl2 : frameruns::Coding::Cel, data_.get() + start,
                        data_.get() + end, limit, sink);
    if (result.end != frameruns::WalkEnd::Damaged) return true;
    Log::writeLine("GFX: Damaged frame at table entry " + std::to_string(entry) +
                   ": a run passes the end of its bytes.");
    return false;
}

bool ImageData::decodeCelRuns(std::uint32_t entry, DecodeBuffer& buffer) {
    return decodeRuns(false, entry, buffer);
}

bool ImageData::decodeCl2Runs(std::uint32_t entry, DecodeBuffer& buffer) {
    return decodeRuns(true, entry, buffer);
}

// The frame number is checked against frameCount_ before entryOfFrame remaps it. out is written
// only on success, and its data pointer is borrowed: it dangles once release runs.
bool ImageData::frameData(std::uint32_t frame, FrameData& out) const {
    if (frame >= frameCount_ || !data_) return false;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    if (!entryRange(entryOfFrame(frame), start, end)) return false;
    out.data = data_.get();
    out.start = start;
    out.end = end;
    return true;
}

bool ImageData::frameInfo(std::uint32_t frame, FrameInfo& out, bool keepSize) const {
    FrameData range;
    if (!frameData(frame, range)) return false;
    out.data = range.data;
    out.start = range.start;
    out.end = range.end;
    if (!keepSize) {
        out.width = frameWidth_;
        out.height = frameHeight_;
    }
    return true;
}

// The false is fixed and reports no failure: after release nothing is loaded.
bool ImageData::unload() {
    release();
    return false;
}

// The old file goes first, so a refused file also leaves the object empty. loaded_ stays false
// here.
bool ImageData::takeFile(FileData& file) {
    release();
    if (!file.data || file.size <= 0) return false;
    data_ = std::move(file.data);
    size_ = static_cast<std::uint32_t>(file.size);
    // Moving the pointer out leaves the size behind, so it is cleared by hand.
    file.size = 0;
    return true;
}

// Everything taken from a file is reset, while headerBytes_ stays because it belongs to the kind,
// not to the file.
void ImageData::release() {
    data_.reset();
    frameTable_.clear();
    frameTable_.shrink_to_fit();
    size_ = 0;
    frameCount_ = 0;
    frameWidth_ = 0;
    frameHeight_ = 0;
    loaded_ = false;
}

// Checks neither data_ nor the offset: the caller must hold a file with offset + 4 within size_.
std::uint32_t ImageData::word(std::uint32_t offset) const {
    return littleendian::read32(data_.get() + offset);
}

bool ImageData::refuse(const char* kind, const std::string& reason) {
    Log::writeLine(std::string("GFX: ") + kind + ": " + reason);
    release();
    return false;
}
