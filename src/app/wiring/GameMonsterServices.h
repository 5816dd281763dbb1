// The running program's answers to what a monster asks: the loot manager's drops and quest
// rewards, the monsters' speech, the screen shake and the action manager's launchers.
#pragma once
#include "actors/MonsterServices.h"

// Holds no fields: each call is passed on to a manager shared by the whole run, so one instance
// serves all monsters.
class GameMonsterServices : public MonsterServices {
  public:
    // The one the program installs at start-up.
    static GameMonsterServices& instance();

    std::int32_t gainKillExperience(std::int32_t type, std::int32_t level,
                                    std::int32_t exp) override;
    void dropMonsterLoot(TilePoint cell, std::int32_t treasure, std::int32_t mapValue,
                         std::int32_t count) override;
    // The bonus comes on top of whatever the loot manager already has, and is not in force for
    // later drops.
    void dropUniqueMonsterLoot(TilePoint cell, std::int32_t treasure, std::int32_t mapValue,
                               std::int32_t rolls, std::int32_t magicFindBonus) override;
    void dropSpecialMonsterLoot(TilePoint cell, std::int32_t treasure,
                                std::int32_t mapValue) override;
    // The category is converted to a signed int on its way to the loot manager.
    void dropQuestItemOnDeath(TilePoint cell, std::uint32_t category) override;
    void giveQuestItem(TilePoint cell, std::int32_t reward) override;
    void playMonsterSpeech(std::int32_t line) override;
    // Does nothing while no level is attached to the action manager.
    void shakeScreen(std::int32_t strength, double seconds) override;
    bool openSpeechDialog(SpeechSource& source) override;

    // The launchers from here on need the action manager. Where one takes both points, the start
    // comes before the target, whatever order the manager itself uses.
    void launchWaveRing(const HitRecord& hit, TilePoint from, std::int32_t count) override;
    void launchChargedBolts(const HitRecord& hit, TilePoint from, TilePoint toward,
                            std::int32_t value, std::int32_t bolts, float speed) override;
    void spawnEffectPair(const HitRecord& hit, TilePoint at, std::int32_t a,
                         std::int32_t b) override;
    void launchBolt(const HitRecord& hit, TilePoint from, TilePoint toward, std::int32_t range,
                    float speed) override;
    // Unlike launchBolt and launchAcidBolt, this lets the caller name the missile kind.
    void launchKindBolt(const HitRecord& hit, TilePoint from, TilePoint toward, std::int32_t range,
                        float speed, std::int32_t missileKind) override;
    void launchAcidBolt(const HitRecord& hit, TilePoint from, TilePoint toward, std::int32_t range,
                        float speed) override;
    void spawnAcidPool(const HitRecord& hit, TilePoint cell) override;
    void shootArrow(const HitRecord& physical, const HitRecord& fire, const HitRecord& lightning,
                    const HitRecord& cold, const HitRecord& magic, TilePoint from, TilePoint toward,
                    float speed) override;
    // The graphic counts in mode 0 only. With no level bound, no effect is made.
    void spawnTimedEffect(std::int32_t mode, std::int32_t graphic, const HitRecord& hit,
                          TilePoint cell, std::int32_t a, std::int32_t b) override;
};
