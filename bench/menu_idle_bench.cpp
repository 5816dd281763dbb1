// The real program on the synthetic data kit, left at the main menu: the share of one core it
// uses over 10 s, read from /proc, in each window mode (the default one and the fixed 800 x 600
// window of the argument "window"). Run under Xvfb with LIBGL_ALWAYS_SOFTWARE=1,
// LP_NUM_THREADS=0 and ALSOFT_DRIVERS=null; xdotool brings it past the intro and the title.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "mkdata/DataKit.h"
#include "mkdata/KitInterface.h"
#include "mkdata/WholeKit.h"
#include "mkdata/WindowIcon.h"
#include "world/assets/UiArtTable.h"

namespace {

using Clock = std::chrono::steady_clock;

void pause(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::string makeKit() {
    const std::string folder = (std::filesystem::temp_directory_path() /
                                ("korvanth-menu-bench-" + std::to_string(getpid())))
                                   .string();
    datakit::DataKit kit;
    datakit::addWholeKit(kit);
    if (!kit.write(folder)) return "";
    if (!datakit::writeWindowIcon(folder + "/Data/game_data/icon.bmp")) return "";
    return folder;
}

// argument: the program's one command-line argument, or none when empty.
pid_t launch(const std::string& folder, const char* argument) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (chdir(folder.c_str()) != 0) _exit(120);
    std::freopen("/dev/null", "w", stderr);
    if (*argument) {
        execl(KORVANTH_BINARY, KORVANTH_BINARY, argument, static_cast<char*>(nullptr));
    } else {
        execl(KORVANTH_BINARY, KORVANTH_BINARY, static_cast<char*>(nullptr));
    }
    _exit(121);
}

bool running(pid_t pid) {
    return waitpid(pid, nullptr, WNOHANG) == 0;
}

bool logHas(const std::string& folder, const std::string& text) {
    std::ifstream in(folder + "/log.txt");
    std::stringstream all;
    all << in.rdbuf();
    return all.str().find(text) != std::string::npos;
}

Window findWindow(Display* display, Window window, const char* title) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        const bool match = std::string(name) == title;
        XFree(name);
        if (match) return window;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) found = findWindow(display, children[i], title);
    if (children) XFree(children);
    return found;
}

// Whether the window shows the main menu: the kit's small logo at its place over the menu.
// (The background is the interface pass's first picture, drawn in the pass's starting colour
// of alpha 0, and so does not show with render targets.)
bool showsMainMenu(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    // The 640 x 480 menu area is centred on the 800 x 600 canvas, which fills the window.
    const datakit::MenuPictureSize logo = datakit::menuPictureSize(uiart::kSmallLogo);
    const int x = 80 + 125 + logo.width / 4, y = 60 + logo.frameHeight / 2;
    const unsigned long pixel =
        XGetPixel(image, x * attributes.width / 800, y * attributes.height / 600);
    XDestroyImage(image);
    const int got[3] = {int((pixel >> 16) & 0xff), int((pixel >> 8) & 0xff), int(pixel & 0xff)};
    const datakit::Rgb want = datakit::menuPictureColour(uiart::kSmallLogo);
    for (int c = 0; c < 3; ++c) {
        if (std::abs(got[c] - int(want[c])) > 12) return false;
    }
    return true;
}

double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(in, line);
    // Fields after the command name, which ends at the last ')': state is field 3, utime 14.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int n = 3; rest >> field; ++n) {
        if (n == 14) user = std::stoull(field);
        if (n == 15) {
            system = std::stoull(field);
            break;
        }
    }
    return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

void closeWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

void BM_IdleAtMainMenu(benchmark::State& state, const char* argument) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        state.SkipWithError("no X display (run under xvfb-run)");
        return;
    }
    const std::string folder = makeKit();
    if (folder.empty()) {
        XCloseDisplay(display);
        state.SkipWithError("the data kit could not be written");
        return;
    }
    for (auto _ : state) {
        const pid_t pid = launch(folder, argument);
        Window window = 0;
        const Clock::time_point start = Clock::now();
        auto late = [&](int seconds) {
            return Clock::now() - start > std::chrono::seconds(seconds);
        };
        while (running(pid) && !late(60) && !logHas(folder, "APP: Event loop started.")) pause(50);
        while (running(pid) && !late(70) && !window) {
            window = findWindow(display, DefaultRootWindow(display), "Korvanth");
            pause(50);
        }
        bool menu = false;
        if (window) {
            // Keys go to the window under the pointer. Space skips the intro movies and
            // leaves the title; the main menu takes no action on it.
            const std::string id = std::to_string(window);
            std::system(("xdotool mousemove --window " + id + " 790 590").c_str());
            for (Clock::time_point key = Clock::now(); running(pid) && !late(120) && !menu;) {
                if (Clock::now() - key > std::chrono::milliseconds(400)) {
                    std::system("xdotool key space");
                    key = Clock::now();
                }
                pause(50);
                menu = showsMainMenu(display, window);
            }
        }
        if (!menu) {
            state.SkipWithError("the program did not reach the main menu");
        } else {
            pause(1000);  // past the fade-in
            const double cpu0 = cpuSeconds(pid);
            const Clock::time_point t0 = Clock::now();
            pause(10000);
            const double cpu1 = cpuSeconds(pid);
            const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
            state.SetIterationTime(wall);
            state.counters["core_percent"] = 100.0 * (cpu1 - cpu0) / wall;
        }
        if (window) closeWindow(display, window);
        for (int waited = 0; running(pid) && waited < 10000; waited += 50) pause(50);
        if (running(pid)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    XCloseDisplay(display);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK_CAPTURE(BM_IdleAtMainMenu, DefaultWindow, "")
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_IdleAtMainMenu, FixedWindow, "window")
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseManualTime();

}  // namespace
