// What the hero's inventory asks of the game, answered for the Player: the hero as the items
// see it, the docks, the held item as the pointer, the break sound, the ground, the quests and
// the scroll counts.
#pragma once
#include <memory>

#include "app/wiring/HeroItemUser.h"
#include "hero/InventoryHost.h"

class Player;

class HeroInventoryHost : public InventoryHost {
  public:
    explicit HeroInventoryHost(Player& hero);

    // The process's one, made for Player::instance() and installed as its inventory's host and
    // as the items' active hero.
    static void installForTheHero();

    ItemUser* hero() override { return &user_; }
    void scrollCountChanged(int spellId, int delta) override;

    bool rightDockInUse() const override;
    void closeAbilityPopup() override;
    bool actionBusy() const override;
    void showCursorItem(const CursorItemLook& look) override;
    void resetCursor() override;
    void playBreakSound(int soundId) override;
    bool dropNearHero(std::unique_ptr<ITM_BASE>& item) override;
    bool questDone(int quest) const override;
    int questStage(int quest) const override;

  private:
    Player& hero_;
    HeroItemUser user_;
};
