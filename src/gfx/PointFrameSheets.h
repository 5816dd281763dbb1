// The point path's frames baked once into one-frame sheets: the pixels the points would set, in
// the colours they would have, kept per frame and colour table and drawn as one quad through
// the world's sheet queue like any sheet frame. The least recently used go past a byte budget.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "gfx/FrameRuns.h"
#include "gfx/ImageData.h"
#include "gfx/PointBatch.h"
#include "gfx/RgbaTable.h"

class ImageSheet;

class PointFrameSheets {
  public:
    // Textures of about 1000 frames of 64 x 64.
    static constexpr std::size_t kDefaultBudget = 16u << 20;

    struct Baked {
        ImageSheet* sheet = nullptr;
        // The frame had more pixels than the point path's cap: the points left out depend on
        // the clip, so only the whole frame is what the points would draw.
        bool capped = false;
    };

    explicit PointFrameSheets(std::size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}
    ~PointFrameSheets();
    PointFrameSheets(const PointFrameSheets&) = delete;
    PointFrameSheets& operator=(const PointFrameSheets&) = delete;

    // The sheet of the frame's pixels coloured through the table, made on first use; a null
    // sheet for a frame without pixel data.
    Baked sheetOf(frameruns::Coding coding, const FrameInfo& frame, const RgbaTable& colours);
    void clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }
    // Frames baked since construction (each a texture upload).
    std::uint64_t bakes() const { return bakes_; }

  private:
    // By content: a file let go and another loaded at its address must not find its frames.
    struct Key {
        std::uint64_t pixels;
        std::uint32_t length;
        std::int32_t width, height;
        std::int32_t coding;
        std::uint64_t colours;
        bool operator==(const Key& o) const {
            return pixels == o.pixels && length == o.length && width == o.width &&
                   height == o.height && coding == o.coding && colours == o.colours;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    // Deletes a sheet where ImageSheet is complete: this header names it only.
    struct SheetDeleter {
        void operator()(ImageSheet* sheet) const;
    };
    struct Entry {
        std::unique_ptr<ImageSheet, SheetDeleter> sheet;
        std::uint64_t lastUse = 0;
        std::size_t bytes = 0;
        bool capped = false;
    };

    Entry bake(frameruns::Coding coding, const FrameInfo& frame, const RgbaTable& colours);
    void evictTo(std::size_t budget);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    PointBatch batch_;
    std::vector<std::uint8_t> page_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
    std::uint64_t bakes_ = 0;
};
