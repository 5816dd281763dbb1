// Waits of the runs beyond GameRun's: for a part of the window to stand still (a "before"
// picture, a picture to read), for a look that must not step over a short picture, and keys
// that a screen takes one after another with nothing to wait for between them.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "GameRun.h"

namespace e2e {

// Two samples compared for stillness are taken this far apart at least, so that the game
// draws a frame or more between them on a loaded machine: the least time a picture must hold
// to count as still, never a wait for anything.
constexpr int kStillApartMs = 150;

// Waits until two samples of the window (what `sample` takes), kStillApartMs or more apart,
// show the same colours at every point and `wanted` (when given) holds for the later one: the
// part of the window the sample covers stands still, as it does once the game has drawn what
// an act brings and nothing there moves. `still` holds the last sample taken; false (the wait
// noted under `what`) when it did not come within timeoutMs.
inline bool waitForStill(const std::function<std::vector<datakit::Rgb>()>& sample,
                         std::vector<datakit::Rgb>& still, int timeoutMs, const std::string& what,
                         const std::function<bool(const std::vector<datakit::Rgb>&)>& wanted = {}) {
    Clock clock;
    still = sample();
    int takenAt = clock.ms();
    int differing = -1;
    return waitUntil(
        [&] {
            if (clock.ms() - takenAt < kStillApartMs) return false;
            std::vector<datakit::Rgb> next = sample();
            takenAt = clock.ms();
            differing = int(next.size()) - nearPoints(still, next);
            if (next.size() != still.size()) differing = int(next.size());
            still = std::move(next);
            return differing == 0 && (!wanted || wanted(still));
        },
        timeoutMs, what + " to stand still",
        [&] {
            return std::to_string(differing) + " of " + std::to_string(still.size()) +
                   " points changed between the last two samples";
        });
}

// waitUntil, polling every everyMs: for a look at a picture that may show for less than
// waitUntil's 50 ms (a loading picture on a fast machine).
inline bool waitUntilEvery(int everyMs, const std::function<bool()>& shown, int timeoutMs,
                           const std::string& what, const std::function<std::string()>& seen = {}) {
    for (Clock clock; clock.ms() < timeoutMs; pause(everyMs)) {
        if (shown()) return true;
    }
    if (shown()) return true;
    noteTimedOut("waited " + std::to_string(timeoutMs) + " ms for " + what +
                 (seen ? "; " + seen() : std::string()));
    return false;
}

// The xdotool command that presses the keys one after another: for keys that the screen
// under the pointer takes each at once, in the order they come (a menu's moves and its
// choice, a page's Enter and the next page's keys), so that none has an effect for the next
// to wait on. The run waits on what the last one brings.
inline std::string keysInOrder(std::initializer_list<std::string> names) {
    std::string command = "xdotool key";
    for (const std::string& name : names) command += " " + name;
    return command;
}

// The xdotool command that presses the keys everyMs apart: a quick hand's pace, which is what
// a run of quick keys tries (each key must count), not a wait for anything.
inline std::string keysAtPace(int everyMs, std::initializer_list<std::string> names) {
    std::string command = "xdotool key --delay " + std::to_string(everyMs);
    for (const std::string& name : names) command += " " + name;
    return command;
}

}  // namespace e2e
