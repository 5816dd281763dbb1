// The icon tables: the size-class ranges, the texture list and the sheet boundaries.
#include "gfx/IconTable.h"

#include <array>

namespace icons {
namespace {

constexpr const char* kSheetFiles[kSheetCount] = {
    "data\\inv\\objcurs.cel", "data\\inv\\objcurs2.cel", "data\\inv\\objcurs3.cel"};

// First icon of each sheet; the last entry closes sheet 2.
constexpr int kSheetStart[kSheetCount + 1] = {0, 179, 267, kIconCount};

constexpr IconSize kClassSizes[kSizeClassCount] = {{33, 29}, {32, 32}, {23, 35}, {28, 28}, {28, 56},
                                                   {28, 84}, {56, 56}, {56, 84}, {56, 28}};

// Size classes by runs of icons: {first, last, class}, covering 0 to 272 without a gap.
struct KindRun {
    int first;
    int last;
    int kind;
};
constexpr KindRun kKindRuns[] = {
    {0, 0, 0},     {1, 9, 1},     {10, 10, 2},   {11, 60, 3},   {61, 66, 4},   {67, 85, 5},
    {86, 110, 6},  {111, 178, 7}, {179, 194, 3}, {195, 195, 7}, {196, 203, 3}, {204, 208, 7},
    {209, 209, 6}, {210, 213, 5}, {214, 230, 7}, {231, 231, 5}, {232, 238, 7}, {239, 239, 5},
    {240, 243, 3}, {244, 244, 7}, {245, 246, 6}, {247, 247, 7}, {248, 248, 6}, {249, 249, 7},
    {250, 251, 6}, {252, 266, 7}, {267, 272, 8}};

// Icons drawn from a texture of their own (unless coloured): {first, last}.
constexpr int kTextureRuns[][2] = {{0, 0},   {11, 18}, {23, 23}, {26, 28}, {30, 32},
                                   {36, 36}, {40, 50}, {55, 57}, {63, 63}, {97, 99}};

}  // namespace

const char* sheetFile(int sheet) {
    return kSheetFiles[sheet];
}

bool validIcon(int icon) {
    return icon >= 0 && icon < kIconCount;
}

bool hasSizeClass(int icon) {
    return iconKind(icon) >= 0;
}

int iconSheet(int icon) {
    int sheet = 0;
    while (sheet + 1 < kSheetCount && icon >= kSheetStart[sheet + 1]) ++sheet;
    return sheet;
}

int iconFrame(int icon) {
    return icon - kSheetStart[iconSheet(icon)];
}

int iconKind(int icon) {
    for (const KindRun& run : kKindRuns)
        if (icon >= run.first && icon <= run.last) return run.kind;
    return -1;
}

bool iconHasTexture(int icon) {
    for (const auto& run : kTextureRuns)
        if (icon >= run[0] && icon <= run[1]) return true;
    return false;
}

IconSize classSize(int kind) {
    return kClassSizes[kind];
}

IconSize iconSize(int icon) {
    const int kind = iconKind(icon);
    return kind < 0 ? IconSize{0, 0} : classSize(kind);
}

std::int32_t iconSizeCode(int icon) {
    const int kind = iconKind(icon);
    if (kind < 0) return 0;
    // The pointer shapes of class 1 are never items; they answer the one-cell footprint.
    const IconSize size = kind == 1 ? classSize(3) : classSize(kind);
    return size.width | size.height << 8;
}

CursorOrigin cursorOrigin(int icon, int pointerX, int pointerY) {
    if (icon <= kLastPointerShape) return {pointerX, pointerY};
    const IconSize size = iconSize(icon);
    return {pointerX - size.width / 2, pointerY - size.height / 2};
}

}  // namespace icons
