/*
 * Drives the map effects by hand through their life: construction picks row, light and place,
 * updates advance time, frames and hits, and the end state is finished or decal. The effects act
 * on the level, targets and recorded services supplied by EffectFixture, so the tests read damage
 * from the targets, sounds from the services and light from the effect or the level's light
 * manager. Random choices are fed through scripted draws, which have to be in place before the
 * effect is constructed. Tests that step an animation set `frameCount` themselves before they do
 * so.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/Random.h"
#include "world/EffectFixture.h"
#include "world/MapEffects.h"

namespace {

using testsupport::CountingTarget;
using testsupport::EffectFixture;

using testsupport::kStartCell;

// Builds a hit record that differs from the default in amount and damage kind alone. Kind 1 stands
// for physical damage in these tests and the default 0 for non-physical.
HitRecord damaging(std::int32_t amount, std::uint32_t damageKind = 0) {
    HitRecord hit;
    hit.damageArg0 = amount;
    hit.damageKind = damageKind;
    return hit;
}

class MapEffectsTest : public EffectFixture {};

TEST_F(MapEffectsTest, APixelPositionMovesTheDrawingButNotTheSortCell) {
    LitStateEffect atCell(kStartCell, *level, HitRecord{});
    LitStateEffect moved(kStartCell, *level, HitRecord{}, atCell.pixelX + 10, atCell.pixelY);
    EXPECT_EQ(moved.screenX(), atCell.screenX() + 10);
    EXPECT_EQ(moved.screenY(), atCell.screenY());
    EXPECT_EQ(moved.cell(), atCell.cell());
    // The start cell is (10,10). Across the screen counts x - y and down counts x + y, which gives
    // pixel 0 and pixel 336.
    EXPECT_EQ(atCell.pixelX, 32 * (10 - 10) - 32 + 32);
    EXPECT_EQ(atCell.pixelY, 16 * 20 + 16);
}

TEST_F(MapEffectsTest, SplitWidthsByGraphicKind) {
    const struct {
        std::int32_t kind;
        std::int32_t split;
    } cases[] = {{2, 112}, {16, 112}, {12, 96}, {13, 96}, {19, 80}, {29, 80}, {30, 0}, {4, 0}};
    for (const auto& c : cases) {
        AnimatedEffect e(c.kind, kStartCell, *level, HitRecord{});
        EXPECT_EQ(e.splitWidth(), c.split) << c.kind;
    }
}

// The rule looks at the lifetime left after the tick: 2050 - 50 = 2000 is above 1500 and ends the
// effect, while 1550 - 50 = 1500 is not above it and lets the effect run on.
TEST_F(MapEffectsTest, ALitStateEffectWhoseAttackerDiesEndsOnlyWithMoreThan1500msLeft) {
    testsupport::CountingTarget attacker;
    HitRecord hit;
    hit.attacker = &attacker;
    attacker.dead = true;
    const struct {
        std::int32_t lifetime;  // before the first 50 ms tick
        bool finishedAtOnce;
    } cases[] = {{2050, true}, {1550, false}, {1050, false}};
    for (const auto& c : cases) {
        LitStateEffect e(kStartCell, *level, hit);
        // The interval of 100000 ms lies far beyond the longest lifetime used, so the lifetime
        // alone decides when the effect ends.
        e.setState(0, c.lifetime, 100000);
        e.frameCount = 100;
        e.update(50);
        EXPECT_EQ(e.state == MapEffect::kFinished, c.finishedAtOnce) << c.lifetime;
        // Without the attacker rule it runs out its lifetime.
        std::int32_t ticks = 0;
        // The tick limit keeps a never-ending effect from hanging the test; 1550 ms at 50 ms a
        // tick needs far fewer than 1000.
        while (e.state == MapEffect::kRunning && ticks < 1000) {
            e.update(50);
            ++ticks;
        }
        EXPECT_EQ(e.state, MapEffect::kFinished);
        if (!c.finishedAtOnce) {
            // The added 1 counts the update made before the loop.
            EXPECT_EQ(e.lifetime, c.lifetime - 50 * (ticks + 1));
        }
    }
}

TEST_F(MapEffectsTest, LitStateRowsAndLightByState) {
    // Rows do not follow the state number: states 1 and 2 use rows 2 and 1. State 3 is told apart
    // by its light, which has no green.
    const struct {
        std::int32_t state;
        std::int32_t row;
        float green;
    } cases[] = {{0, 0, 1.0f}, {1, 2, 1.0f}, {2, 1, 1.0f}, {3, 3, 0.0f}};
    for (const auto& c : cases) {
        LitStateEffect e(kStartCell, *level, HitRecord{});
        e.setState(c.state, 1000, 100);
        EXPECT_EQ(e.row, c.row);
        // The light is dereferenced below, so the test has to stop here if there is none.
        ASSERT_TRUE(e.hasLight());
        EXPECT_EQ(e.lightRadius(), 5);
        EXPECT_EQ(e.light->colour[0], 1.0f);
        EXPECT_EQ(e.light->colour[1], c.green);
    }
}

// LitStateEffect hits at the interval; the others only once the timer passes it.
TEST_F(MapEffectsTest, IntervalHitsAtOrPastTheInterval) {
    // Fills the 3 by 3 square round the start cell with targets; the one in the centre serves as
    // the counter.
    targetsAround(kStartCell, 1);
    CountingTarget* centre = targetAt(kStartCell);
    // Counts the hits of exactly one interval. The hit made on starting is subtracted, and the
    // large frame count keeps the animation from ending in between.
    auto hitsAfter = [&](MapEffect& e) {
        e.frameCount = 1000;
        e.update(0);  // start: the first hit
        const std::size_t first = centre->damage.size();
        e.update(100);
        return centre->damage.size() - first;
    };
    LitStateEffect lit(kStartCell, *level, damaging(1));
    lit.setState(0, 10000, 100);
    EXPECT_EQ(hitsAfter(lit), 1u);
    centre->damage.clear();
    FlickerLightEffect flicker(37, kStartCell, *level, damaging(1), lit.pixelX, lit.pixelY, 10000,
                               100);
    EXPECT_EQ(hitsAfter(flicker), 0u);
    // One more millisecond takes the timer from 100 to 101, past the interval. The total of 2 is
    // the starting hit plus this one.
    flicker.update(1);
    EXPECT_EQ(centre->damage.size(), 2u);
    // The targets are shared by the three effects, so their records are emptied before the next
    // one.
    centre->damage.clear();
    SoundingEffect wall(0, kStartCell, *level, damaging(1), 10000, 100, false);
    EXPECT_EQ(hitsAfter(wall), 0u);
}

TEST_F(MapEffectsTest, AnExpiringRingHitsTheEightCellsAroundItButNotItsOwn) {
    targetsAround(kStartCell, 1);
    // The argument 1 selects the ring, which is unlit and uses row 1; 0 further down selects the
    // lit field.
    ExpiringEffect ring(kStartCell, *level, damaging(3), 1, 1000, 100);
    EXPECT_FALSE(ring.hasLight());
    EXPECT_EQ(ring.row, 1);
    ring.frameCount = 100;
    ring.update(10);
    EXPECT_EQ(cellsHit(), 8u);
    EXPECT_TRUE(targetAt(kStartCell)->damage.empty());
    // 990 ms are left after the first update, so this step runs past the end.
    ring.update(1000);
    EXPECT_EQ(ring.state, MapEffect::kFinished);

    ExpiringEffect field(kStartCell, *level, damaging(3), 0, 1000, 100);
    EXPECT_TRUE(field.hasLight());
    EXPECT_EQ(field.drawLayer(), 0);
    // No update has run on the field yet, so the sound comes from its constructor.
    EXPECT_EQ(services.sounds.back(), 58);
}

// Without damage nothing is hit. With it, a hit radius of 1 gives nine cells, or eight where the
// kind spares its centre, and a radius of 0 gives the own cell alone. Kind 2 reaches its centre
// with damage kind 1 but not with 0; kind 13 spares it even with 1.
TEST_F(MapEffectsTest, AnimatedEffectHitsBySquareCentreAndDamage) {
    const struct {
        std::int32_t kind;
        std::int32_t damage;
        std::uint32_t damageKind;
        std::size_t cells;
        bool centre;
    } cases[] = {
        {27, 0, 0, 0, false}, {27, 5, 0, 8, false}, {28, 5, 0, 8, false}, {10, 5, 0, 9, true},
        {16, 5, 0, 1, true},  {2, 5, 1, 9, true},   {2, 5, 0, 8, false},  {13, 5, 1, 8, false},
        {49, 5, 0, 8, false}, {10, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        // Fresh targets for each case, or the hits of the case before would be counted again.
        targets.clear();
        targetsAround(kStartCell, 1);
        AnimatedEffect e(c.kind, kStartCell, *level, damaging(c.damage, c.damageKind));
        e.frameCount = 20;
        e.update(10);
        EXPECT_EQ(cellsHit(), c.cells) << c.kind << " " << c.damage;
        EXPECT_EQ(!targetAt(kStartCell)->damage.empty(), c.centre) << c.kind;
    }
}

// Kind 2 has a light from 2 to 10. It still grows when it stands at 10, so it comes to rest at 11;
// the way down ends exactly at 2.
TEST_F(MapEffectsTest, AnimatedLightSwellsOnePastItsMaximumThenFadesToItsMinimum) {
    AnimatedEffect e(2, kStartCell, *level, HitRecord{});
    ASSERT_TRUE(e.hasLight());
    EXPECT_EQ(e.lightRadius(), 2);
    e.frameCount = 40;
    std::int32_t peak = 0;
    for (int i = 0; i < 20; ++i) {
        e.update(10);  // no frame step: frame 0
        // Read after every update, so that an overshoot which fell back later would be caught too.
        peak = std::max(peak, e.radius);
    }
    EXPECT_EQ(peak, 11);
    EXPECT_EQ(e.lightRadius(), 11);
    // Half of 40 frames plus two is 22, and 23 is the first frame beyond it.
    e.frame = 23;  // past half the row plus two
    for (int i = 0; i < 20; ++i) e.tick(10);
    EXPECT_EQ(e.radius, 2);
    EXPECT_EQ(e.lightRadius(), 2);
}

// Ten steps of 60 ms are more than three frames need, so the frame must stop at 2, the last one,
// instead of wrapping or running on.
TEST_F(MapEffectsTest, AnimatedEffectsFinishAfterTheLastFrameButKind30StaysAsADecal) {
    for (std::int32_t kind : {2, 30}) {
        AnimatedEffect e(kind, kStartCell, *level, HitRecord{});
        e.frameCount = 3;
        for (int i = 0; i < 10; ++i) e.update(60);
        EXPECT_EQ(e.frame, 2) << kind;
        if (kind == 30) {
            EXPECT_EQ(e.state, MapEffect::kDecal);
            EXPECT_EQ(e.drawLayer(), 0);
        } else {
            EXPECT_EQ(e.state, MapEffect::kFinished);
        }
    }
}

TEST_F(MapEffectsTest, StartSoundsByKindAndDamage) {
    // A `draw` of -1 means that the sound is fixed and no random number is scripted. Otherwise the
    // draw chooses between neighbouring sounds: 0 gives kind 10 sound 34, and 1 gives kind 35
    // sound 35.
    const struct {
        std::int32_t kind;
        std::uint32_t damageKind;
        int draw;
        std::int32_t sound;
    } cases[] = {{2, 1, -1, 97},  {10, 0, 0, 34},  {35, 0, 1, 35}, {27, 0, -1, 7},
                 {16, 0, -1, 37}, {30, 0, -1, 83}, {32, 0, -1, 9}, {33, 0, -1, 27},
                 {36, 0, -1, 63}, {37, 0, -1, 69}, {44, 0, 0, 94}, {49, 0, 1, 95}};
    for (const auto& c : cases) {
        // Emptied before the constructor runs, so the size of one covers construction and start
        // together.
        services.sounds.clear();
        crt::ScriptedDraws draws(c.draw >= 0 ? std::deque<int>{c.draw} : std::deque<int>{});
        AnimatedEffect e(c.kind, kStartCell, *level, damaging(0, c.damageKind));
        e.frameCount = 5;
        e.update(0);
        ASSERT_EQ(services.sounds.size(), 1u) << c.kind;
        EXPECT_EQ(services.sounds[0], c.sound) << c.kind;
        // Nothing left over proves that the scripted number was really used.
        EXPECT_EQ(draws.remaining(), 0u) << c.kind;
    }
    AnimatedEffect pool(22, kStartCell, *level, HitRecord{});
    pool.update(0);
    // Kind 22 reports its sound through the separate list of item sounds.
    EXPECT_EQ(services.itemSounds, (std::vector<std::int32_t>{0}));
}

TEST_F(MapEffectsTest, SplashRowsComeFromOneDrawEach) {
    const struct {
        std::int32_t kind;
        int draw;
        std::int32_t row;
    } cases[] = {{3, 0, 1}, {3, 1, 3}, {3, 2, 4}, {5, 2, 2}, {22, 1, 1}};
    for (const auto& c : cases) {
        crt::ScriptedDraws draws({c.draw});
        FloorEffect e(c.kind, kStartCell, *level, HitRecord{});
        EXPECT_EQ(e.row, c.row) << c.kind;
        EXPECT_EQ(draws.remaining(), 0u);
    }
}

// The cell keeps one bit per sort of floor effect, 2 for kind 5 and 4 for kind 22. Each destructor
// must clear its own bit and leave the other standing, which is why the two are destroyed one at a
// time.
TEST_F(MapEffectsTest, FloorEffectsOfTwoKindsShareACellAndEachClearsItsOwnBit) {
    TileCell* c = level->grid().cellAt(kStartCell);
    auto blood = std::make_unique<FloorEffect>(5, kStartCell, *level, HitRecord{});
    auto slime = std::make_unique<FloorEffect>(22, kStartCell, *level, HitRecord{});
    EXPECT_EQ(c->effectBits, 2u | 4u);
    blood.reset();
    EXPECT_EQ(c->effectBits, 4u);
    slime.reset();
    EXPECT_EQ(c->effectBits, 0u);
}

TEST_F(MapEffectsTest, AFloorEffectLiesOnItsLastFrameUnderTheSpritesUntil850Effects) {
    FloorEffect e(5, kStartCell, *level, HitRecord{});
    e.frameCount = 2;
    // Six steps are more than two frames need; the effect stays on frame 1 and keeps running
    // instead of finishing.
    for (int i = 0; i < 6; ++i) e.update(60);
    EXPECT_EQ(e.state, MapEffect::kRunning);
    EXPECT_EQ(e.frame, 1);
    EXPECT_EQ(e.drawLayer(), -1);
    // The effect under test is a local and is not added to the world, so the world holds exactly
    // 849 others here and 850 after the next one.
    for (int i = 0; i < 849; ++i) world->add(0, new testsupport::RecordingEffect(kStartCell));
    e.update(10);
    EXPECT_EQ(e.state, MapEffect::kRunning);
    world->add(0, new testsupport::RecordingEffect(kStartCell));
    e.update(10);
    EXPECT_EQ(e.state, MapEffect::kFinished);
}

// Mode 0 rises, 1 holds and 2 sinks. The sounds mark the changes: 82 on construction, then 81
// stopped and 69 played when the hold ends.
TEST_F(MapEffectsTest, AWallOfKind12RisesHoldsAndSinksWithItsSounds) {
    SoundingEffect wall(12, kStartCell, *level, HitRecord{}, 1000, 1000, true);
    EXPECT_EQ(services.sounds, (std::vector<std::int32_t>{82}));
    wall.frameCount = 10;
    std::int32_t liftedAt = -1;
    for (int i = 0; i < 10 && wall.mode == 0; ++i) {
        wall.update(60);
        // Keeps the first frame at which the full lift of 12 is reached; later frames must not
        // overwrite it.
        if (wall.lift == 12 && liftedAt < 0) liftedAt = wall.frame;
    }
    EXPECT_EQ(liftedAt, 8);
    EXPECT_EQ(wall.mode, 1);
    EXPECT_EQ(wall.currentPart, 1);
    EXPECT_EQ(wall.row, 1);
    EXPECT_EQ(wall.radius, 7);
    // The lifetime of 1000 ms ends the hold after about 17 steps of 60 ms; the limit of 40 only
    // guards against a wall that never sinks.
    for (int i = 0; i < 40 && wall.mode == 1; ++i) wall.update(60);
    EXPECT_EQ(wall.mode, 2);
    EXPECT_EQ(wall.currentPart, 0);
    EXPECT_EQ(services.stopped, (std::vector<std::int32_t>{81}));
    EXPECT_EQ(services.sounds.back(), 69);
    // The wall has changed back to part 0, so the frame count is set again before sinking. The
    // frames now run backwards and end at frame 0 with no lift.
    wall.frameCount = 10;
    for (int i = 0; i < 20 && wall.state == MapEffect::kRunning; ++i) wall.update(60);
    EXPECT_EQ(wall.state, MapEffect::kFinished);
    EXPECT_EQ(wall.frame, 0);
    EXPECT_EQ(wall.lift, 0);
}

TEST_F(MapEffectsTest, WithoutAFreeStaticSlotAnEffectLivesWithoutLight) {
    LightManager& lights = *level->lights();
    // The manager keeps the addresses of these lights, so each has its own allocation and does not
    // move when the vector grows.
    std::vector<std::unique_ptr<LightSource>> held;
    std::int32_t slot = -1;
    while (lights.findFreeStaticSlot(slot)) {
        held.push_back(std::make_unique<LightSource>());
        held.back()->initAt({1, 1, 1}, 1, 0, 0, 1, 1, 0);
        lights.addLight(slot, *held.back());
    }
    AnimatedEffect e(10, kStartCell, *level, HitRecord{});
    EXPECT_FALSE(e.hasLight());
    e.frameCount = 10;
    e.update(10);
    EXPECT_EQ(e.state, MapEffect::kRunning);
    for (auto& l : held) {
        // A copy, because `removeLight` writes -1 through its argument. The lights are taken out
        // before `held` is destroyed, as the manager outlives it.
        std::int32_t s = l->slot;
        lights.removeLight(*l, s, true);
    }
}

TEST_F(MapEffectsTest, TheDestructorGivesBackTheLightSlot) {
    std::int32_t before = -1;
    ASSERT_TRUE(level->lights()->findFreeStaticSlot(before));
    {
        AnimatedEffect e(10, kStartCell, *level, HitRecord{});
        EXPECT_EQ(e.lightSlot, before);
    }
    std::int32_t after = -1;
    ASSERT_TRUE(level->lights()->findFreeStaticSlot(after));
    EXPECT_EQ(after, before);
}

// Every kind of the animated effects against its row, light range, colour, hit radius and
// centre rule, built with a damaging non-physical record. Kinds 3, 5 and 22 draw their row and
// are left to the draw's own test; a kind outside the table is unlit and keeps row 0.
TEST_F(MapEffectsTest, EveryAnimatedKindHasItsRowLightAndHitSquare) {
    const LightColour white{1, 1, 1};
    const LightColour red{1, 0, 0};
    const LightColour blue{0, 0, 1};
    const LightColour lightYellow{1, 1, 0.376f};
    const LightColour purple{0.502f, 0, 0.502f};
    const LightColour paleCyan{0.502f, 1, 1};
    const LightColour none{0, 0, 0};
    // `lightMin` of 0 marks an unlit kind, for which the light checks below are skipped.
    // `hitsCentre` is read together with `hitRadius`: kind 24 has 1 and true, the full nine cells,
    // and kind 27 has 1 and false, the eight around.
    const struct {
        std::int32_t kind, row, lightMin, lightMax;
        LightColour colour;
        std::int32_t hitRadius;
        bool hitsCentre;
    } kinds[] = {
        {2, 0, 2, 10, white, 1, false},       {10, 0, 5, 12, red, 1, true},
        {13, 1, 2, 10, red, 1, false},        {16, 0, 2, 10, blue, 0, true},
        {24, 0, 2, 10, red, 1, true},         {27, 1, 2, 10, blue, 1, false},
        {28, 1, 2, 10, lightYellow, 1, false}, {29, 1, 2, 10, red, 1, false},
        {30, 0, 0, 0, none, 0, true},         {32, 8, 1, 6, white, 0, true},
        {33, 0, 2, 8, purple, 0, true},       {34, 0, 2, 8, white, 0, true},
        {35, 0, 2, 8, white, 0, true},        {36, 0, 5, 15, white, 0, true},
        {37, 0, 1, 6, white, 0, true},        {44, 18, 4, 8, paleCyan, 0, true},
        {45, 0, 2, 6, paleCyan, 0, true},     {49, 0, 2, 10, paleCyan, 1, false},
    };
    for (const auto& want : kinds) {
        SCOPED_TRACE("graphic kind " + std::to_string(want.kind));
        AnimatedEffect e(want.kind, kStartCell, *level, damaging(5, 0));
        EXPECT_EQ(e.row, want.row);
        EXPECT_EQ(e.lightMin, want.lightMin);
        EXPECT_EQ(e.lightMax, want.lightMax);
        EXPECT_EQ(e.hitRadius, want.hitRadius);
        EXPECT_EQ(e.hitsCentre, want.hitsCentre);
        if (want.lightMin == 0) {
            EXPECT_FALSE(e.hasLight());
            continue;
        }
        ASSERT_TRUE(e.hasLight());
        ASSERT_NE(e.light, nullptr);
        EXPECT_EQ(e.light->colour, want.colour);
        // A new effect starts at the low end of its light range, and later updates make it grow.
        EXPECT_EQ(e.lightRadius(), want.lightMin);
    }
    // The kinds whose square follows the damage: none without it.
    for (std::int32_t kind : {27, 28, 29}) {
        AnimatedEffect e(kind, kStartCell, *level, HitRecord{});
        EXPECT_EQ(e.hitRadius, 0) << kind;
    }
    // Kind 2 hits its centre only for physical damage.
    EXPECT_TRUE(AnimatedEffect(2, kStartCell, *level, damaging(5, 1)).hitsCentre);
}

}  // namespace
