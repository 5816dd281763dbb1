// The run-time generator, the range draws and the shuffled bag.
#include "common/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/RandomHelpers.h"

namespace {

TEST(RandomTest, MatchesTheWindowsRuntimeSequence) {
    // Seeding again with 1 restarts the sequence from 41, so a fixed seed repeats a whole run of
    // draws.
    crt::srand(1);
    EXPECT_EQ(crt::rand(), 41);
    EXPECT_EQ(crt::rand(), 18467);
    EXPECT_EQ(crt::rand(), 6334);
    crt::srand(1);
    EXPECT_EQ(crt::rand(), 41);
    // Seed 0 starts differently and every value stays within 0..32767.
    crt::srand(0);
    EXPECT_EQ(crt::rand(), 38);
    for (int i = 0; i < 10000; ++i) {
        int v = crt::rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, crt::RAND_MAX_VALUE);
    }
}

TEST(RandomTest, ScriptedDrawsComeFirstThenTheGeneratorResumes) {
    crt::srand(1);
    {
        // Scripted values are cut to 15 bits like real ones: 40000 - 32768 = 7232. They don't
        // advance the generator, so its first value, 41, is still waiting when the script runs
        // out.
        crt::ScriptedDraws script({7, 40000});
        EXPECT_EQ(crt::rand(), 7);
        EXPECT_EQ(crt::rand(), 40000 & 0x7FFF);
        EXPECT_EQ(crt::rand(), 41);  // script used up: the generator's own values
    }
    EXPECT_EQ(crt::rand(), 18467);
}

TEST(RandomTest, RandomBetweenOrdersItsBoundsAndCoversTheRange) {
    EXPECT_EQ(randomBetween(5, 5), 5);
    crt::srand(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The same range is asked for with its bounds in both orders. Both ends are included, so 2
        // to 9 has eight values, and 2000 draws must show them all.
        int a = randomBetween(9, 2);
        int b = randomBetween(2, 9);
        ASSERT_GE(std::min(a, b), 2);
        ASSERT_LE(std::max(a, b), 9);
        seen.insert(a);
    }
    EXPECT_EQ(seen.size(), 8u);
    crt::ScriptedDraws script({13});
    EXPECT_EQ(randomBetween(2, 9), 13 % 8 + 2);
}

TEST(RandomTest, RandomInRangeWithHighBelowLowAnswersLow) {
    crt::srand(3);
    // The first argument is the high bound and the second the low one, so (3, 7) is an empty range
    // and answers 7.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(randomInRange(3, 7), 7);
    crt::ScriptedDraws script({10});
    EXPECT_EQ(randomInRange(7, 3), 10 % 5 + 3);
}

// The new value is appended, then swapped with slot r, where r is drawn modulo the new size. The
// bag goes from 10 to 20 10, then 20 30 10, and last 40 30 10 20. The hundred later pushes draw
// from the generator, so only the size is checked.
TEST(RandomTest, PushShuffledSwapsTheNewValueWithADrawnSlot) {
    std::vector<std::int32_t> bag;
    crt::ScriptedDraws script({0, 0, 1, 0});
    pushShuffled(bag, 10);  // r = 0 % 1
    pushShuffled(bag, 20);  // r = 0 % 2: swap with slot 0
    pushShuffled(bag, 30);  // r = 1 % 3: swap with slot 1
    pushShuffled(bag, 40);  // r = 0 % 4
    EXPECT_EQ(bag, (std::vector<std::int32_t>{40, 30, 10, 20}));
    for (int i = 0; i < 100; ++i) pushShuffled(bag, i);
    EXPECT_EQ(bag.size(), 104u);
}

}  // namespace
