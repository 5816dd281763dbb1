// CEL files whose frames carry a 10-byte header, plain or in direction groups: cursors, item icons,
// interface sheets, missiles, objects.
#pragma once
#include "gfx/GroupedImageData.h"

class AcelData : public GroupedImageData {
  public:
    AcelData() : GroupedImageData(frameruns::Coding::Cel) {}

    bool decodeFrame(std::uint32_t frame, DecodeBuffer& buffer) override;
    bool decodeGroupedFrame(std::uint32_t frame, DecodeBuffer& buffer) override;

  private:
    const char* kindName() const override { return "ACEL"; }
};
