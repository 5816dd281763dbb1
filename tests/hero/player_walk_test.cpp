// The hero's frame on a map double: the walk's pixel steps per direction, their timing, the
// snap onto the cell, what ends a walk, the interaction at a path's end, regeneration and death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroMapDouble.h"
#include "common/Geometry.h"
#include "common/LogicTime.h"
#include "common/Singletons.h"
#include "hero/HeroSaver.h"
#include "hero/Player.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using testsupport::HeroMapDouble;

struct WalkingPlayer : Player {};

// Drives a hero over a map double one frame at a time. Some tests call SetUp again in their middle
// to get a fresh hero on the start cell.
class PlayerWalkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        singletons::destroyAll();
        ScreenOffsets::setUp(800, 600, 800, 600);
        // The map is a member and lives through a repeated SetUp, so flags left by an earlier walk
        // are dropped here.
        map.flags.clear();
        hero.setUp("WALKER", {1, 0});
        hero.bindMap(&map);
        hero.cell = start;
        // Comes after the map and the cell are set, because the reset picks the standing animation
        // by the map's number.
        hero.resetActionState();
    }
    void TearDown() override {
        ScreenOffsets::release();
        singletons::destroyAll();
    }

    void frame(std::int32_t ms) {
        // The tick's length holds while this scope lives, which is just the one update.
        logictime::TickScope tick(ms);
        hero.update();
    }
    // Frames of ms until the hero stands idle; the count of frames.
    int walkOut(std::int32_t ms) {
        // Runs at least one frame. The limit of 100000 keeps a walk that never ends from hanging
        // the test; with 1 ms frames that is 100 seconds of play.
        int frames = 0;
        do {
            frame(ms);
            ++frames;
        } while ((hero.busy || !hero.commands.empty()) && frames < 100000);
        return frames;
    }
    PlayerCommand walkTo(TilePoint cell) { return PathFinder::walkCommand(cell); }

    testsupport::TempDir dir;
    HeroMapDouble map;
    WalkingPlayer hero;
    TilePoint start{10, 10};
};

TEST_F(PlayerWalkTest, EachDirectionMovesThePictureAndTheViewByItsOwnPixelSteps) {
    struct Case {
        std::int32_t direction;
        int firstX, firstY;  // after the first 50 ms of the step
        // Even directions run straight, 32 pixels down or up or 64 across, and odd ones run 32 by
        // 16.
        int fullX, fullY;    // the whole step
    } cases[] = {
        {0, 0, 3, 0, 32},   {1, -4, 2, -32, 16}, {2, -7, 0, -64, 0}, {3, -4, -2, -32, -16},
        {4, 0, -3, 0, -32}, {5, 4, -2, 32, -16}, {6, 7, 0, 64, 0},   {7, 4, 2, 32, 16},
    };
    for (const Case& c : cases) {
        // Gives each direction a hero who stands on the start cell again, so the offsets are
        // measured from the same place.
        SetUp();
        const int x0 = hero.pixelX, y0 = hero.pixelY;
        const int camX = Camera::instance().x, camY = Camera::instance().y;
        hero.queueCommand(walkTo(stepPoint(start, c.direction)));
        frame(50);  // takes the command: the hero enters the cell, its picture has not moved
        EXPECT_EQ(hero.pixelX, x0) << c.direction;
        EXPECT_EQ(hero.direction, c.direction);
        // This second frame is the first to move the picture: in direction 0 it covers 3 of the 32
        // pixels.
        frame(50);
        EXPECT_EQ(hero.pixelX - x0, c.firstX) << c.direction;
        EXPECT_EQ(hero.pixelY - y0, c.firstY) << c.direction;
        EXPECT_EQ(Camera::instance().x - camX, c.firstX) << "the view follows";
        EXPECT_EQ(Camera::instance().y - camY, c.firstY);
        // Finishes the step, after which the small moves must add up to exactly the whole step.
        walkOut(50);
        EXPECT_EQ(hero.pixelX - x0, c.fullX) << c.direction;
        EXPECT_EQ(hero.pixelY - y0, c.fullY) << c.direction;
        TearDown();
    }
}

TEST_F(PlayerWalkTest, AnOddStepLastsSevenTenthsOfAnEvenOne) {
    hero.queueCommand(walkTo(stepPoint(start, 0)));
    // Frames of 1 ms make the frame count a measure of the step's duration.
    const int even = walkOut(1);
    SetUp();
    hero.queueCommand(walkTo(stepPoint(start, 1)));
    const int odd = walkOut(1);
    // The cast to double keeps the quotient from being cut to 0 by integer division.
    EXPECT_NEAR(double(odd) / even, 0.7, 0.005) << odd << " / " << even;
}

TEST_F(PlayerWalkTest, TheStepEndsSnappedOnTheNewCellWhichTheHeroTookAtItsStart) {
    const TilePoint next = stepPoint(start, 3);
    // The start cell gets its flags by hand, so the test can see them leave it when the step
    // begins.
    map.setCellFlags(start, Player::kStandFlag | Player::kStandCompanionFlag);
    hero.queueCommand(walkTo(next));
    frame(20);
    EXPECT_EQ(hero.cell, next) << "the cell is taken at once";
    EXPECT_EQ(hero.previousCell, start);
    EXPECT_EQ(map.flagsAt(next), Player::kStandFlag | Player::kStandCompanionFlag);
    EXPECT_EQ(map.flagsAt(start), 0u);
    EXPECT_TRUE(hero.busy);
    EXPECT_EQ(hero.animationMode, heroanim::kWalk);
    walkOut(20);
    // The end is compared with the computed standing point, so rounding gathered over the frames
    // may not remain.
    const walkstep::PixelPoint standing = walkstep::standingPoint(next);
    EXPECT_EQ(hero.pixelX, standing.x);
    EXPECT_EQ(hero.pixelY, standing.y);
    EXPECT_EQ(Camera::instance().x, standing.x - ScreenOffsets::canvasWidth / 2);
    // With a canvas 600 high the view's top lies 236 above the hero, 300 less the 64 pixels.
    EXPECT_EQ(Camera::instance().y, standing.y - ScreenOffsets::canvasHeight / 2 + 64);
    EXPECT_FALSE(hero.busy);
    EXPECT_EQ(hero.stateFlags & Player::kWalking, 0);
    EXPECT_EQ(hero.animationMode, heroanim::kStand);
    EXPECT_GE(map.sightUpdates, 1);
}

TEST_F(PlayerWalkTest, AWalkInTheTownUsesTheTownModesAndTheTownSpeedUp) {
    // Number 0 makes the map the town, and the reset has to follow so that the hero takes the town
    // stand.
    map.number = 0;
    hero.resetActionState();
    EXPECT_EQ(hero.animationMode, heroanim::kTownStand);
    EXPECT_EQ(hero.direction, 7);
    hero.queueCommand(walkTo(stepPoint(start, 0)));
    const int plain = walkOut(1);
    EXPECT_EQ(hero.animationMode, heroanim::kTownStand);
    // An increase of 100 doubles the speed, so the same distance takes half the frames.
    hero.townWalkIncrease = 100;
    // The way back is direction 4, as long as direction 0 and also even, so the two counts can be
    // compared.
    hero.queueCommand(walkTo(start));
    const int faster = walkOut(1);
    EXPECT_NEAR(double(faster) / plain, 0.5, 0.01);
}

TEST_F(PlayerWalkTest, ABlockedCellEndsTheWalkAndDropsThePathWhileADoorOpens) {
    const TilePoint blocked = stepPoint(start, 0);
    map.wall(blocked);
    hero.queueCommand(walkTo(blocked));
    // A second command beyond the blocked cell shows that the rest of the path is dropped along
    // with the refused step.
    hero.queueCommand(walkTo(stepPoint(blocked, 0)));
    frame(20);
    EXPECT_EQ(hero.cell, start);
    EXPECT_TRUE(hero.commands.empty());
    EXPECT_FALSE(hero.busy);

    const TilePoint door = stepPoint(start, 2);
    map.setCellFlags(door, Player::kDoorFlag);
    // The double needs both: the flag that marks the cell as a door and the entry that lets it be
    // operated.
    map.doors.insert(HeroMapDouble::key(door));
    hero.queueCommand(walkTo(door));
    // One frame is enough to operate the door and to enter its cell.
    frame(20);
    EXPECT_EQ(map.journal.back(),
              "operate " + std::to_string(door.x) + "," + std::to_string(door.y));
    EXPECT_EQ(hero.cell, door) << "the door opened for the hero";
}

TEST_F(PlayerWalkTest, APathEndsWithTheInteractionAndAWalkWithItsSpeechOnlyOnce) {
    WalkPath path;
    const TilePoint portal{13, 10};
    ASSERT_TRUE(map.findPath(start, portal, path, 20, 1));
    hero.replaceCommands(path);
    // Queued behind the path, this command carries the target, and its kind turns the arrival into
    // an interaction.
    PlayerCommand enter = PathFinder::walkCommand(portal);
    enter.kind = PlayerCommand::kInteract;
    enter.targetKind = 2;
    enter.targetId = 1234;
    hero.queueCommand(enter);
    walkOut(50);
    EXPECT_EQ(hero.cell, portal);
    ASSERT_FALSE(map.journal.empty());
    // The hero's cell is part of the entry, so it also shows that he had arrived before he
    // interacted.
    EXPECT_EQ(map.journal.back(), "interact 2 1234 at 13,10");

    hero.queueWalkAndSpeak(4, 17);
    walkOut(50);
    // Direction 0 undoes direction 4, so he ends on the portal's cell again. Both walks ask for
    // speech 17, but it is heard once.
    hero.queueWalkAndSpeak(0, 17);
    walkOut(50);
    EXPECT_EQ(map.speeches, std::vector<std::int32_t>{17}) << "a Say is played once";
    EXPECT_EQ(hero.cell, portal);
}

TEST_F(PlayerWalkTest, TheHerosLightJoinsTheLevelAndWalksWithItsPicture) {
    frame(16);
    // The light is attached by the first frame and not by the set-up.
    ASSERT_EQ(map.attached, &hero.light);
    EXPECT_EQ(hero.lightSlot, 5);
    EXPECT_EQ(hero.light.radius(), 16) << "the light radius entry of a new hero";
    hero.queueCommand(walkTo(stepPoint(start, 6)));
    // The first frame takes the command and the second moves the picture, so the light is compared
    // after it has had to follow.
    frame(16);
    frame(16);
    EXPECT_EQ(hero.light.pixelX, hero.pixelX);
    EXPECT_EQ(hero.light.cellX, stepPoint(start, 6).x);
    hero.level = nullptr;
    // Leaving detaches the light and sets the slot back to -1, the mark for no slot.
    hero.leaveLevel();
    EXPECT_EQ(map.attached, nullptr);
    EXPECT_EQ(hero.lightSlot, -1);
}

TEST_F(PlayerWalkTest, InTheTownAMeleeCommandDoesNothingElsewhereItSwingsUntilItsAnimationEnds) {
    PlayerCommand attack = PathFinder::walkCommand(stepPoint(start, 1));
    attack.kind = PlayerCommand::kMelee;
    attack.abilityId = 30;
    map.number = 0;
    hero.resetActionState();
    // In the town the command is used up without a swing, so the hero is idle after one frame.
    hero.queueCommand(attack);
    frame(20);
    EXPECT_FALSE(hero.busy);
    EXPECT_EQ(hero.animationMode, heroanim::kTownStand);

    // The same command on a level other than the town turns him to direction 1 and starts the
    // attack.
    map.number = 1;
    hero.resetActionState();
    hero.queueCommand(attack);
    frame(5);
    EXPECT_TRUE(hero.busy);
    EXPECT_EQ(hero.animationMode, heroanim::kAttack);
    EXPECT_EQ(hero.direction, 1);
    walkOut(20);  // without pictures the swing lasts the minimum frame time
    EXPECT_EQ(hero.animationMode, heroanim::kStand);
    EXPECT_EQ(hero.actionKind, Player::kIdle);
}

TEST_F(PlayerWalkTest, RegenerationRunsOncePerFrameAndADeadHeroDiesOnce) {
    hero.stats.base[CharacterStats::LifeRegeneration].value = 5;
    hero.stats.life = 1;
    ASSERT_GT(hero.stats.maxLife(), 3);
    // One point is paid per frame however long the frame is: 2500 ms gives one point, takes 1000
    // off and leaves 1500.
    frame(2500);
    EXPECT_DOUBLE_EQ(hero.stats.life, 2);
    EXPECT_EQ(hero.regenTimer, 1500) << "the rest waits for the next frames";
    // 1500 and 10 make 1510, which pays one more point and leaves 510.
    frame(10);
    EXPECT_DOUBLE_EQ(hero.stats.life, 3);
    EXPECT_EQ(hero.regenTimer, 510);

    hero.stats.life = 0;
    // With the 510 left over this frame would be long enough for another point, so the 0 comes
    // from the hero being dead.
    frame(1000);
    EXPECT_DOUBLE_EQ(hero.stats.life, 0) << "no regeneration at 0";
    EXPECT_FALSE(hero.isAlive());
    EXPECT_EQ(hero.specialAction, Player::kDeathSpecial);
    // Runs 2500 ms in all, time for the death animation to end and for a second death to show if
    // one began.
    for (int i = 0; i < 50; ++i) frame(50);
    EXPECT_NE(hero.stateFlags & Player::kLyingDead, 0) << "the death animation ended once";
    EXPECT_EQ(hero.animationMode, heroanim::kDeath);
}

TEST_F(PlayerWalkTest, ASaveThatFailsIsLoggedAndShownOverTheHero) {
    struct FailingSaver : HeroSaver {
        bool saveHero(Player&) override { return false; }
    } saver;
    // The saver is a local object; it is replaced further down and taken out at the end, before
    // either is destroyed.
    HeroSaver::install(&saver);
    testsupport::LogCapture log;
    hero.setUp("NEW", {1, 0});
    EXPECT_FALSE(hero.save());
    EXPECT_TRUE(log.contains("HERO: Player: the hero could not be saved."));
    EXPECT_EQ(hero.unsavedNotice(), "THE HERO COULD NOT BE SAVED");
    frame(20);
    EXPECT_TRUE(hero.unsavedNotice().empty()) << "shown once the hero is on the map";

    // A save kept beside the files, waiting to be put in place, is not told as lost.
    struct KeepingSaver : HeroSaver {
        // The save fails as before; only the answer of saveKept differs, and that picks the other
        // log line and notice.
        bool saveHero(Player&) override { return false; }
        bool saveKept() const override { return true; }
    } keeping;
    HeroSaver::install(&keeping);
    EXPECT_FALSE(hero.save());
    EXPECT_TRUE(log.contains("HERO: Player: the hero's save is kept and waits to be put in place."));
    EXPECT_EQ(hero.unsavedNotice(), "THE SAVE IS KEPT");
    HeroSaver::install(nullptr);
}

// With true a speech is skipped once it has been played; with false it plays regardless. Three
// calls therefore leave two entries.
TEST_F(PlayerWalkTest, SpeechOnceAndGainsFromHits) {
    hero.playSpeechOnce(5, true);
    hero.playSpeechOnce(5, true);
    hero.playSpeechOnce(5, false);
    EXPECT_EQ(map.speeches, (std::vector<std::int32_t>{5, 5}));

    hero.stats.life = 1;
    hero.stats.bonus[CharacterStats::LifeSteal].value = 50;
    // 50 percent of a hit of 2 is 1, so life goes from 1 to 2.
    hero.gainLifeFromHit(2, false);
    EXPECT_DOUBLE_EQ(hero.stats.life, 2);
    // With true the amount is added whole: a hit of 1 gives 1 and not a half.
    hero.gainLifeFromHit(1, true);
    EXPECT_DOUBLE_EQ(hero.stats.life, 3);
    // Life is still 3 here, so the animation mode alone stops the gain.
    hero.animationMode = heroanim::kDeath;
    hero.gainLifeFromHit(1, true);
    EXPECT_DOUBLE_EQ(hero.stats.life, 3) << "nothing once dead";
}

}  // namespace
