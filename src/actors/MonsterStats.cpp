// A monster's stats: the kind flags choose between the unique and the type formulas and set
// the offsets that champions and the special packs add to the monster power.
#include "actors/MonsterStats.h"

#include <algorithm>
#include <cstdlib>

#include "common/Random.h"

namespace actors {

namespace {

// Works out a monster's stats from its MonsterStatSource. Level, treasure level, damage and hit
// points test Named first, for the unique formulas, then GeneratedName, for type formulas with a
// bonus, and end with the plain type row, where damage and hit points add power for pack flags.
// That order decides when several flags are set. Ability multipliers come last, on the finished
// figure. Nothing is kept between calls, but rollMonsterHitPoints takes a random number when life
// comes from a type row.
bool has(const MonsterStatSource& m, std::uint32_t flag) {
    return (m.kindFlags & flag) != 0;
}
bool hasAbility(const MonsterStatSource& m, std::uint32_t bit) {
    return (m.abilities & bit) != 0;
}
bool named(const MonsterStatSource& m) {
    return has(m, kindflag::Named);
}
bool generated(const MonsterStatSource& m) {
    return has(m, kindflag::GeneratedName);
}
int difficultyOf(const MonsterStatSource& m) {
    return std::clamp(m.difficulty, 0, 3);
}
const MonsterType& typeOf(const MonsterStatSource& m) {
    return monsterType(m.typeRow);
}
// The index goes to the table as it stands, so callers test named() or the index range first.
const UniqueMonster& uniqueOf(const MonsterStatSource& m) {
    return uniqueMonster(m.uniqueIndex);
}

// The power offset of the damage formulas for a monster without a unique index.
int damageOffset(const MonsterStatSource& m) {
    // The first match wins, so a champion that also carries EnchantedPack adds 1, not 2.
    if (has(m, kindflag::Champion)) return 1;
    if (has(m, kindflag::EnchantedPack)) return 2;
    if (has(m, kindflag::BrutePack)) return 4;
    if (has(m, kindflag::ColdPack | kindflag::Talking | kindflag::Named)) return 8;
    return 0;
}

int withBloodlust(const MonsterStatSource& m, int dmg, int targetLifePercent) {
    if (!hasAbility(m, ability::Bloodlust) || targetLifePercent < 1 || targetLifePercent > 99)
        return dmg;
    // At 25 percent life missing is 0.75, so 100 damage gains 150 and becomes 250; at 0 or 100
    // percent the test above returns it unchanged.
    const double missing = 1.0 - targetLifePercent / 100.0;
    return dmg + static_cast<int>(2.0 * missing * dmg);
}

int withExtraStrength(const MonsterStatSource& m, int dmg) {
    static const double kFactors[4] = {1.5, 1.65, 1.75, 1.85};
    if (!hasAbility(m, ability::ExtraStrong)) return dmg;
    return static_cast<int>(dmg * kFactors[difficultyOf(m)]);
}

int damage(const MonsterStatSource& m, int targetLifePercent, bool maximum) {
    int dmg = 0;
    if (named(m)) {
        dmg = maximum ? uniqueMaxDamage(uniqueOf(m), m.power, m.difficulty)
                      : uniqueMinDamage(uniqueOf(m), m.power, m.difficulty);
    } else if (generated(m)) {
        dmg = maximum ? typeMaxDamage(typeOf(m), m.power + 10, m.difficulty)
                      : typeMinDamage(typeOf(m), m.power + 5, m.difficulty);
    } else if (m.uniqueIndex != 0) {
        dmg = 0;
    } else {
        const int o = m.power + damageOffset(m);
        dmg = maximum ? typeMaxDamage(typeOf(m), o, m.difficulty)
                      : typeMinDamage(typeOf(m), o, m.difficulty);
    }
    // Bloodlust runs before extra strength, so the second factor also multiplies the first one's
    // gain: 100 at 25 percent life becomes 250, then 375 on difficulty 0.
    dmg = withBloodlust(m, dmg, targetLifePercent);
    return withExtraStrength(m, dmg);
}

// lo + a draw over the distance between the two bounds, so a row whose minimum exceeds its
// maximum still lands between them.
int rollBetween(int lo, int hi) {
    // The + 1 makes both bounds reachable and keeps the divisor above zero when they are equal; 10
    // and 4 give a span of 7 and results from 4 to 10.
    const int span = std::abs(hi - lo) + 1;
    const int draw = crt::rand() % span;
    return std::min(lo, hi) + draw;
}

}  // namespace

int monsterLevel(const MonsterStatSource& m) {
    if (named(m)) return uniqueLevel(uniqueOf(m), m.difficulty);
    const int level = typeLevel(typeOf(m), m.difficulty);
    if (generated(m)) return level + 2 * difficultyOf(m) + 2;
    return level;
}

int monsterTreasureLevel(const MonsterStatSource& m) {
    if (named(m)) return uniqueTreasureLevel(uniqueOf(m), m.power, m.difficulty);
    const int level = typeLevel(typeOf(m), m.difficulty);
    if (generated(m)) return level + difficultyOf(m);
    return level;
}

// The type row is the source even for uniques. For e of 100 a monster with a unique index yields
// 300, a champion 150 and others 75.
int monsterExperience(const MonsterStatSource& m) {
    const int e = typeExperience(typeOf(m), m.power, m.difficulty);
    if (m.uniqueIndex != 0) return static_cast<int>(e * 4 * 0.75);
    if (has(m, kindflag::Champion)) return static_cast<int>(2 * e * 0.75);
    return static_cast<int>(e * 0.75);
}

int monsterGrade(const MonsterStatSource& m) {
    int grade = typeOf(m).grade;
    if (named(m))
        grade = uniqueOf(m).grade;
    else if (generated(m))
        grade += 1;
    if (difficultyOf(m) == 3) grade += 2;
    return grade;
}

Resistances monsterResistances(const MonsterStatSource& m) {
    // The index range picks the table here, not the Named flag.
    Resistances r = (m.uniqueIndex >= 1 && m.uniqueIndex <= 127)
                        ? uniqueResistances(uniqueOf(m), m.difficulty)
                        : typeResistances(typeOf(m), m.difficulty);
    // Same order as Resistances, magic first and cold last, because i indexes both.
    const std::uint32_t kEnchantments[4] = {ability::ArcaneEnchanted, ability::FireEnchanted,
                                            ability::LightningEnchanted, ability::ColdEnchanted};
    // Bytes wrap: a type row of 120 on difficulty 3 is 195, and an enchantment's 75 makes 270,
    // stored as 14.
    for (int i = 0; i < 4; ++i)
        if (hasAbility(m, kEnchantments[i])) r[i] = static_cast<std::uint8_t>(r[i] + 75);
    return r;
}

int monsterArmour(const MonsterStatSource& m) {
    static const int kAdds[4] = {0, 90, 160, 300};
    static const double kBehemoth[4] = {1.25, 1.35, 1.45, 1.55};
    int offset = 0;
    if (named(m))
        offset = 2;
    else if (generated(m))
        offset = 3;
    else if (has(m, kindflag::Champion))
        offset = 1;
    else if (has(m, kindflag::EnchantedPack))
        offset = 2;
    else if (has(m, kindflag::ColdPack | kindflag::Named))
        offset = 8;
    const int d = difficultyOf(m);
    const int o = m.power + offset;
    // Armour 50, power 10, champion, difficulty 1: 50 + 2 * 11 * 2 + 90 = 184, and Behemoth makes
    // that 248.
    const int armour = typeOf(m).armour + 2 * o * (d + 1) + kAdds[d];
    if (hasAbility(m, ability::Behemoth)) return static_cast<int>(armour * kBehemoth[d]);
    return armour;
}

int monsterToHit(const MonsterStatSource& m) {
    static const int kMastery[4] = {15, 25, 50, 75};
    int offset = 0;
    if (named(m) || generated(m))
        offset = 2;
    else if (has(m, kindflag::Champion))
        offset = 1;
    else if (has(m, kindflag::EnchantedPack))
        offset = 2;
    else if (has(m, kindflag::BrutePack))
        offset = 3;
    else if (has(m, kindflag::ColdPack | kindflag::Talking | kindflag::Named))
        offset = 5;
    const int t = typeToHit(typeOf(m), m.power + offset, m.difficulty);
    if (hasAbility(m, ability::Mastery))
        return kMastery[difficultyOf(m)] + static_cast<int>(1.25 * t);
    return t;
}

int monsterMinDamage(const MonsterStatSource& m, int targetLifePercent) {
    return damage(m, targetLifePercent, false);
}

int monsterMaxDamage(const MonsterStatSource& m, int targetLifePercent) {
    return damage(m, targetLifePercent, true);
}

// A generated or plain monster is rolled again on each call, so a caller that needs a stable
// figure must keep the result. Named ones have a fixed life and take no random number.
int rollMonsterHitPoints(const MonsterStatSource& m) {
    static const double kBehemoth[4] = {1.75, 2.0, 2.25, 2.5};
    const int d = difficultyOf(m);
    int life = 0;
    if (named(m)) {
        life = uniqueLife(uniqueOf(m), m.power, d);
    } else if (generated(m)) {
        const int p = m.power + 12 * d + 12;
        life = rollBetween(typeMinLife(typeOf(m), p, d), typeMaxLife(typeOf(m), p, d)) + 50;
    } else if (m.uniqueIndex != 0) {
        life = 0;
    } else {
        int p = m.power;
        // Life grows by half the base per power point, so these add one and three whole bases.
        if (has(m, kindflag::Champion))
            p += 2;
        else if (has(m, kindflag::ColdPack))
            p += 6;
        life = rollBetween(typeMinLife(typeOf(m), p, d), typeMaxLife(typeOf(m), p, d));
    }
    if (hasAbility(m, ability::Behemoth)) return static_cast<int>(life * kBehemoth[d]);
    return life;
}

int monsterTypeMaxLife(const MonsterStatSource& m) {
    return typeMaxLife(typeOf(m), m.power, m.difficulty);
}

// A walk time of zero or less is read as 1 ms to keep the division defined. Up to 1000 ms the
// steps are whole, so 400 ms counts as 2 and gives about 0.116. Above that an integer quotient
// would be 0, so 2000 ms takes the float branch with 0.5 steps.
float walkSpeedOf(int walkMs) {
    const int ms = walkMs > 0 ? walkMs : 1;
    const float steps =
        ms <= 1000 ? static_cast<float>(1000 / ms) : 1000.0f / static_cast<float>(ms);
    return steps * 64.0f / 1100.0f;
}

}  // namespace actors
