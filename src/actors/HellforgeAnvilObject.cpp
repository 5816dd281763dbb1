// The hellforge anvil: the quest's blade laid on it, the hammer's blow and the forged reward.
#include "actors/HellforgeAnvilObject.h"

#include <memory>

#include "actors/ObjectServices.h"
#include "common/Geometry.h"
#include "hero/Player.h"
#include "world/HitRecord.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/World.h"
#include "world/assets/ObjectGraphics.h"

namespace {

constexpr std::int32_t kDirectAttack = 1;

}  // namespace

void HellforgeAnvilObject::bindToLevel(Level& bindTo) {
    beginBinding(bindTo);
    reset();
    bound = true;
}

// Also called by bindToLevel, so a fresh binding and a later reset both leave the anvil
// registered, blocking its cell and usable.
void HellforgeAnvilObject::reset() {
    registerTarget();
    blockCell(location);
    state = 1;
}

// Lets only a direct physical blow with a known attacker at distance exactly 1 work the anvil,
// then passes on the result of operate.
bool HellforgeAnvilObject::takeHit(const HitRecord& hit) {
    if (hit.attackType != kDirectAttack || !hit.has(hitflag::kPhysical) || !hit.attacker)
        return false;
    if (tileDistance(hit.attacker->cell(), location) != 1) return false;
    return operate(&Player::instance().presence);
}

// Works in two calls, told apart by the quest's stage: at 4 the blade is taken and the stage
// becomes 5, at 5 the hammer forges and it becomes 6. Any other stage returns false. The hero
// passed in is ignored in favour of the player instance.
bool HellforgeAnvilObject::operate(MapHero*) {
    Player& hero = Player::instance();
    QuestLog& quests = hero.quests;
    if (!quests.isStarted(kQuest)) return false;
    ObjectServices& services = ObjectServices::current();
    const std::int32_t variant = quests.stage(kQuest);
    if (variant == kBladeVariant) {
        // Without the blade in his pack there is nothing to lay on the anvil.
        std::unique_ptr<ITM_BASE> blade = hero.inventory.takeItemById(quests.extra(kQuest));
        if (!blade) return false;
        // The blade has left the pack and is destroyed here; the quest's stage alone remembers it.
        blade.reset();
        quests.setStage(kQuest, kHammerVariant);
        services.playItemTypeSound(kAnvilItemSound);
        refFlags |= kAttackedFlag;
        frame = 1;
        return true;
    }
    if (variant != kHammerVariant) return false;
    const ITM_BASE* held = hero.inventory.equipped(PlayerInventory::kMainHand);
    // An empty hand fails silently; only a wrong item in it brings the hero's remark.
    if (!held) return false;
    if (held->baseId != kHammerBase) {
        services.playHeroSpeech(kWrongToolSpeech);
        return false;
    }
    // The hammer is used up by the blow.
    hero.inventory.unequip(PlayerInventory::kMainHand).reset();
    // With the stage at 6, a later blow fails the stage check, so the reward is given once.
    quests.setStage(kQuest, kForgedVariant);
    services.playItemSound(kForgeItemSound, 0, 0);
    services.playMiscSound(kForgeMiscSound, false, 0, 0);
    quests.advance(kQuest);
    quests.giveRewardItem(location, kQuest, kRewardLevel);
    quests.complete(kQuest);
    if (World* w = world()) w->spawnEffect(kForgeEffect, false, location);
    refFlags &= static_cast<std::uint8_t>(~kAttackedFlag);
    if (level && level->events()) level->events()->fire(kForgeEvent);
    services.playHeroSpeech(kForgedSpeech);
    frame = 0;
    return true;
}

// Half the picture's height, or 0 while no graphics are loaded.
std::int32_t HellforgeAnvilObject::labelHeight() const {
    const std::int32_t h = graphics ? graphics->frameHeight() : 0;
    return h / 2;
}
