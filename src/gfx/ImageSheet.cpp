// Frame lookup and drawing of sheets.
#include "gfx/ImageSheet.h"

namespace {

SheetLayout layoutOf(const SheetBuild& b) {
    return SheetLayout::make(b.pageWidths, b.pageHeights, b.pixels.w, b.pixels.h, b.frameCount,
                             b.framesPerPage);
}

}  // namespace

ImageSheet::ImageSheet(std::unique_ptr<SheetBuild> build)
    : Image(std::move(build)), layout_(layoutOf(static_cast<const SheetBuild&>(*build_))) {}

void ImageSheet::drawFrame(int n, int x, int y, bool lit) {
    if (!hasFrame(n)) return;
    workTexcoords_ = layout_.cellTexcoords(n);
    workRect_ = PixelRect{x, y, build_->pixels.w, build_->pixels.h};
    drawWith(layout_.frames[n].page, lit);
}

void ImageSheet::frameTexCoords(int n, int sx, int sy, int w, int h) {
    if (!hasFrame(n)) return;
    workTexcoords_ =
        layout_.partTexcoords(n, sx, sy, w, h, build_->pageWidths, build_->pageHeights);
}

void ImageSheet::drawFramePart(int n, int x, int y, int sx, int sy, int w, int h, bool lit) {
    if (!hasFrame(n)) return;
    frameTexCoords(n, sx, sy, w, h);
    workRect_ = PixelRect{x, y, w, h};
    drawWith(layout_.frames[n].page, lit);
}
