// The codes of the mouse buttons the tests press (the keys' codes are in keycode::): the
// game's own.
#pragma once
#include "common/InputEvents.h"

namespace inputcode {

using ::kLeftButton;
using ::kRightButton;

}  // namespace inputcode
