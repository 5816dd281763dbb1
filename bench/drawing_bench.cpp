// One game frame through both render targets at 800 x 600: 500 sprites from sheets, text and
// rectangles. Run under Xvfb with LIBGL_ALWAYS_SOFTWARE=1 and LP_NUM_THREADS=0.
#include <GL/glew.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "WindowHash.h"
#include "common/Random.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/GameScreen.h"
#include "gfx/ImageSheet.h"
#include "gfx/NamedColors.h"
#include "gfx/SheetQueue.h"
#include "support/PackedSheet.h"

namespace {

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr int kSprites = 500;
int gSprites = kSprites;
int gLines = 20;
bool gGrouped = false;

bool openWindow() {
    static bool open = false;
    if (open) return true;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    if (!SDL_SetVideoMode(kWindowWidth, kWindowHeight, 32, SDL_OPENGL)) return false;
    open = true;
    return true;
}

// A sheet of n frames of w x h with a blob of opaque pixels in each frame, as sprites have,
// with the visible part and the bands of every frame as the image loader finds them.
std::unique_ptr<ImageSheet> makeSheet(int n, int w, int h, int seed) {
    return testsupport::packedSheet(
        n, w, h,
        [w, h, seed](int k, int x, int y) {
            if (y < h / 6 || y >= h - h / 8 || x < w / 5 || x >= w - w / 5)
                return std::array<std::uint8_t, 4>{0, 0, 0, 0};
            return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 3 + seed),
                                               static_cast<std::uint8_t>(y * 2 + k),
                                               static_cast<std::uint8_t>(seed * 40), 255};
        },
        testsupport::SheetLook::AsLoaded);
}

struct Scene {
    std::unique_ptr<GameScreen> screen;
    std::vector<std::unique_ptr<ImageSheet>> sheets;
    std::unique_ptr<ImageSheet> glyphs;  // a small-font page: 8 x 9 cells of 13 x 11
    struct Sprite {
        int sheet, frame, x, y;
        bool lit;
    };
    std::vector<Sprite> sprites;   // grouped by sheet
    std::vector<Sprite> shuffled;  // the same, interleaved
};

// What 800 x 600 of a level shows: floor tiles, walls and objects, monsters, heroes.
struct SheetKind {
    int frames, width, height, count;
};
const SheetKind kSheetKinds[] = {
    {256, 64, 32, 250}, {64, 64, 64, 100}, {128, 96, 128, 100}, {128, 96, 96, 50}};

Scene makeScene() {
    Scene scene;
    scene.screen =
        std::make_unique<GameScreen>(kWindowWidth, kWindowHeight, false, ScreenContext::None);
    for (const SheetKind& kind : kSheetKinds) {
        scene.sheets.push_back(makeSheet(kind.frames, kind.width, kind.height,
                                         static_cast<int>(scene.sheets.size()) + 1));
    }
    scene.glyphs = makeSheet(72, 13, 11, 5);
    crt::srand(7);
    for (int sheet = 0; sheet < 4; ++sheet) {
        for (int i = 0; i < kSheetKinds[sheet].count; ++i) {
            scene.sprites.push_back({sheet, crt::rand() % kSheetKinds[sheet].frames,
                                     crt::rand() % 760 - 40, crt::rand() % 560 - 40, i % 7 == 0});
        }
    }
    // The interleaved order: a shuffle, so consecutive sprites mostly come from other sheets.
    scene.shuffled = scene.sprites;
    for (std::size_t i = scene.shuffled.size() - 1; i > 0; --i) {
        std::swap(scene.shuffled[i], scene.shuffled[crt::rand() % (i + 1)]);
    }
    return scene;
}

void drawLine(const ImageSheet& glyphs, const char* text, int x, int y) {
    for (const char* c = text; *c; ++c, x += 8) {
        const_cast<ImageSheet&>(glyphs).drawFrame((*c - ' ') % 72, x, y, false);
    }
}

void drawFrame(Scene& scene) {
    GameScreen& screen = *scene.screen;
    screen.beginWorld();
    // As the level renderer draws its sprites: through the world's sheet queue.
    SheetQueue& queue = worldSheets();
    queue.beginFrame(kWindowWidth, kWindowHeight);
    const std::vector<Scene::Sprite>& sprites = gGrouped ? scene.sprites : scene.shuffled;
    for (int i = 0; i < gSprites && i < static_cast<int>(sprites.size()); ++i) {
        const Scene::Sprite& s = sprites[i];
        ImageSheet& sheet = *scene.sheets[s.sheet];
        queue.drawPart(sheet, s.frame, s.x, s.y, 0, 0, sheet.width(), sheet.height(),
                       CornerLight::all(colorDefault), s.lit, true);
    }
    queue.endFrame();
    screen.endWorld();
    screen.presentWorld();
    screen.beginInterface();
    resetColor();
    for (int i = 0; i < 12; ++i) {
        applyColor(i % 2 ? colorDarkVeil : colorParchmentVeil);
        drawFilledRect(20.0f + i * 60, 480, 50, 100);
    }
    drawShade(500, 40, 280, 200);
    resetColor();
    for (int line = 0; line < gLines; ++line) {
        drawLine(*scene.glyphs, "THE QUICK BROWN FOX JUMPS OVER 1234", 510, 50 + line * 9);
    }
    screen.endInterface();
    screen.presentInterface();
}

// The measured frame alone, for a profiler to collect (callgrind --toggle-collect=*measuredFrame*):
// with one renderer thread the frame is rasterised in glFinish.
__attribute__((noinline)) void measuredFrame(Scene& scene) {
    drawFrame(scene);
    glFinish();
}

void BM_DrawingFrame(benchmark::State& state) {
    gSprites = static_cast<int>(state.range(0));
    gLines = static_cast<int>(state.range(1));
    gGrouped = state.range(2) != 0;
    if (!openWindow()) {
        state.SkipWithError("no OpenGL window (run under xvfb-run)");
        return;
    }
    static Scene scene = makeScene();  // built once: the benchmark is run several times
    // The renderer compiles its shader variants over the first frames (one is not enough):
    // outside the measurement.
    for (int i = 0; i < 3; ++i) {
        drawFrame(scene);
        glFinish();
    }
    for (auto _ : state) measuredFrame(scene);
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) state.SkipWithError("OpenGL error during the frame");
    state.counters["pixels_hash"] = benchsupport::windowPixelsHash(kWindowWidth, kWindowHeight);
}
BENCHMARK(BM_DrawingFrame)
    ->ArgNames({"sprites", "textLines", "grouped"})
    ->Args({0, 0, 1})     // the passes of the two targets alone
    ->Args({500, 20, 1})  // the frame, sprites in runs per sheet
    ->Args({500, 20, 0})  // the frame, a sheet change at almost every sprite
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime();

}  // namespace
