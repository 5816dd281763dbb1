// The animation of a dungeon object, per object graphic id.
#pragma once
#include "world/assets/CelAnimation.h"

class EntityGraphicsSource;

class ObjectGraphics : public CelAnimation {
  public:
    // Reads "objects\<name>" and, for texture kind 2, builds the sheet of all its frames with
    // the id's colour mix.
    ObjectGraphics(int id, EntityGraphicsSource& source);

    // Whether pixel (x, y) of a frame lies within a run of pixels; with the colour test the
    // pixel must also have a non-zero colour index.
    bool isOpaqueAt(int frame, int x, int y, bool colourTest) const;
    // The frame with the object's frame size, or false past the file's frames.
    bool frameRect(int frame, FrameInfo& out) const;

    int frameWidth() const { return width_; }
    int frameHeight() const { return height_; }

  private:
    int width_ = 0;
    int height_ = 0;
};
