/*
 * Maps a level change to a row of a fixed table holding picture file, palette file and bar
 * position. The two functions meet only in the row number: forTransition picks it from kind and
 * destination, and picture turns a number into its row. Neither keeps state or loads a file.
 */
#include "render/LoadingPictures.h"

namespace loadingpictures {

namespace {

// Row order matters: forTransition returns these positions as bare numbers, so moving a row means
// changing them and the two constants below.
const LoadingPicture kPictures[kCount] = {
    {"gendata\\cutstart.cel", "gendata\\cutstart.pal", false},
    {"gendata\\cuttt.cel", "gendata\\cuttt.pal", false},
    {"gendata\\cutl1d.cel", "gendata\\cutl1d.pal", true},
    {"gendata\\cut2.cel", "gendata\\cut2.pal", true},
    {"gendata\\cut3.cel", "gendata\\cut3.pal", false},
    {"gendata\\cut4.cel", "gendata\\cut4.pal", false},
    {"Nlevels\\cutl6.cel", "gendata\\cutl6.pal", true},
    {"Nlevels\\cutl5.cel", "gendata\\cutl5.pal", false},
    {"gendata\\cutgate.cel", "gendata\\cutgate.pal", false},
    {"gendata\\cutportl.cel", "gendata\\cutportl.pal", false},
    {"gendata\\cutportr.cel", "gendata\\cutportr.pal", false},
    {"gendata\\quotes.cel", "gendata\\quotes.pal", false},
};

constexpr std::int32_t kPortalPicture = 9;
constexpr std::int32_t kOtherPicture = 10;

}  // namespace

// The reference points into the static table, so it stays valid after the call; -1 or 12 gives row
// 10.
const LoadingPicture& picture(std::int32_t n) {
    return kPictures[(n >= 0 && n < kCount) ? n : kOtherPicture];
}

std::int32_t forTransition(bool leavingDungeon, std::int32_t destination, std::int32_t kind) {
    if (kind == 1) return kPortalPicture;
    if (kind != 0) return kOtherPicture;
    switch (destination) {
        case 0:
        case 25:
        case 31:
            return 0;
        case 1:
        case 2:
        case 3:
        case 4:
        case 17:
        case 20:
        case 21:
        case 24:
            // Only this group reads leavingDungeon: destination 1 gives 2 when it is true,
            // otherwise 1.
            return leavingDungeon ? 2 : 1;
        case 5:
        case 6:
        case 7:
        case 8:
        case 23:
            return 3;
        case 9:
        case 10:
        case 11:
        case 12:
        case 26:
        case 27:
            return 4;
        case 13:
        case 14:
        case 15:
        case 16:
            return 5;
        case 19:
            return 9;
        case 30:
            return 8;
        default:
            return kOtherPicture;
    }
}

}  // namespace loadingpictures
