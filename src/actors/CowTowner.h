// The town's cows: named by the way they face, lowing when clicked, now and then remarked on
// by the hero.
#pragma once
#include "actors/Towner.h"

class CowTowner : public Towner {
  public:
    static constexpr std::int32_t kLowCooldownMs = 1500;

    // The cow faces the spawn record's direction.
    CowTowner(TilePoint cell, std::int32_t facing);

    void animate(std::int32_t ms) override;
    void interact(MapHero& hero) override;
    void displayName(std::string& out) const override;

    std::int32_t lowCooldownMs = 0;
    std::int32_t clicks = 0;
};
