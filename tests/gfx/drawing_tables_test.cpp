// The drawing vocabulary: colour-mix ids, named and text colours, GL error texts, markup runs.
#include <gtest/gtest.h>

#include <string>

#include "common/Errors.h"
#include "gfx/ColorMixTable.h"
#include "gfx/GlErrors.h"
#include "gfx/MarkupText.h"
#include "gfx/NamedColors.h"

namespace {

TEST(ColorMixTableTest, RowsByIdFromZeroTo240) {
    EXPECT_EQ(kColorMixCount, 241);
    const struct {
        int id;
        const char* name;
    } rows[] = {
        {0, "monsters\\acid\\acidb.trn"},
        {2, "monsters\\acid\\acidr.trn"},
        {84, "monsters\\thin\\thinv3.trn"},
        {kColorMixDefault, "monsters\\monsters\\default.trn"},
        {121, "monsters\\monsters\\gsda.trn"},
        {126, "monsters\\monsters\\pmr.trn"},
        {kColorMixInfravision, "plrgfx\\infra.trn"},
        {kColorMixStone, "plrgfx\\stone.trn"},
        {159, "monsters\\monsters\\default.trn"},
        {200, "items\\itemtrn\\gem_emerald.trn"},
        {240, "items\\itemtrn\\uni_caduceus.trn"},
    };
    for (const auto& row : rows) {
        ASSERT_NE(colorMixFileName(row.id), nullptr) << row.id;
        EXPECT_STREQ(colorMixFileName(row.id), row.name) << row.id;
    }
    for (int id = 0; id < kColorMixCount; ++id) {
        const std::string name = colorMixFileName(id);
        EXPECT_EQ(name.substr(name.size() - 4), ".trn") << id;
    }
    EXPECT_EQ(colorMixFileName(-1), nullptr);
    EXPECT_EQ(colorMixFileName(241), nullptr);
}

TEST(NamedColorsTest, ByteValuesOver255AndTheTextColours) {
    EXPECT_EQ(colorDefault, (Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(colorPaleYellow.blue, 96 / 255.0f);
    EXPECT_FLOAT_EQ(colorRedVeil.alpha, 100 / 255.0f);
    EXPECT_FLOAT_EQ(colorParchmentVeil.alpha, 220 / 255.0f);
    EXPECT_FLOAT_EQ(colorOrange.green, 165 / 255.0f);
    for (int n = 0; n <= 4; ++n) EXPECT_EQ(textColorValue(n), colorDefault) << n;
    EXPECT_EQ(textColorValue(5), colorLightGrey);
    EXPECT_EQ(textColorValue(6), colorPaleYellow);
    EXPECT_EQ(textColorValue(7), colorOrange);
    EXPECT_EQ(textColorValue(8), colorGreen);
    EXPECT_EQ(textColorValue(9), colorDefault);
    EXPECT_EQ(textColorValue(-1), colorDefault);
}

TEST(GlErrorsTest, CodesBecomeGraphicsErrorsWithTheirContext) {
    const struct {
        unsigned code;
        const char* text;
    } codes[] = {
        {1280, "openGL Enumeration parameter not legal."},
        {1281, "openGL Illegal function value."},
        {1282, "openGL Function call error."},
        {1285, "openGL Cannot allocate memory."},
        {1286, "openGL Bad Framebuffer operation."},
        {1283, "openGL Unknown error"},
        {0, "openGL Unknown error"},
    };
    for (const auto& c : codes) EXPECT_STREQ(glErrorText(c.code), c.text) << c.code;
    try {
        raiseGlError(1286, "Screen init");
        FAIL() << "no error raised";
    } catch (const gfxerror::gfxError& e) {
        EXPECT_STREQ(e.what(), "Screen init, openGL Bad Framebuffer operation.");
    }
}

int widthOf(const std::string& s) {
    return 9 * static_cast<int>(s.size());
}

TEST(MarkupTextTest, RunsTakeTheColourOfTheMarkupBeforeThem) {
    const auto runs = splitMarkupText("[2]GOLD[1] 100", 10, 0, widthOf);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "GOLD");
    EXPECT_EQ(runs[0].colour, 2);
    EXPECT_EQ(runs[0].x, 10);
    EXPECT_EQ(runs[1].text, " 100");
    EXPECT_EQ(runs[1].colour, 1);
    EXPECT_EQ(runs[1].x, 10 + 36);
}

TEST(MarkupTextTest, MarkupCases) {
    struct Case {
        const char* text;
        int base;
        std::vector<MarkupRun> runs;
    };
    const Case cases[] = {
        {"[12]AB", 0, {{"AB", 2, 0}}},                               // the last character chooses
        {"PLAIN", 6, {{"PLAIN", 6, 0}}},                             // no markup: the base colour
        {"A[9]B[x]C", 3, {{"A", 3, 0}, {"B", 0, 9}, {"C", 0, 18}}},  // not 1-8: colour 0
        {"[8]", 0, {}},                                              // markup alone draws nothing
        {"", 0, {}},
        {"A]B", 5, {{"AB", 5, 0}}},  // a stray "]" is dropped
        {"[5]ONE [7]TWO", 0, {{"ONE ", 5, 0}, {"TWO", 7, 36}}},
    };
    for (const Case& c : cases) {
        const auto runs = splitMarkupText(c.text, 0, c.base, widthOf);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            EXPECT_EQ(runs[i].colour, c.runs[i].colour) << c.text;
            EXPECT_EQ(runs[i].x, c.runs[i].x) << c.text;
        }
    }
}

}  // namespace
