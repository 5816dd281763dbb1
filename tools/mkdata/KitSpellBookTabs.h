// The spell book's page tabs: the strip of the six tabs as they look unselected, and the
// selected look of each, every tab named by its page's level.
#pragma once
#include <string>
#include <vector>

#include "KitCanvas.h"
#include "encoders/IndexedImage.h"

namespace datakit {

// The selected tabs' file: interface picture 33, whose frames 0 to 5 the tabs 0 to 5 show.
constexpr int kSpellBookSelectedTabsPicture = 33;

// The ink of the tabs' names.
constexpr Rgba kSpellBookTabNameColour{64, 191, 192, 255};

// The tab's name: the level of its page's spells, "I" to "VI".
std::string spellBookTabName(int tab);

// The strip, exactly as wide as the six tabs (neighbours sharing a pixel column), and one
// tab's selected look, in full colour and in the general palette's colours.
void drawSpellBookTabStrip(KitCanvas& canvas);
void drawSpellBookSelectedTab(KitCanvas& canvas, int tab);
encoders::IndexedImage spellBookTabStrip();
std::vector<encoders::IndexedImage> spellBookSelectedTabs();

}  // namespace datakit
