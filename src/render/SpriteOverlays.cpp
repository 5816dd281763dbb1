// What the sprite drawing puts over the world after the queue: the name-label boxes with their
// lines, and the debug view's cell diamonds, counters and cell facts.
#include <cstdio>
#include <cstdlib>

#include "common/EntityId.h"
#include "gfx/Image.h"
#include "render/MapLabels.h"
#include "render/SpriteDrawing.h"
#include "world/Entity.h"

namespace {

// Draws the name labels, the debug view and the tile preview on top of the sprites. The cell
// callbacks have to run earlier in the frame: visitCell and locateCell note the cell or tile under
// the pointer, and previewPiece notes where that tile's lower-right cell is drawn. drawDebugText
// and drawTilePreview then read these notes, taking an x of -1 as nothing found. Cells are placed
// by the top-left corner of their 64 by 32 box.
const Rgba kLabelBoxVeil{0.0f, 0.0f, 0.0f, 0.6078f};
const Rgba kSquareWhite{1, 1, 1, 1};
const Rgba kSquareRed{1, 0, 0, 1};
const Rgba kSquareGreen{0, 1, 0, 1};
const Rgba kSquarePaleYellow{1, 1, 0.3765f, 1};
constexpr int kLabelLineHeight = 16;
constexpr int kLabelTextTop = 3;
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 32;
constexpr int kTextOn = 3;
constexpr int kTextOff = 2;

// Patterns with one number get a spare 0 as b, which snprintf ignores. Text past 63 characters
// would be cut, never written past the buffer.
std::string format(const char* pattern, int a, int b) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// Whether a canvas point lies inside the diamond of the cell box at (left, top).
bool insideDiamond(int px, int py, int left, int top) {
    // The distances from the centre are doubled to stay in whole numbers, and the test is dx / 64
    // + dy / 32 <= 1 multiplied out. In a box at (0, 0), point (16, 8) gives 32 * 32 + 16 * 64 =
    // 2048, exactly on the edge and inside; (8, 8) gives 2560 and is outside.
    const int dx = std::abs(2 * (px - left) - kCellWidth);
    const int dy = std::abs(2 * (py - top) - kCellHeight);
    // The box test is half open, so the right tip at left + 64 belongs only to the cell that
    // starts there.
    return dx * kCellHeight + dy * kCellWidth <= kCellWidth * kCellHeight && px >= left &&
           px < left + kCellWidth && py >= top && py < top + kCellHeight;
}

}  // namespace

void SpriteDrawing::drawLabels() {
    MapLabels* labels = labels_ ? labels_ : MapLabels::existing();
    if (!labels) return;
    // The boxes as they stand now: an entity's label line may ask for a new box.
    const LabelBoxList boxes = labels->boxes;
    const EntityId& record = entityId_ ? *entityId_ : EntityId::instance();
    const bool itemLabels = itemLabels_ && itemLabels_();
    std::string line;
    for (int n = 0; n < boxes.count(); ++n) {
        const LabelBox& box = boxes[n];
        const LabelRect& r = box.rect;
        // The veil and the hover colour are used only while the item labels are on; otherwise the
        // boxes are opaque in palette colour 0.
        if (!itemLabels)
            canvas_.fillBoxPaletteColour(r.x, r.y, r.width, r.height, 0);
        else if (box.target == record.underPointer)
            canvas_.fillBoxPaletteColour(r.x, r.y, r.width, r.height, kHoveredLabelPaletteColour);
        else
            canvas_.fillBox(r.x, r.y, r.width, r.height, kLabelBoxVeil);
        // A box without an entity keeps its background and gets no text.
        if (!box.entity) continue;
        const int colour = labelTextColour(box.entity->labelKind());
        const int lines = box.entity->labelLineCount();
        for (int i = 0; i < lines; ++i) {
            // The string is reused, so it is cleared first; otherwise a line that labelLine leaves
            // unwritten would repeat the one before.
            line.clear();
            box.entity->labelLine(i, line);
            // An empty line still keeps its place because the height comes from i: the third line
            // sits 16 * 2 + 3 = 35 pixels below the box's top either way.
            if (line.empty()) continue;
            canvas_.drawMarkupText(line, r.x + r.width / 2,
                                   r.y + kLabelLineHeight * i + kLabelTextTop, colour, true);
        }
    }
}

// One picture serves all the cell marks, coloured by its tint. Without that picture the marks are
// left out, but the text and the pointer search go on.
void SpriteDrawing::drawSquare(int screenX, int screenY, const Rgba& colour) {
    if (!squareImage_) return;
    PixelRect part;
    if (!clip(screenX, screenY, squareImage_->width(), squareImage_->height(), 0,
              squareImage_->width(), part))
        return;
    canvas_.drawImagePart(*squareImage_, screenX + part.x, screenY + part.y, part, colour);
}

void SpriteDrawing::visitCell(int x, int y, int screenX, int screenY) {
    const DebugCellInfo info = debugCells_ ? debugCells_(x, y) : DebugCellInfo{};
    // The tests are independent, so one cell can get several squares, with the later ones drawn
    // over the earlier.
    if (!scene_.isCellFree(x, y, 1)) drawSquare(screenX, screenY, kSquareWhite);
    if (info.occupied) drawSquare(screenX, screenY, kSquareRed);
    if (info.pathState == 1) drawSquare(screenX, screenY, kSquareGreen);
    if (info.pathState == 2) drawSquare(screenX, screenY, kSquarePaleYellow);
    if (info.pathState == 4) drawSquare(screenX, screenY, kSquareRed);
    const EntityId& record = entityId_ ? *entityId_ : EntityId::instance();
    if (insideDiamond(record.pointerX, record.pointerY, screenX, screenY)) {
        // Neighbouring diamonds share their edges, so a pointer on an edge can match two cells,
        // and the one visited last is kept.
        pointerCellX_ = x;
        pointerCellY_ = y;
        pointerCellScreenX_ = screenX;
        pointerCellScreenY_ = screenY;
    }
}

void SpriteDrawing::drawDebugText() {
    const EntityId& record = entityId_ ? *entityId_ : EntityId::instance();
    // The renderer's own sprite count and this object's are separate and are added for the
    // display.
    canvas_.drawText(format("SPRITES = %i    TILES = %i", renderer_.spritesDrawn() + spritesDrawn_,
                            renderer_.tilesDrawn()),
                     renderer_.canvasWidth() / 2, 8, 0, true);
    canvas_.drawText(format("MX = %i  MY = %i", record.pointerX, record.pointerY), 4, 10, 4, false);
    // With the pointer over no visited cell, only the counters and the pointer position are shown.
    if (pointerCellX_ < 0) return;
    const int x = pointerCellX_, y = pointerCellY_;
    const int left = pointerCellScreenX_, top = pointerCellScreenY_;
    drawSquare(left, top, kSquareGreen);
    const DebugCellInfo info = debugCells_ ? debugCells_(x, y) : DebugCellInfo{};
    canvas_.drawText(format("%i,%i", x, y), left + kCellWidth / 2, top - 20, 0, true);
    canvas_.drawText(format("%i", static_cast<int>(info.flags), 0), left + kCellWidth / 2, top - 10,
                     0, true);
    const std::uint8_t vision = scene_.visionBits(x, y);
    struct Line {
        const char* on;
        const char* off;
        bool state;
    };
    // Each row picks its wording by one bit or one test. With vision at 6, bits 4 and 2 are set,
    // so the first two rows read ON, while the rows for 8 and 16 show their off text.
    const Line lines[] = {
        {"LOS ON", "LOS OFF", (vision & 4) != 0},
        {"TRANP ON", "TRANP OFF", (vision & 2) != 0},
        {"ACCESSIBLE", "NO ACCESS", (vision & 8) != 0},
        {"WALK ON", "WALK OFF", scene_.isCellFree(x, y, 1)},
        {"DROP ON", "DROP OFF", info.canPlace},
        {"MSL ON", "MSL OFF", scene_.isCellFree(x, y, 4)},
        {"EFF ON", "EFF OFF", scene_.isCellFree(x, y, 32)},
        {"ARR ON", "ARR OFF", (vision & 16) != 0},
        {"PASS ON", "PASS OFF", scene_.isCellFree(x, y, 128)},
    };
    // The list starts below the pointer line at y 10; its nine rows run from y 20 to 100.
    int lineY = 20;
    for (const Line& l : lines) {
        canvas_.drawText(l.state ? l.on : l.off, 4, lineY, l.state ? kTextOn : kTextOff, false);
        lineY += 10;
    }
}

void SpriteDrawing::locateCell(int x, int y, int screenX, int screenY, int tile) {
    const EntityId& record = entityId_ ? *entityId_ : EntityId::instance();
    if (!insideDiamond(record.pointerX, record.pointerY, screenX, screenY)) return;
    // A tile is two cells each way, so cell (13, 8) lies in tile (6, 4).
    previewTileX_ = x / 2;
    previewTileY_ = y / 2;
    previewMapTile_ = tile;
}

// Must follow locateCell within the frame, since it answers only for the tile found there. A
// result of -1 means there is no preview piece for this cell.
int SpriteDrawing::previewPiece(int x, int y, int screenX, int screenY) {
    if (previewTileX_ < 0 || x / 2 != previewTileX_ || y / 2 != previewTileY_) return -1;
    // The cell with both coordinates odd is the tile's lowest on the screen. It is noted before
    // the preview is tested, so the outline can be drawn even with no tile to preview.
    if ((x & 1) && (y & 1)) {
        previewCornerX_ = screenX;
        previewCornerY_ = screenY;
    }
    const int preview = previewTile_ ? previewTile_() : 0;
    if (preview <= 0 || !tilePiece_) return -1;
    // Cell (13, 8) has an odd x and an even y, which makes quarter 2.
    return tilePiece_(preview, 2 * (x & 1) + (y & 1));
}

void SpriteDrawing::drawTilePreview() {
    // Both the tile and its corner are needed: the first gives the numbers to print, the second
    // the place for the outline.
    if (previewTileX_ < 0 || previewCornerX_ < 0) return;
    const int preview = previewTile_ ? previewTile_() : 0;
    const bool set = previewMapTile_ == preview;
    const Rgba colour = set ? kSquareGreen : Rgba{0, 0, 1, 1};
    // The tile's diamond: two cells each way, its bottom corner the lower-right cell's.
    const float cx = static_cast<float>(previewCornerX_ + kCellWidth / 2);
    // With the corner cell drawn at (300, 200), the diamond runs from x 268 to 396 and from y 168
    // to 232, centred on x 332.
    const float bottom = static_cast<float>(previewCornerY_ + kCellHeight);
    const float top = bottom - 2 * kCellHeight;
    const float middle = bottom - kCellHeight;
    const float left = cx - kCellWidth, right = cx + kCellWidth;
    canvas_.drawLine(left, middle, cx, top, 2.0f, colour);
    canvas_.drawLine(cx, top, right, middle, 2.0f, colour);
    canvas_.drawLine(right, middle, cx, bottom, 2.0f, colour);
    canvas_.drawLine(cx, bottom, left, middle, 2.0f, colour);
    const int x = static_cast<int>(cx);
    int y = static_cast<int>(middle) - 24;
    // Being set is tested first, so a previewed 0 over a map tile of 0 reads SET and not VOID.
    if (set)
        canvas_.drawText("SET", x, y, 0, true);
    else if (preview == 0)
        canvas_.drawText("VOID", x, y, 0, true);
    y += 10;
    canvas_.drawText(format("%i", preview, 0), x, y, 3, true);
    canvas_.drawText(format("%i", previewMapTile_, 0), x, y + 10, 8, true);
    canvas_.drawText(format("TLOC: %i,%i", previewTileX_, previewTileY_), x, y + 20, 7, true);
}
