// The cut-out state over OpenGL, kept so that runs of parts switch it once.
#include "gfx/CutOutDraw.h"

#include <GL/glew.h>

namespace {

bool cutOutOn = false;

}  // namespace

namespace cutout {

void use(bool on) {
    if (on == cutOutOn) return;
    cutOutOn = on;
    if (on) {
        glDisable(GL_BLEND);
        glAlphaFunc(GL_GREATER, 0.0f);
        glEnable(GL_ALPHA_TEST);
    } else {
        glDisable(GL_ALPHA_TEST);
        glEnable(GL_BLEND);
    }
}

}  // namespace cutout
