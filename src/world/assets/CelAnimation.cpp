/*
 * Works out a graphic's anchor and length from its frame size and adjustments; the derived class
 * must fill file_ before it calls setFrameGeometry.
 */
#include "world/assets/CelAnimation.h"

#include "gfx/ImageSheet.h"

CelAnimation::CelAnimation(int id) : id_(id) {}

CelAnimation::~CelAnimation() = default;

void CelAnimation::setFrameGeometry(int width, int height, int adjustX, int adjustY,
                                    int frameTime) {
    // With width 96 and adjustX 16 this gives 96 / 2 + 16 = 64; the cast keeps only the low eight
    // bits.
    anchorX_ = static_cast<std::uint8_t>(width / 2 + adjustX);
    anchorY_ = static_cast<std::uint8_t>(height - 12 + adjustY);
    frameCount_ = file_ ? file_->frameCount() : 0;
    duration_ = frameCount_ * frameTime;
}
