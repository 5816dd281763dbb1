// What the character stats ask of the hero that owns them: its reactions to level-ups and
// attribute changes, and the few facts of its equipment and timed effects the formulas read.
#pragma once
#include <cstdint>

class StatsOwner {
  public:
    virtual ~StatsOwner() = default;
    // After each level gained: the hero's sounds, quests and equipment follow.
    virtual void onLevelUp() {}
    // After the attributes changed: worn items re-test their requirements.
    virtual void recheckEquipment() {}
    // The level-up notice of the HUD's level-up button.
    virtual void setLevelUpNotice(bool /*shown*/) {}
    // The stack count of a running timed effect, 0 when it does not run.
    virtual std::int32_t timedEffectStacks(std::int32_t /*effect*/) const { return 0; }
    // A one-handed weapon in the main hand and nothing in the off hand.
    virtual bool wieldsOneHandedAlone() const { return false; }
    // Puts on monster form 0..38 drawn in the appearance's colours, refused while one is worn;
    // -1 gives the hero its own look back.
    virtual void wearMonsterForm(std::int32_t /*form*/, std::int32_t /*appearance*/) {}
    // The hero's light follows its light radius entry.
    virtual void updateLightRadius() {}
    // A spell the hero no longer has leaves the quick slots.
    virtual void removeQuickSlotSpell(std::int32_t /*spell*/) {}
    // A misc sound of the interface, played once.
    virtual void playInterfaceSound(std::int32_t /*id*/) {}
    // The time in ms of one attack (mode 2) or cast (mode 4) at a speed factor.
    virtual std::int32_t attackDurationMs(std::int32_t /*mode*/, double /*speed*/) const {
        return 0;
    }
    // The game's difficulty 0..3 at the time of asking.
    virtual std::int32_t gameDifficulty() const { return 0; }
};
