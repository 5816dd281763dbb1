// A placeholder movie for the synthetic data kit: a recognisable colour pattern that moves, and a
// tone.
#pragma once
#include <cstdint>

#include "encoders/SmackerMovie.h"

namespace encoders {

struct SmackerPlaceholderOptions {
    std::uint32_t width = 640, height = 480;
    int frames = 30;
    std::int32_t frameRate = -6667;  // 15 frames a second
    int variant = 0;                 // shifts the colours, so movies tell apart
    bool sound = true;               // 22050 Hz, 8-bit mono, packed, on track 0
};

SmackerMovie placeholderMovie(const SmackerPlaceholderOptions& options);

// Microseconds per frame of a header rate field, as players read it.
double smackerMicrosecondsPerFrame(std::int32_t frameRate);

}  // namespace encoders
