// Splits a text with "[colour]" markup into runs of one text colour placed side by side.
#pragma once
#include <functional>
#include <string>
#include <vector>

struct MarkupRun {
    std::string text;
    int colour = 0;
    int x = 0;
};

// Runs of text starting at x: the last character inside "[...]" picks the colour of what
// follows ("1" to "8" give 1 to 8, anything else 0); the text before any markup takes
// baseColour. width measures a run in pixels.
std::vector<MarkupRun> splitMarkupText(const std::string& text, int x, int baseColour,
                                       const std::function<int(const std::string&)>& width);
