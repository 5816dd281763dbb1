// The console's drawing: its lines at the top left of the screen and the open text entry above
// the HUD's chat box, each row over a black shadow.
#include <cctype>
#include <vector>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/FontTables.h"
#include "gfx/ImageSheet.h"
#include "gfx/NamedColors.h"
#include "gfx/RenderContext.h"
#include "ui/Console.h"
#include "ui/Panel.h"
#include "ui/PanelBlinkTimer.h"

namespace {

constexpr int kLinesTop = 32;
constexpr int kLinePitch = 42;
constexpr int kRowPitch = 14;
constexpr int kLineWidth = 640;
constexpr int kEntryX = 155;
constexpr int kEntryY = 310;
constexpr int kEntryWidth = 320;
constexpr int kEntryHeight = 61;

// The row in black, offset by (dx, dy), under the row itself in its colour.
void drawShadowed(RenderContext& context, const std::string& row, int x, int y, int dx, int dy,
                  TextColor colour) {
    if (TextPainter* font = context.font()) {
        applyColor(colorBlack);
        font->drawText(row, x + dx, y + dy, 0, fonts::kSmall, false);
        resetColor();
    }
    context.drawText(colour, x, y, row, false);
}

}  // namespace

void Console::drawLines(RenderContext& context) const {
    int slotY = kLinesTop;
    for (const ConsoleLine& line : lines_) {
        if (!line.text.empty()) {
            std::vector<std::string> rows;
            Font::wrapText(rows, line.text, fonts::kSmall, kLineWidth, ' ');
            for (std::size_t j = 0; j < rows.size(); ++j) {
                const int y = slotY + kRowPitch * static_cast<int>(j);
                drawShadowed(context, rows[j], 16, y, -2, 2, line.kind);
            }
        }
        slotY += kLinePitch;
    }
}

std::vector<std::string> Console::entryRows() const {
    std::vector<std::string> rows;
    if (input_.empty()) return rows;
    std::string upper = input_;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Font::wrapText(rows, upper, fonts::kSmall, kEntryWidth, ' ');
    return rows;
}

void Console::entryCursorPoint(int& cursorX, int& cursorY) const {
    cursorX = entryOriginX_ + kEntryX;
    cursorY = entryOriginY_ + kEntryY;
    // The wrap keeps the blanks after the last word, and may leave a row of them alone at the
    // end: the cursor goes after the last row that has letters.
    const std::vector<std::string> rows = entryRows();
    for (std::size_t j = rows.size(); j-- > 0;) {
        if (rows[j].find_first_not_of(' ') == std::string::npos) continue;
        cursorX += Font::textWidth(rows[j], fonts::kSmall);
        cursorY += kRowPitch * static_cast<int>(j);
        return;
    }
}

void Console::drawEntry(RenderContext& context) const {
    const int x = entryOriginX_ + kEntryX;
    const int y = entryOriginY_ + kEntryY;
    drawShade(float(x - 3), float(y - 3), float(kEntryWidth + 6), float(kEntryHeight + 6));
    const std::vector<std::string> rows = entryRows();
    for (std::size_t j = 0; j < rows.size(); ++j) {
        drawShadowed(context, rows[j], x, y + kRowPitch * static_cast<int>(j), -2, 2, 0);
    }
    // The text cursor: the spinning marker's frame of the moment, after the last letter.
    if (ImageSheet* marker = Panel::sheetOf(UiBlinkTimer::kSmallMarkerSheet)) {
        int cursorX = 0, cursorY = 0;
        entryCursorPoint(cursorX, cursorY);
        marker->drawFrame(UiBlinkTimer::instance().step(), cursorX, cursorY, false);
    }
}
