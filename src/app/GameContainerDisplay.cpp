// The game container's display settings (zoom, gamma, tint, resolution), pause, movie
// sequences, music focus and the start of a new game.
#include "app/GameContainer.h"
#include "app/GameManager.h"
#include "app/MenuController.h"
#include "app/WindowControl.h"
#include "audio/MovieTable.h"
#include "common/Log.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "panels/GamePanels.h"
#include "panels/QuantityDialog.h"
#include "ports/GameOptions.h"
#include "ports/ManagerPorts.h"
#include "render/FloatingTexts.h"
#include "saves/SaveManager.h"
#include "ui/Console.h"
#include "ui/ConsoleChatEntry.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"

namespace {

// Sequences 5 to 7 count as endings: playMovieSequence leads them to the credits even with movies
// off, and showScreenAfterSequence does so once they have played.
bool isEndingSequence(std::int32_t sequence) {
    return sequence >= 5 && sequence <= 7;
}

// The zoom of a level: level / (steps - 1) x 0.35.
float zoomOfLevel(std::int32_t level) {
    // Level 0 gives no zoom, level 10 about 0.184 and level 19 the full 0.35. Without the float
    // casts the integer division would give 0 for every level below 19.
    return float(level) / float(GameContainer::kZoomSteps - 1) * GameContainer::kMaxZoom;
}

// Reading back divides by 0.34, so that every level set through zoomOfLevel reads back exactly.
std::int32_t levelOfZoom(float zoom) {
    // The slightly smaller divisor lifts each value a little above its level before the cast cuts
    // the fraction off: level 1 comes back as 1.03 and level 19 as 19.56, giving 1 and 19. With
    // 0.35 here, float rounding could leave a value just under its level and lose one.
    return static_cast<std::int32_t>(zoom / 0.34f * float(GameContainer::kZoomSteps - 1));
}

}  // namespace

void GameContainer::setZoomLevel(std::int32_t level) {
    // A level outside 0 to 19 is ignored, not clamped, so the wheel may ask for a step past either
    // end and nothing changes. The option is stored even while there is no screen.
    if (level < 0 || level >= kZoomSteps) return;
    options().zoom = zoomOfLevel(level);
    if (screen_) screen_->setZoom(zoomOfLevel(level));
}

std::int32_t GameContainer::zoomLevel() const {
    return levelOfZoom(screen_ ? screen_->zoom() : GameOptions::instance().zoom);
}

std::int32_t GameContainer::gammaLevel() const {
    return GameOptions::instance().gammaLevel;
}

void GameContainer::setGamma(std::int32_t level) {
    if (level < 0 || level >= kGammaSteps) return;
    options().gammaLevel = level;
    // Maps levels 0 to 19 onto 0.75 to 1.25; the default level 10 gives about 1.01, not exactly 1.
    float gamma = float(level) / float(kGammaSteps - 1) * 0.5f + 0.75f;
    // The three factors change only when the window accepts the gamma, so gammaValue() gives the
    // last accepted one, while the chosen level stays in the options either way.
    if (window_.setGamma(gamma, gamma, gamma)) {
        gammaRed_ = gammaGreen_ = gammaBlue_ = gamma;
    }
}

void GameContainer::setTintMode(int mode) {
    if (!screen_) return;
    screen_->setTintMode(mode);
    if (mode == 3) screen_->setFadeTint(0.0f, 0.0f, 0.0f, 1.0f);
}

void GameContainer::resetDisplayAndVolume() {
    setGamma(kDefaultGammaLevel);
    setZoomLevel(0);
    if (mixer_ && mixer_->enabled()) mixer_->resetVolumes();
}

void GameContainer::resetCurrentPalette() {
    if (images_) images_->resetCurrentPalette();
}

bool GameContainer::applyResolution(std::int32_t index, bool fullScreen) {
    GameOptions& o = options();
    if (index < 0 || std::size_t(index) >= o.displayModes.size()) return false;
    if (std::size_t(index) == o.displayModeIndex && fullScreen == o.fullScreen) return false;
    // Read before the targets are deleted, since the zoom is set again from this value once the
    // new ones are built.
    float zoom = screen_ ? screen_->zoom() : o.zoom;
    o.displayModeIndex = std::size_t(index);
    o.fullScreen = fullScreen;
    const DisplayMode mode = o.displayModes[std::size_t(index)];
    if (screen_) screen_->deleteTargets();
    window_.changeWindowMode(fullScreen, mode.width, mode.height, mode.bitsPerPixel);

    if (screen_) screen_->rebuildTargets(mode.width, mode.height);
    computeScales();
    setUpScreenOffsets();

    // Going through the level snaps the zoom to one of the 20 steps; a value beyond them, such as
    // 0.36 (level 20), is not applied again.
    std::int32_t level = levelOfZoom(zoom);
    if (level >= 0 && level < kZoomSteps) setZoomLevel(level);

    if (PanelManager* panels = PanelManager::existing()) panels->layout();
    if (game_ && view_) {
        Player& hero = Player::instance();
        float canvasWidth = screen_ ? screen_->canvasWidth() : float(mode.width);
        float canvasHeight = screen_ ? screen_->canvasHeight() : 600.0f;
        // Centres the hero across and keeps it 64 pixels off the centre vertically: on an 800 x
        // 600 canvas a hero at 1000, 1000 puts the camera at 600, 764.
        view_->setCamera(
            static_cast<std::int32_t>(float(hero.pixelX) - canvasWidth / 2.0f),
            static_cast<std::int32_t>(float(hero.pixelY) - canvasHeight / 2.0f + 64.0f));
    }
    if (view_) view_->fitToScreen();
    return true;
}

// Pausing works only from Playing; in any other state the call changes nothing, not even the
// flags. Resuming clears the locks and flags in every state but moves the state itself only from
// Paused to Playing, so onNewGame and onMovieFinished can call it without knowing whether a pause
// was in force.
void GameContainer::setPaused(bool pause) {
    PlayerController* controller = PlayerController::existing();
    PanelManager* panels = PanelManager::existing();
    if (pause) {
        if (!game_ || game_->state != GameManager::Playing) return;
        game_->state = GameManager::Paused;
        if (controller) controller->inputLocked = true;
        if (panels) panels->paused = true;
        paused_ = true;
        return;
    }
    if (game_ && game_->state == GameManager::Paused) game_->state = GameManager::Playing;
    if (controller) controller->inputLocked = false;
    if (panels) panels->paused = false;
    paused_ = false;
}

void GameContainer::queueMovie(std::int32_t movie, bool loop) {
    if (movies_) movies_->queue(movie, loop);
}

void GameContainer::playMovieSequence(std::int32_t sequence) {
    if (!options().movies) {
        // With movies turned off the ending still reaches the credits.
        if (isEndingSequence(sequence)) showScreenAfterSequence(sequence);
        return;
    }
    // The leading :: reaches the free function, which the member movieSequence() would otherwise
    // hide.
    std::vector<QueuedMovie> movies = ::movieSequence(sequence);
    if (movies.empty()) {
        movieSequence_ = 0;
        return;
    }
    for (const QueuedMovie& entry : movies) queueMovie(entry.movie, entry.loop);
    Log::writeLine("SFX: movie sequence " + std::to_string(sequence) + " starts.");
    MenuController::instance().showScreen(MenuController::kNone);
    // Set before playback starts, because a movie that fails to open goes straight to
    // onMovieFinished, which needs the number to choose the next screen.
    movieSequence_ = sequence;
    startMoviePlayback();
}

void GameContainer::startMoviePlayback() {
    if (!movies_ || !movies_->startNext()) {
        // Nothing would ever end the sequence: go on as if it had played.
        Log::writeLine("APP: GameContainer: movie could not be opened, sequence skipped.");
        onMovieFinished();
        return;
    }
    if (view_) view_->bindMovieView();
    moviePlaying_ = true;
    cursorShown_ = false;
    setPaused(true);
    if (mixer_ && mixer_->enabled() && mixer_->hasMusicStream() && mixer_->musicPlaying()) {
        mixer_->pauseMusicStream();
    }
    setTintMode(2);
}

void GameContainer::showScreenAfterSequence(std::int32_t sequence) {
    if (sequence == 1) MenuController::instance().showScreen(MenuController::kTitle);
    if (sequence == 2) MenuController::instance().showScreen(MenuController::kMainMenu);
    if (isEndingSequence(sequence)) MenuController::instance().showScreen(MenuController::kCredits);
}

void GameContainer::onMovieFinished() {
    moviePlaying_ = false;
    if (movies_) {
        movies_->clearQueue();
        movies_->stop();
    }
    cursorShown_ = true;
    setPaused(false);
    if (mixer_ && mixer_->enabled() && mixer_->hasMusicStream()) mixer_->playMusicStream();
    setTintMode(2);
    // Taken and cleared before the screen is shown, so a sequence begun from there would keep its
    // own number. A value of 0 leads to no screen.
    std::int32_t sequence = movieSequence_;
    movieSequence_ = 0;
    showScreenAfterSequence(sequence);
}

void GameContainer::toggleMusicPause() {
    if (!mixer_ || !mixer_->enabled() || !mixer_->hasMusicStream()) return;
    if (mixer_->musicPlaying()) {
        mixer_->pauseMusicStream();
    } else {
        mixer_->playMusicStream();
    }
}

void GameContainer::onFocusLost() {
    bool hasStream = mixer_ && mixer_->enabled() && mixer_->hasMusicStream();
    // Noted before the fade starts, since the fade could change the answer; onFocusRegained calls
    // playMusicStream only if this was true.
    musicWasPlaying_ = hasStream && mixer_->musicPlaying();
    if (hasStream && !mixer_->musicFading()) mixer_->fadeOutMusic(0.1f);
}

void GameContainer::onFocusRegained() {
    if (!mixer_) return;
    mixer_->continueSfx();
    if (!mixer_->enabled() || !mixer_->hasMusicStream()) return;
    if (musicWasPlaying_) mixer_->playMusicStream();
    if (mixer_->musicFadedOut()) mixer_->fadeInMusic();
}

void GameContainer::onWindowExposed() {
    // A still menu that skips its frames would leave the uncovered window as the window
    // system left it until something moved.
    if (screen_) screen_->forgetStillFrame();
}

void GameContainer::applyLoadedOptions() {
    if (view_) view_->setRendererOption(options().rendererOption);
}

// Every new or loaded hero's game starts here, clean: nothing the last game left in the
// managers and panels that outlive it shows in this one.
void GameContainer::onNewGame() {
    PanelManager& panels = PanelManager::instance();
    PlayerController& controller = PlayerController::instance();
    SaveManager::instance();
    if (mixer_) mixer_->setVolumeSteps(20);
    controller.reset();
    panels.setPanelMaker(makeGamePanel);
    // F9 to F12 shout through the console.
    panels.setChatEntry(&ConsoleChatEntry::forTheGame());
    panels.rebuildHeroPanels();
    if (QuantityDialog* dialog = singletons::Holder<QuantityDialog>::existing()) dialog->close();
    InfoTextStore::instance().entries.clear();
    Console::instance().onNewGame();
    if (view_) view_->onNewGame();
    // Also lifts an input lock or paused panels left by the previous game, since resuming clears
    // them whatever the state.
    setPaused(false);
}
