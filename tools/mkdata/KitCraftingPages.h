// The crafting panel's pages picture ("ctrlpan\modernui2.png"), which the shop shows its first
// page of as its backdrop: each page's buttons, grids, list and text boxes where the panel
// reads them, named; the list page's sunken buttons below it and the disabled MOVE button.
#pragma once
#include <cstdint>
#include <vector>

namespace datakit {

constexpr int kPagesPictureSide = 1024;

// Four bytes a pixel, rows top to bottom.
std::vector<std::uint8_t> craftingPagesPixels();
std::vector<std::uint8_t> craftingPagesPicture();

}  // namespace datakit
