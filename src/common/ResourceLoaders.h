// Typed loaders of archive files: level data buffers, raw files, text tables and names.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/DataBuffer.h"
#include "common/FileData.h"

// What loadResourceFile builds; the values are the kinds the level and picture code pass.
enum class ResourceKind : std::int32_t {
    Data = 0,      // the raw bytes
    Palette = 1,   // a PaletteBuffer; a file shorter than 768 bytes leaves the slot empty
    ColorMix = 2,  // a colour-mix table
    LevelMin = 3,  // pieces of blocksPerPiece u16 block values
    LevelSol = 4,
    LevelAmp = 5,
    LevelTil = 6,  // records of 8 bytes
    LevelDun = 7,
};

// The word of the kind in loader errors ("data", "palette", ..., "level dundata"); "" for
// a value outside the table.
const char* resourceKindWord(ResourceKind kind);

// Empties the slot, then fills it with the file's buffer of the kind; a missing or empty
// file leaves the slot empty (callers that need the file raise the error themselves).
void loadResourceFile(const std::string& path, std::int32_t blocksPerPiece, ResourceKind kind,
                      std::unique_ptr<DataBuffer>& slot);

// The file's bytes; empty when missing.
FileData loadRawFile(const std::string& path);

// "levels\l<type>Data\l<type>_<variant>.pal".
std::string levelPaletteName(std::int32_t variant, std::int32_t dungeonType);

// Appends the NUL-separated strings of the file to lines; their number (0 for a missing
// or empty file). A string's first byte is always taken, so two NULs in a row give a
// string of one NUL; a CR as first byte is dropped with the byte after it.
std::int32_t loadTextLines(const std::string& path, std::vector<std::string>& lines);
// The same over bytes already read.
std::int32_t splitTextLines(const std::uint8_t* data, std::size_t size,
                            std::vector<std::string>& lines);
