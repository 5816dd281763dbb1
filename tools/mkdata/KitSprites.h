// The placeholder figure of the entity sprites that have no figure of their own (objects,
// missiles): a body in the file's own colour, a stripe that moves with the direction and a band
// that moves with the frame number.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "encoders/FrameFile.h"
#include "encoders/IndexedImage.h"

namespace datakit {

// Where the parts of a w x h figure lie, so tests can find them in a capture.
struct SpriteLayout {
    int bodyLeft, bodyTop, bodyRight, bodyBottom;  // [left, right) x [top, bottom)
    int bandTop(int frame) const;                  // the band is two rows high
    int stripeLeft(int direction) const;           // the stripe is two columns wide
    int h;
};
SpriteLayout spriteLayout(int w, int h);

// The colour index of the band and the stripe of a body colour.
std::uint8_t markColour(std::uint8_t body);

encoders::IndexedImage sprite(int w, int h, std::uint8_t body, int direction, int frame);

// CL2 or headed-CEL files of eight direction groups of perDirection frames, or plain files of
// `frames` frames (direction 0).
encoders::Bytes directionalCl2(const std::string& name, int perDirection, int w, int h);
encoders::Bytes directionalCel(const std::string& name, int perDirection, int w, int h);
encoders::Bytes plainCl2(const std::string& name, int frames, int w, int h);
encoders::Bytes plainCel(const std::string& name, int frames, int w, int h);

// A short tone for an entity sound, its pitch taken from the name.
std::string entityTone(const std::string& name);

}  // namespace datakit
