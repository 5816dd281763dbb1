// Filling item texts.
#include "items/ItemFormat.h"

#include <cstdarg>
#include <cstdio>

#include "items/ItemDatabase.h"

// Fills printf-style item texts through a fixed stack buffer, cutting what does not fit, and turns
// a missing format or text into an empty one.
std::string formatItemText(const char* format, ...) {
    if (!format) return {};
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

const char* itemTextOrEmpty(int index) {
    const char* text = itemdb::itemText(index);
    return text ? text : "";
}
