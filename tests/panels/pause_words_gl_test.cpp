// The pause's two lines drawn for real with the data kit's fonts over grounds the world may
// show, from the town's grass and streets to white: both read at 4.5:1 on what they stand on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/ImageLoader.h"
#include "gfx/RenderContext.h"
#include "mkdata/KitLevels.h"
#include "panels/PausePanel.h"
#include "support/GlWindow.h"
#include "support/KitFiguresGlTest.h"
#include "support/TextReading.h"

namespace {

// Draws the pause panel over plain grounds in a real window and reads the pixels back to judge
// whether its text can be told from what lies behind. For each ground the test fills the window,
// renders the panel at a fixed origin, works out the rectangle of each line from its font and
// hands it to the text reader. The palette comes from the kit's images, so the base fixture has to
// be ready before the render context is made.
class PauseWordsGlTest : public testsupport::KitFiguresGlTest {
  protected:
    void SetUp() override {
        KitFiguresGlTest::SetUp();
        // A skip or fatal failure in the base's SetUp doesn't end this one, so it has to stop
        // itself before it loads images.
        if (IsSkipped() || HasFatalFailure()) return;
        // Drops a loader left by an earlier test, so the palette is read afresh from the kit's
        // data.
        ImageLoader::destroyInstance();
        context_ = std::make_unique<RenderContext>(ImageLoader::instance().townPalette());
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the context goes before the base it was built
        // on.
        context_.reset();
        KitFiguresGlTest::TearDown();
    }

    std::unique_ptr<RenderContext> context_;
};

TEST_F(PauseWordsGlTest, BothLinesReadOnAnyGround) {
    const datakit::TownTileColours town = datakit::townTileColours();
    const datakit::Rgb grounds[] = {town.grass, town.street, {255, 255, 255}, {150, 150, 150}};
    constexpr int kOriginX = 80, kOriginY = 60;
    struct Line {
        const char* name;
        const char* text;
        int font, y;
    };
    const Line lines[] = {
        {"PAUSED", PausePanel::kPausedText, fonts::kBig, PausePanel::kPausedY},
        {"the way on", PausePanel::kContinueText, fonts::kMedium, PausePanel::kContinueY},
    };
    auto at = [](int x, int y) {
        const testsupport::Pixel p = testsupport::windowPixel(x, y);
        return datakit::Rgb{p[0], p[1], p[2]};
    };
    for (const datakit::Rgb& ground : grounds) {
        testsupport::prepare2dWindow(testsupport::kWindowWidth, testsupport::kWindowHeight);
        // Colour bytes are scaled to the 0 to 1 range, so 255 becomes 1.0 and 150 about 0.59.
        applyColor(Color{ground[0] / 255.0f, ground[1] / 255.0f, ground[2] / 255.0f, 1.0f});
        drawFilledRect(0, 0, float(testsupport::kWindowWidth), float(testsupport::kWindowHeight));
        // Without this the ground's colour would stay current and could tint the panel drawn next.
        resetColor();
        PausePanel pause;
        pause.setPosition(kOriginX, kOriginY);
        pause.render(context_.get());
        for (const Line& line : lines) {
            const int width = Font::textWidth(line.text, line.font);
            // The line is centred, so it starts half its width left of the centre: a width of 101
            // begins 50 pixels before it, as the division drops the half. The origin is added
            // because pixels are read in window coordinates.
            const Rect r{kOriginX + PausePanel::kCentreX - width / 2, kOriginY + line.y, width,
                         fonts::fontSpec(line.font).cellHeight};
            // An empty string means no fault; otherwise the text names the line, and the message
            // adds the ground.
            EXPECT_EQ(testsupport::readText(at, r).fault(line.name), "")
                << testsupport::TextReading::describe(ground);
        }
    }
}

}  // namespace
