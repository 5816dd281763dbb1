// Comparing the rehearsals of two frames, and the GL state that goes into a draw's key.
#include "gfx/DrawRecord.h"

#include <GL/glew.h>

#include <algorithm>

// Draws are paired by their position in the two lists, not searched for. A draw inserted at the
// front therefore shifts the later ones, and each pair that no longer matches adds both its areas.
void addChangedArea(const std::vector<DrawRecord>& before, const std::vector<DrawRecord>& after,
                    DrawnArea& changed) {
    auto unknown = [](const DrawRecord& r) { return r.unknown; };
    // One unknown record in either frame is enough to mark everything changed, since its rectangle
    // can't bound what it touched.
    if (std::any_of(before.begin(), before.end(), unknown) ||
        std::any_of(after.begin(), after.end(), unknown)) {
        changed.addAll();
        return;
    }
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (before[i] == after[i]) continue;
        // Both places count: the old one must lose what was drawn there, the new one must gain it.
        changed.add(before[i].rect);
        changed.add(after[i].rect);
    }
    // At most one of these two loops runs. With 5 draws before and 3 after, records 3 and 4
    // vanished and their areas are added here.
    for (std::size_t i = common; i < before.size(); ++i) changed.add(before[i].rect);
    for (std::size_t i = common; i < after.size(); ++i) changed.add(after[i].rect);
}

namespace drawrecord {

namespace {

void addFloats(DrawKey& key, GLenum name, int count) {
    // Sixteen values hold the largest state asked for, a matrix; count says how many of them enter
    // the key.
    GLfloat v[16] = {};
    glGetFloatv(name, v);
    for (int i = 0; i < count; ++i) key.add(v[i]);
}

void addInts(DrawKey& key, GLenum name, int count) {
    // OpenGL writes as many values as the state has, whatever count says; the colour write mask
    // needs all four.
    GLint v[4] = {};
    glGetIntegerv(name, v);
    for (int i = 0; i < count; ++i) key.add(static_cast<std::int64_t>(v[i]));
}

void addEnabled(DrawKey& key, GLenum capability) {
    key.add(static_cast<std::int64_t>(glIsEnabled(capability)));
}

}  // namespace

void addGlState(DrawKey& key, std::uint32_t* texture) {
    // Cleared first, so the early return for untextured drawing leaves 0.
    if (texture) *texture = 0;
    addFloats(key, GL_CURRENT_COLOR, 4);
    // State that only a stage in use reads is left out: it is whatever earlier drawing left,
    // which differs between frames that draw the same.
    if (glIsEnabled(GL_COLOR_SUM)) addFloats(key, GL_CURRENT_SECONDARY_COLOR, 4);
    addFloats(key, GL_MODELVIEW_MATRIX, 16);
    addFloats(key, GL_LINE_WIDTH, 1);
    addFloats(key, GL_POINT_SIZE, 1);
    addFloats(key, GL_BLEND_COLOR, 4);
    addFloats(key, GL_ALPHA_TEST_REF, 1);
    for (GLenum capability :
         {GL_BLEND, GL_TEXTURE_2D, GL_COLOR_SUM, GL_ALPHA_TEST, GL_DEPTH_TEST, GL_STENCIL_TEST,
          GL_LINE_SMOOTH, GL_POINT_SMOOTH, GL_POLYGON_SMOOTH, GL_COLOR_LOGIC_OP, GL_DITHER}) {
        addEnabled(key, capability);
    }
    // Asking about this capability without the extension would raise a GL error.
    if (GLEW_ARB_fragment_program) addEnabled(key, GL_FRAGMENT_PROGRAM_ARB);
    for (GLenum name : {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA,
                        GL_BLEND_EQUATION_RGB, GL_BLEND_EQUATION_ALPHA, GL_ALPHA_TEST_FUNC,
                        GL_CURRENT_PROGRAM, GL_SHADE_MODEL, GL_ACTIVE_TEXTURE, GL_LOGIC_OP_MODE}) {
        addInts(key, name, 1);
    }
    addInts(key, GL_COLOR_WRITEMASK, 4);
    // Texture state has no effect on an untextured draw. The GL_TEXTURE_2D flag already in the key
    // tells the shorter keys from the textured ones.
    if (!glIsEnabled(GL_TEXTURE_2D)) return;
    GLint env = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    key.add(static_cast<std::int64_t>(env));
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    key.add(static_cast<std::int64_t>(bound));
    if (texture) *texture = static_cast<std::uint32_t>(bound);
    // The filters belong to the texture object and can change between frames under the same name,
    // as boundtexture::sampleNearest does, so the name alone would not show the difference.
    if (bound != 0) {
        for (GLenum parameter :
             {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            GLint value = 0;
            glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
            key.add(static_cast<std::int64_t>(value));
        }
    }
}

}  // namespace drawrecord
