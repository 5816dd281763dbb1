// The managers of the running program, handed to the game container step by step. Managers
// that are not in the program yet answer null, and the container goes on without them.
#pragma once
#include <memory>

#include "app/Application.h"
#include "ports/ManagerPorts.h"

class ImageLoaderAdapter;
class MixerAdapter;
class GameView;
class GameScreen;
class GameLevelBuilders;

class GameManagers : public ManagerFactory {
  public:
    GameManagers();
    ~GameManagers() override;

    bool locateFile(const std::string& name, std::string& path) override;
    std::vector<std::string> openArchives(const std::vector<std::string>& paths) override;
    bool archivesReady() const override;
    void closeArchives() override;

    MixerPort* mixer() override;
    void prepareMixer() override;
    ImageLoaderPort* imageLoader() override;
    ViewPort* view() override;
    LevelBuilders* levelBuilders() override;
    void createTextManager() override;

    std::unique_ptr<ScreenPort> createScreen(std::int32_t windowWidth, std::int32_t windowHeight,
                                             bool noRenderTargets) override;
    // The cursor manager over the screen's rendering context; none without a context.
    std::unique_ptr<CursorPort> createCursor(ScreenPort* screen) override;
    std::unique_ptr<MoviePort> createMovies(GameHost& host) override;

  protected:
    // Whether the image loader and the screen's rendering context read their palettes and
    // fonts from the archives (tests without archives say no, and run without them).
    virtual bool screenContextFromArchives() const { return true; }

  private:
    std::unique_ptr<MixerAdapter> mixer_;
    std::unique_ptr<ImageLoaderAdapter> images_;
    std::unique_ptr<GameView> view_;
    std::unique_ptr<GameLevelBuilders> builders_;
    GameScreen* screen_ = nullptr;
};

// The settings file through the save manager.
class SettingsFile : public SettingsReader {
  public:
    bool load(startup::SavedSettings& settings) override;
};
