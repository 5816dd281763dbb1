// The dungeon objects' figures: each object graphic drawn as what it is (a chest, a barrel, a
// shrine, a door ...), standing on the point of its frame that the game puts on its cell's
// centre, its open, broken or used frames told apart from its closed and whole ones.
#pragma once
#include <string>

#include "KitMonsters.h"
#include "encoders/IndexedImage.h"

namespace datakit {

// Frames in the kit's file of an object graphic: as many as the objects' rules show (a chest
// facing either way, closed and open; the shrines' two runs; the urns' three looks ...).
int objectFrameCount(int id);
// The size of the file's frames (the trap hole's file is taller than the game reads it).
FrameSize objectFrameSize(int id);
// The point of a frame that the game draws on the object's cell's centre: the loader's anchor
// moved by the drawing offset the object's class gives it.
FramePoint objectBase(int id);

encoders::IndexedImage objectFigure(int id, int frame);

}  // namespace datakit
