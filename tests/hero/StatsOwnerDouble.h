// An owner of the hero's stats that counts level-ups, equipment re-checks and light updates,
// keeps the level-up notice, the spells dropped from the quick slots, the sounds played and the
// forms worn, and answers the shield wall's stacks, the one-handed grip and the difficulty from
// plain fields, with an attack of a set length.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "hero/StatsOwner.h"

namespace herotest {

struct OwnerDouble : StatsOwner {
    void onLevelUp() override { ++levelUps; }
    void recheckEquipment() override { ++rechecks; }
    void setLevelUpNotice(bool shown) override { notice = shown; }
    std::int32_t timedEffectStacks(std::int32_t effect) const override {
        return effect == 6 ? shieldWallStacks : 0;
    }
    bool wieldsOneHandedAlone() const override { return oneHandedAlone; }
    std::int32_t gameDifficulty() const override { return difficulty; }
    void updateLightRadius() override { ++lightUpdates; }
    void removeQuickSlotSpell(std::int32_t spell) override { droppedSpells.push_back(spell); }
    void playInterfaceSound(std::int32_t id) override { sounds.push_back(id); }
    void wearMonsterForm(std::int32_t form, std::int32_t appearance) override {
        forms.push_back({form, appearance});
    }
    std::int32_t attackDurationMs(std::int32_t mode, double speed) const override {
        lastDurationMode = mode;
        lastDurationSpeed = speed;
        return attackMs;
    }

    int levelUps = 0;
    int rechecks = 0;
    bool notice = false;
    std::int32_t shieldWallStacks = 0;
    bool oneHandedAlone = false;
    std::int32_t difficulty = 0;
    int lightUpdates = 0;
    std::vector<std::int32_t> droppedSpells;
    std::vector<std::int32_t> sounds;
    std::vector<std::pair<std::int32_t, std::int32_t>> forms;
    std::int32_t attackMs = 0;
    mutable std::int32_t lastDurationMode = -1;
    mutable double lastDurationSpeed = 0;
};

}  // namespace herotest
