// The pause: the game container paused while the panel is open, and its two lines.
#include "panels/PausePanel.h"

#include <algorithm>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/FontTables.h"
#include "gfx/RenderContext.h"
#include "ports/GameHost.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

PausePanel::PausePanel() : Panel(kPausePanel) {}

bool PausePanel::onKeyDown(const KeyEvent& event) {
    if (event.key != 'P' && event.key != 'p') return false;
    if (manager()) manager()->togglePanel(id());
    return true;
}

void PausePanel::onOpen() {
    if (GameHost* host = GameHost::current()) host->setPaused(true);
}

void PausePanel::onClose() {
    if (GameHost* host = GameHost::current()) host->setPaused(false);
}

void PausePanel::render(RenderContext* context) {
    TextPainter* font = context ? context->font() : nullptr;
    if (!font) return;
    const std::int32_t x = originX() + kCentreX;
    // The words stand on the game's shade, so that they read on whatever ground the world
    // shows behind them.
    const std::int32_t width = std::max(Font::textWidth(kPausedText, fonts::kBig),
                                        Font::textWidth(kContinueText, fonts::kMedium)) +
                               2 * kShadeMargin;
    const std::int32_t top = originY() + kPausedY - kShadeMargin;
    const std::int32_t bottom =
        originY() + kContinueY + fonts::fontSpec(fonts::kMedium).cellHeight + kShadeMargin;
    drawShade(float(x - width / 2), float(top), float(width), float(bottom - top));
    font->drawText(kPausedText, x, originY() + kPausedY, 0, fonts::kBig, true);
    font->drawText(kContinueText, x, originY() + kContinueY, 0, fonts::kMedium, true);
}
