// A fingerprint of the window's pixels after a benchmark's frames, so that a change meant to
// make a frame cheaper can be shown to leave every pixel as it was (compare the counter of two
// builds: equal values, equal pixels).
#pragma once
#include <GL/glew.h>

#include <cstdint>
#include <vector>

namespace benchsupport {

// The window's framebuffer must be bound (it need not be 0: the SDL layer may draw the window
// through one of its own). FNV-1a over its RGBA bytes, folded to 32 bits so a double counter holds
// it exactly.
inline double windowPixelsHash(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::uint32_t hash = 2166136261u;
    for (std::uint8_t byte : pixels) {
        hash ^= byte;
        hash *= 16777619u;
    }
    return static_cast<double>(hash);
}

}  // namespace benchsupport
