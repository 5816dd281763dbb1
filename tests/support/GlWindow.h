// An SDL OpenGL window for tests that draw for real and read the pixels back (run under Xvfb).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The window the drawing tests open: the game's screen size.
inline constexpr int kWindowWidth = 800;
inline constexpr int kWindowHeight = 600;

// A pixel read back from a window or framebuffer, RGBA.
using Pixel = std::array<std::uint8_t, 4>;

// Black, whatever its alpha.
inline bool black(const Pixel& p) {
    return p[0] == 0 && p[1] == 0 && p[2] == 0;
}

// Opens the process's one OpenGL window at width x height (resizing it when it is open at
// another size) and starts GLEW. False, with the reason, when there is no display.
// multisampled asks for 8x multisampling as the game's window does first: the SDL layer then
// draws straight into the window's own double buffer, not through a framebuffer of its own.
bool openGlWindow(int width, int height, std::string* why = nullptr, bool multisampled = false);

// Makes the window the target of drawing and reading.
void bindWindowFramebuffer();

// Binds the window, sets a top-left origin projection of width x height with alpha
// blending as the game draws its interface, and clears it to opaque black.
void prepare2dWindow(int width, int height);

// The pixel at (x, y) of the window's back buffer, y counted from the top.
Pixel windowPixel(int x, int y);

// The window's w x h pixels, RGBA, rows from the bottom.
std::vector<std::uint8_t> windowPixels(int w, int h);

// The same from the framebuffer bound for reading, y counted from its bottom row.
Pixel boundPixel(int x, int y);

}  // namespace testsupport

// Skips the test where no X display exists (plain ctest outside xvfb-run); anywhere else a
// window that does not open fails the test.
#define KORVANTH_REQUIRE_GL_WINDOW(w, h) KORVANTH_REQUIRE_GL_WINDOW_OF(w, h, false)
#define KORVANTH_REQUIRE_GL_WINDOW_OF(w, h, multisampled)                              \
    do {                                                                               \
        std::string why_;                                                              \
        if (!::testsupport::openGlWindow((w), (h), &why_, (multisampled))) {           \
            if (why_ == "no display") GTEST_SKIP() << "needs an X display (xvfb-run)"; \
            FAIL() << "no OpenGL window: " << why_;                                    \
        }                                                                              \
    } while (0)
