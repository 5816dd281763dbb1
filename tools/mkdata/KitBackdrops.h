// Designed backdrops of the item and waypoint panels: every cell, place and row the panel
// reads a press in is drawn where the panel draws it, with the names a player needs.
#pragma once
#include "KitCanvas.h"
#include "encoders/IndexedImage.h"

namespace datakit {

// Whether the kit designs interface picture index rather than drawing its generic placeholder.
bool hasDesignedBackdrop(int index);
// The designed backdrop in the colours of the general palette (which the interface pictures
// are read with); frame 0 of the picture.
encoders::IndexedImage designedBackdrop(int index, int width, int height);
// The same in full colour, as designed.
void drawBackdrop(KitCanvas& canvas, int index);

}  // namespace datakit
