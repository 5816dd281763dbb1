// Writes a Smacker movie ("SMK2" or "SMK4") for tests and the synthetic data kit.
#pragma once
#include <cstdint>
#include <vector>

#include "encoders/SmackerMovie.h"

namespace encoders {

// The whole file. Throws std::invalid_argument for a description the format cannot hold
// (sizes not multiples of 4, missing pixels, sound that is not whole sample frames).
std::vector<std::uint8_t> writeSmacker(const SmackerMovie& movie);

}  // namespace encoders
