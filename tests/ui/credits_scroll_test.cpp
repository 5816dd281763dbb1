// The credits roll's layout, its speed and which lines show whole or cut at the box edges.
#include <gtest/gtest.h>

#include <string>

#include "ui/CreditsScroll.h"
#include "ui/CreditsText.h"

namespace {

TEST(CreditsScrollTest, LayoutOffsetsTheBoxButStartsAtCanvasRow460) {
    CreditsScroll scroll;
    scroll.layOut(213, 60, "Heading*entry one**Next*");
    EXPECT_EQ(scroll.state(), CreditsScroll::kScrolling);
    EXPECT_EQ(scroll.boxX(), 253);
    EXPECT_EQ(scroll.boxY(), 120);
    EXPECT_FLOAT_EQ(scroll.scrollPosition(), 460.0f);
    // Upper-cased; every ended line is followed by an empty one, a lone "*" adds one more.
    const std::vector<std::string> expected = {"HEADING", "", "ENTRY ONE", "", "", "NEXT", ""};
    EXPECT_EQ(scroll.lines(), expected);
}

TEST(CreditsScrollTest, ScrollsAtSpeedOnlyWhileScrolling) {
    CreditsScroll scroll;
    scroll.advance(1000);
    EXPECT_FLOAT_EQ(scroll.scrollPosition(), 0.0f) << "not laid out yet";
    scroll.layOut(80, 60, "A*");
    scroll.advance(1000);
    EXPECT_NEAR(scroll.scrollPosition(), 442.0f, 1e-3);
    scroll.advance(500);
    EXPECT_NEAR(scroll.scrollPosition(), 433.0f, 1e-3);
    scroll.stop();
    scroll.advance(1000);
    EXPECT_NEAR(scroll.scrollPosition(), 433.0f, 1e-3);
}

TEST(CreditsScrollTest, LinesAreCutAtTheBoxEdgesAndHiddenBeyondThem) {
    // top = 120, bottom = 520.
    struct Case {
        int y;
        bool shown;
        int cutTop;
        int cutBottom;
    };
    const Case cases[] = {
        {460, true, 0, 0},  {470, true, 0, 0},  {471, true, 0, 0},  // bottom - 49: cut -1 = none
        {472, true, 0, 0},  {473, true, 0, 1},  {483, true, 0, 11},
        {484, false, 0, 0}, {148, true, 0, 0},  {147, true, 0, 0},  // top + 27: cut -1 = none
        {146, true, 0, 0},  {145, true, 1, 0},  {135, true, 11, 0},
        {134, false, 0, 0}, {100, false, 0, 0}, {-20, false, 0, 0},
    };
    for (const Case& c : cases) {
        CreditsScroll scroll;
        scroll.layOut(80, 60, std::string("X"));
        // Close to y in one step, then to the first whole pixel at y in steps of 0.018.
        int ms = static_cast<int>((460.0f - static_cast<float>(c.y)) / CreditsScroll::kSpeed) - 2;
        scroll.advance(ms);
        while (static_cast<int>(scroll.scrollPosition()) > c.y) scroll.advance(1);
        ASSERT_EQ(static_cast<int>(scroll.scrollPosition()), c.y);
        auto shown = scroll.visibleLines();
        ASSERT_EQ(shown.size(), c.shown ? 1u : 0u) << "y " << c.y;
        if (!c.shown) continue;
        EXPECT_EQ(shown[0].y, c.y);
        EXPECT_EQ(shown[0].x, 400);
        EXPECT_EQ(*shown[0].text, "X");
        EXPECT_EQ(shown[0].cutTop, c.cutTop) << "y " << c.y;
        EXPECT_EQ(shown[0].cutBottom, c.cutBottom) << "y " << c.y;
    }
}

TEST(CreditsScrollTest, LinesStandFourteenRowsApart) {
    CreditsScroll scroll;
    scroll.layOut(0, 0, "A*B*C*");
    scroll.advance(10000);  // 180 pixels up: first line at 280 on a box of 60..460
    auto shown = scroll.visibleLines();
    ASSERT_EQ(shown.size(), 6u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].y, 280 + 14 * static_cast<int>(i));
        EXPECT_EQ(shown[i].x, 320);
    }
    EXPECT_EQ(*shown[4].text, "C");
}

TEST(CreditsTextTest, EveryCreditsLineFitsTheBoxWidthInTheSmallFont) {
    CreditsScroll scroll;
    scroll.layOut(0, 0, creditsText());
    // A width break would split a name: the wrapped roll has exactly two lines per "*".
    std::string text = creditsText();
    std::size_t stars = 0;
    for (char c : text) stars += c == '*';
    std::size_t emptyEntries = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        emptyEntries += text[i] == '*' && (i == 0 || text[i - 1] == '*');
    EXPECT_EQ(scroll.lines().size(), 2 * stars - emptyEntries);
}

}  // namespace
