// The rows of tile parts left out because later opaque parts paint over them or because they
// show nothing: cover by later parts only, by opaque columns only, never past the canvas, and
// whole parts where the colours change down them, and the covered columns and the cheapest
// runs of parts in one colour.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "gfx/HiddenParts.h"

namespace {

// A frame of 64 x 32 (four bands): every band visible over [v0, v1), opaque over [o0, o1).
std::vector<FrameBand> frameOf(int v0, int v1, int o0, int o1) {
    FrameBand band;
    band.visibleFrom = static_cast<std::int16_t>(v0);
    band.visibleTo = static_cast<std::int16_t>(v1);
    band.opaqueFrom = static_cast<std::int16_t>(o0);
    band.opaqueTo = static_cast<std::int16_t>(o1);
    return std::vector<FrameBand>(4, band);
}

const std::vector<FrameBand> kSolid = frameOf(0, 64, 0, 64);
const std::vector<FrameBand> kSeeThrough = frameOf(0, 64, 0, 0);  // shows, hides nothing
const std::vector<FrameBand> kOpaqueRight = frameOf(0, 64, 8, 64);

PlannedPart part(const std::vector<FrameBand>& bands, int x, int y,
                 PlannedPart::Crop crop = PlannedPart::Rows, bool opaque = true) {
    PlannedPart p;
    p.bands = bands.data();
    p.bandCount = static_cast<int>(bands.size());
    p.x = x;
    p.y = y;
    p.w = 64;
    p.h = 32;
    p.crop = crop;
    p.opaque = opaque;
    return p;
}

using Runs = std::vector<std::pair<int, int>>;

Runs runsOf(const HiddenParts& hidden, std::size_t i) {
    Runs runs;
    for (const RowRun* r = hidden.runsBegin(i); r != hidden.runsEnd(i); ++r)
        runs.emplace_back(r->first, r->count);
    return runs;
}

TEST(HiddenPartsTest, RowsOfEarlierPartsUnderLaterOpaquePartsAreLeftOut) {
    struct Case {
        const char* what;
        PlannedPart later;
        Runs earlierRuns;  // the earlier part at (100, 100)
    };
    const Case cases[] = {
        {"covered whole", part(kSolid, 100, 100), {}},
        {"lower half covered, by bands", part(kSolid, 100, 116), {{0, 16}}},
        {"covered from row 12: band 1 still shows", part(kSolid, 100, 112), {{0, 16}}},
        {"upper half covered", part(kSolid, 100, 84), {{16, 16}}},
        {"one column short", part(kSolid, 101, 100), {{0, 32}}},
        {"later part translucent", part(kSolid, 100, 100, PlannedPart::Rows, false), {{0, 32}}},
        {"later part shows but hides nothing", part(kSeeThrough, 100, 100), {{0, 32}}},
        {"opaque columns narrower than what shows", part(kOpaqueRight, 100, 100), {{0, 32}}},
    };
    HiddenParts hidden;
    hidden.setCanvas(800, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hidden.plan({part(kSolid, 100, 100), c.later});
        EXPECT_EQ(runsOf(hidden, 0), c.earlierRuns);
        EXPECT_EQ(runsOf(hidden, 1), (Runs{{0, 32}})) << "the last part is drawn whole";
    }
}

TEST(HiddenPartsTest, PartsWhoseColoursChangeDownThemAreDrawnWholeOrNotAtAll) {
    HiddenParts hidden;
    hidden.setCanvas(800, 600);
    hidden.plan({part(kSolid, 100, 100, PlannedPart::Whole), part(kSolid, 100, 116)});
    EXPECT_EQ(runsOf(hidden, 0), (Runs{{0, 32}}));
    hidden.plan({part(kSolid, 100, 100, PlannedPart::Whole), part(kSolid, 100, 100)});
    EXPECT_EQ(runsOf(hidden, 0), Runs{});
    // Such a part hides what lies under it all the same.
    hidden.plan({part(kSolid, 100, 100), part(kSolid, 100, 100, PlannedPart::Whole)});
    EXPECT_EQ(runsOf(hidden, 0), Runs{});
}

// Runs with their columns: (first row, rows, first column, end column).
using Blocks = std::vector<std::array<int, 4>>;

Blocks blocksOf(const HiddenParts& hidden, std::size_t i) {
    Blocks blocks;
    for (const RowRun* r = hidden.runsBegin(i); r != hidden.runsEnd(i); ++r)
        blocks.push_back({r->first, r->count, r->left, r->right});
    return blocks;
}

TEST(HiddenPartsTest, PartsInOneColourLoseTheCoveredColumnsAtTheirSidesWhereThatPays) {
    const std::vector<FrameBand> kOpaqueMiddle = frameOf(0, 64, 16, 48);
    // Covers the rows of band 1 of a part at (x, 100).
    auto overBand1 = [](int x) {
        PlannedPart p = part(kSolid, x, 108);
        p.h = 8;
        return p;
    };
    PlannedPart narrow = part(kSolid, 148, 100, PlannedPart::Blocks);
    narrow.sx = 48;
    narrow.w = 16;
    std::vector<FrameBand> narrowTop = kSolid;
    narrowTop[0].visibleFrom = 24;
    narrowTop[0].visibleTo = 40;
    struct Case {
        const char* what;
        PlannedPart earlier, later;
        Blocks earlierBlocks;
    };
    const Case cases[] = {
        {"right half covered",
         part(kSolid, 100, 100, PlannedPart::Blocks),
         part(kSolid, 132, 100),
         {{0, 32, 0, 32}}},
        {"left half covered",
         part(kSolid, 100, 100, PlannedPart::Blocks),
         part(kSolid, 68, 100),
         {{0, 32, 32, 64}}},
        {"the middle covered: both sides still show",
         part(kSolid, 100, 100, PlannedPart::Blocks),
         part(kOpaqueMiddle, 100, 100),
         {{0, 32, 0, 64}}},
        {"two columns covered: narrower at no cost",
         part(kSolid, 100, 100, PlannedPart::Blocks),
         part(kSolid, 162, 100),
         {{0, 32, 0, 62}}},
        {"the lower half's right half covered: a second quad pays",
         part(kSolid, 100, 100, PlannedPart::Blocks),
         part(kSolid, 132, 116),
         {{0, 16, 0, 64}, {16, 16, 0, 32}}},
        {"the lower half's last 8 columns covered: a second quad does not pay",
         part(kSolid, 100, 100, PlannedPart::Blocks),
         part(kSolid, 156, 116),
         {{0, 32, 0, 64}}},
        {"a band's visible columns alone narrow it",
         part(narrowTop, 100, 100, PlannedPart::Blocks),
         part(kSolid, 300, 300),
         {{0, 8, 24, 40}, {8, 24, 0, 64}}},
        {"a covered band between wide bands is left out",
         part(kSolid, 100, 100, PlannedPart::Blocks),
         overBand1(100),
         {{0, 8, 0, 64}, {16, 16, 0, 64}}},
        {"a covered band between narrow bands is cheaper drawn than a second quad",
         narrow,
         overBand1(100),
         {{0, 32, 48, 64}}},
        {"colours change across: rows only",
         part(kSolid, 100, 100, PlannedPart::Rows),
         part(kSolid, 132, 100),
         {{0, 32, 0, 64}}},
        {"left of the canvas there is nothing to draw",
         part(kSolid, -16, 100, PlannedPart::Blocks),
         part(kSolid, 16, 100),
         {{0, 32, 16, 32}}},
        {"past the canvas nothing is covered",
         part(kSolid, 760, 100, PlannedPart::Blocks),
         part(kSolid, 700, 100),
         {{0, 32, 4, 64}}},
    };
    HiddenParts hidden;
    hidden.setCanvas(800, 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hidden.plan({c.earlier, c.later});
        EXPECT_EQ(blocksOf(hidden, 0), c.earlierBlocks);
    }
    // A part of a frame keeps its columns in frame units.
    PlannedPart right = part(kSolid, 132, 100, PlannedPart::Blocks);
    right.sx = 32;
    right.w = 32;
    hidden.plan({right, part(kSolid, 148, 100)});
    EXPECT_EQ(blocksOf(hidden, 0), (Blocks{{0, 32, 32, 48}}));
}

TEST(HiddenPartsTest, BandsThatShowNothingAreLeftOut) {
    std::vector<FrameBand> bands = kSolid;
    bands[1] = FrameBand{};  // rows 8-15 transparent
    bands[3] = FrameBand{};
    HiddenParts hidden;
    hidden.setCanvas(800, 600);
    hidden.plan({part(bands, 100, 100)});
    EXPECT_EQ(runsOf(hidden, 0), (Runs{{0, 8}, {16, 8}}));
    // Wholly transparent: nothing to draw, whatever its colours.
    const std::vector<FrameBand> empty(4);
    hidden.plan({part(empty, 100, 100, PlannedPart::Whole)});
    EXPECT_EQ(runsOf(hidden, 0), Runs{});
}

TEST(HiddenPartsTest, NothingPastTheCanvasCountsAsCoveredAndNothingBeforeItIsDrawn) {
    HiddenParts hidden;
    hidden.setCanvas(800, 600);
    // Both reach past the right edge: the earlier one's rows there are not known to be covered.
    hidden.plan({part(kSolid, 780, 100), part(kSolid, 780, 100)});
    EXPECT_EQ(runsOf(hidden, 0), (Runs{{0, 32}}));
    hidden.plan({part(kSolid, 100, 590), part(kSolid, 100, 590)});
    EXPECT_EQ(runsOf(hidden, 0), (Runs{{8, 24}})) << "the bands past the bottom edge";
    // Above the top edge there is nothing to draw: the first band lies wholly there, and the
    // second's rows on the canvas are covered.
    hidden.plan({part(kSolid, 100, -10), part(kSolid, 100, -10)});
    EXPECT_EQ(runsOf(hidden, 0), Runs{});
    hidden.plan({part(kSolid, 100, -10)});
    EXPECT_EQ(runsOf(hidden, 0), (Runs{{8, 24}}));
    // Left of the left edge likewise, where columns may be cut: what shows of the earlier
    // part is only its columns past the later one.
    PlannedPart early = part(kSolid, -20, 100, PlannedPart::Blocks);
    PlannedPart later = part(kSolid, -40, 100, PlannedPart::Blocks);
    hidden.plan({early, later});
    ASSERT_EQ(hidden.runsEnd(0) - hidden.runsBegin(0), 1);
    EXPECT_EQ(hidden.runsBegin(0)->left, 44);
    EXPECT_EQ(hidden.runsBegin(0)->right, 64);
    // Past the right edge the columns are kept whatever lies before them.
    PlannedPart right = part(kSolid, 760, 100, PlannedPart::Blocks);
    PlannedPart over = part(kSolid, 730, 100, PlannedPart::Blocks);
    over.w = 40;
    hidden.plan({right, over});
    ASSERT_EQ(hidden.runsEnd(0) - hidden.runsBegin(0), 1);
    EXPECT_EQ(hidden.runsBegin(0)->left, 10);
    EXPECT_EQ(hidden.runsBegin(0)->right, 64);
}

TEST(HiddenPartsTest, PartsOfFramesMapTheirRowsAndColumns) {
    HiddenParts hidden;
    hidden.setCanvas(800, 600);
    // Frame columns 32-63 and rows 8-31 at (132, 108): the same pixels as the whole frame at
    // (100, 100) covers.
    PlannedPart strip = part(kSolid, 132, 108);
    strip.sx = 32;
    strip.sy = 8;
    strip.w = 32;
    strip.h = 24;
    hidden.plan({strip, part(kSolid, 100, 100)});
    EXPECT_EQ(runsOf(hidden, 0), Runs{});
    // The strip over the frame: it covers only its own columns.
    hidden.plan({part(kSolid, 100, 100), strip});
    EXPECT_EQ(runsOf(hidden, 0), (Runs{{0, 32}}));
    EXPECT_EQ(runsOf(hidden, 1), (Runs{{8, 24}}));
}

TEST(HiddenPartsTest, EachPlanStartsUncoveredAndPartsWithoutBandsHideNothing) {
    HiddenParts hidden;
    hidden.setCanvas(800, 600);
    hidden.plan({part(kSolid, 100, 100)});
    hidden.plan({part(kSolid, 100, 100)});
    EXPECT_EQ(runsOf(hidden, 0), (Runs{{0, 32}})) << "the last plan's cover is gone";
    PlannedPart unknown = part(kSolid, 100, 100);
    unknown.bands = nullptr;
    hidden.plan({part(kSolid, 100, 100), unknown});
    EXPECT_EQ(runsOf(hidden, 0), (Runs{{0, 32}}));
    EXPECT_EQ(runsOf(hidden, 1), (Runs{{0, 32}}));
    // Many plans: the marks wrap round and start again cleared.
    for (int i = 0; i < 300; ++i) hidden.plan({part(kSolid, 100, 100)});
    hidden.plan({part(kSolid, 100, 100), part(kSolid, 300, 300)});
    EXPECT_EQ(runsOf(hidden, 0), (Runs{{0, 32}}));
}

}  // namespace
