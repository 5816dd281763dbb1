// The damage callbacks a HitRecord points at: the general ones of weapons, monsters and traps
// and one for each spell's hit. A spell's arguments are its level L, the caster's level v,
// magic m, class c and spell power percent p.
#pragma once
#include <cstdint>

namespace damage {

// lo + 1 + r(hi - lo) when lo < hi, else lo.
std::int32_t rollAbove(std::int32_t lo, std::int32_t hi);
// lo + r(hi - lo + 1); lo when hi < lo.
std::int32_t rollBetween(std::int32_t lo, std::int32_t hi);
// r(n) of the game's generator; one draw, and 0 for an n below 1 (a spell level lowered below 1
// by items must not divide by zero).
std::int32_t draw(std::int32_t n);

using I = std::int32_t;

// Weapons, monsters and traps.
double fixedDamage(I a1, I a2, I a3, I a4, I a5);
double rollDamageRange(I a1, I a2, I a3, I a4, I a5);
double noDamage(I a1, I a2, I a3, I a4, I a5);
double trapFractionDamage(I a1, I a2, I a3, I a4, I a5);
double eighthDamage(I a1, I a2, I a3, I a4, I a5);
double rollDamageRange48(I a1, I a2, I a3, I a4, I a5);
double rollDamageRange72(I a1, I a2, I a3, I a4, I a5);

// Spells (L, v, m, c, p).
double frostShardDamage(I L, I v, I m, I c, I p);  // also the frozen orb
double fireBoltDamage(I L, I v, I m, I c, I p);    // also the guardian
double chargedBoltDamage(I L, I v, I m, I c, I p);
double healingAmount(I L, I v, I m, I c, I p);  // healing, heal other, resurrect
double holyBoltDamage(I L, I v, I m, I c, I p);
double infernoDamage(I L, I v, I m, I c, I p);
double firewallDamage(I L, I v, I m, I c, I p);
double lightningDamage(I L, I v, I m, I c, I p);
double flashDamage(I L, I v, I m, I c, I p);
double circleOfIceDamage(I L, I v, I m, I c, I p);
double lightningWallDamage(I L, I v, I m, I c, I p);
double stoneCurseDuration(I L, I v, I m, I c, I p);
double fireballDamage(I L, I v, I m, I c, I p);
double flameWaveDamage(I L, I v, I m, I c, I p);
double chainLightningDamage(I L, I v, I m, I c, I p);
double iceBlastDamage(I L, I v, I m, I c, I p);
double iceBlastSplashDamage(I L, I v, I m, I c, I p);
double mindMaceDamage(I L, I v, I m, I c, I p);
double elementalDamage(I L, I v, I m, I c, I p);
double meteorDamage(I L, I v, I m, I c, I p);
double meteorSplashDamage(I L, I v, I m, I c, I p);
double novaDamage(I L, I v, I m, I c, I p);  // also immolation
double sentinelDamage(I L, I v, I m, I c, I p);
double apocalypseDamage(I L, I v, I m, I c, I p);
double apocalypseEffectDamage(I L, I v, I m, I c, I p);
double vivavaduDamage(I L, I v, I m, I c, I p);
double vivavaduFallingDamage(I L, I v, I m, I c, I p);
double boneSpiritDamage(I L, I v, I m, I c, I p);  // the life share comes from the hit's flag
double bloodStarDamage(I L, I v, I m, I c, I p);
double bloodStarSecondDamage(I L, I v, I m, I c, I p);

// The spell power factor f = 1 + p / 100 and the class factor k of the healing spells.
double powerFactor(I p);
double healingClassFactor(I heroClass);
// x multiplied by itself n times in double precision; 1 for n below 1.
double power(double x, I n);

}  // namespace damage
