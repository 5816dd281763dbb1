// The loading screen's layout, its pictures and bar colour, and the menus drawn in its place.
#include "render/LoadingScreen.h"

#include "formats/Palette.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/Image.h"
#include "gfx/ImageLoader.h"
#include "gfx/NamedColors.h"
#include "render/LoadingPictures.h"
#include "render/base/ScreenOffsets.h"

namespace {

const char* const kHorizontalBarFile = "ctrlpan\\barhorz.cel";
const char* const kVerticalBarFile = "ctrlpan\\barvert.cel";
// The bar's colour is this entry of the picture's palette.
constexpr std::uint8_t kBarColourEntry = 16;
// Offsets of the bar inside the picture.
constexpr std::int32_t kBarLeft = 51;
constexpr std::int32_t kBarTopRow = 35;
constexpr std::int32_t kBarBottomRow = 419;
// The frame is this thick around the picture.
constexpr std::int32_t kFrame = 3;

}  // namespace

// Everything is placed from the picture's corner, which is centred across but fixed at row 60. On
// a canvas 800 wide the picture starts at column 80, the frame at 77 and the bar at 131.
LoadingLayout LoadingLayout::compute(std::int32_t canvasWidth, std::int32_t progress,
                                     bool barAtTop) {
    LoadingLayout l;
    l.pictureX = (canvasWidth - kPictureWidth) / 2;
    l.pictureY = kPictureTop;
    const std::int32_t x = l.pictureX;
    const std::int32_t y = l.pictureY;
    const std::int32_t across = kPictureWidth + 2 * kFrame;
    const std::int32_t down = kPictureHeight + 2 * kFrame;
    l.frame[0] = {true, x - kFrame, y - kFrame, 0, 0, across, kFrame};
    // The bottom strip is cut from row 3 of the horizontal bar picture, just under the three rows
    // the top strip uses; the right strip likewise starts at column 3 of the vertical one.
    l.frame[1] = {true, x - kFrame, y + kPictureHeight, 0, kFrame, across, kFrame};
    l.frame[2] = {false, x - kFrame, y - kFrame, 0, 0, kFrame, down};
    l.frame[3] = {false, x + kPictureWidth, y - kFrame, kFrame, 0, kFrame, down};
    l.barX = x + kBarLeft;
    l.barY = y + (barAtTop ? kBarTopRow : kBarBottomRow);
    // Multiplying first keeps the integer division from giving 0 for progress below 100: 50 gives
    // 26850 / 100 = 268 pixels. Nothing clamps progress here, so callers must keep it within 0 to
    // 100.
    l.barWidth = progress * kBarFullWidth / 100;
    return l;
}

LoadingScreen::LoadingScreen() = default;
// Defined here because the header only forward-declares Image, and destroying the unique_ptr
// members needs the complete type.
LoadingScreen::~LoadingScreen() = default;

void LoadingScreen::draw(RenderContext* context) {
    const LoadingLayout l = LoadingLayout::compute(ScreenOffsets::canvasWidth, progress, barAtTop_);
    applyColor(colorBlack);
    drawFilledRect(0.0f, static_cast<float>(LoadingLayout::kPictureTop),
                   static_cast<float>(ScreenOffsets::canvasWidth),
                   static_cast<float>(ScreenOffsets::canvasHeight));
    // Undoes the black before the menu or the picture is drawn, so neither starts with it applied.
    resetColor();
    if (menuFlag_) {
        if (menuDrawing_) menuDrawing_(context);
        return;
    }
    if (background_) background_->draw(l.pictureX, l.pictureY, false);
    for (const LoadingLayout::FramePiece& p : l.frame) {
        Image* bar = p.horizontal ? horizontalBar_.get() : verticalBar_.get();
        if (bar) bar->drawRegion(0, p.x, p.y, p.sourceX, p.sourceY, p.width, p.height, false);
    }
    applyColor(barColour_);
    drawFilledRect(static_cast<float>(l.barX), static_cast<float>(l.barY),
                   static_cast<float>(l.barWidth), static_cast<float>(LoadingLayout::kBarHeight));
    resetColor();
}

void LoadingScreen::setBackground(std::int32_t n) {
    const LoadingPicture& picture = loadingpictures::picture(n);
    barAtTop_ = picture.barAtTop;
    menuFlag_ = false;
    progress = 0;

    ImageLoader& loader = ImageLoader::instance();
    // The picture is created while its own palette is set, and the bar colour is read before
    // resetPalette. The frame bars load after the reset, so not under this picture's palette.
    // Without a current palette the bar keeps its earlier colour.
    loader.setPalette(picture.palette);
    background_ = loader.createIcelImage(0, false, picture.picture, 0, 0);
    if (Palette* palette = loader.currentPalette()) {
        const Rgb c = palette->entry(kBarColourEntry);
        barColour_ = Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
    }
    loader.resetPalette();
    horizontalBar_ = loader.createIcelImage(0, false, kHorizontalBarFile, 0, 0);
    verticalBar_ = loader.createIcelImage(0, false, kVerticalBarFile, 0, 0);
}

// With the flag set, draw returns before it reaches the images, until setBackground loads them
// again.
void LoadingScreen::releasePictures() {
    menuFlag_ = true;
    background_.reset();
    horizontalBar_.reset();
    verticalBar_.reset();
}
