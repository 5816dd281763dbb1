// Monster graphics records: files and paths by kind and mode, anchors, the death sheet, colour
// variants, sounds, the pixel test, and the modes a kind has no file for.
#include <gtest/gtest.h>

#include "audio/AudioRig.h"
#include "common/Errors.h"
#include "common/Random.h"
#include "world/GraphicsSourceDouble.h"
#include "world/assets/MonsterGraphics.h"
#include "world/assets/TextureSettings.h"

namespace {

namespace mg = monstergfx;
using worldtest::GraphicsSourceDouble;

// Every animation file of a kind, each with the table's frames per direction (one at least).
void addKindFiles(GraphicsSourceDouble& source, int kind, int w = 64, int h = 64) {
    // Every column gets a file at the path the table names, even where the table counts no frames,
    // so a mode that stays empty in a test is the class's choice and not a gap in this source.
    for (int c = 0; c < mg::kModeCount; ++c) {
        int perDirection = mg::kindRow(kind).framesPerDirection[c];
        // Files are keyed by path, so when two modes of a kind name the same path, the later
        // column's file is the one kept.
        source.files[mg::animationPath(kind, c)] =
            worldtest::groupedCl2(perDirection > 0 ? perDirection : 1, w, h);
    }
}

TEST(MonsterGraphicsTest, TheTableNamesEveryKindsFilesAndSounds) {
    struct Case {
        int kind;
        int column;
        const char* path;
    };
    // Kind 37 is here twice because its modes come from different hero folders: death from wln and
    // stand from wmd. One folder per kind would not be enough.
    const Case cases[] = {
        {15, mg::Stand, "monsters\\golem\\golema.cl2"},
        {15, mg::Walk, "monsters\\golem\\golemw.cl2"},
        {1, mg::Attack, "monsters\\antworm\\Worma.cl2"},
        {37, mg::Death, "plrgfx\\warrior\\wln\\wlndt.cl2"},
        {37, mg::Stand, "plrgfx\\warrior\\wmd\\wmdas.cl2"},
        {38, mg::Special, "monsters\\mega\\megas.cl2"},
    };
    for (const Case& c : cases) EXPECT_EQ(mg::animationPath(c.kind, c.column), c.path) << c.kind;
    // The last argument is the number written before the extension, so variant 2 ends in 2.wav.
    EXPECT_EQ(mg::soundPath(29, mg::HitSound, 2), "monsters\\tsneak\\sneaklh2.wav");
    EXPECT_EQ(mg::soundPath(37, mg::AttackSound, 2), "sfx\\misc\\swing2.wav");
    // A code without a path gets this text as its answer, so callers must compare against it and
    // not expect an empty result.
    EXPECT_EQ(mg::warriorPathOfCode(64), "NOT FOUND");
    // Full equality also pins what is absent: HitCode is not among the golem's flags, which is why
    // the next test sees a hit fall back.
    EXPECT_EQ(mg::modeFlags(15),
              mg::AttackCode | mg::DeathCode | mg::StandCode | mg::SpecialCode | mg::WalkCode);
    EXPECT_EQ(mg::modeFlags(18) & mg::WalkCode, 0);
}

TEST(MonsterGraphicsTest, TheGolemStandsInItsAttackFramesAndHasNoHitFile) {
    GraphicsSourceDouble source;
    addKindFiles(source, 15);
    MonsterGraphics golem(15, source);
    EXPECT_EQ(golem.path(mg::Stand), "monsters\\golem\\golema.cl2");
    EXPECT_EQ(golem.animation(mg::Hit), nullptr);
    // A null animation could also come from a failed read. The zero count shows that the hit file
    // was never asked for.
    EXPECT_EQ(source.count("cl2 monsters\\golem\\golemh"), 0);
    // A hit falls back to the stand mode rather than to no picture at all.
    ASSERT_NE(golem.frameRect(mg::HitCode, 1, 0), nullptr);
    EXPECT_EQ(golem.frameRect(mg::HitCode, 1, 0)->start,
              golem.frameRect(mg::StandCode, 1, 0)->start);
    // The 12 is the stand mode's count, reached through the same fallback as the frame above, so
    // frame numbers taken from it stay valid for the substituted frames.
    EXPECT_EQ(golem.framesPerDirection(mg::HitCode), 12);
    EXPECT_GT(golem.animationDuration(mg::HitCode), 0);
}

TEST(MonsterGraphicsTest, TheDarkMageWalksInItsStandFrames) {
    GraphicsSourceDouble source;
    addKindFiles(source, 18);
    MonsterGraphics mage(18, source);
    // hasMode keeps answering for the mode itself, although the lookups below still serve frames
    // for it. A caller can't use a non-null frame as proof that the mode exists.
    EXPECT_FALSE(mage.hasMode(mg::WalkCode));
    ASSERT_NE(mage.frameRect(mg::WalkCode, 3, 2), nullptr);
    // Direction 3 and frame 2 are both above zero, so a fallback that lost either index would give
    // a different start.
    EXPECT_EQ(mage.frameRect(mg::WalkCode, 3, 2)->start,
              mage.frameRect(mg::StandCode, 3, 2)->start);
    EXPECT_EQ(mage.anchorY(mg::WalkCode), mage.anchorY(mg::StandCode));
    // The missing walk mode still has a full duration, 6 * 50 = 300, so timing and frames fall
    // back together.
    EXPECT_EQ(mage.animationDuration(mg::WalkCode), 6 * 50);
}

TEST(MonsterGraphicsTest, AnchorsFollowFrameSizeAndAdjustments) {
    GraphicsSourceDouble source;
    addKindFiles(source, 10, 64, 64);
    MonsterGraphics fireman(10, source);
    // The attack frames are read at 96 x 128 whatever the file says.
    EXPECT_EQ(fireman.frameWidth(mg::AttackCode), 96);
    // The horizontal anchor is half the frame width less the adjustment: 96 / 2 - 16 = 32.
    EXPECT_EQ(fireman.anchorX(mg::AttackCode), 48 - 16);
    // The vertical anchor is the height less 12, then the mode's adjustment: 128 - 12 + 4 = 120.
    // Death and hit below stay at the file's 64, giving 64 - 12 - 28 = 24 and 64 - 12 - 30 = 22.
    EXPECT_EQ(fireman.anchorY(mg::AttackCode), 128 - 12 + 4);
    EXPECT_EQ(fireman.anchorY(mg::DeathCode), 64 - 12 - 28);
    EXPECT_EQ(fireman.anchorY(mg::HitCode), 64 - 12 - 30);

    GraphicsSourceDouble plain;
    // The frame is not square, so swapped sizes would show: 128 / 2 = 64 and 96 - 12 = 84 are
    // right, while a swap would give 48 and 116.
    addKindFiles(plain, 0, 128, 96);
    MonsterGraphics acid(0, plain);
    EXPECT_EQ(acid.anchorX(mg::StandCode), 64);
    EXPECT_EQ(acid.anchorY(mg::StandCode), 84);
    EXPECT_EQ(acid.animationDuration(mg::SpecialCode), 12 * 35);

    GraphicsSourceDouble skeleton;
    addKindFiles(skeleton, 23);
    EXPECT_EQ(MonsterGraphics(23, skeleton).anchorY(mg::DeathCode), 64 - 12 - 16);
}

TEST(MonsterGraphicsTest, ColourVariantsBuildSheetsOnceWithTheDeathFramesOfEachDirection) {
    GraphicsSourceDouble source;
    addKindFiles(source, 0);
    // Sixteen frames a direction make 128 in all. The build below lists only the last of each
    // direction, 16 * d + 15, which runs from 15 for direction 0 to 127 for direction 7.
    source.files[mg::animationPath(0, mg::Death)] = worldtest::groupedCl2(16, 64, 64);
    MonsterGraphics acid(0, source);
    // The setting lives outside the object and outlasts a test, so it is fixed here before the
    // build rather than left to whatever ran earlier.
    texturesettings::setVariantCompression(false);
    EXPECT_EQ(acid.variantTexture(mg::StandCode, 109), nullptr);
    // The constructor's own reads are dropped, so the comparison below covers the build alone.
    source.log.clear();
    ASSERT_TRUE(acid.buildColourVariant(109, false));
    const std::vector<std::string> expected = {
        "mix monsters\\monsters\\default.trn",
        "cl2 list monsters\\acid\\acidd.cl2 64x64: 15 31 47 63 79 95 111 127",
        "cl2 sheet monsters\\acid\\acidn.cl2 u",
        "cl2 sheet monsters\\acid\\acidw.cl2 u",
        "drop mix",
    };
    // Comparing the whole list pins the order too: the colour mix is fetched first and dropped
    // only after the last sheet that needs it.
    EXPECT_EQ(source.log, expected);
    EXPECT_TRUE(acid.hasVariants());
    EXPECT_NE(acid.variantTexture(mg::DeathCode, 109), nullptr);
    EXPECT_EQ(acid.variantTexture(mg::AttackCode, 109), nullptr);  // drawn as points
    EXPECT_EQ(acid.variantTexture(mg::StandCode, 144), nullptr);
    source.log.clear();
    // False means that the variant is already there, and the empty log shows that not even the mix
    // was fetched again.
    EXPECT_FALSE(acid.buildColourVariant(109, false));
    EXPECT_TRUE(source.log.empty());
}

TEST(MonsterGraphicsTest, AFileWithFewerFramesThanDirectionsIsRefusedByName) {
    GraphicsSourceDouble source;
    addKindFiles(source, 3);
    // Seven is one short of the eight directions, the nearest count that can't give each direction
    // a frame.
    std::vector<encoders::IndexedImage> seven(7, worldtest::figure(32, 32, 4));
    source.files[mg::animationPath(3, mg::Death)] = encoders::encodeCl2(seven);
    try {
        MonsterGraphics bat(3, source);
        FAIL() << "a death file of seven frames was taken";
    } catch (const fileerror::fileError& e) {
        EXPECT_NE(std::string(e.what()).find("monsters\\bat\\batd.cl2"), std::string::npos);
    }
    source.files.erase(mg::animationPath(3, mg::Walk));
    EXPECT_THROW(MonsterGraphics(3, source), fileerror::fileError);
}

TEST(MonsterGraphicsTest, SoundsPlayByKindAndVariant) {
    audiotest::AudioRig audio;
    GraphicsSourceDouble source;
    // The mixer has to be set before the graphics are made, because the constructor is what asks
    // for the sounds.
    source.mixer = &audio.mixer;
    addKindFiles(source, 6);
    audio.addSound("monsters\\zarvek\\zarveka1.wav");
    audio.addSound("monsters\\zarvek\\zarveka2.wav");
    audio.addSound("monsters\\zarvek\\zarveks1.wav");
    MonsterGraphics zarvek(6, source);
    // Death has no sounds in the table; special has both variants asked for, one present.
    EXPECT_EQ(source.count("sound monsters\\zarvek\\zarvekd"), 0);
    // The text stops before the variant number, so both requests count, including the one for the
    // file that was not added.
    EXPECT_EQ(source.count("sound monsters\\zarvek\\zarveks"), 2);
    ASSERT_NE(zarvek.sound(0), nullptr);
    EXPECT_TRUE(zarvek.sound(0)->positional());
    {
        // The values fit one draw a play, with the silent death call using one as well: attack 0,
        // death 1, special 0, special 1. The block ends this script before the loop below opens
        // its own.
        crt::ScriptedDraws draws({0, 1, 0, 1});
        EXPECT_TRUE(zarvek.playSound(mg::AttackSound, 10.0f, 20.0f));
        EXPECT_EQ(zarvek.sound(0)->priority(), 2);
        EXPECT_FALSE(zarvek.playSound(mg::DeathSound, 0, 0));
        EXPECT_TRUE(zarvek.playSound(mg::SpecialSound, 0, 0));
        EXPECT_FALSE(zarvek.playSound(mg::SpecialSound, 0, 0));  // variant 2 is missing
    }
    GraphicsSourceDouble silent;
    silent.mixer = &audio.mixer;
    addKindFiles(silent, 1);
    MonsterGraphics worm(1, silent);
    // The draw picks the variant, so both values are tried; one alone would leave the other
    // variant unchecked.
    for (int draw : {0, 1}) {
        crt::ScriptedDraws draws({draw});
        EXPECT_FALSE(worm.playSound(mg::SpecialSound, 0, 0));
    }
}

TEST(MonsterGraphicsTest, ThePixelTestReadsTheCodedRunsOfTheFrame) {
    // Frames of 4 x 32, nine a direction as the bat stands: the bottom row holds a transparent
    // pixel, a literal index 0, and two pixels of index 9; everything above is index 5 except
    // column 3.
    encoders::IndexedImage frame(4, 32);
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 3; ++x) frame.set(x, y, 5);
    // Index 0 is set on purpose at x 1, while x 0 is never set. The two are coded differently, yet
    // the cases below expect neither to be opaque.
    frame.set(1, 31, 0);
    frame.set(2, 31, 9);
    frame.set(3, 31, 9);
    std::vector<std::vector<encoders::IndexedImage>> groups(
        8, std::vector<encoders::IndexedImage>(9, frame));
    GraphicsSourceDouble source;
    addKindFiles(source, 3);
    // This replaces the 64 x 64 stand file from addKindFiles, so it has to come after that call.
    source.files[mg::animationPath(3, mg::Stand)] = encoders::encodeGroupedCl2(groups);
    MonsterGraphics bat(3, source);
    ASSERT_EQ(bat.frameWidth(mg::StandCode), 4);
    struct Case {
        int x, y;
        bool opaque;
    };
    // The last three cases lie just outside the frame: x equal to the width 4, y equal to the
    // height 32, and a negative x. Each must answer false instead of reading a neighbouring row or
    // frame.
    const Case cases[] = {{0, 31, false}, {1, 31, false}, {2, 31, true},
                          {3, 31, true},  {0, 0, true},   {3, 0, false},
                          {4, 0, false},  {0, 32, false}, {-1, 5, false}};
    for (int direction : {0, 7}) {
        for (const Case& c : cases)
            EXPECT_EQ(bat.isOpaqueAt(mg::StandCode, direction, 0, c.x, c.y), c.opaque)
                << c.x << "," << c.y;
    }
    // With nine frames a direction this is frame 7 * 9 + 8 = 71, the last of 72. The next line
    // asks for 72, which no direction holds.
    EXPECT_TRUE(bat.isOpaqueAt(mg::StandCode, 7, 8, 2, 31));
    EXPECT_FALSE(bat.isOpaqueAt(mg::StandCode, 7, 9, 2, 31));  // past the file's frames
}

}  // namespace
