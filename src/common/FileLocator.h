// Finding the game's files on disk: the working directory first, then each CD drive with a disc.
#pragma once
#include <cstdint>
#include <string>

// The host path of the file named by the game path (backslashes, any case): the working
// directory first, then each CD drive holding a disc. False when none has it.
bool locateFile(const std::string& name, std::string& fullPath);

// True when the disk file opens and has the expected size, or the expected size is -1
// (an existence test); false when it does not open.
bool fileHasSize(const std::string& path, std::int64_t expectedSize);
