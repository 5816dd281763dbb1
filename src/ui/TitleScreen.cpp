// The title screen: its pictures, the logo's frames and the way on to the main menu.
#include "ui/TitleScreen.h"

#include "gfx/Image.h"
#include "ports/MenuSwitcher.h"
#include "ui/MenuDrawing.h"
#include "world/assets/UiArtCache.h"
#include "world/assets/UiArtTable.h"

namespace {

// Requests both pictures on entry, steps the logo in update and draws it over the title picture in
// render. The art is asked for again at each use, so the screen holds no pointer to it. A key or
// click counts only while takingInput() holds, which update keeps going through runInputGuard.
constexpr std::int32_t kLogoX = 50;
constexpr std::int32_t kLogoY = 210;
constexpr std::int32_t kCreditLineY = 524;  // a canvas row

}  // namespace

void TitleScreen::onEnter() {
    art().loadImage(uiart::kTitle);
    art().getSheet(uiart::kLogo);
    logo_.reset();
    waitForInput();
}

void TitleScreen::onActivate() {
    menus_.showScreen(MenuSwitcher::kMainMenu);
}

void TitleScreen::onMouseDown(const MouseEvent&) {
    if (takingInput()) leave();
}

void TitleScreen::onKeyDown(const KeyEvent&) {
    if (takingInput()) leave();
}

void TitleScreen::update(std::int32_t milliseconds) {
    logo_.advance(art().getSheet(uiart::kLogo), milliseconds);
    runInputGuard(milliseconds);
}

void TitleScreen::render(RenderContext* context) {
    // Drawn first, as the credit line and the logo lie on top of it.
    if (Image* title = art().loadImage(uiart::kTitle)) title->draw(originX(), originY(), false);
    drawMenuText(context, {0, 0, true}, originX() + 320, kCreditLineY, "LIBSMACKER");
    drawSheetFrame(art().getSheet(uiart::kLogo), logo_.frame(), originX() + kLogoX,
                   originY() + kLogoY);
}
