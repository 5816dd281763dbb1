// The rows of tile parts left out because later opaque parts paint over them or because they
// show nothing: cover by later parts only, by opaque columns only, never past the canvas, and
// whole parts where the colours change down them.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "render/HiddenParts.h"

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

TEST(HiddenPartsTest, NothingPastTheCanvasCountsAsCovered) {
    HiddenParts hidden;
    hidden.setCanvas(800, 600);
    // Both reach past the right edge: the earlier one's rows there are not known to be covered.
    hidden.plan({part(kSolid, 780, 100), part(kSolid, 780, 100)});
    EXPECT_EQ(runsOf(hidden, 0), (Runs{{0, 32}}));
    hidden.plan({part(kSolid, 100, -10), part(kSolid, 100, -10)});
    EXPECT_EQ(runsOf(hidden, 0), (Runs{{0, 16}})) << "the bands above the top edge";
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
