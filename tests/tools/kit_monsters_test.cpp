// The data kit's monster figures: each stands on its anchor with clear space around it, so a
// hero in melee shows beside and behind it; kinds differ in colour and shape; directions and
// frames differ, and a dying figure ends lying down.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "KitFigureChecks.h"
#include "mkdata/KitMonsters.h"
#include "world/assets/MonsterGraphicsTable.h"

namespace {

namespace mg = monstergfx;
using encoders::IndexedImage;
using encoders::kTransparentPixel;

// Rows above the feet where a click finds a standing monster (the pointer's lift of the fight
// runs).
constexpr int kClickLift = 16;

bool hasMode(int kind, int column) {
    return kind != mg::kWarriorKind && (mg::modeFlags(kind) & mg::codeOfColumn(column)) &&
           !(kind == 15 && column == mg::Hit);
}

int framesOf(int kind, int column) {
    return std::max<int>(1, mg::kindRow(kind).framesPerDirection[column]);
}

using kitchecks::opaque;
using kitchecks::opaqueCount;
constexpr auto differing = kitchecks::differingShape;

// The rows from the figure's top to its bottom.
int figureHeight(const IndexedImage& image) {
    int top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!opaque(image, x, y)) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return bottom - top + 1;
}

TEST(KitMonstersTest, EveryFrameIsAFigureOnItsAnchorWithClearSpaceAroundIt) {
    for (int kind = 0; kind < mg::kKindCount; ++kind) {
        for (int column = 0; column < mg::kModeCount; ++column) {
            if (!hasMode(kind, column)) continue;
            const datakit::FrameSize size = datakit::monsterFrameSize(kind, column);
            const datakit::FramePoint feet = datakit::monsterFeet(kind, column);
            for (int direction = 0; direction < 8; ++direction) {
                for (int frame = 0; frame < framesOf(kind, column); ++frame) {
                    const IndexedImage image =
                        datakit::monsterFigure(kind, column, direction, frame);
                    SCOPED_TRACE(::testing::Message()
                                 << "kind " << kind << " mode " << column << " direction "
                                 << direction << " frame " << frame);
                    ASSERT_EQ(image.width, size.width);
                    ASSERT_EQ(image.height, size.height);
                    // No edge of the frame is touched: nothing of the figure is cut off.
                    EXPECT_TRUE(kitchecks::edgesClear(image));
                    // A figure, not a filled box: most of the frame stays clear.
                    const int share = 100 * opaqueCount(image) / (image.width * image.height);
                    EXPECT_GE(share, 1);
                    EXPECT_LE(share, 30);
                    // It stands on its anchor, and a standing or moving one is hit by the
                    // pointer above its cell's centre.
                    EXPECT_TRUE(opaque(image, feet.x, feet.y));
                    if (column != mg::Death) {
                        EXPECT_TRUE(opaque(image, feet.x, feet.y - kClickLift));
                    }
                }
            }
        }
    }
}

TEST(KitMonstersTest, KindsWithFilesOfTheirOwnDifferInColourAndShape) {
    std::vector<int> kinds;
    std::vector<IndexedImage> stands;
    for (int kind = 0; kind < mg::kKindCount; ++kind) {
        if (!hasMode(kind, mg::Stand)) continue;
        const IndexedImage stand = datakit::monsterFigure(kind, mg::Stand, 0, 0);
        bool shared = false;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const int other = kinds[i];
            if (mg::animationPath(other, mg::Stand) == mg::animationPath(kind, mg::Stand)) {
                // The same files: the same figure.
                EXPECT_EQ(datakit::monsterBodyColour(kind), datakit::monsterBodyColour(other));
                EXPECT_TRUE(stand == stands[i]) << kind << " and " << other;
                shared = true;
                continue;
            }
            EXPECT_NE(datakit::monsterBodyColour(kind), datakit::monsterBodyColour(other))
                << kind << " and " << other;
            EXPECT_GE(differing(stand, stands[i]), 25) << kind << " and " << other;
        }
        // The body colour is one of the figure's main colours.
        const std::uint8_t body = datakit::monsterBodyColour(kind);
        const int bodyPixels = int(std::count(stand.pixels.begin(), stand.pixels.end(), body));
        EXPECT_GE(bodyPixels * 6, opaqueCount(stand)) << kind;
        if (!shared) {
            kinds.push_back(kind);
            stands.push_back(stand);
        }
    }
    // Every build is used, so the kinds differ in more than their heads and weapons.
    for (datakit::MonsterBuild build :
         {datakit::MonsterBuild::TwoLegs, datakit::MonsterBuild::FourLegs,
          datakit::MonsterBuild::Wings, datakit::MonsterBuild::Heap,
          datakit::MonsterBuild::Coils}) {
        EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(),
                                [build](int k) { return datakit::monsterBuild(k) == build; }));
    }
}

TEST(KitMonstersTest, DirectionsAndFramesDifferAndADeadFigureLiesLow) {
    for (int kind = 0; kind < mg::kKindCount; ++kind) {
        if (!hasMode(kind, mg::Stand)) continue;
        SCOPED_TRACE(::testing::Message() << "kind " << kind);
        std::vector<IndexedImage> facing;
        for (int d = 0; d < 8; ++d) facing.push_back(datakit::monsterFigure(kind, mg::Stand, d, 0));
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b)
                EXPECT_FALSE(facing[std::size_t(a)] == facing[std::size_t(b)]) << a << " " << b;
        for (int column : {int(mg::Walk), int(mg::Attack)}) {
            if (!hasMode(kind, column) || framesOf(kind, column) < 4) continue;
            const int n = framesOf(kind, column);
            // A quarter of the way through a step, half way through a blow.
            const int later = column == mg::Walk ? n / 4 : n / 2;
            EXPECT_GE(differing(datakit::monsterFigure(kind, column, 3, 0),
                                datakit::monsterFigure(kind, column, 3, later)),
                      10)
                << "mode " << column;
        }
        if (!hasMode(kind, mg::Death)) continue;
        const int lying =
            figureHeight(datakit::monsterFigure(kind, mg::Death, 2, framesOf(kind, mg::Death) - 1));
        EXPECT_LT(lying * 3, figureHeight(facing[2]) * 2);
    }
}

}  // namespace
