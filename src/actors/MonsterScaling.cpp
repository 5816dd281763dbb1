// The scaling formulas of the monster tables, computed in double precision and truncated
// toward zero where a stat becomes whole.
#include "actors/MonsterScaling.h"

#include <algorithm>

namespace actors {

namespace {

// Turns table rows into whole stats for one of four difficulties. The public functions clamp d
// with clampDifficulty, then pass their row's figures to a shared helper or compute the stat
// themselves. The helpers index four-entry arrays with d unchecked, so the clamp has to come
// first. Life and damage stay in double until one last cast, and an earlier cast would change
// results.
int clampDifficulty(int d) {
    return std::clamp(d, 0, 3);
}

// The harder difficulties lift a level to a floor and keep three quarters of the table's.
int raisedLevel(int level, int d, const int (&floors)[4]) {
    if (d == 0) return level;
    // Level 30 on difficulty 2 with floor 40 gives 40 + 22 = 62, the 22.5 being cut before the
    // floor is added.
    return floors[d] + static_cast<int>(0.75 * level);
}

// For h 100, p 4 and d 1 the base is 400 and the factor 3, so the life is 1200. On difficulty 0
// the base is the plain table value.
int typeLife(int h, int p, int d) {
    double base = h;
    switch (d) {
        case 1:
            base = 2.0 * h + 200;
            break;
        case 2:
            base = 8.0 * h + 600;
            break;
        case 3:
            base = 16.0 * (h + 150);
            break;
        default:
            break;
    }
    return static_cast<int>((p * 0.5 + 1) * base);
}

// A table damage of 10 with o 5, d 1 and an add of 12 runs 13.3, then 35.275, then times 1.5, cut
// to 52.
int typeDamage(int tableDamage, int o, int d, const double (&adds)[4]) {
    static const double kFactors[4] = {1.0, 1.75, 1.9, 2.05};
    const double b = tableDamage * 1.33;
    const double c = kFactors[d] * b + adds[d];
    return static_cast<int>((o * 0.1 + 1) * c);
}

// Skips the 1.33 of typeDamage and grows by a quarter per point of p instead of a tenth per point
// of o.
int uniqueDamage(int tableDamage, int p, int d, const double (&adds)[4]) {
    static const double kFactors[4] = {1.0, 1.75, 1.9, 2.05};
    const double c = kFactors[d] * tableDamage + adds[d];
    return static_cast<int>((p * 0.25 + 1) * c);
}

Resistances raised(const std::uint8_t (&table)[4], int add) {
    Resistances r{};
    // The cast keeps the low eight bits: 200 + 75 = 275 is stored as 19.
    for (int i = 0; i < 4; ++i) r[i] = static_cast<std::uint8_t>(table[i] + add);
    return r;
}

constexpr double kMinDamageAdds[4] = {0, 12, 36, 72};
constexpr double kMaxDamageAdds[4] = {0, 28, 72, 128};

}  // namespace

int typeMinLife(const MonsterType& row, int p, int d) {
    return typeLife(row.minHitPoints, p, clampDifficulty(d));
}

int typeMaxLife(const MonsterType& row, int p, int d) {
    return typeLife(row.maxHitPoints, p, clampDifficulty(d));
}

int typeLevel(const MonsterType& row, int d) {
    static const int kFloors[4] = {0, 25, 40, 60};
    return raisedLevel(row.level & 0xFF, clampDifficulty(d), kFloors);
}

int typeExperience(const MonsterType& row, int p, int d) {
    const int x = row.experience;
    double base = x;
    switch (clampDifficulty(d)) {
        case 1:
            base = 2.0 * x + 2000;
            break;
        case 2:
            base = 4.0 * x + 4000;
            break;
        case 3:
            base = 5.0 * x + 5000;
            break;
        default:
            break;
    }
    // At p 0 this pays a quarter of base, and every 4 points of p add another quarter, so p 12
    // pays all of it.
    return static_cast<int>(0.25 * (p * 0.25 + 1) * base);
}

Resistances typeResistances(const MonsterType& row, int d) {
    return raised(row.resistances, std::min(75, 25 * clampDifficulty(d)));
}

int typeToHit(const MonsterType& row, int o, int d) {
    d = clampDifficulty(d);
    // For a row to-hit of 30, o 5 and d 1, b is 30 + 2 * 5 * 3 = 60 and the result 110 + 75 = 185;
    // at d 0 it is 45 + 5 = 50.
    const int b = row.toHit + (d + 1) * o * 3;
    switch (d) {
        case 1:
            return 110 + static_cast<int>(1.25 * b);
        case 2:
            return 270 + static_cast<int>(1.5 * b);
        case 3:
            return 500 + static_cast<int>(1.75 * b);
        default:
            return b + 5;
    }
}

int typeMinDamage(const MonsterType& row, int o, int d) {
    return typeDamage(row.minDamage, o, clampDifficulty(d), kMinDamageAdds);
}

int typeMaxDamage(const MonsterType& row, int o, int d) {
    return typeDamage(row.maxDamage, o, clampDifficulty(d), kMaxDamageAdds);
}

int uniqueLife(const UniqueMonster& u, int p, int d) {
    static const double kFactors[4] = {1, 6, 24, 96};
    static const double kAdds[4] = {0, 1001, 5003, 25004};
    d = clampDifficulty(d);
    const double base = kFactors[d] * u.hitPoints + kAdds[d];
    return static_cast<int>((p * 0.5 + 1) * base);
}

int uniqueLevel(const UniqueMonster& u, int d) {
    static const int kFloors[4] = {0, 30, 45, 60};
    return raisedLevel(u.level, clampDifficulty(d), kFloors);
}

// The p share is an integer division: t 20, p 10 and d 1 give 30 + 15 + 3 = 48.
int uniqueTreasureLevel(const UniqueMonster& u, int p, int d) {
    const int t = u.treasureLevel;
    switch (clampDifficulty(d)) {
        case 1:
            return 30 + static_cast<int>(0.75 * t) + p / 3;
        case 2:
            return 45 + static_cast<int>(0.75 * t) + p / 2;
        case 3:
            return 60 + static_cast<int>(0.75 * t) + p / 2;
        default:
            return t + p / 4;
    }
}

Resistances uniqueResistances(const UniqueMonster& u, int d) {
    return raised(u.resistances, 5 * clampDifficulty(d));
}

int uniqueMinDamage(const UniqueMonster& u, int p, int d) {
    return uniqueDamage(u.minDamage, p, clampDifficulty(d), kMinDamageAdds);
}

int uniqueMaxDamage(const UniqueMonster& u, int p, int d) {
    return uniqueDamage(u.maxDamage, p, clampDifficulty(d), kMaxDamageAdds);
}

}  // namespace actors
