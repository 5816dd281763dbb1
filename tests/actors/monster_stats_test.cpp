// A monster's stats by kind: plain, champion, the four special packs, talking, generated name
// and named unique, worked by hand for one row at nightmare; the abilities on top; and the
// hit-point roll with the draws it takes.
#include <gtest/gtest.h>

#include "actors/MonsterStats.h"
#include "common/Random.h"

using namespace actors;

namespace {

constexpr int kOverlord = 68;  // armour 55, to-hit 55, damage 6-12, level 10, experience 635

// Power 4 on nightmare makes the power and difficulty terms show in the results, so a formula that
// dropped either would fail.
MonsterStatSource overlord(std::uint32_t kindFlags, int uniqueIndex = 0) {
    MonsterStatSource m;
    m.typeRow = kOverlord;
    m.uniqueIndex = uniqueIndex;
    m.kindFlags = kindFlags;
    m.power = 4;
    m.difficulty = 1;
    return m;
}

// The same at power 0 on normal, where the overlord has 60-80 hit points.
MonsterStatSource normal(std::uint32_t kindFlags, int uniqueIndex = 0,
                         std::uint32_t abilities = 0) {
    // Power and difficulty are set back to 0, so the expected life can be worked straight from
    // 60-80.
    MonsterStatSource m = overlord(kindFlags, uniqueIndex);
    m.power = 0;
    m.difficulty = 0;
    m.abilities = abilities;
    return m;
}

// The kind's offset is added to the power. To-hit for the plain overlord is 1.25 x (55 + 4 x 6) +
// 110 = 208.75, cut to 208; a champion has one step more, 1.25 x (55 + 5 x 6) + 110 = 216.25.
// Armour rises by 4 a step: 161 plain, 165 champion, 193 for the cold pack's eight steps.
TEST(MonsterStatsTest, KindFlagsChooseFormulasAndOffsets) {
    const struct {
        const char* kind;
        MonsterStatSource m;
        int level, treasure, experience, grade, armour, toHit, minDamage, maxDamage;
    } kCases[] = {
        {"plain", overlord(0), 32, 32, 1226, 0, 161, 208, 36, 78},
        {"champion", overlord(kindflag::Champion), 32, 32, 2452, 0, 165, 216, 38, 83},
        {"enchanted pack", overlord(kindflag::EnchantedPack), 32, 32, 1226, 0, 169, 223, 41, 89},
        {"brute pack", overlord(kindflag::BrutePack), 32, 32, 1226, 0, 161, 231, 46, 100},
        {"cold pack", overlord(kindflag::ColdPack), 32, 32, 1226, 0, 193, 246, 57, 123},
        {"berserk pack", overlord(kindflag::BerserkPack), 32, 32, 1226, 0, 161, 208, 36, 78},
        {"talking", overlord(kindflag::Talking), 32, 32, 1226, 0, 161, 246, 57, 123},
        {"generated", overlord(kindflag::GeneratedName, kRandomUniqueIndex), 36, 33, 4905, 1, 173,
         223, 49, 134},
        // Rotfeast: a zombie (armour 5, to-hit 10, experience 54) with its own level and damage.
        {"named",
         [] {
             // The unique row and the type row must agree, since armour, to-hit and experience
             // still start from the type; row 1 of the uniques names type 18.
             MonsterStatSource m = overlord(kindflag::Named, 1);
             m.typeRow = 18;
             return m;
         }(),
         33, 34, 3162, 3, 119, 167, 38, 98},
        // A unique index without the named or generated flag has no damage of its own.
        {"bare unique index", overlord(0, 5), 32, 32, 4905, 0, 161, 208, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.level, monsterLevel(c.m));
        EXPECT_EQ(c.treasure, monsterTreasureLevel(c.m));
        // The factor of four for uniques follows the unique index alone: the bare index earns 4905
        // like the generated name. 4905 rather than 4 x 1226 = 4904 shows that the fraction is cut
        // last.
        EXPECT_EQ(c.experience, monsterExperience(c.m));
        EXPECT_EQ(c.grade, monsterGrade(c.m));
        EXPECT_EQ(c.armour, monsterArmour(c.m));
        EXPECT_EQ(c.toHit, monsterToHit(c.m));
        // 100 stands for a target at full life, which keeps the bloodlust bonus out of these
        // numbers.
        EXPECT_EQ(c.minDamage, monsterMinDamage(c.m, 100));
        EXPECT_EQ(c.maxDamage, monsterMaxDamage(c.m, 100));
        // The copy leaves the case as it was; only the difficulty differs, and doom is worth two
        // grades more than nightmare for each kind.
        MonsterStatSource doom = c.m;
        doom.difficulty = 3;
        EXPECT_EQ(c.grade + 2, monsterGrade(doom));
    }
}

TEST(MonsterStatsTest, AbilitiesRaiseTheStats) {
    MonsterStatSource m = overlord(0);
    m.abilities = ability::Bloodlust;
    // The bonus fits 2 percent for each point of life the target has lost: 50 lost gives 36 x 2 =
    // 72, and 75 lost gives 36 x 2.5 = 90.
    EXPECT_EQ(72, monsterMinDamage(m, 50));
    EXPECT_EQ(90, monsterMinDamage(m, 25));
    EXPECT_EQ(36, monsterMinDamage(m, 100));  // a whole or an empty target gets no bonus
    EXPECT_EQ(36, monsterMinDamage(m, 0));
    m.abilities = ability::ExtraStrong;
    EXPECT_EQ(59, monsterMinDamage(m, 100));
    m.abilities = ability::Bloodlust | ability::ExtraStrong;
    // The two abilities multiply: 59 x 2 = 118.
    EXPECT_EQ(118, monsterMinDamage(m, 50));
    m.abilities = ability::Behemoth;
    EXPECT_EQ(217, monsterArmour(m));
    m.abilities = ability::Mastery;
    EXPECT_EQ(285, monsterToHit(m));
}

TEST(MonsterStatsTest, ResistancesOfUniquesTypesAndEnchantments) {
    // A default source reads as type row 0 on normal, whose resistances are 75/0/0/0.
    MonsterStatSource skeleton;
    skeleton.abilities = ability::FireEnchanted | ability::ColdEnchanted;
    EXPECT_EQ((Resistances{75, 75, 0, 75}), monsterResistances(skeleton));
    skeleton.abilities = ability::ArcaneEnchanted | ability::LightningEnchanted;
    skeleton.difficulty = 3;
    // Doom adds 75 to each column, giving 150/75/75/75, and the two enchantments add 75 more to
    // the first and third.
    EXPECT_EQ((Resistances{225, 75, 150, 75}), monsterResistances(skeleton));

    const MonsterStatSource named = overlord(kindflag::Named, 1);
    EXPECT_EQ((Resistances{105, 30, 30, 30}), monsterResistances(named));
    // Index 128 marks a generated name: its type's resistances count.
    const MonsterStatSource generated = overlord(kindflag::GeneratedName, kRandomUniqueIndex);
    // The type's row gains 25 a column on nightmare, where Rotfeast above gains 5.
    EXPECT_EQ((Resistances{25, 50, 25, 25}), monsterResistances(generated));
}

// The draw is taken modulo the width of the range, bounds included: 60-80 has 21 values, so 20
// gives the top and 21 wraps to 60. The bounds are multiplied before the draw: a champion rolls in
// 120-160, where a draw of 40 reaches 160. Doubling after a draw in 60-80 would give 158.
TEST(MonsterStatsTest, HitPointRollsDrawOnceBetweenTheRowsBounds) {
    const struct {
        const char* kind;
        MonsterStatSource m;
        int draw;
        int life;
        bool draws;
    } kCases[] = {
        {"plain", normal(0), 7, 67, true},
        {"plain, top", normal(0), 20, 80, true},
        {"plain, wraps", normal(0), 21, 60, true},
        {"champion", normal(kindflag::Champion), 40, 160, true},
        {"cold pack", normal(kindflag::ColdPack), 0, 240, true},
        {"generated", normal(kindflag::GeneratedName, kRandomUniqueIndex), 5, 475, true},
        {"behemoth", normal(0, 0, ability::Behemoth), 0, 105, true},
        {"named",
         [] {
             // A named unique takes the fixed 85 hit points of its own row, so nothing is drawn.
             MonsterStatSource m = normal(kindflag::Named, 1);
             m.typeRow = 18;
             return m;
         }(),
         0, 85, false},
        {"bare unique index", normal(0, 5), 0, 0, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.kind);
        // The spare 999 tells the cases apart: one value is left after a roll, two when no draw
        // was made.
        crt::ScriptedDraws draws({c.draw, 999});
        EXPECT_EQ(c.life, rollMonsterHitPoints(c.m));
        EXPECT_EQ(c.draws ? 1u : 2u, draws.remaining());
    }
    // The type's maximum leaves out the champion's doubling, so it is 80 and not 160.
    EXPECT_EQ(80, monsterTypeMaxLife(normal(kindflag::Champion)));
}

}  // namespace
