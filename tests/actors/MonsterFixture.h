// A lit 20 x 20 floor level with a path finder, the hero standing at (10, 10) as the only
// target, and recording monster services: what the monster tests place their monsters on.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "actors/Monster.h"
#include "actors/MonsterServices.h"
#include "world/CellPosition.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/WorldFixture.h"

namespace testsupport {

// What the monsters asked of the game beyond the world.
struct RecordingMonsterServices : MonsterServices {
    std::int32_t gainKillExperience(std::int32_t type, std::int32_t level,
                                    std::int32_t exp) override {
        calls.push_back("exp " + std::to_string(type));
        return experienceShown;
    }
    void dropMonsterLoot(TilePoint, std::int32_t, std::int32_t, std::int32_t) override {
        calls.push_back("loot");
    }
    void dropUniqueMonsterLoot(TilePoint, std::int32_t, std::int32_t, std::int32_t rolls,
                               std::int32_t bonus) override {
        calls.push_back("unique loot");
    }
    void dropQuestItemOnDeath(TilePoint, std::uint32_t) override { calls.push_back("quest drop"); }
    void giveQuestItem(TilePoint, std::int32_t reward) override {
        calls.push_back("quest item " + std::to_string(reward));
    }
    void playMonsterSpeech(std::int32_t line) override {
        calls.push_back("speech " + std::to_string(line));
    }
    void launchKindBolt(const HitRecord& hit, TilePoint from, TilePoint toward, std::int32_t range,
                        float speed, std::int32_t missileKind) override {
        calls.push_back("bolt " + std::to_string(missileKind) + " range " + std::to_string(range));
        bolts.push_back(hit);
    }
    void launchAcidBolt(const HitRecord& hit, TilePoint from, TilePoint toward, std::int32_t range,
                        float speed) override {
        calls.push_back("acid bolt range " + std::to_string(range));
        bolts.push_back(hit);
    }
    void spawnAcidPool(const HitRecord& hit, TilePoint cell) override {
        calls.push_back("acid pool");
        pools.push_back(hit);
    }
    bool openSpeechDialog(SpeechSource& source) override {
        calls.push_back("speech dialog");
        return true;
    }
    void shootArrow(const HitRecord& physical, const HitRecord& fire, const HitRecord& lightning,
                    const HitRecord& cold, const HitRecord& magic, TilePoint, TilePoint,
                    float) override {
        arrows.push_back(physical);
        fireArrows.push_back(fire);
        sideArrows.push_back({fire, lightning, cold, magic});
    }
    bool has(const std::string& call) const {
        for (const std::string& c : calls) {
            if (c == call) return true;
        }
        return false;
    }
    std::vector<std::string> calls;
    std::vector<HitRecord> arrows;
    std::vector<HitRecord> fireArrows;
    // Each arrow's fire, lightning, cold and magic records.
    std::vector<std::array<HitRecord, 4>> sideArrows;
    std::vector<HitRecord> bolts;
    std::vector<HitRecord> pools;
    std::int32_t experienceShown = 0;
};

class MonsterFixture : public HeroWorldFixture {
  protected:
    void SetUp() override {
        HeroWorldFixture::SetUp();
        level->createPathFinder();
        world->registerHeroTarget();
        LightSource lamp;
        lamp.initAt({1.0f, 1.0f, 1.0f}, 8, cellCentreX({10, 10}), cellCentreY({10, 10}), 10, 10, 0);
        level->addFixedLight(lamp);
        MonsterServices::install(&recorded);
    }
    void TearDown() override {
        MonsterServices::install(nullptr);
        HeroWorldFixture::TearDown();
    }

    // A monster of the class made on the cell and bound to the level, as the world adds it.
    template <class T = Monster>
    T* place(std::int32_t type, TilePoint cell) {
        T* m = new T(type, cell);
        world->add(World::kBind, m);
        return m;
    }
    // Frames of the world until the test holds or the time runs out; false on time out.
    template <class Test>
    bool runUntil(Test test, std::int32_t maxMs = 20000, std::int32_t stepMs = 25) {
        for (std::int32_t t = 0; t < maxMs; t += stepMs) {
            world->update(stepMs);
            if (test()) return true;
        }
        return false;
    }

    RecordingMonsterServices recorded;
};

}  // namespace testsupport
