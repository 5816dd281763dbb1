// OpenAL error texts and the checks of the sound system's steps.
#include "audio/AlErrors.h"

#include <cmath>

#include "common/Errors.h"

namespace alerrors {

namespace {
// Counted in characters, over the context and the error text together.
constexpr std::size_t kLongestMessage = 255;
// OpenAL keeps one pending error per context; a few reads always clear it.
constexpr int kClearAttempts = 4;
}  // namespace

std::string alErrorText(ALenum error) {
    switch (error) {
        case AL_INVALID_NAME:
            return "OpenAL invalid ID.";
        case AL_INVALID_ENUM:
            return "OpenAL invalid enum.";
        case AL_INVALID_VALUE:
            return "OpenAL invalid value.";
        case AL_INVALID_OPERATION:
            return "OpenAL invalid operation.";
        case AL_OUT_OF_MEMORY:
            return "OpenAL out of memory.";
        // AL_NO_ERROR would end up here too, so callers test for it first, as check does.
        default:
            return "OpenAL Unknown error.";
    }
}

std::string alcErrorText(ALCenum error) {
    switch (error) {
        case ALC_INVALID_DEVICE:
            return "OpenALC bad device passed to function.";
        case ALC_INVALID_CONTEXT:
            return "OpenALC bad context passed to function.";
        case ALC_INVALID_ENUM:
            return "OpenALC unknown enum passed to function.";
        case ALC_INVALID_VALUE:
            return "OpenALC invalid value passed to function.";
        case ALC_OUT_OF_MEMORY:
            return "OpenALC out of memory.";
        default:
            return "OpenALC Unknown error.";
    }
}

void raise(const std::string& context, const std::string& text) {
    std::string message = context + ", " + text;
    // The cut is made at the end, so the context in front is kept longest: 200 characters of
    // context, the separator and 80 of text make 282, cut to 255.
    if (message.size() > kLongestMessage) message.resize(kLongestMessage);
    throw sfxerror::mixerError(message);
}

void clear(AlApi& al) {
    // The work is done in the condition, since reading the error also clears it. The limit ends
    // the loop even if errors keep being reported.
    for (int i = 0; i < kClearAttempts && al.error() != AL_NO_ERROR; ++i) {
    }
}

void check(AlApi& al, const char* context) {
    // An error left by an earlier call would be blamed on this context, so clear belongs before
    // the step and check right after it.
    ALenum error = al.error();
    if (error != AL_NO_ERROR) raise(context, alErrorText(error));
}

float validGain(float gain) {
    // NaN fails both comparisons and would be returned as it is, so it is tested by name.
    if (std::isnan(gain) || gain < 0.0f) return 0.0f;
    return gain > 1.0f ? 1.0f : gain;
}

float validPitch(float pitch) {
    // Zero, negative, infinite and NaN pitches become 1, the normal speed. There is no upper
    // limit: 8 stays 8.
    return std::isfinite(pitch) && pitch > 0.0f ? pitch : 1.0f;
}

}  // namespace alerrors
