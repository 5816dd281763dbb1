// Option parsing, the resolution list, the settings match and the limiter's arithmetic.
#include "app/StartupChoices.h"

#include <cstring>

namespace startup {

// Makes the start-up decisions as plain functions of their arguments, without keeping state. The
// option flags can call for the fixed window list; otherwise a list is built from the desktop size
// and the reported modes. applySettings then picks an entry of such a list by index, and
// limiterDelay works out the pause for each frame.
std::int32_t parseOptions(int argc, const char* const* argv) {
    if (argc != 2 || !argv || !argv[1]) return 0;
    return std::strchr(argv[1], 'n') ? kFixedWindowOption : 0;
}

ResolutionList fixedWindowList() {
    ResolutionList list;
    list.ok = true;
    list.modes.push_back({800, 600, 32, false});
    list.index = 0;
    return list;
}

ResolutionList buildResolutionList(std::int32_t desktopWidth, std::int32_t desktopHeight,
                                   const ModeAnswer& answer) {
    ResolutionList list;
    list.modes.push_back({desktopWidth, desktopHeight, 32, true});
    switch (answer.kind) {
        case ModeAnswer::None:
            // ok stays false here, yet the list still holds the desktop entry at index 0.
            return list;
        case ModeAnswer::AnySize: {
            double aspect = desktopHeight != 0 ? double(desktopWidth) / double(desktopHeight) : 0.0;
            // Keeps the desktop's shape at 600 rows, with the fraction cut off: 1920 x 1080 gives
            // 1066 x 600, and 1600 x 1200 gives 800 x 600.
            list.modes.push_back({static_cast<std::int32_t>(aspect * 600.0), 600, 32, false});
            list.index = 1;
            break;
        }
        case ModeAnswer::List: {
            std::int32_t widest = 0;
            for (const auto& size : answer.sizes) {
                if (size.height != 600) continue;
                list.modes.push_back({size.width, 600, 32, false});
                // Index 0 is the desktop entry, so it also means that no 600-row mode has been
                // taken yet. Widths 800, 1024, 1024 end at index 2, since an equal width does not
                // replace the first. With no 600-row size the desktop stays the default and ok
                // still becomes true.
                if (list.index == 0 || size.width > widest) {
                    widest = size.width;
                    list.index = static_cast<std::int32_t>(list.modes.size()) - 1;
                }
            }
            break;
        }
    }
    list.ok = true;
    return list;
}

DisplayChoice applySettings(const ResolutionList& list, const SavedSettings* saved) {
    DisplayChoice choice;
    choice.index = list.index;
    if (!saved) return choice;
    choice.savedFullScreen = saved->fullScreen;
    for (std::size_t i = 0; i < list.modes.size(); ++i) {
        const DisplayMode& mode = list.modes[i];
        // Width, height and the desktop flag must all agree. Without a match the list's default
        // index stays and fullScreenFlags remains false, while savedFullScreen still carries the
        // saved value.
        if (mode.width == saved->width && mode.height == saved->height &&
            mode.desktop == saved->desktop) {
            choice.index = static_cast<std::int32_t>(i);
            choice.fullScreenFlags = saved->fullScreen;
            break;
        }
    }
    // A rate outside 30 to 60 is ignored, which leaves the default of 60.
    if (saved->framesPerSecond >= kMinFramesPerSecond &&
        saved->framesPerSecond <= kMaxFramesPerSecond) {
        choice.framesPerSecond = saved->framesPerSecond;
    }
    return choice;
}

std::int32_t limiterDelay(std::int32_t framesPerSecond, std::uint32_t frameStart,
                          std::uint32_t afterSwap) {
    // Also keeps the division below from dividing by zero.
    if (framesPerSecond <= 0) framesPerSecond = kDefaultFramesPerSecond;
    // Unsigned subtraction keeps the answer right across the tick counter's wrap.
    std::uint32_t spent = afterSwap - frameStart;
    // Whole milliseconds: at 60 frames per second the budget is 16, so 5 spent leaves 11 and 20
    // spent gives -4.
    return 1000 / framesPerSecond - static_cast<std::int32_t>(spent);
}

}  // namespace startup
