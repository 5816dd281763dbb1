// One blow of the hero resolved against a monster in front of him, and one monster hit the hero
// takes: each with its rolls, records, resistances, mana shield and reactions.
#include <benchmark/benchmark.h>

#include "common/Geometry.h"
#include "hero/HeroMap.h"
#include "hero/Player.h"
#include "world/HitRecord.h"
#include "world/HitTarget.h"

namespace {

// An open dungeon floor with one monster beside the hero.
class OpenFloor : public HeroMap {
  public:
    // Keeps only a reference, so the monster must outlive the map; both benchmarks declare it
    // first.
    explicit OpenFloor(HitTarget& monster) : monster_(monster) {}
    std::int32_t levelNumber() const override { return 1; }
    bool contains(TilePoint) const override { return true; }
    bool isCellFree(TilePoint, std::uint32_t) const override { return true; }
    // Says yes without recording anything, and the flag setters are empty too, so no pass changes
    // the floor for the next one.
    bool tryOccupyCell(TilePoint, std::uint32_t) override { return true; }
    void setCellFlags(TilePoint, std::uint32_t) override {}
    void clearCellFlags(TilePoint, std::uint32_t) override {}
    bool findPath(TilePoint, TilePoint, WalkPath&, std::int32_t, std::uint32_t) override {
        return false;
    }
    EntityRef pickAt(std::int32_t, std::int32_t) override { return EntityRef{}; }
    bool findEntityCell(const EntityRef&, TilePoint&) override { return false; }
    TilePoint cellUnderPointer(std::int32_t, std::int32_t) const override { return {}; }
    bool targetCell(const EntityRef&, TilePoint&) override { return false; }
    bool hasTargetAt(TilePoint) override { return false; }
    void interact(const EntityRef&, TilePoint) override {}
    void disarm(const EntityRef&, TilePoint) override {}
    bool dropItem(GroundItem&, TilePoint) override { return false; }
    bool operateObjectAt(TilePoint) override { return false; }
    void updateSight(TilePoint) override {}
    void playHeroSpeech(std::int32_t) override {}
    // Compares with the monster's own cell on each call; any other cell yields null, so a blow
    // aimed elsewhere finds nobody.
    HitTarget* targetAt(TilePoint cell) override {
        return cell == monster_.cell() ? &monster_ : nullptr;
    }

  private:
    HitTarget& monster_;
};

// A monster that accepts every blow.
class Monster : public HitTarget {
  public:
    explicit Monster(TilePoint at) : at_(at) {}
    bool takeHit(const HitRecord& hit) override {
        damage_ += hit.rollDamage(targetCategory());
        return true;
    }
    std::uint32_t targetCategory() const override { return 0; }
    TilePoint cell() const override { return at_; }
    bool isDead() const override { return false; }

  private:
    TilePoint at_;
    double damage_ = 0;
};

struct BenchHero : Player {};

constexpr TilePoint kHeroCell{20, 20};

// Both benchmarks share this one static hero, which outlives their maps. Each must call this with
// its own map before using him, as he keeps the pointer from the last call.
BenchHero& fighter(HeroMap& map) {
    static BenchHero hero;
    hero.setUp("BENCH", {1, 0});
    hero.bindMap(&map);
    hero.cell = kHeroCell;
    hero.resetActionState();
    hero.stats.bonus[CharacterStats::FireDamage] = {0, 0};
    // Set before maxLife() is read below, so that life is filled to the maximum that goes with the
    // new value.
    hero.stats.base[CharacterStats::Vitality].value = 500;
    hero.stats.life = hero.stats.maxLife();
    return hero;
}

void BM_HeroBlow(benchmark::State& state) {
    Monster monster(stepPoint(kHeroCell, 2));
    OpenFloor map(monster);
    BenchHero& hero = fighter(map);
    // The same direction 2 that placed the monster through stepPoint, so the hero faces the cell
    // it stands in.
    hero.facing = hero.direction = 2;
    hero.pendingAbility = CharacterStats::kAttackSkill;
    for (auto _ : state) {
        hero.meleeAttack(true);
        // Makes the compiler treat the blow's writes to memory as seen, so they can't be optimized
        // away.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HeroBlow);

void BM_HeroTakesAHit(benchmark::State& state) {
    Monster monster(stepPoint(kHeroCell, 2));
    OpenFloor map(monster);
    BenchHero& hero = fighter(map);
    HitRecord hit;
    hit.attacker = &monster;
    hit.attackType = attacktype::kMissile;
    hit.damageKind = hitflag::kPhysical | hitflag::kBlockable;
    // Hands back its first argument unchanged, so the callback itself adds no randomness to the
    // damage.
    hit.callback = [](std::int32_t a, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
        return double(a);
    };
    hit.damageArg0 = 1;  // never above the level: no stagger to wait out
    hit.attackerLevel = 5;
    hit.toHit = 80;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hero.takeHit(hit));
        // Refilled after every hit; otherwise the damage would add up over the many passes and the
        // hero could die midway.
        hero.stats.life = hero.stats.maxLife();
        // Together with the next line, this drops any reaction the hit started, so that the next
        // one doesn't meet a hero still busy with it. These resets are inside the measured time.
        hero.specialAction = Player::kNoSpecial;
        hero.inSpecialAction = false;
    }
}
BENCHMARK(BM_HeroTakesAHit);

}  // namespace
