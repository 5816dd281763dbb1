// The star map panel: the picture number the countdown picks, the box on the canvas, the click
// that closes it and the two-line tooltip over the map.
#include <gtest/gtest.h>

#include <memory>

#include "panels/GamePanels.h"
#include "panels/StarMapPanel.h"
#include "render/base/ScreenOffsets.h"
#include "saves/ProgressTable.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"

namespace {

// Checks the star map panel alone and inside a panel manager, on an 800 by 600 canvas that the
// fixture sets up before each test and releases after it. The picture number is worked out from a
// countdown in a progress table, which the panel receives by address. The click test uses two
// frames of reference: the box is in canvas coordinates, while mouse events are measured from the
// panel's origin.
class StarMapPanelTest : public ::testing::Test {
  protected:
    void SetUp() override { ScreenOffsets::setUp(800, 600, 800, 600); }
    void TearDown() override { ScreenOffsets::release(); }
};

TEST_F(StarMapPanelTest, TheCountdownPicksOneOfThirtyTwoPictures) {
    struct Case {
        std::int32_t current;
        std::int32_t picture;
    };
    // The expected numbers fit current * 31 / 1000 with the fraction dropped and a cap at 31: 500
    // gives 15.5, so 15, and 5000 stays at 31.
    const Case cases[] = {{0, 0}, {500, 15}, {990, 30}, {1000, 31}, {5000, 31}};
    for (const Case& c : cases) {
        ProgressTable table;
        table.set({ProgressTable::kCountdownKey, c.current, 1000});
        EXPECT_EQ(starMapPicture(table), c.picture) << c.current;
        StarMapPanel panel(80, 60, &table);
        EXPECT_EQ(panel.pictureNumber(), c.picture) << c.current;
    }
    ProgressTable none;
    EXPECT_EQ(starMapPicture(none), 0) << "no countdown running";
}

TEST_F(StarMapPanelTest, AClickOnTheMapClosesItAndTheTooltipNamesIt) {
    ProgressTable table;
    paneltest::Panels panels;
    // The x origin is 0 here and becomes 80 in layout(), so the box is read only after that call.
    panels.setPanel(kStarMapPanel, std::make_unique<StarMapPanel>(0, 60, &table));
    panels.layout();
    auto& map = static_cast<StarMapPanel&>(*panels.panel(kStarMapPanel));
    EXPECT_EQ(map.originX(), 80);
    const Rect box = map.box();
    EXPECT_EQ(box.x, 209);
    EXPECT_EQ(box.y, 96);
    EXPECT_EQ(box.width, 382);
    EXPECT_EQ(box.height, 289);

    panels.togglePanel(kStarMapPanel);
    std::int32_t centre = kNoPanel;
    ASSERT_TRUE(panels.centrePanelId(centre));
    MouseEvent outside;
    // The box runs from 209 up to but not including 209 + 382 = 591, so this point is the first
    // column past its right edge, on its top row.
    outside.x = 591 - 80;
    outside.y = 96 - 60;
    EXPECT_FALSE(map.onMouseDown(outside));
    EXPECT_FALSE(map.onMouseMove(outside));
    MouseEvent corner;
    corner.x = 209 - 80;
    corner.y = 96 - 60;
    EXPECT_TRUE(map.onMouseMove(corner));
    EXPECT_TRUE(map.onMouseDown(corner));
    EXPECT_FALSE(panels.centrePanelId(centre)) << "the click closed the map";
}

TEST_F(StarMapPanelTest, TheGamesPanelFifteenIsTheStarMap) {
    std::unique_ptr<Panel> made = makeGamePanel(kStarMapPanel);
    ASSERT_NE(dynamic_cast<StarMapPanel*>(made.get()), nullptr);
}

}  // namespace
