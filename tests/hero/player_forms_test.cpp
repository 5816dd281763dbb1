// The hero's monster forms: putting one on and taking it off, the frames, timings, blows and
// sounds that come from the form, how the hero is drawn in it, and the item bonus that gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PlayerFightFixture.h"
#include "hero/StatsOwner.h"
#include "world/GraphicsSourceDouble.h"
#include "world/assets/MonsterGraphics.h"
#include "world/assets/MonsterGraphicsTable.h"
#include "world/assets/PlayerGraphics.h"

namespace {

namespace pg = playergfx;
namespace mg = monstergfx;
using testsupport::PlayerFightTest;
using testsupport::TargetDouble;
using worldtest::GraphicsSourceDouble;

// These numbers are rows of the monster table. Kind 5 lands two blows in an attack and kind 7 one,
// so the pair shows that the count comes from the form.
constexpr std::int32_t kTwoBlowKind = 5;
constexpr std::int32_t kOneBlowKind = 7;
constexpr std::int32_t kFormSound = 89;

// A warrior's own pictures and the pictures of monster kinds, each file with the table's frames
// per direction.
class PlayerFormTest : public PlayerFightTest {
  protected:
    // The files are in the source before PlayerGraphics is built on it, and the animation length
    // is worked out again once the hero has those pictures. The hero's own files have 10 frames
    // per direction, the number the tests expect without a form. Kinds other than the three added
    // here have no pictures.
    void SetUp() override {
        PlayerFightTest::SetUp();
        for (const pg::AppearanceKey& key : {pg::AppearanceKey{0, 0, 0}, pg::AppearanceKey{0, 0, 1}})
            for (int m = 0; m < pg::kModeCount; ++m)
                source.files[pg::filePath(key, m)] = worldtest::groupedCl2(10, 32, 64);
        for (int kind : {kTwoBlowKind, kOneBlowKind, 15}) addForm(kind);
        graphics = std::make_unique<PlayerGraphics>(pg::AppearanceKey{0, 0, 0}, true, source);
        hero.graphics = graphics.get();
        hero.updateAnimationLength();
    }
    // The hero keeps a plain pointer to graphics owned by the fixture, so it is cleared before the
    // fixture goes away.
    void TearDown() override {
        hero.graphics = nullptr;
        PlayerFightTest::TearDown();
    }
    // A kind without some animation has 0 frames for it in the table. The file still gets one, so
    // that it exists and can be read, while the expected counts in the tests come from the table.
    void addForm(int kind) {
        const mg::KindRow& row = mg::kindRow(kind);
        for (int c = 0; c < mg::kModeCount; ++c) {
            const int perDirection = std::max<int>(row.framesPerDirection[c], 1);
            source.files[mg::animationPath(kind, c)] = worldtest::groupedCl2(perDirection, 48, 80);
        }
    }
    // One plain attack at the cell in front, run to its end; the hits the target there took.
    std::size_t hitsOfOneAttack() {
        TargetDouble target(stepPoint(start, hero.facing));
        map.targets[map.key(target.at)] = &target;
        PlayerCommand attack = PathFinder::walkCommand(target.at);
        attack.kind = PlayerCommand::kMelee;
        attack.abilityId = CharacterStats::kAttackSkill;
        hero.queueCommand(attack);
        frame(5);
        for (int i = 0; i < 1000 && hero.busy; ++i) frame(10);
        map.targets.clear();
        return target.hits.size();
    }

    // Declared ahead of the graphics built on it, so it is destroyed after them.
    GraphicsSourceDouble source;
    std::unique_ptr<PlayerGraphics> graphics;
};

// The steps are one sequence, not separate cases: each starts in the form the step before left.
// Form 7 is worn when 5 is tried, so 5 is refused unforced and taken when forced. Form 39 counts
// as taking off, like -1. Object 26 goes with putting on and 27 with taking off, and -1 with
// nothing worn spawns neither.
TEST_F(PlayerFormTest, AFormIsPutOnOnceUnlessForcedAndTakenOffByAnyOtherForm) {
    struct Step {
        std::int32_t form;
        bool force;
        bool result;
        std::int32_t formAfter;
        std::int32_t appearanceAfter;
        std::vector<std::int32_t> objects;  // spawned by this step
        bool sound;                          // misc 89
    };
    const Step steps[] = {
        {-1, false, true, -1, 109, {}, false},  // nothing worn: nothing explodes
        {kOneBlowKind, false, true, kOneBlowKind, 170, {26}, true},
        {kTwoBlowKind, false, false, kOneBlowKind, 170, {}, false},
        {kTwoBlowKind, true, true, kTwoBlowKind, 170, {26}, true},
        {39, false, true, -1, 109, {27}, false},
        {kOneBlowKind, false, true, kOneBlowKind, 170, {26}, true},
        {-1, false, true, -1, 109, {27}, false},
    };
    for (const Step& s : steps) {
        // Objects and sounds are cleared so that each step is judged by what it caused itself.
        map.objects.clear();
        map.sounds.clear();
        EXPECT_EQ(hero.setMonsterForm(s.form, 170, s.force), s.result) << s.form;
        EXPECT_EQ(hero.monsterForm, s.formAfter) << s.form;
        EXPECT_EQ(hero.appearanceId, s.appearanceAfter) << s.form;
        EXPECT_EQ(map.objects, s.objects) << s.form;
        EXPECT_EQ(std::count(map.sounds.begin(), map.sounds.end(), kFormSound), s.sound ? 1 : 0);
        // The hero and his graphics each know about the form, and the two must agree after a
        // refusal as well.
        EXPECT_EQ(graphics->hasMonsterForm(), s.formAfter >= 0);
    }
}

// Kind 9 was not added to the source. The refusal must come before anything visible happens: no
// sound, no object, and the hero keeps his own 10 frames.
TEST_F(PlayerFormTest, AFormWhosePicturesAreMissingIsRefused) {
    EXPECT_FALSE(hero.setMonsterForm(9, 170, false));
    EXPECT_EQ(hero.monsterForm, -1);
    EXPECT_FALSE(graphics->hasMonsterForm());
    EXPECT_TRUE(map.sounds.empty());
    EXPECT_TRUE(map.objects.empty());
    EXPECT_EQ(hero.modeFrameCount(heroanim::kAttack), 10);
}

TEST_F(PlayerFormTest, TheFormsFramesAndTimesStandInForTheHerosOwn) {
    EXPECT_EQ(hero.modeFrameCount(heroanim::kAttack), 10);
    ASSERT_TRUE(hero.setMonsterForm(15, 170, false));  // the golem: no hit animation
    const mg::KindRow& row = mg::kindRow(15);
    struct Case {
        std::int32_t mode;
        int column;
    };
    // The hero has more modes than a monster has animations, so several share a column. Walking in
    // the town and in the dungeon both use Walk, casting uses Special, and blocking falls back to
    // Stand, as does the hit recovery of this kind.
    const Case cases[] = {{heroanim::kWalk, mg::Walk},       {heroanim::kTownWalk, mg::Walk},
                          {heroanim::kAttack, mg::Attack},   {heroanim::kHitRecovery, mg::Stand},
                          {heroanim::kCastFirst, mg::Special}, {heroanim::kDeath, mg::Death},
                          {heroanim::kStand, mg::Stand},     {heroanim::kBlock, mg::Stand}};
    for (const Case& c : cases)
        EXPECT_EQ(hero.modeFrameCount(c.mode), row.framesPerDirection[c.column]) << c.mode;
    // The stand under way starts again with the form's frames at the form's own frame time.
    EXPECT_EQ(hero.clock.frameCount, row.framesPerDirection[mg::Stand]);
    // A frame time below the minimum is raised to it. The attack duration below applies that limit
    // to the single frame first and then multiplies by the number of frames.
    EXPECT_EQ(hero.frameTime, std::max<int>(row.frameTime[mg::Stand], heroanim::kMinimumFrameMs));
    EXPECT_EQ(hero.attackDuration(heroanim::kAttack, 0),
              std::max<int>(row.frameTime[mg::Attack], heroanim::kMinimumFrameMs) *
                  row.framesPerDirection[mg::Attack]);

    // Taking the form off must also restart the running stand, or the clock would go on counting
    // with the monster's frames.
    hero.setMonsterForm(-1, 109, false);
    EXPECT_EQ(hero.modeFrameCount(heroanim::kAttack), 10);
    EXPECT_EQ(hero.clock.frameCount, 10);
}

// The first call sets the measure with the hero's own single blow. The last change is forced
// because the two-blow form is still worn and would otherwise be kept.
TEST_F(PlayerFormTest, ATwoBlowFormStrikesTwiceInOneAttack) {
    EXPECT_EQ(hitsOfOneAttack(), 1u);
    hero.setMonsterForm(kTwoBlowKind, 170, false);
    EXPECT_EQ(hitsOfOneAttack(), 2u);
    hero.setMonsterForm(kOneBlowKind, 170, true);
    EXPECT_EQ(hitsOfOneAttack(), 1u);
}

TEST_F(PlayerFormTest, TheFormsVoiceReplacesTheHerosSwingPainAndDeathCries) {
    // Sounds 71 and 72 are counted together, since a swing may play either one.
    const auto swings = [&] {
        return std::count(map.sounds.begin(), map.sounds.end(), 71) +
               std::count(map.sounds.begin(), map.sounds.end(), 72);
    };
    hitsOfOneAttack();
    EXPECT_EQ(swings(), 1);
    hero.setMonsterForm(kTwoBlowKind, 170, false);
    map.sounds.clear();
    hitsOfOneAttack();
    EXPECT_EQ(swings(), 0);

    map.cries.clear();
    setArmour(0);
    HitRecord hit = hitOf(hitflag::kPhysical, 5, nullptr);
    hit.toHit = 1000;
    // A hit need not land each time, so it is repeated up to 50 times until life is lost. The
    // assertion after it matters: with no wound, the absence of cries would say nothing about the
    // form.
    for (int i = 0; i < 50 && hero.stats.life >= hero.stats.maxLife(); ++i) hero.takeHit(hit);
    ASSERT_LT(hero.stats.life, hero.stats.maxLife());
    hero.die(0);
    EXPECT_TRUE(map.cries.empty());
}

// The drawing position is the hero's pixel position less the anchor of the current picture, so
// changing to pictures of another size has to change the anchor with it. The hero's own value is
// checked first to show that the same rule holds before and after.
TEST_F(PlayerFormTest, TheHeroIsDrawnWithTheFormsPicturesAnchorsAndColours) {
    hero.placeAt(start);
    const std::int32_t ownX = hero.presence.screenX();
    EXPECT_EQ(ownX, hero.pixelX - graphics->anchorX(pg::Stand));
    ASSERT_TRUE(hero.setMonsterForm(kOneBlowKind, 170, false));
    const MonsterGraphics& form = *graphics->monsterForm();
    EXPECT_EQ(hero.presence.screenX(), hero.pixelX - form.anchorX(mg::StandCode));
    EXPECT_EQ(hero.presence.screenY(), hero.pixelY - form.anchorY(mg::StandCode));
    EXPECT_EQ(hero.presence.frameImage(), form.modeFile(mg::StandCode));
    // The frames of a file lie one direction after another. With 10 per direction, direction 3 and
    // frame 4 would give 3 x 10 + 4 = 34.
    EXPECT_EQ(hero.presence.currentFrame(),
              form.framesPerDirection(mg::StandCode) * hero.direction + hero.clock.frame);
    EXPECT_EQ(hero.presence.colourMixId(), 170);
}

// The first three classes are listed with 109. Class 3 counts up with the armour, 161 to 163,
// while class 5 has 165 for looks 0 and 1 and 166 for look 2.
TEST_F(PlayerFightTest, WithoutAFormTheClassAndArmourPickTheColours) {
    struct Case {
        std::int32_t heroClass;
        std::int32_t armour;
        std::int32_t colours;
    };
    const Case cases[] = {{0, 2, 109}, {1, 0, 109}, {2, 1, 109}, {3, 0, 161}, {3, 1, 162},
                          {3, 2, 163}, {4, 2, 164}, {5, 0, 165}, {5, 1, 165}, {5, 2, 166}};
    for (const Case& c : cases) {
        hero.heroClass = c.heroClass;
        hero.stats.armourLook = c.armour;
        EXPECT_EQ(hero.presence.colourMixId(), c.colours) << c.heroClass << " " << c.armour;
    }
}

// Records the request instead of carrying it out, so the test sees exactly which form and
// appearance the stats ask for.
struct FormWearer : StatsOwner {
    void wearMonsterForm(std::int32_t form, std::int32_t appearance) override {
        worn.push_back({form, appearance});
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> worn;
};

// Forms 12 and 14 are swapped by the weapon look: with look 8 both come out as 12, and with look 0
// or 2 the rows give 14. Form 13 is passed on unchanged with look 8. A first value of 0 or less
// means removal, and then the second is ignored: {-5, 170} asks for -1 and 109.
TEST(FormPropertyTest, TheBonusGivesItsFormAndTheRemovalTheHerosOwnLook) {
    struct Case {
        std::int32_t p;
        std::int32_t q;
        std::int32_t weaponLook;
        std::int32_t form;
        std::int32_t appearance;
    };
    const Case cases[] = {
        {5, 170, 0, 5, 170},  {1, 3, 8, 1, 3},     {12, 3, 8, 12, 3}, {12, 3, 0, 14, 3},
        {14, 3, 8, 12, 3},    {14, 3, 2, 14, 3},   {13, 3, 8, 13, 3}, {0, 170, 0, -1, 109},
        {-5, 170, 8, -1, 109},
    };
    for (const Case& c : cases) {
        // New objects for each row, so exactly one request is expected. The wearer is declared
        // before the stats that point to it and so outlives them.
        FormWearer wearer;
        CharacterStats stats;
        stats.owner = &wearer;
        stats.weaponLook = c.weaponLook;
        stats.applyFormProperty(c.p, c.q);
        ASSERT_EQ(wearer.worn.size(), 1u) << c.p;
        EXPECT_EQ(wearer.worn[0].first, c.form) << c.p << " " << c.weaponLook;
        EXPECT_EQ(wearer.worn[0].second, c.appearance) << c.p;
    }
}

// The second bonus changes neither the form nor the appearance while 5 is worn. Its removal does
// take effect: -7 strips the hero although the form worn is 5, because a negative value takes off
// whatever is there.
TEST_F(PlayerFightTest, AnItemsFormBonusIsNotForcedOverAFormAlreadyWorn) {
    hero.stats.applyFormProperty(5, 170);
    EXPECT_EQ(hero.monsterForm, 5);
    hero.stats.applyFormProperty(7, 171);
    EXPECT_EQ(hero.monsterForm, 5);
    EXPECT_EQ(hero.appearanceId, 170);
    hero.stats.applyFormProperty(-7, 171);
    EXPECT_EQ(hero.monsterForm, -1);
    EXPECT_EQ(hero.appearanceId, 109);
}

}  // namespace
