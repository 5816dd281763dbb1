// The game options panel: its entries' values, switching them, and its drawing.
#include "panels/GameOptionsPanel.h"

#include <cstdio>

#include "common/KeyCodes.h"
#include "gfx/Font.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "gfx/RenderContext.h"
#include "gfx/WriteMask.h"
#include "hero/Player.h"
#include "ports/GameOptions.h"
#include "render/FloatingTexts.h"
#include "ui/PanelBlinkTimer.h"
#include "ui/PanelIds.h"

namespace {

constexpr int kOptionsMoveSound = 65;  // "titlemov.wav"
// Indexed by entry. The last format takes a number and the others a text, so label() must pass the
// matching argument; a new entry has to keep the two in line.
constexpr const char* kOptionFormats[GameOptionsPanel::kEntryCount] = {
    "COMBAT INFO TEXT: %s", "SCREEN SHAKE EFFECT: %s", "PLAY MOVIES: %s",
    "MONSTER ON HIT EFFECTS: %s", "TOWN WALK INCREASE: %i%%"};
constexpr TextColor kOptionOnColour = 8;
constexpr TextColor kOptionOffColour = 2;

// Covers the whole dock area and not just the entries, so pointer events between the rows are also
// kept by the panel.
bool inOptionsArea(std::int32_t x, std::int32_t y) {
    return Rect{GameOptionsPanel::kAreaX, 0, Panel::kDockWidth, Panel::kDockHeight}.contains(x, y);
}

}  // namespace

// The cursor gets the address of the same enabled flags that the pointer and drawing code read.
// The hero may be null.
GameOptionsPanel::GameOptionsPanel(Player* hero)
    : Panel(kGameOptionsPanel), hero_(hero), cursor_(kEntryCount, enabled_.data()) {}

Player& GameOptionsPanel::hero() const {
    // Without a hero given at construction, the running one is looked up at each use and not
    // stored.
    return hero_ ? *hero_ : Player::instance();
}

// Measured from the options area's left edge, not the panel's. Rows are 20 apart and 12 high,
// leaving 8 pixels between them: entry 2 covers y 80 to 92.
Rect GameOptionsPanel::entryRect(std::int32_t entry) {
    return Rect{50, 40 + 20 * entry, 220, 12};
}

bool GameOptionsPanel::valueOn(std::int32_t entry) const {
    const GameOptions& o = GameOptions::instance();
    switch (entry) {
        case kCombatInfoText:
            // Reads the flag the floating texts obey, not the copy in GameOptions, so the panel
            // shows what is really in force.
            return FloatingTextList::instance().enabled;
        case kScreenShake:
            return o.screenShake;
        case kPlayMovies:
            return o.movies;
        case kMonsterOnHitEffects:
            return o.monsterOnHitEffects;
        case kTownWalkIncrease:
            // Any increase above zero counts as on for the colour, while label() prints the amount
            // itself.
            return hero().townWalkIncrease > 0;
        default:
            return false;
    }
}

std::string GameOptionsPanel::label(std::int32_t entry) const {
    if (entry < 0 || entry >= kEntryCount) return {};
    char line[64];
    if (entry == kTownWalkIncrease) {
        // The doubled percent sign in the format prints one, so an increase of 25 reads "TOWN WALK
        // INCREASE: 25%".
        std::snprintf(line, sizeof line, kOptionFormats[entry], int(hero().townWalkIncrease));
    } else {
        std::snprintf(line, sizeof line, kOptionFormats[entry], valueOn(entry) ? "ON" : "OFF");
    }
    return line;
}

void GameOptionsPanel::switchEntry(std::int32_t entry) {
    GameOptions& o = GameOptions::instance();
    switch (entry) {
        case kCombatInfoText: {
            // The option saved with the hero and the flag the floating texts obey move together.
            FloatingTextList& texts = FloatingTextList::instance();
            texts.enabled = !texts.enabled;
            o.combatInfoText = texts.enabled;
            break;
        }
        case kScreenShake:
            o.screenShake = !o.screenShake;
            break;
        case kPlayMovies:
            o.movies = !o.movies;
            break;
        case kMonsterOnHitEffects:
            o.monsterOnHitEffects = !o.monsterOnHitEffects;
            // In a level the next map effects follow at once; out of one, the level entry
            // carries the value in.
            if (o.levelInPlay) o.worldEffects = o.monsterOnHitEffects;
            break;
        case kTownWalkIncrease:
            // This entry has several values and not just two; the hero object holds the amount and
            // picks the next one.
            hero().cycleTownWalkIncrease();
            break;
        default:
            break;
    }
}

bool GameOptionsPanel::onMouseDown(const MouseEvent& event) {
    // entryRect() counts from the area's edge, so the offset is taken off x first; y needs no
    // change.
    const std::int32_t x = event.x - kAreaX;
    for (std::int32_t entry = 0; entry < kEntryCount; ++entry) {
        if (!enabled_[std::size_t(entry)] || !entryRect(entry).contains(x, event.y)) continue;
        cursor_.setIndex(entry);
        switchEntry(entry);
        return true;
    }
    // A press that hits no entry is still consumed inside the area; outside it, the press is left
    // unhandled.
    return inOptionsArea(event.x, event.y);
}

bool GameOptionsPanel::onMouseMove(const MouseEvent& event) {
    return inOptionsArea(event.x, event.y);
}

bool GameOptionsPanel::onMouseWheel(const MouseEvent& event) {
    // The wheel is turned into the arrow keys, so it moves the cursor and plays the sound exactly
    // as they do.
    if (event.button == 3) return onKeyDown(KeyEvent{keycode::Up});
    if (event.button == 4) return onKeyDown(KeyEvent{keycode::Down});
    return false;
}

bool GameOptionsPanel::onKeyDown(const KeyEvent& event) {
    switch (event.key) {
        case keycode::Enter:
            switchEntry(cursor_.index());
            return true;
        case keycode::Up:
            cursor_.previous();
            playInterfaceSound(kOptionsMoveSound);
            return true;
        case keycode::Down:
            cursor_.next();
            playInterfaceSound(kOptionsMoveSound);
            return true;
        default:
            return false;
    }
}

// Looks for a 0 among the arguments; the first one found marks the close button as held and ends
// the search. Arguments 3, 0 are accepted, while 3 alone or an empty list returns false and
// changes nothing.
bool GameOptionsPanel::activate(const std::int32_t* args, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (args[i] != 0) continue;
        closeHeld_ = true;
        playInterfaceSound(kOptionsMoveSound);
        return true;
    }
    return false;
}

// Used for the mask pass only. render() draws the same two pieces itself, because its entries have
// to come between them; a change to either must be made in both places.
void GameOptionsPanel::drawBackgroundAndFrame() const {
    if (Image* background = pictureOf(kBackgroundPicture))
        background->draw(originX() + kAreaX, originY(), false);
    drawFrame(originX() + kAreaX, closeHeld_);
}

void GameOptionsPanel::render(RenderContext* context) {
    if (Image* background = pictureOf(kBackgroundPicture))
        background->draw(originX() + kAreaX, originY(), false);
    const std::int32_t areaX = originX() + kAreaX;
    for (std::int32_t entry = 0; entry < kEntryCount; ++entry) {
        // A disabled entry leaves its row empty; the others do not move up, because y follows from
        // the entry number.
        if (!enabled_[std::size_t(entry)]) continue;
        const std::string text = label(entry);
        const std::int32_t y = originY() + entryRect(entry).y;
        // Without a context only the text is left out; the pictures and markers are still drawn.
        if (context) {
            context->drawText(valueOn(entry) ? kOptionOnColour : kOptionOffColour,
                              areaX + kTextCentreX, y, text, true);
        }
        if (entry != cursor_.index()) continue;
        ImageSheet* marker = sheetOf(UiBlinkTimer::kSmallMarkerSheet);
        if (!marker) continue;
        // The text is centred, so half its width gives both edges: the left marker ends 4 pixels
        // before the text and the right one starts 2 pixels after it.
        const std::int32_t half = Font::textWidth(text, 0) / 2;
        const std::int32_t frame = UiBlinkTimer::instance().step();
        marker->drawFrame(frame, areaX + kTextCentreX - half - 4 - marker->width(), y - 1, false);
        marker->drawFrame(frame, areaX + kTextCentreX + half + 2, y - 1, false);
    }
    // Drawn last, so the frame lies over the background and the entries.
    drawFrame(areaX, closeHeld_);
}

void GameOptionsPanel::renderMask(RenderContext*) {
    writemask::alphaOnly();
    drawBackgroundAndFrame();
    // The full mask must be restored, or whatever is drawn next would still write alpha only.
    writemask::all();
}
