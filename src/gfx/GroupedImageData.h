// The frame table shared by ACEL and CL2 files: plain or in eight direction groups, a 10-byte
// header per frame.
#pragma once
#include <array>

#include "gfx/FrameRuns.h"
#include "gfx/ImageData.h"

class GroupedImageData : public ImageData {
  public:
    static constexpr std::uint32_t kFrameHeaderBytes = 10;
    static constexpr std::uint16_t kDirectionGroups = 8;

    // Frame height: 32 rows for every non-zero word of frame 0's header.
    void computeHeight() override;
    // Frame width: the pixels frame `frame` covers divided by the frame height.
    void computeWidth(std::uint32_t frame) override;
    bool load(FileData&& file) override;
    bool unload() override;
    // Decodes frame f, found as frame f mod framesPerGroup of group f / framesPerGroup.
    virtual bool decodeGroupedFrame(std::uint32_t frame, DecodeBuffer& buffer) = 0;

    std::uint16_t framesPerGroup() const { return framesPerGroup_; }
    std::uint16_t groupCount() const { return groupCount_; }
    bool grouped() const { return groupCount_ == kDirectionGroups; }

  protected:
    explicit GroupedImageData(frameruns::Coding coding)
        : ImageData(kFrameHeaderBytes), coding_(coding) {}
    std::uint32_t entryOfFrame(std::uint32_t frame) const override;

  private:
    enum class Layout { NotGrouped, Grouped };

    virtual const char* kindName() const = 0;
    Layout readGroupedTable();
    bool readPlainTable(std::uint32_t frames);

    frameruns::Coding coding_;
    std::uint16_t framesPerGroup_ = 0;
    std::uint16_t groupCount_ = 0;
    std::array<std::uint32_t, kDirectionGroups> groupFirstEntry_{};
};
