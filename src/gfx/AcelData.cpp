// Decoding ACEL frames through the direction-group mapping.
#include "gfx/AcelData.h"

// The buffer's size is taken as the frame size before the index is checked, so a refused frame
// still changes both fields.
bool AcelData::decodeFrame(std::uint32_t frame, DecodeBuffer& buffer) {
    frameWidth_ = buffer.width();
    frameHeight_ = buffer.height();
    return decodeGroupedFrame(frame, buffer);
}

bool AcelData::decodeGroupedFrame(std::uint32_t frame, DecodeBuffer& buffer) {
    if (frame >= frameCount_) return false;
    return decodeCelRuns(entryOfFrame(frame), buffer);
}
