// The program's managers behind the container's creation steps.
#include "app/GameManagers.h"

#include <cstdio>

#include "app/ArchiveSet.h"
#include "app/SaveManager.h"
#include "app/Settings.h"
#include "platform/HostPath.h"

bool GameManagers::locateFile(const std::string& name, std::string& path) {
    std::string hostPath = platform::resolvePath(name);
    std::FILE* file = std::fopen(hostPath.c_str(), "rb");
    if (!file) return false;
    std::fclose(file);
    path = hostPath;
    return true;
}

void GameManagers::openArchives(const std::vector<std::string>& paths) {
    ArchiveSet::instance().openAll(paths);
}

bool GameManagers::archivesReady() const { return ArchiveSet::instance().ready(); }

void GameManagers::closeArchives() { ArchiveSet::instance().closeAll(); }

bool SettingsFile::load(startup::SavedSettings& s) {
    SaveManager::instance();
    return Settings::load(s.width, s.height, s.framesPerSecond, s.desktop, s.fullScreen);
}
