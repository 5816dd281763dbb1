// Building the fonts' glyph pages and their coloured textures at start-up, and freeing them.
#include <GL/glew.h>

#include "common/LoaderError.h"
#include "gfx/DecodeBuffer.h"
#include "gfx/Font.h"
#include "gfx/FontPage.h"
#include "gfx/IcelData.h"
#include "gfx/PictureLoaders.h"
#include "gfx/TextureChanges.h"

namespace {

DecodeBuffer readFontPage(int font) {
    const char* file = fonts::fontSpec(font).fileName;
    IcelData frames;
    // Present but not a font file: the same fatal error as a missing one.
    if (!loadAnimation(file, frames).loaded()) raiseCannotRead("animation", file);
    DecodeBuffer page;
    composeFontPage(frames, font, page);
    frames.unload();
    return page;
}

}  // namespace

Font::Font(ImageLoader& loader) {
    // The fonts are made at start-up with the general palette current; the plain pages must
    // see no colour-mix table.
    loader.resetPalette();
    try {
        for (int font = 0; font < fonts::kFontCount; ++font) {
            const fonts::FontSpec& spec = fonts::fontSpec(font);
            const DecodeBuffer page = readFontPage(font);
            textures_[font][0] = loader.buildFontTexture(page);
            for (int slot = 1; slot < spec.variantCount; ++slot) {
                loader.setColorMix(spec.variants[slot].colourMixFile, false);
                textures_[font][slot] = loader.buildFontTexture(page);
            }
            loader.resetPalette();
        }
    } catch (...) {
        loader.resetPalette();
        deleteTextures();
        throw;
    }
}

Font::~Font() {
    deleteTextures();
}

void Font::deleteTextures() {
    for (auto& variants : textures_) {
        for (FontTexture& texture : variants) {
            if (texture.id != 0) {
                glDeleteTextures(1, &texture.id);
                texturechanges::note();
            }
            texture = FontTexture{};
        }
    }
}
