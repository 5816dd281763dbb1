// The name bar of the monster under the pointer, at the top centre of the screen: its name and
// label lines over a bar that shows its remaining life. Always updated and drawn, never docked
// and never given input.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/NamedColors.h"
#include "ui/Panel.h"

class Entity;

// Where and how the bar of one monster is drawn.
struct TargetNameBarLayout {
    struct Line {
        std::string text;
        std::int32_t y = 0;
    };

    bool shown = false;
    std::int32_t barX = 0;
    std::int32_t barY = 24;
    std::int32_t barWidth = 0;
    std::int32_t barHeight = 16;
    bool lifeBar = false;
    std::int32_t fillWidth = 0;
    TextColor colour = 0;
    std::int32_t centreX = 0;
    std::vector<Line> lines;
};

// The bar of the entity on a canvas of that width; not shown when the entity fills no bar.
TargetNameBarLayout layoutTargetNameBar(const Entity& monster, std::int32_t canvasWidth);

class TargetNamePanel : public Panel {
  public:
    // At the interface margin, 60 pixels down; the canvas width of the moment.
    explicit TargetNamePanel(std::int32_t marginX);

    bool onMouseDown(const MouseEvent&) override { return false; }
    bool onMouseMove(const MouseEvent&) override { return false; }
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }
    void update(std::int32_t) override {}
    // The world's monster under the pointer, when there is one.
    void render(RenderContext* context) override;
    void setPosition(std::int32_t x, std::int32_t y) override;

    std::int32_t canvasWidth() const { return canvasWidth_; }

  private:
    std::int32_t canvasWidth_;
};
