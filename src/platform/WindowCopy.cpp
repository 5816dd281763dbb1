// The back-buffer copy of GLX_MESA_copy_sub_buffer.
#include "platform/WindowCopy.h"

#include <GL/glx.h>

#include <cstring>

namespace platform {
namespace {

using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);

// Looked up afresh on each call, because the answer depends on the GLX context and drawable
// current in the calling thread; null without either, or where the screen lacks the extension.
CopySubBuffer copyFunction() {
    Display* display = glXGetCurrentDisplay();
    if (!display || !glXGetCurrentDrawable()) return nullptr;
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    // glXGetProcAddress may return a non-null pointer even for an unsupported function, so the
    // extension string decides first.
    if (!extensions || !std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) return nullptr;
    return reinterpret_cast<CopySubBuffer>(
        glXGetProcAddress(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
}

}  // namespace

bool canCopyBackBuffer() {
    return copyFunction() != nullptr;
}

void copyBackBuffer(int x, int y, int width, int height) {
    if (CopySubBuffer copy = copyFunction()) {
        copy(glXGetCurrentDisplay(), glXGetCurrentDrawable(), x, y, width, height);
    }
}

}  // namespace platform
