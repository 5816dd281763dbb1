// Every chunk is checked against its frame and every frame against the file, so a damaged or
// cut movie stops at its last good frame.
#include "formats/smacker/SmackerStream.h"

#include "formats/smacker/SmackerAudio.h"
#include "formats/smacker/SmackerBits.h"

namespace smacker {

// Locates the frame tables, trees and frame data, then decodes frames strictly in order. Palette
// and picture decoder carry state from one frame to the next, so the only way back is rewind.
// readFrame works on local copies of palette and sound and stores them, with the new position,
// after the last step that can fail.
bool SmackerStream::open(const std::uint8_t* data, std::size_t size, const Header& header) {
    close();
    header_ = header;
    // The ring frame has table entries although readFrame never reaches it. With 100 frames and a
    // ring, types start at 104 + 404 = 508 and trees at 609.
    const std::size_t entries = header.frames + (header.ringFrame() ? 1u : 0u);
    tables_ = kHeaderSize;
    types_ = tables_ + entries * 4;
    const std::size_t trees = tables_ + entries * 5;
    if (trees + header.treesSize > size) return false;
    if (!video_.open(header.version, header.width, header.height, data + trees, header.treesSize,
                     header.treeBytes))
        return false;
    // Set only after the trees are read; a failed open leaves it null and readFrame refuses.
    data_ = data;
    size_ = size;
    firstStart_ = trees + header.treesSize;
    rewind();
    return true;
}

void SmackerStream::rewind() {
    nextStart_ = firstStart_;
    next_ = 0;
    failed_ = false;
    palette_.fill(0);
    video_.clear();
}

SmackerStream::Result SmackerStream::readFrame(bool video, const std::array<bool, kTracks>& tracks,
                                               FrameData& out) {
    if (!data_ || failed_) return Result::Failed;
    if (next_ >= header_.frames) return Result::End;
    failed_ = true;  // until the frame is whole
    const std::size_t frameSize = le32(data_ + tables_ + 4 * next_) & ~3u;
    const std::uint8_t type = data_[types_ + next_];
    // nextStart_ never exceeds size_, so the subtraction cannot wrap.
    if (frameSize > size_ - nextStart_) return Result::Failed;
    const std::uint8_t* at = data_ + nextStart_;
    const std::uint8_t* end = at + frameSize;

    Palette palette = palette_;
    if (type & 1) {
        if (!applyPaletteChunk(at, static_cast<std::size_t>(end - at), palette))
            return Result::Failed;
        at += std::size_t{at[0]} * 4;
    }
    std::array<std::vector<std::uint8_t>, kTracks> sound;
    for (int t = 0; t < kTracks; ++t) {
        // Bit 0 is the palette and bit t + 1 track t: type 5 carries a palette and sound for track
        // 1.
        if (!(type & (2u << t))) continue;
        if (end - at < 4) return Result::Failed;
        const std::uint32_t length = le32(at);
        // The length includes its own 4 bytes. Unwanted tracks are checked too, since the next
        // chunk is found by stepping over them.
        if (length < 4 || length > static_cast<std::size_t>(end - at)) return Result::Failed;
        if (tracks[t] && header_.playable(t) &&
            !sound_.decode(at + 4, length - 4, header_.packed(t), header_.channels(t),
                           header_.bitDepth(t), sound[t]))
            return Result::Failed;
        at += length;
    }
    if (video && !video_.decode(at, static_cast<std::size_t>(end - at))) return Result::Failed;

    failed_ = false;
    palette_ = palette;
    // Moves by the table's size, whatever the decoders consumed.
    nextStart_ += frameSize;
    ++next_;
    if (video) video_.copyPicture(out.pixels);
    out.palette = palette_;
    out.audio = std::move(sound);
    return Result::Frame;
}

}  // namespace smacker
