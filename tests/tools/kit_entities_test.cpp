// The data kit's entity graphics and sounds: every file the monster, hero, town-person, object,
// item and missile tables name is there, in direction groups with the frame counts the
// records need, and the records load from it. The objects are figures of what they are, on
// their cells, their open, broken and used frames told apart from the closed and whole ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "KitFigureChecks.h"
#include "common/ArchiveSet.h"
#include "gfx/AcelData.h"
#include "gfx/Cl2Data.h"
#include "gfx/PictureLoaders.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitObjects.h"
#include "mkdata/KitSprites.h"
#include "mkdata/KitTowners.h"
#include "support/TempDir.h"
#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/ItemGraphicsTable.h"
#include "world/assets/MissileGraphicsTable.h"
#include "world/assets/MonsterGraphics.h"
#include "world/assets/ObjectGraphicsTable.h"
#include "world/assets/PlayerGraphics.h"
#include "world/assets/TownerGraphics.h"
#include "world/assets/TownerGraphicsTable.h"

namespace kitentities {
namespace {

namespace mg = monstergfx;
namespace pg = playergfx;

class KitEntitiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datakit::DataKit kit;
        datakit::addMonsterGraphics(kit);
        datakit::addMonsterSounds(kit);
        datakit::addHeroGraphics(kit);
        datakit::addTownerGraphics(kit);
        datakit::addMissileGraphics(kit);
        datakit::addObjectGraphics(kit);
        datakit::addItemGraphics(kit);
        ASSERT_TRUE(kit.write(dir_.path()));
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll({dir_.file("zarvdat.mpq")}));
    }
    void TearDown() override { ArchiveSet::instance().closeAll(); }

    testsupport::TempDir dir_{false};
};

void expectMonsterKinds() {
    for (int kind = 0; kind < mg::kKindCount; ++kind) {
        MonsterGraphics record(kind, loaderGraphicsSource());
        for (int c = 0; c < mg::kModeCount; ++c) {
            const Cl2Data* file = record.animation(c);
            if (!file) continue;
            const int perDirection = mg::kindRow(kind).framesPerDirection[c];
            EXPECT_EQ(file->frameCount(), 8 * std::max(1, perDirection)) << record.path(c);
            EXPECT_TRUE(file->grouped()) << record.path(c);
        }
        // The warrior-shaped kind plays misc sounds every kit has.
        for (int s = 0; s < mg::kSoundKindCount && kind != mg::kWarriorKind; ++s) {
            if (mg::kindRow(kind).sounds[s] == 0) continue;
            for (int variant = 1; variant <= 2; ++variant)
                EXPECT_FALSE(
                    ArchiveSet::instance().readFile(mg::soundPath(kind, s, variant)).empty())
                    << kind << " " << s;
        }
    }
}

void expectHeroLooks() {
    for (int heroClass = 0; heroClass < pg::kClassCount; ++heroClass) {
        for (int armour = 0; armour < 3; ++armour) {
            for (int weapon = 0; weapon <= 8; weapon += 4) {
                PlayerGraphics hero({heroClass, armour, weapon}, true, loaderGraphicsSource());
                for (int m : {pg::Walk, pg::Stand, pg::Attack, pg::Hit, pg::CastQm, pg::CastFm,
                              pg::CastLm, pg::Block, pg::Death})
                    EXPECT_NE(hero.file(m), nullptr) << heroClass << armour << weapon << " " << m;
                hero.setAppearance({heroClass, armour, weapon}, false);
                EXPECT_NE(hero.file(pg::TownWalk), nullptr);
                EXPECT_NE(hero.file(pg::TownStand), nullptr);
            }
        }
    }
    PlayerGraphics warrior({0, 1, 8}, true, loaderGraphicsSource());
    EXPECT_EQ(warrior.frameRect(pg::Attack, 0, 0)->height, 128);
}

void expectTownPeopleObjectsItemsAndMissiles() {
    for (int type = 0; type < townergfx::kTypeCount; ++type) {
        TownerGraphics towner(type, loaderGraphicsSource());
        for (int n = 0; n < (towner.hasSecondFile() ? 2 : 1); ++n) {
            ASSERT_NE(towner.file(n), nullptr);
            EXPECT_EQ(towner.file(n)->frameCount(), 8 * towner.framesPerDirection(n)) << type;
        }
    }
    auto celFrames = [](const std::string& path) {
        AcelData data;
        return static_cast<int>(loadAnimation(path, data).frameCount());
    };
    for (int id = 0; id < objectgfx::kIdCount; ++id)
        EXPECT_EQ(celFrames(std::string("objects\\") + objectgfx::objectRow(id).name),
                  datakit::objectFrameCount(id));
    for (int id = 0; id < itemgfx::kIdCount; ++id)
        EXPECT_EQ(celFrames(std::string("items\\") + itemgfx::itemRow(id).name),
                  datakit::kItemFrames);
    for (int kind = 0; kind < missilegfx::kKindCount; ++kind) {
        for (const missilegfx::RowFile& row : missilegfx::rowFiles(kind)) {
            if (row.acel) {
                EXPECT_GT(celFrames(row.path), 0) << row.path;
            } else {
                Cl2Data data;
                EXPECT_EQ(loadAnimation(row.path, data).frameCount(), datakit::kMissileFrames);
            }
        }
    }
}

// One kit for all of them: writing it is the slow part.
TEST_F(KitEntitiesTest, EveryFileTheEntityTablesNameLoadsWithTheFramesTheRecordsNeed) {
    expectMonsterKinds();
    expectHeroLooks();
    expectTownPeopleObjectsItemsAndMissiles();
}

using encoders::IndexedImage;

using kitchecks::differingShape;
using kitchecks::opaque;

struct Extent {
    int left, top, right, bottom, count;
};

// The figure's opaque pixels within the first `rows` rows and their bounds.
Extent extentOf(const IndexedImage& image, int rows) {
    Extent e{image.width, rows, -1, -1, 0};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!opaque(image, x, y)) continue;
            e.left = std::min(e.left, x), e.right = std::max(e.right, x);
            e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
            ++e.count;
        }
    }
    return e;
}

int differingColour(const IndexedImage& a, const IndexedImage& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
    return n;
}

// Wall torches and the wall trap hang on their walls, high above the cell; blasts, vapour,
// dirt and the ghost move about it.
bool standsOnItsCell(int id) {
    static const std::set<int> kAbove = {25, 26, 27, 31, 60, 62, 66, 67, 68, 69};
    return kAbove.count(id) == 0;
}

TEST(KitObjectsTest, EveryFrameIsAFigureStandingOnItsCell) {
    for (int id = 0; id < objectgfx::kIdCount; ++id) {
        const datakit::FrameSize size = datakit::objectFrameSize(id);
        // The trap hole is read 144 rows high: the rows past them never show.
        const int rows = id == objectgfx::kForcedSizeId ? objectgfx::kForcedHeight : size.height;
        const datakit::FramePoint base = datakit::objectBase(id);
        for (int frame = 0; frame < datakit::objectFrameCount(id); ++frame) {
            SCOPED_TRACE(::testing::Message() << "object " << id << " frame " << frame);
            const IndexedImage image = datakit::objectFigure(id, frame);
            ASSERT_EQ(image.width, size.width);
            ASSERT_EQ(image.height, size.height);
            const Extent e = extentOf(image, rows);
            // Nothing touches the frame's edges, most of the frame stays clear, and the figure
            // is no filled box.
            EXPECT_GT(e.left, 0);
            EXPECT_GT(e.top, 0);
            EXPECT_LT(e.right, image.width - 1);
            EXPECT_LT(e.bottom, rows - 1);
            const int share = 100 * e.count / (image.width * rows);
            EXPECT_GE(share, 1);
            EXPECT_LE(share, 30);
            EXPECT_LT(e.count * 10, 9 * (e.right - e.left + 1) * (e.bottom - e.top + 1));
            if (!standsOnItsCell(id)) continue;
            // It stands on its cell's centre: something of it within a few pixels of it.
            bool near = false;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx)
                    near = near || opaque(image, base.x + dx, base.y + dy);
            EXPECT_TRUE(near);
        }
    }
}

TEST(KitObjectsTest, TheFilesHoldEveryFrameTheObjectsShow) {
    // The highest frame each file shows: a chest facing its second way opened (the small
    // chest's file is also the stash's), the second run of the shrines, the urns' third look
    // broken, a body lying its eighth way, the candle's resting frame, a pressure plate's
    // pressed look, the orb fully charged, the third lore book opened, the sixth tortured soul.
    const std::pair<const char*, int> kHighest[] = {
        {"chest1.cel", 5},    {"chest2.cel", 5},  {"chest3.cel", 5},   {"lshrineg.cel", 21},
        {"rshrineg.cel", 21}, {"bkurns.cel", 9},  {"decap.cel", 7},    {"candle.cel", 8},
        {"prsrplt1.cel", 9},  {"tesla.cel", 9},   {"bkslbrnt.cel", 5}, {"tsoul.cel", 5},
        {"bcase.cel", 3},     {"l1doors.cel", 3}, {"lever.cel", 1},    {"mcirl.cel", 3},
        {"pedistl.cel", 3},   {"barrel.cel", 3},  {"sarc.cel", 3}};
    for (const auto& [file, frame] : kHighest) {
        int readers = 0;
        for (int id = 0; id < objectgfx::kIdCount; ++id) {
            if (std::string(objectgfx::objectRow(id).name) != file) continue;
            ++readers;
            EXPECT_GT(datakit::objectFrameCount(id), frame) << file << " of object " << id;
        }
        EXPECT_GT(readers, 0) << file << " is no object's file";
    }
    // Ids that read one file share its figure.
    EXPECT_TRUE(datakit::objectFigure(50, 2) == datakit::objectFigure(79, 2));
    EXPECT_TRUE(datakit::objectFigure(40, 3) == datakit::objectFigure(82, 3));
}

TEST(KitObjectsTest, OpenBrokenAndUsedFramesDifferFromClosedWholeAndUnusedOnes) {
    auto figure = [](int id, int frame) { return datakit::objectFigure(id, frame); };
    auto top = [&](int id, int frame) { return extentOf(figure(id, frame), 64).top; };
    auto height = [&](int id, int frame) {
        const Extent e = extentOf(figure(id, frame), 64);
        return e.bottom - e.top + 1;
    };
    // Chests and the stashes, either way they face: the lid stands up over the opened box.
    for (int id : {18, 19, 20}) {
        for (int facing : {0, 3}) {
            EXPECT_LT(top(id, facing + 1), top(id, facing) - 3) << id << " " << facing;
            EXPECT_GE(differingColour(figure(id, facing + 1), figure(id, facing + 2)), 6)
                << id << ": its treasure is gone once emptied";
        }
    }
    // Barrels and urns break down to a low heap.
    for (int id : {4, 5}) EXPECT_LT(2 * height(id, 3), height(id, 0)) << id;
    for (int look : {0, 4, 8}) EXPECT_LT(2 * height(8, look + 1), height(8, look)) << look;
    // The sarcophagus's lid slides away and its inside shows.
    EXPECT_GE(differingColour(figure(50, 0), figure(50, 3)), 80);
    // A lever thrown down reaches less high; a crucified skeleton falls to a heap.
    for (int id : {37, 54, 55, 56, 72}) EXPECT_GT(top(id, 1), top(id, 0) + 4) << id;
    for (int id : {21, 22, 23}) EXPECT_GE(differingShape(figure(id, 0), figure(id, 2)), 30) << id;
    // A door stands in its doorway while closed; open, the doorway's middle is clear.
    for (int id : {34, 35, 36}) {
        const datakit::FramePoint base = datakit::objectBase(id);
        for (int closed : {0, 1}) {
            EXPECT_TRUE(opaque(figure(id, closed), base.x, base.y - 16)) << id << " " << closed;
            EXPECT_FALSE(opaque(figure(id, closed + 2), base.x, base.y - 16))
                << id << " " << closed;
        }
    }
    // A shrine's run starts glowing and ends spent, in both runs.
    for (int id : {38, 49})
        for (int first : {0, 11})
            EXPECT_GE(differingColour(figure(id, first), figure(id, first + 10)), 30) << id;
    // Cases full of books and emptied; the cauldron bubbling and cold; the waypoint's circle
    // lit with the hero on it.
    for (int id : {6, 12})
        for (int facing : {0, 1})
            EXPECT_GE(differingColour(figure(id, facing + 2), figure(id, facing)), 20) << id;
    EXPECT_GE(differingColour(figure(17, 0), figure(17, 2)), 20);
    EXPECT_GE(differingColour(figure(40, 2), figure(40, 3)), 100);
}

TEST(KitSpritesTest, FiguresTellDirectionsAndFramesApart) {
    const encoders::IndexedImage a = datakit::sprite(64, 64, 40, 2, 3);
    EXPECT_FALSE(a == datakit::sprite(64, 64, 40, 3, 3));
    EXPECT_FALSE(a == datakit::sprite(64, 64, 40, 2, 4));
    const datakit::SpriteLayout l = datakit::spriteLayout(64, 64);
    EXPECT_EQ(a.at(l.stripeLeft(2), l.bodyBottom - 1), datakit::markColour(40));
    EXPECT_EQ(a.at(l.bodyRight - 1, l.bandTop(3)), datakit::markColour(40));
    EXPECT_EQ(a.at(l.bodyRight - 1, l.bodyBottom - 1), 40);
    EXPECT_EQ(a.at(l.bodyLeft - 1, l.bodyBottom - 1), encoders::kTransparentPixel);
}

}  // namespace
}  // namespace kitentities
