// The pictures shown while a level loads, each with its own palette: the picture is one colour
// of its own (with a darker grid every 32 pixels) and the progress bar another, so a capture
// tells which transition is shown.
#pragma once
#include <array>
#include <cstdint>

#include "DataKit.h"

namespace datakit {

void addLoadingPictures(DataKit& kit);

// The colour of loading picture n away from its grid lines, and of its progress bar.
std::array<std::uint8_t, 3> loadingPictureColour(int n);
std::array<std::uint8_t, 3> loadingBarColour(int n);

}  // namespace datakit
