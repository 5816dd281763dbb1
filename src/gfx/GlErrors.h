// OpenGL error codes turned into the fatal graphics error.
#pragma once
#include <string>

// The text shown for an OpenGL error code.
const char* glErrorText(unsigned code);
// Raises gfxerror::gfxError "<context>, <text of code>".
[[noreturn]] void raiseGlError(unsigned code, const std::string& context);
// Reads the OpenGL error state and raises it with context when it holds an error.
void checkGlError(const std::string& context);
// Drops every pending OpenGL error.
void clearGlErrors();
