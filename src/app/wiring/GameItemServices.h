// The item services of the running program: ground graphics from the resource manager, sounds
// through the interface sound set, spells from the spell table.
#pragma once
#include "items/ItemServices.h"

class GameItemServices : public ItemServices {
  public:
    // The one the program installs at start-up.
    static GameItemServices& instance();

    ItemGraphics* groundGraphics(int itemKind) override;
    void playDropSound(int itemKind, std::int32_t x, std::int32_t y) override;
    void playFlipSound(int itemKind) override;
    void playMiscSound(int id) override;
    bool spell(int spellId, ItemSpellFacts& out) const override;
    int spellOfGroup(int group) const override;
    std::int32_t bookRequirement(int spellId, int steps) const override;
    void playInterfaceSound(int itemSound) override;
    void playHeroSpeech(int speechId, int heroClass) override;
    std::int32_t gameDifficulty() const override;
};
