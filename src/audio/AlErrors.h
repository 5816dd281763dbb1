// Turning OpenAL error states into the sound system's fatal error, and values OpenAL would refuse
// into ones it takes.
#pragma once
#include <string>

#include "audio/AlApi.h"

namespace alerrors {

std::string alErrorText(ALenum error);
std::string alcErrorText(ALCenum error);

// "%s, %s" from the step's context word and the error text, at most 255 characters.
[[noreturn]] void raise(const std::string& context, const std::string& text);

// An error left pending by an unchecked call (a play, a gain) must not be blamed on the
// next checked step: every checked step starts from a clean state.
void clear(AlApi& al);
// Raises the pending AL error, if any, under the step's context word.
void check(AlApi& al, const char* context);

// OpenAL refuses gains outside 0..1 on our sources (and any NaN); pitches must be above 0.
float validGain(float gain);
float validPitch(float pitch);

}  // namespace alerrors
