// The floating texts drawn for real with the data kit's fonts over bright grounds (a lit floor,
// a pale wall or monster): each stands on the game's shade, which darkens the two pixels round
// its glyph cells as well, and reads on it at 4.5:1, in every colour a text rises in.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/ArchiveSet.h"
#include "common/CalculationModule.h"
#include "gfx/Color.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/ImageLoader.h"
#include "gfx/RenderContext.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitPictures.h"
#include "render/FloatingTexts.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "support/GlWindow.h"
#include "support/KitArchives.h"
#include "support/TempDir.h"
#include "support/TextReading.h"
#include "ui/Rect.h"

namespace {

class FloatingTextsGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(testsupport::kWindowWidth, testsupport::kWindowHeight);
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addColourMixes(kit);
        datakit::addFonts(kit);
        ASSERT_TRUE(testsupport::openKitArchives(kit, dir_));
        ImageLoader::destroyInstance();
        CalculationModule::buildTables();
        Camera::instance() = Camera{};
        ScreenOffsets::setUp(800, 600, 800, 600);
        context_ = std::make_unique<RenderContext>(ImageLoader::instance().townPalette());
    }
    void TearDown() override {
        context_.reset();
        ScreenOffsets::release();
        Camera::instance() = Camera{};
        ImageLoader::destroyInstance();
        ArchiveSet::instance().closeAll();
    }

    testsupport::TempDir dir_{false};
    std::unique_ptr<RenderContext> context_;
};

TEST_F(FloatingTextsGlTest, EachTextStandsOnTheShadeAndReadsOnItOverABrightGround) {
    const datakit::Rgb grounds[] = {{255, 255, 255}, {214, 190, 140}};
    constexpr int kWidth = testsupport::kWindowWidth, kHeight = testsupport::kWindowHeight;
    std::vector<std::uint8_t> picture;
    // A window point of the picture read back, y counted from the top.
    auto at = [&](int x, int y) {
        const std::size_t i = (std::size_t(kHeight - 1 - y) * kWidth + std::size_t(x)) * 4;
        return datakit::Rgb{picture[i], picture[i + 1], picture[i + 2]};
    };
    for (const datakit::Rgb& ground : grounds) {
        SCOPED_TRACE(testsupport::TextReading::describe(ground));
        testsupport::prepare2dWindow(kWidth, kHeight);
        applyColor(Color{ground[0] / 255.0f, ground[1] / 255.0f, ground[2] / 255.0f, 1.0f});
        drawFilledRect(0, 0, float(kWidth), float(kHeight));
        resetColor();
        // A text in each colour code, the medium font's among them, side by side.
        FloatingTextList list;
        list.enabled = true;
        for (int colour = 0; colour <= 5; ++colour) {
            list.add("-" + std::to_string(1234 + colour), colour, 1, 70 + 120 * colour, 300);
        }
        list.draw(context_.get());
        picture = testsupport::windowPixels(kWidth, kHeight);

        const std::vector<FloatingTextPlacement> placements = list.placements(kWidth);
        ASSERT_EQ(placements.size(), 6u);
        for (const FloatingTextPlacement& p : placements) {
            SCOPED_TRACE("colour " + std::to_string(p.colour));
            const FloatingTextShade& s = p.shade;
            // Round the glyph cells only the shade shows: no point of the two-pixel ring is
            // lighter than the ground under the shade's three quarters of black.
            int lit = 0;
            for (int y = s.y; y < s.y + s.height; ++y) {
                for (int x = s.x; x < s.x + s.width; ++x) {
                    const bool ring = x < s.x + 2 || x >= s.x + s.width - 2 || y < s.y + 2 ||
                                      y >= s.y + s.height - 2;
                    if (!ring) continue;
                    const datakit::Rgb c = at(x, y);
                    for (int k = 0; k < 3; ++k) {
                        if (c[k] > ground[k] / 4 + 3) {
                            ++lit;
                            break;
                        }
                    }
                }
            }
            EXPECT_EQ(lit, 0) << "points round the glyphs without the shade";
            EXPECT_EQ(testsupport::readText(at, {s.x, s.y, s.width, s.height}).fault(*p.text), "");
        }
    }
}

}  // namespace
