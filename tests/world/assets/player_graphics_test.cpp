// The hero's animation set: file paths by class, armour and weapon look, which modes the town
// and the dungeon load, the block and death files, frame times, and the monster form.
#include <gtest/gtest.h>

#include "common/Errors.h"
#include "world/GraphicsSourceDouble.h"
#include "world/assets/MonsterGraphicsTable.h"
#include "world/assets/PlayerGraphics.h"

namespace {

namespace pg = playergfx;
namespace mg = monstergfx;
using worldtest::GraphicsSourceDouble;

// Every mode's file of a look, 10 frames a direction.
void addLook(GraphicsSourceDouble& source, const pg::AppearanceKey& key, int perDirection = 10) {
    // Town and dungeon modes are both written, so a null file in a test that uses this look means
    // the class chose not to load it. The 32 x 64 frames are the source of the anchors and widths
    // checked later.
    for (int m = 0; m < pg::kModeCount; ++m)
        source.files[pg::filePath(key, m)] = worldtest::groupedCl2(perDirection, 32, 64);
}

TEST(PlayerGraphicsTest, PathsNameClassArmourAndWeaponTwice) {
    struct Case {
        pg::AppearanceKey key;
        int mode;
        const char* path;
    };
    // The fourth row goes past the table on purpose: armour 5 becomes h and look 12 becomes b, so
    // odd values still form a path.
    const Case cases[] = {
        {{1, 1, 2}, pg::Attack, "plrgfx\\rogue\\rmd\\rmdat.cl2"},
        {{0, 0, 0}, pg::Death, "plrgfx\\warrior\\wln\\wlndt.cl2"},
        {{4, 2, 7}, pg::TownWalk, "plrgfx\\sorceror\\sht\\shtwl.cl2"},
        {{3, 5, 12}, pg::Block, "plrgfx\\warrior\\whb\\whbbl.cl2"},
        {{5, 1, 6}, pg::CastLm, "plrgfx\\rogue\\rma\\rmalm.cl2"},
    };
    for (const Case& c : cases) EXPECT_EQ(pg::filePath(c.key, c.mode), c.path);
}

TEST(PlayerGraphicsTest, TheDungeonLoadsItsModesWithTheLightDeathAndTheOwnBlock) {
    GraphicsSourceDouble source;
    const pg::AppearanceKey rogue{1, 1, 2};
    addLook(source, rogue);
    // Death is read from the look with armour and weapon at 0, so that look needs its files here
    // as well; without them the mode would be left empty.
    addLook(source, {1, 0, 0});
    PlayerGraphics hero(rogue, true, source);
    EXPECT_EQ(hero.modeKey(pg::Attack), rogue);
    EXPECT_EQ(source.count("cl2 plrgfx\\rogue\\rmd\\rmdat.cl2"), 1);
    // Only the class survives in the death key. Armour 1 and look 2 both drop to 0, so changes of
    // equipment need no other death file.
    EXPECT_EQ(hero.modeKey(pg::Death), (pg::AppearanceKey{1, 0, 0}));
    EXPECT_TRUE(hero.blockFlag());
    EXPECT_EQ(hero.modeKey(pg::Block), rogue);  // look 2 blocks with its own file
    EXPECT_EQ(hero.file(pg::TownWalk), nullptr);
    EXPECT_EQ(hero.framesPerDirection(pg::Walk), 10);
    // The horizontal anchor is half the width, 32 / 2 = 16, and the vertical one is the height
    // less 16, here 48.
    EXPECT_EQ(hero.anchorX(pg::Walk), 16);
    EXPECT_EQ(hero.anchorY(pg::Walk), 64 - 16);
    EXPECT_TRUE(hero.appearanceSet());
}

TEST(PlayerGraphicsTest, ALookWithoutBlockKeepsTheBlockFileOfLookOne) {
    GraphicsSourceDouble source;
    addLook(source, {0, 0, 0});
    addLook(source, {0, 0, 1});
    addLook(source, {0, 0, 5});
    PlayerGraphics hero({0, 0, 0}, true, source);
    EXPECT_FALSE(hero.blockFlag());
    // Look 0 can't block, so the mode holds the key of look 1 with the same class and armour.
    // blockFlag, not the presence of a file, tells whether the hero blocks.
    EXPECT_EQ(hero.modeKey(pg::Block), (pg::AppearanceKey{0, 0, 1}));
    // Look 5 can't block either, so the block key stays as it was and the count below must remain
    // at one read.
    hero.setAppearance({0, 0, 5}, true);
    EXPECT_EQ(source.count("cl2 plrgfx\\warrior\\wlu\\wlubl.cl2"), 1);
    EXPECT_EQ(hero.modeKey(pg::Block), (pg::AppearanceKey{0, 0, 1}));
    // A frame of a stale mode is never fetched again from a file that cannot change.
    EXPECT_NE(hero.frameRect(pg::Block, 2, 1), nullptr);
    EXPECT_EQ(source.count("cl2 plrgfx\\warrior\\wlu\\wlubl.cl2"), 1);
}

TEST(PlayerGraphicsTest, EnteringTheTownKeepsOnlyTheAttackTheCastsAndTheTownModes) {
    GraphicsSourceDouble source;
    addLook(source, {2, 2, 4});
    addLook(source, {2, 0, 0});
    addLook(source, {2, 2, 1});
    // The hero starts in the dungeon, so the change to the town has to drop modes already loaded
    // and not merely skip them.
    PlayerGraphics hero({2, 2, 4}, true, source);
    // The key is the same as before and only the flag differs. An early return on an equal key
    // alone would leave the dungeon's modes in place.
    hero.setAppearance({2, 2, 4}, false);
    for (int m = 0; m < pg::kModeCount; ++m) {
        const bool loaded = m == pg::Attack || m == pg::CastQm || m == pg::CastFm ||
                            m == pg::CastLm || m == pg::TownWalk || m == pg::TownStand;
        EXPECT_EQ(hero.file(m) != nullptr, loaded) << m;
    }
    hero.setAppearance({2, 2, 4}, true);
    EXPECT_EQ(hero.file(pg::TownWalk), nullptr);
    // A dropped mode loses its key along with its file; a key left behind would make the mode look
    // loaded on the next change.
    EXPECT_EQ(hero.modeKey(pg::TownStand), pg::kNoKey);
    EXPECT_NE(hero.file(pg::Walk), nullptr);
}

TEST(PlayerGraphicsTest, FrameTimesComeFromTheClassTables) {
    GraphicsSourceDouble source;
    addLook(source, {0, 0, 0});
    addLook(source, {0, 0, 1});
    PlayerGraphics warrior({0, 0, 0}, true, source);
    EXPECT_EQ(warrior.animationLength(pg::Stand), 60);  // trunc(1.0 x 600 / 10)
    // The duration is divided by the frame count before the factor is applied, and the result is
    // cut to a whole number: 450 / 10 = 45, 1.12 * 45 = 50.4, so 50.
    EXPECT_EQ(warrior.animationLength(pg::Attack), static_cast<int>(1.12 * (450 / 10)));
    EXPECT_EQ(warrior.animationLength(pg::Death), static_cast<int>(1.2 * (400 / 10)));
    // b = trunc(550 x 1.5) = 825; 825 - trunc(412 x 0.5) = 619.
    EXPECT_EQ(warrior.attackDuration(35, 0.5, 0.5), 619);
    // With both fractions at zero the class's table value of 450 comes back unchanged.
    EXPECT_EQ(warrior.attackDuration(99, 0.0, 0.0), 450);
    // Before any file the lengths use one frame a direction.
    GraphicsSourceDouble empty;
    PlayerGraphics bare({0, 0, 0}, true, empty);
    // One frame rather than none keeps the division of a mode's duration by its frame count valid
    // while nothing is loaded.
    EXPECT_EQ(bare.framesPerDirection(pg::Stand), 1);
    EXPECT_EQ(bare.file(pg::Stand), nullptr);  // a missing file leaves the mode empty
    EXPECT_EQ(bare.frameRect(pg::Stand, 0, 0), nullptr);
}

TEST(PlayerGraphicsTest, TheLargeAttackOfTheFightingClassesIsReadAt96By128) {
    GraphicsSourceDouble source;
    addLook(source, {3, 1, 8});
    addLook(source, {3, 0, 0});
    addLook(source, {3, 1, 1});
    PlayerGraphics barbarian({3, 1, 8}, true, source);
    // The files are 32 x 64, so 96 x 128 can't come from them. The walk check below shows that
    // other modes of the same look keep the file's size.
    EXPECT_EQ(barbarian.frameWidth(pg::Attack), 96);
    EXPECT_EQ(barbarian.frameHeight(pg::Attack), 128);
    // The anchor follows the size the frames are read at, not the file's: 128 - 16 = 112.
    EXPECT_EQ(barbarian.anchorY(pg::Attack), 112);
    EXPECT_EQ(barbarian.frameWidth(pg::Walk), 32);
}

TEST(PlayerGraphicsTest, AHeroFileOfFewerThanEightFramesIsRefused) {
    GraphicsSourceDouble source;
    addLook(source, {0, 0, 0});
    addLook(source, {0, 0, 1});
    std::vector<encoders::IndexedImage> four(4, worldtest::figure(32, 32, 3));
    source.files[pg::filePath({0, 0, 0}, pg::Hit)] = encoders::encodeCl2(four);
    // A file that is present but too short throws, whereas an absent one only leaves its mode
    // empty, as the frame time test shows.
    EXPECT_THROW(PlayerGraphics({0, 0, 0}, true, source), fileerror::fileError);
}

TEST(PlayerGraphicsTest, AMonsterFormStandsInForEveryMode) {
    GraphicsSourceDouble source;
    addLook(source, {0, 0, 0});
    addLook(source, {0, 0, 1});
    for (int c = 0; c < mg::kModeCount; ++c)
        source.files[mg::animationPath(15, c)] = worldtest::groupedCl2(2, 32, 32);
    PlayerGraphics hero({0, 0, 0}, true, source);
    EXPECT_EQ(hero.monsterFormKind(), PlayerGraphics::kNoMonsterForm);
    hero.loadMonsterForm(15);  // the golem: no hit mode
    ASSERT_TRUE(hero.hasMonsterForm());
    struct Case {
        int mode;
        int code;
    };
    // Several hero modes share one monster mode. Block and the town stand map to the stand, and so
    // does the hit, because the golem has no hit mode of its own.
    const Case cases[] = {{pg::Walk, mg::WalkCode},       {pg::TownWalk, mg::WalkCode},
                          {pg::Attack, mg::AttackCode},   {pg::Hit, mg::StandCode},
                          {pg::CastFm, mg::SpecialCode},  {pg::Death, mg::DeathCode},
                          {pg::TownStand, mg::StandCode}, {pg::Block, mg::StandCode}};
    for (const Case& c : cases) EXPECT_EQ(hero.monsterModeFor(c.mode), c.code) << c.mode;
    // The hero's own walk would give 1.0 * 400 / 10 = 40, so 50 shows that the time comes from the
    // monster form.
    EXPECT_EQ(hero.animationLength(pg::Walk), 50);
    ASSERT_NE(hero.frameRect(pg::Attack, 1, 0), nullptr);
    EXPECT_EQ(hero.frameRect(pg::Attack, 1, 0)->width, 32);
}

}  // namespace
