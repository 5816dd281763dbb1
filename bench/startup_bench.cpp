// From start to the first intro movie frame on the synthetic data kit: SDL and the window, the
// container's whole start-up, and the first frame that shows the movie. Run under Xvfb with
// LIBGL_ALWAYS_SOFTWARE=1 and ALSOFT_DRIVERS=null.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Application.h"
#include "app/GameContainer.h"
#include "app/GameManagers.h"
#include "app/base/Log.h"
#include "app/base/Singletons.h"
#include "gfx/ImageLoader.h"
#include "mkdata/DataKit.h"
#include "mkdata/WholeKit.h"
#include "mkdata/WindowIcon.h"
#include "platform/SdlVideo.h"

namespace {

// The whole kit in a folder of its own, made the working folder; false when it cannot be made.
bool enterKit() {
    static bool made = false;
    if (made) return true;
    std::string folder = (std::filesystem::temp_directory_path() /
                          ("korvanth-startup-bench-" + std::to_string(getpid())))
                             .string();
    datakit::DataKit kit;
    datakit::addWholeKit(kit);
    if (!kit.write(folder)) return false;
    if (!datakit::writeWindowIcon(folder + "/Data/game_data/icon.bmp")) return false;
    if (chdir(folder.c_str()) != 0) return false;
    made = true;
    return true;
}

void BM_StartToFirstMovieFrame(benchmark::State& state) {
    if (!enterKit()) {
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

}  // namespace
