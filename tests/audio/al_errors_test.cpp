// The OpenAL and ALC error codes against the texts the sound system shows for them.
#include <gtest/gtest.h>

#include "audio/AlErrors.h"

namespace {

// Each table pairs a code with its exact text. Codes without a text of their own, among them the
// "no error" values and the made-up 0x7fff, must fall back to the unknown text.
TEST(AlErrorsTest, EveryErrorCodeReadsAsTheGameWritesIt) {
    const struct {
        ALenum error;
        const char* text;
    } al[] = {
        {AL_INVALID_NAME, "OpenAL invalid ID."},
        {AL_INVALID_ENUM, "OpenAL invalid enum."},
        {AL_INVALID_VALUE, "OpenAL invalid value."},
        {AL_INVALID_OPERATION, "OpenAL invalid operation."},
        {AL_OUT_OF_MEMORY, "OpenAL out of memory."},
        {AL_NO_ERROR, "OpenAL Unknown error."},
        {0x7fff, "OpenAL Unknown error."},
    };
    for (const auto& c : al) EXPECT_EQ(alerrors::alErrorText(c.error), c.text) << c.error;
    // ALC needs its own table because the two sets share numbers: 0xA003 is an invalid value in AL
    // but an invalid enum in ALC.
    const struct {
        ALCenum error;
        const char* text;
    } alc[] = {
        {ALC_INVALID_DEVICE, "OpenALC bad device passed to function."},
        {ALC_INVALID_CONTEXT, "OpenALC bad context passed to function."},
        {ALC_INVALID_ENUM, "OpenALC unknown enum passed to function."},
        {ALC_INVALID_VALUE, "OpenALC invalid value passed to function."},
        {ALC_OUT_OF_MEMORY, "OpenALC out of memory."},
        {ALC_NO_ERROR, "OpenALC Unknown error."},
    };
    for (const auto& c : alc) EXPECT_EQ(alerrors::alcErrorText(c.error), c.text) << c.error;
}

}  // namespace
