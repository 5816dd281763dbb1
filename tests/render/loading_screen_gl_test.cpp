// The loading screen drawn for real from the data kit's pictures and palettes and read back:
// each transition's picture in its own colour, the frame around it and the progress bar.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "common/ArchiveSet.h"
#include "gfx/ImageLoader.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitLoading.h"
#include "mkdata/KitPictures.h"
#include "render/LoadingScreen.h"
#include "render/RenderManager.h"
#include "render/base/ScreenOffsets.h"
#include "support/GlWindow.h"
#include "support/TempDir.h"
#include "world/Level.h"
#include "world/TileGrid.h"

namespace {

using KitRgb = datakit::Rgb;

// Compares red, green and blue only, so alpha never counts. Each channel may differ by up to 8
// either way: with 100 wanted, 92 and 108 match and 91 does not.
bool near(const std::array<std::uint8_t, 4>& pixel, const KitRgb& want) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(pixel[c] - want[c]) > 8) return false;
    }
    return true;
}

::testing::AssertionResult pixelIs(int x, int y, const KitRgb& want) {
    const auto p = testsupport::windowPixel(x, y);
    if (near(p, want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is " << int(p[0]) << "," << int(p[1]) << ","
           << int(p[2]) << ", wanted " << int(want[0]) << "," << int(want[1]) << ","
           << int(want[2]);
}

// Writes a fresh kit of archives for each test and draws from it through a real RenderManager. The
// archive set, image loader and screen offsets are shared by the whole process, so TearDown has to
// undo what SetUp did to them.
class LoadingScreenGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(800, 600);
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addColourMixes(kit);
        datakit::addInterfacePictures(kit);
        datakit::addLoadingPictures(kit);
        ASSERT_TRUE(kit.write(dir_.path()));
        // Archives left open by earlier code would otherwise stay in the shared set, so it is
        // emptied before the two files just written are opened.
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll(
            {dir_.file("Data/game_data/data.mpq"), dir_.file("zarvdat.mpq")}));
        ScreenOffsets::setUp(800, 600, 800, 600);
        manager_ = std::make_unique<RenderManager>();
    }
    // The manager goes first, while the offsets, loader and archives it worked with still exist.
    // The archives are closed here, before dir_ is destroyed along with the fixture.
    void TearDown() override {
        manager_.reset();
        ScreenOffsets::release();
        ImageLoader::destroyInstance();
        ArchiveSet::instance().closeAll();
    }

    void drawFrame() {
        testsupport::prepare2dWindow(800, 600);
        manager_->render(nullptr);
    }

    testsupport::TempDir dir_;
    std::unique_ptr<RenderManager> manager_;
};

TEST_F(LoadingScreenGlTest, TownEntryShowsItsPictureFrameAndProgress) {
    manager_->startTransition(false, 0, 0);
    EXPECT_EQ(manager_->mode(), RenderManager::kTransition);
    ASSERT_EQ(manager_->loadingPicture(), 0);
    EXPECT_FALSE(manager_->loadingScreen().menuFlag());
    EXPECT_FALSE(manager_->loadingScreen().barAtTop());
    // Half of the 537-pixel bar is 268.5, which is cut to 268.
    manager_->setLoadingProgress(50);
    drawFrame();

    const KitRgb picture = datakit::loadingPictureColour(0);
    const KitRgb bar = datakit::loadingBarColour(0);
    const KitRgb black{0, 0, 0};
    // A 640 x 480 picture centred in 800 x 600 starts at (80, 60) and ends at (719, 539). The two
    // samples lie just inside opposite corners.
    EXPECT_TRUE(pixelIs(80 + 16, 60 + 16, picture));
    EXPECT_TRUE(pixelIs(80 + 639 - 8, 60 + 479 - 8, picture));
    // The bar: 268 of 537 pixels at (131, 479), 25 high.
    EXPECT_TRUE(pixelIs(131 + 1, 479 + 1, bar));
    // Column 398 is the last one filled, since the bar runs from 131 to 398. Row 502 is the last
    // but one of its 25 rows, 479 to 503.
    EXPECT_TRUE(pixelIs(131 + 267, 479 + 23, bar));
    EXPECT_TRUE(pixelIs(131 + 270, 479 + 12, picture));
    EXPECT_TRUE(pixelIs(131 + 1, 479 + 26, picture));
    // The frame: three pixels around the picture, neither black nor the picture's colour.
    for (auto xy : {std::array<int, 2>{78, 300}, {721, 300}, {400, 58}, {400, 541}}) {
        const auto p = testsupport::windowPixel(xy[0], xy[1]);
        EXPECT_FALSE(near(p, black)) << xy[0] << "," << xy[1];
        EXPECT_FALSE(near(p, picture)) << xy[0] << "," << xy[1];
    }
    // The frame takes columns 77 to 79 and 720 to 722, and rows 540 to 542 below, so these three
    // points lie just beyond it.
    EXPECT_TRUE(pixelIs(76, 300, black));
    EXPECT_TRUE(pixelIs(724, 300, black));
    EXPECT_TRUE(pixelIs(400, 545, black));

    // The picture's palette was only lent: the loader is back on its default one.
    EXPECT_EQ(ImageLoader::instance().currentPalette(), ImageLoader::instance().generalPalette());
}

TEST_F(LoadingScreenGlTest, LeavingADungeonShowsItsPictureWithTheBarAtTheTop) {
    manager_->startTransition(true, 1, 0);
    ASSERT_EQ(manager_->loadingPicture(), 2);
    EXPECT_TRUE(manager_->loadingScreen().barAtTop());
    manager_->setLoadingProgress(100);
    drawFrame();
    // At 100 the bar fills all 537 columns, 131 to 667: 667 still has the bar's colour and 669
    // already shows the picture.
    EXPECT_TRUE(pixelIs(131 + 536, 95 + 10, datakit::loadingBarColour(2)));
    EXPECT_TRUE(pixelIs(131 + 538, 95 + 10, datakit::loadingPictureColour(2)));
    // This point lies within the bar's place on the town entry picture, so the bar has moved up
    // rather than been drawn twice.
    EXPECT_TRUE(pixelIs(131 + 10, 479 + 10, datakit::loadingPictureColour(2)));
}

TEST_F(LoadingScreenGlTest, ChangingLevelReleasesThePictures) {
    manager_->startTransition(false, 5, 0);
    ASSERT_EQ(manager_->loadingPicture(), 3);
    ASSERT_TRUE(manager_->loadingScreen().hasPictures());
    Level level(std::make_unique<TileGrid>(nullptr, nullptr, nullptr, 4, 4));
    level.dungeonType = 2;
    ASSERT_TRUE(manager_->changeLevel(level));
    EXPECT_FALSE(manager_->loadingScreen().hasPictures());
    EXPECT_TRUE(manager_->loadingScreen().menuFlag());
    drawFrame();
    EXPECT_TRUE(pixelIs(80 + 16, 60 + 16, KitRgb{0, 0, 0}));
}

TEST_F(LoadingScreenGlTest, MenusAreDrawnThroughTheInstalledDrawingWhileNoPictureIsUp) {
    drawFrame();  // nothing installed: the menus leave the screen black
    EXPECT_TRUE(pixelIs(80 + 16, 60 + 16, KitRgb{0, 0, 0}));

    // The installed drawing keeps a reference to this counter, so no frame may be drawn once the
    // test body has returned.
    int menuFrames = 0;
    manager_->loadingScreen().setMenuDrawing([&](RenderContext*) { ++menuFrames; });
    drawFrame();
    EXPECT_EQ(menuFrames, 1);
    manager_->startTransition(false, 0, 0);
    drawFrame();
    EXPECT_EQ(menuFrames, 1) << "a transition's picture takes the menus' place";
    EXPECT_TRUE(pixelIs(80 + 16, 60 + 16, datakit::loadingPictureColour(0)));
    // Clearing the level ends the transition but keeps the installed drawing, so the next frame
    // raises the count to 2.
    manager_->clearLevel();
    drawFrame();
    EXPECT_EQ(menuFrames, 2);
}

TEST_F(LoadingScreenGlTest, LeavingAnEntryThatNeverLoadedGoesBackToTheMenus) {
    manager_->startTransition(false, 0, 0);
    ASSERT_FALSE(manager_->loadingScreen().menuFlag());
    manager_->clearLevel();
    EXPECT_EQ(manager_->mode(), RenderManager::kStart);
    EXPECT_TRUE(manager_->loadingScreen().menuFlag());
    EXPECT_FALSE(manager_->loadingScreen().hasPictures());
}

}  // namespace
