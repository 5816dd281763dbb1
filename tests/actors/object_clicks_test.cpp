// Clicks of the game's player controller on the objects the level's population makes: the
// object's reference tells the controller where the walk ends, whether the click attacks it and
// whether the held click stays once the hero has used it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actors/FountainObject.h"
#include "actors/ObjectFixture.h"
#include "common/EntityId.h"
#include "common/LogicTime.h"
#include "hero/LevelHeroMap.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "render/base/Camera.h"

namespace {

using namespace testsupport;

constexpr TilePoint kHeroCell{6, 6};

class ObjectClickTest : public ObjectFixture {
  protected:
    void TearDown() override {
        controller().reset();
        hero().commands.clear();
        hero().bindMap(nullptr);
        heroMap.reset();
        ObjectFixture::TearDown();
    }

    static PlayerController& controller() { return PlayerController::instance(); }

    // The level played with the hero bound to it as the game binds him, and its objects in the
    // visible list the pointer picks from.
    void enter() {
        // A warrior set up as the game sets up every hero before play, so that nothing a test
        // before left on the process's hero (a bow in his hands, a command) comes along.
        hero().setUp("CLICKER", {1, 0});
        play(2, kHeroCell);
        heroMap = std::make_unique<LevelHeroMap>(*level);
        hero().bindMap(heroMap.get());
        hero().resetActionState();
        controller().reset();
        world().update(1);
    }
    // A left press with the pointer on the object's picture.
    void pressOn(const DungeonObject& object) {
        const Camera& camera = grid().camera();
        const std::int32_t x = object.screenX() + 2 - camera.x;
        const std::int32_t y = object.screenY() + 2 - camera.y;
        ASSERT_EQ(heroMap->pickAt(x, y).id, object.entityRef().id) << "the pointer picks it";
        EntityId::instance().pointerX = x;
        EntityId::instance().pointerY = y;
        controller().onMouseDown({kLeftButton, false, false, false, x, y});
    }
    void frame() {
        logictime::TickScope tick(20);
        hero().update();
        world().update(20);
    }
    // Frames until the hero has nothing more to do (bounded).
    void settle() {
        for (int i = 0; i < 400 && (hero().busy || !hero().commands.empty()); ++i) frame();
    }

    std::unique_ptr<LevelHeroMap> heroMap;
};

TEST_F(ObjectClickTest, TheWalkEndsOnAWaypointCircleAndBesideOtherObjects) {
    struct Case {
        const char* what;
        int type, p1;
        TilePoint at;
        TilePoint lastWalk;
        std::int32_t act;  // the command after the walk
    } cases[] = {
        {"waypoint circle", 40, 0, {3, 6}, {3, 6}, PlayerCommand::kInteract},
        {"chest", 18, 1, {3, 6}, {4, 6}, PlayerCommand::kInteract},
        {"barrel", 4, 0, {3, 6}, {4, 6}, PlayerCommand::kMelee},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        put(c.type, c.at, c.p1);
        enter();
        DungeonObject* object = objectAt(c.at);
        ASSERT_NE(object, nullptr);
        pressOn(*object);
        const std::deque<PlayerCommand>& queue = hero().commands;
        ASSERT_GE(queue.size(), 2u);
        const PlayerCommand& walk = queue[queue.size() - 2];
        EXPECT_EQ(walk.kind, PlayerCommand::kWalk);
        EXPECT_EQ((TilePoint{std::uint16_t(walk.cellX), std::uint16_t(walk.cellY)}), c.lastWalk);
        EXPECT_EQ(queue.back().kind, c.act);
        EXPECT_EQ(queue.back().targetFlags, object->refFlags);
        if (c.act != PlayerCommand::kInteract) continue;
        settle();
        EXPECT_EQ(hero().cell, c.lastWalk) << "where the hero comes to stand";
    }
}

TEST_F(ObjectClickTest, AHeldClickDrinksAgainFromAFountainThatAsksForItButLetsGoOfAPool) {
    struct Case {
        const char* what;
        int type;
        std::vector<std::int32_t> drinks;  // three frames with the button held
        bool stillHeld;
    } cases[] = {
        {"blood fountain", 9, {9, 9, 9}, true},
        {"purifying spring", 46, {46, 46, 46}, true},
        {"murky pool", 41, {41}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        put(c.type, {5, 5});
        enter();
        auto* fountain = objectAt<FountainObject>({5, 5});
        ASSERT_NE(fountain, nullptr);
        pressOn(*fountain);
        ASSERT_FALSE(hero().commands.empty());
        EXPECT_EQ(hero().commands.back().kind, PlayerCommand::kInteract);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(recorded.drinks, c.drinks);
        EXPECT_EQ(controller().held, c.stillHeld);
    }
}

}  // namespace
