// How the running game draws the active effects' icons: an ability icon in its frame, or an
// item picture centred on a dark square, with the time left in a box below.
#pragma once
#include "panels/ActiveEffectsPanel.h"

class GameEffectIconPainter : public EffectIconPainter {
  public:
    void draw(RenderContext* context, const EffectIconDrawing& icon) override;
    // The one painter every hero's panel draws with.
    static GameEffectIconPainter& instance();
};
