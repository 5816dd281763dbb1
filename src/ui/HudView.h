// The interface while a level is played: the panels of the panel manager drawn in their fixed
// order, with the item popup and the tooltip between them.
#pragma once
#include "render/InterfaceLayer.h"

class PanelManager;
class RenderContext;

class HudView : public InterfaceLayer {
  public:
    // Creates the panel manager when it does not exist yet.
    HudView();
    explicit HudView(PanelManager& panels) : panels_(panels) {}

    void draw(RenderContext* context) override;

  private:
    PanelManager& panels_;
};
