// The placeholder of the interface's frame picture ("ctrlpan\modernui.png"): the HUD backdrop
// with its buttons, belt and sockets, the orb fills, the experience bar's frame and the docked
// panels' frame pieces and titles, each where the interface cuts it out.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace datakit {

constexpr int kHudPictureWidth = 1024;
constexpr int kHudPictureHeight = 512;

using Rgba = std::array<std::uint8_t, 4>;
constexpr Rgba kHudBackdropColour{92, 78, 58, 255};
constexpr Rgba kLifeOrbColour{200, 24, 24, 255};
constexpr Rgba kManaOrbColour{36, 60, 210, 255};

// The picture's pixels, rows top to bottom, four bytes a pixel.
std::vector<std::uint8_t> hudFramePixels();
std::vector<std::uint8_t> hudFramePicture();

}  // namespace datakit
