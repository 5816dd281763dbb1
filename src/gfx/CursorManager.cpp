// The cursor manager: icon textures on first use, icons as textures or coloured points, the cursor.
#include "gfx/CursorManager.h"

#include <GL/glew.h>

#include "common/LoaderError.h"
#include "gfx/ColorMixTable.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/ImageLoader.h"
#include "gfx/NamedColors.h"
#include "gfx/PictureLoaders.h"
#include "gfx/RenderContext.h"

CursorManager::CursorManager(RenderContext& context)
    : loader_(ImageLoader::instance()), context_(context) {
    for (int sheet = 0; sheet < icons::kSheetCount; ++sheet) {
        const char* file = icons::sheetFile(sheet);
        // Present but not an icon sheet: as fatal as a missing one.
        if (!loadAnimation(file, sheets_[sheet]).loaded()) raiseCannotRead("animation", file);
    }
    loadIcon(0);
    resetState();
}

CursorManager::~CursorManager() {
    for (AcelData& sheet : sheets_) sheet.unload();
}

bool CursorManager::loadIcon(int n) {
    // Icons past the kind table have no size to build or draw them at.
    if (!icons::hasSizeClass(n)) return false;
    IconEntry& icon = icons_[n];
    icon.kind = icons::iconKind(n);
    icon.sheet = static_cast<std::uint8_t>(icons::iconSheet(n));
    icon.frame = icons::iconFrame(n);
    icon.hasTexture = icons::iconHasTexture(n);
    if (icon.hasTexture || icon.kind == 3) {
        const icons::IconSize size = icons::classSize(icon.kind);
        icon.image = loader_.createAcelImage(icon.frame, true, icons::sheetFile(icon.sheet),
                                             size.width, size.height);
    }
    return true;
}

void CursorManager::drawIcon(int n, int x, int y, bool outline, const Color& tint,
                             const Color& outlineColour, int colourMixId) {
    if (!icons::hasSizeClass(n)) return;
    IconEntry& icon = icons_[n];
    if (!icon.image) loadIcon(n);
    const icons::IconSize size = icons::classSize(icon.kind);
    // The coded bytes at the class's size, whatever size the sheet's first frame implies.
    FrameInfo frame;
    frame.width = static_cast<std::uint16_t>(size.width);
    frame.height = static_cast<std::uint16_t>(size.height);
    if (!sheets_[icon.sheet].frameInfo(static_cast<std::uint32_t>(icon.frame), frame, true)) return;
    const PixelRect clip{0, 0, size.width, size.height};
    if (outline) context_.drawCelOutline(frame, x, y, clip, outlineColour, false, false);
    // An id that names no table draws the icon uncoloured rather than stopping the game.
    const bool coloured = colourMixId >= 0 && colorMixFileName(colourMixId) != nullptr;
    if (icon.hasTexture && !coloured && icon.image) {
        icon.image->setTint(tint);
        icon.image->draw(x, y, false);
        icon.image->clearColours();
    } else {
        if (coloured) {
            context_.loadColorMix(colourMixId, false);
            context_.selectMixA(colourMixId);
        }
        context_.drawCelPoints(frame, x, y, clip, 1.0f, 1.0f, 1.0f, tint.alpha, false);
        if (coloured) context_.useDefaultColorMix();
    }
    resetColor();
}

void CursorManager::drawCursor() {
    applyColor(tint_);
    const icons::CursorOrigin origin = icons::cursorOrigin(currentCursor_, pointerX_, pointerY_);
    drawIcon(currentCursor_, origin.x, origin.y, outline_, tint_, outlineColour_, colourMixId_);
    resetColor();
}

void CursorManager::resetState() {
    tint_ = colorDefault;
    outlineColour_ = colorDefault;
    outline_ = false;
    colourMixId_ = -1;
    currentCursor_ = 0;
}
