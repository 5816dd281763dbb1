// What a monster asks of parts of the game it may not reach itself: the hero's reward for a
// kill, the loot drops, the quest items, the shared voice, the screen shake and the spell
// launchers. The roof installs the real ones; until then each answers with the least it can.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"

struct HitRecord;
class SpeechSource;

class MonsterServices {
  public:
    virtual ~MonsterServices() = default;

    // The installed services, or the plain defaults.
    static MonsterServices& current();
    // Null goes back to the defaults; the caller keeps ownership.
    static void install(MonsterServices* services);

    // The experience the hero shows for the kill (0: none, nothing shown).
    virtual std::int32_t gainKillExperience(std::int32_t type, std::int32_t level,
                                            std::int32_t exp) {
        return 0;
    }
    virtual void dropMonsterLoot(TilePoint cell, std::int32_t treasure, std::int32_t mapValue,
                                 std::int32_t count) {}
    // A magic-find bonus rides on the unique's drop only.
    virtual void dropUniqueMonsterLoot(TilePoint cell, std::int32_t treasure, std::int32_t mapValue,
                                       std::int32_t rolls, std::int32_t magicFindBonus) {}
    virtual void dropSpecialMonsterLoot(TilePoint cell, std::int32_t treasure,
                                        std::int32_t mapValue) {}
    virtual void dropQuestItemOnDeath(TilePoint cell, std::uint32_t category) {}
    virtual void giveQuestItem(TilePoint cell, std::int32_t reward) {}
    // A line of the unique monsters' speech table on the shared sound set.
    virtual void playMonsterSpeech(std::int32_t line) {}
    virtual void shakeScreen(std::int32_t strength, double seconds) {}
    // Closes every panel and opens the monster speech dialog with the source, which starts the
    // talk; false when there is no dialog to open.
    virtual bool openSpeechDialog(SpeechSource& source) { return false; }

    // The spell launchers the enchantments fire.
    virtual void launchWaveRing(const HitRecord& hit, TilePoint from, std::int32_t count) {}
    virtual void launchChargedBolts(const HitRecord& hit, TilePoint from, TilePoint toward,
                                    std::int32_t value, std::int32_t bolts, float speed) {}
    virtual void spawnEffectPair(const HitRecord& hit, TilePoint at, std::int32_t a,
                                 std::int32_t b) {}
    virtual void launchBolt(const HitRecord& hit, TilePoint from, TilePoint toward,
                            std::int32_t range, float speed) {}
    // A bolt of the missile kind (the arrows' bolt kinds 27, 28 and 29).
    virtual void launchKindBolt(const HitRecord& hit, TilePoint from, TilePoint toward,
                                std::int32_t range, float speed, std::int32_t missileKind) {}
    // The acid bolt, which leaves an acid pool where it ends.
    virtual void launchAcidBolt(const HitRecord& hit, TilePoint from, TilePoint toward,
                                std::int32_t range, float speed) {}
    // An acid pool on the cell.
    virtual void spawnAcidPool(const HitRecord& hit, TilePoint cell) {}
    // The archers' arrow: the physical record and the fire, lightning, cold and magic ones.
    virtual void shootArrow(const HitRecord& physical, const HitRecord& fire,
                            const HitRecord& lightning, const HitRecord& cold,
                            const HitRecord& magic, TilePoint from, TilePoint toward, float speed) {
    }
    // The timed map effects that are not the world's own: a burning or poisonous patch (mode 0)
    // and a lit state (mode 1).
    virtual void spawnTimedEffect(std::int32_t mode, std::int32_t graphic, const HitRecord& hit,
                                  TilePoint cell, std::int32_t a, std::int32_t b) {}
};
