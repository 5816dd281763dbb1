// Item texts filled printf-style, as the popups and names show them.
#pragma once
#include <string>

// At most 255 characters, like the game's text buffers; a null format gives an empty text.
std::string formatItemText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text of item text n, empty outside the table.
const char* itemTextOrEmpty(int index);
