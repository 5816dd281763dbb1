// Comparing the rehearsed draws of two frames: only the texels of draws that differ at their
// place in the order are drawn again, old place and new.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "gfx/DrawRecord.h"

namespace {

// The rectangle says where a draw lands and the key what it draws. Two records count as the same
// draw only if both agree.
DrawRecord draw(TexelRect rect, std::uint64_t key) {
    DrawRecord r;
    r.rect = rect;
    r.key = key;
    return r;
}

// A draw whose place cannot be told. Its rectangle means nothing, so one of these in either frame
// forces the whole target to be drawn again.
DrawRecord unknownDraw() {
    DrawRecord r;
    r.unknown = true;
    return r;
}

// The order in which changed areas come out is not part of the contract, so both sides are sorted
// before they are compared. Tuples are used because they come with an ordering.
std::vector<std::tuple<int, int, int, int>> sorted(const std::vector<TexelRect>& rects) {
    std::vector<std::tuple<int, int, int, int>> out;
    for (const TexelRect& r : rects) out.emplace_back(r.x0, r.y0, r.x1, r.y1);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(DrawRecordTest, TheChangedAreaHoldsTheOldAndNewPlacesOfEveryDrawThatDiffers) {
    const DrawRecord background = draw({0, 0, 100, 80}, 1);
    const DrawRecord logo = draw({10, 5, 30, 15}, 2);
    const DrawRecord logoNextFrame = draw({10, 5, 30, 15}, 3);
    const DrawRecord marker = draw({40, 40, 44, 44}, 4);
    const DrawRecord cursor = draw({60, 60, 70, 72}, 5);
    // Same key in another place, while logoNextFrame above is the same place with another key.
    // Either difference is enough. Rectangles exclude x1 and y1, so joining {60, 60, 70, 72} with
    // this one gives {60, 60, 72, 73}.
    const DrawRecord cursorMoved = draw({62, 61, 72, 73}, 5);
    const DrawRecord cursorFar = draw({80, 2, 90, 14}, 5);
    struct Case {
        const char* what;
        std::vector<DrawRecord> before, after;
        std::vector<TexelRect> expected;
    };
    // Draws are compared position by position, not searched for. When the logo is put in before
    // the marker, marker meets logo, cursor meets marker and the last cursor meets nothing, so all
    // three places change.
    const Case cases[] = {
        {"the same draws", {background, logo, cursor}, {background, logo, cursor}, {}},
        {"no draws either time", {}, {}, {}},
        {"a sheet steps to its next frame",
         {background, logo, marker},
         {background, logoNextFrame, marker},
         {{10, 5, 30, 15}}},
        {"the cursor moves a little: old and new places joined",
         {background, logo, cursor},
         {background, logo, cursorMoved},
         {{60, 60, 72, 73}}},
        {"the cursor moves far: two places",
         {background, cursor},
         {background, cursorFar},
         {{60, 60, 70, 72}, {80, 2, 90, 14}}},
        {"a draw more", {background, logo}, {background, logo, marker}, {{40, 40, 44, 44}}},
        {"a draw less", {background, logo, marker}, {background, logo}, {{40, 40, 44, 44}}},
        {"a draw put in shifts the ones after it",
         {background, marker, cursor},
         {background, logo, marker, cursor},
         {{10, 5, 30, 15}, {40, 40, 44, 44}, {60, 60, 70, 72}}},
        {"the same draws in another order",
         {logo, marker},
         {marker, logo},
         {{10, 5, 30, 15}, {40, 40, 44, 44}}},
        {"places past the target are clipped",
         {draw({90, 70, 140, 120}, 7)},
         {draw({90, 70, 140, 120}, 8)},
         {{90, 70, 100, 80}}},
        {"the first frame of a screen: everything new", {}, {background, logo}, {{0, 0, 100, 80}}},
        {"an unknown draw now", {background, logo}, {background, unknownDraw()}, {{0, 0, 100, 80}}},
        {"an unknown draw last time, the same list now",
         {unknownDraw(), marker},
         {unknownDraw(), marker},
         {{0, 0, 100, 80}}},
    };
    for (const Case& c : cases) {
        DrawnArea changed;
        // The size given here is the target's and sets the limit for clipping: {90, 70, 140, 120}
        // is cut to {90, 70, 100, 80}.
        changed.reset(100, 80);
        addChangedArea(c.before, c.after, changed);
        EXPECT_EQ(sorted(changed.rects()), sorted(c.expected)) << c.what;
    }
}

// A key depends on the values, their order and their number, so even a trailing zero gives a
// different key.
TEST(DrawRecordTest, KeysTellApartWhatIsFedAndInWhatOrder) {
    auto keyOf = [](std::initializer_list<float> values) {
        DrawKey key;
        for (float v : values) key.add(v);
        return key.value();
    };
    EXPECT_EQ(keyOf({1.0f, 2.0f}), keyOf({1.0f, 2.0f}));
    EXPECT_NE(keyOf({1.0f, 2.0f}), keyOf({2.0f, 1.0f}));
    EXPECT_NE(keyOf({0.25f}), keyOf({0.25f, 0.0f}));
    // The two zeros differ in their bits but compare equal, so the key has to treat them as one
    // value. Otherwise a mere change of sign on a zero would cause a redraw.
    EXPECT_EQ(keyOf({-0.0f}), keyOf({0.0f})) << "both zeros draw alike";
}

}  // namespace
