// Runs a decoder that may crash on damaged input in a child process: a crash, a failure or a
// decoder that does not finish refuses the input, and the game goes on.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace mpq {

struct IsolatedInput {
    std::vector<std::uint8_t> bytes;
    std::uint32_t expected = 0;  // the decoded size
};

// Decodes in into out (room for expected bytes); true when it made exactly expected bytes.
using IsolatedDecoder = bool (*)(std::uint8_t* in, std::uint32_t inSize, std::uint8_t* out,
                                 std::uint32_t expected);

// Whether the decoder decodes every input, tried in one child process; false with the reason
// when it fails, dies or outlasts the time limit, or when no child can be started.
bool decodesIsolated(const std::vector<IsolatedInput>& inputs, IsolatedDecoder decoder,
                     int timeLimitMs, std::string& reason);

// StormLib's decoder of a compressed sector (its first byte the compression mask).
bool stormSectorDecoder(std::uint8_t* in, std::uint32_t inSize, std::uint8_t* out,
                        std::uint32_t expected);

}  // namespace mpq
