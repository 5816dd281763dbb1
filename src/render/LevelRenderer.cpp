// The level renderer's frame: the cell pass with floors, the queue of wall parts and entities,
// wall lighting and clipping, and the tile animation clock.
#include "render/LevelRenderer.h"

#include <algorithm>

#include "gfx/ImageSheet.h"
#include "render/MapLabels.h"
#include "render/base/ScreenOffsets.h"

namespace {

// Entity caps per list, as the game has them.
constexpr int kGroundItemCap = 250;
constexpr int kMonsterCap = 500;
constexpr int kInfravisionCap = 250;
constexpr int kObjectCap = 250;
constexpr int kMissileCap = 2500;
constexpr int kTownerCap = 25;
constexpr int kSplitWidth = 96;
constexpr std::uint8_t kLineOfSight = 4;

// Objects of these types are queued as two halves, kSplitWidth apart, so that each half sorts with
// its own cell.
bool isSplitObject(int type) {
    return type == 0 || type == 41 || type == 46 || type == 50 || type == 79;
}

bool inSet(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Alpha is fixed at 1 rather than averaged; see-through walls set theirs afterwards.
Color mean(const Color& a, const Color& b) {
    return Color{(a.red + b.red) / 2, (a.green + b.green) / 2, (a.blue + b.blue) / 2, 1.0f};
}

}  // namespace

// The sheets are held as plain pointers and the scene and drawer as references, so their owners
// must outlive the renderer. A sheet may be null, and the draw methods test for that.
LevelRenderer::LevelRenderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer)
    : scene_(scene),
      drawer_(drawer),
      floorSheet_(sheets.floorSheet.get()),
      leftSheet_(sheets.leftSheet.get()),
      rightSheet_(sheets.rightSheet.get()),
      wholeSheet_(sheets.wholeSheet.get()),
      overlaySheet_(sheets.overlaySheet.get()),
      baseExtSheet_(sheets.baseExtSheet.get()),
      leftFrameOfPiece_(sheets.leftFrameOfPiece),
      rightFrameOfPiece_(sheets.rightFrameOfPiece),
      wholeFrameOfPiece_(sheets.wholeFrameOfPiece),
      drawItems_(kItemCapacity),
      queue_(std::max(scene.mapWidth() * scene.mapHeight(), 32)) {
    const int type = scene.dungeonType();
    // Dungeon types 1 to 3 are drawn with six rows fewer than the rest.
    viewRows_ = kViewRows - (type >= 1 && type <= 3 ? 6 : 0);
    floorRowLimit_ = viewRows_;
    mapWidth_ = scene.mapWidth();
    mapHeight_ = scene.mapHeight();
    // One stride serves the sort keys of walls, entities and markers alike; keys built with
    // different strides could not be compared in the shared queue.
    sortStride_ = 8 * mapHeight_;
    pieceFlags_.assign(floorSheet_ ? static_cast<std::size_t>(floorSheet_->frameCount()) : 0, 0);
    fitToScreen(ScreenOffsets::canvasWidth, ScreenOffsets::canvasHeight);
}

LevelRenderer::~LevelRenderer() = default;

void LevelRenderer::fitToScreen(int canvasWidth, int canvasHeight) {
    canvasWidth_ = canvasWidth;
    canvasHeight_ = canvasHeight;
    // The margin is a number of view columns skipped on each side, so a canvas 800 wide draws ten
    // columns fewer than a very wide one.
    sideMargin_ = canvasWidth <= 800 ? 5 : canvasWidth <= 1024 ? 3 : 0;
    // Name labels keep a little off the canvas edges and stay above the control panel.
    MapLabels& labels = MapLabels::instance();
    labels.viewWidth = canvasWidth;
    labels.viewHeight = panelTop_;
    labels.margin = 6;
}

// Hands out the next slot of a pool that drawCells rewinds each frame. The slot is reset because
// it still holds an item of an earlier frame. Null means the pool is full, and callers then drop
// what they wanted to queue.
DrawItem* LevelRenderer::newItem() {
    if (itemCount_ >= kItemCapacity) return nullptr;
    DrawItem* item = &drawItems_[static_cast<std::size_t>(itemCount_++)];
    *item = DrawItem{};
    return item;
}

bool LevelRenderer::onCanvas(int screenX, int screenY) const {
    // The bounds fit a floor tile of 64 by 32 pixels. At screenX -64 its right edge just misses
    // the canvas, while at -63 one column still shows.
    return -64 < screenX && screenX < canvasWidth_ && -32 < screenY && screenY < canvasHeight_;
}

// A neighbour beyond the map has no light to ask for, so the fallback cell answers. In average
// that is the cell itself, which leaves its light unchanged at the map's edge.
Color LevelRenderer::lightOr(int x, int y, int fallbackX, int fallbackY) const {
    if (x < 0 || y < 0 || x >= mapWidth_ || y >= mapHeight_)
        return scene_.light(fallbackX, fallbackY);
    return scene_.light(x, y);
}

Color LevelRenderer::average(int x, int y, int nx, int ny) const {
    return mean(scene_.light(x, y), lightOr(nx, ny, x, y));
}

// Each corner takes the mean of the cell's light and that of one neighbour, which softens the
// steps between tiles. A neighbour off the map is clamped back: at x 0 the cell to the left
// becomes the cell itself, and the mean is its own light.
CornerLight LevelRenderer::floorLight(int x, int y) const {
    if (!lighting_) return CornerLight::all(kFullLight);
    auto clamped = [&](int nx, int ny) {
        nx = std::clamp(nx, 0, std::max(0, mapWidth_ - 1));
        ny = std::clamp(ny, 0, std::max(0, mapHeight_ - 1));
        return mean(scene_.light(x, y), scene_.light(nx, ny));
    };
    CornerLight light{clamped(x, y - 1), clamped(x - 1, y), clamped(x + 1, y), clamped(x, y + 1)};
    light.setAlpha(1.0f);
    return light;
}

void LevelRenderer::drawFloor(int piece, int screenX, int screenY, int x, int y) {
    if (!onCanvas(screenX, screenY)) return;
    // A piece the floor sheet does not have (a damaged level) draws nothing.
    if (!floorSheet_ || piece < 0 || piece >= floorSheet_->frameCount()) return;
    drawer_.drawPart(*floorSheet_, piece, screenX, screenY, 0, 0, 64, 32, floorLight(x, y));
    ++tilesDrawn_;
}

// Only top and bottom are cut here. A part 128 high at y -20 on a canvas 480 high gets first 20
// and last 128, so its source rows from 20 on are drawn at y 0, 108 of them. At y 400 it gets
// first 0 and last 80.
void LevelRenderer::drawClipped(ImageSheet& sheet, int frame, int x, int y, int width, int height,
                                const CornerLight& light) {
    if (0 <= y && y + height < canvasHeight_) {
        drawer_.drawPart(sheet, frame, x, y, 0, 0, width, height, light);
        return;
    }
    const int first = std::max(0, -y);
    const int last = std::min(height, canvasHeight_ - y);
    // Nothing of the part lies on the canvas, and its height would come out as zero or negative.
    if (last <= first) return;
    drawer_.drawPart(sheet, frame, x, y + first, 0, first, width, last - first, light);
}

// Queues up to three items for one piece: left half, right half and whole part. They share one
// sort key, and nothing is drawn until drawQueue takes them out.
void LevelRenderer::queuePieceParts(int piece, int x, int y, int screenX, int screenY,
                                    bool transparent, int ampType) {
    // A piece without the see-through bit stays solid whatever the sight asks.
    if (transparent && scene_.isCellFree(x, y, 8)) transparent = false;
    struct Part {
        const std::vector<std::int16_t>& table;
        int kind;
        int dx;
    };
    const Part parts[] = {{leftFrameOfPiece_, kDrawLeftWall, 0},
                          {rightFrameOfPiece_, kDrawRightWall, kHalfWidth},
                          {wholeFrameOfPiece_, kDrawWholePiece, 0}};
    for (const Part& part : parts) {
        const int frame = TileSheets::frameOf(part.table, piece);
        // A negative frame means the piece has no part of this sort, so the other tables are still
        // tried.
        if (frame < 0) continue;
        DrawItem* item = newItem();
        // The pool is full, so trying the remaining parts would be no use.
        if (!item) return;
        item->kind = part.kind;
        item->key = sortKey(x, y, kLayerWall, sortStride_);
        item->mapX = static_cast<std::uint16_t>(x);
        item->mapY = static_cast<std::uint16_t>(y);
        item->screenX = screenX + part.dx;
        item->screenY = screenY - wallYOffset_;
        // For wall parts flag 1 means see-through and is read again in drawWallPart; other kinds
        // of item give the same field other meanings.
        item->flags = transparent ? 1 : 0;
        item->ampType = ampType;
        item->frame = frame;
        pushItem(item);
    }
}

void LevelRenderer::drawAnimatedPart(const DrawItem& item) {
    // Here flag 1 selects the left sheet and says nothing about transparency. The part is lit like
    // a floor tile, corner by corner, not edge by edge like a wall.
    ImageSheet* sheet = item.flags == 1 ? leftSheet_ : rightSheet_;
    if (!sheet || item.frame < 0 || item.frame >= sheet->frameCount()) return;
    drawer_.drawPart(*sheet, item.frame, item.screenX, item.screenY, 0, 0, sheet->width(),
                     sheet->height(), floorLight(item.mapX, item.mapY));
}

namespace {

// The neighbours whose light the left and right edges of a wall part average with.
struct EdgeCells {
    int lx, ly, rx, ry;
};

}  // namespace

// The shared end of the three wall methods: they choose the neighbour cells, and this one turns
// them into light, alpha and a clipped drawing. Cell (lx, ly) shades the left edge and (rx, ry)
// the right one.
void LevelRenderer::drawWallPart(const DrawItem& item, ImageSheet* sheet, int lx, int ly, int rx,
                                 int ry, int width) {
    const int x = item.mapX, y = item.mapY;
    CornerLight light = CornerLight::all(kFullLight);
    if (lighting_) {
        const Color left = average(x, y, lx, ly), right = average(x, y, rx, ry);
        // The first and third corners are the left edge and the second and fourth the right, so
        // the light changes across the wall but not along its height.
        light = {left, right, left, right};
    }
    // Both the renderer's switch and the item's flag must be set; either one alone leaves the wall
    // solid.
    light.setAlpha(transparency_ && item.flags == 1 ? kSeeThroughAlpha : 1.0f);
    if (!sheet || item.frame >= sheet->frameCount()) return;
    drawClipped(*sheet, item.frame, item.screenX, item.screenY, width, wallHeight_, light);
    ++spritesDrawn_;
}

void LevelRenderer::drawLeftWall(const DrawItem& item) {
    const int x = item.mapX, y = item.mapY;
    const int amp = item.ampType == 0 ? 2 : item.ampType;
    // Naming the cell itself as both neighbours averages its light with itself, so types outside
    // the set below get one even light.
    EdgeCells e{x, y, x, y};
    // For a wall at (10, 5) the left edge blends with cell (11, 5) and the right edge with (9, 5).
    // Type 0 was turned into 2 above and so blends as well.
    if (inSet(amp, {1, 2, 4, 5, 11})) e = {x + 1, y, x - 1, y};
    drawWallPart(item, leftSheet_, e.lx, e.ly, e.rx, e.ry, kHalfWidth);
}

void LevelRenderer::drawRightWall(const DrawItem& item) {
    const int x = item.mapX, y = item.mapY;
    // The counterpart of drawLeftWall along the other map axis: type 0 counts as 3, and the edges
    // blend with the cells at y - 1 and y + 1.
    const int amp = item.ampType == 0 ? 3 : item.ampType;
    EdgeCells e{x, y, x, y};
    if (inSet(amp, {1, 3, 4, 6, 10})) e = {x, y - 1, x, y + 1};
    drawWallPart(item, rightSheet_, e.lx, e.ly, e.rx, e.ry, kHalfWidth);
}

void LevelRenderer::drawWholePiece(const DrawItem& item) {
    const int x = item.mapX, y = item.mapY;
    // A whole piece without a type counts as 4, a corner whose two edges blend along different
    // axes.
    const int amp = item.ampType == 0 ? 4 : item.ampType;
    EdgeCells e{x, y, x, y};
    if (inSet(amp, {1, 4})) {
        e = {x + 1, y, x, y + 1};
    } else if (inSet(amp, {2, 5, 11})) {
        e = {x + 1, y, x - 1, y};
    } else if (inSet(amp, {3, 6, 10})) {
        e = {x, y - 1, x, y + 1};
    } else if (amp == 7) {
        // Two steps each way, each step taken only while it stays on the map.
        int ly = y, rx = x;
        // At cell (1, 5) ly goes down to 3, but rx stops at 0 after one step. The edges then blend
        // with (1, 3) and (0, 5).
        for (int step = 0; step < 2 && ly - 1 >= 0; ++step) --ly;
        for (int step = 0; step < 2 && rx - 1 >= 0; ++step) --rx;
        e = {x, ly, rx, y};
    }
    drawWallPart(item, wholeSheet_, e.lx, e.ly, e.rx, e.ry, kWholeWidth);
}

// Turns a view row and column into a map cell around the hero, whose position drawCells must have
// read for this frame. On false only x and y have been written, so the other fields may still
// belong to an earlier cell.
bool LevelRenderer::viewCell(int row, int column, ViewCell& out) const {
    out.x = heroCellX_ + viewOffsetX(row, column);
    out.y = heroCellY_ + viewOffsetY(row, column);
    SceneCell cell;
    if (!scene_.cellAt(out.x, out.y, cell)) return false;
    // An override of 0 or more replaces the piece of whichever cell is asked for; -1 means none.
    // The tile and its types still come from the scene.
    out.piece = debugPieceOverride_ >= 0 ? debugPieceOverride_ : cell.piece;
    out.tile = cell.tile;
    out.screenX = cell.left - scene_.cameraX();
    out.screenY = cell.top - scene_.cameraY();
    out.ampType = scene_.ampType(cell.tile);
    out.ampFlags = scene_.ampFlags(cell.tile);
    return true;
}

bool LevelRenderer::transparencyRequest(const ViewCell& cell) const {
    if (scene_.isAutomapMarked(cell.x, cell.y))
        return scene_.isHalfWallFacingSightArea(cell.ampType, cell.x, cell.y);
    // The scene counts these walls from 0, so types 1 to 12 are passed as 0 to 11. Type 0 and
    // types above 12 stay solid.
    if (cell.ampType >= 1 && cell.ampType <= 12)
        return scene_.isWallFacingSightArea(cell.ampType - 1, cell.x, cell.y);
    return false;
}

void LevelRenderer::drawWallItem(const DrawItem& item) {
    switch (item.kind) {
        case kDrawLeftWall:
            drawLeftWall(item);
            break;
        case kDrawRightWall:
            drawRightWall(item);
            break;
        case kDrawWholePiece:
            drawWholePiece(item);
            break;
        default:
            break;
    }
}

// Walls and entities come out of one queue in key order, which lets a monster stand behind one
// wall and before another. Kinds not named here, such as items, actors, missiles and markers, go
// to the sprite drawer.
void LevelRenderer::drawQueue() {
    while (DrawItem* item = queue_.pop()) {
        switch (item->kind) {
            case kDrawLeftWall:
            case kDrawRightWall:
            case kDrawWholePiece:
                drawQueuedWall(*item);
                break;
            case kDrawSpecialLeft:
            case kDrawSpecialRight:
                drawSpecialPart(*item);
                break;
            case kDrawAnimatedPart:
                drawQueuedAnimation(*item);
                break;
            default:
                drawSprite(*item);
                break;
        }
    }
}

void LevelRenderer::advanceAnimation(int ms) {
    animElapsed_ += ms;
    // Exactly 50 ms is not yet enough. With 40 ms kept, a step of 20 makes 60: the frame moves on
    // and 10 ms remain for the next call. One call moves the clock by one frame at most.
    if (animElapsed_ > 50) {
        animFrame_ = (animFrame_ + 1) % 14;
        animElapsed_ -= 50;
    }
}

void LevelRenderer::drawSprite(const DrawItem& item) {
    if (!spriteDrawer_) return;
    // Its sheet frames join the tile parts kept so far; whatever else it draws puts those on
    // the canvas first.
    spriteDrawer_->drawSprite(item);
}

void LevelRenderer::drawCells() {
    // Pool and queue are emptied together, since the queue holds pointers to items in the pool.
    itemCount_ = 0;
    queue_.clear();
    heroCellX_ = scene_.heroCellX();
    heroCellY_ = scene_.heroCellY();
    beginCells();
    const bool debugMarks = debugView_ && spriteDrawer_;
    for (int row = 0; row < viewRows_; ++row)
        for (int column = sideMargin_; column < kViewColumns - sideMargin_; ++column) {
            drawCell(row, column);
            if (!debugMarks) continue;
            ViewCell cell;
            if (!viewCell(row, column, cell)) continue;
            // Its marks go over the cell's floor: the floor must be on the canvas first.
            drawer_.flush();
            spriteDrawer_->visitCell(cell.x, cell.y, cell.screenX, cell.screenY);
        }
    if (devView_ && spriteDrawer_) previewTile();
}

// Goes over the view twice: the first pass shows the sprite drawer each cell, and only then does
// the second ask it for a piece, so the answer can depend on the whole view.
void LevelRenderer::previewTile() {
    // Every view cell, the side columns too: the tile under the pointer may lie among them.
    ViewCell cell;
    for (int row = 0; row < viewRows_; ++row)
        for (int column = 0; column < kViewColumns; ++column)
            if (viewCell(row, column, cell))
                spriteDrawer_->locateCell(cell.x, cell.y, cell.screenX, cell.screenY, cell.tile);
    for (int row = 0; row < viewRows_; ++row)
        for (int column = 0; column < kViewColumns; ++column) {
            if (!viewCell(row, column, cell)) continue;
            const int piece =
                spriteDrawer_->previewPiece(cell.x, cell.y, cell.screenX, cell.screenY);
            if (piece < 0) continue;
            // The override is set for this one drawCell and taken back at once; left in place, it
            // would change the piece of each later cell.
            debugPieceOverride_ = piece;
            drawCell(row, column);
            debugPieceOverride_ = -1;
        }
}

// Must run between drawCells, which empties the pool, and drawQueue. Walls and entities share that
// pool, so beside the cap of each list its free slots limit what gets queued.
void LevelRenderer::queueEntities() {
    const int camX = scene_.cameraX(), camY = scene_.cameraY();
    // Missiles, effects and portals with equal keys and rows keep the order they were queued
    // in: their frame field is their running number, which must be in place before the push.
    enum class FrameField { EntityId, RunningNumber };
    // The key cell decides only the sorting and may differ from the entity's own cell, which is
    // what mapX and mapY keep.
    auto queue = [&](const SceneEntity& e, int kind, int keyX, int keyY, int layer, int flags,
                     int dx, FrameField field = FrameField::EntityId, int split = 0) {
        DrawItem* item = newItem();
        if (!item) return;
        item->object = e.entity;
        item->kind = kind;
        item->key = sortKey(keyX, keyY, layer, sortStride_);
        item->mapX = static_cast<std::uint16_t>(e.cellX);
        item->mapY = static_cast<std::uint16_t>(e.cellY);
        item->screenX = e.screenX - camX + dx;
        item->screenY = e.screenY - camY;
        item->flags = flags;
        // The count has already been raised by newItem, so a later item gets a higher running
        // number.
        item->frame = field == FrameField::RunningNumber ? itemCount_ : e.id;
        item->split = split;
        pushItem(item);
    };
    constexpr FrameField kById = FrameField::EntityId;
    constexpr FrameField kRunning = FrameField::RunningNumber;
    // A marker uses the entity's anchor point and a layer of its own. It sorts by the true cell,
    // even for a dead monster whose body is sorted elsewhere.
    auto marker = [&](const SceneEntity& e) {
        if (e.marker == 0) return;
        DrawItem* item = newItem();
        if (!item) return;
        item->object = e.entity;
        item->kind = kDrawMarker;
        item->key = sortKey(e.cellX, e.cellY, kLayerMarker, sortStride_);
        item->mapX = static_cast<std::uint16_t>(e.cellX);
        item->mapY = static_cast<std::uint16_t>(e.cellY);
        item->screenX = e.anchorX - camX;
        item->screenY = e.anchorY - camY;
        item->flags = e.marker;
        item->frame = e.id;
        pushItem(item);
    };
    std::vector<SceneEntity>& list = entityScratch_;

    list.clear();
    scene_.entities(SceneList::GroundItems, list);
    for (std::size_t i = 0; i < list.size() && i < kGroundItemCap; ++i)
        queue(list[i], kDrawGroundItem, list[i].cellX, list[i].cellY, list[i].layer, 0, 0);

    list.clear();
    scene_.entities(SceneList::Hero, list);
    if (!list.empty()) queue(list[0], kDrawHero, list[0].cellX, list[0].cellY, kLayerActor, 0, 0);

    list.clear();
    scene_.entities(SceneList::Monsters, list);
    for (std::size_t i = 0; i < list.size() && i < kMonsterCap; ++i) {
        const SceneEntity& e = list[i];
        // The dead lie under the walls of their own cell.
        const int kx = e.alive ? e.cellX : e.cellX - 1;
        // A dead monster in cell (10, 8) sorts as if in (9, 7), while its item still names (10,
        // 8).
        const int ky = e.alive ? e.cellY : e.cellY - 1;
        // Only these three bits pass through. Bit 0x20 is kept out because the infravision list
        // below uses it to mark its own items.
        queue(e, kDrawMonster, kx, ky, kLayerActor, e.flags & (0x40 | 0x80 | 0x100), 0);
        marker(e);
    }
    list.clear();
    scene_.entities(SceneList::InfravisionMonsters, list);
    for (std::size_t i = 0; i < list.size() && i < kInfravisionCap; ++i)
        queue(list[i], kDrawMonster, list[i].cellX, list[i].cellY, kLayerActor, 0x20, 0);

    list.clear();
    scene_.entities(SceneList::Objects, list);
    for (std::size_t i = 0; i < list.size() && i < kObjectCap; ++i) {
        const SceneEntity& e = list[i];
        if (isSplitObject(e.objectType)) {
            // Both halves carry the same id and split width. The half with flag 2 sorts in the
            // object's cell; the one with flag 4 sorts one cell to the left and is drawn 96 pixels
            // further right.
            queue(e, kDrawObject, e.cellX, e.cellY, e.layer, 2, 0, kById, kSplitWidth);
            queue(e, kDrawObject, e.cellX - 1, e.cellY, e.layer, 4, kSplitWidth, kById,
                  kSplitWidth);
        } else if (e.objectType == 1) {
            // Type 1 is also queued twice, but without a split width; flag 0x10 tells the second
            // item from the first.
            queue(e, kDrawObject, e.cellX, e.cellY, e.layer, 0, 0);
            queue(e, kDrawObject, e.cellX - 1, e.cellY, e.layer, 0x10, kSplitWidth);
        } else {
            queue(e, kDrawObject, e.cellX, e.cellY, e.layer, 0, 0);
        }
    }

    list.clear();
    scene_.entities(SceneList::Missiles, list);
    // The cap counts the missiles that pass the test below, so hidden ones at the front of the
    // list do not crowd out visible ones.
    for (std::size_t i = 0, n = 0; i < list.size() && n < kMissileCap; ++i) {
        const SceneEntity& e = list[i];
        if (!e.hasTexture || !(scene_.visionBits(e.cellX, e.cellY) & kLineOfSight)) continue;
        ++n;
        queue(e, kDrawMissile, e.cellX, e.cellY, e.layer, 0, 0, kRunning);
    }
    list.clear();
    scene_.entities(SceneList::Effects, list);
    for (std::size_t i = 0; i < list.size() && i < kMissileCap; ++i) {
        const SceneEntity& e = list[i];
        if (e.splitWidth > 0) {
            // The flags are the other way round than for objects: 4 goes with the effect's own
            // cell and 2 with the cell to the left. In column 0 the second half keeps key column
            // 0, as -1 would lie off the map.
            queue(e, kDrawMissile, e.cellX, e.cellY, e.layer, 4, 0, kRunning, e.splitWidth);
            queue(e, kDrawMissile, std::max(0, e.cellX - 1), e.cellY, e.layer, 2, e.splitWidth,
                  kRunning, e.splitWidth);
        } else if (e.layer < 0) {
            // A negative layer is not handed to the key. An effect at (10, 8) takes the wall layer
            // of (10, 7) instead.
            queue(e, kDrawMissile, e.cellX, e.cellY - 1, kLayerWall, 0, 0, kRunning);
        } else {
            queue(e, kDrawMissile, e.cellX, e.cellY, e.layer, 0, 0, kRunning);
        }
    }
    list.clear();
    scene_.entities(SceneList::Portals, list);
    for (const SceneEntity& e : list)
        queue(e, kDrawMissile, e.cellX, e.cellY, kLayerWall, 0, 0, kRunning);

    list.clear();
    scene_.entities(SceneList::Towners, list);
    for (std::size_t i = 0; i < list.size() && i < kTownerCap; ++i) {
        queue(list[i], kDrawTowner, list[i].cellX, list[i].cellY, kLayerActor, 0, 0);
        marker(list[i]);
    }
}

void LevelRenderer::rehearseMasks() {
    // The world's look with the hero dead or the world slowed: whatever the drawer needs for
    // them made now, unseen, on a canvas that holds nothing yet.
    drawer_.setColourMask(true, false, false);
    // Going back to all channels between the two looks matters: a drawer such as the OpenGL one
    // clears the dropped channels only at the next change of mask.
    drawer_.setColourMask(true, true, true);
    drawer_.setColourMask(true, true, false);
    drawer_.setColourMask(true, true, true);
}

void LevelRenderer::drawWorld() {
    // Death goes before slowing: a dead hero leaves red alone, a slowed world red and green.
    if (scene_.heroDead())
        drawer_.setColourMask(true, false, false);
    else if (scene_.worldSlowed())
        drawer_.setColourMask(true, true, false);
    else
        drawer_.setColourMask(true, true, true);
    spritesDrawn_ = 0;
    tilesDrawn_ = 0;
    if (spriteDrawer_) spriteDrawer_->beginFrame();
    drawer_.beginFrame(canvasWidth_, canvasHeight_);
    // These three steps depend on their order: the first empties the queue, the second adds the
    // entities, and the third draws and drains it.
    drawCells();
    queueEntities();
    drawQueue();
    // Parts still kept must reach the canvas before the mask is lifted, because the OpenGL drawer
    // blackens the dropped channels at that moment.
    drawer_.endFrame();
    // What is drawn over the world afterwards is never masked.
    drawer_.setColourMask(true, true, true);
    if (spriteDrawer_) spriteDrawer_->finishFrame();
}
