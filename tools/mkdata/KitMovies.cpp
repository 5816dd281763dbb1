// Smacker placeholders for the movie table and NUL-separated speech text files.
#include "KitMovies.h"

#include <cstdio>

#include "audio/MovieTable.h"
#include "audio/SpeechTables.h"
#include "encoders/SmackerPlaceholder.h"
#include "encoders/SmackerWriter.h"

namespace datakit {

void addMovies(DataKit& kit) {
    for (int movie = 0; movie < kMovieCount; ++movie) {
        encoders::SmackerPlaceholderOptions options;
        options.frames = 45;  // 3 s at 15 frames a second: long enough to see and capture
        options.variant = movie;
        kit.add(KitArchive::Base, movieFile(movie),
                encoders::writeSmacker(encoders::placeholderMovie(options)));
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
