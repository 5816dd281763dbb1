// The compiled-in table of town-person types 0..11: files, frames per direction and frame
// times of the standing and the walking animation.
#pragma once
#include <cstdint>
#include <string>

namespace townergfx {

constexpr int kTypeCount = 12;

struct TownerRow {
    const char* folder;    // under "towners\"
    const char* fileName;  // "%c": "n" standing, "w" walking
    std::uint8_t framesPerDirection[2];
    std::uint16_t frameTime[2];
    bool walks;  // has the second file
};

bool validType(int type);
// Row type; row 0 outside the table.
const TownerRow& townerRow(int type);
// The archive path of file 0 (standing) or 1 (walking).
std::string filePath(int type, int file);
// The per-type flag the town person's animation reads.
bool typeFlag(int type);

}  // namespace townergfx
