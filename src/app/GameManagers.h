// The managers of the running program, handed to the game container step by step. Managers
// that are not in the program yet answer null, and the container goes on without them.
#pragma once
#include "app/Application.h"
#include "app/ManagerPorts.h"

class GameManagers : public ManagerFactory {
public:
    bool locateFile(const std::string& name, std::string& path) override;
    void openArchives(const std::vector<std::string>& paths) override;
    bool archivesReady() const override;
    void closeArchives() override;

    MixerPort* mixer() override { return nullptr; }
    ImageLoaderPort* imageLoader() override { return nullptr; }
    ViewPort* view() override { return nullptr; }
    LevelBuilders* levelBuilders() override { return nullptr; }
    void createTextManager() override {}

    std::unique_ptr<ScreenPort> createScreen(std::int32_t, std::int32_t, bool) override {
        return nullptr;
    }
    std::unique_ptr<CursorPort> createCursor(ScreenPort*) override { return nullptr; }
    std::unique_ptr<MoviePort> createMovies(GameHost&) override { return nullptr; }
};

// The settings file through the save manager.
class SettingsFile : public SettingsReader {
public:
    bool load(startup::SavedSettings& settings) override;
};
