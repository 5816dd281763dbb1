// The character sheet's pieces of the frame texture: its four tabs, named, and its four page
// backdrops, each value's cell sunk in with the value's name beside it.
#pragma once
#include <string>

#include "KitCanvas.h"

namespace datakit {

void drawCharacterTab(KitCanvas& canvas, int page, const Rect& source);
void drawCharacterPage(KitCanvas& canvas, int page, const Rect& source);

// The name a page's backdrop shows for a cell of the sheet; "" for a cell without one.
std::string characterCellName(int cell);
// The tab's name of a page.
const char* characterPageName(int page);

}  // namespace datakit
