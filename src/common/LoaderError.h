// The fatal error of a loader whose file must exist: "Cannot read or locate %s file %s: %s."
#pragma once
#include <string>

// The message for a file of the given kind ("animation", "pcx image", "level tildata")
// read from the archives, at most 127 characters.
std::string cannotReadText(const std::string& kindWord, const std::string& path);

// Throws fileerror::fileError with that message and the whole path as its file.
[[noreturn]] void raiseCannotRead(const std::string& kindWord, const std::string& path);
