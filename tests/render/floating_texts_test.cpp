/*
 * Checks how floating texts are added, fly and are placed on the canvas. add() sets a text's start
 * height by kind and draws its angle from the game's random generator; update() moves it by the
 * length of the current logic tick and removes it when its flight is over. placements() then
 * subtracts the camera, drops what lies outside the canvas and gives each remaining text its
 * shade. Camera and generator are shared state, so tests reset the one and script the other where
 * positions matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "common/CalculationModule.h"
#include "common/LogicTime.h"
#include "common/Random.h"
#include "gfx/Font.h"
#include "gfx/FontTables.h"
#include "gfx/NamedColors.h"
#include "render/FloatingTexts.h"
#include "render/base/Camera.h"

namespace {

// The camera is put back both before and after a test, since it is one shared object and a moved
// one would shift every placement in later tests.
class FloatingTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CalculationModule::buildTables();
        Camera::instance() = Camera{};
    }
    void TearDown() override { Camera::instance() = Camera{}; }

    // One logic tick of ms milliseconds.
    void tick(std::int32_t ms) {
        // update() takes no time argument: the scope supplies the tick's milliseconds and must
        // stay alive during the call.
        logictime::TickScope scope(ms);
        list.update();
    }

    // Each test gets a fresh fixture and so a fresh list, which is why ids can be counted from 0.
    FloatingTextList list;
};

// The limit is tested before adding: with 50 in flight one more is accepted, with 51 the next is
// dropped. A dropped text uses up no id, so nextId stays at 51 after ids 0 to 50.
TEST_F(FloatingTextsTest, AtMostFiftyOneFlyAtOnce) {
    for (int i = 0; i < 50; ++i) list.add("1", 1, 0, 10 * i, 300);
    ASSERT_EQ(list.size(), 50u);
    list.add("added", 1, 0, 0, 0);
    EXPECT_EQ(list.size(), 51u);
    EXPECT_EQ(list.nextId(), 51);

    // An accepted text draws its angle from the game's generator. A dropped one must leave the
    // state alone, or a full list would change the random numbers the game draws afterwards.
    const std::uint32_t before = crt::randState();
    list.add("dropped", 1, 0, 0, 0);
    EXPECT_EQ(list.size(), 51u);
    EXPECT_EQ(list.nextId(), 51);
    EXPECT_EQ(crt::randState(), before) << "a dropped text draws nothing";
}

TEST_F(FloatingTextsTest, KindsStartAboveThePointAndEndAfterTheirFlight) {
    // Kind, start height, flight, and the 75 ms ticks a text flies (the update after its
    // distance passed the flight removes it).
    struct Case {
        int kind, rise, flight, ticks;
    } cases[] = {
        {0, 15, 20, 16},   // just under 1.5 px a tick: 20.99 px after 14 is not past 20
        {1, 56, 70, 17},   // 4.5 px a tick
        {2, 56, 100, 16},  // 6.75 px a tick
        {7, 15, 20, 16},   // an unknown kind flies as kind 0 instead of forever
    };
    // The distance is cut to whole pixels before it is compared with the flight. Kind 1 has
    // travelled 67.5 px after 15 ticks and 72 after 16, past 70, so the 17th update removes it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FloatingTextList texts;
        crt::ScriptedDraws draws({15});  // 15 mod 51 + 75: straight up
        texts.add("12", 2, c.kind, 500, 300);
        const FloatingText* t = texts.find(0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x, 500.0);
        EXPECT_EQ(t->y, 300.0 - c.rise);
        EXPECT_EQ(t->angle, 90.0);
        int ticks = 0;
        double lastDistance = 0.0;
        // The bound of 100 turns a text that never ends into a failed check instead of an endless
        // loop.
        while (texts.size() == 1 && ticks < 100) {
            // Read before the update and through a new find() each round, because the last update
            // removes the text and its distance with it.
            lastDistance = texts.find(0)->travelled;
            EXPECT_NEAR(texts.find(0)->x, 500.0, 1e-9);
            EXPECT_NEAR(texts.find(0)->y, 300.0 - c.rise - lastDistance, 1e-9);
            logictime::TickScope scope(75);
            texts.update();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_GT(static_cast<int>(lastDistance), c.flight);
    }
}

// The angle is the draw modulo 51 plus 75, so it runs from 75 to 125 degrees: a draw of 61 leaves
// 10 and gives 85. Below 90 the text drifts right, above 90 left.
TEST_F(FloatingTextsTest, AngleComesFromTheGameGeneratorAndLeansTheFlight) {
    struct Case {
        int draw;
        double angle;
        bool right;
    } cases[] = {{0, 75.0, true}, {50, 125.0, false}, {51 + 10, 85.0, true}};
    for (const Case& c : cases) {
        FloatingTextList texts;
        crt::ScriptedDraws draws({c.draw});
        texts.add("x", 1, 1, 100, 200);
        // Exactly one number is drawn for each text added.
        ASSERT_EQ(draws.remaining(), 0u);
        const FloatingText& t = *texts.find(0);
        EXPECT_EQ(t.angle, c.angle);
        logictime::TickScope scope(50);
        texts.update();
        EXPECT_EQ(t.x > 100.0, c.right) << c.angle;
        // Speed scales with the tick: kind 1 covers 4.5 px in 75 ms, hence 3 px in 50 ms.
        EXPECT_NEAR(t.travelled, 3.0, 1e-6);
        EXPECT_LT(t.y, 200.0 - 56);
    }
}

TEST_F(FloatingTextsTest, OnlyTextsInsideTheCanvasAreDrawnButAllKeepFlying) {
    Camera::instance().x = 100;
    Camera::instance().y = 50;
    // One draw for each of the six texts, all giving 90 degrees, so x stays put.
    crt::ScriptedDraws draws({15, 15, 15, 15, 15, 15});
    list.add("left", 1, 0, 99, 300);    // screen x -1
    list.add("above", 1, 0, 200, 64);   // screen y -1 after the start height
    list.add("below", 1, 0, 200, 706);  // screen y 641
    list.add("shown", 3, 0, 300, 300);  // (200, 235)
    list.add("wide", 1, 0, 1300, 300);  // screen x 1200: inside a 1280-wide canvas only
    list.add("edge", 1, 0, 1124, 300);  // screen x 1024

    auto names = [&](std::int32_t width) {
        std::vector<std::string> out;
        for (const auto& p : list.placements(width)) out.push_back(*p.text);
        // Sorted by name, so that this test depends only on which texts are shown and not on their
        // drawing order.
        std::sort(out.begin(), out.end());
        return out;
    };
    // The right border is inclusive: "edge" sits at x 1124 - 100 = 1024 and still counts as inside
    // a canvas 1024 wide.
    EXPECT_EQ(names(1024), (std::vector<std::string>{"edge", "shown"}));
    EXPECT_EQ(names(1280), (std::vector<std::string>{"edge", "shown", "wide"}));
    EXPECT_EQ(names(800), (std::vector<std::string>{"shown"}));

    for (const auto& p : list.placements(1024)) {
        if (*p.text == "shown") {
            EXPECT_EQ(p.x, 200);
            EXPECT_EQ(p.y, 235);
            EXPECT_EQ(p.colour, 3);
        }
    }
    tick(75);
    EXPECT_EQ(list.size(), 6u);
    // Id 2 is "below", which was never drawn. It started at 706 - 15 = 691 and must have risen
    // from there.
    EXPECT_LT(list.find(2)->y, 706.0 - 15);

    list.enabled = false;
    EXPECT_TRUE(list.placements(1280).empty());
}

// Texts that overlap draw oldest first, so the newest lies on top; a finished one leaves the
// order of the rest as it was.
TEST_F(FloatingTextsTest, TextsDrawInTheOrderTheyWereAdded) {
    // Parentheses matter here: they make eight draws of 15, one for each text added below, where
    // braces would make a list of the two values 8 and 15.
    crt::ScriptedDraws draws(std::deque<int>(8, 15));
    list.add("short", 1, 0, 300, 300);  // kind 0: gone after 16 ticks of 75 ms
    for (const char* name : {"b", "c", "d", "e", "f", "g"}) list.add(name, 1, 1, 300, 300);
    auto order = [&] {
        std::vector<std::string> out;
        for (const auto& p : list.placements(1024)) out.push_back(*p.text);
        return out;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"short", "b", "c", "d", "e", "f", "g"}));
    // After 16 ticks the kind 0 text is gone, while those of kind 1 last 17 and are still there to
    // show their order. The new text must then go to the end and not into the freed place.
    for (int k = 0; k < 16; ++k) tick(75);
    list.add("h", 1, 1, 300, 300);
    EXPECT_EQ(order(), (std::vector<std::string>{"b", "c", "d", "e", "f", "g", "h"}));
}

// Codes outside 1 to 5 fall back to the small font in colour 0.
TEST_F(FloatingTextsTest, ColourCodesPickFontAndColour) {
    struct Case {
        int code;
        bool medium;
        int colour;
    } cases[] = {{1, false, 3}, {2, false, 2}, {3, false, 6}, {4, false, 4},
                 {5, true, 0},  {0, false, 0}, {6, false, 0}, {-1, false, 0}};
    for (const Case& c : cases) {
        const FloatingTextStyle s = floatingTextStyle(c.code);
        EXPECT_EQ(s.mediumFont, c.medium) << c.code;
        // For the medium font textColour is not checked, so the 0 in the row of code 5 is only a
        // filler.
        if (!c.medium) {
            EXPECT_EQ(s.textColour, c.colour) << c.code;
        }
    }
    // Code 3 is the pale yellow of healing and gold.
    const Color& yellow = textColorValue(floatingTextStyle(3).textColour);
    EXPECT_NEAR(yellow.red * 255, 255, 0.5);
    EXPECT_NEAR(yellow.green * 255, 255, 0.5);
    EXPECT_NEAR(yellow.blue * 255, 96, 0.5);
}

// Each text stands on the game's shade, which reaches two pixels past the run of glyph cells it
// draws in its own font, the medium font's taller cells too.
TEST_F(FloatingTextsTest, EachTextStandsOnAShadeRoundTheCellsOfItsGlyphs) {
    crt::ScriptedDraws draws({15, 15});
    list.add("-5", 2, 1, 300, 300);
    list.add("123", 5, 1, 500, 300);
    const std::vector<FloatingTextPlacement> placements = list.placements(1024);
    ASSERT_EQ(placements.size(), 2u);
    for (const FloatingTextPlacement& p : placements) {
        // The font has to come from the text's own style, as code 5 uses the medium font and code
        // 2 the small one, with cells of different height.
        const int font = floatingTextStyle(p.colour).mediumFont ? fonts::kMedium : fonts::kSmall;
        const std::vector<GlyphQuad> quads = Font::layoutQuads(*p.text, p.x, p.y, font, true, {});
        ASSERT_FALSE(quads.empty()) << *p.text;
        // The run's end is its first cell's left edge plus the text width. For a run from 100 to
        // 130 the shade would start at 98 and be 34 wide.
        const float runEnd = quads.front().left + float(Font::textWidth(*p.text, font));
        EXPECT_EQ(float(p.shade.x + 2), quads.front().left) << *p.text;
        EXPECT_EQ(float(p.shade.x + p.shade.width - 2), runEnd) << *p.text;
        EXPECT_EQ(float(p.shade.y + 2), quads.front().top) << *p.text;
        EXPECT_EQ(float(p.shade.y + p.shade.height - 2), quads.front().bottom) << *p.text;
    }
}

// clear() empties the list but keeps the id counter: "a" and "b" had 0 and 1, so "c" gets 2. An id
// kept from before the clear therefore finds nothing instead of a newer text.
TEST_F(FloatingTextsTest, ClearEmptiesTheListAndIdsAreNotReused) {
    list.add("a", 1, 0, 0, 0);
    list.add("b", 1, 0, 0, 0);
    list.clear();
    EXPECT_EQ(list.size(), 0u);
    list.add("c", 1, 0, 0, 0);
    EXPECT_EQ(list.find(0), nullptr);
    ASSERT_NE(list.find(2), nullptr);
    EXPECT_EQ(list.find(2)->text, "c");
}

TEST(InfoTextStoreTest, StartsEmptyWithItsDisplayTimeAndPlaceholder) {
    InfoTextStore store;
    EXPECT_TRUE(store.entries.empty());
    EXPECT_EQ(store.displayTime, 10000);
    EXPECT_EQ(InfoTextStore::emptyText(), "NO INFORMATION");
}

}  // namespace
