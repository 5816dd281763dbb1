// Showing part of the GL window's back buffer without a swap, where the GL layer can: the back
// buffer then keeps the frame, and a later one need only redraw what changed.
#pragma once

namespace platform {

// Whether the current GL window can copy a part of its back buffer to the screen.
bool canCopyBackBuffer();
// Copies the rectangle (window pixels, origin bottom-left) of the back buffer to the screen;
// nothing where canCopyBackBuffer is false.
void copyBackBuffer(int x, int y, int width, int height);

}  // namespace platform
