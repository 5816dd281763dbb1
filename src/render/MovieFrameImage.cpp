// Linear filtering samples half a texel around each point: the texture coordinates stop half
// a texel inside the picture so the black page beyond it does not bleed into its edges.
#include "render/MovieFrameImage.h"

#include <memory>

#include "gfx/TextureUpload.h"

namespace {

std::unique_ptr<TextureBuild> pageFor(int width, int height) {
    auto build = std::make_unique<TextureBuild>(1);
    build->setSize(false, width, height);
    build->textureIds[0] = newTextureName();
    return build;
}

}  // namespace

MovieFrameImage::MovieFrameImage(int width, int height) : Image(pageFor(width, height)) {
    show(nullptr, 0, 0, nullptr);
}

void MovieFrameImage::show(const std::uint8_t* indices, int frameWidth, int frameHeight,
                           const std::uint8_t* palette) {
    const int pageWidth = static_cast<int>(textureWidth()),
              pageHeight = static_cast<int>(textureHeight());
    movieFrameTexels(indices, frameWidth, frameHeight, palette, width(), height(), pageWidth,
                     pageHeight, page_);
    uploadPage(textureId(0), pageWidth, pageHeight, page_.data(), PixelLayout::Rgb, false);
}

void MovieFrameImage::drawAt(const MoviePlacement& at) {
    const float halfU = 0.5f / textureWidth(), halfV = 0.5f / textureHeight();
    const TexRect& whole = defaultTexcoords();
    workTexcoords_ =
        TexRect{whole.uMin + halfU, whole.vMin + halfV, whole.uMax - halfU, whole.vMax - halfV};
    workRect_ = PixelRect{at.x0, at.y0, at.x1 - at.x0, at.y1 - at.y0};
    drawQuad(0, true, true);
}
