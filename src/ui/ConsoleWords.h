// The console's reading of a typed line: its words and the numbers in them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace consolewords {

// Every space ends a word, even an empty one; the end of the text ends the last word only
// when it is not empty, so "A  B" is {"A", "", "B"} and "A B " is {"A", "B"}.
std::vector<std::string> split(const std::string& text);

// The run-time library's reading of a leading integer (spaces, a sign, digits; anything
// else ends it and a word without digits is 0), held to the int32 range so that a long run
// of digits reads as the nearest limit instead of overflowing.
std::int32_t number(const std::string& word);

}  // namespace consolewords
