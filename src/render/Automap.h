// The explored part of the level drawn over the interface as thin lines: one small diamond per
// map tile with its walls, doors, stairs, columns and special floors, the hero's arrow, and
// the level's name and the difficulty in the top corners.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "render/AutomapShapes.h"

class Level;
class TileGrid;
class RenderContext;

// Where the hero stands (map pixels) and which way it faces (0..7).
struct AutomapHero {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t direction = 0;
};

class Automap {
  public:
    static constexpr float kStartScale = 4.0f;

    // hero answers the hero's position at each draw.
    Automap(Level& level, std::function<AutomapHero()> hero);

    // Draws through the canvas; canvasWidth and viewShift (0, or 1 / 2 while a docked panel
    // covers one half of the view) are the screen's at this frame.
    void draw(AutomapCanvas& canvas, std::int32_t canvasWidth, std::int32_t viewShift);
    // Draws with OpenGL lines and the context's small font.
    void draw(RenderContext* context, std::int32_t canvasWidth, std::int32_t viewShift);

    // The automap keys: one step of 64 / scale on each axis whose sign is given, while the pan
    // is inside +-4096 / scale (x) and +-2048 / scale (y).
    void pan(std::int32_t stepX, std::int32_t stepY);

    float scale = kStartScale;
    float panX = 0.0f;
    float panY = 0.0f;

    bool caveFill() const { return caveFill_; }
    // Colour E: the dots of special floor.
    const Color& specialDotColour() const { return specialDots_; }
    const automap::Lattice& lattice() const { return lattice_; }
    float originX() const { return originX_; }
    float originY() const { return originY_; }

    // "DIFFICULTY: " and the difficulty's name ("NORMAL" .. "DOOM"; nothing more for others).
    static std::string difficultyText(std::int32_t difficulty);

  private:
    void drawTiles(automap::ShapePainter& painter, std::int32_t centreX, std::int32_t canvasWidth,
                   bool revealAll);
    bool inView(std::int32_t sx, std::int32_t sy, std::int32_t centreX,
                std::int32_t canvasWidth) const;

    Level& level_;
    TileGrid& grid_;
    std::function<AutomapHero()> hero_;
    automap::Lattice lattice_;
    float originX_ = 0.0f;
    float originY_ = 0.0f;
    bool caveFill_ = true;
    std::int32_t dungeonType_ = 0;
    Color specialDots_;
};
