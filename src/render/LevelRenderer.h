// The level renderer: draws the floor of every visible cell at once, queues wall parts and
// entities, and draws the queue back to front. One subclass per dungeon type decides how a cell
// is drawn and how its own parts look.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/Color.h"
#include "render/DrawItem.h"
#include "render/DrawQueue.h"
#include "render/LevelScene.h"
#include "render/TileDrawer.h"
#include "render/base/TileSheets.h"

// The light of a part drawn unlit, and the alpha of a wall or object drawn see-through.
inline const Color kFullLight{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kSeeThroughAlpha = 0.7f;

// Draws what is not a tile: entities and markers (the sprite drawing of the renderer).
class SpriteDrawer {
  public:
    virtual ~SpriteDrawer() = default;
    // Before the cell pass of each frame.
    virtual void beginFrame() {}
    virtual void drawSprite(const DrawItem& item) = 0;
    // After the queue: what is drawn over the world (labels, overlays).
    virtual void finishFrame() {}
    // Each view cell of the cell pass on the map, while the debug view is on.
    virtual void visitCell(int x, int y, int screenX, int screenY) {}
    // While the developer view is on, after the cell pass: every view cell, side columns
    // too, then again each with the piece it is drawn again with (-1: not again).
    virtual void locateCell(int x, int y, int screenX, int screenY, int tile) {}
    virtual int previewPiece(int x, int y, int screenX, int screenY) { return -1; }
};

class LevelRenderer {
  public:
    static constexpr int kItemCapacity = 8000;
    static constexpr int kViewRows = 61;
    static constexpr int kViewColumns = 26;
    static constexpr int kHalfWidth = 32;
    static constexpr int kWholeWidth = 64;

    // The sheets must outlive the renderer (the resource manager holds them).
    LevelRenderer(LevelScene& scene, const TileSheets& sheets, TileDrawer& drawer);
    virtual ~LevelRenderer();
    LevelRenderer(const LevelRenderer&) = delete;
    LevelRenderer& operator=(const LevelRenderer&) = delete;

    // Slot order of the game's renderers.
    virtual void drawCell(int row, int column) {}
    virtual void beginCells() {}
    // Pops the queue back to front: wall parts, the type's special parts, then entities.
    virtual void drawQueue();
    // A special wall part of the types that have them; others hand it to the sprite drawing.
    virtual void drawSpecialPart(const DrawItem& item) { drawSprite(item); }
    // A wall part (kinds 1 to 3) as the type draws it; the lit base drawing by default.
    virtual void drawQueuedWall(const DrawItem& item) { drawWallItem(item); }
    // An animated part over a marked tile, for the types that queue them.
    virtual void drawQueuedAnimation(const DrawItem& item) { drawSprite(item); }
    virtual void queuePieceParts(int piece, int x, int y, int screenX, int screenY,
                                 bool transparent, int ampType);
    virtual void drawAnimatedPart(const DrawItem& item);
    virtual void drawLeftWall(const DrawItem& item);
    virtual void drawRightWall(const DrawItem& item);
    virtual void drawWholePiece(const DrawItem& item);
    virtual void advanceAnimation(int ms);

    // One frame of the world.
    void drawWorld();
    // The colour masks the game draws the world in besides the plain one (the hero dead, the
    // world slowed) set and undone once on a canvas with nothing drawn yet, before play: the
    // renderer's state for them is made then, not on the frame the hero dies.
    void rehearseMasks();
    void fitToScreen(int canvasWidth, int canvasHeight);
    void setSpriteDrawer(SpriteDrawer* drawer) { spriteDrawer_ = drawer; }
    void setLighting(bool on) { lighting_ = on; }
    // The developer overlays: cell facts and counters, and the tile preview.
    void setDebugView(bool on) { debugView_ = on; }
    void setDevView(bool on) { devView_ = on; }
    bool debugView() const { return debugView_; }
    bool devView() const { return devView_; }

    // Map cell of a view cell relative to the hero's.
    static int viewOffsetX(int row, int column) { return (row >> 1) - column; }
    static int viewOffsetY(int row, int column) { return column - 26 + ((row + 1) >> 1); }

    int viewRows() const { return viewRows_; }
    int sideMargin() const { return sideMargin_; }
    int itemCount() const { return itemCount_; }
    int tilesDrawn() const { return tilesDrawn_; }
    int spritesDrawn() const { return spritesDrawn_; }
    int animFrame() const { return animFrame_; }
    int sortStride() const { return sortStride_; }
    bool lighting() const { return lighting_; }
    bool transparency() const { return transparency_; }
    int wallYOffset() const { return wallYOffset_; }
    int wallHeight() const { return wallHeight_; }
    int canvasWidth() const { return canvasWidth_; }
    int canvasHeight() const { return canvasHeight_; }

  protected:
    // A view cell's map cell with what the cell pass reads of it.
    struct ViewCell {
        int x = 0, y = 0;
        int piece = 0, tile = 0;
        int screenX = 0, screenY = 0;
        int ampType = 0, ampFlags = 0;
    };
    // Steps 1 to 4 of a cell: false when the cell lies outside the map.
    bool viewCell(int row, int column, ViewCell& out) const;
    // Whether the walls of a cell are asked to let the sight through.
    bool transparencyRequest(const ViewCell& cell) const;
    // Kinds 1 to 3 by the base drawing.
    void drawWallItem(const DrawItem& item);
    // A wall part lit at its left and right edges by the cell averaged with (lx, ly) and
    // (rx, ry); nothing past the sheet's frames.
    void drawWallPart(const DrawItem& item, ImageSheet* sheet, int lx, int ly, int rx, int ry,
                      int width);

    // The next free draw item, or null when all 8000 are taken this frame (nothing more is
    // queued then).
    DrawItem* newItem();
    void pushItem(DrawItem* item) { queue_.push(item); }
    void drawFloor(int piece, int screenX, int screenY, int x, int y);
    void drawSprite(const DrawItem& item);
    // The floor-style light of a cell: each corner averaged with one neighbour.
    CornerLight floorLight(int x, int y) const;
    // A cell's light, or a neighbour's falling back to the cell outside the map.
    Color lightOr(int x, int y, int fallbackX, int fallbackY) const;
    Color average(int x, int y, int nx, int ny) const;
    // A sheet frame drawn whole when it fits the canvas rows, else only its visible rows.
    void drawClipped(ImageSheet& sheet, int frame, int x, int y, int width, int height,
                     const CornerLight& light);
    bool onCanvas(int screenX, int screenY) const;
    void queueEntities();
    void drawCells();
    // The developer view's tile preview: the cells of the tile under the pointer drawn again
    // with the preview tile's pieces, their wall parts queued with the rest.
    void previewTile();

    LevelScene& scene_;
    TileDrawer& drawer_;
    SpriteDrawer* spriteDrawer_ = nullptr;
    ImageSheet* floorSheet_;
    ImageSheet* leftSheet_;
    ImageSheet* rightSheet_;
    ImageSheet* wholeSheet_;
    ImageSheet* overlaySheet_;
    ImageSheet* baseExtSheet_;
    const std::vector<std::int16_t>& leftFrameOfPiece_;
    const std::vector<std::int16_t>& rightFrameOfPiece_;
    const std::vector<std::int16_t>& wholeFrameOfPiece_;
    std::vector<std::uint8_t> pieceFlags_;
    int wallYOffset_ = 0;
    int wallHeight_ = 0;
    std::vector<DrawItem> drawItems_;
    int itemCount_ = 0;
    DrawQueue queue_;
    int spritesDrawn_ = 0;
    int tilesDrawn_ = 0;
    int viewRows_ = kViewRows;
    int floorRowLimit_ = kViewRows;
    int sideMargin_ = 0;
    int sortStride_ = 0;
    int mapWidth_ = 0;
    int mapHeight_ = 0;
    int canvasWidth_ = 800;
    int canvasHeight_ = 600;
    int panelTop_ = 472;
    bool lighting_ = true;
    bool transparency_ = false;
    bool debugView_ = false;
    bool devView_ = false;
    // The piece every cell drawn shows instead of its own (-1: its own).
    int debugPieceOverride_ = -1;
    int heroCellX_ = 0;
    int heroCellY_ = 0;
    int animFrame_ = 0;
    int animElapsed_ = 0;
    std::vector<SceneEntity> entityScratch_;
};
