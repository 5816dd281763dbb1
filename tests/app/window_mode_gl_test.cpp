// Textures made before a change of video mode still draw after it, through the real SDL layer,
// the real game screen and the container's change of resolution (run under Xvfb).
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "app/Application.h"
#include "app/GameContainer.h"
#include "app/GameManagers.h"
#include "app/wiring/ScreenAdapter.h"
#include "common/Log.h"
#include "common/Singletons.h"
#include "gfx/DrawnArea.h"
#include "gfx/GameScreen.h"
#include "gfx/Image.h"
#include "platform/SdlVideo.h"
#include "support/TempDir.h"
#include "world/assets/ResourceManager.h"
#include "world/assets/UiArtCache.h"

namespace {

// The program's managers, with archives that need not exist on disk.
class ManagersWithoutArchives : public GameManagers {
  public:
    // Answers that each file is found, under its own name, without looking at the disk.
    bool locateFile(const std::string& name, std::string& path) override {
        path = name;
        return true;
    }
    std::vector<std::string> openArchives(const std::vector<std::string>&) override { return {}; }
    bool archivesReady() const override { return false; }
    // The real screen is still built by the base class; the override only keeps a pointer to the
    // GameScreen inside the adapter. The caller owns that screen, so the pointer is good only as
    // long as the adapter lives, and the cast relies on the base class making a ScreenAdapter.
    std::unique_ptr<ScreenPort> createScreen(std::int32_t w, std::int32_t h, bool none) override {
        auto made = GameManagers::createScreen(w, h, none);
        screen = &static_cast<ScreenAdapter*>(made.get())->screen();
        return made;
    }
    GameScreen* screen = nullptr;

  protected:
    bool screenContextFromArchives() const override { return false; }
};

// Makes a 2 x 2 texture of opaque red; it needs a current GL context, and the caller deletes the
// name.
GLuint redTexture() {
    const std::array<std::uint8_t, 16> red = {255, 0, 0, 255, 255, 0, 0, 255,
                                              255, 0, 0, 255, 255, 0, 0, 255};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter asks for mipmaps. With only level 0 loaded the texture would be
    // incomplete, and the quad would come out without its red.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, red.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return name;
}

// Draws the texture over the whole world canvas, presents it, and reads the window's middle.
std::array<std::uint8_t, 4> drawnMiddle(GameScreen& screen, GLuint texture, int width, int height) {
    screen.beginWorld();
    // Drawn with GL calls of its own: the screen is told the world is drawn everywhere.
    drawnarea::addAll();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The texture is multiplied by the current colour, so white lets its red through unchanged.
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(1, 0);
    glVertex2f(screen.canvasWidth(), 0);
    glTexCoord2f(1, 1);
    glVertex2f(screen.canvasWidth(), 600);
    glTexCoord2f(0, 1);
    glVertex2f(0, 600);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    // The world has to be closed before it is presented, since the pixel is read from the window's
    // framebuffer and not from the canvas.
    screen.endWorld();
    screen.presentWorld();
    std::array<std::uint8_t, 4> rgba{};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.windowFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The position is in window pixels, (400, 300) for 800 x 600, while the quad above was laid
    // out in canvas units. At the middle it makes no difference that GL counts rows from the
    // bottom.
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

TEST(WindowModeGlTest, TexturesSurviveWindowSizeAndFullScreenChanges) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "needs an X display (xvfb-run)";
    testsupport::TempDir dir;
    // Managers left by an earlier test would otherwise be picked up by this start-up.
    singletons::destroyAll();
    Log::open();
    // Without archives the title screen shown at start has no pictures to load.
    ResourceManager::instance().setUiArtCache(std::make_unique<UiArtCache>(
        [](const std::string&, bool) { return std::unique_ptr<Image>(); }));
    {
        // The inner block ends the application first, then the managers and the video layer it was
        // given, all before the singletons are destroyed below.
        platform::SdlVideo video;
        ManagersWithoutArchives managers;
        Application app(video, managers, nullptr);
        ASSERT_TRUE(app.initialize());
        GameContainer& container = *app.container();
        ASSERT_NE(managers.screen, nullptr);
        // Only after initialize is there a GL context to create the texture in.
        GLuint texture = redTexture();
        // The first reading, before any change, shows that texture and drawing work at all, so a
        // failure in the loop belongs to the change of mode.
        ASSERT_EQ(drawnMiddle(*managers.screen, texture, 800, 600),
                  (std::array<std::uint8_t, 4>{255, 0, 0, 255}));

        // The steps build on each other: the desktop entry in a window, entry 1 in full screen,
        // then the same entry back in a window, where only the full-screen state changes.
        struct Step {
            std::int32_t index;
            bool fullScreen;
        } steps[] = {{0, false}, {1, true}, {1, false}};
        for (const Step& step : steps) {
            ASSERT_TRUE(container.applyResolution(step.index, step.fullScreen));
            const DisplayMode& mode = container.displayModes()[step.index];
            // A change that replaced the GL context without sharing its objects would lose the
            // name, and one that kept only the name would lose the texels, so both are checked
            // before drawing.
            EXPECT_TRUE(glIsTexture(texture)) << mode.width;
            std::array<std::uint8_t, 16> texels{};
            glBindTexture(GL_TEXTURE_2D, texture);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
            glBindTexture(GL_TEXTURE_2D, 0);
            // Byte 0 is the red of the first texel and byte 13 the green of the fourth (3 * 4 +
            // 1). The buffer starts as zeros, so the 255 also proves that the read took place.
            EXPECT_EQ(texels[0], 255);
            EXPECT_EQ(texels[13], 0);
            EXPECT_EQ(drawnMiddle(*managers.screen, texture, mode.width, mode.height),
                      (std::array<std::uint8_t, 4>{255, 0, 0, 255}))
                << mode.width << "x" << mode.height << (step.fullScreen ? " full screen" : "");
        }
        // The texture has to go while the application still holds the context it belongs to.
        glDeleteTextures(1, &texture);
    }
    singletons::destroyAll();
    Log::close();
}

}  // namespace
