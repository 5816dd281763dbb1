// Bytes held as a string, to write them to a file or compare them whole.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

inline std::string bytesOf(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace testsupport
