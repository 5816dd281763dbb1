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

std::string cannotReadPath(const std::string& message) {
    static const std::string kStart = "Cannot read or locate ";
    static const std::string kBeforePath = " file in mpq archive: ";
    if (message.compare(0, kStart.size(), kStart) != 0) return {};
    const std::size_t at = message.find(kBeforePath, kStart.size());
    if (at == std::string::npos) return {};
    std::string path = message.substr(at + kBeforePath.size());
    if (!path.empty() && path.back() == '.') path.pop_back();
    return path;
}

void raiseCannotRead(const std::string& kindWord, const std::string& path) {
    throw fileerror::fileError(cannotReadText(kindWord, path));
}
