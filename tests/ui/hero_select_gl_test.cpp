// The hero selection drawn for real with the data kit's fonts: the classes a new hero cannot
// take stand dimmed beside the ones it can.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gfx/Image.h"
#include "gfx/ImageLoader.h"
#include "gfx/RenderContext.h"
#include "support/GlWindow.h"
#include "support/KitFiguresGlTest.h"
#include "ui/HeroSelectScreen.h"
#include "ui/HeroSelectDoubles.h"
#include "ui/HeroSelectTables.h"
#include "ui/SwitcherDouble.h"
#include "world/assets/ResourceManager.h"
#include "world/assets/UiArtCache.h"

namespace {

class HeroSelectGlTest : public testsupport::KitFiguresGlTest {
  protected:
    void SetUp() override {
        KitFiguresGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ImageLoader::destroyInstance();
        context_ = std::make_unique<RenderContext>(ImageLoader::instance().townPalette());
        // The screen's pictures are left out: the text stands on the cleared window.
        ResourceManager::instance().setUiArtCache(std::make_unique<UiArtCache>(
            [](const std::string&, bool) { return std::unique_ptr<Image>(); }));
    }
    void TearDown() override {
        context_.reset();
        KitFiguresGlTest::TearDown();
    }

    std::unique_ptr<RenderContext> context_;
};

// Of the six class rows, the last three are written in the fonts' dimmed colour: on the kit,
// their letters are less than 0.6 as bright as the letters of the first three, which all share
// one colour.
TEST_F(HeroSelectGlTest, TheClassesThatCannotBeChosenAreDimmed) {
    SwitcherDouble menus;
    NoGameStart game;
    OneHeroSlots slots;
    HeroSelectScreen heroes(80, 60, menus, game, &slots);
    heroes.onEnter();
    heroes.showClassPage();
    ASSERT_EQ(heroes.page(), HeroSelectScreen::kClassPage);
    testsupport::prepare2dWindow(800, 600);
    heroes.render(context_.get());

    // The mean brightness of a row's letters (every pixel that is not the black of the window
    // and the letters' shadow) and the colour of its first letter pixel.
    struct Letters {
        double brightness = 0;
        testsupport::Pixel first{};
        int pixels = 0;
    };
    auto lettersOf = [](const Rect& row) {
        Letters l;
        double sum = 0;
        for (int y = 60 + row.y; y < 60 + row.y + row.height; ++y)
            for (int x = 80 + row.x; x < 80 + row.x + row.width; ++x) {
                const testsupport::Pixel p = testsupport::windowPixel(x, y);
                if (p[0] + p[1] + p[2] < 30) continue;
                if (l.pixels++ == 0) l.first = p;
                sum += (p[0] + p[1] + p[2]) / 3.0;
            }
        if (l.pixels > 0) l.brightness = sum / l.pixels;
        return l;
    };
    const Letters warrior = lettersOf(heroselect::listRow(0));
    ASSERT_GT(warrior.pixels, 50);
    for (int r = 0; r < 6; ++r) {
        const Letters row = lettersOf(heroselect::listRow(r));
        ASSERT_GT(row.pixels, 50) << "row " << r;
        if (r < 3) {
            EXPECT_EQ(row.first, warrior.first) << "row " << r;
            EXPECT_NEAR(row.brightness, warrior.brightness, 1.0) << "row " << r;
        } else {
            EXPECT_LT(row.brightness, 0.6 * warrior.brightness) << "row " << r;
        }
    }
}

}  // namespace
