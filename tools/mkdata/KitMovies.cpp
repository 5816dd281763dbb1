// Smacker placeholders for the movie table and NUL-separated speech text files.
#include "KitMovies.h"

#include <cstdio>

#include "audio/MovieTable.h"
#include "audio/SpeechTables.h"
#include "encoders/SmackerPlaceholder.h"
#include "encoders/SmackerWriter.h"

namespace datakit {

std::vector<std::uint8_t> placeholderMovieFile(int movie, bool sound) {
    encoders::SmackerPlaceholderOptions options;
    options.frames = 45;  // 3 s at 15 frames a second: long enough to see and capture
    // placeholderMovieColour picks its palette by this same movie number, so change both together
    // or the colours it predicts no longer match the file.
    options.variant = movie;
    options.sound = sound;
    return encoders::writeSmacker(encoders::placeholderMovie(options));
}

// Works the colour out without decoding a file: the pixel gives a tile index, the index an entry
// in the movie's palette, and each channel is then expanded as smackerExpand does it.
std::array<std::uint8_t, 3> placeholderMovieColour(int movie, std::uint32_t x, std::uint32_t y) {
    const encoders::SmackerColor c =
        encoders::placeholderPalette(movie)[encoders::placeholderTileIndex(x, y)];
    return {encoders::smackerExpand(c.r), encoders::smackerExpand(c.g),
            encoders::smackerExpand(c.b)};
}

void addMovies(DataKit& kit) {
    for (int movie = 0; movie < kMovieCount; ++movie) {
        kit.add(KitArchive::Base, movieFile(movie), placeholderMovieFile(movie));
    }
}

void addSpeechTexts(DataKit& kit) {
    for (int table = 0; table < kSpeechFileCount; ++table) {
        std::string text;
        for (int line = 0; line < speechTableSize(table); ++line) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "SPEECH %i LINE %i", table, line);
            text += buffer;
            text += '\0';
        }
        char name[64];
        std::snprintf(name, sizeof name, "loc\\eng_qstsp_%i.loc", table);
        kit.add(KitArchive::Data, name, text);
    }
}

}  // namespace datakit
