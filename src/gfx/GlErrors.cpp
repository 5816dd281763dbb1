// OpenGL error texts and the check that turns a pending error into a gfxError.
#include "gfx/GlErrors.h"

#include <GL/glew.h>

#include "common/Errors.h"

const char* glErrorText(unsigned code) {
    switch (code) {
        case 1280:
            return "openGL Enumeration parameter not legal.";
        case 1281:
            return "openGL Illegal function value.";
        case 1282:
            return "openGL Function call error.";
        case 1285:
            return "openGL Cannot allocate memory.";
        case 1286:
            return "openGL Bad Framebuffer operation.";
        default:
            return "openGL Unknown error";
    }
}

void raiseGlError(unsigned code, const std::string& context) {
    throw gfxerror::gfxError(context + ", " + glErrorText(code));
}

void checkGlError(const std::string& context) {
    const GLenum code = glGetError();
    if (code != GL_NO_ERROR) raiseGlError(code, context);
}

void clearGlErrors() {
    // Bounded: without a context glGetError may keep answering an error.
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
    }
}
