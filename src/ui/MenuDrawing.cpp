// Drawing sheet frames and text lines of the menu screens.
#include "ui/MenuDrawing.h"

#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "world/assets/UiArtCache.h"

void drawSheetFrame(const UiArtSheet* sheet, std::int32_t frame, std::int32_t x, std::int32_t y) {
    if (!sheet || !sheet->image || frame < 0 || frame >= sheet->frameCount) return;
    sheet->image->drawRegion(0, x, y, 0, frame * sheet->frameHeight, sheet->width,
                             sheet->frameHeight, false);
}

void drawMenuText(RenderContext* context, const MenuTextStyle& style, std::int32_t x,
                  std::int32_t y, const std::string& text, std::int32_t cutTop,
                  std::int32_t cutBottom) {
    if (!context || text.empty()) return;
    // The fonts' clip holds for the next line only, so it needs no reset afterwards.
    TextPainter* painter = context->font();
    if (painter && (cutTop > 0 || cutBottom > 0)) {
        painter->setVerticalClip(style.font, cutTop, cutBottom);
    }
    if (style.font == 0) {
        context->drawText(static_cast<TextColor>(style.colour), x, y, text, style.centred);
    } else if (painter) {
        painter->drawText(text, x, y, style.colour, style.font, style.centred);
    }
}
