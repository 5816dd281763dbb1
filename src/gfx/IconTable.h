// The 300 cursor and item icons as compiled-in data: sheet, frame, size class and which get a
// texture.
#pragma once
#include <cstdint>

namespace icons {

constexpr int kIconCount = 300;
// Icons 0 to 272 have a size class; the icons after them have none and are never drawn.
constexpr int kClassifiedIcons = 273;
// Icons 0 to 10 are pointer shapes; from 11 on they are item pictures, held centred on the pointer.
constexpr int kLastPointerShape = 10;
constexpr int kSheetCount = 3;
constexpr int kSizeClassCount = 9;

struct IconSize {
    int width;
    int height;
};

struct CursorOrigin {
    int x;
    int y;
};

// The ACEL file of sheet 0 to 2.
const char* sheetFile(int sheet);
bool validIcon(int icon);
bool hasSizeClass(int icon);
// 0 to 2; callers check validIcon first.
int iconSheet(int icon);
int iconFrame(int icon);
// The size class 0 to 8, or -1 for an icon without one.
int iconKind(int icon);
bool iconHasTexture(int icon);
// Width and height of a size class 0 to 8.
IconSize classSize(int kind);
// The icon's size of its class; 0 × 0 for an icon without one.
IconSize iconSize(int icon);
// width | height << 8 of the icon's item footprint; 0 for an icon without a size class.
std::int32_t iconSizeCode(int icon);
// Top-left corner the cursor icon is drawn from with the pointer at (pointerX, pointerY).
CursorOrigin cursorOrigin(int icon, int pointerX, int pointerY);

}  // namespace icons
