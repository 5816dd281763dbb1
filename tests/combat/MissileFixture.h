// A lit 20 x 20 floor level with its world for missiles, targets that accept or refuse hits,
// a recorder of the missiles' sounds, and helpers that fly a missile frame by frame.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "combat/ActionManager.h"
#include "combat/Missile.h"
#include "combat/MissileSounds.h"
#include "world/EffectFixture.h"
#include "world/MapEffect.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/assets/ResourceManager.h"

namespace testsupport {

class StubTarget : public HitTarget {
  public:
    explicit StubTarget(TilePoint at, bool accepts = true, std::uint32_t category = 0)
        : at(at), accepts(accepts), category(category) {}
    bool takeHit(const HitRecord& hit) override {
        hits.push_back(hit);
        return accepts;
    }
    std::uint32_t targetCategory() const override { return category; }
    TilePoint cell() const override { return at; }
    bool isDead() const override { return false; }

    TilePoint at;
    bool accepts;
    std::uint32_t category;
    std::vector<HitRecord> hits;
};

struct PlayedSound {
    std::int32_t id;
    float pitch;
    bool keep;
    float x;
    float y;
};

class SoundRecorder : public MissileSounds {
  public:
    void playMisc(std::int32_t id, float pitch, bool keep, float x, float y) override {
        played.push_back({id, pitch, keep, x, y});
    }
    void playItemFlat(std::int32_t id, float pitch) override { items.push_back({id, pitch}); }
    std::vector<std::int32_t> ids() const {
        std::vector<std::int32_t> out;
        for (const PlayedSound& s : played) out.push_back(s.id);
        return out;
    }
    std::vector<PlayedSound> played;
    std::vector<std::pair<std::int32_t, float>> items;
};

// A hit of one kind of damage and its strength.
inline HitRecord part(std::uint32_t kind, std::int32_t strength) {
    HitRecord hit;
    hit.damageKind = kind;
    hit.damageArg0 = strength;
    return hit;
}

class MissileFixture : public EffectFixture {
  protected:
    void SetUp() override {
        EffectFixture::SetUp();
        MissileSounds::install(&sounds);
        ActionManager::instance().attachLevel(*level);
    }
    void TearDown() override {
        ActionManager::instance().detachLevel();
        MissileSounds::install(nullptr);
        stubs.clear();
        EffectFixture::TearDown();
        // A monster bound to the level makes the resource manager, whose loads would fail in
        // the next test without archives.
        if (ResourceManager::existing()) ResourceManager::destroyInstance();
    }

    StubTarget& place(TilePoint c, bool accepts = true, std::uint32_t category = 0) {
        stubs.push_back(std::make_unique<StubTarget>(c, accepts, category));
        level->grid().cellAt(c)->target = stubs.back().get();
        return *stubs.back();
    }
    void block(TilePoint c) { level->grid().cellAt(c)->flags |= kCellBlocksMissiles; }
    // Every cell in the hero's sight region.
    void seeAll() {
        for (int x = 0; x < level->grid().widthCells(); ++x) {
            for (int y = 0; y < level->grid().heightCells(); ++y) {
                level->sight()->setFlagsAt(x, y, kSightVisited);
            }
        }
    }
    // The world's passes over its missiles until all have finished (or the frame limit).
    void flyAll(std::int32_t dt = 10, int frames = 2000) {
        for (int i = 0; i < frames && world->missiles().count() > 0; ++i) {
            world->updateMissiles(dt);
        }
    }
    // The effects left for the next frame.
    std::vector<MapEffect*> leftEffects() const {
        std::vector<MapEffect*> out;
        const auto& pending = world->effects().pending();
        for (std::int32_t i = 0; i < pending.count(); ++i) out.push_back(pending[i]);
        return out;
    }
    std::vector<MapMissile*> pendingMissiles() const {
        std::vector<MapMissile*> out;
        const auto& pending = world->missiles().pending();
        for (std::int32_t i = 0; i < pending.count(); ++i) out.push_back(pending[i]);
        return out;
    }

    SoundRecorder sounds;
    std::vector<std::unique_ptr<StubTarget>> stubs;
};

}  // namespace testsupport
