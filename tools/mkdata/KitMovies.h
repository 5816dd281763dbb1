// Placeholder movies and speech texts.
#pragma once
#include "DataKit.h"

namespace datakit {

// Every movie of the game's movie table: a short 640x480 movie in its own colours, with sound.
void addMovies(DataKit& kit);
// The speech text files: every line of every table, numbered so a screen tells which is shown.
void addSpeechTexts(DataKit& kit);

}  // namespace datakit
