// The HUD drawn for real from the data kit's frame picture at its place in play: the backdrop,
// the orbs by the hero's life and mana, the chat box left clear and the belt's item icons, and
// its alpha pass leaving the colours of a tooltip over it as they were.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/ArchiveSet.h"
#include "common/Errors.h"
#include "common/InputEvents.h"
#include "gfx/ImageLoader.h"
#include "gfx/RenderContext.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitHudPicture.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitPictures.h"
#include "render/base/ScreenOffsets.h"
#include "support/GlWindow.h"
#include "support/KitArchives.h"
#include "support/TempDir.h"
#include "support/WorldDoubles.h"
#include "ui/FrameTexturePieces.h"
#include "ui/HudPanel.h"
#include "ui/HudWorldDouble.h"
#include "ui/PanelPopups.h"
#include "ui/Rect.h"
#include "ui/TooltipUnderMask.h"
#include "world/assets/ResourceManager.h"

namespace {

class HudPanelGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(800, 600);
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addColourMixes(kit);
        datakit::addInterfacePictures(kit);
        datakit::addFonts(kit);
        ASSERT_TRUE(testsupport::openKitArchives(kit, dir_));
        auto world = std::make_unique<hudtest::WorldDouble>();
        world_ = world.get();
        // The interface margin of an 800-pixel canvas is 80; the HUD's y is always 120.
        hud_ = std::make_unique<HudPanel>(std::move(world), 80, 120);
    }
    void TearDown() override {
        hud_.reset();
        Tooltip::global().clear();
        ResourceManager::destroyInstance();
        ImageLoader::destroyInstance();
        ArchiveSet::instance().closeAll();
    }
    void draw() {
        testsupport::prepare2dWindow(800, 600);
        hud_->render(nullptr);
        hud_->renderOverlay(nullptr);
    }
    static int distance(const std::array<std::uint8_t, 4>& p, const datakit::Rgba& c) {
        return std::abs(p[0] - c[0]) + std::abs(p[1] - c[1]) + std::abs(p[2] - c[2]);
    }

    testsupport::TempDir dir_;
    hudtest::WorldDouble* world_ = nullptr;
    std::unique_ptr<HudPanel> hud_;
};

TEST_F(HudPanelGlTest, BackdropOrbsAndChatBoxAtThePlayPosition) {
    world_->lifeValue = 100;
    world_->maxLifeValue = 100;
    world_->manaValue = 0;
    draw();
    // The first draw made the interface pictures and left them with the resource manager.
    ASSERT_NE(ResourceManager::instance().interfaceGraphics(), nullptr);
    // HUD point (60, 360) is plain backdrop.
    EXPECT_LT(distance(testsupport::windowPixel(80 + 60, 120 + 360), datakit::kHudBackdropColour),
              30);
    // The full life orb fills its socket, centred 2 pixels right of the origin, 393 below it.
    const auto life = testsupport::windowPixel(80 + 2, 120 + 393);
    EXPECT_GT(life[0], 150);
    EXPECT_LT(life[2], 80);
    // The empty mana orb leaves its socket dark.
    const auto mana = testsupport::windowPixel(80 + 653, 120 + 393);
    EXPECT_LT(mana[0] + mana[1] + mana[2], 90);
    // The chat box shows the black drawn behind the chat lines.
    const auto chat = testsupport::windowPixel(80 + 300, 120 + 420);
    EXPECT_EQ(chat[0] + chat[1] + chat[2], 0);
}

TEST_F(HudPanelGlTest, BeltPocketsShowTheirItemsIcons) {
    testsupport::RecordingItem potions[2];
    world_->belt[0] = &potions[0];
    world_->belt[1] = &potions[1];
    draw();
    // Each icon lies on the pocket a press hits.
    EXPECT_EQ(world_->log, (std::vector<std::string>{"icon 247,478", "icon 276,478"}));
}

// The tooltip of the CHAR button rises over the HUD's top rows; the HUD's mask pass, drawn
// after it, writes only alpha and leaves its shade and letters on the window.
TEST_F(HudPanelGlTest, ATooltipDrawnBeforeTheMaskPassKeepsItsPixels) {
    draw();
    MouseEvent overCharButton;
    overCharButton.x = 123;
    overCharButton.y = 368;
    ASSERT_TRUE(hud_->onMouseMove(overCharButton));
    ASSERT_EQ(Tooltip::global().line(0), "CHARACTER INFORMATION");
    RenderContext context(ImageLoader::instance().townPalette());
    namespace ft = frametexture;
    const Rect backdrop{80 + ft::kHudBackdropScreenX, 120 + ft::kHudBackdropScreenY,
                        ft::kHudBackdrop.width, ft::kHudBackdrop.height};
    const testsupport::TooltipUnderMask seen =
        testsupport::drawTooltipUnderMask(context, backdrop, [&] { hud_->renderMask(&context); });
    ASSERT_GT(seen.tooltipOverPanel, 0) << "the tooltip does not reach the HUD's backdrop";
    EXPECT_EQ(seen.changedByMask, 0) << "points of the window the mask pass drew in colour";
}

TEST_F(HudPanelGlTest, MissingOrDamagedInterfacePicturesRaiseTheirErrors) {
    // A kit without the interface pictures, and one whose frame picture is cut short.
    for (bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        ArchiveSet::instance().closeAll();
        testsupport::TempDir other;
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        if (damaged) {
            datakit::addColourMixes(kit);
            datakit::addInterfacePictures(kit);
            std::vector<std::uint8_t> png = datakit::hudFramePicture();
            png.resize(png.size() / 3);
            kit.add(datakit::KitArchive::Data, "ctrlpan\\modernui.png", png);
        }
        ASSERT_TRUE(kit.write(other.path()));
        ASSERT_TRUE(ArchiveSet::instance().openAll(
            {other.file("Data/game_data/data.mpq"), other.file("zarvdat.mpq")}));
        // A file not there is the file error; a file there that makes no picture the
        // graphics error.
        if (damaged) {
            EXPECT_THROW(hud_->render(nullptr), gfxerror::gfxError);
        } else {
            EXPECT_THROW(hud_->render(nullptr), fileerror::fileError);
        }
        EXPECT_EQ(ResourceManager::instance().interfaceGraphics(), nullptr);
    }
}

}  // namespace
