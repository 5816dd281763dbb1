// The start-up decisions that need no window: the command-line option, the resolution list
// built from SDL's answer, the saved settings matched against it, and the frame limiter's sleep.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/DisplayMode.h"
#include "platform/ModeAnswer.h"

namespace startup {

constexpr std::int32_t kFixedWindowOption = 1;  // bit 0 of the option flags
constexpr std::int32_t kDefaultFramesPerSecond = 60;
constexpr std::int32_t kMinFramesPerSecond = 30;
constexpr std::int32_t kMaxFramesPerSecond = 60;

// Bit 0 when there is exactly one argument and it holds a lower-case 'n' anywhere.
std::int32_t parseOptions(int argc, const char* const* argv);

struct ResolutionList {
    bool ok = false;  // false when SDL reported no full-screen modes at all
    std::vector<DisplayMode> modes;
    std::int32_t index = 0;
};

ResolutionList fixedWindowList();
// The desktop entry first, then the 600-row modes SDL offers; the default is the widest of those.
ResolutionList buildResolutionList(std::int32_t desktopWidth, std::int32_t desktopHeight,
                                   const ModeAnswer& answer);

// What the settings file holds (Settings::load's five values).
struct SavedSettings {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t framesPerSecond = 0;
    bool desktop = false;
    bool fullScreen = false;
};

struct DisplayChoice {
    std::int32_t index = 0;
    bool fullScreenFlags = false;  // the video mode is opened full screen
    bool savedFullScreen = false;  // the byte handed to the container
    std::int32_t framesPerSecond = kDefaultFramesPerSecond;
};

// Matches loaded settings (null when there are none) against the list.
DisplayChoice applySettings(const ResolutionList& list, const SavedSettings* saved);

// Milliseconds the limiter sleeps after the swap (0 or less: no sleep).
std::int32_t limiterDelay(std::int32_t framesPerSecond, std::uint32_t frameStart,
                          std::uint32_t afterSwap);

}  // namespace startup
