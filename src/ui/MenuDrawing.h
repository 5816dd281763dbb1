// Drawing on the menu screens: a frame of a picture sheet, and one line of text in a font and
// colour, optionally with glyph rows cut.
#pragma once
#include <cstdint>
#include <string>

class RenderContext;
struct UiArtSheet;

// Frame n of the sheet with its top-left corner at (x, y); nothing without a sheet.
void drawSheetFrame(const UiArtSheet* sheet, std::int32_t frame, std::int32_t x, std::int32_t y);

// The menu fonts, and the colour that dims a line in the medium or big one.
constexpr std::int32_t kMenuSmallFont = 0;
constexpr std::int32_t kMenuMediumFont = 1;
constexpr std::int32_t kMenuBigFont = 2;
constexpr std::int32_t kMenuDimmedColour = 5;

struct MenuTextStyle {
    std::int32_t font = 0;    // 0 small, 1 medium, 2 big
    std::int32_t colour = 0;  // the text colour (for the medium and big fonts: 5 dimmed)
    bool centred = false;     // x is the centre
};

// Draws the line with its top cutTop and bottom cutBottom pixel rows cut; the cut applies to
// this line only. Nothing is drawn without a context.
void drawMenuText(RenderContext* context, const MenuTextStyle& style, std::int32_t x,
                  std::int32_t y, const std::string& text, std::int32_t cutTop = 0,
                  std::int32_t cutBottom = 0);
