// The game container's life: construction, the logged start-up, the frame and the teardown.
#include "app/GameContainer.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <functional>

#include "app/GameManager.h"
#include "app/MenuController.h"
#include "app/WindowControl.h"
#include "common/CalculationModule.h"
#include "common/EntityId.h"
#include "common/Errors.h"
#include "common/Log.h"
#include "common/LogicTime.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "ports/GameOptions.h"
#include "ports/ManagerPorts.h"
#include "ui/MenuScreen.h"
#include "ui/PanelManager.h"

// Creates the game's managers through the factory and then drives them frame by frame. update()
// collects the elapsed time and lets palette steps, logic ticks and key repeats out at their own
// pace; the render methods draw the state that results. The display settings live in the shared
// GameOptions and are read when initialize() makes the screen, so they have to be stored before
// it. Managers the factory does not supply stay null, and the steps that use them are skipped.
const char* const GameContainer::kProgramName = "Korvanth";

namespace {

const char* const kTownPalette = "levels\\towndata\\town.pal";

void logLine(const char* text) {
    Log::writeLine(text);
}

}  // namespace

GameContainer::GameContainer(WindowControl& window, ManagerFactory& factory)
    : window_(window), factory_(factory) {
    logLine("APP: GameContainer creation start.");
    setGamma(kDefaultGammaLevel);
    cursorShown_ = true;
    GameOptions& o = options();
    o.screenShake = o.movies = o.monsterOnHitEffects = true;
    // The seed is the time in whole seconds, so two starts within the same second get the same
    // random sequence.
    crt::srand(static_cast<std::uint32_t>(std::time(nullptr)));
    logLine("APP: GameContainer creation finished.");
}

GameContainer::~GameContainer() {
    // An exception leaving a destructor ends the process, so a failing clean-up is logged and goes
    // no further.
    try {
        finalize();
    } catch (const std::exception& e) {
        Log::writeLine(std::string("APP: GameContainer finalization failed: ") + e.what());
    } catch (...) {
        logLine("APP: GameContainer finalization failed.");
    }
}

GameOptions& GameContainer::options() {
    return GameOptions::instance();
}

void GameContainer::setDisplaySettings(const std::vector<DisplayMode>& modes, std::int32_t index,
                                       bool fullScreen, std::int32_t framesPerSecond) {
    GameOptions& o = options();
    o.displayModes = modes;
    // A negative index is stored as the number of modes, one past the last. With three modes, -1
    // becomes 3, which windowWidth() and windowHeight() take as no mode and answer with 800 and
    // 600.
    o.displayModeIndex = index < 0 ? modes.size() : std::size_t(index);
    o.fullScreen = fullScreen;
    o.framesPerSecond = framesPerSecond;
}

const std::vector<DisplayMode>& GameContainer::displayModes() const {
    return GameOptions::instance().displayModes;
}

// Without a chosen mode this returns the number of modes and not -1, so compare it with
// displayModes().size() before using it as an index.
std::int32_t GameContainer::displayModeIndex() const {
    return static_cast<std::int32_t>(GameOptions::instance().displayModeIndex);
}

bool GameContainer::fullScreen() const {
    return GameOptions::instance().fullScreen;
}

std::int32_t GameContainer::framesPerSecond() const {
    return GameOptions::instance().framesPerSecond;
}

void GameContainer::setFramesPerSecond(std::int32_t fps) {
    options().framesPerSecond = fps;
}

std::int32_t GameContainer::windowWidth() const {
    const GameOptions& o = GameOptions::instance();
    return o.displayModeIndex < o.displayModes.size() ? o.displayModes[o.displayModeIndex].width
                                                      : 800;
}

std::int32_t GameContainer::windowHeight() const {
    const GameOptions& o = GameOptions::instance();
    return o.displayModeIndex < o.displayModes.size() ? o.displayModes[o.displayModeIndex].height
                                                      : 600;
}

// Looks for the six archives, refuses to go on without a needed one, and fills searchList from the
// patch down. The order matters: ArchiveSet answers from the first archive that has a name, so an
// archive earlier in the list overrides a later one.
void GameContainer::locateArchives(std::vector<std::string>& searchList,
                                   std::vector<std::string>& required) {
    std::string base, expansion, expansionClass, data, music, patch;
    bool hasBase = factory_.locateFile("zarvdat.mpq", base);
    bool hasExpansion = factory_.locateFile("vothrane.mpq", expansion);
    bool hasExpansionClass = factory_.locateFile("vtmonk.mpq", expansionClass);
    bool hasData = factory_.locateFile("Data\\game_data\\data.mpq", data);
    bool hasMusic = factory_.locateFile("Data\\game_data\\music.mpq", music);
    bool hasPatch = factory_.locateFile("Data\\game_data\\patch.mpq", patch);
    // Cleared before the throws below, so a repeated start that fails here does not keep the flag
    // of an earlier success.
    initialised_ = false;
    if (!hasBase) {
        throw error::zarvekError("File not found error.\nProgram requires \"zarvdat.mpq\" to run.");
    }
    if (!hasData) {
        throw error::zarvekError("File not found error.\nProgram requires \"data.mpq\" to run.");
    }
    if (expansionArchives_ && !hasExpansion) {
        throw error::zarvekError(
            "File not found error.\nProgram requires \"vothrane.mpq\" to run.");
    }
    if (expansionArchives_ && !hasExpansionClass) {
        throw error::zarvekError("File not found error.\nProgram requires \"vtmonk.mpq\" to run.");
    }
    // Of the archives that were found, these two stop initialize() if they then fail to open.
    required = {data, base};
    if (hasPatch) searchList.push_back(patch);
    if (hasMusic) searchList.push_back(music);
    searchList.push_back(data);
    if (expansionArchives_) searchList.push_back(expansion);
    searchList.push_back(base);
    if (expansionArchives_) searchList.push_back(expansionClass);
}

// Works out canvas units per window pixel. In a window 1200 high worldScaleY_ is 600 / 1200 = 0.5,
// so pixel row 400 is canvas row 200. The world's height is fixed at 600, while the other sizes
// come from the screen; without a screen those scales are 1.
void GameContainer::computeScales() {
    float width = float(windowWidth());
    float height = float(windowHeight());
    float canvasWidth = screen_ ? screen_->canvasWidth() : width;
    float interfaceWidth = screen_ ? screen_->interfaceCanvasWidth() : width;
    float interfaceHeight = screen_ ? screen_->interfaceCanvasHeight() : height;
    worldScaleX_ = canvasWidth / width;
    worldScaleY_ = 600.0f / height;
    interfaceScaleX_ = interfaceWidth / width;
    interfaceScaleY_ = interfaceHeight / height;
}

void GameContainer::setUpScreenOffsets() {
    if (!view_) return;
    std::int32_t canvasWidth = screen_ ? std::int32_t(screen_->canvasWidth()) : windowWidth();
    std::int32_t interfaceWidth =
        screen_ ? std::int32_t(screen_->interfaceCanvasWidth()) : windowWidth();
    view_->setUpScreenOffsets(0, 0, canvasWidth, 600, interfaceWidth, 600);
}

// Brings the managers up in order of need; a log line before and after a step shows how far a
// failed start got. A missing needed archive, or a required one that does not open, ends it with
// an exception, so false is not the sign of failure to wait for.
bool GameContainer::initialize() {
    logLine("APP: GameContainer initialization start.");
    std::vector<std::string> searchList, required;
    locateArchives(searchList, required);

    logLine("APP: GameContainer: initializing MPQ's.");
    // An optional archive that does not open is skipped (the set has logged it by name);
    // without a required one nothing can be drawn, so the start stops and names it.
    for (const std::string& path : factory_.openArchives(searchList)) {
        if (std::find(required.begin(), required.end(), path) == required.end()) continue;
        initialised_ = false;
        logLine(("APP: Required archive " + path + " cannot be opened.").c_str());
        throw error::zarvekError("File error.\nProgram cannot open \"" + path +
                                 "\": the archive is damaged or unreadable.");
    }
    logLine("APP: GameContainer: initializing MPQ's completed.");

    logLine("APP: GameContainer: initializing Mixer instance.");
    mixer_ = factory_.mixer();
    if (mixer_) {
        mixer_->initialize(true);
        mixer_->setVolumeSteps(20);
    }
    logLine("APP: GameContainer: initializing Mixer instance completed.");

    logLine("APP: GameContainer: initializing ImageLoader instance.");
    images_ = factory_.imageLoader();
    if (images_) images_->resetPalette();
    logLine("APP: GameContainer: initializing ImageLoader completed.");

    logLine("APP: GameContainer: initializing GameScreen controller.");
    // Comes before the palette, the cursor, the scales and the screen offsets, which use the
    // screen.
    screen_ = factory_.createScreen(windowWidth(), windowHeight(), window_.fixedWindow());
    if (screen_) screen_->setTintMode(2);
    logLine("APP: GameContainer: initializing GameScreen controller completed.");

    logLine("APP: GameContainer: creating ingame rendering context.");
    if (screen_) {
        screen_->setPalette(kTownPalette);
        screen_->cyclePalette();
    }
    logLine("APP: GameContainer: creating ingame rendering context complete.");

    logLine("APP: GameContainer: creating cursor manager instance.");
    // The cursor manager gets a plain pointer to the screen, which is why finalize() destroys it
    // first.
    cursor_ = factory_.createCursor(screen_.get());
    logLine("APP: GameContainer: creating cursor manager instance completed.");

    logLine("APP: GameContainer: initializing calculation module.");
    CalculationModule::initialize();
    // Needs the screen made above; earlier, the window's own size would stand in for the canvas.
    computeScales();
    setZoomLevel(0);

    logLine("APP: GameContainer: setting up player manager.");
    Player::instance();
    logLine("APP: GameContainer: setting up player manager completed.");

    // The resource manager is made on first use.
    logLine("APP: GameContainer: starting game resource manager.");
    logLine("APP: GameContainer: starting game resource manager completed.");

    logLine("APP: GameContainer: starting game menu controller.");
    menus_ = &MenuController::instance();
    logLine("APP: GameContainer: starting game menu controller completed.");

    logLine("APP: GameContainer: setting up screen offsets.");
    // Has to be fetched before setUpScreenOffsets(), which returns at once without a view.
    view_ = factory_.view();
    builders_ = factory_.levelBuilders();
    setUpScreenOffsets();
    logLine("APP: GameContainer: setting up screen offsets completed.");

    logLine("APP: GameContainer: creating GameManager instance.");
    game_ = &GameManager::instance();
    logLine("APP: GameContainer: creating GameManager instance completed.");

    logLine("APP: GameContainer: creating RenderManager instance.");
    if (view_) view_->createRenderManager();
    logLine("APP: GameContainer: creating RenderManager instance completed.");

    logLine("APP: GameContainer: creating MovieManager instance.");
    movies_ = factory_.createMovies(*this);
    logLine("APP: GameContainer: creating MovieManager instance completed.");

    logLine("APP: GameContainer: creating TextManager instance.");
    factory_.createTextManager();
    logLine("APP: GameContainer: creating TextManager instance completed.");

    interfacePass_ = true;
    fpsOverlay_ = false;
    cursorShown_ = false;
    logLine("APP: GameContainer: creating EntityId instance.");
    EntityId::instance();
    logLine("APP: GameContainer: creating EntityId instance completed.");

    setPaused(false);
    disarmKeyRepeat();
    // Set only after the managers have been made, so an exception on the way leaves it false.
    initialised_ = true;
    lastMouse_ = MouseEvent{};
    movieSequence_ = 0;
    // Kept for the end, when the movies, the menus and the game manager have been set up.
    playMovieSequence(1);

    logLine("APP: GameContainer initialization finished with success.");
    return initialised_;
}

// The destructor runs this even after a start that broke off halfway, so pointers are checked
// before use.
void GameContainer::finalize() {
    logLine("APP: GameContainer finalization started.");
    if (view_) {
        view_->releaseScreenOffsets();
        view_->releaseResourceManager();
    }
    setGamma(kDefaultGammaLevel);
    // The cursor was given a pointer to the screen and must go before it.
    cursor_.reset();
    // The targets are deleted while the screen that holds them still exists.
    if (screen_) screen_->deleteTargets();
    screen_.reset();
    movies_.reset();
    if (factory_.archivesReady()) factory_.closeArchives();
    logLine("APP: GameContainer finalization completed.");
}

// Until initialize() has set game_, the state counts as out of game.
std::int32_t GameContainer::gameState() const {
    return game_ ? game_->state : std::int32_t(GameManager::OutOfGame);
}

bool GameContainer::inGame() const {
    std::int32_t state = gameState();
    return state == GameManager::Playing || state == GameManager::Paused;
}

// Called once a frame with the time since the last one. Music and screen get that time directly;
// the world, the movies and the menus move only when enough has gathered for a tick.
void GameContainer::update(std::int32_t elapsedMs) {
    // A menu screen opened since the last frame counts its time from this frame on: the time
    // before the player could see it, the making of it included, is not its own, and a key
    // pressed then is not taken by it.
    if (menus_ && menus_->screensOpened() != menuScreensCounted_) {
        menuScreensCounted_ = menus_->screensOpened();
        menuTimeDiscarded_ = true;
    }
    // Unlike tickAccumulator_, this sum is not capped; the menus take their real time from it.
    untickedMs_ += elapsedMs;
    if (mixer_ && mixer_->enabled() && mixer_->hasMusicStream()) mixer_->updateMusic(elapsedMs);
    if (screen_) screen_->update(elapsedMs);

    // At most one palette step a frame; the remainder carries over.
    paletteAccumulator_ += elapsedMs;
    if (paletteAccumulator_ > kPaletteStepMs) {
        paletteAccumulator_ -= kPaletteStepMs;
        if (screen_) screen_->cyclePalette();
    }

    // After a long stall the world moves on by kMaxDelta at most and the rest is dropped.
    // tickPeriod_ must not be above kMaxDelta, or the capped sum never reaches it and no tick
    // runs.
    tickAccumulator_ = std::min(tickAccumulator_ + elapsedMs, logictime::kMaxDelta);
    if (tickAccumulator_ >= tickPeriod_) {
        // The tick gets the whole sum and not one period, so nothing is carried over. With a
        // period of 50 and frames of 16 ms, a cap of 64 or more gives one tick of 64 on the fourth
        // frame.
        tick(tickAccumulator_);
        tickAccumulator_ = 0;
    }
    releaseHeldInput();

    // A key held while a level is on its way is not repeated into it.
    if (keyHeld_ && !levelOnItsWay()) {
        // The frame that reads a press reports the time since the frame before, spent before
        // the press: the holding counts from the next frame.
        if (!keyJustPressed_) repeatTimer_ += elapsedMs;
        keyJustPressed_ = false;
        if (repeatTimer_ > repeatDelay_) {
            repeatTimer_ = 0;
            // A copy is passed on, so the handler may rewrite repeatEvent_ without changing the
            // event it is working on.
            KeyEvent repeated = repeatEvent_;
            onKeyDown(repeated);
            // Set after the handler, so a delay it may have set itself does not last: once
            // repeating, the key keeps the follow-up delay.
            repeatDelay_ = kRepeatNextDelayMs;
        }
    }
}

void GameContainer::tick(std::int32_t logicDeltaMs) {
    // Lives until the end of the function, so everything called below runs within the scope of
    // this tick's logic time.
    logictime::TickScope scope(logicDeltaMs);
    if (mixer_) mixer_->updateInterfaceSounds();
    if (game_) game_->update();
    if (view_ && view_->showsGame()) view_->advanceWorld();
    if (moviePlaying_ && movies_) movies_->update(logicDeltaMs);

    // The state is read after game_->update(), so a change made there already decides which branch
    // runs in this tick.
    switch (gameState()) {
        case GameManager::Playing: {
            PlayerController* controller = PlayerController::existing();
            if (controller && controller->following) controller->trackTarget();
            if (PanelManager* panels = PanelManager::existing()) {
                // The Alt state is copied before the update, so the panels work with the current
                // one.
                panels->altHeld = alt;
                panels->update(logicDeltaMs);
            }
            break;
        }
        case GameManager::OutOfGame:
            if (menus_) {
                // The menus count real time: a slow frame must not stretch their input guard
                // as it slows the world's logic time.
                const std::int32_t menuMs =
                    menuTimeDiscarded_ ? 0 : std::max(logicDeltaMs, untickedMs_);
                // Cleared here and not in update(), since several frames may pass between the
                // opening of a screen and the next tick; the time up to that tick is discarded as
                // a whole. For other ticks, if the cap were 100, a frame of 400 ms would give the
                // world 100 and the menus 400.
                menuTimeDiscarded_ = false;
                menus_->dispatch([&](MenuScreen& screen) { screen.update(menuMs); });
            }
            break;
        case GameManager::Paused:
            if (PanelManager* panels = PanelManager::existing()) {
                panels->altHeld = alt;
                panels->update(logicDeltaMs);
            }
            break;
        default:
            break;
    }
    // Reset in every state, so that time spent playing is not handed to the first menu afterwards.
    untickedMs_ = 0;
}

// Uses screen_ unchecked: both render methods return early without a screen, and a new caller must
// make sure of one too.
void GameContainer::drawWorldPass() {
    if (view_ && view_->showsGame()) view_->drawWorld(screen_->context());
}

void GameContainer::drawInterfaceLayer() {
    if (view_) view_->render(screen_ ? screen_->context() : nullptr);
    // Drawn last so that the cursor lies on top of the interface.
    if (cursorShown_ && cursor_) cursor_->drawCursor();
}

void GameContainer::finishFrame(float fps) {
    if (view_) view_->endFrame();
    // Taken before the FPS text is drawn, which keeps the figure out of the saved picture.
    if (screenshotRequested_) {
        if (screen_) screen_->saveScreenshot();
        screenshotRequested_ = false;
    }
    if (fpsOverlay_ && screen_) {
        // The cast cuts the fraction off: 59.9 is shown as 59.
        screen_->drawText(1, 0, 4, 20, "FPS=" + std::to_string(static_cast<std::int32_t>(fps)));
    }
}

// True when only the menus are to be seen. A still frame returns before finishFrame(), so the FPS
// overlay and a waiting screenshot have to rule it out, or neither would be served.
bool GameContainer::stillFrame() const {
    return interfacePass_ && gameState() == GameManager::OutOfGame &&
           !(view_ && view_->showsGame()) && !moviePlaying_ && !fpsOverlay_ &&
           !screenshotRequested_;
}

bool GameContainer::render(float fps) {
    if (!screen_) return true;
    if (stillFrame()) return screen_->drawStillFrame([this] { drawInterfaceLayer(); });
    screen_->forgetStillFrame();
    const bool worldDue = worldFrameCounter_ == 0;
    // With a period of 3 the counter runs 0, 1, 2, 0, so the world is drawn in the first of three
    // frames. The max() keeps a period of 0 from dividing by zero. Still frames return above and
    // do not move the counter.
    worldFrameCounter_ = (worldFrameCounter_ + 1) % std::max(1, worldRenderPeriod_);
    // Left empty when the world is not due; drawGameFrame() is told so by the empty function, and
    // likewise for the interface below.
    std::function<void()> world;
    if (worldDue) world = [this] { drawWorldPass(); };
    std::function<void()> interface;
    if (interfacePass_) interface = [this] { drawInterfaceLayer(); };
    screen_->drawGameFrame(world, interface);
    finishFrame(fps);
    return true;
}

// Draws world and interface together between beginWorld() and endWorld(). It takes no notice of
// worldRenderPeriod_: the world pass is run in each frame that is not still.
bool GameContainer::renderSinglePass(float fps) {
    if (!screen_) return true;
    if (stillFrame()) return screen_->drawStillFrame([this] { drawInterfaceLayer(); });
    screen_->forgetStillFrame();
    screen_->beginWorld();
    drawWorldPass();
    if (interfacePass_) drawInterfaceLayer();
    screen_->endWorld();
    finishFrame(fps);
    return true;
}
