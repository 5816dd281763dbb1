// What the in-game screen manager needs of the renderer of the level in play, and the factory
// that makes the renderer of a renderer family for a level.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

class Level;
class RenderContext;

class LevelDrawing {
  public:
    virtual ~LevelDrawing() = default;
    // The world pass of one frame.
    virtual void drawWorld(RenderContext* context) = 0;
    // Makes whatever the world pass needs for every other look the game may show it in (unseen,
    // before play), so that no frame in play makes the renderer's state for one.
    virtual void rehearseLooks() {}
    // Adopts the canvas size.
    virtual void fitToScreen(std::int32_t canvasWidth, std::int32_t canvasHeight) = 0;
    // The animation clock, once per logic tick.
    virtual void advance(std::int32_t milliseconds) = 0;
    // The renderer option of the character file's options; kept, read by no renderer.
    virtual void setOption(std::uint8_t option) { option_ = option; }
    std::uint8_t option() const { return option_; }

  private:
    std::uint8_t option_ = 0;
};

// Renderer families: 0 the town, 1 (dungeon types 1 and 5), 2, 3 (types 3 and 6), 4.
// -1 for a dungeon type no renderer draws.
inline std::int32_t rendererFamilyFor(std::int32_t dungeonType) {
    switch (dungeonType) {
        case 0:
            return 0;
        case 1:
        case 5:
            return 1;
        case 2:
            return 2;
        case 3:
        case 6:
            return 3;
        case 4:
            return 4;
        default:
            return -1;
    }
}

// Makes the renderer of a family for the level; null when it cannot be made.
using LevelDrawingFactory =
    std::function<std::unique_ptr<LevelDrawing>(Level& level, std::int32_t family)>;
