// What the HUD reads of the hero and asks of the game: the orbs' values, experience, belt,
// action buttons and durability warnings, and the automap. The game installs its own; tests
// hand the HUD a double.
#pragma once
#include <cstdint>

class ITM_BASE;
class RenderContext;

// One action button's look.
struct ActionButtonLook {
    bool present = false;   // the quick slot holds an ability
    std::int32_t type = 0;  // 0 skill, 1 spell, 2 scroll, 3 charged item
    std::int32_t icon = 0;  // cell of the large ability icons
    std::int32_t iconColour = -1;
    std::int32_t cooldownMs = 0;  // remaining; 0 or below when ready
    bool affordable = true;       // the cost fits the hero's life or mana
    bool usableHere = true;       // not in the town, or the ability works there
    std::int32_t hotkey = 0;      // 1-8, 0 none
    bool hotkeyOnThisSide = true;
};

class HudWorld {
  public:
    virtual ~HudWorld() = default;

    virtual double life() const = 0;
    virtual double maxLife() const = 0;
    virtual double mana() const = 0;
    virtual double maxMana() const = 0;
    virtual std::uint32_t experience() const = 0;
    virtual std::int32_t level() const = 0;
    virtual bool canSpendAttributePoints() const = 0;

    // The belt's rows beyond the first that the hero's belt allows.
    virtual int extraBeltRows() const = 0;
    // The item of a belt index (5 x row + pocket); null for an empty pocket.
    virtual const ITM_BASE* beltItem(int index) const = 0;
    // Whether the hero meets the item's requirements.
    virtual bool meetsRequirements(const ITM_BASE& item) const = 0;
    // Uses the item of a bottom-row pocket (0-4), as the belt keys do.
    virtual void useBeltPocket(int pocket) = 0;
    // A press on a belt pocket: left with or without an item on the cursor, right to use.
    virtual void pressBeltPocket(int index, bool right, bool shift, bool ctrl) = 0;

    // The primary (0) or secondary (1) action button.
    virtual ActionButtonLook actionButton(int side) const = 0;
    // The worn pieces whose wear the HUD warns of.
    enum Piece : int { kHelm, kBodyArmour, kBeltPiece, kOffHand, kMainHand, kPieceCount };
    // 0 none, 1 low (durability 3-7), 2 very low (1-2).
    virtual std::int32_t durabilityWarning(Piece piece) const = 0;
    // The item kind of the main hand, which picks its warning icon.
    virtual std::int32_t mainHandKind() const = 0;

    // Shows or hides the automap, recentred when it is shown.
    virtual void toggleAutomap() = 0;

    // Item icon n with its top-left at (x, y).
    virtual void drawItemIcon(RenderContext* context, const ITM_BASE& item, int x, int y,
                              bool highlighted) = 0;
};
