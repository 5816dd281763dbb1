// The main menu's items, its cursor, its music and where each item leads.
#include "ui/MainMenuScreen.h"

#include <cstdio>

#include "audio/SoundSet.h"
#include "common/KeyCodes.h"
#include "gfx/Image.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "ports/MenuSwitcher.h"
#include "ui/MenuDrawing.h"
#include "ui/MenuInput.h"
#include "world/assets/UiArtCache.h"
#include "world/assets/UiArtTable.h"

namespace {

// Runs a five-row menu in which keys, wheel and clicks move one shared cursor. Choosing a row only
// plays a sound and calls leave; when the guard run by update has counted out its time, onActivate
// reads the cursor and does the work. Rows are stored relative to the screen's origin, so drawing
// adds the origin and clicks subtract it. The order of the rows must match the index constants of
// the class, since the switch in onActivate relies on them.
constexpr MainMenuItem kItems[MainMenuScreen::kItemCount] = {
    {"SINGLE PLAYER", 160, 170, 320, 42}, {"MULTI PLAYER", 160, 215, 320, 42},
    {"SHOW INTRO", 160, 260, 320, 42},    {"SHOW CREDITS", 160, 305, 320, 42},
    {"EXIT GAME", 160, 350, 320, 42},
};
// Runs parallel to the rows above. A zero makes a row draw dimmed and ignore clicks, and the
// cursor is built on the same array.
const std::uint8_t kEnabled[MainMenuScreen::kItemCount] = {1, 0, 1, 1, 1};

constexpr std::int32_t kFadeIn = 2;
constexpr std::int32_t kMarkerGap = 13;

}  // namespace

const MainMenuItem& MainMenuScreen::item(std::int32_t index) {
    // The index is not checked, so callers must keep it from 0 to kItemCount - 1; itemEnabled asks
    // the same.
    return kItems[index];
}

bool MainMenuScreen::itemEnabled(std::int32_t index) {
    return kEnabled[index] != 0;
}

FocusMarkers focusMarkers(std::int32_t rowX, std::int32_t rowY, std::int32_t rowWidth,
                          std::int32_t markerWidth) {
    // The marker's width counts on the left side only, because x is its left edge: a row at 160 of
    // width 320 with a marker 40 wide gives 107 and 493.
    return {rowX - markerWidth - kMarkerGap, rowX + rowWidth + kMarkerGap, rowY};
}

MainMenuScreen::MainMenuScreen(std::int32_t originX, std::int32_t originY, MenuSwitcher& menus)
    : MenuScreen(originX, originY, menus), cursor_(kItemCount, kEnabled, 0) {}

void MainMenuScreen::onEnter() {
    GameHost* host = GameHost::current();
    if (host) host->setCursorShown(true);
    sounds_->setMuted(false);
    MixerPort* mixer = host ? host->mixer() : nullptr;
    if (mixer && mixer->enabled()) {
        // When the menu track is already the current one it is not selected anew through
        // playMusic.
        if (mixer->currentTrack() == kMenuMusicTrack) {
            mixer->playMusicStream();
        } else {
            mixer->playMusic(kMenuMusicTrack);
        }
    }
    art().loadImage(uiart::kMainMenu);
    art().getSheet(uiart::kSmallLogo);
    art().getSheet(uiart::kFocus42);
    logo_.reset();
    focus_.reset();
    // A screen that was left is still in the leaving state. Without this call the guard would run
    // onActivate again shortly after the screen is entered, instead of waiting and then taking
    // input.
    waitForInput();
    cursor_.setIndex(0);
}

void MainMenuScreen::moveCursor(bool forward) {
    if (forward) {
        cursor_.next();
    } else {
        cursor_.previous();
    }
    sounds_->playItemFlat(kMenuMoveSound, 1.0f);
}

void MainMenuScreen::activateItem() {
    sounds_->playItemFlat(kMenuSelectSound, 1.0f);
    leave();
}

void MainMenuScreen::onKeyDown(const KeyEvent& event) {
    // Once an item is activated the screen no longer takes input, so a later key cannot move the
    // cursor before onActivate reads it.
    if (!takingInput()) return;
    if (event.key == keycode::Enter) {
        activateItem();
    } else if (event.key == keycode::Up) {
        moveCursor(false);
    } else if (event.key == keycode::Down) {
        moveCursor(true);
    }
}

void MainMenuScreen::onMouseWheel(const MouseEvent& event) {
    if (!takingInput()) return;
    if (event.button == kWheelUpButton) moveCursor(false);
    if (event.button == kWheelDownButton) moveCursor(true);
}

void MainMenuScreen::onMouseDown(const MouseEvent& event) {
    if (!takingInput()) return;
    const std::int32_t x = event.x - originX();
    const std::int32_t y = event.y - originY();
    for (std::int32_t i = 0; i < kItemCount; ++i) {
        const MainMenuItem& row = kItems[i];
        // The right and bottom edges are outside. Rows are 42 high but 45 apart, so a click at y
        // 212 to 214, between the first two, hits neither.
        bool inside = x >= row.x && x < row.x + row.width && y >= row.y && y < row.y + row.height;
        if (!inside || !itemEnabled(i)) continue;
        cursor_.setIndex(i);
        activateItem();
        return;
    }
}

void MainMenuScreen::onActivate() {
    GameHost* host = GameHost::current();
    if (host) host->setCursorShown(false);
    switch (cursor_.index()) {
        case kSinglePlayer:
            menus_.showScreen(MenuSwitcher::kHeroSelection);
            break;
        case kShowIntro:
            // This item may leave the menu on screen, so the leaving state has to end here;
            // otherwise the guard would start the intro again after another 250 ms.
            waitForInput();
            if (host) host->playMovieSequence(kIntroSequence);
            // Nothing took the screen away (the movies are turned off or did not start): it
            // comes back instead of staying dark.
            if (host && !menus_.switchPending()) {
                host->setCursorShown(true);
                host->setTintMode(kFadeIn);
            }
            break;
        case kShowCredits:
            menus_.showScreen(MenuSwitcher::kCredits);
            break;
        case kExitGame:
            if (host) host->requestQuit();
            break;
        // The multiplayer index has no case of its own and would end up here, asking for the main
        // menu again.
        default:
            menus_.showScreen(MenuSwitcher::kMainMenu);
            break;
    }
}

void MainMenuScreen::update(std::int32_t milliseconds) {
    logo_.advance(art().getSheet(uiart::kSmallLogo), milliseconds);
    focus_.advance(art().getSheet(uiart::kFocus42), milliseconds);
    // The guard comes last because it may call onActivate, which can ask for another screen.
    runInputGuard(milliseconds);
}

void MainMenuScreen::render(RenderContext* context) {
    const std::int32_t x0 = originX();
    const std::int32_t y0 = originY();
    if (Image* background = art().loadImage(uiart::kMainMenu)) background->draw(x0, y0, false);
    drawSheetFrame(art().getSheet(uiart::kSmallLogo), logo_.frame(), x0 + 125, y0);
    for (std::int32_t i = 0; i < kItemCount; ++i) {
        MenuTextStyle style{kMenuBigFont, itemEnabled(i) ? 0 : kMenuDimmedColour, true};
        drawMenuText(context, style, x0 + 320, y0 + kItems[i].y, kItems[i].label);
    }
    // The markers need the sheet's width for their place, so without the sheet none are drawn.
    if (const UiArtSheet* focus = art().getSheet(uiart::kFocus42)) {
        const MainMenuItem& row = kItems[cursor_.index()];
        FocusMarkers at = focusMarkers(x0 + row.x, y0 + row.y, row.width, focus->width);
        drawSheetFrame(focus, focus_.frame(), at.leftX, at.y);
        drawSheetFrame(focus, focus_.frame(), at.rightX, at.y);
    }
    char title[96];
    std::snprintf(title, sizeof title, "KORVANTH SINGLE PLAYER BETA : %s - DEMO", "V 1.00");
    // Unlike the rest of the screen, this line stands at fixed canvas coordinates and does not
    // move with the origin.
    drawMenuText(context, {0, 4, false}, 20, 570, title);
}
