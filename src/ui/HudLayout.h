// The HUD's fixed geometry and tables: its element rectangles, the belt pockets (one rectangle
// for hitting and drawing a pocket), the key table and the orb and experience arithmetic.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "ui/HudWorld.h"
#include "ui/Rect.h"

namespace hud {

// The rectangle every press inside is taken by the HUD.
constexpr Rect kArea{0, 352, 640, 148};

enum Element : int {
    kFirstPocket = 0,  // 0..4 the belt's bottom row
    kCharacterButton = 5,
    kSkillsButton = 6,
    kInventoryButton = 7,
    kSpellBookButton = 8,
    kAutomapButton = 9,
    kQuestLogButton = 10,
    kCraftingButton = 11,
    kMessageButton = 12,
    kTeamButton = 13,
    kMenuButton = 14,
    kOptionsButton = 15,
    kLevelUpButton = 16,
    kLifeOrb = 17,
    kManaOrb = 18,
    kPrimaryButton = 19,
    kSecondaryButton = 20,
    kExperienceBar = 21,
    kBeltArea = 22,
    kElementCount = 23,
};

constexpr int kPocketsPerRow = 5;
constexpr int kRowStep = 30;

struct ElementInfo {
    Rect rect;
    // The panel a release toggles; kToggleNone for the elements acting at once or not at all.
    std::int32_t panel;
    const char* tooltip[2];
};
constexpr std::int32_t kToggleNone = -1;

const ElementInfo& element(int index);
// The first of elements 0 to 21 holding the point; -1 when none does.
int elementAt(std::int32_t x, std::int32_t y);

// Pocket p (0-4) of belt row r (0 the bottom one), in HUD coordinates: the rectangle a press
// or the pointer hits and the belt drawing fills. Its belt index is 5 r + p.
Rect pocketRect(int row, int pocket);
// The belt index under the point among rows 0 to rows - 1; -1 when none.
int pocketAt(std::int32_t x, std::int32_t y, int rows);

// What a key does on the HUD.
enum class KeyAction {
    None,  // not the HUD's key
    Automap,
    Console,
    Escape,
    BeltPocket,   // pocket in KeyRule::value (0-4)
    ActionPopup,  // side in value (0 primary, 1 secondary)
    TogglePanel,  // panel id in value
    Pause,
    Help,
    Welcome,
};
struct KeyRule {
    KeyAction action;
    std::int32_t value;
};
KeyRule keyRule(std::int32_t key);

// The fill of an orb in pixels, 0 to 115: the percent is truncated first.
std::int32_t orbFill(double value, double maximum);
// The experience bar's filled fraction of the way through the hero's level.
double experienceFraction(std::uint32_t experience, std::int32_t level);
// The experience tooltip's two lines.
std::string experienceLine(std::uint32_t experience);
std::string nextLevelLine(std::int32_t level);

// An action button's frame: the ability's type, or 4 (unavailable) while its cooldown runs,
// its cost is beyond the hero or it does not work where the hero is.
std::int32_t actionFrameKind(const ActionButtonLook& look);
// The hotkey label of an action button: the key, 1000 above it (the other colour) when the
// ability is bound to the other button's side, 0 without a key.
std::int32_t actionHotkey(const ActionButtonLook& look);

// Where a worn piece's durability warning stands: x from the canvas's right edge (twice the
// interface margin), y on the screen, and its very-low frame.
struct WarningPlace {
    HudWorld::Piece piece;
    int frame;
    std::int32_t x;
    std::int32_t y;
};
constexpr int kWarningCount = 5;
// Helm, body armour, off hand, main hand (its frame by the weapon's item kind) and belt.
std::array<WarningPlace, kWarningCount> warningPlaces(std::int32_t mainHandKind);
// The frame a warning level (1 low, 2 very low) draws: the helm's low one has a frame of its
// own, the others' are 8 frames on.
int warningFrame(const WarningPlace& place, std::int32_t level);

// The wear warning of a worn item's durability: 2 for 1 or 2, 1 for 3 to 7, else 0.
std::int32_t wearWarning(std::int32_t durability);

constexpr std::uint32_t kMaxExperience = 4293918720u;
constexpr std::int32_t kExperienceBarWidth = 293;

}  // namespace hud
