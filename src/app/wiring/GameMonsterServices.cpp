// Monster services over the loot manager, the shared sound set, the level services' screen shake
// and the action manager bound to the level in play.
#include "app/wiring/GameMonsterServices.h"

#include "actors/SpeechSource.h"
#include "audio/SoundSet.h"
#include "combat/ActionManager.h"
#include "hero/Player.h"
#include "items/LootManager.h"
#include "world/Level.h"
#include "world/LevelServices.h"
#include "world/MapEffects.h"
#include "world/World.h"

namespace {

// A monster's own arrow is one arrow that pierces nothing.
constexpr std::int32_t kSingleArrow = 1;
constexpr std::int32_t kNoPierce = 0;
// The lightning enchantment's flash is a lit effect in its striking state.
constexpr std::int32_t kStrikingLight = 2;

}  // namespace

// Built on first use and kept until exit, so the pointer installed by the level services stays
// good.
GameMonsterServices& GameMonsterServices::instance() {
    static GameMonsterServices services;
    return services;
}

// The player works out the gain; its answer is returned unchanged.
std::int32_t GameMonsterServices::gainKillExperience(std::int32_t type, std::int32_t level,
                                                     std::int32_t exp) {
    return Player::instance().gainKillExperience(type, level, exp);
}

void GameMonsterServices::dropMonsterLoot(TilePoint cell, std::int32_t treasure,
                                          std::int32_t mapValue, std::int32_t count) {
    LootManager::instance().dropMonsterLoot(cell, treasure, mapValue, count);
}

void GameMonsterServices::dropUniqueMonsterLoot(TilePoint cell, std::int32_t treasure,
                                                std::int32_t mapValue, std::int32_t rolls,
                                                std::int32_t magicFindBonus) {
    // The loot manager is shared by all drops, so the bonus must be added before the drop and
    // taken off after it. With 20 already set and a bonus of 50, this drop sees 70 and the next
    // one 20 again.
    LootManager& loot = LootManager::instance();
    // The named unique's bonus lasts for its own drop only.
    loot.magicFindBonus += magicFindBonus;
    loot.dropUniqueMonsterLoot(cell, treasure, mapValue, rolls);
    // Subtracting the same amount, rather than writing back a saved value, keeps a change made to
    // the bonus during the drop.
    loot.magicFindBonus -= magicFindBonus;
}

void GameMonsterServices::dropSpecialMonsterLoot(TilePoint cell, std::int32_t treasure,
                                                 std::int32_t mapValue) {
    LootManager::instance().dropSpecialMonsterLoot(cell, treasure, mapValue);
}

void GameMonsterServices::dropQuestItemOnDeath(TilePoint cell, std::uint32_t category) {
    LootManager::instance().dropQuestItemOnDeath(cell, static_cast<int>(category));
}

// The reward is dropped at the cell through the loot manager; nothing is handed to the hero here.
void GameMonsterServices::giveQuestItem(TilePoint cell, std::int32_t reward) {
    LootManager::instance().dropRewardItem(0, cell, reward);
}

void GameMonsterServices::playMonsterSpeech(std::int32_t line) {
    SoundSet::globalInstance().playMonsterSpeech(line);
}

// The level is found through the action manager, so no shake happens while no level is attached.
// The seconds value is narrowed to float and arrives as the decay argument of startScreenShake.
void GameMonsterServices::shakeScreen(std::int32_t strength, double seconds) {
    // The level's own shake, which minds the screen-shake option.
    if (Level* level = ActionManager::instance().level()) {
        level->services().startScreenShake(strength, static_cast<float>(seconds));
    }
}

// The return value is the speech host's own answer, passed on as it is.
bool GameMonsterServices::openSpeechDialog(SpeechSource& source) {
    // Without the dialog a talking monster still moves its quest on and turns hostile in time.
    return MonsterSpeechHost::speakOrEnd(source);
}

void GameMonsterServices::launchWaveRing(const HitRecord& hit, TilePoint from, std::int32_t count) {
    ActionManager::instance().launchWaveRing(hit, from, count);
}

// The action manager takes the target first, then the hit and the start. Both points are
// TilePoints, so swapping them would still compile and send the bolts the wrong way.
void GameMonsterServices::launchChargedBolts(const HitRecord& hit, TilePoint from, TilePoint toward,
                                             std::int32_t value, std::int32_t bolts, float speed) {
    ActionManager::instance().launchChargedBolts(toward, hit, from, value, bolts, speed);
}

void GameMonsterServices::spawnEffectPair(const HitRecord& hit, TilePoint at, std::int32_t a,
                                          std::int32_t b) {
    ActionManager::instance().spawnEffectPair(hit, at, a, b);
}

// Shares its launcher with launchAcidBolt; the two calls differ in the last flag alone, false here
// and true there.
void GameMonsterServices::launchBolt(const HitRecord& hit, TilePoint from, TilePoint toward,
                                     std::int32_t range, float speed) {
    ActionManager::instance().launchBoltWithSound(toward, hit, from, range, speed, false);
}

// The missile kind is the caller's choice, so this uses the plain launchBolt, which takes a kind
// where launchBoltWithSound takes a flag.
void GameMonsterServices::launchKindBolt(const HitRecord& hit, TilePoint from, TilePoint toward,
                                         std::int32_t range, float speed,
                                         std::int32_t missileKind) {
    ActionManager::instance().launchBolt(toward, hit, from, range, speed, missileKind);
}

void GameMonsterServices::launchAcidBolt(const HitRecord& hit, TilePoint from, TilePoint toward,
                                         std::int32_t range, float speed) {
    ActionManager::instance().launchBoltWithSound(toward, hit, from, range, speed, true);
}

// The pool stands on one cell, so there is no target or speed; note that the cell goes before the
// hit in this call.
void GameMonsterServices::spawnAcidPool(const HitRecord& hit, TilePoint cell) {
    ActionManager::instance().spawnEffect(cell, hit);
}

// The start goes before the target here, the reverse of the bolt launchers. The five records share
// one type, so their order, physical, fire, lightning, cold, magic, is not checked by the
// compiler.
void GameMonsterServices::shootArrow(const HitRecord& physical, const HitRecord& fire,
                                     const HitRecord& lightning, const HitRecord& cold,
                                     const HitRecord& magic, TilePoint from, TilePoint toward,
                                     float speed) {
    ActionManager::instance().shootArrowFan(from, toward, physical, fire, lightning, cold, magic,
                                            kSingleArrow, speed, kNoPierce);
}

void GameMonsterServices::spawnTimedEffect(std::int32_t mode, std::int32_t graphic,
                                           const HitRecord& hit, TilePoint cell, std::int32_t a,
                                           std::int32_t b) {
    ActionManager& actions = ActionManager::instance();
    // The level pointer is dereferenced on the next line, so this test must come first. Without a
    // bound level the call does nothing.
    if (!actions.isBound()) return;
    Level& level = *actions.level();
    MapEffect* effect = nullptr;
    // Mode 0 makes a sounding effect with the given graphic. Every other mode makes a lit one and
    // ignores graphic; a and b reach both kinds.
    if (mode == 0) {
        effect = new SoundingEffect(graphic, cell, level, hit, a, b, false);
    } else {
        // Held by its own type so that setState can be called on it before it is stored as a plain
        // MapEffect.
        auto* light = new LitStateEffect(cell, level, hit);
        light->setState(kStrikingLight, a, b);
        effect = light;
    }
    // The effect is handed over as a raw pointer to the world's pending list, and this function
    // neither keeps nor deletes it. It is added last, once its state is set.
    actions.world()->add(World::kPending, effect);
}
