// Frame lookup and drawing of sheets.
#include "gfx/ImageSheet.h"

#include "gfx/SheetQueue.h"

namespace {

// The build's pixels hold the size of one cell here, not of a page.
SheetLayout layoutOf(const SheetBuild& b) {
    return SheetLayout::make(b.pageWidths, b.pageHeights, b.pixels.w, b.pixels.h, b.frameCount,
                             b.framesPerPage);
}

}  // namespace

// The base class is initialised first and takes the build, so layout_ must read build_ and not the
// moved-from parameter. The casts hold because the parameter is a SheetBuild.
ImageSheet::ImageSheet(std::unique_ptr<SheetBuild> build)
    : Image(std::move(build)), layout_(layoutOf(static_cast<const SheetBuild&>(*build_))) {
    const SheetBuild& sheet = static_cast<const SheetBuild&>(*build_);
    // Each per-frame table is kept only if its length fits the frame count; otherwise it stays
    // empty and lookups fall back.
    if (static_cast<int>(sheet.visible.size()) == frameCount()) visible_ = sheet.visible;
    if (sheet.bands.size() ==
        static_cast<std::size_t>(frameCount()) * bandsPerFrame(build_->pixels.h))
        bands_ = sheet.bands;
    if (!bands_.empty()) {
        const int perFrame = bandsPerFrame(build_->pixels.h);
        // Frames start as cut out, and one translucent band clears the mark. With 4 bands to a
        // frame, band 9 belongs to frame 2.
        cutOut_.assign(static_cast<std::size_t>(frameCount()), 1);
        for (std::size_t k = 0; k < bands_.size(); ++k)
            if (bands_[k].translucent) cutOut_[k / static_cast<std::size_t>(perFrame)] = 0;
    }
    if (static_cast<int>(sheet.diamonds.size()) == frameCount()) diamonds_ = sheet.diamonds;
}

ImageSheet::~ImageSheet() {
    // Runs before the base class is destroyed, so build_ still exists while the queue lets go of
    // this sheet.
    worldSheets().release(*this);
}

// Points into bands_, so it is valid only while the sheet lives.
const FrameBand* ImageSheet::frameBands(int n) const {
    if (!hasFrame(n) || bands_.empty()) return nullptr;
    return &bands_[static_cast<std::size_t>(n) * bandsPerFrame(build_->pixels.h)];
}

// A frame number outside the sheet also gives the whole cell.
PixelRect ImageSheet::visiblePart(int n) const {
    if (hasFrame(n) && !visible_.empty()) return visible_[n];
    return PixelRect{0, 0, build_->pixels.w, build_->pixels.h};
}

void ImageSheet::drawFrame(int n, int x, int y, bool lit) {
    if (!hasFrame(n)) return;
    const TexRect whole = layout_.cellTexcoords(n);
    const PixelRect frameRect{x, y, build_->pixels.w, build_->pixels.h};
    // Corner colours are spread over the whole frame: a smaller quad would change them.
    if (visible_.empty() || colourMode_ == kImageColourCorners) {
        workTexcoords_ = whole;
        workRect_ = frameRect;
        drawWith(layout_.frames[n].page, lit);
        return;
    }
    const PixelRect& v = visible_[n];
    // A wholly transparent frame draws nothing, yet the working rectangles are still set below.
    // Otherwise the quad moves with its margin: visible part (10, 20) of a frame at (100, 50) is
    // drawn at (110, 70).
    if (v.w > 0 && v.h > 0) {
        frameTexCoords(n, v.x, v.y, v.w, v.h);
        workRect_ = PixelRect{x + v.x, y + v.y, v.w, v.h};
        drawWith(layout_.frames[n].page, lit);
    }
    // The working rectangles describe the frame drawn, as after a whole draw.
    workTexcoords_ = whole;
    workRect_ = frameRect;
}

// For a frame outside the sheet the working texcoords keep their last value.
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

// Corner points are pixels from the cell's top-left and may lie outside it. On a page 256 wide, a
// point 32 pixels across adds 32 / 256 = 0.125 to uMin.
void ImageSheet::drawFrameDiamond(int n, int x, int y, bool lit) {
    if (!fitsDiamond(n)) {
        drawFramePart(n, x, y, 0, 0, width(), height(), lit);
        return;
    }
    const int page = layout_.frames[n].page;
    const TexRect cell = layout_.cellTexcoords(n);
    const float pageWidth = build_->pageWidths[page], pageHeight = build_->pageHeights[page];
    float points[4][2];
    CellDiamond::corners(height(), points);
    // Texcoords carry on past the cell at the same scale: pages are powers of two and the
    // corners eighths of a pixel, so every one is exact.
    ShapeCorner corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {x + points[i][0], y + points[i][1], cell.uMin + points[i][0] / pageWidth,
                      cell.vMin + points[i][1] / pageHeight};
    // The rectangle passed along is the whole cell, not the bounds of the diamond.
    drawShape(page, corners, PixelRect{x, y, width(), height()}, lit);
}
