/*
 * Builds an image sheet in memory: the plan decides how many pages there are and which cell each
 * frame takes, the texel function fills the page buffers, and the finished pages are uploaded as
 * textures. The build record collects sizes, frame bounds and texture names on the way and is then
 * moved into the sheet. The upload needs a current GL context.
 */
#include "support/PackedSheet.h"

#include <vector>

#include "gfx/BoundTexture.h"
#include "gfx/FrameBands.h"
#include "gfx/ImageSheet.h"
#include "gfx/OpaqueBounds.h"
#include "gfx/SheetPlan.h"
#include "gfx/TextureUpload.h"

namespace testsupport {

std::unique_ptr<ImageSheet> packedSheet(int n, int w, int h, const TexelOf& texelOf, SheetLook look,
                                        bool nearest) {
    SheetPlan plan;
    SheetPlan::make(n, w, h, plan);
    auto build = std::make_unique<SheetBuild>(plan.pageCount);
    build->rowsPerPage = plan.perColumn;
    build->columnsPerPage = plan.perRow;
    build->frameCount = n;
    build->framesPerPage = plan.perPage;
    std::vector<std::vector<std::uint8_t>> pages;
    for (int p = 0; p < plan.pageCount; ++p) {
        build->pageWidths[p] = static_cast<float>(plan.pageWidth(p));
        build->pageHeights[p] = static_cast<float>(plan.pageHeight(p));
        // Zeroed RGBA bytes, so page space outside the frames stays transparent.
        pages.emplace_back(static_cast<std::size_t>(plan.pageWidth(p)) * plan.pageHeight(p) * 4, 0);
    }
    build->setSize(true, w, h);
    for (int k = 0; k < n; ++k) {
        const SheetCell cell = plan.cellOf(k);
        const int pw = plan.pageWidth(cell.page), ph = plan.pageHeight(cell.page);
        std::uint8_t* page = pages[cell.page].data();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::array<std::uint8_t, 4> texel = texelOf(k, x, y);
                // With 32 x 32 frames on a page 128 wide, texel (3, 4) of the cell in row 1,
                // column 2 starts at byte ((32 + 4) * 128 + 64 + 3) * 4 = 18700.
                std::uint8_t* t =
                    page +
                    (static_cast<std::size_t>(cell.row * h + y) * pw + cell.column * w + x) * 4;
                for (int c = 0; c < 4; ++c) t[c] = texel[static_cast<std::size_t>(c)];
            }
        // The scans read the page, so they follow the frame's texel loops; taking k in order makes
        // visible[k] the box of frame k.
        if (look == SheetLook::AsLoaded) {
            build->visible.push_back(
                opaqueBounds(page, pw, ph, cell.column * w, cell.row * h, w, h));
            appendFrameBands(page, pw, ph, cell.column * w, cell.row * h, w, h, build->bands);
        }
    }
    for (int p = 0; p < plan.pageCount; ++p) {
        build->textureIds[p] = newTextureName();
        uploadPage(build->textureIds[p], plan.pageWidth(p), plan.pageHeight(p), pages[p].data(),
                   PixelLayout::Rgba, false);
        if (nearest) {
            boundtexture::bind(build->textureIds[p]);
            boundtexture::pinNearest(build->textureIds[p]);
        }
    }
    return std::make_unique<ImageSheet>(std::move(build));
}

}  // namespace testsupport
