// Placeholder sound effects and music tracks.
#pragma once
#include "DataKit.h"

namespace datakit {

// The interface and item sounds: a short tone each, its pitch taken from its number.
void addSoundEffects(DataKit& kit);
// The eight music tracks: two whole streaming chunks of a slow chord each, so a track loops.
void addMusic(DataKit& kit);

}  // namespace datakit
