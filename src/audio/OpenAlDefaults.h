// The settings OpenAL starts with on a machine without a sound card, unless the player chose
// them: the sound libraries then find no device without writing to standard error, and the
// game says in its own log that it plays silent.
#pragma once
#include <string>
#include <vector>

// What the machine and the player's own settings say before OpenAL starts.
struct OpenAlSituation {
    bool soundCard = false;
    // The player chose the output back-ends: ALSOFT_DRIVERS, or a "drivers" line in a
    // configuration file OpenAL reads.
    bool driversChosen = false;
    // The player chose how much OpenAL writes to standard error (ALSOFT_LOGLEVEL).
    bool logLevelChosen = false;
};

struct EnvironmentSetting {
    std::string name;
    std::string value;
};

// The environment to set. Without a card, ALSA has nothing to open and says so on standard
// error, as does sndio, which plays through ALSA; the other back-ends fail quietly but for
// OpenAL's own error line.
std::vector<EnvironmentSetting> quietOpenAlDefaults(const OpenAlSituation& situation);

// Whether an OpenAL configuration text sets "drivers" (in any section; "#" starts a comment).
bool configChoosesDrivers(const std::string& configText);

// Reads the machine, the environment and OpenAL's configuration files and sets what
// quietOpenAlDefaults gives. Before any OpenAL call and before any other thread starts:
// OpenAL reads the environment once, at its first call.
void applyQuietOpenAlDefaults();
