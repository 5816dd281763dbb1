// The HUD's warnings of worn equipment about to break: for each kind of piece (shield, sword,
// body armour, helm, mace, axe, bow, staff) its outline, in light red when it is nearly broken
// and in gold when it is wearing down.
#pragma once
#include <vector>

#include "encoders/IndexedImage.h"

namespace datakit {

// Frames 0 to 7 the nearly broken pieces, 8 to 15 the same pieces wearing down.
constexpr int kDurabilityIconKinds = 8;
std::vector<encoders::IndexedImage> durabilityIcons(int width, int height);

}  // namespace datakit
