// CEL files whose frames have no header: fonts and interface pictures; the frame size is guessed
// from frame 0.
#pragma once
#include "gfx/ImageData.h"

class IcelData : public ImageData {
  public:
    IcelData() : ImageData(0) {}

    // Sets the width from frame `frame`'s first stored row, then the height from its pixels.
    void computeWidth(std::uint32_t frame) override;
    bool decodeFrame(std::uint32_t frame, DecodeBuffer& buffer) override;
    bool load(FileData&& file) override;
    bool unload() override {
        release();
        return true;
    }
};
