// The level renderer drawing for real: floors and walls from RGBA tile pages land at the cells
// the map has them, lit by their corners and see-through where the sight asks.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "gfx/DrawPrimitives.h"
#include "gfx/ImageSheet.h"
#include "gfx/TextureBuild.h"
#include "render/SceneDoubles.h"
#include "render/base/TilePagePlan.h"
#include "render/base/TilePageSink.h"
#include "render/TypeRenderers.h"
#include "support/GlWindow.h"

namespace {

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;
using testsupport::Pixel;

// A sheet of solid cells, one colour a frame, on pages made by the tileset's own sink.
std::unique_ptr<ImageSheet> solidSheet(int w, int h, const std::vector<Pixel>& colours) {
    const TilePagePlan plan = TilePagePlan::make(static_cast<int>(colours.size()), w, h);
    auto build = std::make_unique<SheetBuild>(static_cast<int>(plan.pages.size()));
    build->setSize(true, w, h);
    build->columnsPerPage = plan.cellsPerRow;
    build->rowsPerPage = plan.rowsPerPage;
    build->frameCount = static_cast<int>(colours.size());
    build->framesPerPage = plan.cellsPerPage;
    for (std::size_t p = 0; p < plan.pages.size(); ++p) {
        const TilePage& page = plan.pages[p];
        std::vector<std::uint8_t> texels(static_cast<std::size_t>(page.width) * page.height * 4, 0);
        for (int k = 0; k < page.cellCount; ++k) {
            const int cx = (k % page.columns) * w, cy = (k / page.columns) * h;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    std::copy(colours[page.firstCell + k].begin(),
                              colours[page.firstCell + k].end(),
                              texels.begin() + ((cy + y) * page.width + cx + x) * 4);
        }
        build->pageWidths[p] = static_cast<float>(page.width);
        build->pageHeights[p] = static_cast<float>(page.height);
        build->textureIds[p] = glTilePageSink().upload(texels.data(), page.width, page.height);
    }
    return std::make_unique<ImageSheet>(std::move(build));
}

TEST(LevelRendererGlTest, FloorsAndWallsAreDrawnAtTheirCellsInTheirColours) {
    KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
    testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
    const Pixel red{200, 0, 0, 255}, green{0, 200, 0, 255}, blue{0, 0, 200, 255};
    TileSheets sheets;
    sheets.floorSheet = solidSheet(64, 32, {red, green, red});
    sheets.leftFrameOfPiece = {-1, -1, 0};
    sheets.rightFrameOfPiece = {-1, -1, -1};
    sheets.wholeFrameOfPiece = {-1, -1, -1};
    sheets.leftSheet = solidSheet(32, 160, {blue});
    rendertest::FakeScene scene(2, 1, 40, 40);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y) {
            scene.setTile(x, y, 5, 0);
            scene.cell(x, y).light = {1.0f, 1.0f, 1.0f, 1.0f};
        }
    scene.setTile(10, 10, 5, 1);
    scene.setTile(14, 14, 5, 2);
    scene.cell(6, 6).light = {0.5f, 0.5f, 0.5f, 1.0f};
    for (int d : {-1, 1}) {
        scene.cell(6 + d, 6).light = {0.5f, 0.5f, 0.5f, 1.0f};
        scene.cell(6, 6 + d).light = {0.5f, 0.5f, 0.5f, 1.0f};
    }
    scene.camX = -400;  // cell (x, y) at canvas (32 (y - x) + 368, 16 (x + y))
    scene.camY = 0;
    scene.heroX = scene.heroY = 10;
    std::unique_ptr<LevelRenderer> renderer = makeLevelRenderer(scene, sheets, glTileDrawer());
    renderer->drawWorld();
    resetColor();

    // The cells' boxes overlap as rectangles; the upper middle of a box is covered only by
    // cells drawn before it.
    auto centre = [](int x, int y) {
        return testsupport::windowPixel(32 * (y - x) + 368 + 32, 16 * (x + y) + 8);
    };
    EXPECT_EQ(centre(10, 10), (Pixel{0, 200, 0, 255}));
    EXPECT_EQ(centre(9, 10), (Pixel{200, 0, 0, 255}));  // clear of the wall of (14, 14)
    EXPECT_EQ(centre(6, 6)[0], 100);                   // lit at half
    // The wall half of (14, 14) stands 128 pixels above its cell, 32 wide.
    const Pixel wall = testsupport::windowPixel(368 + 16, 16 * 28 - 128 + 40);
    EXPECT_EQ(wall, (Pixel{0, 0, 200, 255}));
    EXPECT_EQ(renderer->tilesDrawn() > 0, true);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
