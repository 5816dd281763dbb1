// The spell book's tabs drawn on the book's own tab rectangles.
#include "KitSpellBookTabs.h"

#include "KitBackdrops.h"
#include "panels/SpellBookPanel.h"

namespace datakit {
namespace {

// Colours the general palette holds as they are (the pictures are read with it): the names
// read on either tab at better than 5:1.
constexpr Rgba kPlainSpellTab{47, 48, 47, 255};
constexpr Rgba kSelectedSpellTab{70, 25, 18, 255};

// A tab's rectangle on the strip, which starts at tab 0's left edge.
Rect tabOnStrip(int tab) {
    const Rect first = SpellBookPanel::tabRect(0);
    const Rect r = SpellBookPanel::tabRect(tab);
    return {r.x - first.x, r.y - first.y, r.width, r.height};
}

void spellTab(KitCanvas& c, int number, const Rect& r, const Rgba& body, bool selected) {
    c.frame(r, body, 2, !selected);
    c.label(spellBookTabName(number), {r.x + 2, r.y + 2, r.width - 4, r.height - 4},
            selected ? 10 : 9, Align::Centre, kSpellBookTabNameColour);
}

}  // namespace

std::string spellBookTabName(int tab) {
    static const char* const kNames[SpellBookPanel::kPageCount] = {"I",  "II", "III",
                                                                   "IV", "V",  "VI"};
    return tab >= 0 && tab < SpellBookPanel::kPageCount ? kNames[tab] : "";
}

void drawSpellBookTabStrip(KitCanvas& canvas) {
    for (int t = 0; t < SpellBookPanel::kPageCount; ++t)
        spellTab(canvas, t, tabOnStrip(t), kPlainSpellTab, false);
}

void drawSpellBookSelectedTab(KitCanvas& canvas, int number) {
    spellTab(canvas, number, {0, 0, canvas.width(), canvas.height()}, kSelectedSpellTab, true);
}

encoders::IndexedImage spellBookTabStrip() {
    const Rect last = tabOnStrip(SpellBookPanel::kPageCount - 1);
    KitCanvas canvas(last.x + last.width, last.height);
    drawSpellBookTabStrip(canvas);
    return inGeneralColours(canvas);
}

std::vector<encoders::IndexedImage> spellBookSelectedTabs() {
    std::vector<encoders::IndexedImage> frames;
    for (int t = 0; t < SpellBookPanel::kPageCount; ++t) {
        const Rect r = SpellBookPanel::tabRect(t);
        KitCanvas canvas(r.width, r.height);
        drawSpellBookSelectedTab(canvas, t);
        frames.push_back(inGeneralColours(canvas));
    }
    return frames;
}

}  // namespace datakit
