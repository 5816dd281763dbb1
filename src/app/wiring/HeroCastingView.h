// The hero as the spell and skill handlers see him: his presence on the map as the attacker of
// his hits, his to-hit ratings, his timed effects, his life, mana and moves, the pointer's
// targeting, the inventory and the notices of the panels.
#pragma once
#include "combat/CastingHero.h"

class Player;

class HeroCastingView : public CastingHero {
  public:
    explicit HeroCastingView(Player& hero) : hero_(hero) {}

    HitTarget* hitTarget() override;
    EntityRef entityRef() const override;
    std::int32_t spellHitRating() const override;
    std::int32_t attackRating() const override;
    void setTimedEffect(std::int32_t effectId, const TimedEffectRecord& record) override;
    void targetWithSkill(std::int32_t skillId, std::int32_t mode) override;
    void targetWithSpell(std::int32_t spellId, std::int32_t mode) override;
    void openInventoryUnlessDocked() override;
    void addLife(double amount) override;
    void addMana(double amount) override;
    bool placeAt(TilePoint cell) override;
    bool moveNear(TilePoint cell) override;
    void showNotice(const std::string& text) override;

  private:
    Player& hero_;
};
