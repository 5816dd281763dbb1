// The archive reads of the texture builders and the rendering context: raw bytes and colour-mix
// tables.
#pragma once
#include <memory>
#include <string>

#include "common/DataBuffer.h"
#include "common/FileData.h"

namespace gfxfiles {

// The file's bytes from the archives; empty when no archive has it.
FileData read(const std::string& path);
// A colour-mix table of at least 256 bytes, or null.
std::unique_ptr<DataBuffer> readColourMix(const std::string& path);

}  // namespace gfxfiles
