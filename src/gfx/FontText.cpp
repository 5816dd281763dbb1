// Measuring and wrapping text in the bitmap fonts; no drawing happens here.
#include <cstddef>

#include "gfx/Font.h"

namespace {

// Converts only a to z, whatever the locale, and leaves other bytes alone.
char upperCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Pieces between separators as a stream reader sees them: an empty piece between two
// separators is kept, a trailing empty one is not.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // With '|' as separator, "a||b|" gives "a", "" and "b": after the last separator start equals
    // the size and the loop ends. Empty text gives no pieces.
    while (start < text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string keepDrawable(const std::string& word, int font) {
    std::string kept;
    for (char c : word)
        if (c != '\n' && Font::hasGlyph(c, font)) kept += c;
    return kept;
}

}  // namespace

int Font::textWidth(const std::string& text, int font) {
    int width = 0;
    for (char c : text) width += fonts::characterAdvance(c, font);
    return width;
}

// The brackets count as markup too, because the flag is set before the width is added and cleared
// after it: "[x]AB" in the small font measures 11 + 8 = 19. An unclosed '[' hides the rest of the
// text.
int Font::markupTextWidth(const std::string& text, int font) {
    int width = 0;
    bool inMarkup = false;
    for (char c : text) {
        if (c == '[') inMarkup = true;
        if (!inMarkup) width += fonts::characterAdvance(c, font);
        if (c == ']') inMarkup = false;
    }
    return width;
}

bool Font::hasGlyph(char c, int font) {
    // An unknown font rejects nothing, so the wrapping functions keep the text, with every advance
    // 0.
    if (!fonts::validFont(font)) return true;
    return fonts::glyphIndex(c, font) >= 0;
}

// Replaces the contents of lines. Width runs over line and pending word together. In the small
// font at maxWidth 30, breaking at spaces, "A B C" reaches 17 after "A " and 31 after "A B ",
// which gives "A B" and " C". The result counts width breaks and the final line, not the lines
// pushed at '\r' or '*'.
int Font::wrapTextUpper(std::vector<std::string>& lines, const std::string& text, int font,
                        int maxWidth, char breakChar, bool cutWords) {
    lines.clear();
    std::string word;
    std::string line;
    int width = 0;
    int count = 0;
    for (char raw : text) {
        const char c = upperCase(raw);
        if (c == '\r' || c == '*') {
            line += word;
            word.clear();
            lines.push_back(line);
            // A line that still holds the character carried over a width break has content
            // although its width was reset; it is ended like any other, never repeated.
            const bool ended = !line.empty();
            line.clear();
            if (ended) lines.emplace_back();
            width = 0;
            continue;
        }
        if (!hasGlyph(c, font)) continue;
        width += fonts::characterAdvance(c, font);
        word += c;
        // A word is held back until its break character arrives or, with cutWords, until any
        // character brings the width to the limit.
        if (c != breakChar && !(cutWords && width >= maxWidth)) continue;
        if (width < maxWidth) {
            line += word;
        } else if (line.empty()) {
            lines.push_back(word);
            width = 0;
            ++count;
        } else {
            // The character that crossed the limit opens the next line.
            const char carried = word.back();
            word.pop_back();
            line += word;
            lines.push_back(line);
            line.assign(1, carried);
            width = 0;
            ++count;
        }
        word.clear();
    }
    line += word;
    if (!line.empty()) {
        lines.push_back(line);
        ++count;
    }
    return count;
}

// Appends to lines without clearing them, unlike wrapTextUpper, and returns how many were added.
// The case of the text is kept.
int Font::wrapText(std::vector<std::string>& lines, const std::string& text, int font, int maxWidth,
                   char breakChar) {
    const int spaceWidth = textWidth(" ", font);
    int added = 0;
    for (const std::string& paragraph : splitAt(text, '\r')) {
        // The lone space makes a blank line after each paragraph, the last included: "A\rB" in a
        // wide enough box gives "A ", " ", "B ", " ".
        for (const std::string& piece : {paragraph, std::string(" ")}) {
            std::string line;
            int lineWidth = 0;
            for (const std::string& rawWord : splitAt(piece, breakChar)) {
                const std::string word = keepDrawable(rawWord, font);
                const int wordWidth = textWidth(word, font);
                // A word that fits exactly stays on the line. In the small font at maxWidth 40,
                // "AB" and its space take 25, so "CD" at 18 makes 43 and starts a new line.
                if (wordWidth + lineWidth > maxWidth) {
                    lines.push_back(line);
                    ++added;
                    line.clear();
                    lineWidth = 0;
                }
                line += word;
                // splitAt removed the break character; a space takes its place whatever it was,
                // after the last word too.
                line += ' ';
                lineWidth += wordWidth + spaceWidth;
            }
            if (!line.empty()) {
                lines.push_back(line);
                ++added;
            }
        }
    }
    return added;
}
