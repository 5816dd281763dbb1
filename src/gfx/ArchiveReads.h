// The archive reads of the texture builders and the rendering context, with the file error of
// files that must exist.
#pragma once
#include <memory>
#include <string>

#include "app/DataBuffer.h"
#include "app/FileData.h"

namespace gfxfiles {

// The file's bytes from the archives; empty when no archive has it.
FileData read(const std::string& path);
// The bytes, or fileerror::fileError "Cannot read or locate <kind> file in mpq archive: <path>."
FileData readRequired(const std::string& kindWord, const std::string& path);
// A colour-mix table of at least 256 bytes, or null.
std::unique_ptr<DataBuffer> readColourMix(const std::string& path);

}  // namespace gfxfiles
