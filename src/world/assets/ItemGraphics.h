// The drop animation of items lying on the ground, per item graphic id.
#pragma once
#include "world/assets/CelAnimation.h"

class EntityGraphicsSource;

class ItemGraphics : public CelAnimation {
  public:
    // Reads "items\<name>" and, for texture kind 2, builds the sheet of all its frames.
    ItemGraphics(int id, EntityGraphicsSource& source);

    // Whether pixel (x, y) of a frame lies within a run of pixels.
    bool isOpaqueAt(int frame, int x, int y) const;
};
