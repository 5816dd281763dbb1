// Glyph lookup, text widths, markup widths and both word wraps of the bitmap fonts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/Font.h"
#include "gfx/FontTables.h"

namespace {

using Lines = std::vector<std::string>;

TEST(FontGlyphsTest, CharactersMapToTheirGlyphs) {
    struct Case {
        char c;
        int font;
        int glyph;
    };
    const Case cases[] = {{'A', 0, 0},  {'a', 0, 0},     {'Z', 0, 25},  {'z', 0, 25},  {'1', 0, 26},
                          {'9', 0, 34}, {'0', 0, 35},    {'"', 0, 43},  {'\'', 0, 45}, {':', 0, 47},
                          {'&', 0, 54}, {'%', 0, 55},    {'\\', 0, 62}, {'^', 0, 63},  {'_', 0, 64},
                          {'|', 0, 65}, {'~', 0, 66},    {' ', 0, 67},  {'[', 0, 41},  {']', 0, 42},
                          {'0', 1, 35}, {'!', 1, 36},    {'-', 1, 43},  {'+', 1, 44},  {'"', 1, 47},
                          {';', 1, 49}, {'?', 1, 53},    {'/', 1, 54},  {' ', 1, 55},  {'m', 2, 12},
                          {'/', 2, 54}, {' ', 2, 55},    {'{', 0, -1},  {'\n', 0, -1}, {'[', 1, -1},
                          {'<', 2, -1}, {'\xe9', 0, -1}, {'A', 3, -1},  {'A', -1, -1}};
    for (const Case& k : cases) EXPECT_EQ(fonts::glyphIndex(k.c, k.font), k.glyph) << k.c << k.font;
}

TEST(FontGlyphsTest, UnmappedGlyphsAreNeverReachedAndRecordsFollowThePageGrid) {
    const int unmapped[][2] = {{0, 44}, {0, 46}, {1, 48}, {2, 48}};
    for (int code = 0; code < 256; ++code)
        for (const auto& u : unmapped)
            EXPECT_NE(fonts::glyphIndex(static_cast<char>(code), u[0]), u[1]) << code;

    const fonts::GlyphRecord space = fonts::glyphRecord(0, 67);
    EXPECT_EQ(space.row, 8);
    EXPECT_EQ(space.column, 3);
    EXPECT_EQ(fonts::glyphRecord(2, 25).row, 3);
    EXPECT_EQ(fonts::glyphRecord(2, 25).column, 1);
}

TEST(FontGlyphsTest, HasGlyphFollowsTheTablesAndAcceptsEverythingForOtherFonts) {
    EXPECT_TRUE(Font::hasGlyph('q', 0));
    EXPECT_FALSE(Font::hasGlyph('@', 1));
    EXPECT_TRUE(Font::hasGlyph('@', 0));
    EXPECT_TRUE(Font::hasGlyph('{', 3));
    EXPECT_TRUE(Font::hasGlyph('{', -1));
}

TEST(FontWidthTest, WidthsAddTheAdvancesOfEachFont) {
    struct Case {
        const char* text;
        int font;
        int width;
    };
    const Case cases[] = {{"GOLD", 0, 36},
                          {"gold", 0, 36},
                          {"GOLD", 1, 57},
                          {"GOLD", 2, 114},
                          {"0", 0, 10},
                          {" ", 0, 6},
                          {"~", 0, 8},
                          {"@", 0, 10},
                          {"0", 1, 16},
                          {" ", 1, 10},
                          {"/", 1, 12},
                          {"?", 1, 12},
                          {";", 1, 6},
                          {" ", 2, 20},
                          {"", 0, 0},
                          // A character without a glyph measures nothing, as it draws nothing.
                          {"G{OLD", 0, 36},
                          {"A\xe9", 1, 16},
                          {"GOLD", 7, 0}};
    for (const Case& k : cases) EXPECT_EQ(Font::textWidth(k.text, k.font), k.width) << k.text;
}

TEST(FontWidthTest, MarkupIsLeftOutOfTheWidth) {
    EXPECT_EQ(Font::markupTextWidth("[2]AB", 0), Font::textWidth("AB", 0));
    EXPECT_EQ(Font::markupTextWidth("[2]GOLD[1] 100", 0), Font::textWidth("GOLD 100", 0));
    EXPECT_EQ(Font::markupTextWidth("[12]A[x]B[]", 0), Font::textWidth("AB", 0));
    EXPECT_EQ(Font::markupTextWidth("AB[2", 0), Font::textWidth("AB", 0));
    EXPECT_EQ(Font::markupTextWidth("A]B", 0), Font::textWidth("A]B", 0));
}

TEST(FontWrapUpperTest, EndsLinesAsThePlayerReadsThem) {
    struct Case {
        const char* text;
        int maxWidth;
        bool cutWords;
        Lines lines;
        int count;
    };
    const Case cases[] = {
        // "*" ends the line and adds an empty one; only the final line is counted.
        {"a*b", 1000, false, {"A", "", "B"}, 1},
        {"a\r\rb", 1000, false, {"A", "", "", "B"}, 1},
        // The word that passes the width stays on its line; the next line begins with the blank.
        {"hello world foo", 60, false, {"HELLO WORLD", " FOO"}, 2},
        // A first word wider than the limit becomes a line of its own, trailing blank included.
        {"abcdefghij klm", 20, false, {"ABCDEFGHIJ ", "KLM"}, 2},
        // Cutting words: a line of its own when the line is empty, else the last letter moves on.
        {"abcdefgh", 30, true, {"ABCD", "EFGH"}, 2},
        {"ab cdefgh", 30, true, {"AB ", "CDEF", "GH"}, 3},
        // Characters without a glyph are dropped.
        {"a{b\xe9", 1000, false, {"AB"}, 1},
        {"", 1000, false, {}, 0},
    };
    for (const Case& k : cases) {
        Lines lines{"stale"};
        EXPECT_EQ(Font::wrapTextUpper(lines, k.text, 0, k.maxWidth, ' ', k.cutWords), k.count)
            << k.text;
        EXPECT_EQ(lines, k.lines) << k.text;
    }
}

TEST(FontWrapUpperTest, ALineEndedRightAfterAWidthBreakIsNotRepeated) {
    Lines lines;
    // "C" crosses the limit and opens a new line; the "*" right after it ends that line.
    EXPECT_EQ(Font::wrapTextUpper(lines, "ab c*ef", 0, 30, ' ', true), 2);
    EXPECT_EQ(lines, (Lines{"AB ", "C", "", "EF"}));

    // The same with the blank carried over a break between words.
    EXPECT_EQ(Font::wrapTextUpper(lines, "hello world \rfoo", 0, 60, ' ', false), 2);
    EXPECT_EQ(lines, (Lines{"HELLO WORLD", " ", "", "FOO"}));
}

TEST(FontWrapTest, EveryPieceIsFollowedByABlankLine) {
    struct Case {
        const char* text;
        int font;
        int maxWidth;
        Lines lines;
    };
    const Case cases[] = {
        {"Hello world", 0, 1000, {"Hello world ", " "}},
        {"hello world foo", 0, 60, {"hello ", "world ", "foo ", " "}},
        // A word wider than the limit at the start of a piece is preceded by an empty line.
        {"abcdefghijklmnop", 0, 30, {"", "abcdefghijklmnop ", " "}},
        // Carriage returns split pieces; line feeds and characters without glyphs disappear.
        {"ab\r\ncd{", 0, 1000, {"ab ", " ", "cd ", " "}},
        // The blank counts with the font's own width: 10 in the medium font, so "B" no longer fits.
        {"A B", 1, 30, {"A ", "B ", " "}},
        {"A B", 0, 30, {"A B ", " "}},
        {"", 0, 1000, {}},
    };
    for (const Case& k : cases) {
        Lines lines{"kept"};
        EXPECT_EQ(Font::wrapText(lines, k.text, k.font, k.maxWidth, ' '),
                  static_cast<int>(k.lines.size()))
            << k.text;
        Lines expected{"kept"};
        expected.insert(expected.end(), k.lines.begin(), k.lines.end());
        EXPECT_EQ(lines, expected) << k.text;
    }
}

}  // namespace
