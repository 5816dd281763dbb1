// The target name bar: its width from the name, its colours and heights by kind, its life
// fraction and the lines under the name.
#include <gtest/gtest.h>

#include <string>

#include "gfx/Font.h"
#include "ui/TargetNameBar.h"
#include "world/Entity.h"

namespace {

// A monster as the bar reads it: its bar record and its three label lines.
class BarredEntity : public Entity {
  public:
    std::int32_t screenX() const override { return 0; }
    std::int32_t screenY() const override { return 0; }
    std::int32_t currentFrame() const override { return 0; }
    std::int32_t drawLayer() const override { return 3; }
    TilePoint cell() const override { return {}; }
    ImageSheet* texture() const override { return nullptr; }
    std::int32_t textureKind() const override { return 2; }
    void labelLine(std::int32_t line, std::string& out) const override { out = lines[line]; }
    bool targetBarInfo(TargetBarInfo& out) const override {
        // The record is copied out even when fills is false, so the layout has to go by the
        // returned value, not by what it finds in the record.
        out = info;
        return fills;
    }

    std::string lines[3] = {"ZOMBIE", "", ""};
    TargetBarInfo info;
    bool fills = true;
};

TEST(TargetNameBarTest, ANarrowNameGetsTheSmallestBarCentredOnTheCanvas) {
    BarredEntity m;
    m.lines[0] = "AB";
    // Guards the test's own premise: if the font made this name wider than 48, the smallest width
    // of 60 would not be what decides the bar.
    ASSERT_LE(Font::textWidth("AB", 0) + 12, 60);
    const TargetNameBarLayout bar = layoutTargetNameBar(m, 800);
    ASSERT_TRUE(bar.shown);
    EXPECT_EQ(bar.barWidth, 60);
    EXPECT_EQ(bar.barX, 400 - 30);
    EXPECT_EQ(bar.barY, 24);

    m.lines[0] = "THE DARKEST OF THE FALLEN ONES";
    const TargetNameBarLayout wide = layoutTargetNameBar(m, 1024);
    EXPECT_EQ(wide.barWidth, Font::textWidth(m.lines[0], 0) + 12);
    // The wide bar is centred by the canvas passed in, here 1024 / 2 = 512, and not by a fixed
    // middle.
    EXPECT_EQ(wide.barX, 512 - wide.barWidth / 2);
}

TEST(TargetNameBarTest, KindsChooseColourHeightAndWhereTheLinesStart) {
    struct Case {
        std::int32_t kind;
        TextColor colour;
        std::int32_t height, firstLineY;
    };
    // Kinds 0 to 2 differ only in colour. Kind 3 also has a bar two rows higher, and its first
    // line starts one row lower.
    const Case cases[] = {{0, 0, 16, 27}, {1, 3, 16, 27}, {2, 7, 16, 27}, {3, 4, 18, 28}};
    for (const Case& c : cases) {
        BarredEntity m;
        m.info.kind = c.kind;
        const TargetNameBarLayout bar = layoutTargetNameBar(m, 800);
        EXPECT_EQ(bar.colour, c.colour) << c.kind;
        EXPECT_EQ(bar.barHeight, c.height) << c.kind;
        // Only the first of the three default lines has text. The ASSERT also keeps lines[0] below
        // from reading an empty vector.
        ASSERT_EQ(bar.lines.size(), 1u);
        EXPECT_EQ(bar.lines[0].y, c.firstLineY) << c.kind;
    }
}

TEST(TargetNameBarTest, TheLifeBarFillsItsFractionOfTheWidth) {
    BarredEntity m;
    m.info.life = 30;
    m.info.maxLife = 90;
    const TargetNameBarLayout bar = layoutTargetNameBar(m, 800);
    EXPECT_TRUE(bar.lifeBar);
    // Life 30 of 90 fills a third of the width in whole pixels, so a bar 60 wide would fill 20.
    EXPECT_EQ(bar.fillWidth, bar.barWidth / 3);
    m.info.life = 0;
    EXPECT_EQ(layoutTargetNameBar(m, 800).fillWidth, 0);
    m.info.five = 4;  // no life bar
    EXPECT_FALSE(layoutTargetNameBar(m, 800).lifeBar);
}

TEST(TargetNameBarTest, AnEmptyLineTakesNoRoomAndAnEntityWithoutABarShowsNothing) {
    BarredEntity m;
    m.info.kind = 3;
    m.lines[0] = "BONEHEAD";
    // The middle line stays empty, so the third one moves up and becomes the second entry, 14 rows
    // under the first: 28 + 14 = 42.
    m.lines[2] = "HASTE, VAMPIRIC";
    const TargetNameBarLayout bar = layoutTargetNameBar(m, 800);
    ASSERT_EQ(bar.lines.size(), 2u);
    EXPECT_EQ(bar.lines[1].text, "HASTE, VAMPIRIC");
    EXPECT_EQ(bar.lines[1].y, 28 + 14);
    // The name and record are still there; the false return alone hides the bar.
    m.fills = false;
    EXPECT_FALSE(layoutTargetNameBar(m, 800).shown);
}

}  // namespace
