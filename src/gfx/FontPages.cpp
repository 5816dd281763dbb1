// Reading the fonts' glyph pages and fixing their colours at start-up, building their coloured
// textures on first use, and freeing them.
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
    // see no colour-mix table. The colours are copied, so a palette that turns or changes
    // later does not reach a page built later.
    loader.resetPalette();
    try {
        for (int font = 0; font < fonts::kFontCount; ++font) {
            const fonts::FontSpec& spec = fonts::fontSpec(font);
            pages_[font] = readFontPage(font);
            colours_[font][0] = fontColoursOf(*loader.currentPalette());
            for (int slot = 1; slot < spec.variantCount; ++slot) {
                colours_[font][slot] =
                    fontColoursOf(*loader.setColorMix(spec.variants[slot].colourMixFile, false));
            }
            loader.resetPalette();
        }
    } catch (...) {
        loader.resetPalette();
        throw;
    }
}

const FontTexture& Font::texture(int font, int slot) const {
    FontTexture& texture = textures_[font][slot];
    if (texture.id == 0) texture = buildFontTextureFrom(pages_[font], colours_[font][slot]);
    return texture;
}

Font::~Font() {
    deleteTextures();
}

void Font::deleteTextures() {
    for (auto& variants : textures_) {
        for (FontTexture& texture : variants) {
            if (texture.id != 0) {
                glDeleteTextures(1, &texture.id);
                texturechanges::note(texture.id);
            }
            texture = FontTexture{};
        }
    }
}
