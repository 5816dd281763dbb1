// What the guided arrow and the arrows of the fan share: a physical hit with up to four elemental
// parts delivered by effects at each strike, and the pierce roll that may let them fly on.
#pragma once
#include <cstdint>

#include "combat/Missile.h"

class ElementalMissile : public Missile {
  public:
    // A part whose first callback argument is 0 does nothing.
    HitRecord fireHit;
    HitRecord lightningHit;
    HitRecord coldHit;
    HitRecord magicHit;

  protected:
    // Each part is taken only when the record given for it carries its damage kind.
    void takeElementalParts(const HitRecord& fire, const HitRecord& lightning,
                            const HitRecord& cold, const HitRecord& magic);
    // The pierce rule of a strike. False when the strike does nothing (the cell struck last);
    // otherwise the missile is finished unless it pierces and the roll lets it fly on.
    bool strikeThrough();
    // The effects of the parts at the current cell: fire, lightning, magic, cold.
    void leaveElementalEffects();
};
