// What the hero's inventory asks of the game around it: the hero as items see it, the panels, the
// mouse pointer, the break sound, the ground and the quest log.
#pragma once
#include <memory>

#include "hero/ItemGridOwner.h"

class ITM_BASE;
class ItemUser;

// How the held item is drawn as the mouse pointer.
struct CursorItemLook {
    int iconId = 0;
    bool outline = true;
    float tint[4] = {1, 1, 1, 1};
    float outlineColour[4] = {0, 0, 0, 0};
    int colourMixId = -1;
};

class InventoryHost : public ItemGridOwner {
  public:
    // The hero the worn items act on; null while there is none.
    virtual ItemUser* hero() = 0;
    const ItemUser* wearer() const override { return const_cast<InventoryHost*>(this)->hero(); }

    // A panel sits in the right dock (where the inventory panel opens).
    virtual bool rightDockInUse() const { return false; }
    // Closes the ability popup when the centre dock shows it.
    virtual void closeAbilityPopup() {}
    // The hero is in the middle of an action that a weapon swap must not break.
    virtual bool actionBusy() const { return false; }
    virtual void showCursorItem(const CursorItemLook& look) {}
    virtual void resetCursor() {}
    // An item of the hero's broke; unless the sounds are muted its sound plays.
    virtual void playBreakSound(int soundId) {}
    // Drops the item on the ground at or near the hero; false (item kept) when nowhere fits.
    virtual bool dropNearHero(std::unique_ptr<ITM_BASE>& item) { return false; }
    // Quest progress of the current difficulty.
    virtual bool questDone(int quest) const { return false; }
    virtual int questStage(int quest) const { return 0; }
};
