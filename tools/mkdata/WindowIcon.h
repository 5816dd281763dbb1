// The window icon the program reads from disk.
#pragma once
#include <string>

namespace datakit {

// Writes a 32x32 24-bit BMP at path; false when it cannot be written.
bool writeWindowIcon(const std::string& path);

}  // namespace datakit
