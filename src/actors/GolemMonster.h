// The hero's summoned golem: its strength comes from its summoner, it fights the monsters
// around him and follows him when there is nothing to fight, monsters pursue it as they pursue
// the hero, and it shatters when its life runs out, when the hero summons another or when the
// level is left. It is never a monster of the level: no loot, no experience, no corpse.
#pragma once
#include "actors/Monster.h"
#include "actors/ObservableActor.h"
#include "hero/Player.h"

class GolemMonster : public Monster, public PlayerObserver {
  public:
    static constexpr std::int32_t kGolemType = 114;
    // The hero's event that ends his golem: kind 5 with value bit 2.
    static constexpr std::int32_t kDismissEventKind = 5;
    static constexpr std::int32_t kDismissEventBit = 2;
    static constexpr std::int32_t kGolemSpell = 24;

    GolemMonster(TilePoint cell, ObservableActor* owner);
    ~GolemMonster() override;

    // A summoned golem's pictures are not among the level's: they are loaded as it rises.
    void placeOnLevel(Level& level) override;
    bool senseTarget() override;
    bool trackTarget() override;
    bool tryMelee(std::int32_t& standMs) override;
    void die() override;
    void dropLoot() override {}
    void onPlaced() override;
    void strikeMelee() override;
    void advanceAnimation(std::int32_t ms) override;
    // The level is left: a golem still serving shatters at once.
    void unbindLevel() override;
    // The world's monster power never changes it.
    void setPower(std::int32_t) override { power = 0; }

    // A click of the hero on it never attacks it.
    EntityRef entityRef() const override { return {kMonsterKind, entityId, EntityRef::kTalkedTo}; }
    bool takeHit(const HitRecord& hit) override;
    std::uint32_t targetCategory() const override;

    // PlayerObserver
    void onPlayerEvent(std::int32_t kind, std::int32_t value) override;

    ObservableActor* owner() const { return owner_; }

    // Its stats, set at placement from its owner.
    std::int32_t magicResistance = 0;
    std::int32_t fireResistance = 0;
    std::int32_t lightningResistance = 0;
    std::int32_t coldResistance = 0;
    std::int32_t armour = 0;
    std::int32_t toHitRating = 0;  // its blows' base to-hit
    std::int32_t minDamage = 0;
    std::int32_t maxDamage = 0;
    std::int32_t level = 0;  // its blows' attacker level

  private:
    // The chance in percent that the hit lands.
    std::int32_t hitChance(const HitRecord& hit, std::int32_t distance) const;
    void applyStatEffects(const HitTarget& attacker);
    // Stops watching its owner; it serves no longer.
    void leaveOwner();

    ObservableActor* owner_;
    bool following_ = false;  // its target is the hero it follows
};
