// OpenAL's start-up settings on a machine without a sound card.
#include "audio/OpenAlDefaults.h"

#include <cstdlib>
#include <sstream>

#include "platform/SoundCards.h"
#include "platform/TextFile.h"

namespace {

// Chooses environment variables for OpenAL and sets them only when no sound card is found.
// applyQuietOpenAlDefaults gathers the facts from the machine, the environment and the
// configuration files, quietOpenAlDefaults turns them into settings without touching anything, and
// the first function then applies the result.
const char* const kDriversVariable = "ALSOFT_DRIVERS";
const char* const kLogLevelVariable = "ALSOFT_LOGLEVEL";
const char* const kConfigVariable = "ALSOFT_CONF";
// Every back-end but the two that go through ALSA, in OpenAL's own order.
const char* const kDriversWithoutAlsa = "-alsa,-sndio,";
const char* const kNoLog = "0";

std::string variable(const char* name) {
    // getenv gives null for an unset name, which a std::string must not be built from; unset and
    // empty therefore look the same to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The configuration files OpenAL reads on this kind of machine: the system's, the user's and
// the one ALSOFT_CONF names.
std::vector<std::string> configFiles() {
    std::vector<std::string> files{"/etc/openal/alsoft.conf"};
    std::string systemDirs = variable("XDG_CONFIG_DIRS");
    if (systemDirs.empty()) systemDirs = "/etc/xdg";
    std::istringstream dirs(systemDirs);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // Empty parts are skipped: "/a::/b" adds /a/alsoft.conf and /b/alsoft.conf, not
        // /alsoft.conf.
        if (!dir.empty()) files.push_back(dir + "/alsoft.conf");
    }
    const std::string home = variable("HOME");
    if (!home.empty()) files.push_back(home + "/.alsoftrc");
    std::string userDir = variable("XDG_CONFIG_HOME");
    // Without HOME there is no fallback directory, and the user's file is left out.
    if (userDir.empty() && !home.empty()) userDir = home + "/.config";
    if (!userDir.empty()) files.push_back(userDir + "/alsoft.conf");
    const std::string named = variable(kConfigVariable);
    if (!named.empty()) files.push_back(named);
    return files;
}

}  // namespace

std::vector<EnvironmentSetting> quietOpenAlDefaults(const OpenAlSituation& situation) {
    std::vector<EnvironmentSetting> settings;
    if (situation.soundCard) return settings;
    // The two choices are independent: a player who picked the drivers still gets the quiet log
    // level, and the reverse.
    if (!situation.driversChosen) settings.push_back({kDriversVariable, kDriversWithoutAlsa});
    if (!situation.logLevelChosen) settings.push_back({kLogLevelVariable, kNoLog});
    return settings;
}

bool configChoosesDrivers(const std::string& configText) {
    std::istringstream lines(configText);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        // The key must open the line after blanks, so "#drivers=x" does not count.
        if (start == std::string::npos || line.compare(start, 7, "drivers") != 0) continue;
        // Looks past blanks for the equals sign. In "  drivers = x" the key starts at 2, the
        // search at 9, and the sign is found at 10. A longer key such as "drivers2" fails here.
        const std::size_t equals = line.find_first_not_of(" \t", start + 7);
        if (equals != std::string::npos && line[equals] == '=') return true;
    }
    return false;
}

void applyQuietOpenAlDefaults() {
    OpenAlSituation situation;
    situation.soundCard = platform::hasSoundCard();
    // Nothing more to read where nothing would change.
    if (situation.soundCard) return;
    // Tests for presence, not content: a variable set to an empty string still counts as the
    // player's choice.
    situation.driversChosen = std::getenv(kDriversVariable) != nullptr;
    for (const std::string& file : configFiles()) {
        // One choice is enough, so the remaining files are not read.
        if (situation.driversChosen) break;
        situation.driversChosen = configChoosesDrivers(platform::readTextFile(file));
    }
    situation.logLevelChosen = std::getenv(kLogLevelVariable) != nullptr;
    for (const EnvironmentSetting& setting : quietOpenAlDefaults(situation)) {
        // The final 0 tells setenv to keep a value that already exists.
        setenv(setting.name.c_str(), setting.value.c_str(), 0);
    }
}
