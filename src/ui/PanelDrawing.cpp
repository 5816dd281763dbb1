// The panels' shared drawing helpers: scroll bars, pressed buttons, cooldown boxes, icons and
// the docked-panel frame.
#include "ui/PanelDrawing.h"

#include <cstdio>

#include "gfx/DrawPrimitives.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "gfx/NamedColors.h"
#include "gfx/RenderContext.h"
#include "gfx/WriteMask.h"
#include "ui/FrameTexturePieces.h"
#include "ui/Panel.h"

namespace {

// The pressed look darkens a button to three quarters.
constexpr Color kCooldownShade{0.0f, 0.0f, 0.0f, 0.75f};

}  // namespace

namespace paneldrawing {

namespace {

constexpr std::int32_t kPiece = 12;
// The other action button's hotkeys are stored 1000 above their key number.
constexpr std::int32_t kOtherSideHotkey = 1000;

}  // namespace

// The bar is built from whole 12-pixel pieces, and the rows left over are split above and below. A
// height of 352 gives 29 pieces, 348 pixels, starting 2 rows below y. Heights under 24 have no
// room for both ends and give an empty list.
std::vector<SliderPiece> scrollBarPieces(std::int32_t x, std::int32_t y, std::int32_t width,
                                         std::int32_t height, std::int32_t position,
                                         std::int32_t maximum, std::int32_t style) {
    std::vector<SliderPiece> pieces;
    const std::int32_t n = height / kPiece;
    if (n < 2) return pieces;
    const std::int32_t barX = x + width - kPiece;
    const std::int32_t top = y + (height - kPiece * n) / 2;
    for (std::int32_t i = 0; i < n; ++i) {
        // Frame 13 is the plain middle of the track; the first and last pieces replace it with an
        // end, pressed or not according to the style.
        std::int32_t frame = 13;
        if (i == 0) {
            frame = style == 1 ? 11 : 9;
        } else if (i == n - 1) {
            frame = style == 2 ? 10 : 8;
        }
        pieces.push_back({frame, barX, top + kPiece * i});
    }
    if (n > 2 && maximum > 0) {
        // The 36 pixels taken off are the two ends and the knob itself. With 10 pieces the travel
        // is 84: position 0 puts the knob at top + 12, and the maximum at top + 96, just above the
        // bottom end at top + 108. The position is not clamped, so callers must keep it within 0
        // to maximum.
        const float travel = static_cast<float>(kPiece * n - 36);
        // The division is done in floating point, since an integer one would hold the knob at the
        // top until the maximum was reached.
        const float along = static_cast<float>(position) / static_cast<float>(maximum) * travel;
        pieces.push_back({12, barX, top + kPiece + static_cast<std::int32_t>(along)});
    }
    return pieces;
}

CooldownLook cooldownLook(std::int32_t hotkey, std::int32_t width, std::int32_t remainingMs,
                          std::int32_t x, std::int32_t y) {
    CooldownLook look;
    // With neither a time nor a hotkey the look keeps its zero-width box, which drawCooldown takes
    // as nothing to draw.
    if (remainingMs == 0 && hotkey == 0) return look;
    // A running cooldown darkens the full slot width, because the time stands at its left and the
    // hotkey at its right. A hotkey alone needs just the 16 pixels behind its label.
    look.box = remainingMs > 0 ? Rect{x, y, width, 14} : Rect{x + 31, y, 16, 14};
    if (hotkey != 0) {
        // Both 5 and 1005 read "F5"; the colour, 4 or 2, tells the two action buttons apart.
        const bool otherSide = hotkey > kOtherSideHotkey;
        const std::int32_t key = otherSide ? hotkey - kOtherSideHotkey : hotkey;
        look.hotkey = {"F" + std::to_string(key), otherSide ? 2 : 4, x + 33, y + 2};
    }
    if (remainingMs > 0) {
        const std::int32_t secs = remainingMs / 1000;
        // Tenths are cut off, not rounded: 12380 ms shows as "12.3".
        const std::int32_t tenths = (remainingMs % 1000) / 100;
        char text[32];
        // From 99 seconds on, whole minutes are shown, rounded down, so 150000 ms reads "2MIN".
        if (secs >= 99) {
            std::snprintf(text, sizeof text, "%iMIN", secs / 60);
        } else {
            std::snprintf(text, sizeof text, "%i%s%i", secs, ".", tenths);
        }
        look.time = {text, 2, x + 2, y + 2};
    }
    return look;
}

// The remainder picks the column and the quotient the row. Large icon 20 is column 2, row 1,
// giving (113, 57) and 54 x 54; small icon 30 is column 3, row 1, giving (112, 39) and 35 x 36.
Rect iconRect(bool large, std::int32_t icon) {
    if (large) return Rect{(icon % 18) * 56 + 1, (icon / 18) * 56 + 1, 54, 54};
    return Rect{(icon % 27) * 37 + 1, (icon / 27) * 38 + 1, 35, 36};
}

// The frames are cells of the icon atlas too, so the result goes through iconRect like any other
// icon number.
std::int32_t frameIcon(std::int32_t frameKind) {
    switch (frameKind) {
        case 1:
            return 80;
        case 2:
            return 84;
        case 3:
            return 83;
        case 4:
            return 82;
        case 5:
            return 81;
        default:
            return 79;
    }
}

Rect panelTitle(std::int32_t panelId) {
    switch (panelId) {
        case 1:
            return {164, 256, 89, 16};
        case 2:
            return {112, 223, 95, 16};
        case 3:
            return {217, 223, 94, 16};
        case 4:
            return {113, 240, 93, 16};
        case 5:
            return {216, 240, 97, 16};
        case 6:
            return {18, 256, 80, 16};
        case 7:
            return {109, 256, 48, 16};
        case 8:
            return {265, 273, 108, 16};
        case 9:
            return {142, 273, 122, 16};
        case 10:
            // Its own picture below the stash's tab row: read from the trade stash's corner,
            // the shop would be titled with the first half of the stash's title.
            return {19, 324, 55, 16};
        case 13:
            return {52, 273, 90, 16};
        case 16:
            return {260, 256, 76, 16};
        default:
            return {0, 0, 0, 0};
    }
}

}  // namespace paneldrawing

namespace pd = paneldrawing;

namespace {

// The icon atlas, or null while the interface pictures are not loaded.
Image* iconAtlas(bool large) {
    return Panel::pictureOf(large ? Panel::kLargeIconsPicture : Panel::kSmallIconsPicture);
}

// A colour outside 0 to 255 means no tint: the current drawing colour is left as it is.
void tintByPalette(RenderContext* context, std::int32_t paletteColour) {
    if (context && paletteColour >= 0 && paletteColour <= 255) {
        context->setPaletteColor(paletteColour);
    }
}

}  // namespace

void Panel::drawScrollBar(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                          std::int32_t position, std::int32_t maximum, std::int32_t style) {
    ImageSheet* slider = sheetOf(kSliderSheet);
    if (!slider) return;
    for (const pd::SliderPiece& piece :
         pd::scrollBarPieces(x, y, width, height, position, maximum, style)) {
        slider->drawFrame(piece.frame, piece.x, piece.y, false);
    }
}

// The button's face is redrawn one row lower than its source, which makes it look pushed in, and
// the black line fills the row this uncovers at the top. The outermost pixels are left out, so the
// button's border stays as already drawn.
void Panel::drawHighlightBox(Image* picture, std::int32_t x, std::int32_t y, std::int32_t sourceX,
                             std::int32_t sourceY, std::int32_t width, std::int32_t height) {
    if (!picture) return;
    applyColor(colorBlack);
    drawFilledRect(x + 1, y + 1, width - 3, 1);
    resetColor();
    picture->setTint(colorPressedGrey);
    picture->drawRegion(0, x + 1, y + 2, sourceX + 1, sourceY + 1, width - 3, height - 4, false);
    // The tint is held by the picture, not by the drawing colour, so it needs its own clearing or
    // later draws from this picture would keep the grey.
    picture->clearColours();
    resetColor();
}

void Panel::drawCooldown(RenderContext* context, std::int32_t hotkey, std::int32_t width,
                         std::int32_t remainingMs, std::int32_t x, std::int32_t y) {
    const pd::CooldownLook look = pd::cooldownLook(hotkey, width, remainingMs, x, y);
    if (look.box.width == 0) return;
    applyColor(kCooldownShade);
    drawFilledRect(look.box.x, look.box.y, look.box.width, look.box.height);
    resetColor();
    if (!context) return;
    // Either label can be missing on its own, and an empty text marks the one to skip.
    for (const pd::Label* label : {&look.hotkey, &look.time}) {
        if (!label->text.empty()) {
            context->drawText(label->colour, label->x, label->y, label->text, false);
        }
    }
    resetColor();
}

void Panel::drawIcon(RenderContext* context, bool large, std::int32_t icon,
                     std::int32_t paletteColour, std::int32_t x, std::int32_t y) {
    Image* atlas = iconAtlas(large);
    if (!atlas) return;
    const Rect cell = pd::iconRect(large, icon);
    tintByPalette(context, paletteColour);
    // iconRect leaves out the 1-pixel margin; here it is added back, so a large icon is drawn as
    // its full 56 x 56 cell.
    atlas->drawRegion(0, x, y, cell.x - 1, cell.y - 1, cell.width + 2, cell.height + 2, false);
    resetColor();
    drawAlphaRect(x, y, cell.width + 2, cell.height + 2);
}

// The layers go from back to front: frame, black shadow copies, then the icon itself. Frame and
// icon come from the same atlas, so the large flag must suit both.
void Panel::drawFramedIcon(RenderContext* context, std::int32_t frameKind, bool large,
                           std::int32_t icon, std::int32_t paletteColour, std::int32_t x,
                           std::int32_t y) {
    Image* atlas = iconAtlas(large);
    if (!atlas) return;
    const Rect frame = pd::iconRect(large, pd::frameIcon(frameKind));
    atlas->drawRegion(0, x, y, frame.x - 1, frame.y - 1, frame.width + 2, frame.height + 2, false);
    const Rect cell = pd::iconRect(large, icon);
    struct Offset {
        std::int32_t dx, dy;
    };
    // Offsets count from the frame's corner, while the icon lands at (1, 1). The copies therefore
    // show to its left and below; small icons leave out the last and farthest one.
    static const Offset kShadow[] = {{0, 1}, {0, 2}, {-1, 2}, {-2, 3}};
    atlas->setTint(colorBlack);
    for (int i = 0; i < (large ? 4 : 3); ++i) {
        atlas->drawRegion(0, x + kShadow[i].dx, y + kShadow[i].dy, cell.x, cell.y, cell.width,
                          cell.height, false);
    }
    // The black tint must go before the icon is drawn, or it would come out as one more shadow.
    atlas->clearColours();
    tintByPalette(context, paletteColour);
    atlas->drawRegion(0, x + 1, y + 1, cell.x, cell.y, cell.width, cell.height, false);
    resetColor();
    drawAlphaRect(x, y, cell.width, cell.height);
}

// The bottom edge follows the height, at row 411 for the default 352, while the title and the
// pressed close button keep fixed rows.
void Panel::drawFrame(std::int32_t x, bool closePressed, std::int32_t width,
                      std::int32_t height) const {
    Image* frame = pictureOf(kFramePicture);
    if (!frame) return;
    namespace ft = frametexture;
    frame->drawRegion(0, x, 37, ft::kDockTop.x, ft::kDockTop.y, ft::kDockTop.width,
                      ft::kDockTop.height, false);
    frame->drawRegion(0, x, height + 59, ft::kDockBottom.x, ft::kDockBottom.y,
                      ft::kDockBottom.width, ft::kDockBottom.height, false);
    if (closePressed) {
        applyColor(colorBlack);
        drawFilledRect(x + 125, 415, 72, 1);
        resetColor();
        frame->setTint(colorPressedGrey);
        frame->drawRegion(0, x + 125, 416, ft::kCloseButton.x, ft::kCloseButton.y,
                          ft::kCloseButton.width, ft::kCloseButton.height, false);
        frame->clearColours();
        resetColor();
    }
    const Rect title = pd::panelTitle(id());
    if (title.width > 0) {
        // Centres the title on the frame, less 2 pixels: with a width of 320, a title 95 wide
        // starts at x + 111.
        frame->drawRegion(0, x + width / 2 - 2 - title.width / 2, 42, title.x, title.y, title.width,
                          title.height, false);
    }
}

// Goes over the dock's rectangle and frame again with just alpha being written, so the colours
// already on screen stay. The full write mask has to be restored at the end, or later drawing
// would leave no colour.
void Panel::renderFrameMask() {
    writemask::alphaOnly();
    drawAlphaRect(originX(), originY(), kDockWidth, kDockHeight);
    drawFrame(originX(), !closeHeld_);
    writemask::all();
}
