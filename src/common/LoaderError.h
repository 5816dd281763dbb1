// The fatal error of a loader whose file must exist: "Cannot read or locate %s file %s: %s."
#pragma once
#include <string>

// The message for a file of the given kind ("animation", "pcx image", "level tildata")
// read from the archives, at most 127 characters.
std::string cannotReadText(const std::string& kindWord, const std::string& path);

// Throws fileerror::fileError with that message.
[[noreturn]] void raiseCannotRead(const std::string& kindWord, const std::string& path);

// The archive path named by a message cannotReadText made (cut short with it when the message
// was); empty for any other text.
std::string cannotReadPath(const std::string& message);
