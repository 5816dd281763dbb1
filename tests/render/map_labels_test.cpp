/*
 * Places name labels for things on the map and checks where their boxes land, how they avoid one
 * another and which one a point hits. A stub entity supplies the anchor and text, placeLabel
 * appends a box to the shared list when it finds room, and hitTest and findOverlap then search
 * that list. Boxes placed earlier therefore steer later ones, so the order of placeLabel calls
 * matters. The camera is a process-wide singleton and is put back to its default around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/Font.h"
#include "render/base/Camera.h"
#include "render/MapLabels.h"
#include "world/Entity.h"

namespace {

// A labelled thing on the map: its anchor, lines and label offsets.
class LabelledThing : public Entity {
  public:
    LabelledThing(std::int32_t x, std::int32_t y, std::vector<std::string> lines = {"SHORT SWORD"})
        : x_(x), y_(y), lines_(std::move(lines)) {}

    std::int32_t anchorX() const override { return x_; }
    std::int32_t anchorY() const override { return y_; }
    std::int32_t screenX() const override { return x_; }
    std::int32_t screenY() const override { return y_; }
    std::int32_t currentFrame() const override { return 0; }
    std::int32_t drawLayer() const override { return 3; }
    TilePoint cell() const override { return {0, 0}; }
    ImageSheet* texture() const override { return nullptr; }
    std::int32_t textureKind() const override { return 2; }
    void labelLine(std::int32_t line, std::string& out) const override { out = lines_[line]; }
    std::int32_t labelLineCount() const override {
        return static_cast<std::int32_t>(lines_.size());
    }
    // How far the box's top sits above the anchor: an anchor at 200 with the default 20 gives a
    // top of 180.
    std::int32_t labelHeight() const override { return height; }
    std::int32_t labelOffsetX() const override { return offsetX; }

    std::int32_t height = 20;
    std::int32_t offsetX = 0;

  private:
    std::int32_t x_, y_;
    std::vector<std::string> lines_;
};

// Only the id varies between these references, so two of them compare equal exactly when their ids
// do.
EntityRef item(std::int32_t id) {
    return EntityRef{5, id, false};
}

// Boxes that merely share an edge do not intersect here, since the comparisons are strict.
// findOverlap is stricter and counts a shared edge as an overlap.
bool intersect(const LabelRect& a, const LabelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class MapLabelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Camera::instance() = Camera{};
        labels.viewWidth = 800;
        labels.viewHeight = 472;
        labels.margin = 6;
    }
    void TearDown() override { Camera::instance() = Camera{}; }

    const LabelRect& box(int n) const { return labels.boxes[n].rect; }

    MapLabels labels;
    // Measured from the same text LabelledThing carries by default, so expected widths follow the
    // font instead of being fixed numbers.
    const std::int32_t swordWidth = Font::markupTextWidth("SHORT SWORD", 0);
};

TEST_F(MapLabelsTest, FreshListHoldsClearedBoxes) {
    MapLabels fresh;
    EXPECT_EQ(fresh.boxes.capacity(), 128);
    EXPECT_EQ(fresh.boxes.count(), 0);
    EXPECT_EQ(fresh.viewWidth, 0);
    EXPECT_EQ(fresh.margin, 0);
    EXPECT_EQ(fresh.context, nullptr);
    // The same empty reference that hitTest returns for a miss. Entries up to the capacity can be
    // read and hold it even while the count is 0.
    EXPECT_EQ(fresh.boxes[127].target, (EntityRef{0, -1, false}));
    EXPECT_EQ(fresh.boxes[127].entity, nullptr);
}

TEST_F(MapLabelsTest, BoxSitsAboveTheAnchorCentredAndPadded) {
    Camera::instance().x = 1000;
    Camera::instance().y = 2000;
    LabelledThing sword(1400, 2200);
    sword.offsetX = 5;
    ASSERT_GT(swordWidth, 3);
    ASSERT_TRUE(labels.placeLabel(sword, item(7)));
    ASSERT_EQ(labels.boxes.count(), 1);
    // The margin of 6 is added on both sides of the text. The camera at (1000, 2000) brings the
    // anchor (1400, 2200) to (400, 200) in the view, and the label offset then moves the box 5 to
    // the left.
    const int width = swordWidth + 12;
    EXPECT_EQ(box(0).width, width);
    EXPECT_EQ(box(0).height, 16);
    EXPECT_EQ(box(0).x, 400 - width / 2 - 5);
    EXPECT_EQ(box(0).y, 200 - 20);
    EXPECT_EQ(box(0).centreX, box(0).x + width / 2);
    // The top at 180 plus half of the 16-pixel height.
    EXPECT_EQ(box(0).centreY, 188);
    EXPECT_EQ(labels.boxes[0].lineWidth, swordWidth);
    EXPECT_EQ(labels.boxes[0].entity, &sword);
    EXPECT_EQ(labels.boxes[0].target, item(7));

    LabelledThing twoLines(1400, 2400, {"TOWN PORTAL", "FROM [3]ARKAINE"});
    ASSERT_TRUE(labels.placeLabel(twoLines, item(8)));
    // Each line adds 16 pixels, and the box is as wide as its longest line needs.
    EXPECT_EQ(box(1).height, 32);
    EXPECT_EQ(labels.boxes[1].lineWidth, std::max(Font::markupTextWidth("TOWN PORTAL", 0),
                                                  Font::markupTextWidth("FROM [3]ARKAINE", 0)));
}

TEST_F(MapLabelsTest, AnchorsNearTheViewAreLabelledInsideTheMargins) {
    // Anchors count as near when x lies strictly between -10 and 810 and y strictly between -10
    // and 512, that is 10 beyond the view on three sides and 40 below it. A box that would cross a
    // margin is moved inside: an anchor at y 511 would put the top at 491, and it ends at 450.
    struct Case {
        int x, y;
        bool placed;
        int boxY;  // when placed
    } cases[] = {
        {-12, 200, false, 0},  {-10, 200, false, 0},           {-9, 200, true, 180},
        {809, 200, true, 180}, {810, 200, false, 0},           {400, -9, true, 6},
        {400, -10, false, 0},  {400, 511, true, 472 - 6 - 16}, {400, 512, false, 0},
    };
    const int width = swordWidth + 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Each case gets its own list, since a box left from an earlier case could push this one
        // elsewhere.
        MapLabels fresh;
        fresh.viewWidth = 800;
        fresh.viewHeight = 472;
        fresh.margin = 6;
        LabelledThing sword(c.x, c.y);
        EXPECT_EQ(fresh.placeLabel(sword, item(1)), c.placed);
        if (!c.placed) {
            EXPECT_EQ(fresh.boxes.count(), 0);
            continue;
        }
        const LabelRect& r = fresh.boxes[0].rect;
        if (c.x < 0) {
            EXPECT_EQ(r.x, 6);
        }
        if (c.x > 800) {
            EXPECT_EQ(r.x, 800 - 6 - width);
        }
        EXPECT_EQ(r.y, c.boxY);
    }
}

TEST_F(MapLabelsTest, LabelsWithoutTextOrRoomAreNotPlaced) {
    LabelledThing blank(400, 200, {""});
    EXPECT_FALSE(labels.placeLabel(blank, item(1)));
    LabelledThing none(400, 200, {});
    EXPECT_FALSE(labels.placeLabel(none, item(2)));

    // Wider than the view less both margins: every candidate lies outside the margins.
    std::string wide;
    while (Font::markupTextWidth(wide, 0) + 12 <= 800 - 12) wide += "W";
    // The loop above stops at the first padded width over 788, which is all the room left between
    // the two margins of 6.
    LabelledThing tooWide(400, 200, {wide});
    EXPECT_FALSE(labels.placeLabel(tooWide, item(3)));
    EXPECT_EQ(labels.boxes.count(), 0);
}

TEST_F(MapLabelsTest, SecondLabelOnTheSameSpotGoesAboveTheFirst) {
    LabelledThing first(400, 300);
    LabelledThing second(400, 300, {"GOLD"});
    ASSERT_TRUE(labels.placeLabel(first, item(1)));
    ASSERT_TRUE(labels.placeLabel(second, item(2)));
    const int w = Font::markupTextWidth("GOLD", 0) + 12;
    // One step is the 16-pixel height plus a gap of 3. The first box's top is at 280, so the
    // second goes to 261 and the third to 242.
    EXPECT_EQ(box(1).y, box(0).y - (16 + 3));
    EXPECT_EQ(box(1).x, box(0).centreX - w / 2);
    EXPECT_EQ(box(1).width, w);

    // A third goes two places above (the place above is taken by the second).
    LabelledThing third(400, 300, {"GOLD"});
    ASSERT_TRUE(labels.placeLabel(third, item(3)));
    EXPECT_EQ(box(2).y, box(0).y - 2 * (16 + 3));
}

TEST_F(MapLabelsTest, CrowdedSpotPlacesBoxesThatNeverOverlapAndEndsWhenFull) {
    labels.viewWidth = 300;
    labels.viewHeight = 120;
    std::vector<LabelledThing> things;
    things.reserve(60);
    // All things are built before the first is placed, because each box keeps a pointer to its
    // entity and a growing vector would move them.
    for (int i = 0; i < 60; ++i) things.emplace_back(150, 60, std::vector<std::string>{"RING"});
    int placed = 0;
    for (int i = 0; i < 60; ++i) placed += labels.placeLabel(things[i], item(i)) ? 1 : 0;
    // A refused label must leave the list untouched, so the successes and the count agree.
    EXPECT_EQ(placed, labels.boxes.count());
    EXPECT_GT(placed, 3);
    EXPECT_LT(placed, 60) << "a 300 x 120 view cannot hold sixty boxes";
    for (int a = 0; a < labels.boxes.count(); ++a) {
        EXPECT_GE(box(a).x, 6);
        EXPECT_LE(box(a).x + box(a).width, 294);
        EXPECT_GE(box(a).y, 6);
        EXPECT_LE(box(a).y + box(a).height, 114);
        for (int b = a + 1; b < labels.boxes.count(); ++b) {
            EXPECT_FALSE(intersect(box(a), box(b))) << a << " and " << b;
        }
    }
}

TEST_F(MapLabelsTest, HundredTwentyNinthLabelGrowsTheListByHalf) {
    labels.viewWidth = 40000;
    std::vector<LabelledThing> things;
    things.reserve(129);
    // Anchors 200 apart run from 100 to 25700, well within the widened view, so none is refused
    // for its position.
    for (int i = 0; i < 129; ++i) things.emplace_back(100 + 200 * i, 200);
    for (int i = 0; i < 128; ++i) ASSERT_TRUE(labels.placeLabel(things[i], item(i)));
    EXPECT_EQ(labels.boxes.capacity(), 128);
    ASSERT_TRUE(labels.placeLabel(things[128], item(128)));
    // Half of 128 is added, giving 192, and the boxes already stored keep their index.
    EXPECT_EQ(labels.boxes.capacity(), 192);
    EXPECT_EQ(labels.boxes.count(), 129);
    EXPECT_EQ(labels.boxes[128].target, item(128));
    EXPECT_EQ(labels.boxes[0].target, item(0));

    // Resetting empties the list and clears its entries but keeps the grown capacity. The point
    // tested last lay inside the first label's box, rows 180 to 195, and now hits nothing.
    labels.boxes.reset();
    EXPECT_EQ(labels.boxes.capacity(), 192);
    EXPECT_EQ(labels.boxes.count(), 0);
    EXPECT_EQ(labels.boxes[150].target, (EntityRef{0, -1, false}));
    EXPECT_EQ(labels.hitTest(things[0].anchorX(), 190), (EntityRef{0, -1, false}));
}

TEST_F(MapLabelsTest, EdgesHitForOverlapButNotForThePointer) {
    LabelRect r{100, 100, 60, 16, 130, 108};
    labels.boxes.append(LabelBox{r, item(4), nullptr, 48});

    struct Click {
        int x, y;
        // For the pointer the box covers columns 100 to 159 and rows 100 to 115; column 160 and
        // row 116 are already outside.
        bool hit;
    } clicks[] = {{100, 100, true},  {159, 115, true}, {160, 108, false},
                  {130, 116, false}, {99, 108, false}, {130, 99, false}};
    for (const Click& c : clicks) {
        const EntityRef got = labels.hitTest(c.x, c.y);
        EXPECT_EQ(got == item(4), c.hit) << c.x << "," << c.y;
        if (!c.hit) {
            EXPECT_EQ(got, (EntityRef{0, -1, false}));
        }
    }

    // The answer is the index of the box that is hit, -1 for a free place, or -2 when the
    // rectangle leaves the margins. The fourth one ends at 800, past the limit of 794.
    struct Candidate {
        LabelRect rect;
        int answer;
    } candidates[] = {
        {{160, 100, 40, 16, 180, 108}, 0},    // its left edge on the box's right edge
        {{161, 100, 40, 16, 181, 108}, -1},   // one pixel clear
        {{60, 84, 40, 16, 80, 92}, 0},        // bottom-right corner on the box's corner
        {{700, 100, 100, 16, 750, 108}, -2},  // runs past the right margin
        {{20, 100, 200, 16, 120, 108}, 0},    // corners outside, an edge point inside
        {{0, 100, 40, 16, 20, 108}, -2},      // left of the margin
        {{60, 200, 40, 16, 80, 208}, -1},     // far below
    };
    for (const Candidate& c : candidates) {
        EXPECT_EQ(labels.findOverlap(c.rect), c.answer) << c.rect.x << "," << c.rect.y;
    }
}

}  // namespace
