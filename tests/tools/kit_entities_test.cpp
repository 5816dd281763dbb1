// The data kit's entity graphics and sounds: every file the monster, hero, town-person, object,
// item and missile tables name is there, in direction groups with the frame counts the
// records need, and the records load from it.
#include <gtest/gtest.h>

#include "common/ArchiveSet.h"
#include "gfx/AcelData.h"
#include "gfx/Cl2Data.h"
#include "gfx/PictureLoaders.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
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
                  datakit::kObjectFrames);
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
