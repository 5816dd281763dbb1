// Where the interface cuts its pieces out of the frame texture ("ctrlpan\modernui.png"): the
// source rectangles the HUD, the docked-panel frame, the character sheet, the stashes and the
// shop draw from, and one table of all of them, which the tools that make the texture read too.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/Rect.h"

namespace frametexture {

// The HUD: the orb fills (cut bottom-up by how full an orb is), the experience bar's frame, the
// backdrop, and the belt's strip, which is the backdrop's own belt drawn again over the docks.
constexpr Rect kLifeOrb{15, 6, 160, 115};
constexpr Rect kManaOrb{195, 6, 160, 115};
constexpr std::int32_t kExperienceBarX = 19;
constexpr std::int32_t kExperienceBarY = 152;
constexpr Rect kHudBackdrop{112, 364, 800, 148};
constexpr Rect kBelt{357, 388, 148, 31};
// A HUD point (x, y) lies at (x + 192, y + 32) of the backdrop: the HUD draws it 80 pixels
// left of its origin and 332 below it.
constexpr std::int32_t kHudBackdropScreenX = -80;
constexpr std::int32_t kHudBackdropScreenY = 332;
constexpr Rect hudBackdropPart(const Rect& hud) {
    return {hud.x - kHudBackdropScreenX + kHudBackdrop.x,
            hud.y - kHudBackdropScreenY + kHudBackdrop.y, hud.width, hud.height};
}

// The docked-panel frame: its top and bottom strips, the close button inside the bottom one.
constexpr Rect kDockTop{19, 162, 320, 24};
constexpr Rect kDockBottom{19, 188, 320, 31};
constexpr Rect kCloseButton{144, 192, 72, 20};

// The character sheet: its four tabs one under the other and its four page backdrops
// (general, offence, defence, magic).
constexpr std::int32_t kCharacterPages = 4;
constexpr Rect characterTab(std::int32_t page) {
    return {378, 2 + 88 * page, 24, 86};
}
constexpr Rect kCharacterPageSources[kCharacterPages] = {
    {21, 517, 320, 352}, {352, 517, 320, 352}, {684, 517, 320, 352}, {434, 1, 320, 352}};

// The stashes: the tab row, the pressed look of its buttons (drawn 2 pixels narrower and 3
// shorter than the button, so at most 26 x 25) and the digits 0-9 of the tab numbers.
constexpr Rect kStashTabRow{19, 289, 309, 31};
constexpr Rect kStashPressedButton{330, 289, 26, 25};
constexpr std::int32_t kStashDigitWidth = 8;
constexpr std::int32_t kStashDigitHeight = 10;
constexpr Rect stashDigit(std::int32_t digit) {
    return {90 + kStashDigitWidth * digit, 324, kStashDigitWidth, kStashDigitHeight};
}

// The shop: a tab piece plain and highlighted, the four tab labels (armour, weapons, the
// trader's offer, the rest) and the four action icons (repair, recharge, buy, sell) plain, then
// pressed. Repair all and recharge all show the icons of repair and recharge.
constexpr std::int32_t kShopTabWidth = 73;
constexpr std::int32_t kShopTabHeight = 24;
constexpr std::int32_t kShopTabY = 880;
constexpr std::int32_t kShopLabels = 4;
constexpr std::int32_t kShopLabelWidth = 60;
constexpr std::int32_t kShopLabelHeight = 12;
constexpr std::int32_t kShopLabelY = 906;
constexpr std::int32_t kShopIcons = 4;
constexpr std::int32_t kShopIconWidth = 33;
constexpr std::int32_t kShopIconHeight = 32;
constexpr std::int32_t kShopIconY = 920;
constexpr Rect shopTab(bool highlighted) {
    return {highlighted ? kShopTabWidth : 0, kShopTabY, kShopTabWidth, kShopTabHeight};
}
constexpr Rect shopLabel(std::int32_t label) {
    return {kShopLabelWidth * label, kShopLabelY, kShopLabelWidth, kShopLabelHeight};
}
constexpr Rect shopIcon(std::int32_t icon, bool pressed) {
    return {kShopIconWidth * (icon + (pressed ? kShopIcons : 0)), kShopIconY, kShopIconWidth,
            kShopIconHeight};
}

// What a piece of the texture is for.
enum class Use {
    LifeOrb,
    ManaOrb,
    ExperienceBar,
    HudBackdrop,
    HudButton,  // number: the HUD element
    Belt,
    DockTop,
    DockBottom,
    CloseButton,
    Title,  // number: the panel id
    CharacterTab,
    CharacterPage,
    StashTabRow,
    StashPressedButton,
    StashDigit,
    ShopTab,  // number 0 plain, 1 highlighted
    ShopLabel,
    ShopIcon,  // number: icon, + 4 when pressed
};

struct Piece {
    Use use;
    std::int32_t number;
    Rect source;
    // The index of the piece this one is a part of (the picture shows it there), or -1.
    std::int32_t partOf;
};

// Every piece the game reads from the texture. Pieces overlap only where one is part of
// another.
const std::vector<Piece>& pieces();
// The index of a piece in the table, -1 when there is none.
std::int32_t pieceIndex(Use use, std::int32_t number = 0);

}  // namespace frametexture
