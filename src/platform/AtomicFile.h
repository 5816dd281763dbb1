// Whole-file writes that never leave a half-written file behind.
#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Writes the bytes to a temporary file in the same folder, flushes it to disk
// and renames it over hostPath. On any failure the old file is left as it was,
// the temporary file is removed and the answer is false.
bool writeFileAtomically(const std::string& hostPath, const void* data, std::size_t size);

}  // namespace platform
