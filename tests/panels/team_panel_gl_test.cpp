// The team panel drawn for real from the data kit's pictures in the right dock: its alpha pass,
// drawn after the tooltip, leaves the colours of a tooltip over its picture as they were.
#include <gtest/gtest.h>

#include <memory>

#include "common/ArchiveSet.h"
#include "gfx/ImageLoader.h"
#include "gfx/RenderContext.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitPictures.h"
#include "panels/TeamPanel.h"
#include "support/GlWindow.h"
#include "support/KitArchives.h"
#include "support/TempDir.h"
#include "ui/Panel.h"
#include "ui/PanelPopups.h"
#include "ui/Rect.h"
#include "ui/TooltipUnderMask.h"
#include "world/assets/InterfaceGraphics.h"
#include "world/assets/ResourceManager.h"

namespace {

class TeamPanelGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(testsupport::kWindowWidth, testsupport::kWindowHeight);
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addColourMixes(kit);
        datakit::addInterfacePictures(kit);
        datakit::addFonts(kit);
        ASSERT_TRUE(testsupport::openKitArchives(kit, dir_));
        ResourceManager::instance().setInterfaceGraphics(std::make_unique<InterfaceGraphics>());
    }
    void TearDown() override {
        Tooltip::global().clear();
        ResourceManager::destroyInstance();
        ImageLoader::destroyInstance();
        ArchiveSet::instance().closeAll();
    }

    testsupport::TempDir dir_;
};

TEST_F(TeamPanelGlTest, ATooltipDrawnBeforeTheMaskPassKeepsItsPixels) {
    // The interface margin of an 800-pixel canvas is 80: the right dock starts at 440.
    TeamPanel team(80);
    ASSERT_NE(ResourceManager::instance().interfaceGraphics()->textureForSlot(TeamPanel::kPicture),
              nullptr);
    testsupport::prepare2dWindow(testsupport::kWindowWidth, testsupport::kWindowHeight);
    team.render(nullptr);
    Tooltip& tooltip = Tooltip::global();
    tooltip.clear();
    tooltip.addLine("CLOSE PANEL");
    tooltip.addLine("HOT KEY : 'ESC'");
    // Over the middle of the panel's picture.
    tooltip.setAnchor(Rect{560, 150, 80, 20});
    RenderContext context(ImageLoader::instance().townPalette());
    const Rect dock{440, 0, Panel::kDockWidth, Panel::kDockHeight};
    const testsupport::TooltipUnderMask seen =
        testsupport::drawTooltipUnderMask(context, dock, [&] { team.renderMask(&context); });
    ASSERT_GT(seen.tooltipOverPanel, 0) << "the tooltip does not reach the team panel";
    EXPECT_EQ(seen.changedByMask, 0) << "points of the window the mask pass drew in colour";
}

}  // namespace
