// The hero's way to the skill and spell executor: the cooldowns it clears for a new hero and
// counts down each frame, the casts and skills the hero uses and the arrows it shoots. The
// executor installs itself; without one nothing cools down and every request is refused.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"

struct HitRecord;

class ActionManagerPort {
  public:
    virtual ~ActionManagerPort() = default;
    // Every spell and skill ready at once.
    virtual void clearCooldowns() = 0;
    virtual void tickCooldowns(std::int32_t ms) = 0;

    // The hero casts or uses an ability from his cell at the target; true when carried out
    // (a refusal pays nothing).
    virtual bool castHeroSpell(std::int32_t /*spellId*/, TilePoint /*from*/, TilePoint /*target*/,
                               double /*cost*/) {
        return false;
    }
    virtual bool useHeroSkill(std::int32_t /*skillId*/, TilePoint /*from*/, TilePoint /*target*/,
                              double /*cost*/) {
        return false;
    }
    // Remaining ms of a cooldown, 0 or below when ready.
    virtual std::int32_t spellCooldownLeft(std::int32_t /*spellId*/) const { return 0; }
    virtual std::int32_t skillCooldownLeft(std::int32_t /*skillId*/) const { return 0; }
    // False while the timer still runs; otherwise starts it at the hero's cooldown.
    virtual bool startHeroSpellCooldown(std::int32_t /*spellId*/) { return true; }
    virtual bool startHeroSkillCooldown(std::int32_t /*skillId*/) { return true; }

    // The hero's arrows: the physical record and the fire, lightning, cold and magic ones.
    virtual bool shootArrowFan(TilePoint /*from*/, TilePoint /*target*/,
                               const HitRecord& /*physical*/, const HitRecord& /*fire*/,
                               const HitRecord& /*lightning*/, const HitRecord& /*cold*/,
                               const HitRecord& /*magic*/, std::int32_t /*count*/, float /*speed*/,
                               std::int32_t /*pierce*/) {
        return false;
    }
    virtual bool shootGuidedArrow(TilePoint /*from*/, TilePoint /*target*/,
                                  const HitRecord& /*physical*/, const HitRecord& /*fire*/,
                                  const HitRecord& /*lightning*/, const HitRecord& /*cold*/,
                                  const HitRecord& /*magic*/, std::int32_t /*range*/,
                                  float /*speed*/, std::uint32_t /*excludeMask*/,
                                  std::int32_t /*pierce*/) {
        return false;
    }
    virtual bool shootArrow(const HitRecord& /*hit*/, TilePoint /*from*/, TilePoint /*target*/,
                            double /*directFactor*/, double /*blastFactor*/, float /*speed*/) {
        return false;
    }

    static ActionManagerPort* installed() { return installed_; }
    static void install(ActionManagerPort* manager) { installed_ = manager; }

  private:
    static inline ActionManagerPort* installed_ = nullptr;
};
