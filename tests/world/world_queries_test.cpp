/*
 * Checks how the world answers questions about cells and pointer positions: what lies under the
 * pointer, which cell an entity holds, who stands near a centre, and what an interaction does. The
 * tests fill a world from the fixture with recording entities, mostly run one short update so that
 * the visible lists are built, then ask and compare. The recorders and the fixture's services keep
 * the calls they receive, and the expectations read those logs. Entities handed to the world are
 * plain pointers that it may delete, so a test that needs to know sets a watch flag first.
 */
#include <gtest/gtest.h>

#include "common/Random.h"
#include "hero/Player.h"
#include "world/TileGrid.h"
#include "world/TransitionArea.h"
#include "world/WorldFixture.h"

namespace {

using namespace testsupport;

class WorldQueriesTest : public HeroWorldFixture {};

TEST_F(WorldQueriesTest, TheHighestKindUnderThePointerWins) {
    auto* chest = new RecordingObject({4, 4}, 2);
    auto* monster = new RecordingMonster(1, {5, 5});
    world->add(0, chest);
    world->add(0, monster);
    auto* item = new RecordingItem;
    world->dropItem(item, {6, 6}, true, true);
    world->update(1);
    // Set after the update and moved under the pointer at (0, 0), so that chest, monster and item
    // all compete for the same pick.
    item->pixelX = 0;
    item->pixelY = 0;
    EntityRef result;
    // The return value is how many kinds had a candidate, not the winner's rank: chest, monster
    // and item make 3, and with the monster dead it drops to 2.
    EXPECT_EQ(world->pickEntitiesAt(result, 0, 0), 3);
    EXPECT_EQ(result, monster->entityRef());

    // A dead monster is never picked; the item then beats the chest.
    monster->flags |= Monster::kDead;
    EXPECT_EQ(world->pickEntitiesAt(result, 0, 0), 2);
    EXPECT_EQ(result, item->entityRef());
    chest->hit = false;
    item->flags = 0;
    EXPECT_EQ(world->pickEntitiesAt(result, 0, 0), 0);
}

TEST_F(WorldQueriesTest, EqualDistancesKeepTheFirstMonsterFound) {
    auto* first = new RecordingMonster(1, {4, 4});
    auto* second = new RecordingMonster(1, {5, 5});
    auto* nearer = new RecordingMonster(1, {6, 6});
    // The distances are 10, 10 and 11, so the tie between the first two must be settled by the
    // order in which they were added.
    first->distance = second->distance = 10;
    nearer->distance = 11;
    world->add(0, first);
    world->add(0, second);
    world->add(0, nearer);
    world->update(1);
    EntityRef result;
    // Three monsters still count as 1, because a kind contributes its best candidate and not each
    // of its members.
    EXPECT_EQ(world->pickEntitiesAt(result, 0, 0), 1);
    EXPECT_EQ(result, first->entityRef());
    nearer->distance = 9;
    world->pickEntitiesAt(result, 0, 0);
    EXPECT_EQ(result, nearer->entityRef());
}

TEST_F(WorldQueriesTest, ItemsArePickedByTheirLabelsWhileAllLabelsShow) {
    auto* item = new RecordingItem;
    world->dropItem(item, {6, 6}, true, true);
    world->update(1);
    services.allItemLabels = true;
    EntityRef result;
    // With all labels showing, the item's own position no longer matters: nothing is picked until
    // the label under the pointer names the item.
    EXPECT_EQ(world->pickEntitiesAt(result, 1000, 1000), 0);
    services.labelUnderPointer = item->entityRef();
    EXPECT_EQ(world->pickEntitiesAt(result, 1000, 1000), 1);
    EXPECT_EQ(result, item->entityRef());
    // The camera moves the world point, not the label's screen point.
    auto* area = new TransitionArea;
    area->location = {2, 2};
    world->addTransitionArea(area);
    // Pointer plus camera gives the world point: 1000 + (hitX - 1000) = hitX, so the same pointer
    // position now also falls on the transition area. The item is still found through its label,
    // hence a count of 2.
    Camera::instance().x = area->hitX - 1000;
    Camera::instance().y = area->hitY - 1000;
    EXPECT_EQ(world->pickEntitiesAt(result, 1000, 1000), 2);
    EXPECT_EQ(result, item->entityRef());
}

TEST_F(WorldQueriesTest, FindEntityCellByKind) {
    auto* monster = new RecordingMonster(1, {5, 5});
    monster->flags |= Monster::kMoving;
    monster->nextCell = {6, 5};
    world->add(0, monster);
    auto* portal = new RecordingPortal;
    portal->location = {7, 7};
    world->registerPortal(1, portal);
    world->update(1);

    // The cell goes in as the asker's position and comes out as the entity's. With a last argument
    // of 0 the call only reports that the entity exists and leaves the cell alone.
    TilePoint cell{8, 5};
    EXPECT_TRUE(world->findEntityCell(monster->entityRef(), cell, 0));
    EXPECT_EQ(cell, (TilePoint{8, 5}));
    // A moving monster holds two cells, {5, 5} and its next cell {6, 5}, and the one nearer to the
    // cell passed in is returned. From x = 8 the distances are 3 and 2, so {6, 5} wins; from x = 0
    // they are 5 and 6, so {5, 5} does.
    EXPECT_TRUE(world->findEntityCell(monster->entityRef(), cell, 0x02));
    EXPECT_EQ(cell, (TilePoint{6, 5}));
    cell = {0, 5};
    world->findEntityCell(monster->entityRef(), cell, 0x02);
    EXPECT_EQ(cell, (TilePoint{5, 5}));

    // A portal still opening does not count.
    EXPECT_FALSE(world->findEntityCell(portal->entityRef(), cell, 0x02));
    portal->state = Portal::kOpen;
    EXPECT_TRUE(world->findEntityCell(portal->entityRef(), cell, 0x02));
    EXPECT_EQ(cell, (TilePoint{7, 7}));
    // The monster's id under a different first field finds nothing, so the id alone does not
    // identify an entity.
    EXPECT_FALSE(world->findEntityCell({9, monster->entityId, false}, cell, 0x02));
}

// Answers 0 and 1 take the item off the ground, and 1 also deletes it. The others leave it lying
// there: 2, 3 and 4 with one speech and one drop sound, 7 in silence.
TEST_F(WorldQueriesTest, PickingUpAnItemByTheInventorysAnswer) {
    struct Case {
        std::int32_t answer;
        bool leaves, deleted;
        std::vector<std::int32_t> speeches;
        int dropSounds;
    } cases[] = {
        {0, true, false, {}, 0},    {1, true, true, {}, 0},     {2, false, false, {16}, 1},
        {3, false, false, {31}, 1}, {4, false, false, {33}, 1}, {7, false, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        services.placeAnswer = c.answer;
        services.speeches.clear();
        auto* item = new RecordingItem;
        bool deleted = false;
        // The flag lives outside the item, so it can still be read after the item has been freed.
        item->watch.deleted = &deleted;
        ASSERT_TRUE(world->dropItem(item, {6, 6}, true, true));
        world->update(1);
        ASSERT_EQ(world->groundItems().visible().count(), 1);
        // Copied before the pickup, because answer 1 frees the item and its reference is compared
        // afterwards.
        const EntityRef ref = item->entityRef();
        // From another cell nothing happens.
        world->interactWithEntity(ref, {6, 7});
        EXPECT_EQ(world->groundItems().count(), 1);
        crt::ScriptedDraws draws({2});
        world->interactWithEntity(ref, {6, 6});
        EXPECT_EQ(deleted, c.deleted);
        EXPECT_EQ(world->groundItems().count(), c.leaves ? 0 : 1);
        // Gone from the visible list at once, not at the next update.
        EXPECT_EQ(world->groundItems().visible().count(), c.leaves ? 0 : 1);
        EXPECT_EQ(services.speeches, c.speeches);
        if (c.leaves) {
            EXPECT_FALSE(level->grid().cellAt(6, 6)->flags & kCellOccupied);
            EXPECT_EQ(services.forgotten.back(), ref);
        }
        // Answer 1 has already freed the item, so its sound counter may be read only in the other
        // cases.
        if (!deleted) {
            EXPECT_EQ(item->dropSounds, c.dropSounds);
        }
        if (c.answer == 0) delete item;  // the inventory's now
        // A refused item stays on the ground and would upset the counts of the next case, so the
        // world is replaced. The old one is destroyed before its successor is built. The grid
        // belongs to the level and outlives both, which is why the occupied flag is cleared by
        // hand.
        if (!c.leaves) {
            world.reset();
            world = std::make_unique<World>(*level, &services, &factory);
            bindHero();
            level->grid().cellAt(6, 6)->flags = 0;
        }
    }
}

TEST_F(WorldQueriesTest, InteractionsGoToTheFirstMatchOnTheHerosCell) {
    auto* object = new RecordingObject({4, 4}, 2);
    object->link = 9;
    auto* towner = new RecordingTowner({5, 5}, 3);
    auto* monster = new RecordingMonster(1, {6, 6});
    world->add(0, object);
    world->add(0, towner);
    world->add(0, monster);
    world->update(1);
    world->interactWithEntity(object->entityRef(), {4, 5});
    EXPECT_TRUE(object->operations.empty());
    world->interactWithEntity(object->entityRef(), {4, 4});
    EXPECT_EQ(object->operations, (std::vector<bool>{true}));
    world->interactWithEntity(towner->entityRef(), {5, 5});
    EXPECT_EQ(towner->talks, 1);
    world->operateVisibleObjectAt(object->entityRef(), {4, 4});
    EXPECT_EQ(object->interactions, 1);
    EXPECT_TRUE(world->operateObjectAt({4, 4}));
    EXPECT_FALSE(world->operateObjectAt({4, 6}));
    world->operateObjectById(9);
    // The two true entries come from the interaction and from operateObjectAt, the false one from
    // operateObjectById, which finds the object by its link of 9. operateVisibleObjectAt adds
    // nothing here; it raises the interactions counter instead.
    EXPECT_EQ(object->operations, (std::vector<bool>{true, true, false}));
    // Event 5 reaches the object even though the call returns false, while event 7 is not passed
    // on, so the log holds a single 5.
    EXPECT_FALSE(world->callObjectsAt({4, 4}, 5));
    world->callObjectsAt({4, 4}, 7);
    EXPECT_EQ(object->events, (std::vector<int>{5}));

    EXPECT_FALSE(world->isHeroNearCraftingStation());
    // An object of kind 86 one step diagonally from the hero's cell {10, 10} is near enough. No
    // update runs in between, so being added is sufficient.
    world->add(0, new RecordingObject({11, 11}, 86));
    EXPECT_TRUE(world->isHeroNearCraftingStation());
}

TEST_F(WorldQueriesTest, SpiralRingsAroundACentre) {
    // Targets on every cell around (8, 8).
    std::vector<RecordingMonster*> monsters;
    for (int x = 5; x <= 11; ++x) {
        for (int y = 5; y <= 11; ++y) {
            auto* m = new RecordingMonster(
                1, {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)});
            world->add(0, m);
            world->registerTarget(m->entityRef(), m);
            world->registerOccupant(m, m->entityRef());
            monsters.push_back(m);
        }
    }
    world->refreshCellTargets(false);
    std::vector<TilePoint> cells;
    world->collectEntitiesAround({8, 8}, cells, 1, 100, 0);
    // A walk of n rings covers n x (n + 1) cells, starting at the centre: 2 cells for one ring, 6
    // for two, and 20 for four.
    EXPECT_EQ(cells, (std::vector<TilePoint>{{8, 8}, {8, 7}}));
    cells.clear();
    world->collectEntitiesAround({8, 8}, cells, 2, 100, 0);
    EXPECT_EQ(cells, (std::vector<TilePoint>{{8, 8}, {8, 7}, {9, 7}, {9, 8}, {9, 9}, {8, 9}}));
    cells.clear();
    // Three rings would give 12 cells, but the limit of 4 stops the walk early.
    world->collectEntitiesAround({8, 8}, cells, 3, 4, 0);
    EXPECT_EQ(cells.size(), 4u);
    cells.clear();
    // Monsters were stored column by column, seven to a column, so index 3 * 7 + 3 is x = 8, y =
    // 8. Its bit matches the mask in the last argument, which leaves 20 - 1 = 19 cells.
    monsters[3 * 7 + 3]->familyBits = 2;  // the centre is excluded by its category
    world->collectEntitiesAround({8, 8}, cells, 4, 100, 2);
    EXPECT_EQ(cells.size(), 19u);
    cells.clear();
    world->collectEntitiesAround({8, 8}, cells, 0, 100, 0);
    EXPECT_TRUE(cells.empty());
    // The other walk: 2 x rings + 1 rings, occupants instead of targets.
    world->collectEntitiesAroundAlt({8, 8}, cells, 1, 100);
    EXPECT_EQ(cells.size(), 12u);
}

TEST_F(WorldQueriesTest, NearestPlayerAndTouches) {
    Player& hero = Player::instance();
    world->registerHeroTarget();
    EXPECT_EQ(world->findNearestPlayer(nullptr, {10, 10}, 0), &hero.presence);
    EXPECT_EQ(world->findNearestPlayer(nullptr, {10, 11}, 0), nullptr);
    // The hero at {10, 10} is 2 cells away in x and 1 in y, which a range of 2 still covers.
    EXPECT_EQ(world->findNearestPlayer(nullptr, {12, 11}, 2), &hero.presence);
    // Lives on the stack and is only passed as the asker, never added to the world. Its refusal
    // rules the hero out even within range.
    RecordingMonster picky(1, {1, 1});
    picky.accepts = false;
    EXPECT_EQ(world->findNearestPlayer(&picky, {10, 10}, 3), nullptr);
    world->unregisterTarget(hero.presence.entityRef());
    EXPECT_EQ(world->findNearestPlayer(nullptr, {10, 10}, 3), nullptr);

    HitRecord hit;
    // The hero is no longer a registered target, yet the touch still finds him one diagonal step
    // away, so touches do not depend on that registration.
    EXPECT_TRUE(world->touchPlayerAt(hit, {11, 11}));
    EXPECT_FALSE(world->touchPlayerAt(hit, {12, 10}));
    world->removePlayerAt({10, 10});
    EXPECT_EQ(world->players().count(), 0);
}

}  // namespace
