// The quest reward of every code, difficulty, hero class and variant, worked out from the reward
// table: which unique item normal difficulty gives, and the level and kinds of the rare item
// that stands in for it later.
#include <gtest/gtest.h>

#include <string>

#include "items/QuestRewards.h"

namespace {

using Kind = RewardRequest::Kind;

void expectRequest(const RewardRequest& got, const RewardRequest& want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(static_cast<int>(got.kind), static_cast<int>(want.kind));
    if (want.kind == Kind::Unique || want.kind == Kind::SpellBook || want.kind == Kind::Potion ||
        want.kind == Kind::QuestItem) {
        EXPECT_EQ(got.id, want.id);
    }
    if (want.kind == Kind::Rare || want.kind == Kind::AnyRare ||
        want.kind == Kind::RandomSpellBook) {
        EXPECT_EQ(got.level, want.level);
    }
    if (want.kind == Kind::Rare) {
        EXPECT_EQ(got.kinds, want.kinds);
    }
}

std::string caseName(int code, int variant, int d, int heroClass) {
    return "code " + std::to_string(code) + " variant " + std::to_string(variant) + " difficulty " +
           std::to_string(d) + " class " + std::to_string(heroClass);
}

// Every hero class the game has, and one on each side of them.
constexpr int kClasses[] = {-1, 0, 1, 2, 3, 4, 5, 6};

TEST(QuestRewards, UniqueOnNormalThenARareOfItsKindAndLevel) {
    // The rare's level on nightmare, hell and doom (difficulties 1, 2, 3).
    struct Row {
        int code, uniqueId;
        std::int32_t kinds;
        int levels[3];
    } const rows[] = {
        {1, 3, 0x40, {32, 47, 62}},     // "RING OF TRUTH"; a ring of 15d + 17
        {3, 110, 0x400, {33, 48, 63}},  // "THE BUTCHER'S CLEAVER"; an axe of 15d + 18
        {4, 34, 0x1, {37, 52, 67}},     // "THE UNDEAD CROWN"; a helm of 15d + 22
        {6, 29, 0x1, {30, 46, 62}},     // "HARLEQUIN' CREST"; a helm of 16d + 14
        {8, 44, 0xE, {39, 55, 71}},     // "ARKAINE'S VALOR"; body armour of 16d + 23
        {9, 1, 0x40, {30, 46, 62}},     // "EMPYREAN BAND"; a ring of 16d + 14
        {11, 16, 0x80, {35, 50, 65}},   // "OPTIC AMULET"; an amulet of 15d + 20
        {18, 75, 0x800, {44, 59, 74}},  // "THE VADUDIRE'S EDGE"; a one-handed sword of 15d + 29
        {20, 17, 0x80, {45, 60, 75}},   // "MAIDEN'S BROACH"; an amulet of 15d + 30
        {25, 35, 0x1, {48, 63, 78}},    // "VEIL OF STEEL"; a helm of 15d + 33
        {26, 75, 0x800, {52, 67, 82}},  // this game's blade; a one-handed sword of 15d + 37
    };
    for (const Row& r : rows) {
        for (int heroClass : kClasses) {
            for (int variant : {0, 1, 6}) {
                expectRequest(rewardRequest(r.code, variant, 0, heroClass),
                              {Kind::Unique, r.uniqueId, 0, 0},
                              caseName(r.code, variant, 0, heroClass));
                for (int d = 1; d <= 3; ++d) {
                    expectRequest(rewardRequest(r.code, variant, d, heroClass),
                                  {Kind::Rare, 0, r.levels[d - 1], r.kinds},
                                  caseName(r.code, variant, d, heroClass));
                }
            }
        }
    }
}

TEST(QuestRewards, TheRewardsThatAreNotAUniqueAndARare) {
    struct Row {
        int code, variant;
        RewardRequest byDifficulty[4];
    } const rows[] = {
        // Any kind of rare item of level 20d + 7, on normal as well.
        {5,
         0,
         {{Kind::AnyRare, 0, 7, 0},
          {Kind::AnyRare, 0, 27, 0},
          {Kind::AnyRare, 0, 47, 0},
          {Kind::AnyRare, 0, 67, 0}}},
        // A book of book level 1 to 10 on normal, then a staff of 15d + 25.
        {12,
         0,
         {{Kind::RandomSpellBook, 0, 10, 0},
          {Kind::Rare, 0, 40, 0x200},
          {Kind::Rare, 0, 55, 0x200},
          {Kind::Rare, 0, 70, 0x200}}},
        // "GOLEM" with variant 0, "INFRAVISION" with any other.
        {13,
         0,
         {{Kind::SpellBook, 24},
          {Kind::SpellBook, 24},
          {Kind::SpellBook, 24},
          {Kind::SpellBook, 24}}},
        {13,
         1,
         {{Kind::SpellBook, 43},
          {Kind::SpellBook, 43},
          {Kind::SpellBook, 43},
          {Kind::SpellBook, 43}}},
        {13,
         6,
         {{Kind::SpellBook, 43},
          {Kind::SpellBook, 43},
          {Kind::SpellBook, 43},
          {Kind::SpellBook, 43}}},
        // "SPECTRAL ELIXIR".
        {16, 0, {{Kind::Potion, 14}, {Kind::Potion, 14}, {Kind::Potion, 14}, {Kind::Potion, 14}}},
        // "SYMBOL OF THE ABANDONED GOD".
        {19,
         0,
         {{Kind::QuestItem, 145},
          {Kind::QuestItem, 145},
          {Kind::QuestItem, 145},
          {Kind::QuestItem, 145}}},
        // "SHADOWFANG".
        {22,
         1,
         {{Kind::QuestItem, 142},
          {Kind::QuestItem, 142},
          {Kind::QuestItem, 142},
          {Kind::QuestItem, 142}}},
    };
    for (const Row& r : rows) {
        for (int heroClass : kClasses) {
            for (int d = 0; d <= 3; ++d) {
                expectRequest(rewardRequest(r.code, r.variant, d, heroClass), r.byDifficulty[d],
                              caseName(r.code, r.variant, d, heroClass));
            }
        }
    }
}

TEST(QuestRewards, TheClassRewardsGiveEachClassItsOwnKinds) {
    // Reward 17: a rare of the level the variant names, by class: plate, bows, staves, axes,
    // staves, one-handed swords.
    const std::int32_t bodyKinds[6] = {0x8, 0x100, 0x200, 0x400, 0x200, 0x800};
    // Reward 22's variant 6 past normal: a rare of 15d + 32 of one-handed maces and swords, bows,
    // staves, two-handed maces and swords with axes and bows, staves, one-handed maces and swords.
    const std::int32_t forgeKinds[6] = {0x2800, 0x100, 0x200, 0x5500, 0x200, 0x2800};
    const int forgeLevels[4] = {0, 47, 62, 77};
    for (int heroClass = 0; heroClass < 6; ++heroClass) {
        for (int d = 0; d <= 3; ++d) {
            for (int level : {1, 13, 40}) {
                expectRequest(rewardRequest(17, level, d, heroClass),
                              {Kind::Rare, 0, level, bodyKinds[heroClass]},
                              caseName(17, level, d, heroClass));
            }
            const RewardRequest forge =
                d == 0 ? RewardRequest{Kind::Unique, 118}  // "LIGHTFORGE"
                       : RewardRequest{Kind::Rare, 0, forgeLevels[d], forgeKinds[heroClass]};
            expectRequest(rewardRequest(22, 6, d, heroClass), forge, caseName(22, 6, d, heroClass));
        }
    }
    // A class the game does not have gets no class reward, though normal's unique needs none.
    for (int heroClass : {-1, 6, 9}) {
        for (int d = 0; d <= 3; ++d) {
            expectRequest(rewardRequest(17, 20, d, heroClass), {}, caseName(17, 20, d, heroClass));
            expectRequest(rewardRequest(22, 6, d, heroClass),
                          d == 0 ? RewardRequest{Kind::Unique, 118} : RewardRequest{},
                          caseName(22, 6, d, heroClass));
        }
    }
}

TEST(QuestRewards, CodesAndVariantsWithoutARewardGiveNothing) {
    for (int code : {-1, 0, 2, 7, 10, 14, 15, 21, 23, 24, 27, 40}) {
        for (int d = 0; d <= 3; ++d) {
            expectRequest(rewardRequest(code, 0, d, 0), {}, caseName(code, 0, d, 0));
        }
    }
    for (int variant : {0, 2, 5, 7}) {
        for (int d = 0; d <= 3; ++d) {
            expectRequest(rewardRequest(22, variant, d, 0), {}, caseName(22, variant, d, 0));
        }
    }
}

}  // namespace
