// The HUD's element table, belt geometry, keys and bar arithmetic.
#include "ui/HudLayout.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "hero/ExperienceTable.h"
#include "ui/PanelIds.h"

namespace hud {
namespace {

// Holds where the HUD's elements stand and turns input and game values into what the HUD acts on
// or draws. A mouse position becomes an element or pocket number, a key becomes an action with its
// argument, and life, experience and wear become fill heights, fractions, frame numbers and text
// lines. An entry's position in the table is its element number, so reordering entries changes
// what a hit means. The functions work only from their arguments and constant tables, so they need
// no order of calls.
constexpr ElementInfo kElements[kElementCount] = {
    {{167, 358, 31, 31}, kToggleNone, {nullptr, nullptr}},
    {{196, 358, 31, 31}, kToggleNone, {nullptr, nullptr}},
    {{225, 358, 31, 31}, kToggleNone, {nullptr, nullptr}},
    {{254, 358, 31, 31}, kToggleNone, {nullptr, nullptr}},
    {{283, 358, 31, 31}, kToggleNone, {nullptr, nullptr}},
    {{88, 359, 71, 19}, kCharacterPanel, {"CHARACTER INFORMATION", "HOTKEY : 'C'"}},
    {{88, 385, 71, 19}, kSkillPanel, {"SKILL BOOK", "HOTKEY : 'F'"}},
    {{484, 359, 71, 19}, kInventoryPanel, {"INVENTORY", "HOTKEY : 'I'"}},
    {{484, 385, 71, 19}, kSpellBookPanel, {"SPELL BOOK", "HOTKEY : 'B'"}},
    {{316, 359, 27, 27}, kToggleNone, {"AUTOMAP", "HOTKEY : TAB"}},
    {{348, 359, 28, 27}, kQuestLogPanel, {"QUESTS LOG", "HOTKEY : 'Q'"}},
    {{382, 359, 27, 27}, kCraftingPanel, {"CRAFTING", "HOTKEY : 'K'"}},
    {{415, 359, 27, 27}, kToggleNone, {"SEND MESSAGE", "HOTKEY : ENTER"}},
    {{447, 359, 28, 27}, kTeamPanel, {"TEAM", "HOTKEY : 'T'"}},
    {{57, 440, 27, 27}, kGameMenuPanel, {"MAIN MENU", "HOTKEY : ESC"}},
    {{557, 440, 27, 27}, kGameOptionsPanel, {"GAME SETTINGS", "HOTKEY : 'G'"}},
    {{108, 318, 41, 22}, kCharacterPanel, {"LEVEL UP", "CLICK TO DISTRIBUTE POINTS"}},
    {{-44, 344, 100, 100}, kToggleNone, {nullptr, nullptr}},
    {{593, 344, 100, 100}, kToggleNone, {nullptr, nullptr}},
    {{95, 411, 58, 56}, kAbilityPopupPanel, {"SELECT PRIMARY SPELL BUTTON", "HOTKEY : 'A'"}},
    {{491, 411, 58, 56}, kAbilityPopupPanel, {"SELECT SECONDARY SPELL BUTTON", "HOTKEY : 'S'"}},
    {{165, 462, 313, 8}, kToggleNone, {nullptr, nullptr}},
    {{165, 235, 148, 154}, kToggleNone, {nullptr, nullptr}},
};

}  // namespace

// There is no range check, so the -1 that elementAt() returns for a miss must be sorted out before
// calling this.
const ElementInfo& element(int index) {
    return kElements[index];
}

int elementAt(std::int32_t x, std::int32_t y) {
    // The search stops before kBeltArea, so the belt's area is never reported as a hit. The first
    // match wins where rectangles overlap: the first two pockets span 167 to 198 and 196 to 227,
    // so x = 197 counts as the first.
    for (int i = 0; i < kBeltArea; ++i) {
        if (kElements[i].rect.contains(x, y)) return i;
    }
    return -1;
}

Rect pocketRect(int row, int pocket) {
    // The element rectangles of the bottom row, moved up a row at a time. Hitting and drawing
    // both use this one rectangle, so a press lands on the pocket the player sees.
    Rect r = kElements[kFirstPocket + pocket].rect;
    // Row 0 is the bottom row; y grows downwards, so a higher row has a smaller y.
    r.y -= kRowStep * row;
    return r;
}

// Pockets are numbered along a row and then upwards, so pocket 2 of row 1 is kPocketsPerRow + 2.
// Only the given number of rows is searched; with 0 rows each position is a miss.
int pocketAt(std::int32_t x, std::int32_t y, int rows) {
    for (int row = 0; row < rows; ++row) {
        for (int pocket = 0; pocket < kPocketsPerRow; ++pocket) {
            if (pocketRect(row, pocket).contains(x, y)) return kPocketsPerRow * row + pocket;
        }
    }
    return -1;
}

KeyRule keyRule(std::int32_t key) {
    // The bounds are the lowest and highest keys handled, tab (9) and 'v' (118). They also keep
    // negative values away from std::toupper, which is not defined for them apart from EOF.
    if (key < 9 || key > 118) return {KeyAction::None, 0};
    switch (key) {
        case '\t':
            return {KeyAction::Automap, 0};
        case '\r':
            return {KeyAction::Console, 0};
        case 27:
            return {KeyAction::Escape, 0};
        case '1':
        // The characters that SHIFT gives on a US keyboard's digit keys count as the digits, so a
        // belt key works with SHIFT held too. The second value is the pocket counted from 0.
        case '!':
            return {KeyAction::BeltPocket, 0};
        case '2':
        case '@':
            return {KeyAction::BeltPocket, 1};
        case '3':
        case '#':
            return {KeyAction::BeltPocket, 2};
        case '4':
        case '$':
            return {KeyAction::BeltPocket, 3};
        case '5':
        case '%':
            return {KeyAction::BeltPocket, 4};
        default:
            break;
    }
    // Upper and lower case act alike. The second value depends on the action: a panel's id for
    // TogglePanel, the button's side, 0 or 1, for ActionPopup.
    switch (std::toupper(key)) {
        case 'A':
            return {KeyAction::ActionPopup, 0};
        case 'S':
            return {KeyAction::ActionPopup, 1};
        case 'B':
            return {KeyAction::TogglePanel, kSpellBookPanel};
        case 'C':
            return {KeyAction::TogglePanel, kCharacterPanel};
        case 'F':
            return {KeyAction::TogglePanel, kSkillPanel};
        case 'G':
            return {KeyAction::TogglePanel, kGameOptionsPanel};
        case 'I':
            return {KeyAction::TogglePanel, kInventoryPanel};
        case 'K':
            return {KeyAction::TogglePanel, kCraftingPanel};
        case 'Q':
            return {KeyAction::TogglePanel, kQuestLogPanel};
        case 'T':
            return {KeyAction::TogglePanel, kTeamPanel};
        case 'P':
            return {KeyAction::Pause, kPausePanel};
        case 'H':
            return {KeyAction::Help, 0};
        case 'V':
            return {KeyAction::Welcome, 0};
        default:
            return {KeyAction::None, 0};
    }
}

std::int32_t orbFill(double value, double maximum) {
    if (value < 0) value = 0;
    // A maximum of 0 or less gives an empty orb and keeps the division below from dividing by
    // zero.
    if (maximum <= 0) return 0;
    // The share is cut to a whole percent before it is scaled to the full height of 115, so the
    // orb moves in percent steps: 1 of 3 gives 33 percent and then 37, where direct scaling would
    // give 38. A value above the maximum is held at 115.
    const double percent = std::trunc(value / maximum * 100.0);
    const auto fill = static_cast<std::int32_t>(std::trunc(percent / 100.0 * 115.0));
    return fill > 115 ? 115 : fill;
}

double experienceFraction(std::uint32_t experience, std::int32_t level) {
    // Tested before the table is asked, so the last level counts as full without needing an end of
    // its own.
    if (level >= experience::kMaxLevel) return 1.0;
    const std::uint32_t next = experience::levelEnd(level);
    const std::uint32_t start = experience::levelEnd(level - 1);
    // A table whose level ends coincide would divide by zero: such a level counts as full.
    if (next <= start) return 1.0;
    // The share of the level already gained: from 2000 to 4000, 2500 points give 1 - 1500 / 2000 =
    // 0.25. The subtractions are done in double because unsigned ones would wrap when experience
    // has passed the level's end; the result is then above 1, not limited to it.
    return 1.0 - (static_cast<double>(next) - experience) / (static_cast<double>(next) - start);
}

std::int32_t actionFrameKind(const ActionButtonLook& look) {
    constexpr std::int32_t kUnavailable = 4;
    // One reason is enough, and it replaces the picture of the ability's type.
    const bool unavailable = look.cooldownMs > 0 || !look.affordable || !look.usableHere;
    return unavailable ? kUnavailable : look.type;
}

std::int32_t actionHotkey(const ActionButtonLook& look) {
    constexpr std::int32_t kOtherSide = 1000;
    // 0 means no hotkey and must be caught first, or a key of the other side would come out as
    // 1000. Hotkey 3 gives 3 on its own side and 1003 on the other.
    if (look.hotkey == 0) return 0;
    return look.hotkeyOnThisSide ? look.hotkey : look.hotkey + kOtherSide;
}

namespace {

// Weapon kinds without a case of their own, and the empty hand, share frame 0.
int mainHandFrame(std::int32_t kind) {
    switch (kind) {
        case 4:
            return 5;
        case 16:
            return 6;
        case 27:
            return 4;
        case 35:
            return 7;
        case 36:
            return 1;
        default:
            return 0;
    }
}

}  // namespace

// The frames are those of the stronger warning, level 2; warningFrame() derives the weaker ones.
// Only the main hand's picture depends on what is worn.
std::array<WarningPlace, kWarningCount> warningPlaces(std::int32_t mainHandKind) {
    return {{{HudWorld::kHelm, 3, 570, 394},
             {HudWorld::kBodyArmour, 2, 570, 426},
             {HudWorld::kOffHand, 0, 602, 426},
             {HudWorld::kMainHand, mainHandFrame(mainHandKind), 538, 426},
             {HudWorld::kBeltPiece, 2, 570, 460}}};
}

int warningFrame(const WarningPlace& place, std::int32_t level) {
    // The weaker pictures lie 8 frames after the stronger ones: a main hand frame of 5 becomes 13,
    // the helm's 3 becomes 11. Any level but 2 ends there, even 0, so pieces without a warning
    // must be skipped before the call.
    if (level == 2) return place.frame;
    return place.piece == HudWorld::kHelm ? 11 : place.frame + 8;
}

// Levels rise as the item wears: 3 to 7 is level 1, 1 and 2 are level 2. From 8 up there is no
// warning, and 0 or less gives none either.
std::int32_t wearWarning(std::int32_t durability) {
    if (durability >= 1 && durability <= 2) return 2;
    if (durability >= 3 && durability <= 7) return 1;
    return 0;
}

std::string experienceLine(std::uint32_t experience) {
    if (experience >= kMaxExperience) return "MAXIMUM EXPERIENCE";
    // Roomy enough: 13 characters of text, at most 10 digits of a 32-bit number and the closing
    // zero make 24.
    char text[48];
    std::snprintf(text, sizeof text, "EXPERIENCE : %u", experience);
    return text;
}

std::string nextLevelLine(std::int32_t level) {
    // The last level has no next one, so the table is not asked; experienceFraction() draws the
    // same line.
    if (level >= experience::kMaxLevel) return "MAXIMUM LEVEL";
    char text[48];
    std::snprintf(text, sizeof text, "NEXT LEVEL : %u", experience::levelEnd(level));
    return text;
}

}  // namespace hud
