// Movie 4 is in the table but in no sequence.
#include "audio/MovieTable.h"

namespace {

const char* const kMovieTable[kMovieCount] = {
    "gendata\\logo.smk",     "gendata\\zarvek1.smk",  "gendata\\fbutch3.smk",
    "gendata\\fprst3.smk",   "gendata\\doom.smk",     "gendata\\zarvvic1.smk",
    "gendata\\zarvvic2.smk", "gendata\\zarvvic3.smk", "gendata\\zarvend.smk",
    "gendata\\loopdend.smk",
};

}  // namespace

const char* movieFile(int movie) {
    return movie >= 0 && movie < kMovieCount ? kMovieTable[movie] : nullptr;
}

std::vector<QueuedMovie> movieSequence(int sequence) {
    switch (sequence) {
        case 1:
            return {{0, false}, {1, false}};
        case 2:
            return {{1, false}};
        case 3:
            return {{2, false}};
        case 4:
            return {{3, false}};
        // The endings: one victory movie per class group, the end, then a loop until a key.
        case 5:
            return {{6, false}, {8, false}, {9, true}};
        case 6:
            return {{7, false}, {8, false}, {9, true}};
        case 7:
            return {{5, false}, {8, false}, {9, true}};
        default:
            return {};
    }
}
