// Placeholder movies and speech texts.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "DataKit.h"

namespace datakit {

// Every movie of the game's movie table: a short 640x480 movie in its own colours, with sound.
void addMovies(DataKit& kit);
// The placeholder file of one movie; sound is left out when not asked for.
std::vector<std::uint8_t> placeholderMovieFile(int movie, bool sound = true);
// The decoded colour of a movie's placeholder picture at frame pixel (x, y) of its 640 x 480
// (off the sweeping bar): a screen showing the movie shows this colour there.
std::array<std::uint8_t, 3> placeholderMovieColour(int movie, std::uint32_t x, std::uint32_t y);
// The speech text files: every line of every table, numbered so a screen tells which is shown.
void addSpeechTexts(DataKit& kit);

}  // namespace datakit
