/*
 * Pins down the numbers behind the colours, transparency and placement of drawn figures. Each test
 * calls one function with plain values and compares what it returns with figures written out by
 * hand, so nothing is drawn and no test depends on another. Where several conditions can hold at
 * once, the rows also fix which of them wins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/SpriteTint.h"
#include "world/Entity.h"

namespace {

// Three unequal channels, none of them 1, so a row that keeps the light differs from one that
// replaces it, and swapped channels show.
const Rgba kLight{0.5f, 0.6f, 0.7f, 1.0f};

// 0x80 replaces the light with 1.07, while 0x100 clears red and green and multiplies the blue it
// finds by 1.1: 0.7 from the light alone, 1.07 when 0x80 is set too. The inputs 200 and 201 differ
// so that exchanged tables are noticed.
TEST(SpriteTintTest, MonsterFlagsTintAndSwitchTheColourTables) {
    const struct {
        std::uint32_t flags;
        Rgba factors;
        std::int32_t mix, variant;
        bool stone, infraRed;
    } cases[] = {
        {0, kLight, 200, 201, false, false},
        {0x80, {1.07f, 1.07f, 1.07f, 1}, 200, 201, false, false},
        {0x20, {1, 1, 1, 1}, kInfravisionColourMix, kPlainColourMix, false, true},
        {0x100, {0, 0, 0.7f * 1.1f, 1}, 200, 201, false, false},
        {0x80 | 0x100, {0, 0, 1.07f * 1.1f, 1}, 200, 201, false, false},
        {0x40, kLight, kStoneColourMix, kStoneColourMix, true, false},
    };
    for (const auto& c : cases) {
        const ActorTint t = actorTint(c.flags, kLight, 200, 201);
        // A failure prints the flags in decimal, so 0x180 reads as 384.
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(t.factors[i], c.factors[i]) << c.flags;
        EXPECT_EQ(t.colourMix, c.mix) << c.flags;
        EXPECT_EQ(t.colourVariant, c.variant) << c.flags;
        EXPECT_EQ(t.stone, c.stone) << c.flags;
        EXPECT_EQ(t.infraRed, c.infraRed) << c.flags;
    }
    // The combined blue as a plain number: 1.07 * 1.1 = 1.177, without the light's 0.7.
    EXPECT_NEAR(actorTint(0x180, kLight, 1, 1).factors[2], 1.177f, 1e-6);
}

TEST(SpriteTintTest, PointActorsFallBackToTheirSheetPast63PointSprites) {
    EXPECT_FALSE(drawActorFromSheet(63, true, 9, kPlainColourMix));
    // The one call that answers true; each of the others changes a single argument of it, so all
    // four conditions are needed together.
    EXPECT_TRUE(drawActorFromSheet(64, true, 9, kPlainColourMix));
    EXPECT_FALSE(drawActorFromSheet(64, true, 9, 150));  // a colour variant stays points
    EXPECT_FALSE(drawActorFromSheet(64, true, 8, kPlainColourMix));
    EXPECT_FALSE(drawActorFromSheet(64, false, 9, kPlainColourMix));
}

TEST(SpriteTintTest, HeroColourAndAlphaByTimedEffects) {
    // Each row starts from a fresh HeroLook and sets only what it names, so no effect carries over
    // to the next row.
    auto look = [](auto change) {
        HeroLook l;
        change(l);
        return heroFactors(l);
    };
    const struct {
        const char* name;
        Rgba factors;
        Rgba expected;
    } cases[] = {
        {"plain", look([](HeroLook&) {}), {1, 1, 1, 1}},
        {"17 at 3 with 10",
         look([](HeroLook& l) { l.effect17 = 3, l.effect10 = 1; }),
         {1, 0.5f, 0.5f, 1}},
        {"17 at 3", look([](HeroLook& l) { l.effect17 = 3; }), {1, 0.7f, 0.7f, 1}},
        {"17 capped", look([](HeroLook& l) { l.effect17 = 40; }), {1, 0, 0, 1}},
        {"10 alone", look([](HeroLook& l) { l.effect10 = 1; }), {1, 0.5f, 0.5f, 1}},
        {"chill wins", look([](HeroLook& l) { l.chillTimer = 5, l.effect8 = 1; }), {0, 0, 1.1f, 1}},
        {"8 over 4", look([](HeroLook& l) { l.effect8 = 1, l.effect4 = 1; }), {1, 0.6f, 0.1f, 1}},
        {"4", look([](HeroLook& l) { l.effect4 = 2; }), {0.5f, 0.1f, 0.1f, 1}},
        {"19", look([](HeroLook& l) { l.effect19 = 1; }), {1, 1, 1, 0.35f}},
        {"slow-down", look([](HeroLook& l) { l.slowDown = true; }), {1, 1, 1, 0.35f}},
        {"149 over 19", look([](HeroLook& l) { l.effect19 = 1, l.stat149 = 1; }), {1, 1, 1, 0.5f}},
        {"20 last", look([](HeroLook& l) { l.stat149 = 1, l.effect20 = 1; }), {1, 1, 1, 0.75f}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(c.factors[i], c.expected[i]) << c.name;
    }
}

// In directions 3, 4 and 5, where the copies have a positive dy, the full picture comes first and
// the copies follow, faintest last. In the others the faintest comes first and the full picture
// last.
TEST(SpriteTintTest, HeroTrailOffsetsAndOrderByDirection) {
    struct Copy {
        std::int32_t dx, dy;
        float alpha;
    };
    const struct {
        std::int32_t direction;
        // The loop below reads indices 0 to 2, so a row needs three copies.
        std::vector<Copy> copies;  // in drawing order
    } cases[] = {
        {7, {{-32, -16, 0.25f}, {-16, -8, 0.5f}, {0, 0, 1}}},
        {0, {{0, -16, 0.25f}, {0, -8, 0.5f}, {0, 0, 1}}},
        {1, {{32, -16, 0.25f}, {16, -8, 0.5f}, {0, 0, 1}}},
        {2, {{32, 0, 0.25f}, {16, 0, 0.5f}, {0, 0, 1}}},
        {3, {{0, 0, 1}, {16, 8, 0.5f}, {32, 16, 0.25f}}},
        {4, {{0, 0, 1}, {0, 8, 0.5f}, {0, 16, 0.25f}}},
        {5, {{0, 0, 1}, {-16, 8, 0.5f}, {-32, 16, 0.25f}}},
        {6, {{-32, 0, 0.25f}, {-16, 0, 0.5f}, {0, 0, 1}}},
    };
    for (const auto& c : cases) {
        const auto trail = heroTrail(c.direction);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(trail[k].dx, c.copies[k].dx) << c.direction << " " << k;
            EXPECT_EQ(trail[k].dy, c.copies[k].dy) << c.direction << " " << k;
            EXPECT_FLOAT_EQ(trail[k].alphaScale, c.copies[k].alpha) << c.direction << " " << k;
        }
    }
}

TEST(SpriteTintTest, TheMarkerRunsUpTo7AndBackTo1) {
    std::vector<std::int32_t> pictures;
    // Sixteen steps go past one round of 14: step 7 gives 7, step 13 gives 1, step 14 is back at
    // 0.
    for (std::int32_t step = 0; step < 16; ++step) pictures.push_back(markerPicture(step));
    EXPECT_EQ(pictures,
              (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 1}));
}

TEST(SpriteTintTest, LabelTextColoursByKind) {
    // Indexed by kind; kinds 0, 6 and 8 share colour 0.
    const std::int32_t expected[] = {0, 3, 6, 4, 8, 2, 0, 7, 0};
    for (std::int32_t kind = 0; kind < 9; ++kind) {
        EXPECT_EQ(labelTextColour(kind), expected[kind]) << kind;
    }
}

}  // namespace
