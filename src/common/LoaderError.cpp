// Builds the file error shared by every loader of files that must exist.
#include "common/LoaderError.h"

#include <cstdio>

#include "common/Errors.h"

std::string cannotReadText(const std::string& kindWord, const std::string& path) {
    // The message box shows a fixed-size text: longer paths are cut, never overflowed.
    char text[128];
    std::snprintf(text, sizeof text, "Cannot read or locate %s file %s: %s.", kindWord.c_str(),
                  "in mpq archive", path.c_str());
    return text;
}

void raiseCannotRead(const std::string& kindWord, const std::string& path) {
    throw fileerror::fileError(cannotReadText(kindWord, path), path);
}
