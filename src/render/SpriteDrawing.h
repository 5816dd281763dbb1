// The sprite half of the level renderer: everything the queue hands out that is not a floor or
// a wall (the hero, monsters, objects, ground items, town people, missiles, effects, portals
// and markers), the name-label boxes after the queue, and the developer overlays.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "render/LevelRenderer.h"
#include "render/SpriteCanvas.h"
#include "render/SpriteTint.h"

class EntityId;
class Image;
class MapLabels;

// What the hero drawing reads of the hero beyond its entity.
struct HeroDrawState {
    HeroLook look;
    std::int32_t movementMode = 0;  // 8: the fast movement with its trail
    std::int32_t direction = 7;
    std::int32_t stat147 = 0;  // base plus bonus
    std::int32_t stat151 = 0;
    std::int32_t pixelX = 0;  // map pixels
    std::int32_t pixelY = 0;
    struct Overlay {
        ImageSheet* sheet = nullptr;
        std::int32_t offsetX = 0;
        std::int32_t offsetY = 0;
    };
    std::array<Overlay, 3> overlays{};
};

// What the debug view reads of a cell beyond the scene's sight and free-cell tests.
struct DebugCellInfo {
    bool occupied = false;       // the grid cell holds an occupant entry
    std::int32_t pathState = 0;  // 1, 2 or 4 while the path search has touched it
    bool canPlace = false;
    std::uint32_t flags = 0;
};

class SpriteDrawing : public SpriteDrawer {
  public:
    static constexpr int kHeroFastMovement = 8;
    static constexpr int kHoveredLabelPaletteColour = 133;

    SpriteDrawing(LevelRenderer& renderer, LevelScene& scene, SpriteCanvas& canvas);

    void beginFrame() override;
    void drawSprite(const DrawItem& item) override;
    void finishFrame() override;
    void visitCell(int x, int y, int screenX, int screenY) override;
    void locateCell(int x, int y, int screenX, int screenY, int tile) override;
    int previewPiece(int x, int y, int screenX, int screenY) override;

    // The name-label boxes of the frame.
    void drawLabels();
    // The debug view's lines over the world.
    void drawDebugText();
    // The developer view's outline and ids of the tile under the pointer.
    void drawTilePreview();

    // The hero's timed effects, stats, movement and overlays (white, unfaded without one).
    void setHeroSource(std::function<HeroDrawState()> source) { heroSource_ = std::move(source); }
    // Whether the item labels are switched on (held or latched by the player).
    void setItemLabelsSource(std::function<bool()> source) { itemLabels_ = std::move(source); }
    // The debug view's cell facts.
    void setDebugCellSource(std::function<DebugCellInfo(int, int)> source) {
        debugCells_ = std::move(source);
    }
    // The tile id the developer view previews (0: none) and the pieces of a tile's quarters
    // (quarter 2 * (x & 1) + (y & 1); -1 for no piece).
    void setPreviewSource(std::function<int()> previewTile,
                          std::function<int(int tile, int quarter)> tilePiece) {
        previewTile_ = std::move(previewTile);
        tilePiece_ = std::move(tilePiece);
    }
    void setMarkerImage(Image* image) { markerImage_ = image; }
    void setSquareImage(Image* image) { squareImage_ = image; }
    // The pointer record and the labels (the process-wide ones unless set).
    void setEntityId(EntityId* record) { entityId_ = record; }
    void setMapLabels(MapLabels* labels) { labels_ = labels; }

    int spritesDrawn() const { return spritesDrawn_; }
    int pointSpritesDrawn() const { return pointSpritesDrawn_; }

  private:
    // The frame pixels of a w x h frame at (x, y) on the canvas, within the columns
    // [firstColumn, firstColumn + columns); false when nothing is left.
    bool clip(int x, int y, int w, int h, int firstColumn, int columns, PixelRect& out) const;
    Rgba lightFactors(const DrawItem& item) const;
    bool hovered(const DrawItem& item) const;

    void drawHero(const DrawItem& item);
    void drawActor(const DrawItem& item, const Rgba& light, bool isHovered);
    void drawCelSprite(const DrawItem& item, const Rgba& light, bool isHovered);
    void drawMissile(const DrawItem& item, const Rgba& light);
    void drawMarker(const DrawItem& item);
    // Frame `frame` of the entity's sheet or point image, columns [first, first + count) with
    // the frame's origin at (x, y); false when nothing of it is on the canvas.
    bool drawFrameColumns(Entity& entity, ImageData* image, int frame, int x, int y, int first,
                          int count, const Rgba& factors, int mixA, int mixB, bool levelPalette);
    void drawSquare(int screenX, int screenY, const Rgba& colour);

    LevelRenderer& renderer_;
    LevelScene& scene_;
    SpriteCanvas& canvas_;
    EntityId* entityId_ = nullptr;
    MapLabels* labels_ = nullptr;
    Image* markerImage_ = nullptr;
    Image* squareImage_ = nullptr;
    std::function<HeroDrawState()> heroSource_;
    std::function<bool()> itemLabels_;
    std::function<DebugCellInfo(int, int)> debugCells_;
    std::function<int()> previewTile_;
    std::function<int(int, int)> tilePiece_;
    int spritesDrawn_ = 0;
    int pointSpritesDrawn_ = 0;
    // The cell under the pointer as the cell pass found it; x -1 when none.
    int pointerCellX_ = -1;
    int pointerCellY_ = 0;
    int pointerCellScreenX_ = 0;
    int pointerCellScreenY_ = 0;
    // The developer view's tile under the pointer (x -1: none), its map tile id, and where
    // its lower-right cell was drawn (x -1: not drawn).
    int previewTileX_ = -1;
    int previewTileY_ = 0;
    int previewMapTile_ = 0;
    int previewCornerX_ = -1;
    int previewCornerY_ = 0;
};
