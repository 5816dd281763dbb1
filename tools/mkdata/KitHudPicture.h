// The placeholder of the interface's frame texture ("ctrlpan\modernui.png"): every piece the
// interface cuts out of it (the frame texture's table of pieces) drawn at its source rectangle,
// each in a design of its own with the labels a player reads on it.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace datakit {

constexpr int kHudPictureWidth = 1024;
constexpr int kHudPictureHeight = 1024;

using Rgba = std::array<std::uint8_t, 4>;
constexpr Rgba kHudBackdropColour{92, 78, 58, 255};
constexpr Rgba kLifeOrbColour{200, 24, 24, 255};
constexpr Rgba kManaOrbColour{36, 60, 210, 255};

// The picture's pixels, rows top to bottom, four bytes a pixel, and for each pixel the index
// of the piece (in frametexture::pieces()) that drew it, -1 where none did.
struct FrameTexturePixels {
    std::vector<std::uint8_t> rgba;
    std::vector<std::int16_t> owners;
};
FrameTexturePixels frameTexturePixels();

std::vector<std::uint8_t> hudFramePixels();
std::vector<std::uint8_t> hudFramePicture();

// The title a docked panel's piece shows, "" for a panel without one.
const char* panelTitleText(int panelId);

}  // namespace datakit
