// Decoding CL2 frames through the direction-group mapping.
#include "gfx/Cl2Data.h"

bool Cl2Data::decodeFrame(std::uint32_t frame, DecodeBuffer& buffer) {
    frameWidth_ = buffer.width();
    frameHeight_ = buffer.height();
    if (frame >= frameCount_) return false;
    return decodeCl2Runs(entryOfFrame(frame), buffer);
}
