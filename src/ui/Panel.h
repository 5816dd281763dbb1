// The base of the in-game panels: the three drawing operations the HUD view calls through the
// panel manager's table.
#pragma once

class RenderContext;

class Panel {
  public:
    virtual ~Panel() = default;
    virtual void render(RenderContext* context) = 0;
    virtual void renderSecondPass(RenderContext*) {}
    // Writes the panel's frame or shape into the alpha channel only.
    virtual void renderAlphaMask(RenderContext*) {}
};
