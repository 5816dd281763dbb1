// The sprite drawing of the level in play: the game's canvas, the hero's look read through the
// sources the game hands it, and the debug view's cell facts read from the level's grid.
#pragma once
#include <functional>
#include <memory>

#include "render/SpriteCanvas.h"
#include "render/SpriteDrawing.h"

class Level;
class TileGrid;

// What the sprite drawing reads of the hero and its controller, filled by the game: the hero's
// draw state (its slow-down flag is set from the scene) and the tile the controller previews
// (0 for none).
struct HeroSpriteSources {
    std::function<HeroDrawState()> look;
    std::function<int()> previewTile;
};

// The grid's occupant, path-search state, drop test and flag word of a cell.
DebugCellInfo debugCellInfo(const TileGrid& grid, int x, int y);

class PlaySprites {
  public:
    // Hands itself to the renderer as its sprite drawer. The level and what the hero's sources
    // read must outlive it.
    PlaySprites(LevelRenderer& renderer, LevelScene& scene, Level& level, HeroSpriteSources hero);
    PlaySprites(const PlaySprites&) = delete;
    PlaySprites& operator=(const PlaySprites&) = delete;

    // The context of the frame's world pass (text, points and colour tables go through it).
    void setContext(RenderContext* context) { canvas_.setContext(context); }
    SpriteDrawing& drawing() { return drawing_; }
    GlSpriteCanvas& canvas() { return canvas_; }

  private:
    // The debug view's cell diamond and the marker pictures; a missing one leaves its drawing
    // out rather than the level.
    void loadPictures();

    std::unique_ptr<Image> square_;
    std::unique_ptr<Image> marker_;
    GlSpriteCanvas canvas_;
    SpriteDrawing drawing_;
};
