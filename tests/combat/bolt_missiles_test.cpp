// Bolts leave the effect of their kind; waves strike on their interval once they left the start;
// falling missiles drop through anything onto their cell; rain drops on visible cells only.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "MissileFixture.h"
#include "combat/BoltMissiles.h"
#include "common/CalculationModule.h"
#include "common/Random.h"
#include "world/CellPosition.h"
#include "world/Level.h"
#include "world/MapEffects.h"
#include "world/World.h"

namespace {

using testsupport::MissileFixture;

using testsupport::kStartCell;

// Checks how bolts, waves, falling missiles and rain move, strike and end. Some missiles are local
// objects driven by calling impact(), tick() or update() directly, which lets a test set cells and
// timers by hand; others are given to the world and flown until none is left. Either way, what
// they leave is read from the world's pending effects and missiles. Random draws are scripted
// where a result depends on them, and sight flags are set cell by cell because rain drops only on
// visible cells.
class BoltMissilesTest : public MissileFixture {};

// One bolt kind and what its impact should leave. The blast's attackerLevel takes part in the
// choice for kind 9: with 1 it leaves effect 2, with 0 effect 35.
struct BoltCase {
    std::int32_t kind;
    std::int32_t blastLastField;  // the field after the to-hit
    std::int32_t effectKind;      // -1: none
    std::int32_t blastDamage;     // the first callback argument the effect gets
};

TEST_F(BoltMissilesTest, TheImpactLeavesTheEffectOfTheKindWithTheBlastRecord) {
    // The blast is always given a damageArg0 of 7, so a 0 in the last column means the effect does
    // not carry the blast record, as for kinds 6, 15 and 32. Kinds 19, 23 and the unknown 99 leave
    // nothing.
    const BoltCase cases[] = {
        {9, 1, 2, 7},   {9, 0, 35, 7},  {6, 0, 33, 0},  {13, 0, 13, 7}, {15, 0, 16, 0},
        {20, 0, 35, 7}, {32, 0, 32, 0}, {38, 0, 35, 7}, {44, 0, 44, 7}, {48, 0, 49, 7},
        {19, 0, -1, 0}, {23, 0, -1, 0}, {99, 0, -1, 0},
    };
    for (const BoltCase& c : cases) {
        SCOPED_TRACE(c.kind);
        HitRecord blast;
        blast.damageArg0 = 7;
        blast.attackerLevel = c.blastLastField;
        // All cases share one level and their effects add up, so each compares the count with the
        // one before it and looks at the last entry.
        const std::size_t before = leftEffects().size();
        BoltMissile bolt(*level, c.kind, kStartCell, HitRecord{}, blast, 0, 500, 0.1);
        bolt.impact();
        // The first impact finishes the bolt; a second must not leave another effect.
        bolt.impact();  // once only
        EXPECT_EQ(bolt.state, Missile::kFinished);
        const auto effects = leftEffects();
        if (c.effectKind < 0) {
            EXPECT_EQ(effects.size(), before);
            continue;
        }
        ASSERT_EQ(effects.size(), before + 1);
        const MapEffect* left = effects.back();
        EXPECT_NE(dynamic_cast<const AnimatedEffect*>(left), nullptr);
        EXPECT_EQ(left->graphicKind, c.effectKind);
        EXPECT_EQ(left->location, kStartCell);
        EXPECT_EQ(left->hit.damageArg0, c.blastDamage);
    }
}

TEST_F(BoltMissilesTest, TheAcidBoltLeavesAPoolLastingByTheDrawAndTheHitsStrength) {
    HitRecord hit;
    hit.damageArg2 = 3;
    BoltMissile bolt(*level, 0, kStartCell, hit, HitRecord{}, 0, 500, 0.1);
    // Scripted after the bolt is built, so the value goes to the draw that impact() makes.
    crt::ScriptedDraws draws({2010});
    bolt.impact();
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    auto* pool = dynamic_cast<SoundingEffect*>(effects[0]);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->graphicKind, 0);
    // The hit's strength of 3 gives 4 * 2000 = 8000 and the draw adds 100, so the pool lasts 8100.
    EXPECT_EQ(pool->lifetime, 100 + 4 * 2000);  // 2010 / 20 = 100.5, the sum truncated
    EXPECT_TRUE(pool->withSound);
}

// Kind 12 is tested apart from the table because it leaves a SoundingEffect with a lifetime and an
// interval.
TEST_F(BoltMissilesTest, AKind12BoltLeavesABurningPatch) {
    BoltMissile bolt(*level, 12, kStartCell, HitRecord{}, HitRecord{}, 0, 500, 0.1);
    bolt.impact();
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    auto* patch = dynamic_cast<SoundingEffect*>(effects[0]);
    ASSERT_NE(patch, nullptr);
    EXPECT_EQ(patch->graphicKind, 12);
    EXPECT_EQ(patch->lifetime, 1);
    EXPECT_EQ(patch->interval, 50);
}

TEST_F(BoltMissilesTest, AWaveStrikesOnlyOnceItLeftItsStartAndThenEveryInterval) {
    auto& target = place({10, 11});
    WaveMissile wave(*level, 17, kStartCell, HitRecord{}, 0, 500, 0.1, 50);
    EXPECT_EQ(wave.hitsEnabled, Missile::kOwnHits);
    wave.tick(200);  // still on the start cell
    EXPECT_TRUE(target.hits.empty());
    // The cells are set by hand instead of being flown to, which is enough for the wave to count
    // as having left its start.
    wave.previousCell = kStartCell;
    wave.currentCell = {10, 11};
    wave.tick(10);  // the time from the start cell counts
    EXPECT_EQ(target.hits.size(), 1u);
    // The 200 spent on the start cell and this 10 make 210. One tick strikes once and takes off
    // one interval of 50, which leaves 160.
    EXPECT_EQ(wave.strikeElapsed, 160);
    wave.strikeElapsed = 0;
    // Ten ticks of 10 reach the interval of 50 twice, at the fifth and the tenth, so the count
    // goes from 1 to 3.
    for (int i = 0; i < 10; ++i) wave.tick(10);
    EXPECT_EQ(target.hits.size(), 3u);
    EXPECT_EQ(wave.state, Missile::kFlying);  // targets do not stop it
}

// Targets stand up to two cells away, but only the 3 x 3 square around the wave is struck: 9
// cells, with {12, 11} outside it. The centre takes two hits, one more than the others.
TEST_F(BoltMissilesTest, AMindWaveStrikesTheSquareAndItsOwnCellTwice) {
    targetsAround({10, 11}, 2);
    WaveMissile wave(*level, 23, kStartCell, HitRecord{}, 0, 500, 0.1, 50);
    wave.previousCell = kStartCell;
    wave.currentCell = {10, 11};
    wave.tick(50);
    EXPECT_EQ(targetAt({10, 11})->damage.size(), 2u);
    EXPECT_EQ(targetAt({9, 10})->damage.size(), 1u);
    EXPECT_EQ(targetAt({11, 12})->damage.size(), 1u);
    EXPECT_TRUE(targetAt({12, 11})->damage.empty());
    EXPECT_EQ(cellsHit(), 9u);
}

TEST_F(BoltMissilesTest, AFlameWaveLeavesABurningPatchWithItsHitWhenItEndsAgainstAWall) {
    // The wave aims past this cell and must end on {10, 11}, the last open one, so the patch does
    // not land inside the wall.
    block({10, 12});
    HitRecord hit;
    hit.damageArg0 = 9;
    world->add(
        0, new WaveMissile(*level, 12, kStartCell, hit,
                           ActionManager::angleBetweenCells({10, 14}, kStartCell), 500, 0.2, 50));
    flyAll();
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->graphicKind, 12);
    EXPECT_EQ(effects[0]->location, (TilePoint{10, 11}));
    // A wave has no separate blast record, so the patch takes over the wave's own hit.
    EXPECT_EQ(effects[0]->hit.damageArg0, 9);
}

TEST_F(BoltMissilesTest, AFallingMissileStartsUpAndRightAndFallsAt251Degrees) {
    for (const double height : {160.0, 256.0}) {
        SCOPED_TRACE(height);
        FallingMissile m(*level, 44, kStartCell, HitRecord{}, HitRecord{}, height, 0.2);
        // The start lies a third of the height to the right and the full height up, so the slope
        // is the same for any height. For 160 that is 53.3 right and 160 up; the way back points
        // 180 + 71.57 = 251.57 degrees, cut to 251.
        EXPECT_DOUBLE_EQ(m.startX, cellCentreX(kStartCell) + height / 3);
        EXPECT_DOUBLE_EQ(m.startY, cellCentreY(kStartCell) - height);
        EXPECT_EQ(m.angle, 251);
        EXPECT_EQ(m.hitsEnabled, Missile::kOwnHits);
        EXPECT_TRUE(m.isDrawable());
    }
}

TEST_F(BoltMissilesTest, AMeteorFallsThroughWallsLandsOnItsCellAndGrowsItsLight) {
    // A row of blocked cells beside the landing cell, which would stop an ordinary missile and
    // must not stop this one.
    for (std::uint16_t x = 5; x < 12; ++x) block({x, 9});
    auto& target = place(kStartCell);
    HitRecord landing;
    landing.damageArg0 = 30;
    HitRecord blast;
    blast.damageArg0 = 5;
    auto* m = new FallingMissile(*level, 9, kStartCell, landing, blast, 160, 0.2);
    ASSERT_GE(m->lightSlot, 0);
    world->add(0, m);
    world->updateMissiles(200);  // 53.2 of 160 pixels: a third of the way to radius 6
    // The fall is 0.2 * 1.33 * 200 = 53.2 pixels, and 53.2 / 160 * 6 = 1.995 is cut to 1, not
    // rounded to 2.
    EXPECT_EQ(m->lightRadius, 1);
    EXPECT_EQ(m->light->radius(), 1);
    // In the air the missile already reports the cell it will land on.
    EXPECT_EQ(m->cell(), kStartCell);
    // The loop runs until the world has no missiles left, so m is not read after it.
    flyAll();
    ASSERT_EQ(target.hits.size(), 1u);
    // The two records part here: the target takes the landing hit of 30, and the effect left
    // behind carries the blast of 5.
    EXPECT_EQ(target.hits[0].damageArg0, 30);
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->graphicKind, 2);
    EXPECT_EQ(effects[0]->location, kStartCell);
    EXPECT_EQ(effects[0]->hit.damageArg0, 5);
}

TEST_F(BoltMissilesTest, AShardLandsAsAFlickeringLightAtItsPoint) {
    FallingMissile m(*level, 48, kStartCell, HitRecord{}, HitRecord{}, 160, 0.2);
    // Unlike the meteor, a shard takes no light slot while it falls; its light comes with the
    // effect it leaves.
    EXPECT_EQ(m.lightSlot, -1);
    while (m.isFlying()) m.update(10);
    const auto effects = leftEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_NE(dynamic_cast<FlickerLightEffect*>(effects[0]), nullptr);
    EXPECT_EQ(effects[0]->graphicKind, 47);
    EXPECT_EQ(effects[0]->location, kStartCell);
}

TEST_F(BoltMissilesTest, RainDropsOnlyOnVisibleCellsOfItsSquareThenEnds) {
    const std::set<std::pair<int, int>> visible{{11, 10}, {12, 12}, {30, 30}};
    level->sight()->setFlagsAt(11, 10, kSightVisited);
    level->sight()->setFlagsAt(12, 12, kSightVisited);
    level->sight()->setFlagsAt(13, 10, kSightVisited);  // outside the square
    RainMissile rain(*level, 9, kStartCell, HitRecord{}, HitRecord{}, 160, 0.2, 100, 2, 1, 3);
    EXPECT_FALSE(rain.isDrawable());
    // The elapsed time must exceed the interval of 100, so exactly 100 drops nothing, while 101
    // does.
    rain.update(100);  // not past the interval yet
    EXPECT_TRUE(pendingMissiles().empty());
    for (int i = 0; i < 3; ++i) rain.update(101);
    const auto drops = pendingMissiles();
    ASSERT_EQ(drops.size(), 3u);
    for (MapMissile* d : drops) {
        const TilePoint c = d->cell();
        EXPECT_TRUE(visible.count({c.x, c.y})) << c.x << "," << c.y;
        EXPECT_EQ(d->graphicsKind(), 9);
        // A falling missile speeds up what it is given by 1.33, so a drop is faster than the rain
        // that made it.
        EXPECT_DOUBLE_EQ(static_cast<FallingMissile*>(d)->speed, rain.speed * 1.33);
    }
    // Three drops were asked for, and the third ends the rain.
    EXPECT_EQ(rain.state, Missile::kFinished);
}

// No cell is marked as visited, so the rain has nowhere to drop. It gives up at once with all five
// drops unmade instead of waiting for a cell.
TEST_F(BoltMissilesTest, RainWithNoVisibleCellEndsAtItsFirstDropTime) {
    RainMissile rain(*level, 9, kStartCell, HitRecord{}, HitRecord{}, 160, 0.2, 100, 2, 1, 5);
    rain.update(101);
    EXPECT_EQ(rain.state, Missile::kFinished);
    EXPECT_TRUE(pendingMissiles().empty());
}

TEST_F(BoltMissilesTest, VivavaduDropsShardsOfKind48OnADrawOf0AndSoundsWhileManyAreLeft) {
    level->sight()->setFlagsAt(11, 10, kSightVisited);
    // The huge interval holds the drops back, so the first updates show the sounds alone.
    RainMissile rain(*level, 44, kStartCell, HitRecord{}, HitRecord{}, 160, 0.2, 100000, 1, 1, 10);
    rain.update(10);
    rain.update(1740);
    rain.update(10);
    // Three updates bring two sounds, so one of them passes in silence while the countdown runs.
    EXPECT_EQ(sounds.ids(), (std::vector<std::int32_t>{98, 98}));
    EXPECT_TRUE(sounds.played[0].keep);
    // From here each update of 101 is long enough for one drop.
    rain.dropInterval = 100;
    {
        // Each fill pushes the one cell (one draw), each drop draws its kind.
        crt::ScriptedDraws draws({0, 0, 0, 1});
        // The draws are used in pairs: 0 fills the cell and 0 picks kind 48, then 0 fills again
        // and 1 keeps kind 44.
        rain.update(101);
        rain.update(101);
    }
    const auto drops = pendingMissiles();
    ASSERT_EQ(drops.size(), 2u);
    // The sum of 92 accepts the two kinds in either order.
    EXPECT_EQ(drops[0]->graphicsKind() + drops[1]->graphicsKind(), 48 + 44);
    // With 8 drops left even a countdown that has run out plays nothing, so the count of sounds
    // stays at 2.
    rain.dropsLeft = 8;
    rain.soundCountdown = 0;
    rain.update(10);
    EXPECT_EQ(sounds.played.size(), 2u);
}

// How a kind picks its row: a fixed row, or the row of its angle among 16 or 8 directions.
constexpr std::int32_t kRowBy16 = -16;
// Negative, so it cannot be mistaken for one of the fixed rows 0, 1 and 2.
constexpr std::int32_t kRowBy8 = -8;

// When lightRadius is 0 the colour and movingLight are not looked at, so their values in unlit
// rows mean nothing.
struct ExpectedKindLook {
    std::int32_t kind;
    std::int32_t row;  // kRowBy16, kRowBy8 or the fixed row
    std::int32_t lightRadius;  // 0: unlit
    LightColour colour;
    bool movingLight;
};

void expectKindLook(const Missile& m, const ExpectedKindLook& want, double angle) {
    std::int32_t row = want.row;
    // The markers are replaced by the row computed for the angle; a fixed row passes through
    // unchanged.
    if (row == kRowBy16) row = CalculationModule::direction16(static_cast<int>(angle));
    if (row == kRowBy8) row = CalculationModule::direction8(static_cast<int>(angle));
    EXPECT_EQ(m.row, row);
    if (want.lightRadius == 0) {
        EXPECT_EQ(m.light, nullptr);
        return;
    }
    // Stops before a null light is read. It leaves only this helper, so the caller's loop goes on
    // with the next kind.
    ASSERT_NE(m.light, nullptr);
    EXPECT_EQ(m.light->radius(), want.lightRadius);
    EXPECT_EQ(m.light->colour, want.colour);
    EXPECT_EQ(m.lightMoves, want.movingLight);
}

// Every bolt and wave kind against its row, light and colour; kinds outside the tables fly on
// row 0 unlit. The angle lies where 16 and 8 directions give different rows.
TEST_F(BoltMissilesTest, EveryKindFliesOnItsRowWithItsLight) {
    const LightColour kRed{1, 0, 0};
    const LightColour kGreen{0, 1, 0};
    const LightColour kWhite{1, 1, 1};
    const LightColour kBlue{0, 0, 1};
    const LightColour kLightYellow{1, 1, 0.376f};
    const LightColour kPurple{0.502f, 0, 0.502f};
    const LightColour kOrange{1, 0.647f, 0};
    const LightColour kLightCyan{0.502f, 1, 1};
    const double angle = 100;
    // If both gave the same row, a kind using the wrong number of directions would pass unnoticed.
    ASSERT_NE(CalculationModule::direction16(100), CalculationModule::direction8(100));
    const ExpectedKindLook bolts[] = {
        {0, kRowBy16, 4, kGreen, false},       {6, kRowBy8, 6, kBlue, false},
        {9, kRowBy16, 6, kWhite, false},       {12, 1, 6, kWhite, true},
        {13, 0, 7, kRed, false},            {15, kRowBy16, 8, kBlue, false},
        {19, 2, 5, kWhite, false},          {20, kRowBy8, 5, kOrange, false},
        {23, 0, 7, kPurple, false},         {27, 0, 7, kBlue, false},
        {28, 0, 7, kLightYellow, false},    {29, 0, 7, kRed, false},
        {32, kRowBy8, 5, kWhite, false},       {38, kRowBy16, 8, kWhite, false},
        {39, kRowBy16, 8, kOrange, false},     {40, kRowBy16, 8, kRed, false},
        {41, kRowBy16, 8, kLightYellow, false}, {44, kRowBy16, 4, kLightCyan, false},
        {48, kRowBy16, 8, kLightCyan, false},  {1, 0, 0, kWhite, false},
        {47, 0, 0, kWhite, false},
    };
    for (const ExpectedKindLook& want : bolts) {
        SCOPED_TRACE("bolt kind " + std::to_string(want.kind));
        BoltMissile bolt(*level, want.kind, kStartCell, HitRecord{}, HitRecord{}, angle, 500, 0.1);
        expectKindLook(bolt, want, angle);
    }
    // Waves have a table of their own: kind 12 is a moving white light as a bolt and a fixed red
    // one as a wave, 47 is lit only as a wave, and 9 only as a bolt.
    const ExpectedKindLook waves[] = {
        {12, 1, 6, kRed, false},       {17, 0, 0, kWhite, false}, {19, 2, 6, kWhite, false},
        {23, 0, 6, kWhite, false},     {47, 0, 6, kLightCyan, false}, {9, 0, 0, kWhite, false},
    };
    for (const ExpectedKindLook& want : waves) {
        SCOPED_TRACE("wave kind " + std::to_string(want.kind));
        WaveMissile wave(*level, want.kind, kStartCell, HitRecord{}, angle, 500, 0.1, 50);
        expectKindLook(wave, want, angle);
    }
}

}  // namespace
