// Difficulty scaling of the monster tables, worked through by hand for a few rows at every
// difficulty, and the byte rules of the resistances.
#include <gtest/gtest.h>

#include "actors/MonsterScaling.h"

using namespace actors;

namespace {

// Rows come from functions because the lambdas given to expectEach must capture nothing to convert
// to a plain function pointer.
const MonsterType& skeleton() {
    return monsterType(0);
}
// Row 1 has level 4, damage 4-12 and 85 hit points, which are also its results on normal at power
// 0.
const UniqueMonster& rotfeast() {
    return uniqueMonster(1);
}

// values is indexed by difficulty, 0 for normal up to 3 for doom. power becomes the first argument
// of f, which the to-hit and type damage lambdas use as an offset instead.
struct ByDifficulty {
    int power;
    int values[4];
};

void expectEach(const char* what, int (*f)(int p, int d), const ByDifficulty& c) {
    // EXPECT_EQ doesn't stop the loop, so one run reports every difficulty that differs, and the
    // trace names which one.
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(testing::Message() << what << " p " << c.power << " d " << d);
        EXPECT_EQ(c.values[d], f(c.power, d));
    }
}

TEST(MonsterScalingTest, TypeLifeAndExperience) {
    // The row holds 2-4 hit points. The values fit 2h + 200 on nightmare, 8h + 600 at difficulty 2
    // and 16h + 2400 on doom, so 2 gives 204, 616 and 2432.
    expectEach("min life", [](int p, int d) { return typeMinLife(skeleton(), p, d); },
               {0, {2, 204, 616, 2432}});
    // Power 32 multiplies the hit points by 17.
    expectEach("min life", [](int p, int d) { return typeMinLife(skeleton(), p, d); },
               {32, {34, 3468, 10472, 41344}});
    // The factor is 32 / 2 + 1 = 17 for the maximum too: 4 x 17 = 68 on normal, and 208 x 17 =
    // 3536 on nightmare.
    expectEach("max life", [](int p, int d) { return typeMaxLife(skeleton(), p, d); },
               {32, {68, 3536, 10744, 41888}});
    // Normal gives a quarter of the row's 64 experience.
    expectEach("experience", [](int p, int d) { return typeExperience(skeleton(), p, d); },
               {0, {16, 532, 1064, 1330}});
    // ... and the experience by p / 4 + 1.
    expectEach("experience", [](int p, int d) { return typeExperience(skeleton(), p, d); },
               {32, {144, 4788, 9576, 11970}});
}

// Normal keeps the row's level. Above it, level 10 keeps 10 x 3 / 4 = 7 and adds 25, 40 or 60,
// while level 1 keeps 0 and shows the bare floor.
TEST(MonsterScalingTest, TypeLevelKeepsThreeQuartersAboveAFloor) {
    const MonsterType& overlord = monsterType(68);  // level 10
    const int overlordLevels[4] = {10, 32, 47, 67};
    const int skeletonLevels[4] = {1, 25, 40, 60};
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(overlordLevels[d], typeLevel(overlord, d)) << d;
        EXPECT_EQ(skeletonLevels[d], typeLevel(skeleton(), d)) << d;
    }
}

TEST(MonsterScalingTest, TypeToHitAndDamage) {
    // Compared with offset 0, offset 2 adds 6, 15, 27 and 42. That is 6, 12, 18 and 24 scaled by
    // 1, 1.25, 1.5 and 1.75.
    expectEach("to-hit", [](int o, int d) { return typeToHit(skeleton(), o, d); },
               {0, {25, 135, 300, 535}});
    // The offset counts (d + 1) x 3 times: B = 20 + 6 on normal, 20 + 24 on doom.
    expectEach("to-hit", [](int o, int d) { return typeToHit(skeleton(), o, d); },
               {2, {31, 150, 327, 577}});
    // Each offset step adds a tenth, so offset 10 doubles the damage. The fraction is cut last: 38
    // becomes 77, not 76, because the uncut value is at least 38.5.
    expectEach("min damage", [](int o, int d) { return typeMinDamage(skeleton(), o, d); },
               {0, {1, 14, 38, 74}});
    expectEach("min damage", [](int o, int d) { return typeMinDamage(skeleton(), o, d); },
               {10, {2, 28, 77, 149}});
    // Offset 5 gives one and a half times: 5 becomes 7.5, cut to 7.
    expectEach("max damage", [](int o, int d) { return typeMaxDamage(skeleton(), o, d); },
               {0, {5, 37, 82, 138}});
    expectEach("max damage", [](int o, int d) { return typeMaxDamage(skeleton(), o, d); },
               {5, {7, 55, 123, 208}});
}

TEST(MonsterScalingTest, UniqueStats) {
    expectEach("life", [](int p, int d) { return uniqueLife(rotfeast(), p, d); },
               {0, {85, 1511, 7043, 33164}});
    // Power 2 gives the factor 2 / 2 + 1 = 2.
    expectEach("life", [](int p, int d) { return uniqueLife(rotfeast(), p, d); },
               {2, {170, 3022, 14086, 66328}});
    // The unique's own level 4 keeps 3, and the floors are 30, 45 and 60, so nightmare gives 33.
    expectEach("level", [](int, int d) { return uniqueLevel(rotfeast(), d); },
               {0, {4, 33, 48, 63}});
    // The power adds 8 / 4 = 2 on normal, 8 / 3 = 2 on nightmare and 8 / 2 = 4 on the two highest,
    // on top of 4, 33, 48 and 63.
    expectEach("treasure", [](int p, int d) { return uniqueTreasureLevel(rotfeast(), p, d); },
               {8, {6, 35, 52, 67}});
    // Integer divisions of the power: 7 / 4 = 1, 7 / 3 = 2, 7 / 2 = 3.
    expectEach("treasure", [](int p, int d) { return uniqueTreasureLevel(rotfeast(), p, d); },
               {7, {5, 35, 51, 66}});
    expectEach("min damage", [](int p, int d) { return uniqueMinDamage(rotfeast(), p, d); },
               {0, {4, 19, 43, 80}});
    // Power 4 doubles a unique's damage, where ten offset steps do so for a type; 43 becomes 87
    // since the fraction is again cut last.
    expectEach("min damage", [](int p, int d) { return uniqueMinDamage(rotfeast(), p, d); },
               {4, {8, 38, 87, 160}});
    expectEach("max damage", [](int p, int d) { return uniqueMaxDamage(rotfeast(), p, d); },
               {0, {12, 49, 94, 152}});
}

TEST(MonsterScalingTest, ResistancesReachImmunityAndStayBytes) {
    // Magic 75 is 100 already on nightmare; on doom every 25 passes 99.
    const MonsterType& horror = monsterType(9);  // 75/0/25/50
    EXPECT_EQ((Resistances{75, 0, 25, 50}), typeResistances(horror, 0));
    EXPECT_EQ((Resistances{100, 25, 50, 75}), typeResistances(horror, 1));
    EXPECT_EQ((Resistances{125, 50, 75, 100}), typeResistances(horror, 2));
    EXPECT_EQ((Resistances{150, 75, 100, 125}), typeResistances(horror, 3));
    for (int row = 0; row < kMonsterTypeCount; ++row) {
        const MonsterType& t = monsterType(row);
        const Resistances doom = typeResistances(t, 3);
        for (int i = 0; i < 4; ++i) {
            // The sum is formed as an int, so a doom value that had wrapped round in a byte would
            // not match.
            EXPECT_EQ(t.resistances[i] + 75, doom[i]) << row;
            // 25 + 75 = 100 is the first result past 99.
            if (t.resistances[i] >= 25) {
                EXPECT_GT(doom[i], 99) << row;
            }
        }
    }
    // A unique gains less than a type: its 100 in the first column rises by 15 on doom and by 5 on
    // nightmare.
    EXPECT_EQ((Resistances{115, 40, 40, 40}), uniqueResistances(rotfeast(), 3));
    EXPECT_EQ((Resistances{105, 30, 30, 30}), uniqueResistances(rotfeast(), 1));
}

// Values below 0 read as normal and values above 3 as doom, so a bad difficulty cannot index past
// the four cases.
TEST(MonsterScalingTest, DifficultyOutsideTheRangeReadsAsTheNearest) {
    EXPECT_EQ(typeMinLife(skeleton(), 0, 3), typeMinLife(skeleton(), 0, 9));
    EXPECT_EQ(typeToHit(skeleton(), 1, 0), typeToHit(skeleton(), 1, -1));
    EXPECT_EQ(uniqueLife(rotfeast(), 0, 3), uniqueLife(rotfeast(), 0, 4));
    EXPECT_EQ(typeResistances(skeleton(), 3), typeResistances(skeleton(), 100));
}

}  // namespace
