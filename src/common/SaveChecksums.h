// The checksums that guard the character file and the shared stash file.
#pragma once
#include <array>
#include <cstdint>

// -1 - sum of (k + byte[k]) for k in [begin, end), wrapping in 32 bits; -1 for an empty range.
std::int32_t simpleChecksum(const std::uint8_t* data, std::uint32_t begin, std::uint32_t end);
// Sum of k * byte[k] for k in [begin, end), wrapping in 32 bits; 0 for an empty range.
std::int32_t weightedChecksum(const std::uint8_t* data, std::uint32_t begin, std::uint32_t end);

// C1..C5 over a whole character buffer (kCharacterFileSize bytes).
std::array<std::int32_t, 5> characterChecksums(const std::uint8_t* data);
// Over the shared pages of a whole stash buffer (kStashFileSize bytes).
std::int32_t stashChecksum(const std::uint8_t* data);
