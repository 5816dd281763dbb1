// The damage callbacks of weapons, monsters, traps and spells. Every random term is its own
// statement so the game's generator is drawn in the order the terms are written.
#include "combat/DamageRolls.h"

#include "common/Random.h"

namespace damage {

namespace {
// The cut goes toward zero, so 24.9 becomes 24 and -1.5 becomes -1. Spell bounds pass through here
// before the roll, which keeps the rolled values whole.
std::int32_t trunc(double x) {
    return static_cast<std::int32_t>(x);
}
}  // namespace

std::int32_t draw(std::int32_t n) {
    // The generator is drawn before n is looked at, so a call with n below 1 still uses up one
    // number and later rolls keep their place in the sequence.
    const std::int32_t value = crt::rand();
    return n > 0 ? value % n : 0;
}

std::int32_t rollAbove(std::int32_t lo, std::int32_t hi) {
    // An empty range returns without drawing. Otherwise lo itself never comes out: bounds 3 and 7
    // give 4 to 7.
    if (lo >= hi) return lo;
    return lo + 1 + draw(hi - lo);
}

std::int32_t rollBetween(std::int32_t lo, std::int32_t hi) {
    // Both ends can come out here: bounds 3 and 7 give 3 to 7. Equal bounds still use one draw,
    // unlike in rollAbove.
    if (hi < lo) return lo;
    return lo + draw(hi - lo + 1);
}

double powerFactor(I p) {
    // Spell power counts in whole percents: 50 makes a hit half again as strong.
    return 1 + p / 100.0;
}

double healingClassFactor(I heroClass) {
    if (heroClass == 0) return 2;
    if (heroClass == 1) return 1.5;
    return 1;
}

double power(double x, I n) {
    double result = 1;
    for (I i = 0; i < n; ++i) result *= x;
    return result;
}

double fixedDamage(I a1, I, I, I, I) {
    return a1;
}

double rollDamageRange(I a1, I a2, I, I, I) {
    return rollAbove(a1, a2);
}

double noDamage(I, I, I, I, I) {
    return 0;
}

// Between whole numbers the division truncates: a trap's bonus counts in whole hundreds.
double trapFractionDamage(I a1, I, I a3, I, I a5) {
    // With a1 50, a3 10 and a5 150 the bonus factor is 1 + 1 = 2, so the damage is 0.08 x 50 x 10
    // x 2 = 80.
    return 0.08 * a1 * a3 * (1 + a5 / 100);
}

double eighthDamage(I a1, I, I, I, I) {
    // Whole division despite the double result: 15 gives 1 and anything from 0 to 7 gives 0.
    return a1 / 8;
}

double rollDamageRange48(I a1, I a2, I, I, I) {
    const I rolled = rollAbove(a1, a2);
    // The roll is divided as a whole number, so a roll below 48 does nothing. Bounds 40 and 100
    // roll 41 to 100 and end as 0, 1 or 2.
    return rolled / 48;
}

double rollDamageRange72(I a1, I a2, I, I, I) {
    const I rolled = rollAbove(a1, a2);
    return rolled / 72;
}

double frostShardDamage(I L, I, I m, I, I p) {
    const double f = powerFactor(p);
    // Magic counts in whole steps of 150. Level 3 with magic 160 and no spell power has the factor
    // 2, hence bounds 20 and 28 and a result of 21 to 28.
    const I lo = trunc(f * ((m / 150 + 1) * 3 * L + 2));
    const I hi = trunc(f * ((m / 150 + 1) * 4 * L + 4));
    return rollAbove(lo, hi);
}

double fireBoltDamage(I L, I, I m, I, I p) {
    const I rolled = draw(10);
    // L / 3 and m / 5 are whole divisions. Level 5 with magic 50 gives 5 x 2 + 10 + 1 = 21 plus a
    // roll of 0 to 9, so 21 to 30 before spell power.
    return (rolled + L * (L / 3 + 1) + m / 5 + 1) * powerFactor(p);
}

double chargedBoltDamage(I L, I, I m, I, I p) {
    const double f = powerFactor(p);
    return rollAbove(trunc(f), trunc(f * (m / 5 + L)));
}

double healingAmount(I L, I v, I, I c, I p) {
    I sum = 1;
    sum += draw(10);
    // One draw is made for each caster level and each spell level, so both change how far the
    // generator advances. Caster level 2 and spell level 1 sum to 4 to 24, which class 0 doubles
    // to 8 to 48.
    for (I i = 0; i < v; ++i) sum += draw(4) + 1;
    for (I i = 0; i < L; ++i) sum += draw(6) + 1;
    return healingClassFactor(c) * sum * powerFactor(p);
}

double holyBoltDamage(I L, I v, I, I, I p) {
    const double f = powerFactor(p);
    const I x = (L - 1) * (L - 1) + v / 2;
    return rollAbove(trunc(f * (x + 9)), trunc(f * (x + 18)));
}

double infernoDamage(I L, I, I, I, I p) {
    I sum = draw(2);
    sum += draw(L * (L / 3 + 1));
    // The whole division comes before the power factor, so fractions are lost first. At level 6
    // the sum is 0 to 18, which gives 1 to 4 before spell power.
    return (sum + 6) * 3 / 16 * powerFactor(p);
}

double firewallDamage(I L, I v, I, I, I p) {
    I sum = draw(10);
    sum += draw(10);
    return (sum + 4 * (L + v) + 2) / 8 * powerFactor(p);
}

double lightningDamage(I L, I, I, I, I p) {
    I sum = draw(2);
    // Level 1 asks for draw(1), which is 0, and a level of 0 or less relies on draw accepting a
    // negative n. Level 3 adds 0 to 32.
    sum += draw(16 * L - 15);
    return (sum + 2) * powerFactor(p);
}

double flashDamage(I L, I v, I, I, I p) {
    I sum = 0;
    for (I i = 0; i < v; ++i) sum += draw(20) + 1;
    // The 0.5 turns the whole chain into double arithmetic, so 3 / 64 is not cut to 0: a sum of
    // 128 at level 1 gives 3.375.
    return sum * 0.5 * power(1.125, L) * 3 / 64 * powerFactor(p);
}

double circleOfIceDamage(I L, I v, I, I, I p) {
    const double f = powerFactor(p);
    const I lo = trunc(f * (L * (L / 2 + 1) + v + 4));
    const I hi = trunc(f * (L * L + v + 5));
    // The rolled whole number is divided by 20 and cut: level 4 and caster level 20 roll 36 to 41
    // and yield 1 or 2.
    return rollBetween(lo, hi) / 20;
}

double lightningWallDamage(I L, I v, I, I, I p) {
    I sum = draw(10);
    sum += 5 * L;
    sum += draw(10);
    return (sum + 4 * v + 2) / 8 * powerFactor(p);
}

double stoneCurseDuration(I L, I, I, I, I) {
    return (0.8 * L + 4.8) * 1000;
}

double fireballDamage(I L, I v, I, I, I p) {
    I sum = draw(10);
    sum += draw(10);
    I e = trunc(2.0 * (sum + v) + 4);
    // The value is cut after every level, so this can't be replaced by one power: 20 goes to 22,
    // 24 and 27 over three levels, while 20 x 1.125 cubed would give 28.
    for (I i = 0; i < L; ++i) e = trunc(e * 1.125);
    return e * powerFactor(p);
}

double flameWaveDamage(I L, I, I, I, I p) {
    return (draw(10) + 2 * L + 1) * powerFactor(p);
}

double chainLightningDamage(I L, I, I, I, I p) {
    I sum = draw(2);
    sum += draw(5 * L - 4);
    return (sum + 2) * powerFactor(p);
}

double iceBlastDamage(I L, I v, I, I, I p) {
    const double f = powerFactor(p);
    const double grow = power(1.11, L);
    return rollBetween(trunc(f * (2 * v + 2) * grow), trunc(f * (2 * v + 28) * grow));
}

double iceBlastSplashDamage(I L, I v, I m, I c, I p) {
    // This makes a roll of its own rather than halving the one of the main hit. The division is in
    // double, so 25 becomes 12.5.
    return iceBlastDamage(L, v, m, c, p) / 2;
}

double mindMaceDamage(I L, I, I m, I, I p) {
    const double f = powerFactor(p);
    const I lo = trunc(f * m / 100 * (6 * L + 14));
    const I hi = trunc(f * m / 100 * (12 * L + 27));
    return rollBetween(lo, hi) / 20;
}

double elementalDamage(I L, I v, I, I, I p) {
    I sum = draw(10);
    sum += draw(10);
    return (sum + v + 4) * power(1.125, L) * powerFactor(p);
}

double meteorDamage(I L, I, I m, I, I p) {
    const double f = powerFactor(p);
    const I lo = trunc(f * ((m / 75 + 1) * 8 * L + 12));
    const I hi = trunc(f * ((m / 75 + 1) * 16 * L + 36));
    return rollBetween(lo, hi);
}

double meteorSplashDamage(I L, I, I m, I, I p) {
    const double f = powerFactor(p);
    const I lo = trunc(f * ((m / 125 + 1) * 2 * L + 3));
    const I hi = trunc(f * ((m / 125 + 1) * 4 * L + 6));
    return rollBetween(lo, hi);
}

double novaDamage(I L, I v, I, I, I p) {
    I sum = 0;
    // Five draws of 0 to 5 with the 5 added below act as five six-sided dice, so middle sums are
    // likelier than with a single draw of 0 to 25.
    for (int i = 0; i < 5; ++i) sum += draw(6);
    return (sum + v + 5) * 0.5 * power(1.125, L) * powerFactor(p);
}

double sentinelDamage(I L, I v, I, I, I p) {
    const double f = powerFactor(p);
    // The two bounds have different divisors. Level 4 and caster level 20 give 28 / 10, cut to 2,
    // and 40 / 4 = 10.
    const I lo = trunc(f * (L * (L / 2 + 1) + v / 2 + 6) / 10);
    const I hi = trunc(f * (L * L / 2 + v + 12) / 4);
    return rollBetween(lo, hi);
}

namespace {
// The apocalypse's bounds before truncation, divided for its effect record.
double apocalypseRoll(I L, I v, I m, I p, double divisor) {
    const double f = powerFactor(p);
    // The division comes before the cut and the roll. Level 2, caster level 20 and magic 150 give
    // bounds 248 and 432 for divisor 1, but 20 and 36 for 12.
    const I lo = trunc(f * ((1 + m / 100) * (4 * v + 16 * L) + 24) / divisor);
    const I hi = trunc(f * ((1 + m / 100) * (32 * L + 6 * v) + 64) / divisor);
    return rollAbove(lo, hi);
}
}  // namespace

double apocalypseDamage(I L, I v, I m, I, I p) {
    return apocalypseRoll(L, v, m, p, 1);
}

double apocalypseEffectDamage(I L, I v, I m, I, I p) {
    return apocalypseRoll(L, v, m, p, 12);
}

double vivavaduDamage(I L, I, I m, I, I p) {
    const double f = powerFactor(p);
    const I lo = trunc(f * ((m / 100 + 1) * 6 * L + 6));
    const I hi = trunc(f * ((m / 100 + 1) * 12 * L + 24));
    return rollBetween(lo, hi);
}

double vivavaduFallingDamage(I L, I, I m, I, I p) {
    const double f = powerFactor(p);
    const I lo = trunc(f * ((m / 100 + 1) * 16 * L + 3));
    const I hi = trunc(f * ((m / 100 + 1) * 20 * L + 6));
    return rollBetween(lo, hi) / 20;
}

double boneSpiritDamage(I, I, I, I, I) {
    return 0;
}

namespace {
double bloodStarBase(I L, I v, I m) {
    // The 3.0 keeps thirds of a level. Level 3, magic 50 and caster level 20 give 30, from which
    // bloodStarDamage rolls 44 to 45 and bloodStarSecondDamage 4 to 7 without spell power.
    return L / 3.0 * m * (v + 40) / 100;
}
}  // namespace

double bloodStarDamage(I L, I v, I m, I, I p) {
    const double f = powerFactor(p);
    const double x = bloodStarBase(L, v, m);
    return rollBetween(trunc(f * (x + 14)), trunc(f * (x + 15)));
}

double bloodStarSecondDamage(I L, I v, I m, I, I p) {
    const double f = powerFactor(p);
    const double x = bloodStarBase(L, v, m);
    return rollBetween(trunc(f * (x + 14) / 10), trunc(f * (x + 15) / 6));
}

}  // namespace damage
