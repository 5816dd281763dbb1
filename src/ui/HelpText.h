// The lines of the help popup: the keyboard reference and the play hints, with their headings.
#pragma once
#include <cstdint>

namespace helptext {

constexpr std::int32_t kLineCount = 92;

// Line n (0 to 91); a blank line is one space. Null outside the table.
const char* line(std::int32_t n);
// Headings are drawn in text colour 2, the other lines in colour 0.
bool isHeading(std::int32_t n);

}  // namespace helptext
