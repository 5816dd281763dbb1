// The credits screen: laying the roll out, scrolling it, drawing its lines and leaving.
#include "ui/CreditsScreen.h"

#include <cstdio>

#include "gfx/Image.h"
#include "ports/MenuSwitcher.h"
#include "ui/CreditsText.h"
#include "ui/MenuDrawing.h"
#include "world/assets/UiArtCache.h"
#include "world/assets/UiArtTable.h"

void CreditsScreen::onEnter() {
    art().loadImage(uiart::kCredits);
    waitForInput();
    scroll_.layOut(originX(), originY(), creditsText());
}

void CreditsScreen::onActivate() {
    scroll_.stop();
    menus_.showScreen(MenuSwitcher::kMainMenu);
}

void CreditsScreen::onMouseDown(const MouseEvent&) {
    if (takingInput()) leave();
}

void CreditsScreen::onKeyDown(const KeyEvent&) {
    if (takingInput()) leave();
}

void CreditsScreen::update(std::int32_t milliseconds) {
    scroll_.advance(milliseconds);
    // Once the last line has left the box the roll ends as if a key had been pressed.
    if (scroll_.state() == CreditsScroll::kScrolling && scroll_.visibleLines().empty()) {
        onKeyDown(KeyEvent{});
    }
    runInputGuard(milliseconds);
}

void CreditsScreen::render(RenderContext* context) {
    const std::int32_t x0 = originX();
    if (Image* background = art().loadImage(uiart::kCredits)) {
        background->drawStretched(x0 - 80, 0, x0 + 720, 600, 0, false);
    }
    char title[96];
    std::snprintf(title, sizeof title, "KORVANTH MOD SINGLE PLAYER BETA %s - DEMO", "V 1.00");
    drawMenuText(context, {1, 0, true}, x0 + 320, originY() + 20, title);
    for (const CreditsLineView& line : scroll_.visibleLines()) {
        drawMenuText(context, {0, 0, true}, line.x, line.y, *line.text, line.cutTop,
                     line.cutBottom);
    }
}
