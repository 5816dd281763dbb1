// One SDL 1.2 OpenGL window per test process, on Mesa's software renderer under Xvfb.
#include "support/GlWindow.h"

#include <GL/glew.h>
#include <SDL.h>

#include <cstdlib>

namespace testsupport {
namespace {
int openWidth = 0;
int openHeight = 0;
bool openMultisampled = false;
GLint windowFramebuffer = 0;  // the SDL layer may draw the window through a framebuffer of its own
}  // namespace

bool openGlWindow(int width, int height, std::string* why, bool multisampled) {
    if (openWidth == width && openHeight == height && openMultisampled == multisampled) return true;
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if ((!display || !*display) && !driver) {
        if (why) *why = "no display";
        return false;
    }
    if (openWidth == 0) {
        // The software renderer's worker threads are of no use to a test drawing a few
        // pixels, crowd the other tests running beside it, and can catch the leak check
        // at exit in the middle of their work.
        setenv("LP_NUM_THREADS", "0", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            if (why) *why = SDL_GetError();
            return false;
        }
        // SDL is left running at exit: shutting it down unloads the GL driver before the
        // leak check, whose reports of the driver's own allocations could then not be told apart.
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisampled ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisampled ? 8 : 0);
    if (!SDL_SetVideoMode(width, height, 32, SDL_OPENGL)) {
        if (why) *why = SDL_GetError();
        return false;
    }
    glewInit();
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &windowFramebuffer);
    while (glGetError() != GL_NO_ERROR) {
    }
    openWidth = width;
    openHeight = height;
    openMultisampled = multisampled;
    return true;
}

std::array<std::uint8_t, 4> boundPixel(int x, int y) {
    std::array<std::uint8_t, 4> rgba{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

void bindWindowFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, windowFramebuffer);
}

void prepare2dWindow(int width, int height) {
    bindWindowFramebuffer();
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, height, 0, 0, -1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::array<std::uint8_t, 4> windowPixel(int x, int y) {
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, windowFramebuffer);
    const std::array<std::uint8_t, 4> rgba = boundPixel(x, openHeight - 1 - y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
    return rgba;
}

std::vector<std::uint8_t> windowPixels(int w, int h) {
    bindWindowFramebuffer();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace testsupport
