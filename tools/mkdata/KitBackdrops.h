// Designed backdrops of the item and waypoint panels: every cell, place and row the panel
// reads a press in is drawn where the panel draws it, with the names a player needs.
#pragma once
#include "KitCanvas.h"
#include "encoders/IndexedImage.h"

namespace datakit {

// The ink of the inventory's place names, a colour the general palette holds as it is, bright
// enough on the backdrop to read at better than 5:1.
constexpr Rgba kPlaceNameColour{64, 191, 192, 255};

// Whether the kit designs interface picture index rather than drawing its generic placeholder.
bool hasDesignedBackdrop(int index);
// The designed backdrop in the colours of the general palette (which the interface pictures
// are read with); frame 0 of the picture.
encoders::IndexedImage designedBackdrop(int index, int width, int height);
// A picture drawn in full colour, each colour matched to the nearest of the general palette;
// clear pixels stay transparent.
encoders::IndexedImage inGeneralColours(const KitCanvas& canvas);
// The strip under an inventory place its name is written on (picture coordinates).
Rect placeNameStrip(int place);
// The same in full colour, as designed.
void drawBackdrop(KitCanvas& canvas, int index);

}  // namespace datakit
