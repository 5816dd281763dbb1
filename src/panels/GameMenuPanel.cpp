// The game menu's pages, keys, pointer, sliders and drawing.
#include "panels/GameMenuPanel.h"

#include <algorithm>
#include <cstdio>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "ports/GameExit.h"
#include "ports/GameHost.h"
#include "saves/Settings.h"
#include "ui/MenuDrawing.h"
#include "ui/PanelBlinkTimer.h"
#include "ui/PanelIds.h"

namespace {

// Key codes as they arrive in KeyEvent::key; onKeyDown() handles them on the main page and
// pageKey() on the other two.
constexpr std::int32_t kEnter = 13;
constexpr std::int32_t kEscape = 27;
constexpr std::int32_t kUp = 150;
constexpr std::int32_t kDown = 151;
constexpr std::int32_t kLeft = 152;
constexpr std::int32_t kRight = 153;
// The wheel arrives as button numbers in MouseEvent::button, not as keys.
constexpr std::int32_t kWheelUp = 3;
constexpr std::int32_t kWheelDown = 4;

constexpr int kMoveSound = 65;    // "titlemov.wav"
constexpr int kSelectSound = 66;  // "titlslct.wav"

// entryRect() measures with this font and drawPage() draws with it; the two must agree or rows and
// markers no longer fit their text.
constexpr std::int32_t kBigFont = 2;
constexpr std::int32_t kEnabledColour = 4;
constexpr std::int32_t kDisabledColour = 5;

// Interface pictures of the menu.
constexpr int kTrackPicture = 12;
constexpr int kMenuFramePicture = 26;  // not the panels' frame texture (Panel::kFramePicture)
constexpr int kKnobPicture = 27;

// Entry i stands at y 60 + 45 i, its rectangle centred on x 320; a slider entry is 310 pixels
// wider than its label, to take in the track.
constexpr std::int32_t kFirstEntryY = 60;
// The row height is also the row spacing, so neighbouring entries meet without a gap; entry 3
// starts at 60 + 45 * 3 = 195.
constexpr std::int32_t kEntryHeight = 45;
constexpr std::int32_t kCentreX = 320;
constexpr std::int32_t kSliderExtraWidth = 310;
constexpr Rect kFirstSlider{270, 60, 287, 32};

// The frame picture's first columns are drawn after the rest, shifted one row down.
constexpr std::int32_t kFrameSplit = 22;
constexpr std::int32_t kFrameX = 175;
constexpr std::int32_t kFrameY = -64;

constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kSliderFill{193.0f / 255.0f, 179.0f / 255.0f, 131.0f / 255.0f, 220.0f / 255.0f};

// Indexed by MainEntry, so the order here has to follow that enum; the sound labels below follow
// SoundEntry in the same way.
const char* const kMainLabels[] = {"RESUME GAME",     "SOUND OPTIONS", "VIDEO OPTIONS",
                                   "RESTART IN TOWN", "NEW GAME",      "EXIT GAME"};
const char* const kSoundLabels[] = {"GLOBAL", "MUSIC ", "SOUND ", "PREVIOUS MENU"};

// Indexed by the slider index, which on the sound page equals the entry number: 0 global, 1 music,
// 2 sound.
const VolumeChannel kChannels[] = {VolumeChannel::Master, VolumeChannel::Music,
                                   VolumeChannel::Sound};
// Where the video page's sliders keep their values.
constexpr std::int32_t kGammaValue = 3;
// The two video sliders follow the three volumes in values_, so the array needs five places.
constexpr std::int32_t kZoomValue = 4;

std::int32_t clampStep(std::int32_t value) {
    return std::clamp(value, 0, GameMenuPanel::kSliderSteps - 1);
}

// Steps back with a wrap to the last mode: with 4 modes, 2 gives 1 and 0 gives 3. An index beyond
// the list, such as 9, also lands on 3. An empty list would give -1, so the caller checks the
// count first.
std::int32_t previousModeIndex(std::int32_t index, std::int32_t modeCount) {
    const std::int32_t previous = index - 1;
    return previous < 0 || previous >= modeCount ? modeCount - 1 : previous;
}

}  // namespace

// Each cursor is given the address of its page's enabled flags, which update() later changes in
// place. The flag arrays are declared ahead of cursors_ in the class, so they are already
// initialised when their addresses and sizes are taken here.
GameMenuPanel::GameMenuPanel(std::unique_ptr<GameMenuHost> host)
    : Panel(kGameMenuPanel),
      host_(std::move(host)),
      cursors_{OptionCursor(std::int32_t(mainEnabled_.size()), mainEnabled_.data()),
               OptionCursor(std::int32_t(soundEnabled_.size()), soundEnabled_.data()),
               OptionCursor(std::int32_t(videoEnabled_.size()), videoEnabled_.data())} {}

GameMenuPanel::~GameMenuPanel() = default;

std::int32_t GameMenuPanel::sliderStep() {
    Image* knob = pictureOf(kKnobPicture);
    // setSliderFromPoint() divides by this step, so a knob less than two pixels wide must still
    // give 1 and not 0. A knob 26 pixels wide gives 13.
    return knob ? std::max(1, knob->width() / 2) : kDefaultSliderStep;
}

std::int32_t GameMenuPanel::nextFrameRate(std::int32_t fps) {
    std::int32_t next = fps + 1;
    // Values outside the range also restart the cycle at the minimum: 45 gives 46, 60 gives 30,
    // and 10 gives 30 as well.
    return next > kMaxFramesPerSecond || next < kMinFramesPerSecond ? kMinFramesPerSecond : next;
}

std::int32_t GameMenuPanel::nextModeIndex(std::int32_t index, std::int32_t modeCount) {
    std::int32_t next = index + 1;
    // An index that no longer fits the list falls back to the first mode: with 4 modes, 1 gives 2,
    // while 3 and 7 both give 0.
    return next >= modeCount || next < 0 ? 0 : next;
}

// The host receives the mode and the frame rate before the settings are saved; only the outcome of
// the save is returned.
bool GameMenuPanel::applyVideo(GameHost& host, std::int32_t modeIndex, bool fullScreen,
                               std::int32_t framesPerSecond) {
    host.applyResolution(modeIndex, fullScreen);
    host.setFramesPerSecond(framesPerSecond);
    return Settings::save();
}

OptionCursor& GameMenuPanel::cursor(std::int32_t page) {
    // An out-of-range page falls to the nearest real one, so the array index stays within 0..2.
    return cursors_[std::size_t(std::clamp(page, 0, 2))];
}

std::int32_t GameMenuPanel::entry() const {
    // No clamp is needed here, because page_ is only ever set to one of the Page constants, by
    // showPage() and onNewGame().
    return cursors_[std::size_t(page_)].index();
}

// These counts must match the sizes of the enabled arrays and the label tables. An unknown page
// has no entries, which makes label() return an empty text and enabled() return false.
std::int32_t GameMenuPanel::entryCount(std::int32_t page) {
    switch (page) {
        case kMainPage:
            return 6;
        case kSoundPage:
            return 4;
        case kVideoPage:
            return 7;
        default:
            return 0;
    }
}

// Sound entries 0 to 2 keep their number, while the video page's entries 0 and 1 become 3 and 4,
// so both pages share values_ without overlapping.
std::int32_t GameMenuPanel::sliderOf(std::int32_t page, std::int32_t entry) {
    if (page == kSoundPage && entry >= kGlobal && entry <= kSound) return entry;
    if (page == kVideoPage && entry == kGamma) return kGammaValue;
    if (page == kVideoPage && entry == kZoom) return kZoomValue;
    return -1;
}

std::string GameMenuPanel::label(std::int32_t page, std::int32_t entry) const {
    // This check must stay ahead of the table lookups below, which index by entry without a test
    // of their own.
    if (entry < 0 || entry >= entryCount(page)) return "";
    if (page == kMainPage) return kMainLabels[entry];
    if (page == kSoundPage) return kSoundLabels[entry];
    char text[64];
    switch (entry) {
        case kGamma:
            return "GAMMA";
        case kZoom:
            return "ZOOM ";
        case kFrameRate:
            std::snprintf(text, sizeof text, "FRAMES PER SECOND: %i", int(frameRate_));
            return text;
        case kResolution: {
            const std::vector<DisplayMode> modes = host().displayModes();
            // The held index can miss the list, for instance when the host reports no modes at all
            // and index 0 has nothing to point at.
            if (modeIndex_ < 0 || modeIndex_ >= std::int32_t(modes.size())) {
                return "RESOLUTION: ERROR";
            }
            const DisplayMode& mode = modes[std::size_t(modeIndex_)];
            if (mode.desktop) return "RESOLUTION: SCALED MODE";
            std::snprintf(text, sizeof text, "RESOLUTION: %i X %i", int(mode.width),
                          int(mode.height));
            return text;
        }
        case kFullScreen:
            return fullScreen_ ? "FULLSCREEN MODE: ON" : "FULLSCREEN MODE: OFF";
        case kAccept:
            return "ACCEPT CHANGES";
        default:
            return "PREVIOUS MENU";
    }
}

bool GameMenuPanel::enabled(std::int32_t page, std::int32_t entry) const {
    // The range check comes first for the page's sake too: an unknown page has a count of 0, so
    // cursors_ is not indexed with it.
    return entry >= 0 && entry < entryCount(page) && cursors_[std::size_t(page)].isEnabled(entry);
}

std::int32_t GameMenuPanel::sliderValue(std::int32_t page, std::int32_t entry) const {
    const std::int32_t slider = sliderOf(page, entry);
    return slider < 0 ? 0 : values_[std::size_t(slider)];
}

// The width comes from the current label, so a video row changes size with its value. A slider
// label 100 pixels wide makes a row of 410, starting at x 320 - 205 = 115.
Rect GameMenuPanel::entryRect(std::int32_t page, std::int32_t entry) const {
    std::int32_t width = Font::textWidth(label(page, entry), kBigFont);
    if (sliderOf(page, entry) >= 0) width += kSliderExtraWidth;
    return {kCentreX - width / 2, kFirstEntryY + kEntryHeight * entry, width, kEntryHeight};
}

// The track depends on the entry number alone, so music and zoom, both entry 1, use the same place
// at y 60 + 45 = 105.
Rect GameMenuPanel::sliderRect(std::int32_t entry) {
    return {kFirstSlider.x, kFirstSlider.y + kEntryHeight * entry, kFirstSlider.width,
            kFirstSlider.height};
}

std::int32_t GameMenuPanel::entryAt(std::int32_t x, std::int32_t y) const {
    for (std::int32_t i = 0; i < entryCount(page_); ++i) {
        // Disabled entries are passed over, so a click cannot reach the revival while the hero
        // lives.
        if (enabled(page_, i) && entryRect(page_, i).contains(x, y)) return i;
    }
    return -1;
}

std::int32_t GameMenuPanel::sliderAt(std::int32_t x, std::int32_t y) const {
    for (std::int32_t i = 0; i < entryCount(page_); ++i) {
        // Only the track counts here; a press on the slider's label misses it and is left to
        // entryAt().
        if (sliderOf(page_, i) >= 0 && enabled(page_, i) && sliderRect(i).contains(x, y)) {
            return i;
        }
    }
    return -1;
}

void GameMenuPanel::onOpen() {
    host().setPaused(true);
}

void GameMenuPanel::onClose() {
    host().setPaused(false);
    // The same reset as for a new game, so a reopened menu shows the main page with its cursor at
    // the top and no drag left over.
    onNewGame();
}

// The menu that left the last game was never closed: it opens on its first entry again.
void GameMenuPanel::onNewGame() {
    for (OptionCursor& c : cursors_) c.setIndex(0);
    page_ = kMainPage;
    dragged_ = -1;
}

void GameMenuPanel::setPosition(std::int32_t x, std::int32_t y) {
    Panel::setPosition(x, y);
    // The backdrop ignores the panel's position and covers the canvas from its corner. Its size is
    // taken only here, so a changed canvas size shows after the next call.
    backdrop_ = {0, 0, host().canvasWidth(), host().canvasHeight()};
}

// The flag starts at 0, so the revival entry stays disabled until the first update finds the hero
// dead. The elapsed time is not used.
void GameMenuPanel::update(std::int32_t) {
    // Revival in town is offered only to a dead hero.
    mainEnabled_[kRestartInTown] = host().heroDead() ? 1 : 0;
}

void GameMenuPanel::showPage(std::int32_t page) {
    page_ = page;
    // dragged_ is an entry number of the page being left; kept, it would move a different slider
    // on the new page.
    dragged_ = -1;
    // Values are read afresh on each visit, so video choices that were not accepted are dropped
    // when the page is shown again.
    if (page != kMainPage) loadValues(page);
}

// Any page other than the sound page is treated as the video page; showPage() keeps the main page
// away from here.
void GameMenuPanel::loadValues(std::int32_t page) {
    GameMenuHost& game = host();
    if (page == kSoundPage) {
        const bool on = game.soundEnabled();
        for (std::int32_t i = kGlobal; i <= kSound; ++i) {
            // With sound off the sliders stand at 0 whatever the volumes are, matching
            // setSlider(), which holds them there.
            values_[std::size_t(i)] = on ? clampStep(game.volumeStep(kChannels[i])) : 0;
        }
        return;
    }
    values_[kGammaValue] = clampStep(game.gammaLevel());
    values_[kZoomValue] = clampStep(game.zoomLevel());
    // The mode index is taken over unclamped; label() and the two cycling helpers cope with one
    // outside the list.
    modeIndex_ = game.displayModeIndex();
    fullScreen_ = game.fullScreen();
    frameRate_ = game.framesPerSecond();
}

void GameMenuPanel::setSlider(std::int32_t page, std::int32_t entry, std::int32_t value) {
    const std::int32_t slider = sliderOf(page, entry);
    if (slider < 0) return;
    GameMenuHost& game = host();
    std::int32_t& held = values_[std::size_t(slider)];
    if (page == kSoundPage && !game.soundEnabled()) {
        // Without sound there is no volume to set.
        held = 0;
        return;
    }
    const std::int32_t step = clampStep(value);
    // Dragging within one step, or pressing RIGHT at the top (19 + 1 clamped back to 19), ends
    // here without calling the game again.
    if (step == held) return;
    held = step;
    if (page == kSoundPage) {
        game.setVolume(kChannels[slider], step);
    } else if (slider == kGammaValue) {
        game.setGamma(step);
    } else {
        game.setZoomLevel(step);
    }
}

void GameMenuPanel::setSliderFromPoint(std::int32_t entry, std::int32_t x) {
    // With the step at 13, x 300 gives (300 - 270) / 13 = 2. Points beyond the track are clamped
    // in setSlider(): x 600 gives 25 and becomes 19. drawSlider() places the knob with the same
    // step, so both must change together.
    setSlider(page_, entry, (x - sliderRect(entry).x) / sliderStep());
}

// The fade is started first and the exit is asked for with a delay, which gives the fade time to
// show.
void GameMenuPanel::leave(std::int32_t exitAction) {
    host().fadeToBlack();
    host().requestExit(exitAction, kExitDelayMs);
}

// Does not test whether the entry is enabled: onKeyDown() checks before calling, and onMouseDown()
// passes only what entryAt() found.
void GameMenuPanel::activateMain(std::int32_t entry) {
    GameMenuHost& game = host();
    switch (entry) {
        case kResume:
            game.closeMenu();
            break;
        case kSoundOptions:
            showPage(kSoundPage);
            break;
        case kVideoOptions:
            showPage(kVideoPage);
            break;
        case kRestartInTown:
            // The revival returns to play, so the open panels are closed before the fade; the two
            // other exits leave them as they are.
            game.closeAllPanels();
            leave(GameExit::kReviveInTown);
            break;
        case kNewGame:
            leave(GameExit::kToHeroSelection);
            break;
        case kExitGame:
            leave(GameExit::kQuit);
            break;
        default:
            break;
    }
    game.playSound(kSelectSound);
}

void GameMenuPanel::enterVideo(std::int32_t entry) {
    GameMenuHost& game = host();
    switch (entry) {
        case kFrameRate:
            frameRate_ = nextFrameRate(frameRate_);
            break;
        case kResolution: {
            const std::int32_t count = std::int32_t(game.displayModes().size());
            // With fewer than two modes there is nothing to cycle through, and the index stays as
            // it was.
            if (count >= 2) modeIndex_ = nextModeIndex(modeIndex_, count);
            break;
        }
        case kFullScreen:
            fullScreen_ = !fullScreen_;
            break;
        case kAccept:
            // Mode, full screen and frame rate reach the game only here, together; gamma and zoom
            // were applied while their sliders moved.
            game.applyVideo(modeIndex_, fullScreen_, frameRate_);
            break;
        case kVideoBack:
            showPage(kMainPage);
            break;
        default:
            break;
    }
    // Also heard on the gamma and zoom entries, where ENTER changes nothing.
    game.playSound(kSelectSound);
}

void GameMenuPanel::stepVideoValue(std::int32_t entry, std::int32_t direction) {
    switch (entry) {
        case kGamma:
        case kZoom:
            // The slider stops at its ends, unlike the frame rate and the mode below, which wrap
            // round.
            setSlider(kVideoPage, entry, sliderValue(kVideoPage, entry) + direction);
            break;
        case kFrameRate:
            frameRate_ += direction;
            // One step can leave the range on one side only: 30 - 1 = 29 becomes 60, and 60 + 1 =
            // 61 becomes 30.
            if (frameRate_ < kMinFramesPerSecond) frameRate_ = kMaxFramesPerSecond;
            if (frameRate_ > kMaxFramesPerSecond) frameRate_ = kMinFramesPerSecond;
            break;
        case kResolution: {
            const std::int32_t count = std::int32_t(host().displayModes().size());
            // Leaves the switch and not the method, so the key still makes its sound although the
            // mode stays.
            if (count < 2) break;
            modeIndex_ = direction > 0 ? nextModeIndex(modeIndex_, count)
                                       : previousModeIndex(modeIndex_, count);
            break;
        }
        case kFullScreen:
            fullScreen_ = !fullScreen_;
            break;
        default:
            // ACCEPT CHANGES and PREVIOUS MENU have no value to step, so this returns before the
            // sound.
            return;
    }
    host().playSound(kMoveSound);
}

bool GameMenuPanel::onKeyDown(const KeyEvent& event) {
    if (page_ != kMainPage) return pageKey(event);
    OptionCursor& main = cursor(kMainPage);
    switch (event.key) {
        case kEnter:
            // ENTER on a disabled entry does nothing and makes no sound, but the key still counts
            // as handled.
            if (enabled(kMainPage, main.index())) activateMain(main.index());
            return true;
        case kEscape:
            host().closeMenu();
            break;
        case kUp:
            main.previous();
            break;
        case kDown:
            main.next();
            break;
        default:
            return false;
    }
    host().playSound(kMoveSound);
    return true;
}

bool GameMenuPanel::pageKey(const KeyEvent& event) {
    GameMenuHost& game = host();
    OptionCursor& current = cursor(page_);
    const std::int32_t at = current.index();
    switch (event.key) {
        case kEnter:
            if (page_ == kVideoPage) {
                enterVideo(at);
                return true;
            }
            // ENTER on a volume entry only plays the sound; the volumes change through LEFT, RIGHT
            // and the pointer.
            if (at == kSoundBack) showPage(kMainPage);
            game.playSound(kSelectSound);
            return true;
        case kEscape:
            game.playSound(kSelectSound);
            showPage(kMainPage);
            return true;
        case kUp:
        case kDown:
            if (event.key == kUp) {
                current.previous();
            } else {
                current.next();
            }
            game.playSound(kMoveSound);
            return true;
        case kLeft:
        case kRight: {
            const std::int32_t direction = event.key == kRight ? 1 : -1;
            if (page_ == kVideoPage) {
                stepVideoValue(at, direction);
            } else if (sliderOf(page_, at) >= 0) {
                setSlider(page_, at, sliderValue(page_, at) + direction);
                game.playSound(kMoveSound);
            }
            return true;
        }
        default:
            return false;
    }
}

bool GameMenuPanel::onMouseDown(const MouseEvent& event) {
    // The menu covers the screen: every press is its own.
    if (page_ == kMainPage) {
        const std::int32_t hit = entryAt(event.x, event.y);
        if (hit >= 0) {
            // The cursor follows the pointer before the entry acts, so a later return to this page
            // finds it on the entry last used.
            cursor(kMainPage).setIndex(hit);
            activateMain(hit);
        }
        return true;
    }
    // A track lies over its entry's row, so it is tested first; otherwise the row would take the
    // press and the slider could not be grabbed.
    const std::int32_t slider = sliderAt(event.x, event.y);
    if (slider >= 0) {
        cursor(page_).setIndex(slider);
        setSliderFromPoint(slider, event.x);
        host().playSound(kMoveSound);
        // From here until the button is released, onMouseMove() moves this slider.
        dragged_ = slider;
        return true;
    }
    const std::int32_t hit = entryAt(event.x, event.y);
    if (hit < 0) return true;
    cursor(page_).setIndex(hit);
    if (page_ == kVideoPage) {
        enterVideo(hit);
        return true;
    }
    if (hit == kSoundBack) showPage(kMainPage);
    host().playSound(kSelectSound);
    return true;
}

bool GameMenuPanel::onMouseMove(const MouseEvent& event) {
    // Only x matters during a drag, so the pointer may wander above or below the track without
    // losing the slider.
    if (dragged_ >= 0) setSliderFromPoint(dragged_, event.x);
    return true;
}

bool GameMenuPanel::onMouseUp() {
    const bool dragging = dragged_ >= 0;
    dragged_ = -1;
    // A release counts as handled only when it ended a drag.
    return dragging;
}

// The wheel moves the cursor between entries on whichever page is shown; it does not change slider
// values.
bool GameMenuPanel::onMouseWheel(const MouseEvent& event) {
    OptionCursor& current = cursor(page_);
    if (event.button == kWheelUp) {
        current.previous();
    } else if (event.button == kWheelDown) {
        current.next();
    } else {
        return false;
    }
    host().playSound(kMoveSound);
    return true;
}

void GameMenuPanel::render(RenderContext* context) {
    applyColor(kBackdrop);
    drawFilledRect(float(backdrop_.x), float(backdrop_.y), float(backdrop_.width),
                   float(backdrop_.height));
    // The colour is reset so that the frame picture is not drawn with the black of the backdrop.
    resetColor();
    if (Image* frame = pictureOf(kMenuFramePicture)) {
        const std::int32_t width = frame->width();
        const std::int32_t x = originX() + kFrameX;
        // For a picture 300 pixels wide, columns 22 to 299 go to x and take 278 pixels; columns 0
        // to 21 then follow at x + 278, so the two parts join without a gap.
        frame->drawRegion(0, x, originY() + kFrameY, kFrameSplit, 0, width - kFrameSplit,
                          frame->height(), false);
        frame->drawRegion(0, x + width - kFrameSplit, originY() + kFrameY + 1, 0, 0, kFrameSplit,
                          frame->height(), false);
    }
    drawPage(context);
}

void GameMenuPanel::drawPage(RenderContext* context) const {
    const std::int32_t count = entryCount(page_);
    for (std::int32_t i = 0; i < count; ++i) {
        const Rect row = entryRect(page_, i);
        const MenuTextStyle style{kBigFont, enabled(page_, i) ? kEnabledColour : kDisabledColour,
                                  page_ == kMainPage};
        // The main page passes the centre line as x and sets the style's last field; the other
        // pages pass the row's left edge, which leaves room for the track to the right of the
        // label.
        const std::int32_t x = originX() + (page_ == kMainPage ? kCentreX : row.x);
        drawMenuText(context, style, x, originY() + row.y, label(page_, i));
        if (sliderOf(page_, i) >= 0) drawSlider(i, sliderValue(page_, i));
    }
    drawMarkers(entryRect(page_, cursors_[std::size_t(page_)].index()));
}

void GameMenuPanel::drawSlider(std::int32_t entry, std::int32_t value) const {
    const Rect track = sliderRect(entry);
    const std::int32_t step = sliderStep();
    const std::int32_t x = originX() + track.x;
    const std::int32_t y = originY() + track.y;
    if (Image* picture = pictureOf(kTrackPicture)) picture->draw(x, y, false);
    applyColor(kSliderFill);
    // Value 5 at step 13 fills 5 * 13 + 12 = 77 pixels from x + 3, ending at x + 80. The knob
    // starts at x + 71, so the end of the fill always lies 9 pixels past the knob's left edge.
    drawFilledRect(float(x + 3), float(y + 3), float(value * step + 12), 26.0f);
    resetColor();
    if (Image* knob = pictureOf(kKnobPicture)) knob->draw(x + value * step + 6, y + 2, false);
}

void GameMenuPanel::drawMarkers(const Rect& row) const {
    ImageSheet* marker = sheetOf(UiBlinkTimer::kLargeMarkerSheet);
    if (!marker) return;
    // The frame comes from the shared blink timer, so both markers blink in step.
    const std::int32_t frame = UiBlinkTimer::instance().step();
    const std::int32_t y = originY() + row.y - 4;
    // The left marker ends 2 pixels before the row and the right one starts at its edge: for a row
    // at x 200 and a marker 40 wide, the left one is drawn at 158.
    marker->drawFrame(frame, originX() + row.x - 2 - marker->width(), y, false);
    marker->drawFrame(frame, originX() + row.x + row.width, y, false);
}
