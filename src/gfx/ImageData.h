// The frames of one CEL or CL2 file: its bytes, its frame table and the size every frame shares.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/FileData.h"
#include "gfx/DecodeBuffer.h"

// The coded bytes of one frame: [start, end) of data.
struct FrameData {
    const std::uint8_t* data = nullptr;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
};

struct FrameInfo {
    const std::uint8_t* data = nullptr;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

class ImageData {
  public:
    ImageData() = default;
    // Owners keep these through the base (the image loader picks the kind by format).
    virtual ~ImageData() = default;
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;

    // Frame size from the file; the kinds that read it from their frames override these.
    virtual void computeHeight() {}
    virtual void computeWidth(std::uint32_t frame) {}

    // Decode the coded bytes that start at frame-table entry `entry` into the buffer, bottom
    // row first, writing at most frameWidth x frameHeight cells and never past the buffer.
    // False when the entry has no valid range or a run needs bytes past the frame's end;
    // the cells decoded before the damage stay.
    virtual bool decodeCelRuns(std::uint32_t entry, DecodeBuffer& buffer);
    virtual bool decodeCl2Runs(std::uint32_t entry, DecodeBuffer& buffer);
    // Takes the frame size from the buffer, then decodes frame `frame` with the kind's coding.
    virtual bool decodeFrame(std::uint32_t frame, DecodeBuffer& buffer) { return false; }

    // Takes the file's bytes over (the FileData is left empty) and builds the frame table.
    // False for an empty file or one whose table or frame 0 does not fit its bytes.
    virtual bool load(FileData&& file) { return false; }
    // The coded bytes of frame `frame`; false past the last frame or for a damaged range.
    virtual bool frameData(std::uint32_t frame, FrameData& out) const;
    // frameData plus the frame size (left as it is when keepSize is set).
    virtual bool frameInfo(std::uint32_t frame, FrameInfo& out, bool keepSize) const;
    virtual bool unload();

    const std::uint8_t* data() const { return data_.get(); }
    std::uint32_t size() const { return size_; }
    const std::vector<std::uint32_t>& frameTable() const { return frameTable_; }
    std::uint16_t frameWidth() const { return frameWidth_; }
    std::uint16_t frameHeight() const { return frameHeight_; }
    std::uint16_t frameCount() const { return frameCount_; }
    bool loaded() const { return loaded_; }

  protected:
    // Bytes a frame-table entry points past (the frame header of the kinds that have one).
    explicit ImageData(std::uint32_t headerBytes) : headerBytes_(headerBytes) {}

    // The table entry where frame `frame` starts (the direction groups remap it).
    virtual std::uint32_t entryOfFrame(std::uint32_t frame) const { return frame; }
    // [start, end) of the coded bytes at `entry`: from the entry to the next entry less the
    // header. False when that is not a range inside the file.
    bool entryRange(std::uint32_t entry, std::uint32_t& start, std::uint32_t& end) const;
    bool decodeRuns(bool cl2, std::uint32_t entry, DecodeBuffer& buffer);

    // Frees what a previous load left and takes the file; false when it is empty.
    bool takeFile(FileData& file);
    void release();
    std::uint32_t word(std::uint32_t offset) const;
    // Writes "GFX: <kind>: <reason>" to the run log, drops the file and answers false.
    bool refuse(const char* kind, const std::string& reason);

    std::unique_ptr<std::uint8_t[]> data_;
    std::vector<std::uint32_t> frameTable_;
    std::uint16_t frameHeight_ = 0;
    std::uint16_t frameWidth_ = 0;
    std::uint16_t frameCount_ = 0;
    std::uint32_t size_ = 0;
    bool loaded_ = false;

  private:
    std::uint32_t headerBytes_ = 0;
};
