// The menu pictures under "ui_art\" as compiled-in data: file name, frames, frame time and key.
#pragma once
#include <cstdint>
#include <string>

namespace uiart {

constexpr int kPictureCount = 83;

// The pictures the menu screens ask for by number.
constexpr int kCredits = 18;
constexpr int kFocus16 = 24;
constexpr int kFocus42 = 25;
constexpr int kKutas = 41;
constexpr int kLogo = 46;
constexpr int kMainMenu = 49;
constexpr int kScrollArrow = 61;
constexpr int kScrollBackground = 62;
constexpr int kScrollThumb = 63;
constexpr int kHeroSelect = 70;
constexpr int kSmallLogo = 71;
constexpr int kTitle = 78;

struct UiArtEntry {
    const char* name;          // under "ui_art\"
    std::uint16_t frameCount;  // 0: a single picture, no sheet
    std::uint8_t frameByte;    // milliseconds a sheet frame stays
    bool keyed;                // the bottom-right pixel's colour (and colour 0) is transparent
};

bool validPicture(int id);
// The row of picture 0 to 82; callers check validPicture first.
const UiArtEntry& entry(int id);
// "ui_art\" + the picture's name.
std::string picturePath(int id);

}  // namespace uiart
