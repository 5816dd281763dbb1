// The interface drawn over the world while a level is played. The in-game screen manager draws
// it without knowing what it holds; the game hands it the maker of the one it uses.
#pragma once
#include <functional>
#include <memory>

class RenderContext;

class InterfaceLayer {
  public:
    virtual ~InterfaceLayer() = default;
    // The interface of one frame, after the automap.
    virtual void draw(RenderContext* context) = 0;
};

// Makes the interface of a level that comes into play; null for none.
using InterfaceLayerFactory = std::function<std::unique_ptr<InterfaceLayer>()>;
