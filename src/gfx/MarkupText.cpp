// The markup splitter behind drawMarkupText.
#include "gfx/MarkupText.h"

namespace {

// Walks a text once, cutting it into coloured runs at its bracketed markup and moving x on by the
// measured width of each finished run.
int colourOfMarkup(char c) {
    return c >= '1' && c <= '8' ? c - '0' : 0;
}

}  // namespace

std::vector<MarkupRun> splitMarkupText(const std::string& text, int x, int baseColour,
                                       const std::function<int(const std::string&)>& width) {
    std::vector<MarkupRun> runs;
    std::string run;
    int colour = baseColour;
    bool inMarkup = false;
    for (char c : text) {
        if (c == '[') {
            inMarkup = true;
        } else if (c == ']') {
            inMarkup = false;
        } else if (inMarkup) {
            // The pending run is stored in its old colour before the change. In "[12]" the second
            // character finds run empty and just sets colour 2.
            if (!run.empty()) {
                runs.push_back(MarkupRun{run, colour, x});
                x += width(run);
                run.clear();
            }
            colour = colourOfMarkup(c);
        } else {
            run += c;
        }
    }
    if (!run.empty()) runs.push_back(MarkupRun{run, colour, x});
    return runs;
}
