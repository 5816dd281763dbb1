// The sprite drawing of the level in play: the game's canvas, the hero's look read from the
// hero and the world, and the debug view's cell facts read from the level's grid.
#pragma once
#include <memory>

#include "render/SpriteCanvas.h"
#include "render/SpriteDrawing.h"

class Level;
class Player;
class TileGrid;

// What the hero drawing reads of the hero: the chill, the movement and facing, the pixel
// position, and the world's slow-down. The hero keeps no timed effects, stat entries or overlay
// sheets yet: those stay 0 (no tint, no fade, no overlays).
HeroDrawState heroDrawState(const Player& hero, bool worldSlowed);
// The grid's occupant, path-search state, drop test and flag word of a cell.
DebugCellInfo debugCellInfo(const TileGrid& grid, int x, int y);

class PlaySprites {
  public:
    // Hands itself to the renderer as its sprite drawer. The hero and the level must outlive it.
    PlaySprites(LevelRenderer& renderer, LevelScene& scene, Level& level, Player& hero);
    PlaySprites(const PlaySprites&) = delete;
    PlaySprites& operator=(const PlaySprites&) = delete;

    // The context of the frame's world pass (text, points and colour tables go through it).
    void setContext(RenderContext* context) { canvas_.setContext(context); }
    SpriteDrawing& drawing() { return drawing_; }

  private:
    // The debug view's cell diamond and the marker pictures; a missing one leaves its drawing
    // out rather than the level.
    void loadPictures();

    std::unique_ptr<Image> square_;
    std::unique_ptr<Image> marker_;
    GlSpriteCanvas canvas_;
    SpriteDrawing drawing_;
};
