// The 83 menu pictures, their sheet frame counts and times, and which are keyed.
#include "world/assets/UiArtTable.h"

namespace uiart {
namespace {

// The position of a row is the picture's id, and the constants in the header count on it: kLogo is
// 46 and must land on logo.pcx. A row put in or taken out in the middle shifts every id after it,
// so new pictures belong at the end, with kPictureCount raised to match. The numbers are frame
// count and frame time: logo.pcx has 15 frames of 50 ms, one round in 750 ms. A count of 0 makes
// UiArtCache::getSheet answer null, while loadImage still serves the picture.
constexpr UiArtEntry kPictures[kPictureCount] = {
    {"badconn.pcx", 0, 0, false},    // 0
    {"black.pcx", 0, 0, false},      // 1
    {"vx_bkg.pcx", 0, 0, false},     // 2
    {"vxbuttns.pcx", 20, 0, true},   // 3
    {"vxconnbg.pcx", 0, 0, false},   // 4
    {"vxjoinbg.pcx", 0, 0, false},   // 5
    {"vxselchn.pcx", 0, 0, false},   // 6
    {"but_lrg.pcx", 0, 0, true},     // 7
    {"but_med.pcx", 5, 0, true},     // 8
    {"but_sml.pcx", 15, 0, true},    // 9
    {"but_xsm.pcx", 10, 0, true},    // 10
    {"button.pcx", 0, 0, false},     // 11
    {"cd_icons.pcx", 2, 0, true},    // 12
    {"chat_bkg.pcx", 0, 0, false},   // 13
    {"connanim.pcx", 0, 0, true},    // 14
    {"connect.pcx", 0, 0, false},    // 15
    {"creahero.pcx", 0, 0, true},    // 16
    {"creat_bg.pcx", 0, 0, true},    // 17
    {"credits.pcx", 0, 0, false},    // 18
    {"cursor.pcx", 0, 0, true},      // 19
    {"diffbtns.pcx", 6, 0, true},    // 20
    {"disclaim.pcx", 0, 0, false},   // 21
    {"epopup.pcx", 0, 0, true},      // 22
    {"focus.pcx", 8, 60, true},      // 23
    {"focus16.pcx", 8, 60, true},    // 24
    {"focus42.pcx", 8, 60, true},    // 25
    {"font16.bin", 0, 0, true},      // 26
    {"font16g.pcx", 258, 0, true},   // 27
    {"font16s.pcx", 258, 0, true},   // 28
    {"font24.bin", 0, 0, true},      // 29
    {"font24g.pcx", 258, 0, true},   // 30
    {"font24s.pcx", 258, 0, true},   // 31
    {"font30.bin", 0, 0, true},      // 32
    {"font30g.pcx", 258, 0, true},   // 33
    {"font30s.pcx", 258, 0, true},   // 34
    {"font42.bin", 0, 0, true},      // 35
    {"font42g.pcx", 258, 0, true},   // 36
    {"font42y.pcx", 258, 0, true},   // 37
    {"greenlag.pcx", 0, 0, true},    // 38
    {"heronum.pcx", 0, 0, true},     // 39
    {"heroport.pcx", 12, 0, false},  // 40
    {"kutas.pcx", 7, 1, false},      // 41
    {"hpopup.pcx", 0, 0, true},      // 42
    {"ipx_bkg.pcx", 0, 0, false},    // 43
    {"list_gry.pcx", 0, 0, false},   // 44
    {"listbox.pcx", 0, 0, true},     // 45
    {"logo.pcx", 15, 50, true},      // 46
    {"lpopup.pcx", 0, 0, true},      // 47
    {"lrpopup.pcx", 0, 0, true},     // 48
    {"mainmenu.pcx", 0, 0, false},   // 49
    {"menu.pcx", 0, 0, false},       // 50
    {"mmpopup.pcx", 0, 0, false},    // 51
    {"prog_bg.pcx", 0, 0, true},     // 52
    {"prog_fil.pcx", 0, 0, true},    // 53
    {"r1_gry.pcx", 0, 0, true},      // 54
    {"r3_gry.pcx", 0, 0, true},      // 55
    {"radio1.pcx", 0, 0, true},      // 56
    {"radio2.pcx", 0, 0, true},      // 57
    {"radio3.pcx", 0, 0, true},      // 58
    {"radio4.pcx", 0, 0, true},      // 59
    {"redlag.pcx", 0, 0, false},     // 60
    {"sb_arrow.pcx", 4, 1, true},    // 61
    {"sb_bg.pcx", 0, 0, true},       // 62
    {"sb_thumb.pcx", 0, 0, false},   // 63
    {"scrlarrw.pcx", 4, 0, true},    // 64
    {"scrlbar.pcx", 0, 0, true},     // 65
    {"scrlthmb.pcx", 0, 0, false},   // 66
    {"selconn.pcx", 0, 0, false},    // 67
    {"seldiff.pcx", 0, 0, false},    // 68
    {"selgame.pcx", 0, 0, false},    // 69
    {"selhero.pcx", 0, 0, false},    // 70
    {"smlogo.pcx", 15, 50, true},    // 71
    {"special.pcx", 0, 6, true},     // 72
    {"spopup.pcx", 0, 0, true},      // 73
    {"spwnport.pcx", 0, 0, false},   // 74
    {"srpopup.pcx", 0, 0, true},     // 75
    {"swmmenu.pcx", 0, 0, false},    // 76
    {"swmmpop.pcx", 0, 0, false},    // 77
    {"title.pcx", 0, 0, false},      // 78
    {"welcome.pcx", 0, 0, false},    // 79
    {"xsmlogo.pcx", 12, 60, true},   // 80
    {"yellolag.pcx", 0, 0, false},   // 81
    {"sideext1.pcx", 0, 0, false},   // 82
};

}  // namespace

// The gate for the two functions below, which index the table unchecked: 0 and 82 pass, -1 and 83
// do not. UiArtCache asks it first in both of its lookups, so a wrong id ends there as a null
// picture or sheet.
bool validPicture(int id) {
    return id >= 0 && id < kPictureCount;
}

// An id outside the table would read past the array, so the check has to come before the call.
// UiArtCache::getSheet relies on the order of its || for this: the frame count is looked up only
// once the id has passed. The reference is to constant data and stays good for the whole run.
const UiArtEntry& entry(int id) {
    return kPictures[id];
}

// Needs a valid id just as entry does. Id 46 gives "ui_art\logo.pcx", with a single backslash in
// the finished string, and that is the path the picture maker receives.
std::string picturePath(int id) {
    return std::string("ui_art\\") + kPictures[id].name;
}

}  // namespace uiart
