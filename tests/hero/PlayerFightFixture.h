// A warrior standing on a map double in a dungeon, a target double that records the hits it
// is handed, and the helpers the fight tests share.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HeroMapDouble.h"
#include "common/Geometry.h"
#include "common/LogicTime.h"
#include "common/Random.h"
#include "common/Singletons.h"
#include "hero/AbilityTables.h"
#include "hero/ActionManagerPort.h"
#include "hero/HeroScreenPort.h"
#include "hero/Player.h"
#include "render/base/ScreenOffsets.h"
#include "world/GroundItem.h"
#include "world/HitRecord.h"
#include "world/HitTarget.h"

namespace testsupport {

// A monster as the hero's blows and the take-hit see it.
struct TargetDouble : HitTarget {
    explicit TargetDouble(TilePoint at) : at(at) {}
    bool takeHit(const HitRecord& hit) override {
        hits.push_back(hit);
        return accepts;
    }
    std::uint32_t targetCategory() const override { return 0; }
    TilePoint cell() const override { return at; }
    bool isDead() const override { return false; }
    void gainLifeFromHit(double amount, bool) override { lifeStolen += amount; }
    void gainManaFromHit(double amount, bool) override { manaStolen += amount; }
    const OnHitStatEffect* onHitStatEffects(std::int32_t& count) const override {
        count = static_cast<std::int32_t>(curses.size());
        return curses.empty() ? nullptr : curses.data();
    }

    TilePoint at;
    bool accepts = true;
    std::vector<HitRecord> hits;
    std::vector<OnHitStatEffect> curses;
    double lifeStolen = 0;
    double manaStolen = 0;
};

// The map double with what the hero's fighting asks of it: targets by cell, and a journal of
// the effects, sounds, cries, texts and dropped items it made.
struct FightMap : HeroMapDouble {
    struct Spawned {
        std::int32_t element;
        HitRecord hit;
        TilePoint cell;
    };
    void playSound(std::int32_t id, float, std::int32_t, std::int32_t) override {
        sounds.push_back(id);
    }
    void playHeroCry(std::int32_t, std::int32_t kind, std::int32_t, std::int32_t) override {
        cries.push_back(kind);
    }
    void showFloatingText(const std::string& text, std::int32_t, std::int32_t, std::int32_t,
                          std::int32_t) override {
        texts.push_back(text);
    }
    HitTarget* targetAt(TilePoint c) override {
        auto it = targets.find(key(c));
        return it == targets.end() ? nullptr : it->second;
    }
    void spawnHitEffect(std::int32_t element, const HitRecord& hit, TilePoint c) override {
        effects.push_back({element, hit, c});
    }
    void spawnObject(std::int32_t type, TilePoint) override { objects.push_back(type); }
    std::int32_t mapValue() const override { return value; }
    void revealLevelMap() override { note("reveal"); }
    bool dropItem(GroundItem& item, TilePoint from) override {
        dropped.emplace_back(&item);
        droppedFrom.push_back(from);
        return true;
    }

    std::map<int, HitTarget*> targets;
    std::vector<Spawned> effects;
    std::vector<std::int32_t> sounds;
    std::vector<std::int32_t> cries;
    std::vector<std::int32_t> objects;  // looped animation objects spawned
    std::vector<std::string> texts;
    std::vector<std::unique_ptr<GroundItem>> dropped;
    std::vector<TilePoint> droppedFrom;
    std::int32_t value = 1;
};

struct FightHero : Player {};

class PlayerFightTest : public ::testing::Test {
  protected:
    void SetUp() override {
        singletons::destroyAll();
        // The hero fights with the empty tables and no action manager or screen, whatever a
        // game made earlier in the process left installed.
        AbilityTables::install(nullptr);
        ActionManagerPort::install(nullptr);
        HeroScreenPort::install(nullptr);
        ScreenOffsets::setUp(800, 600, 800, 600);
        hero.setUp("FIGHTER", {1, 0});
        hero.bindMap(&map);
        hero.cell = start;
        hero.resetActionState();
        hero.stats.life = hero.stats.maxLife();
        hero.stats.mana = hero.stats.maxMana();
    }
    void TearDown() override {
        ScreenOffsets::release();
        singletons::destroyAll();
    }

    void frame(std::int32_t ms) {
        logictime::TickScope tick(ms);
        hero.update();
    }
    // A plain hit of a damage kind and amount from the attacker, of attack type 16.
    static HitRecord hitOf(std::uint32_t kind, std::int32_t amount, HitTarget* attacker) {
        HitRecord hit;
        hit.attacker = attacker;
        hit.attackType = attacktype::kMissile;
        hit.damageKind = kind;
        hit.callback = [](std::int32_t a, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
            return double(a);
        };
        hit.damageArg0 = amount;
        hit.attackerLevel = 1;
        return hit;
    }
    // Sets the total armour value the hit chances read.
    void setArmour(std::int32_t armour) {
        hero.stats.bonus[CharacterStats::Armour].value += armour - hero.stats.armourValue();
    }

    FightMap map;
    FightHero hero;
    TilePoint start{10, 10};
};

}  // namespace testsupport
