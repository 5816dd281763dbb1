// Running the real program in a folder of its own under Xvfb: the data it starts on, the
// process with a time limit, its log, and its window (found and closed through X).
#pragma once
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "OwnXServer.h"
#include "encoders/ArchiveWriter.h"
#include "encoders/PaletteFiles.h"
#include "mkdata/KitInterface.h"
#include "support/FontIconArchive.h"
#include "support/TempDir.h"
#include "ui/MenuScreen.h"
#include "world/assets/UiArtTable.h"

namespace e2e {

constexpr int kTimedOut = -1000;

inline void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Milliseconds since construction: the waits count real time, captures and keys included.
class Clock {
  public:
    int ms() const {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start_)
                                    .count());
    }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Polls `shown` every 50 ms until it holds: the one wait for what the game shows or logs after
// a key or click, in place of a fixed pause that a loaded machine can outrun. False (the wait
// noted under `what`, with what `seen` tells of the last poll) when it did not hold within
// timeoutMs.
inline bool waitUntil(const std::function<bool()>& shown, int timeoutMs, const std::string& what,
                      const std::function<std::string()>& seen = {}) {
    for (Clock clock; clock.ms() < timeoutMs; pause(50)) {
        if (shown()) return true;
    }
    if (shown()) return true;
    noteTimedOut("waited " + std::to_string(timeoutMs) + " ms for " + what +
                 (seen ? "; " + seen() : std::string()));
    return false;
}

// Whether `holds` held at every poll (every 50 ms) for the whole of ms: the one wait whose
// point is that nothing happens within a time (no strike, no new message), never a wait for
// what the game shows. False at the first poll at which it did not hold.
inline bool holdsFor(int ms, const std::function<bool()>& holds) {
    for (Clock clock; clock.ms() < ms; pause(50)) {
        if (!holds()) return false;
    }
    return holds();
}

// A fixed time between two tries of an act that came to nothing, for the world to go on (the
// monsters to move): a pace between acts, never a wait before reading what the game shows or
// logs, so that its length decides no check.
inline void paceBetweenTries(int ms) {
    pause(ms);
}

// Does `act` (a key, a click) every everyMs, the first at once, until `done` holds: the wait
// of waitUntil for an act the game may drop (a key lost to a stagger or a screen's change).
inline bool repeatUntil(const std::function<void()>& act, int everyMs,
                        const std::function<bool()>& done, int timeoutMs, const std::string& what,
                        const std::function<std::string()>& seen = {}) {
    Clock clock;
    int last = -everyMs;
    return waitUntil(
        [&] {
            if (done()) return true;
            if (clock.ms() - last >= everyMs) {
                act();
                last = clock.ms();
            }
            return false;
        },
        timeoutMs, what, seen);
}

// How many times a line of text stands in a log.
inline int countOf(const std::string& text, const std::string& what) {
    int count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// The last lines of a text (a log), for a wait that timed out to say what it saw.
inline std::string lastLines(const std::string& text, int lines = 4) {
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == '\n') --end;
    std::size_t begin = end;
    for (int found = 0; begin > 0 && found < lines; --begin) {
        if (text[begin - 1] == '\n' && ++found == lines) break;
    }
    return text.substr(begin, end - begin);
}

// A 32 x 32 BMP of one colour: the window icon.
inline std::string iconBmp() {
    const std::uint32_t side = 32, pixels = side * side * 3, size = 54 + pixels;
    std::string bmp(size, '\0');
    auto put = [&](std::size_t at, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp[at + i] = char((value >> (8 * i)) & 0xff);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, side, 4);
    put(22, side, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, pixels, 4);
    for (std::uint32_t i = 0; i < pixels; i += 3) bmp[54 + i + 2] = char(0xc0);
    return bmp;
}

// The menu pictures every switch of the menu screens loads, the title's first of all.
inline void addMenuPictures(std::vector<encoders::ArchiveEntry>& files) {
    std::vector<int> ids(std::begin(kMenuArtworkPictures), std::end(kMenuArtworkPictures));
    ids.insert(ids.end(), std::begin(kMenuArtworkSheets), std::end(kMenuArtworkSheets));
    for (int id : ids) {
        std::vector<std::uint8_t> file = datakit::menuPictureFile(id);
        files.push_back({uiart::picturePath(id), std::string(file.begin(), file.end())});
    }
}

// The archives the start-up reads so far, and the window icon beside them on disk.
// What the screen and its rendering context read at start: the town and general palettes,
// the default and stone colour tables, the fonts with their variants' tables, the cursor's icon
// sheets; and the menu pictures.
inline std::vector<encoders::ArchiveEntry> startupGraphics() {
    auto palette = encoders::encodePal(encoders::distinctPalette());
    auto identity = encoders::encodeTrn(encoders::identityMix());
    std::vector<encoders::ArchiveEntry> files = {{"levels\\towndata\\town.pal", palette},
                                                 {"palette\\general.pal", palette},
                                                 {"monsters\\monsters\\default.trn", identity},
                                                 {"plrgfx\\stone.trn", identity}};
    const std::vector<encoders::ArchiveEntry> fonts = testsupport::fontFiles();
    files.insert(files.end(), fonts.begin(), fonts.end());
    const std::vector<encoders::ArchiveEntry> icons = testsupport::iconFiles();
    files.insert(files.end(), icons.begin(), icons.end());
    addMenuPictures(files);
    return files;
}

inline void writeData(const std::string& dir, bool withBaseArchive = true) {
    std::filesystem::create_directories(dir + "/Data/game_data");
    auto palette = encoders::encodePal(encoders::distinctPalette());
    if (withBaseArchive) {
        encoders::writeArchive(dir + "/zarvdat.mpq", {{"levels\\towndata\\town.pal", palette}});
    }
    encoders::writeArchive(dir + "/Data/game_data/data.mpq", startupGraphics());
    testsupport::writeFile(dir + "/Data/game_data/icon.bmp", iconBmp());
}

// Copies the synthetic data kit into dir, leaving out the named files. The kit is made once
// per set of left-out files and per build of mkdata into the build folder and reused by later
// runs. Runs go side by side: a kit is put in place whole (a rename) and never removed while a
// run may still copy it; the kits of older mkdata builds go an hour after they were made.
// Empty on success, else what failed.
inline std::string copyKit(const std::string& dir, const std::vector<std::string>& without = {}) {
    namespace fs = std::filesystem;
    std::string key = "e2e-kit";
    std::string options;
    for (const std::string& name : without) {
        options += " --without '" + name + "'";
        for (char c : name) key += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    const std::string tool = std::string(KORVANTH_TOOLS_DIR) + "/mkdata";
    std::error_code ignored;
    const auto toolTime = fs::last_write_time(tool, ignored);
    const std::string build =
        std::to_string(static_cast<unsigned long long>(toolTime.time_since_epoch().count()));
    const std::string cache = std::string(KORVANTH_TOOLS_DIR) + "/" + key + "-" + build;
    for (const fs::directory_entry& old : fs::directory_iterator(KORVANTH_TOOLS_DIR, ignored)) {
        const std::string name = old.path().filename().string();
        if (name.rfind(key + "-", 0) != 0 || name.find(".tmp") != std::string::npos) continue;
        if (name == key + "-" + build) continue;
        const auto made = fs::last_write_time(old.path(), ignored);
        if (!ignored && made + std::chrono::hours(1) < decltype(made)::clock::now()) {
            fs::remove_all(old.path(), ignored);  // of an older mkdata, long since copied
        }
    }
    if (!fs::exists(cache)) {
        std::string temp = cache + ".tmp" + std::to_string(getpid());
        std::string command = tool + " '" + temp + "'" + options + " > /dev/null";
        if (std::system(command.c_str()) != 0) return "failed: " + command;
        fs::rename(temp, cache, ignored);  // another run may have won the race
        fs::remove_all(temp, ignored);
    }
    fs::copy(cache, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return "";
}

// The program the runs start: the one built beside the tests, or the one named by
// KORVANTH_E2E_PROGRAM (the test command names the optimised build players run).
inline std::string programUnderTest() {
    const char* chosen = std::getenv("KORVANTH_E2E_PROGRAM");
    if (!chosen || !*chosen) return KORVANTH_BINARY;
    return std::filesystem::absolute(chosen).string();
}

// The file through which a run chooses the program's time (launch's `timeFile`).
constexpr const char* kChosenTimeFile = "e2e-time.txt";

// Starts the program in dir; its standard error goes to dir/stderr.txt. With `timeFile`, the
// program's time() answers the number in dir's kChosenTimeFile while that file exists.
inline pid_t launch(const std::string& dir, const std::vector<std::string>& args,
                    bool timeFile = false) {
    std::string program = programUnderTest();
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(dir.c_str()) != 0) _exit(120);
    // A windowed run keeps a few allocations of the system's SDL, D-Bus and GL libraries
    // until exit that the leak check cannot all attribute; the unit tests check for leaks.
    // A library loaded ahead of a sanitized program's own runtime is no fault here.
    setenv("ASAN_OPTIONS", timeFile ? "detect_leaks=0:verify_asan_link_order=0" : "detect_leaks=0",
           1);
#ifdef KORVANTH_E2E_TIME_LIBRARY
    if (timeFile) {
        setenv("LD_PRELOAD", KORVANTH_E2E_TIME_LIBRARY, 1);
        setenv("KORVANTH_E2E_TIME_FILE", (dir + "/" + kChosenTimeFile).c_str(), 1);
    }
#endif
    int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) dup2(err, 2);
    std::vector<char*> argv;
    argv.push_back(&program[0]);
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(121);
}

// The exit code, or kTimedOut after killing a program that did not end in time.
inline int waitExit(pid_t pid, int timeoutMs) {
    int status = 0;
    if (waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, timeoutMs,
                  "the program to end")) {
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    noteTimedOut("the program was killed");
    return kTimedOut;
}

inline bool running(pid_t pid) {
    return kill(pid, 0) == 0 && waitpid(pid, nullptr, WNOHANG) == 0;
}

// Waits until the file holds the text; false when the program ended or time ran out first.
inline bool waitForText(const std::string& path, const std::string& text, pid_t pid,
                        int timeoutMs) {
    std::string seen;
    bool ended = false;
    const bool found = waitUntil(
        [&] {
            seen = testsupport::fileExists(path) ? testsupport::readFile(path) : "";
            ended = !running(pid);
            return seen.find(text) != std::string::npos || ended;
        },
        timeoutMs, "\"" + text + "\" in " + path,
        [&] { return "its last lines:\n" + lastLines(seen); });
    if (found && ended && seen.find(text) == std::string::npos) {
        noteTimedOut("the program ended before \"" + text + "\" stood in " + path +
                     "; its last lines:\n" + lastLines(seen));
        return false;
    }
    return found;
}

// One capture of a window, as large as the window is.
class WindowCapture {
  public:
    WindowCapture(Display* display, Window window) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, window, &attributes)) {
            width_ = attributes.width;
            height_ = attributes.height;
            image_ = XGetImage(display, window, 0, 0, width_, height_, AllPlanes, ZPixmap);
        }
    }
    ~WindowCapture() {
        if (image_) XDestroyImage(image_);
    }
    WindowCapture(const WindowCapture&) = delete;
    WindowCapture& operator=(const WindowCapture&) = delete;

    bool valid() const { return image_ != nullptr; }
    // Black outside the window or when the capture failed.
    datakit::Rgb at(int x, int y) const {
        if (!image_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0};
        unsigned long p = XGetPixel(image_, x, y);
        return {static_cast<std::uint8_t>((p >> 16) & 0xff),
                static_cast<std::uint8_t>((p >> 8) & 0xff), static_cast<std::uint8_t>(p & 0xff)};
    }

    int width() const { return width_; }
    int height() const { return height_; }
    // The capture as opaque RGBA, top row first; empty when the capture failed.
    std::vector<std::uint8_t> rgba() const {
        std::vector<std::uint8_t> pixels;
        if (!image_) return pixels;
        pixels.reserve(std::size_t(width_) * std::size_t(height_) * 4);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const datakit::Rgb c = at(x, y);
                pixels.insert(pixels.end(), {c[0], c[1], c[2], 255});
            }
        }
        return pixels;
    }

    // Writes the capture as a binary PPM, to be looked at after a failed check; false when
    // there is nothing to write or the file cannot be made.
    bool savePpm(const std::string& path) const {
        if (!image_) return false;
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return false;
        std::fprintf(file, "P6\n%d %d\n255\n", width_, height_);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const datakit::Rgb c = at(x, y);
                std::fwrite(c.data(), 1, 3, file);
            }
        }
        return std::fclose(file) == 0;
    }

  private:
    XImage* image_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// Equal within what texture filtering and colour rounding may change.
inline bool nearColour(const datakit::Rgb& a, const datakit::Rgb& b) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(int(a[c]) - int(b[c])) > 12) return false;
    }
    return true;
}

// How many points of two samples of the same places show near colours.
inline int nearPoints(const std::vector<datakit::Rgb>& a, const std::vector<datakit::Rgb>& b) {
    int same = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) same += nearColour(a[i], b[i]);
    return same;
}
// How many points of two samples of the same places differ in colour (a sample longer than the
// other differs in its extra points).
inline int pointsApart(const std::vector<datakit::Rgb>& a, const std::vector<datakit::Rgb>& b) {
    return int(std::max(a.size(), b.size())) - nearPoints(a, b);
}

// Samples every kStillEveryMs until the picture `sample` takes stands still: alike (at most
// `differ` points apart) in kStillSamples samples in a row, so that a frame drawn slowly is not
// taken for a still one. The wait for a "before" picture once what a step changed has shown.
// `still` holds the last sample. False (noted under `what`) when it did not stand still within
// timeoutMs.
constexpr int kStillEveryMs = 100;
constexpr int kStillSamples = 3;
inline bool waitUntilStill(const std::function<std::vector<datakit::Rgb>()>& sample,
                           std::vector<datakit::Rgb>& still, int timeoutMs, const std::string& what,
                           int differ = 0) {
    Clock clock;
    int alike = 0, apart = 0, last = -kStillEveryMs;
    still.clear();
    return waitUntil(
        [&] {
            if (clock.ms() - last < kStillEveryMs) return false;
            last = clock.ms();
            std::vector<datakit::Rgb> now = sample();
            const bool same =
                !still.empty() && !now.empty() && (apart = pointsApart(still, now)) <= differ;
            alike = same ? alike + 1 : 1;
            still = std::move(now);
            return alike >= kStillSamples;
        },
        timeoutMs, what + " to stand still",
        [&] { return std::to_string(apart) + " points changed between the last two samples"; });
}

// The X display of the test run, closed with the object.
class XDisplay {
  public:
    // A window the program closes while the test walks the window tree or captures it is no
    // error of the test: Xlib's default handler would end the test process there, leaving the
    // program running and the test hanging until its time is up. Such a request just fails.
    XDisplay() : display_(XOpenDisplay(nullptr)) {
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~XDisplay() {
        if (display_) XCloseDisplay(display_);
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    Display* get() const { return display_; }

    // The window with that title anywhere under the root; 0 when there is none in time.
    Window find(const std::string& title, int timeoutMs) const {
        Window found = 0;
        waitUntil([&] { return (found = search(DefaultRootWindow(display_), title)) != 0; },
                  timeoutMs, "a window titled \"" + title + "\"");
        return found;
    }

    // What a window manager sends when the user closes the window.
    void close(Window window) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &event);
        XFlush(display_);
    }

    void size(Window window, int& width, int& height) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window, &attributes);
        width = attributes.width;
        height = attributes.height;
    }

  private:
    Window search(Window window, const std::string& title) const {
        char* name = nullptr;
        if (XFetchName(display_, window, &name) && name) {
            bool match = title == name;
            XFree(name);
            if (match) return window;
        }
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, window, &root, &parent, &children, &count)) return 0;
        Window found = 0;
        for (unsigned int i = 0; i < count && !found; ++i) found = search(children[i], title);
        if (children) XFree(children);
        return found;
    }

    Display* display_;
};

}  // namespace e2e
