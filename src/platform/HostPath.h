// Game paths ("Data\player_save\save1.chr") turned into host paths under the working directory.
#pragma once
#include <string>

namespace platform {

// Splits the game path at '\' and '/', and matches each element against what
// exists on disk without regard to case. Elements that do not exist yet keep
// their spelling. The result uses the host separator and is relative when the
// input was.
std::string resolvePath(const std::string& gamePath);

// Creates every missing folder above the file at hostPath. False when one
// cannot be made.
bool ensureParentFolders(const std::string& hostPath);

}  // namespace platform
