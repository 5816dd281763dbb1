// A decoder run apart from the game: whatever it does with damaged data, the caller gets an
// answer and goes on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "formats/IsolatedDecode.h"

namespace {

// The size check comes before the copy, so a mismatch is reported as a failure and never writes
// past the expected output.
bool copies(std::uint8_t* in, std::uint32_t inSize, std::uint8_t* out, std::uint32_t expected) {
    if (inSize != expected) return false;
    std::memcpy(out, in, inSize);
    return true;
}
bool refuses(std::uint8_t*, std::uint32_t, std::uint8_t*, std::uint32_t) {
    return false;
}
bool crashes(std::uint8_t*, std::uint32_t, std::uint8_t*, std::uint32_t) {
    std::abort();
}
bool neverEnds(std::uint8_t*, std::uint32_t, std::uint8_t*, std::uint32_t) {
    // pause returns after a handled signal, so the loop puts the decoder back to sleep. The call
    // under test has to end it from outside.
    for (;;) pause();
}

TEST(IsolatedDecodeTest, EveryWayADecoderCanEndGivesAnAnswer) {
    const std::vector<mpq::IsolatedInput> inputs = {{{1, 2, 3}, 3}, {{4, 5}, 2}};
    struct Case {
        const char* name;
        mpq::IsolatedDecoder decoder;
        bool decodes;
    };
    const Case cases[] = {
        {"decodes", copies, true},
        {"reports a failure", refuses, false},
        {"crashes", crashes, false},
        {"never ends", neverEnds, false},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(mpq::decodesIsolated(inputs, c.decoder, 300, reason), c.decodes) << c.name;
        // The reason is filled exactly when decoding fails, so a caller may rely on it being empty
        // after success.
        EXPECT_EQ(reason.empty(), c.decodes) << c.name << ": " << reason;
    }
}

TEST(IsolatedDecodeTest, OneBadInputRefusesTheWholeFile) {
    // The first input is sound, but the second holds 2 bytes and promises 7, so copies refuses it
    // and the whole call fails.
    const std::vector<mpq::IsolatedInput> inputs = {{{1, 2, 3}, 3}, {{4, 5}, 7}};
    std::string reason;
    EXPECT_FALSE(mpq::decodesIsolated(inputs, copies, 1000, reason));
    EXPECT_EQ(reason, "damaged compressed data");
}

TEST(IsolatedDecodeTest, NothingToDecodeStartsNoChild) {
    std::string reason;
    // The decoder passed here aborts when run, so success shows that an empty list never reaches
    // it.
    EXPECT_TRUE(mpq::decodesIsolated({}, crashes, 10, reason));
}

}  // namespace
