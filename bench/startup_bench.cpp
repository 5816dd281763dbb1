// Start-up on the synthetic data kit: in this process from SDL and the window through the
// container's whole start-up to the first frame that shows the intro movie, and the program
// itself from its start (loading its libraries included) to "APP: Event loop started.". Run
// under Xvfb with LIBGL_ALWAYS_SOFTWARE=1 and ALSOFT_DRIVERS=null.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "app/Application.h"
#include "app/GameContainer.h"
#include "app/GameManagers.h"
#include "common/Log.h"
#include "common/Singletons.h"
#include "gfx/ImageLoader.h"
#include "mkdata/DataKit.h"
#include "mkdata/WholeKit.h"
#include "mkdata/WindowIcon.h"
#include "platform/SdlVideo.h"

namespace {

// The whole kit in a folder of its own, made the working folder while the benchmarks run and
// removed with everything in it at the end.
class Kit {
  public:
    // False when the kit cannot be made.
    static bool enter() { return instance().ready_; }
    static const std::string& folder() { return instance().folder_; }

    ~Kit() {
        if (!original_.empty() && chdir(original_.c_str()) != 0) std::perror("chdir");
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

  private:
    static Kit& instance() {
        static Kit kit;
        return kit;
    }

    Kit() {
        std::error_code error;
        original_ = std::filesystem::current_path(error).string();
        folder_ = (std::filesystem::temp_directory_path() /
                   ("korvanth-startup-bench-" + std::to_string(getpid())))
                      .string();
        datakit::DataKit kit;
        datakit::addWholeKit(kit);
        ready_ = kit.write(folder_) &&
                 datakit::writeWindowIcon(folder_ + "/Data/game_data/icon.bmp") &&
                 chdir(folder_.c_str()) == 0;
    }

    std::string original_;
    std::string folder_;
    bool ready_ = false;
};

bool logHolds(const std::string& text) {
    std::ifstream in("log.txt", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return bytes.find(text) != std::string::npos;
}

void BM_StartToFirstMovieFrame(benchmark::State& state) {
    if (!Kit::enter()) {
        state.SkipWithError("the data kit could not be written");
        return;
    }
    for (auto _ : state) {
        Log::open();
        {
            platform::SdlVideo video;
            GameManagers managers;
            Application app(video, managers, nullptr);
            if (!app.initialize() || !app.container()->moviePlaying()) {
                state.SkipWithError("the start-up did not reach the intro");
                break;
            }
            app.frame();
            state.PauseTiming();
        }
        singletons::destroyAll();
        ImageLoader::destroyInstance();
        Log::close();
        SDL_Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstMovieFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The program as a player starts it, windowed, from exec to the event loop's first line.
void BM_ProgramStartToEventLoop(benchmark::State& state) {
    if (!Kit::enter()) {
        state.SkipWithError("the data kit could not be written");
        return;
    }
    const std::string text = "APP: Event loop started.";
    double cpuMs = 0;
    for (auto _ : state) {
        std::remove("log.txt");
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) dup2(quiet, 2);
            execl(KORVANTH_GAME_BINARY, KORVANTH_GAME_BINARY, "window",
                  static_cast<char*>(nullptr));
            _exit(121);
        }
        bool seen = false;
        while (!seen && waitpid(pid, nullptr, WNOHANG) == 0) {
            seen = logHolds(text);
            if (!seen) std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        const auto end = std::chrono::steady_clock::now();
        kill(pid, SIGKILL);
        struct rusage usage {};
        wait4(pid, nullptr, 0, &usage);
        if (!seen) {
            state.SkipWithError("the program ended before its event loop");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        // The processor time the program used, which a busy machine does not stretch.
        cpuMs += (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                 (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    }
    state.counters["program_cpu_ms"] =
        benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProgramStartToEventLoop)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
