// How each dungeon type draws a view cell, queues its special parts and runs its animations.
#include "render/TypeRenderers.h"

#include <algorithm>
#include <bitset>

#include "common/Random.h"
#include "gfx/ImageSheet.h"

namespace {

// Shares pieceFlags_ with other bits, so it is set with |= and tested with a mask.
constexpr std::uint8_t kAnimatedFloorBit = 0x10;
constexpr int kRestartAnimation = -1337;

}  // namespace

// A cycle lasts one step per four frames: 32 frames at 75 ms make 8 steps and a period of 600 ms.
// The step moves by at most one per call, and only once elapsed is past the mark, at 76 ms and not
// at 75. Starting over at the period keeps step at 7 or less here, so frameOf stays within the 32
// frames. A frameCount of 0 makes the period 0, which rewinds the clock on each call with a
// non-negative ms.
void AnimatedSheetClock::advance(int ms, int frameCount, bool restart) {
    elapsed += ms;
    const int period = (frameCount / 4) * stepLength;
    if (elapsed >= period || (restart && ms == kRestartAnimation)) {
        elapsed = 0;
        nextStepAt = stepLength;
        step = 0;
    }
    if (nextStepAt < elapsed) {
        ++step;
        nextStepAt = (step + 1) * stepLength;
    }
}

// ---- the town ----

TownRenderer::TownRenderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer)
    : LevelRenderer(scene, sheets, drawer) {
    wallYOffset_ = 224;
    wallHeight_ = 256;
    transparency_ = false;
    lighting_ = scene.levelNumber() != 0;
}

// The cell's light is updated before its floor is drawn. The request argument is fixed at false
// because this renderer has no see-through walls.
void TownRenderer::drawCell(int row, int column) {
    ViewCell c;
    if (!viewCell(row, column, c) || c.tile == 0) return;
    scene_.updateLight(c.x, c.y);
    if (row <= floorRowLimit_) drawFloor(c.piece, c.screenX, c.screenY, c.x, c.y);
    queuePieceParts(c.piece, c.x, c.y, c.screenX, c.screenY, false, c.ampType);
}

// ---- type 2 ----

Type2Renderer::Type2Renderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer)
    : LevelRenderer(scene, sheets, drawer) {
    wallYOffset_ = 128;
    wallHeight_ = 160;
    transparency_ = true;
}

void Type2Renderer::drawCell(int row, int column) {
    ViewCell c;
    if (!viewCell(row, column, c) || c.tile == 0) return;
    scene_.updateLight(c.x, c.y);
    const bool request = transparencyRequest(c);
    if (row <= floorRowLimit_) drawFloor(c.piece, c.screenX, c.screenY, c.x, c.y);
    // Only cells with both coordinates even queue special parts, one in each 2 x 2 block, so a
    // part isn't queued four times.
    if ((c.x & 1) == 0 && (c.y & 1) == 0 && c.ampFlags != 0) {
        struct Special {
            int bit, kind, storeDx, storeDy, frame, dx, dy;
        };
        // Bits 4 and 8 each have two rows, for pictures one and two cells further along the wall.
        // With bit 4 at cell (10, 6), the items are stored at (11, 6) and (12, 6) and sorted as
        // (12, 6) and (13, 6).
        static const Special kParts[] = {
            {1, kDrawSpecialLeft, 0, 0, 4, 0, -128},  {2, kDrawSpecialRight, 0, 0, 5, 0, -128},
            {4, kDrawSpecialLeft, 1, 0, 1, -64, -96}, {4, kDrawSpecialLeft, 2, 0, 0, -96, -80},
            {8, kDrawSpecialRight, 0, 1, 2, 64, -96}, {8, kDrawSpecialRight, 0, 2, 3, 96, -80},
        };
        for (const Special& s : kParts) {
            if (!(c.ampFlags & s.bit)) continue;
            DrawItem* item = newItem();
            // Without a free item the remaining special parts are dropped, but the cell's ordinary
            // wall parts are still offered to the queue below.
            if (!item) break;
            const int sx = c.x + s.storeDx, sy = c.y + s.storeDy;
            item->kind = s.kind;
            item->mapX = static_cast<std::uint16_t>(sx);
            item->mapY = static_cast<std::uint16_t>(sy);
            // Sorted one cell further along the wall it belongs to.
            const int kx = s.kind == kDrawSpecialLeft ? sx + 1 : sx;
            const int ky = s.kind == kDrawSpecialRight ? sy + 1 : sy;
            item->key = sortKey(kx, ky, kLayerSpecial, sortStride_);
            item->frame = s.frame;
            item->screenX = c.screenX + s.dx;
            item->screenY = c.screenY + s.dy;
            pushItem(item);
        }
    }
    queuePieceParts(c.piece, c.x, c.y, c.screenX, c.screenY, request, c.ampType);
}

// Relies on mapX and mapY being the stored cell, not the one used for the sort key. Visibility is
// read from the neighbour across the wall: (x, y - 1) for a left part and (x - 1, y) for a right
// one.
void Type2Renderer::drawSpecialPart(const DrawItem& item) {
    if (!overlaySheet_ || item.frame < 0 || item.frame >= overlaySheet_->frameCount()) return;
    const int x = item.mapX, y = item.mapY;
    const bool left = item.kind == kDrawSpecialLeft;
    const std::uint8_t vision = left ? scene_.visionBits(x, y - 1) : scene_.visionBits(x - 1, y);
    const float alpha = transparency_ && (vision & 0x02) ? kSeeThroughAlpha : 1.0f;
    CornerLight light = CornerLight::all(kFullLight);
    if (lighting_) {
        // Two averages serve four corners. The right part mirrors the left with the axes swapped:
        // x + 1 and x - 2 on one side become y + 1 and y - 2 on the other.
        const Color l = left ? average(x, y, x + 1, y) : average(x, y, x, y - 2);
        const Color r = left ? average(x, y, x - 2, y) : average(x, y, x, y + 1);
        light = {l, r, l, r};
    }
    light.setAlpha(alpha);
    // Rows are taken off by the distance of the part's top below panelTop_: a sheet 160 high
    // placed 48 below it draws 112 rows. The sprite count rises even when no rows remain.
    const int height = overlaySheet_->height() - std::max(0, item.screenY - panelTop_);
    if (height > 0)
        drawer_.drawPart(*overlaySheet_, item.frame, item.screenX, item.screenY, 0, 0,
                         overlaySheet_->width(), height, light);
    ++spritesDrawn_;
}

// ---- types 1 and 5 ----

Type15Renderer::Type15Renderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer)
    : LevelRenderer(scene, sheets, drawer) {
    wallYOffset_ = 128;
    wallHeight_ = 160;
    transparency_ = true;
    const int level = scene.levelNumber();
    // Mode 1 has both dust and edge pictures around empty cells, mode 3 has the edges only, and
    // mode 0 has neither.
    ambientMode_ = level == 19 || level == 33 ? 1 : level == 21 ? 3 : 0;
    if (ambientMode_ != 1) return;
    for (Dust& d : dust_) {
        // Four separate statements fix which random number feeds which field, and the whole loop
        // takes 800 numbers from the generator. The canvas size must already be non-zero for the
        // remainders below. Horizontal speeds come out between 0.02 and 0.185 pixels per ms, and
        // sizes between 1.5 and 2.49.
        const int x = crt::rand();
        const int y = crt::rand();
        const int speed = crt::rand();
        const int size = crt::rand();
        d.x = static_cast<float>(x % canvasWidth_);
        d.y = static_cast<float>(y % canvasHeight_);
        d.vx = static_cast<float>(speed % 100) / 600.0f + 0.02f;
        d.vy = 0.005f;
        d.size = static_cast<float>(size % 100) / 100.0f + 1.5f;
    }
}

// The dust is drawn straight away instead of being queued, so whatever is drawn after this call
// lies over it.
void Type15Renderer::beginCells() {
    if (ambientMode_ != 1) return;
    for (const Dust& d : dust_) drawer_.drawPoint(d.x, d.y, d.size);
}

void Type15Renderer::drawCell(int row, int column) {
    ViewCell c;
    if (!viewCell(row, column, c)) return;
    // An empty cell never reaches the light update or the queue. In modes 1 and 3 it may get an
    // edge picture picked by its neighbours; a negative shape means there is none.
    if (c.tile == 0) {
        if (ambientMode_ != 1 && ambientMode_ != 3) return;
        const int shape = scene_.automapNeighbourShape(c.x, c.y);
        if (shape < 0 || !baseExtSheet_ || shape >= baseExtSheet_->frameCount()) return;
        if (!onCanvas(c.screenX, c.screenY + 1)) return;
        drawer_.drawPart(*baseExtSheet_, shape, c.screenX, c.screenY + 1, 0, 0,
                         baseExtSheet_->width(), baseExtSheet_->height(), floorLight(c.x, c.y));
        ++tilesDrawn_;
        return;
    }
    scene_.updateLight(c.x, c.y);
    const bool request = transparencyRequest(c);
    if (row <= floorRowLimit_ && !scene_.isAutomapMarkedEmpty(c.x, c.y))
        drawFloor(c.piece, c.screenX, c.screenY, c.x, c.y);
    if ((c.x & 1) == 0 && (c.y & 1) == 0 && c.ampFlags != 0)
        queueSpecialParts(c.x, c.y, c.tile, c.ampFlags, c.screenX, c.screenY);
    queuePieceParts(c.piece, c.x, c.y, c.screenX, c.screenY, request, c.ampType);
}

// Bits 1 and 2 have fixed pictures, while bits 4 and 8 take theirs from the tile: tile 121 with
// bit 4 shows frame 3 instead of 0. Tile 206 gets no special parts, whatever its flags.
void Type15Renderer::queueSpecialParts(int x, int y, int tile, int ampFlags, int screenX,
                                       int screenY) {
    if (tile == 206) return;
    int frame4 = 0, frame8 = 1;
    if (tile == 120) frame8 = 2;
    if (tile == 121) frame4 = 3;
    if (tile == 123) frame4 = 4;
    if (tile == 126) frame8 = 5;
    auto queue = [&](int kind, int frame) {
        DrawItem* item = newItem();
        if (!item) return;
        // The item stores the shifted cell and sorts by it too, and drawSpecialPart takes its
        // light from there. From cell (10, 6) a left part goes to (11, 6) and a right one to (10,
        // 7).
        const bool left = kind == kDrawSpecialLeft;
        const int cx = left ? x + 1 : x;
        const int cy = left ? y : y + 1;
        item->kind = kind;
        item->mapX = static_cast<std::uint16_t>(cx);
        item->mapY = static_cast<std::uint16_t>(cy);
        item->key = sortKey(cx, cy, kLayerSpecial, sortStride_);
        item->screenX = screenX + (left ? -32 : 32);
        item->screenY = screenY - 112;
        item->frame = frame;
        // See-through is decided at queueing time and carried in flags; drawStrip tests for
        // exactly 1.
        item->flags = transparency_ && scene_.isNeighbourInSightArea(left ? 1 : 2, cx, cy) ? 1 : 0;
        pushItem(item);
    };
    if (ampFlags & 1) queue(kDrawSpecialLeft, 6);
    if (ampFlags & 2) queue(kDrawSpecialRight, 7);
    if (ampFlags & 4) queue(kDrawSpecialLeft, frame4);
    if (ampFlags & 8) queue(kDrawSpecialRight, frame8);
}

// Here column is the first source column in the sheet and dx the shift on the canvas. The callers
// pass the same number for both, so the two halves join up as in the picture.
void Type15Renderer::drawStrip(const DrawItem& item, int column, int dx, int x, int y, int leftX,
                               int leftY, int rightX, int rightY) {
    const float alpha = transparency_ && item.flags == 1 ? kSeeThroughAlpha : 1.0f;
    CornerLight light = CornerLight::all(kFullLight);
    if (lighting_) {
        const Color l = average(x, y, leftX, leftY), r = average(x, y, rightX, rightY);
        light = {l, r, l, r};
    }
    light.setAlpha(alpha);
    const int height = overlaySheet_->height() - std::max(0, item.screenY - panelTop_);
    if (height > 0)
        drawer_.drawPart(*overlaySheet_, item.frame, item.screenX + dx, item.screenY, column, 0,
                         kHalfWidth, height, light);
    ++spritesDrawn_;
}

void Type15Renderer::drawSpecialPart(const DrawItem& item) {
    if (!overlaySheet_ || item.frame < 0 || item.frame >= overlaySheet_->frameCount()) return;
    const int x = item.mapX, y = item.mapY;
    if (item.kind == kDrawSpecialLeft) {
        // Each part is drawn as two strips so that light can change in the middle as well as at
        // the ends. The strips share a pair of cells at the seam, (x, y) with (x - 1, y) for a
        // left part, which keeps their colours matched there. Each item therefore adds two to the
        // sprite count.
        drawStrip(item, 0, 0, x, y, x + 1, y, x - 1, y);
        drawStrip(item, 32, 32, x - 1, y, x, y, x - 2, y);
    } else {
        drawStrip(item, 32, 32, x, y, x, y - 1, x, y + 1);
        drawStrip(item, 0, 0, x, y - 1, x, y - 2, x, y);
    }
}

void Type15Renderer::advanceAnimation(int ms) {
    LevelRenderer::advanceAnimation(ms);
    if (ambientMode_ != 1) return;
    const float w = static_cast<float>(canvasWidth_), h = static_cast<float>(canvasHeight_);
    for (Dust& d : dust_) {
        d.x += d.vx * ms;
        d.y += d.vy * ms;
        // One subtraction is enough while a step is shorter than the canvas: 16 ms moves a
        // particle by 3 pixels at most. Both velocities are positive, so the tests below zero
        // matter for a negative ms.
        if (d.x >= w) d.x -= w;
        if (d.x < 0) d.x += w;
        if (d.y >= h) d.y -= h;
        if (d.y < 0) d.y += h;
    }
}

// ---- types 3 and 6 ----

namespace {

// Built once, on the first call. A number of 560 or more in the list would make set() throw, so
// the size has to grow with the list.
const std::bitset<560>& backSortedPieces() {
    static const std::bitset<560> table = [] {
        std::bitset<560> bits;
        for (int p : {1,   10,  32,  37,  44,  45,  88,  93,  162, 166, 171, 175, 248, 253,
                      259, 260, 263, 275, 290, 313, 324, 333, 345, 366, 375, 397, 402, 437,
                      441, 445, 449, 458, 462, 466, 470, 473, 478, 481, 486, 549, 553})
            bits.set(static_cast<std::size_t>(p));
        return bits;
    }();
    return table;
}

}  // namespace

// The range check comes first because test() throws outside the table; such pieces count as not
// back-sorted.
bool Type36Renderer::isBackSorted(int piece) {
    return piece >= 0 && piece < 560 && backSortedPieces().test(static_cast<std::size_t>(piece));
}

// The gaps are deliberate parts of the rule: 87, 147, 148, 150 and 152 lie between animated pieces
// but are not animated.
bool Type36Renderer::hasAnimatedFloor(int piece) {
    return (piece >= 55 && piece <= 86) || (piece >= 88 && piece <= 146) || piece == 149 ||
           piece == 151 || (piece >= 153 && piece <= 160);
}

Type36Renderer::Type36Renderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer)
    : LevelRenderer(scene, sheets, drawer) {
    wallYOffset_ = 128;
    wallHeight_ = 160;
    transparency_ = false;
    clock_.stepLength = clock_.nextStepAt = 75;
    // Marks the pieces once, so drawCell needs one table lookup per cell instead of the range
    // tests.
    for (std::size_t p = 0; p < pieceFlags_.size(); ++p)
        if (hasAnimatedFloor(static_cast<int>(p))) pieceFlags_[p] |= kAnimatedFloorBit;
}

void Type36Renderer::drawCell(int row, int column) {
    ViewCell c;
    if (!viewCell(row, column, c) || c.tile == 0) return;
    scene_.updateLight(c.x, c.y);
    if (row <= floorRowLimit_) {
        ImageSheet* sheet = scene_.animatedSheet();
        const bool animated = c.piece >= 0 && c.piece < static_cast<int>(pieceFlags_.size()) &&
                              (pieceFlags_[static_cast<std::size_t>(c.piece)] & kAnimatedFloorBit);
        // The picture is 64 wide, so at -63 its last column still falls on canvas column 0. The
        // animated picture must come before drawFloor, which then paints the piece's own floor
        // over it.
        if (animated && sheet && c.screenX >= -63 && onCanvas(c.screenX, c.screenY)) {
            // For cell (5, 4) at step 2 this gives 2 + 0 + 8 = frame 10.
            const int frame = clock_.frameOf(c.x, c.y);
            if (frame < sheet->frameCount()) {
                drawer_.drawPart(*sheet, frame, c.screenX, c.screenY, 0, 0, 64, 32,
                                 floorLight(c.x, c.y));
                ++tilesDrawn_;
            }
        }
        drawFloor(c.piece, c.screenX, c.screenY, c.x, c.y);
    }
    if (!isBackSorted(c.piece)) {
        queuePieceParts(c.piece, c.x, c.y, c.screenX, c.screenY, false, c.ampType);
        return;
    }
    // These pieces stand in front of what their cell holds: they sort with the cell behind.
    const std::pair<const std::vector<std::int16_t>*, int> halves[] = {
        {&leftFrameOfPiece_, kDrawLeftWall}, {&rightFrameOfPiece_, kDrawRightWall}};
    // The halves are queued by hand because they need a different sort key. A negative frame means
    // the piece has no picture on that side, and the other side is still tried.
    for (const auto& half : halves) {
        const int frame = TileSheets::frameOf(*half.first, c.piece);
        if (frame < 0) continue;
        DrawItem* item = newItem();
        if (!item) return;
        item->kind = half.second;
        // Only the key uses the cell behind. mapX and mapY keep the real cell, since
        // drawQueuedWall looks up the tile there and drawMarkedWall its light.
        item->key = sortKey(c.x - 1, c.y - 1, kLayerWall, sortStride_);
        item->mapX = static_cast<std::uint16_t>(c.x);
        item->mapY = static_cast<std::uint16_t>(c.y);
        item->screenX = c.screenX + (half.second == kDrawRightWall ? kHalfWidth : 0);
        item->screenY = c.screenY - 128;
        item->ampType = c.ampType;
        item->frame = frame;
        pushItem(item);
    }
}

void Type36Renderer::drawMarkedWall(const DrawItem& item) {
    const int x = item.mapX, y = item.mapY;
    auto at = [&](int cx, int cy) {
        // Corners reach up to two cells away, so cells past the edge take the light of the border
        // cell. The inner max keeps the upper bound from falling below 0 on an empty map, which
        // clamp does not allow.
        cx = std::clamp(cx, 0, std::max(0, mapWidth_ - 1));
        cy = std::clamp(cy, 0, std::max(0, mapHeight_ - 1));
        Color c = scene_.light(cx, cy);
        c.alpha = 1.0f;
        return c;
    };
    const Color self = at(x, y);
    CornerLight light = CornerLight::all(kFullLight);
    ImageSheet* sheet = nullptr;
    int width = kHalfWidth;
    switch (item.kind) {
        case kDrawLeftWall:
            light = {at(x, y - 1), self, at(x + 2, y + 1), self};
            sheet = leftSheet_;
            break;
        case kDrawRightWall:
            light = {self, at(x - 1, y), self, at(x + 1, y + 2)};
            sheet = rightSheet_;
            break;
        default:
            // A whole piece takes the first and third colours from the left half's set and the
            // second and fourth from the right half's.
            light = {at(x, y - 1), at(x - 1, y), at(x + 2, y + 1), at(x + 1, y + 2)};
            sheet = wholeSheet_;
            width = kWholeWidth;
            break;
    }
    // Stands after the switch because the switch also chooses the sheet and width, which an unlit
    // wall needs as well.
    if (!lighting_) light = CornerLight::all(kFullLight);
    if (!sheet || item.frame < 0 || item.frame >= sheet->frameCount()) return;
    drawClipped(*sheet, item.frame, item.screenX, item.screenY, width, wallHeight_, light);
    ++spritesDrawn_;
}

// The choice is made at drawing time from the item's cell. The flags must equal 0x40 exactly, so a
// tile with any further bit is drawn as an ordinary wall, as is an item whose cell can't be read.
void Type36Renderer::drawQueuedWall(const DrawItem& item) {
    SceneCell cell;
    const bool marked = scene_.cellAt(item.mapX, item.mapY, cell) &&
                        scene_.ampType(cell.tile) == 0 && scene_.ampFlags(cell.tile) == 0x40;
    if (marked)
        drawMarkedWall(item);
    else
        drawWallItem(item);
}

void Type36Renderer::advanceAnimation(int ms) {
    LevelRenderer::advanceAnimation(ms);
    ImageSheet* sheet = scene_.animatedSheet();
    // Without a sheet the frame count is 0, which holds the clock at step 0 until one is there.
    clock_.advance(ms, sheet ? sheet->frameCount() : 0, true);
}

// ---- type 4 ----

Type4Renderer::Type4Renderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer)
    : LevelRenderer(scene, sheets, drawer) {
    wallYOffset_ = 224;
    wallHeight_ = 256;
    transparency_ = true;
    clock_.stepLength = clock_.nextStepAt = 100;
}

void Type4Renderer::drawCell(int row, int column) {
    ViewCell c;
    if (!viewCell(row, column, c) || c.tile == 0) return;
    scene_.updateLight(c.x, c.y);
    const bool request = transparencyRequest(c);
    ImageSheet* sheet = scene_.animatedSheet();
    // Worked out once, so the floor and the overlay queued below show the same step.
    const int frame = clock_.frameOf(c.x, c.y);
    if (row <= floorRowLimit_ && !scene_.isAutomapMarkedEmpty(c.x, c.y)) {
        // Animation depends on the tile number here, not on the piece as in types 3 and 6. Only
        // the 64 x 32 top-left part of the frame is used, and the normal floor is still drawn over
        // it.
        if (c.tile >= 107 && c.tile <= 115 && sheet && frame < sheet->frameCount() &&
            onCanvas(c.screenX, c.screenY)) {
            drawer_.drawPart(*sheet, frame, c.screenX, c.screenY, 0, 0, 64, 32,
                             floorLight(c.x, c.y));
            ++tilesDrawn_;
        }
        drawFloor(c.piece, c.screenX, c.screenY, c.x, c.y);
    }
    queuePieceParts(c.piece, c.x, c.y, c.screenX, c.screenY, request, c.ampType);
    // The overlay is separate from the floor: a marked cell gets it whatever its tile number and
    // even below the floor row limit. The frame goes into the item, so the drawing does not
    // consult the clock again.
    if (scene_.isAutomapMarked(c.x, c.y)) {
        DrawItem* item = newItem();
        if (!item) return;
        item->kind = kDrawAnimatedPart;
        item->key = sortKey(c.x, c.y, 0, sortStride_);
        item->mapX = static_cast<std::uint16_t>(c.x);
        item->mapY = static_cast<std::uint16_t>(c.y);
        item->screenX = c.screenX;
        item->screenY = c.screenY - 52;
        item->frame = frame;
        pushItem(item);
    }
}

// The sheet is fetched again and the frame checked here, because queueing a part does neither
// check. Unlike the floor, this draws the full frame. Opacity is set after floorLight so that it
// replaces the alpha from there.
void Type4Renderer::drawAnimatedOverlay(const DrawItem& item) {
    ImageSheet* sheet = scene_.animatedSheet();
    if (!sheet || item.frame < 0 || item.frame >= sheet->frameCount()) return;
    if (!onCanvas(item.screenX, item.screenY)) return;
    CornerLight light = floorLight(item.mapX, item.mapY);
    light.setAlpha(transparency_ && scene_.isWallFacingSightArea(3, item.mapX, item.mapY)
                       ? kSeeThroughAlpha
                       : 1.0f);
    drawer_.drawPart(*sheet, item.frame, item.screenX, item.screenY, 0, 0, sheet->width(),
                     sheet->height(), light);
}

// Goes through a virtual method, so a derived renderer can change the overlay's drawing and keep
// the queueing.
void Type4Renderer::drawQueuedAnimation(const DrawItem& item) {
    drawAnimatedOverlay(item);
}

void Type4Renderer::advanceAnimation(int ms) {
    LevelRenderer::advanceAnimation(ms);
    ImageSheet* sheet = scene_.animatedSheet();
    // With restart off, the clock returns to step 0 only by reaching the end of its period.
    clock_.advance(ms, sheet ? sheet->frameCount() : 0, false);
}

// The caller owns the result and must check it for null, which a negative type gives too. The
// drawer is used through a reference for the renderer's whole life, so it has to outlive it.
std::unique_ptr<LevelRenderer> makeLevelRenderer(LevelScene& scene, const TileSheets& sheets,
                                                 TileDrawer& drawer) {
    switch (scene.dungeonType()) {
        case 0:
            return std::make_unique<TownRenderer>(scene, sheets, drawer);
        case 2:
            return std::make_unique<Type2Renderer>(scene, sheets, drawer);
        case 3:
        case 6:
            return std::make_unique<Type36Renderer>(scene, sheets, drawer);
        case 4:
            return std::make_unique<Type4Renderer>(scene, sheets, drawer);
        case 1:
        case 5:
            return std::make_unique<Type15Renderer>(scene, sheets, drawer);
        default:
            return nullptr;
    }
}
