// The elemental parts and the pierce roll of the arrows.
#include "combat/ElementalMissile.h"

#include "common/Random.h"
#include "world/MapEffects.h"

void ElementalMissile::takeElementalParts(const HitRecord& fire, const HitRecord& lightning,
                                          const HitRecord& cold, const HitRecord& magic) {
    // A record without the matching flag leaves its member as it was, so a mismatched record can't
    // overwrite a part.
    if (fire.has(hitflag::kFire)) fireHit = fire;
    if (lightning.has(hitflag::kLightning)) lightningHit = lightning;
    if (cold.has(hitflag::kCold)) coldHit = cold;
    if (magic.has(hitflag::kMagic)) magicHit = magic;
}

bool ElementalMissile::strikeThrough() {
    if (pierce > 0 && !blocksMissiles(currentCell)) {
        // A piercing missile can be reported on the same cell repeatedly; without this check it
        // would roll and leave its effects each time.
        if (currentCell == struckCell) return false;
        struckCell = currentCell;
        const std::int32_t roll = crt::rand() % 100;
        // With pierce 30 the rolls 0 to 30 let it fly on and 31 to 99 finish it. Either way the
        // result is true, so the last strike still leaves its effects.
        if (roll > pierce) state = kFinished;
        return true;
    }
    state = kFinished;
    return true;
}

void ElementalMissile::leaveElementalEffects() {
    if (fireHit.damageArg0 > 0) {
        leaveEffect(new AnimatedEffect(34, currentCell, *level, fireHit));
    }
    if (lightningHit.damageArg0 > 0) {
        auto* flash = new LitStateEffect(currentCell, *level, lightningHit);
        flash->setState(2, 200, 250);
        leaveEffect(flash);
    }
    if (magicHit.damageArg0 > 0) {
        leaveEffect(new AnimatedEffect(16, currentCell, *level, magicHit));
    }
    if (coldHit.damageArg0 > 0) {
        leaveEffect(new AnimatedEffect(45, currentCell, *level, coldHit));
    }
}
