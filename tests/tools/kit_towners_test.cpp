// The kit's town people: every frame a figure standing on its anchor with clear space around
// it, every type in clothes of a colour and a shape of its own, moving while it stands; and a
// voice of the kit's length for each greeting and voiced line of each town person, the cows'
// lowing among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "KitFigureChecks.h"
#include "audio/SoundTables.h"
#include "audio/SpeechTables.h"
#include "common/ArchiveSet.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitTownerFigures.h"
#include "mkdata/KitTowners.h"
#include "support/TempDir.h"
#include "world/assets/TownerGraphicsTable.h"

namespace kittowners {
namespace {

using encoders::IndexedImage;
using encoders::kTransparentPixel;

constexpr int kCow = 2;
constexpr int kWoundedTownsman = 3;
// Rows above the feet where the runs click a standing town person.
constexpr int kClickLift = 24;

using kitchecks::opaque;
using kitchecks::opaqueCount;
using kitchecks::differingShape;

int framesOf(int type, int file) {
    return townergfx::townerRow(type).framesPerDirection[file];
}

TEST(KitTownersTest, EveryFrameIsAFigureOnItsAnchorWithClearSpaceAroundIt) {
    for (int type = 0; type < townergfx::kTypeCount; ++type) {
        for (int file = 0; file < (townergfx::townerRow(type).walks ? 2 : 1); ++file) {
            const datakit::FramePoint feet = datakit::townerFeet(type, file);
            for (int direction = 0; direction < 8; ++direction) {
                for (int frame = 0; frame < framesOf(type, file); ++frame) {
                    SCOPED_TRACE(::testing::Message()
                                 << "type " << type << " file " << file << " direction "
                                 << direction << " frame " << frame);
                    const IndexedImage image = datakit::townerFigure(type, file, direction, frame);
                    ASSERT_EQ(image.width, datakit::kTownerFrameWidth);
                    ASSERT_EQ(image.height, datakit::kTownerFrameHeight);
                    EXPECT_TRUE(kitchecks::edgesClear(image));
                    const int share = 100 * opaqueCount(image) / (image.width * image.height);
                    EXPECT_GE(share, 1);
                    EXPECT_LE(share, 30);
                    // It stands on its anchor, and a person on its feet is found where the
                    // pointer rests on its body.
                    EXPECT_TRUE(opaque(image, feet.x, feet.y));
                    if (type != kCow && type != kWoundedTownsman) {
                        EXPECT_TRUE(opaque(image, feet.x, feet.y - kClickLift));
                    }
                }
            }
        }
    }
    // The cow stands higher in its frame than a person, as the loader anchors it.
    EXPECT_LT(datakit::townerFeet(kCow, 0).y, datakit::townerFeet(0, 0).y);
}

TEST(KitTownersTest, TypesDifferInTheColourOfTheirClothesAndInShape) {
    std::set<int> colours;
    std::vector<IndexedImage> stands;
    for (int type = 0; type < townergfx::kTypeCount; ++type) {
        const std::uint8_t clothes = datakit::townerColour(type);
        colours.insert(clothes);
        const IndexedImage stand = datakit::townerFigure(type, 0, 0, 0);
        // The clothes are one of the figure's main colours.
        const int clothesPixels =
            int(std::count(stand.pixels.begin(), stand.pixels.end(), clothes));
        EXPECT_GE(clothesPixels * 6, opaqueCount(stand)) << type;
        for (std::size_t other = 0; other < stands.size(); ++other)
            EXPECT_GE(differingShape(stand, stands[other]), 20) << type << " and " << other;
        stands.push_back(stand);
    }
    EXPECT_EQ(colours.size(), std::size_t(townergfx::kTypeCount));
}

TEST(KitTownersTest, StandingFiguresMoveAndWalkingOnesStep) {
    for (int type = 0; type < townergfx::kTypeCount; ++type) {
        SCOPED_TRACE(::testing::Message() << "type " << type);
        // Half way through the standing loop the figure has moved, in every direction.
        const int standing = framesOf(type, 0);
        for (int direction = 0; direction < 8; ++direction)
            EXPECT_GE(differingShape(datakit::townerFigure(type, 0, direction, 0),
                                     datakit::townerFigure(type, 0, direction, standing / 2)),
                      4)
                << direction;
        // Facing another way shows another figure.
        EXPECT_FALSE(datakit::townerFigure(type, 0, 0, 0) == datakit::townerFigure(type, 0, 2, 0));
        if (!townergfx::townerRow(type).walks) continue;
        const int walking = framesOf(type, 1);
        EXPECT_GE(differingShape(datakit::townerFigure(type, 1, 2, 0),
                                 datakit::townerFigure(type, 1, 2, walking / 4)),
                  10);
    }
}

TEST(KitTownersTest, EveryVoicedLineAndGreetingHasItsVoice) {
    testsupport::TempDir dir{false};
    datakit::DataKit kit;
    datakit::addTownerSpeech(kit);
    ASSERT_TRUE(kit.write(dir.path()));
    ArchiveSet& archives = ArchiveSet::instance();
    archives.closeAll();
    ASSERT_TRUE(archives.openAll({dir.file("zarvdat.mpq")}));
    // 8-bit mono samples at 8000 a second after the 44-byte header.
    const std::size_t bytes = 44 + 8000 * datakit::kTownerVoiceSeconds;
    auto present = [&](const std::string& path) {
        return std::size_t(archives.readFile(path).size) == bytes;
    };
    for (int kind = 0; kind < kTownPersonKinds; ++kind) {
        const int table = speechTableOfKind(kind);
        for (int line = 0; table >= 0 && line < speechTableSize(table); ++line) {
            const int voice = speechSoundOf(line, kind);
            if (voice >= 0) {
                EXPECT_TRUE(present(soundtables::townerSpeechPath(kind, voice))) << kind;
            }
        }
    }
    // The greetings: healer 37, priest 0, trader 1 and his farewell 2; the cows low 1 and 2.
    for (auto [kind, voice] : {std::pair{5, 37}, {7, 0}, {11, 1}, {11, 2}, {2, 1}, {2, 2}})
        EXPECT_TRUE(present(soundtables::townerSpeechPath(kind, voice))) << kind << " " << voice;
    archives.closeAll();
}

}  // namespace
}  // namespace kittowners
