// The program's managers behind the container's creation steps.
#include "app/GameManagers.h"

#include "app/MenuController.h"
#include "app/wiring/CursorAdapter.h"
#include "app/wiring/GameLevelBuilders.h"
#include "app/wiring/GameView.h"
#include "app/wiring/ImageLoaderAdapter.h"
#include "app/wiring/MixerAdapter.h"
#include "app/wiring/MovieAdapter.h"
#include "app/wiring/ScreenAdapter.h"
#include "audio/Mixer.h"
#include "audio/OpenAlDefaults.h"
#include "audio/MovieManager.h"
#include "audio/SoundSet.h"
#include "audio/TextManager.h"
#include "common/ArchiveSet.h"
#include "common/FileLocator.h"
#include "gfx/CursorManager.h"
#include "gfx/GameScreen.h"
#include "ports/GameHost.h"
#include "saves/SaveManager.h"
#include "saves/Settings.h"

// Makes the program's managers and hands them out as ports. The mixer, image loader and level
// builders are created on first request, kept here and lent as raw pointers; the screen, cursor
// and movie ports pass to the caller, who owns them. The view exists from construction and is
// given a callback that draws the current menu screen. createScreen has to run before
// createMovies, because it records the screen that createMovies attaches to the view.
GameManagers::GameManagers()
    : view_(std::make_unique<GameView>(
          [](RenderContext* context) { MenuController::instance().drawCurrentScreen(context); })) {}
GameManagers::~GameManagers() = default;

// The leading :: reaches the free function; without it this method would call itself without end.
bool GameManagers::locateFile(const std::string& name, std::string& path) {
    return ::locateFile(name, path);
}

std::vector<std::string> GameManagers::openArchives(const std::vector<std::string>& paths) {
    // One at a time, in order: the set appends each archive that opens behind the earlier
    // ones, and the answer tells which path failed.
    std::vector<std::string> failed;
    for (const std::string& path : paths) {
        // A failure does not stop the loop: if the second of three paths fails, the third is still
        // tried and the answer holds just the second. An empty answer means every path opened.
        if (!ArchiveSet::instance().openAll({path})) failed.push_back(path);
    }
    return failed;
}

bool GameManagers::archivesReady() const {
    return ArchiveSet::instance().ready();
}

void GameManagers::closeArchives() {
    ArchiveSet::instance().closeAll();
}

MixerPort* GameManagers::mixer() {
    if (!mixer_) {
        mixer_ = std::make_unique<MixerAdapter>(Mixer::instance(), SoundSet::globalInstance());
    }
    return mixer_.get();
}

void GameManagers::prepareMixer() {
    // The defaults go in first, so that they are in place when the device is opened.
    applyQuietOpenAlDefaults();
    Mixer::instance().openDeviceAhead();
}

ImageLoaderPort* GameManagers::imageLoader() {
    // Null as long as screenContextFromArchives() says no; the question is asked again on each
    // call until a loader exists, and from then on that loader is kept.
    if (!images_ && screenContextFromArchives()) images_ = std::make_unique<ImageLoaderAdapter>();
    return images_.get();
}

void GameManagers::createTextManager() {
    TextManager::instance();
}

LevelBuilders* GameManagers::levelBuilders() {
    if (!builders_) builders_ = std::make_unique<GameLevelBuilders>();
    return builders_.get();
}

ViewPort* GameManagers::view() {
    return view_.get();
}

std::unique_ptr<ScreenPort> GameManagers::createScreen(std::int32_t windowWidth,
                                                       std::int32_t windowHeight,
                                                       bool noRenderTargets) {
    auto screen = std::make_unique<GameScreen>(
        windowWidth, windowHeight, noRenderTargets,
        screenContextFromArchives() ? ScreenContext::FromArchives : ScreenContext::None);
    // The game presents each world pass once, right after it.
    screen->drawWorldInWindow(true);
    // Taken before the move below, which leaves the local pointer empty. screen_ does not own the
    // screen: the returned adapter does, and its holder decides how long the screen lives.
    screen_ = screen.get();
    return std::make_unique<ScreenAdapter>(std::move(screen));
}

std::unique_ptr<CursorPort> GameManagers::createCursor(ScreenPort* screen) {
    // A null screen and a screen without a rendering context end the same way, with no cursor.
    RenderContext* context = screen ? screen->context() : nullptr;
    if (!context) return nullptr;
    return std::make_unique<CursorAdapter>(std::make_unique<CursorManager>(*context));
}

std::unique_ptr<MoviePort> GameManagers::createMovies(GameHost& host) {
    auto player = std::make_unique<MovieManager>(host);
    // The view gets plain pointers to the player and to the screen recorded by createScreen, and
    // this happens while the local pointer still holds the player.
    view_->attach(player.get(), screen_);
    GameView* view = view_.get();
    // The release callback takes both pointers away from the view again. It captures the view by
    // raw pointer, so this object must outlive the returned adapter.
    return std::make_unique<MovieAdapter>(std::move(player),
                                          [view] { view->attach(nullptr, nullptr); });
}

bool SettingsFile::load(startup::SavedSettings& s) {
    // Called for its effect alone, so that the save manager is there before the settings are read.
    SaveManager::instance();
    return Settings::load(s.width, s.height, s.framesPerSecond, s.desktop, s.fullScreen);
}
