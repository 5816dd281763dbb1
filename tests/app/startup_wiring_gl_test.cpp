// The program's own managers on the synthetic data kit (run under Xvfb): the start-up leaves the
// image loader on the general palette, the rendering context on the town palette, the speech
// texts read from the archives, the game's screenshot of the intro shows the movie's own
// placeholder picture, and the cursor is drawn at the pointer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/GameContainer.h"
#include "app/GameManagers.h"
#include "app/wiring/ScreenAdapter.h"
#include "audio/MovieTable.h"
#include "audio/SpeechTables.h"
#include "audio/TextManager.h"
#include "common/Log.h"
#include "common/Singletons.h"
#include "gfx/GameScreen.h"
#include "gfx/ImageLoader.h"
#include "gfx/RenderContext.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitMovies.h"
#include "mkdata/KitPictures.h"
#include "mkdata/WindowIcon.h"
#include "platform/SdlVideo.h"
#include "ports/ManagerPorts.h"
#include "support/TempDir.h"

namespace {

// What the start-up and the intro read (the kit's movies of sequence 1, no sounds), so the kit
// is quick to write.
void writeStartupKit(const std::string& folder) {
    datakit::DataKit kit;
    datakit::addPalettes(kit);
    datakit::addColourMixes(kit);
    datakit::addFonts(kit);
    datakit::addCursorSheets(kit);
    datakit::addSpeechTexts(kit);
    for (const QueuedMovie& queued : movieSequence(1)) {
        kit.add(datakit::KitArchive::Base, movieFile(queued.movie),
                datakit::placeholderMovieFile(queued.movie, false));
    }
    ASSERT_TRUE(kit.write(folder));
    ASSERT_TRUE(datakit::writeWindowIcon(folder + "/Data/game_data/icon.bmp"));
}

SDL_Color pixelAt(SDL_Surface* surface, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                     x * surface->format->BytesPerPixel;
    Uint32 value = 0;
    for (int b = 0; b < surface->format->BytesPerPixel; ++b) value |= Uint32(p[b]) << (8 * b);
    SDL_Color c{};
    SDL_GetRGB(value, surface->format, &c.r, &c.g, &c.b);
    return c;
}

bool near(const SDL_Color& a, const std::array<std::uint8_t, 3>& b) {
    return std::abs(a.r - b[0]) <= 12 && std::abs(a.g - b[1]) <= 12 && std::abs(a.b - b[2]) <= 12;
}

std::string onlyScreenshot(const std::string& folder) {
    std::string found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("SCREEN", 0) == 0 && entry.path().extension() == ".bmp") found = name;
    }
    return found;
}

class StartupWiringGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "needs an X display (xvfb-run)";
        writeStartupKit(dir.path());
        if (HasFatalFailure()) return;
        singletons::destroyAll();
        ImageLoader::destroyInstance();
        Log::open();
    }
    void TearDown() override {
        singletons::destroyAll();
        ImageLoader::destroyInstance();
        Log::close();
    }

    testsupport::TempDir dir;
};

TEST_F(StartupWiringGlTest, StartUpWiresPalettesAndTextsAndTheScreenshotShowsTheIntro) {
    platform::SdlVideo video;
    GameManagers managers;
    Application app(video, managers, nullptr);
    ASSERT_TRUE(app.initialize());
    GameContainer& container = *app.container();

    // The image loader's base palette is current; the context draws the town as level palette.
    ASSERT_TRUE(ImageLoader::exists());
    EXPECT_EQ(ImageLoader::instance().currentPalette(), ImageLoader::instance().generalPalette());
    RenderContext* context = container.screen()->context();
    ASSERT_NE(context, nullptr);
    EXPECT_NE(context->levelPalette(), nullptr);
    EXPECT_NE(context->generalPalette(), nullptr);

    // The speech texts come from the kit's files, line by line.
    TextManager* texts = singletons::Holder<TextManager>::existing();
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->narratorText(3), "SPEECH " + std::to_string(kNarratorTextTable) + " LINE 3");

    // The intro's first movie, past the fade-in, through the render pass and its screenshot step.
    ASSERT_TRUE(container.moviePlaying());
    const int movie = movieSequence(1).front().movie;
    Uint32 start = SDL_GetTicks();
    while (SDL_GetTicks() - start < 1200) app.frame();
    ASSERT_TRUE(container.moviePlaying());
    container.render(60);
    container.screen()->saveScreenshot();

    std::string name = onlyScreenshot(dir.path());
    ASSERT_FALSE(name.empty()) << "no screenshot written";
    SDL_Surface* shot = SDL_LoadBMP(dir.file(name).c_str());
    ASSERT_NE(shot, nullptr) << SDL_GetError();
    ASSERT_EQ(shot->w, 800);
    ASSERT_EQ(shot->h, 600);
    // The 640 x 480 frame fills the 800 x 600 window; the middles of its 80 x 60 tiles are
    // sampled. The sweeping bar may cover a few.
    int matching = 0, samples = 0;
    for (std::uint32_t y = 30; y < 480; y += 60) {
        for (std::uint32_t x = 40; x < 640; x += 80) {
            SDL_Color seen = pixelAt(shot, int(x * 1.25), int(y * 1.25));
            matching += near(seen, datakit::placeholderMovieColour(movie, x, y));
            ++samples;
        }
    }
    SDL_FreeSurface(shot);
    EXPECT_GE(matching, samples - 8) << "the screenshot does not show movie " << movie;

    // Once the cursor shows, each frame draws it where the pointer went: the same movie frame
    // rendered with the pointer elsewhere differs where the cursor stood.
    GameScreen& screen = static_cast<ScreenAdapter*>(container.screen())->screen();
    container.setCursorShown(true);
    auto renderWithPointerAt = [&](int x, int y) {
        MouseEvent move;
        move.x = x;
        move.y = y;
        container.onMouseMove(move);
        container.render(60);
        return screen.capture()->packedTopFirst();
    };
    std::vector<std::uint32_t> withCursor = renderWithPointerAt(200, 150);
    std::vector<std::uint32_t> moved = renderWithPointerAt(600, 450);
    ASSERT_EQ(withCursor.size(), 800u * 600u);
    ASSERT_EQ(moved.size(), withCursor.size());
    int changed = 0;
    for (int y = 150; y < 170; ++y) {
        for (int x = 200; x < 220; ++x) changed += withCursor[y * 800 + x] != moved[y * 800 + x];
    }
    EXPECT_GT(changed, 20) << "no cursor at the pointer";
}

}  // namespace
