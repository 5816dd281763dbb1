// The pause: the game container paused while the panel is open, and its two lines.
#include "panels/PausePanel.h"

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
    font->drawText(kPausedText, x, originY() + kPausedY, 0, fonts::kBig, true);
    font->drawText(kContinueText, x, originY() + kContinueY, 0, fonts::kMedium, true);
}
