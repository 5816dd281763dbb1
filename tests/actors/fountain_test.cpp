// Fountains and pools as the level's population makes them: their names, cells and labels, what
// a drink does and how often, the endless loop of their water and the level's reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/FountainObject.h"
#include "actors/ObjectFixture.h"
#include "common/Random.h"
#include "hero/Player.h"

namespace {

using namespace testsupport;

constexpr TilePoint kFountainCell{5, 5};

class FountainTest : public ObjectFixture {
  protected:
    FountainObject& fountain(int type) {
        put(type, kFountainCell);
        play(2, {7, 7});
        FountainObject* f = objectAt<FountainObject>(kFountainCell);
        EXPECT_NE(f, nullptr);
        return *f;
    }
    bool blocked(int dx, int dy) {
        return !grid().isCellFree(kFountainCell.x + dx, kFountainCell.y + dy, kCellSolid);
    }
    MapHero& heroOnMap() { return hero().presence; }
};

struct FountainCase {
    int type;
    const char* name;
    std::int32_t labelHeight;
    std::vector<std::pair<int, int>> blockedCells;
    bool repeats;             // usable again at once
    std::vector<int> drinks;  // what two uses drink
    std::vector<int> misc;    // the misc sounds of two uses
    std::uint8_t refFlags;
};

TEST_F(FountainTest, EachFountainDrinksAsItsKindAndBlocksItsCells) {
    // operate is called twice in each row: the repeating fountains list two drinks and the others
    // one, because their second use is refused. The pool gives its drink without a misc sound.
    const FountainCase cases[] = {
        {9, "BLOOD FOUNTAIN", 96, {{0, 0}}, true, {9, 9}, {39, 39}, 4},
        {41, "MURKY POOL", 80, {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}}, false, {41}, {}, 0},
        {46, "PURIFYING SPRING", 76, {{0, 0}, {-1, 0}}, true, {46, 46}, {39, 39}, 4},
        {57, "FOUNTAIN OF TEARS", 80, {{0, 0}}, false, {57}, {39}, 0},
    };
    for (const FountainCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        FountainObject& f = fountain(c.type);
        std::string name;
        f.displayName(name);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(f.labelHeight(), c.labelHeight);
        EXPECT_EQ(f.refFlags, c.refFlags);
        for (auto [dx, dy] : c.blockedCells) EXPECT_TRUE(blocked(dx, dy)) << dx << "," << dy;
        // The cells a fountain blocks reach towards smaller x and y, so the neighbour on the other
        // side must stay free in every row.
        EXPECT_FALSE(blocked(1, 0));
        EXPECT_TRUE(f.operate(&heroOnMap()));
        EXPECT_EQ(f.operate(&heroOnMap()), c.repeats);
        EXPECT_EQ(recorded.drinks, c.drinks);
        EXPECT_EQ(recorded.ids("misc"), c.misc);
        // A fountain that is used up has no reference id any more, while a repeating one keeps it.
        EXPECT_EQ(f.entityRef().id == DungeonObject::kNoRefId, !c.repeats);
        f.reset();
        EXPECT_EQ(f.state, 0) << "usable again after the level's reset";
    }
}

TEST_F(FountainTest, TheGoatShrineBlessesOnceWithTheShrineKindItDrew) {
    // The script must be in place before the shrine is made, because the shrine kind is drawn
    // then. The 20 comes back as the recorded outcome, and a single time though operate is called
    // twice.
    crt::ScriptedDraws draws({20});
    FountainObject& goat = fountain(32);
    std::string name;
    goat.displayName(name);
    EXPECT_EQ(name, "LIGHT GOAT SHRINE");
    ASSERT_TRUE(goat.operate(&heroOnMap()));
    EXPECT_FALSE(goat.operate(&heroOnMap()));
    EXPECT_EQ(recorded.outcomes, (std::vector<std::int32_t>{20}));
    EXPECT_EQ(recorded.messages,
              (std::vector<std::string>{"THE WEIGHT OF THE WORLD SEEMS LIGHTER"}));
    EXPECT_EQ(recorded.messageMs, 10000);
    EXPECT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{43}));
}

TEST_F(FountainTest, TheDryFountainIsNeverUsedNorMadeUsable) {
    FountainObject& dry = fountain(44);
    // It starts in state 1, in which operate refuses it, and reset keeps it there instead of going
    // to 0 as it does for the fountains in the table above.
    EXPECT_EQ(dry.state, 1);
    EXPECT_EQ(dry.offsetX, -12);
    EXPECT_EQ(dry.offsetY, 16);
    EXPECT_FALSE(blocked(0, 0));
    EXPECT_FALSE(dry.operate(&heroOnMap()));
    dry.reset();
    EXPECT_EQ(dry.state, 1);
}

TEST_F(FountainTest, TheWaterLoopsOverItsFramesAndTheTearsOverHalf) {
    for (int type : {9, 57}) {
        TearDown();
        SetUp();
        FountainObject& f = fountain(type);
        const int frames = type == 57 ? kFrames / 2 : kFrames;
        EXPECT_EQ(f.loopFrames, frames);
        // One step is the time of one frame, so 3 x frames steps run the loop three times: the
        // highest frame seen is the last one, frames - 1, and the end falls on 0 again.
        const std::int32_t step = f.loopDuration / frames;
        // A step of 0 would leave the frame standing and prove nothing.
        ASSERT_GT(step, 0);
        int highest = 0;
        for (int i = 0; i < 3 * frames; ++i) {
            f.update(step);
            highest = std::max(highest, f.frame);
        }
        EXPECT_EQ(highest, frames - 1) << "type " << type;
        EXPECT_EQ(f.frame, 0) << "three whole loops end where they began";
    }
}

TEST_F(FountainTest, TheBloodFountainHealsTheHeroOneLifePerDrinkUpToHisMaximum) {
    // The game's own services: the drink reaches the hero.
    ObjectServices::install(nullptr);
    FountainObject& f = fountain(9);
    CharacterStats& stats = hero().stats;
    const double top = stats.maxLife();
    ASSERT_GT(top, 2);
    // One drink gives 1 life: top - 1.5 becomes top - 0.5, and the second would pass the maximum
    // by 0.5 and is held at top. The check above keeps the starting life above 0.5.
    stats.life = top - 1.5;
    f.operate(&heroOnMap());
    EXPECT_DOUBLE_EQ(stats.life, top - 0.5);
    f.operate(&heroOnMap());
    EXPECT_DOUBLE_EQ(stats.life, top);
    // The installed services are shared and not part of this test, so the recorder is put back
    // before the fixture takes over again.
    ObjectServices::install(&recorded);
}

}  // namespace
