// A hero for the inventory tests: the plain item user of the item tests behind the inventory's
// host interface, recording the pointer, sounds, drops and quest answers.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "../items/ItemDoubles.h"
#include "hero/InventoryHost.h"
#include "hero/PlayerInventory.h"

namespace carrytest {

// Stands in for the game around a PlayerInventory: it answers the inventory's questions from
// public fields that a test sets, and records the inventory's calls in other fields that the test
// reads back. Construction registers the host with the inventory and destruction unregisters it,
// so the inventory must be built before the host and outlive it.
class Host : public InventoryHost {
  public:
    explicit Host(PlayerInventory& inventory) : inventory_(inventory) {
        inventory.setHost(this);
        // High stats let ordinary gear meet its requirements from the start; a test that wants a
        // refusal lowers one through stats().
        for (int stat :
             {itemstat::kStrength, itemstat::kDexterity, itemstat::kMagic, itemstat::kVitality}) {
            hero_.base[stat].value = 100;
        }
        hero_.base[itemstat::kLevel].value = 50;
    }
    ~Host() override { inventory_.setHost(nullptr); }

    ItemUser* hero() override { return &hero_; }
    // Changes are summed, so a scroll that leaves one place (-1) and enters another (+1) still
    // counts once.
    void scrollCountChanged(int spellId, int delta) override { scrolls[spellId] += delta; }
    bool rightDockInUse() const override { return dockOpen; }
    void closeAbilityPopup() override { ++popupCloses; }
    bool actionBusy() const override { return busy; }
    void showCursorItem(const CursorItemLook& look) override { cursor = look.iconId; }
    void resetCursor() override { cursor = -1; }
    void playBreakSound(int soundId) override { breakSounds.push_back(soundId); }
    // On a refusal the caller's pointer is untouched and it still owns the item; on success the
    // pointer is left null.
    bool dropNearHero(std::unique_ptr<ITM_BASE>& item) override {
        if (!groundHasRoom) return false;
        ground.push_back(std::move(item));
        return true;
    }
    // Looked up with count and at because operator[] would insert and cannot be used in a const
    // method; an unset quest reads as not done, at stage 0.
    bool questDone(int quest) const override { return done.count(quest) && done.at(quest); }
    int questStage(int quest) const override { return stages.count(quest) ? stages.at(quest) : 0; }

    itemtest::FakeHero& stats() { return hero_; }

    std::map<int, int> scrolls;
    bool dockOpen = false;
    bool busy = false;
    int popupCloses = 0;
    int cursor = -1;
    std::vector<int> breakSounds;
    bool groundHasRoom = true;
    std::vector<std::unique_ptr<ITM_BASE>> ground;
    std::map<int, bool> done;
    std::map<int, int> stages;

  private:
    PlayerInventory& inventory_;
    itemtest::FakeHero hero_;
};

}  // namespace carrytest
