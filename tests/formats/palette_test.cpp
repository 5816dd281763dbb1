// Palettes: the 5 % saturation on load, colour-mix lookup, rotation and the colour-cycling
// counters.
#include "formats/Palette.h"

#include <gtest/gtest.h>

#include "encoders/PaletteFiles.h"
#include "formats/ColourMix.h"
#include "gfx/PaletteCycle.h"

using encoders::Bytes;

namespace {

// The constructor also takes files that are too short and completes them, whereas
// Palette::fromBytes answers null for those.
Palette paletteOf(const Bytes& file) {
    return Palette(file.data(), file.size());
}

TEST(HslTest, SaturationOnPureColoursGreysAndMixedColours) {
    struct Case {
        Rgb in;
        Rgb out;
    };
    // Pure colours are already fully saturated and greys have no saturation to scale, so only the
    // mixed colour moves.
    const Case cases[] = {
        {{255, 0, 0}, {255, 0, 0}},
        {{0, 0, 255}, {0, 0, 255}},
        {{0, 0, 0}, {0, 0, 0}},
        {{255, 255, 255}, {255, 255, 255}},
        // (200, 100, 100): H 0, S 50/0.6078.., L 58.82 %; 5 % more saturation, each
        // channel truncated: red 202.5.. -> 202, green and blue 97.5.. -> 97.
        {{200, 100, 100}, {202, 97, 97}},
    };
    for (const Case& c : cases) {
        Rgb got = hsl::adjust(c.in, 1.0, hsl::kPaletteSaturation, 1.0);
        EXPECT_EQ(got, c.out) << int(c.in.r) << "," << int(c.in.g) << "," << int(c.in.b) << " -> "
                              << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
    for (int v = 0; v < 256; ++v) {
        Rgb grey = hsl::adjust({std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)}, 1.0, 1.05, 1.0);
        // A grey must stay grey, with its three channels equal. Truncating to whole numbers may
        // shift all of them by one.
        ASSERT_TRUE(grey.r == grey.g && grey.g == grey.b) << v;
        ASSERT_LE(std::abs(grey.r - v), 1) << v;
    }
}

TEST(HslTest, UnitFactorsKeepEveryColourWithinTruncation) {
    // Guards the hue sectors: a wrong branch or third moves a colour far, not by one.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                Rgb got = hsl::adjust({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}, 1, 1, 1);
                ASSERT_LE(std::abs(got.r - r), 1) << r << "," << g << "," << b;
                ASSERT_LE(std::abs(got.g - g), 1) << r << "," << g << "," << b;
                ASSERT_LE(std::abs(got.b - b), 1) << r << "," << g << "," << b;
            }
}

TEST(PaletteTest, LoadingSaturatesEveryEntry) {
    // Starts with every entry black. An entry takes three bytes, so entry 7 begins at byte 21.
    encoders::PaletteBytes bytes{};
    bytes[3 * 7] = 200;
    bytes[3 * 7 + 1] = 100;
    bytes[3 * 7 + 2] = 100;
    bytes[3 * 255] = 255;
    Palette palette = paletteOf(encoders::encodePal(bytes));
    EXPECT_EQ(palette.size(), Palette::kBytes);
    EXPECT_EQ(palette.entry(7), (Rgb{202, 97, 97}));
    EXPECT_EQ(palette.entry(255), (Rgb{255, 0, 0}));
    // With no colour mix set, the lookup by colour gives the entry itself.
    EXPECT_EQ(palette.colour(7), (Rgb{202, 97, 97}));
    EXPECT_EQ(palette.colourMix(), nullptr);
    EXPECT_EQ(palette.identity()[200], 200);
}

TEST(PaletteTest, ShortFilesAreRefusedOrCompletedWithBlack) {
    // A full palette is 256 * 3 = 768 bytes, so this one lacks just the blue byte of entry 255.
    Bytes shortFile(767, 255);
    const Bytes fullFile(768, 0);
    EXPECT_EQ(Palette::fromBytes(shortFile.data(), shortFile.size()), nullptr);
    EXPECT_EQ(Palette::fromBytes(nullptr, 0), nullptr);
    EXPECT_NE(Palette::fromBytes(fullFile.data(), fullFile.size()), nullptr);

    Palette completed = paletteOf(shortFile);
    EXPECT_EQ(completed.size(), Palette::kBytes);
    EXPECT_EQ(completed.entry(254), (Rgb{255, 255, 255}));
    EXPECT_EQ(completed.entry(255), (Rgb{255, 255, 0}));  // its last byte was missing
}

TEST(PaletteTest, ColourMixReplacesTheIndexBeforeLookup) {
    Palette palette = paletteOf(encoders::encodePal(encoders::distinctPalette()));
    encoders::ColourMixBytes swap = encoders::identityMix();
    swap[10] = 20;
    // Index 255 maps to itself at first, so the later change to 0 shows up in the lookup.
    swap[255] = 255;
    Bytes table = encoders::encodeTrn(swap);
    ASSERT_TRUE(palette.setColourMix(table.data(), table.size()));
    EXPECT_EQ(palette.colour(10), palette.entry(20));
    EXPECT_EQ(palette.colour(11), palette.entry(11));

    // The table is edited after it was handed over and the palette follows the edit: it reads the
    // caller's bytes and keeps no copy. The table must therefore outlive its use as the mix.
    colourmix::zeroEntries255(table.data(), table.size());
    EXPECT_EQ(palette.colour(255), palette.entry(0));

    const Bytes shortTable(100, 1);
    // A refused table also drops the mix that was set before, so lookups go back to the plain
    // entries.
    EXPECT_FALSE(palette.setColourMix(shortTable.data(), shortTable.size()));
    EXPECT_EQ(palette.colourMix(), nullptr);
    EXPECT_EQ(palette.colour(200), palette.entry(200));
}

// Takes the 256 entries by value, so a snapshot stays as it was while the palette is rotated.
std::vector<Rgb> entries(const Palette& p) {
    std::vector<Rgb> out;
    for (int i = 0; i < 256; ++i) out.push_back(p.entry(static_cast<std::uint8_t>(i)));
    return out;
}

TEST(PaletteTest, RotateMovesTheLastEntryOfTheRangeToItsStart) {
    Palette palette = paletteOf(encoders::encodePal(encoders::distinctPalette()));
    std::vector<Rgb> before = entries(palette);
    // The end is exclusive: entry 31 moves to 1, entries 1 to 30 move up by one, and 0 and 32 stay
    // put.
    palette.rotate(1, 32);
    std::vector<Rgb> after = entries(palette);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[31]);
    for (int i = 2; i <= 31; ++i) EXPECT_EQ(after[i], before[i - 1]) << i;
    EXPECT_EQ(after[32], before[32]);

    // An empty range, a reversed one, an end above 255 and a negative start are each ignored
    // without touching an entry.
    for (auto range : {std::pair<int, int>{5, 5}, {9, 3}, {0, 256}, {250, 300}, {-4, 10}}) {
        palette.rotate(range.first, range.second);
        EXPECT_EQ(entries(palette), after) << range.first << ".." << range.second;
    }
    // The largest range accepted: entry 254 moves to 0, and entry 255 lies outside it.
    palette.rotate(0, 255);
    EXPECT_EQ(palette.entry(0), after[254]);
}

TEST(PaletteCycleTest, CatchUpStepsUntilCountPlusStart) {
    struct Case {
        int count, start, steps;
        int expectedSteps;
    };
    // The goal is count + start: 8 + 1 = 9, so from 3 steps there are 6 to go, and from 9 or 12
    // none. A count of 0 turns catching up off, and 26 + 1 from 0 takes 27 steps.
    const Case cases[] = {{8, 1, 3, 6}, {8, 1, 9, 0}, {8, 1, 12, 0}, {0, 1, 0, 0}, {26, 1, 0, 27}};
    for (const Case& c : cases) {
        Palette level = paletteOf(encoders::encodePal(encoders::distinctPalette()));
        Palette general = paletteOf(encoders::encodePal(encoders::distinctPalette()));
        PaletteCycle cycle;
        cycle.cycleCount = c.count;
        cycle.cycleStart = c.start;
        cycle.cycleSteps = c.steps;
        EXPECT_EQ(cycle.catchUp(&level, &general), c.expectedSteps) << c.count << "/" << c.steps;
        // The counter ends at the goal but never moves back: 3 becomes 9, 12 stays 12, and with a
        // count of 0 it keeps its value.
        EXPECT_EQ(cycle.cycleSteps, std::max(c.steps, c.count > 0 ? c.count + c.start : c.steps));
    }
}

TEST(PaletteCycleTest, OneStepRotatesBothRanges) {
    Palette level = paletteOf(encoders::encodePal(encoders::distinctPalette()));
    Palette general = paletteOf(encoders::encodePal(encoders::distinctPalette()));
    std::vector<Rgb> levelBefore = entries(level);
    std::vector<Rgb> generalBefore = entries(general);
    PaletteCycle cycle;
    cycle.cycleStart = 1;
    cycle.cycleCount = 8;
    cycle.step(&level, &general);
    EXPECT_EQ(cycle.cycleSteps, 1);
    // Start 1 and count 8 cover entries 1 to 8, so 8 wraps to 1 and 9 stays. The general palette
    // turns its own range, 1 to 31, whatever these two fields say.
    EXPECT_EQ(level.entry(1), levelBefore[8]);
    EXPECT_EQ(level.entry(2), levelBefore[1]);
    EXPECT_EQ(level.entry(9), levelBefore[9]);
    EXPECT_EQ(general.entry(1), generalBefore[31]);

    // Eight steps bring the level range back; a missing level palette is skipped.
    for (int i = 0; i < 7; ++i) cycle.step(&level, &general);
    EXPECT_EQ(entries(level), levelBefore);
    cycle.step(nullptr, &general);
    EXPECT_EQ(cycle.cycleSteps, 9);

    // A negative start leaves the level palette alone but still counts.
    cycle.cycleStart = -1;
    cycle.step(&level, nullptr);
    EXPECT_EQ(entries(level), levelBefore);
    EXPECT_EQ(cycle.cycleSteps, 10);
}

}  // namespace
