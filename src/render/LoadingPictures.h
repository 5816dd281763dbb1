// The pictures shown while a level loads: which one a transition shows, and their files.
#pragma once
#include <cstdint>

struct LoadingPicture {
    const char* picture;
    const char* palette;
    bool barAtTop;  // the progress bar runs along the top instead of the bottom
};

namespace loadingpictures {

constexpr std::int32_t kCount = 12;

// Picture n (0..11); numbers outside the table answer picture 10's row.
const LoadingPicture& picture(std::int32_t n);

// The picture of a transition: kind 1 (a portal) shows 9, other kinds but 0 show 10; kind 0
// goes by the destination, leavingDungeon telling whether the hero leaves a level other than
// the town.
std::int32_t forTransition(bool leavingDungeon, std::int32_t destination, std::int32_t kind);

}  // namespace loadingpictures
