// CL2 files, plain or in direction groups: the frames of monsters, heroes and missiles.
#pragma once
#include "gfx/GroupedImageData.h"

class Cl2Data : public GroupedImageData {
  public:
    Cl2Data() : GroupedImageData(frameruns::Coding::Cl2) {}

    bool decodeFrame(std::uint32_t frame, DecodeBuffer& buffer) override;
    bool decodeGroupedFrame(std::uint32_t frame, DecodeBuffer& buffer) override {
        return decodeFrame(frame, buffer);
    }

  private:
    const char* kindName() const override { return "CL2"; }
};
