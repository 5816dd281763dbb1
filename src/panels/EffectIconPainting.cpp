// Drawing one active effect's icon with the interface's atlas or the item pictures.
#include "panels/EffectIconPainting.h"

#include "gfx/DrawPrimitives.h"
#include "gfx/IconTable.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"

namespace {

// Each effect is drawn in two steps, first its picture, framed for an ability or on a dark square
// for an item, and then the time box over or beside it at its own coordinates.
constexpr std::int32_t kNoTint = -1;
constexpr std::int32_t kNoHotkey = 0;
constexpr Color kDarkSquare{0.0f, 0.0f, 0.0f, 0.75f};

void drawItemPicture(const EffectIconDrawing& icon) {
    applyColor(kDarkSquare);
    drawFilledRect(float(icon.slot.x), float(icon.slot.y), float(icon.slot.width),
                   float(icon.slot.height));
    resetColor();
    // The square is already drawn, so an invalid icon or a missing cursor port leaves a dark slot
    // without a picture.
    if (!icons::validIcon(icon.icon)) return;
    GameHost* host = GameHost::current();
    CursorPort* cursor = host ? host->cursor() : nullptr;
    if (!cursor) return;
    const icons::IconSize size = icons::iconSize(icon.icon);
    // Half the spare space goes on each side: a picture 28 wide in a slot 40 wide starts 6 in. A
    // larger picture gives a negative offset and overhangs the slot.
    cursor->drawIcon(icon.icon, icon.slot.x + (icon.slot.width - size.width) / 2,
                     icon.slot.y + (icon.slot.height - size.height) / 2);
}

}  // namespace

void GameEffectIconPainter::draw(RenderContext* context, const EffectIconDrawing& icon) {
    if (icon.abilityIcon) {
        Panel::drawFramedIcon(context, icon.frameKind, false, icon.icon, kNoTint, icon.slot.x,
                              icon.slot.y);
    } else {
        drawItemPicture(icon);
    }
    // An effect with no time left to show gets no box.
    if (icon.remainingMs > 0) {
        Panel::drawCooldown(context, kNoHotkey, icon.timeBoxWidth, icon.remainingMs, icon.timeBoxX,
                            icon.timeBoxY);
    }
}

GameEffectIconPainter& GameEffectIconPainter::instance() {
    static GameEffectIconPainter painter;
    return painter;
}
