// The world pass of the level in play: the renderer of the level's dungeon type over the scene
// of the level the roof makes, the level's tile sheets from the resource manager and the OpenGL
// tile drawer.
#pragma once
#include <cstdint>
#include <memory>

#include "render/LevelDrawing.h"
#include "render/LevelRenderer.h"
#include "render/LevelScene.h"
#include "render/PlaySprites.h"

struct TileSheets;

class PlayLevelDrawing : public LevelDrawing {
  public:
    // Draws the level with the sheets through the drawer; all three must outlive the drawing
    // (the resource manager keeps the sheets until the level is unloaded, after the screen
    // manager has let its drawing go).
    PlayLevelDrawing(Level& level, std::unique_ptr<LevelScene> scene, const TileSheets& sheets,
                     TileDrawer& drawer);
    ~PlayLevelDrawing() override;

    void drawWorld(RenderContext* context) override;
    void rehearseLooks() override;
    void fitToScreen(std::int32_t canvasWidth, std::int32_t canvasHeight) override;
    void advance(std::int32_t milliseconds) override;

    // The entities, markers and labels are drawn by the game's sprite drawing, the hero's
    // look read through the sources; without it they are skipped.
    void drawSprites(HeroSpriteSources hero);
    bool drawsSprites() const { return sprites_ != nullptr; }
    PlaySprites* sprites() const { return sprites_.get(); }

    LevelRenderer& renderer() const { return *renderer_; }
    LevelScene& scene() { return *scene_; }

  private:
    Level& level_;
    std::unique_ptr<LevelScene> scene_;
    std::unique_ptr<LevelRenderer> renderer_;
    std::unique_ptr<PlaySprites> sprites_;
};

// The drawing of a level in play over its scene, without sprites until they are asked for;
// null when the level has no renderer or its tile sheets are not loaded (a level loaded
// without a window).
std::unique_ptr<PlayLevelDrawing> makePlayLevelDrawing(Level& level, std::int32_t family,
                                                       std::unique_ptr<LevelScene> scene);
