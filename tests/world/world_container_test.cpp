/*
 * Checks PointerArray and the World that keeps a level's objects, monsters, town persons,
 * missiles, effects, items and portals. Tests hand the world recording entities, which count the
 * calls made on them, and then compare those counters with the world's lists and the grid's cells.
 * An entity joins an owning list at once or waits in a pending list until a bind call brings it
 * in. Targets, visible lists and the hero's binding are built on top of the owning lists and can
 * be dropped and built again without losing entities.
 */
#include <gtest/gtest.h>

#include "hero/Player.h"
#include "world/PointerArray.h"
#include "world/TileGrid.h"
#include "world/TransitionArea.h"
#include "world/WorldFixture.h"

namespace {

using namespace testsupport;

TEST(PointerArrayTest, GrowsByItsRuleAndRemovesByMovingTheLast) {
    int values[200];
    // Growth by one and a half takes 128 to 192, doubling takes 32 to 64, and each happens only on
    // the push that no longer fits. The array holds addresses of a local array whose values are
    // never read.
    PointerArray<int> owning(128, Growth::OneAndHalf);
    for (int i = 0; i < 128; ++i) owning.push(&values[i]);
    EXPECT_EQ(owning.capacity(), 128);
    owning.push(&values[128]);
    EXPECT_EQ(owning.capacity(), 192);
    EXPECT_EQ(owning.count(), 129);
    EXPECT_EQ(owning[128], &values[128]);

    PointerArray<int> pending(32, Growth::Double);
    for (int i = 0; i < 33; ++i) pending.push(&values[i]);
    EXPECT_EQ(pending.capacity(), 64);
    // The array already has room for 64, so reserve reports that it did not grow.
    EXPECT_FALSE(pending.reserve(64));

    // Removal is cheap but does not keep the order: values[32] moves from the end into slot 3,
    // which leaves values[31] as the last element for pop. Code that removes while walking forward
    // must look at the same index again.
    pending.removeAt(3);
    EXPECT_EQ(pending[3], &values[32]);
    EXPECT_EQ(pending.count(), 32);
    EXPECT_EQ(pending.pop(), &values[31]);
    EXPECT_EQ(pending.count(), 31);
    pending.clear();
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(pending.pop(), nullptr);
}

using WorldContainerTest = WorldFixture;

TEST_F(WorldContainerTest, AddersBindNowOrWaitInThePendingLists) {
    auto* bound = new RecordingObject({3, 3}, 5);
    auto* later = new RecordingObject({4, 3}, 5);
    // kBind binds the entity as it is added, kPending parks it in a separate list that count()
    // leaves out, and 0 joins the owning list without binding.
    world->add(World::kBind, bound);
    world->add(World::kPending, later);
    EXPECT_EQ(bound->binds, 1);
    EXPECT_EQ(later->binds, 0);
    EXPECT_EQ(world->objects().count(), 1);
    EXPECT_EQ(world->objects().pending().count(), 1);

    // The power has to be set before the monster is added, since adding with kBind is what passes
    // it on.
    world->setMonsterPower(3);
    auto* monster = new RecordingMonster(4, {5, 5});
    world->add(World::kBind, monster);
    EXPECT_EQ(monster->placements, 1);
    EXPECT_EQ(monster->power, 3);
    EXPECT_TRUE(level->grid().cellAt(5, 5)->flags & kCellSolid);

    auto* towner = new RecordingTowner({6, 6}, 4);
    EXPECT_EQ(world->add(World::kBind, towner), 1);
    EXPECT_EQ(towner->placements, 1);
    // The result is the size of the list that took the entity: the second town person makes 2 in
    // the owning list, while the first waiting one makes 1 in the pending list.
    EXPECT_EQ(world->add(0, new RecordingTowner({7, 6}, 5)), 2);
    EXPECT_EQ(world->add(World::kPending, new RecordingTowner({7, 7}, 5)), 1);

    auto* missile = new RecordingMissile({2, 2});
    EXPECT_EQ(world->add(World::kBind, missile), 1);
    // Missiles differ from the other kinds: kBind puts one in the owning list but does not bind
    // it.
    EXPECT_EQ(missile->binds, 0);
    EXPECT_EQ(world->add(World::kPending, new RecordingEffect({2, 2})), 1);
}

TEST_F(WorldContainerTest, DroppedItemsTakeTheNearestFreeCellInBreadthFirstOrder) {
    TileGrid& grid = level->grid();
    // Each case takes one more cell and so reveals the search order: the cell itself, then y - 1,
    // x - 1, y + 1 and x + 1. With all five taken the search goes on from the first neighbour, (6,
    // 5), and finds (6, 4).
    struct Case {
        std::vector<std::pair<int, int>> taken;
        TilePoint expected;
    } cases[] = {
        {{}, {6, 6}},
        {{{6, 6}}, {6, 5}},
        {{{6, 6}, {6, 5}}, {5, 6}},
        {{{6, 6}, {6, 5}, {5, 6}}, {6, 7}},
        {{{6, 6}, {6, 5}, {5, 6}, {6, 7}}, {7, 6}},
        {{{6, 6}, {6, 5}, {5, 6}, {6, 7}, {7, 6}}, {6, 4}},
    };
    for (const Case& c : cases) {
        // The item dropped in the previous case left its occupied mark on the grid, so the flags
        // are wiped before the next case.
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 20; ++y) grid.cellAt(x, y)->flags = 0;
        }
        for (const auto& t : c.taken) grid.cellAt(t.first, t.second)->flags |= kCellOccupied;
        auto* item = new RecordingItem;
        ASSERT_TRUE(world->dropItem(item, {6, 6}, false, false));
        EXPECT_EQ(item->cell(), c.expected);
        // The item sits at the centre of the cell's 64 x 32 box. For (6, 6), with left -32 and top
        // 192, that is pixel (0, 208).
        EXPECT_EQ(item->pixelX, grid.cellAt(c.expected)->left + 32);
        EXPECT_EQ(item->pixelY, grid.cellAt(c.expected)->top + 16);
        EXPECT_TRUE(item->flags & ITM_BASE::kOnGround);
        EXPECT_EQ(item->dropSounds, 1);
        EXPECT_TRUE(grid.cellAt(c.expected)->flags & kCellOccupied);
    }
}

TEST_F(WorldContainerTest, DroppedItemsStayInsideAWalledRoom) {
    // A 2 x 2 cell room closed by wall pieces, its cells all taken.
    TileGrid& grid = level->grid();
    for (int x = 3; x <= 6; ++x) {
        for (int y = 3; y <= 6; ++y) {
            // The flags are written as 0, so the walls are known by their pieces alone.
            if (x == 3 || x == 6 || y == 3 || y == 6) grid.setCell(x, y, kWallTile, 5, 0, true);
        }
    }
    for (int x = 4; x <= 5; ++x) {
        for (int y = 4; y <= 5; ++y) grid.cellAt(x, y)->flags |= kCellOccupied;
    }
    // This item can live on the stack because a refused drop does not take it over. The search
    // gives up inside the room instead of passing the wall to a cell beyond it.
    RecordingItem item;
    EXPECT_FALSE(world->dropItem(&item, {4, 4}, false, true));
    EXPECT_EQ(world->groundItems().count(), 0);
    EXPECT_FALSE(world->dropItem(nullptr, {8, 8}, false, true));

    // Exact placement takes the cell whatever it holds; silent plays nothing.
    auto* exact = new RecordingItem;
    // The third argument asks for exact placement and skips the search; the fourth makes the drop
    // silent.
    ASSERT_TRUE(world->dropItem(exact, {4, 4}, true, true));
    EXPECT_EQ(exact->cell(), (TilePoint{4, 4}));
    EXPECT_EQ(exact->dropSounds, 0);
}

TEST_F(WorldContainerTest, CollectedTypesListEachOnceWithTheTypesTheyCallUp) {
    for (int type : {105, 2, 105, 103, 2}) world->add(0, new RecordingMonster(type, {1, 1}));
    std::vector<std::int32_t> types;
    world->collectMonsterTypes(types);
    // Types come in order of first appearance, with the ones they call up placed ahead of them:
    // 105 brings 16 and 17, 2 brings nothing, and 103 brings 15. The second 105 and the second 2
    // add nothing.
    EXPECT_EQ(types, (std::vector<std::int32_t>{16, 17, 105, 2, 15, 103}));

    for (int type : {7, 3, 7}) world->add(0, new RecordingObject({1, 1}, type));
    std::vector<std::int32_t> objectTypes;
    world->collectObjectTypes(objectTypes);
    EXPECT_EQ(objectTypes, (std::vector<std::int32_t>{7, 3}));

    auto* effect = new RecordingEffect({1, 1});
    effect->graphicKind = 9;
    world->add(0, effect);
    auto* missile = new RecordingMissile({1, 1});
    missile->kind = 9;
    world->add(0, missile);
    auto* other = new RecordingMissile({1, 1});
    other->kind = 4;
    world->add(0, other);
    std::vector<std::int32_t> kinds;
    // Effects and missiles share one list of kinds, so the 9 that both use appears once.
    world->collectEffectAndMissileKinds(kinds);
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{9, 4}));
}

TEST_F(WorldContainerTest, TargetsAndOccupantsAreKeptOncePerKey) {
    auto* monster = new RecordingMonster(1, {4, 4});
    world->add(0, monster);
    EXPECT_TRUE(world->registerTarget(monster->entityRef(), monster));
    EXPECT_FALSE(world->registerTarget(monster->entityRef(), monster));
    // The flags are not part of the key: a reference marked as attacked still names the same
    // monster and is refused as a duplicate.
    EntityRef flagged = monster->entityRef();
    flagged.flags = EntityRef::kAttacked;
    EXPECT_FALSE(world->registerTarget(flagged, monster));
    EXPECT_EQ(world->targets().size(), 1u);

    // Registering a target does not put it on the grid; lookups by cell work from what the last
    // refresh wrote.
    world->refreshCellTargets(false);
    EXPECT_EQ(world->targetAtCell({4, 4}), monster);
    // While it moves it stands on two cells.
    monster->flags |= Monster::kMoving;
    monster->nextCell = {5, 4};
    world->refreshCellTargets(false);
    EXPECT_EQ(world->targetAtCell({5, 4}), monster);
    EXPECT_EQ(world->targetAtCell({40, 4}), nullptr);

    EXPECT_TRUE(world->registerOccupant(monster, monster->entityRef()));
    EXPECT_FALSE(world->registerOccupant(monster, monster->entityRef()));
    // The monster is still moving to (5, 4), but the occupant is entered at its location, (4, 4).
    EXPECT_EQ(level->grid().cellAt(4, 4)->occupant, monster);
    EXPECT_TRUE(world->unregisterOccupant(monster->entityRef()));
    EXPECT_EQ(level->grid().cellAt(4, 4)->occupant, nullptr);
    EXPECT_FALSE(world->unregisterOccupant(monster->entityRef()));
    EXPECT_TRUE(world->unregisterTarget(monster->entityRef()));
    EXPECT_FALSE(world->unregisterTarget(monster->entityRef()));
}

TEST_F(WorldContainerTest, ARefreshLeavesNoTargetOnTheCellsItsTargetsLeft) {
    auto* monster = new RecordingMonster(1, {4, 4});
    world->add(0, monster);
    ASSERT_TRUE(world->registerTarget(monster->entityRef(), monster));
    monster->flags |= Monster::kMoving;
    monster->nextCell = {5, 4};
    world->refreshCellTargets(false);
    EXPECT_EQ(world->targetAtCell({4, 4}), monster);
    EXPECT_EQ(world->targetAtCell({5, 4}), monster);
    // The step done, it stands on the one cell; then it is no target at all.
    monster->flags &= ~Monster::kMoving;
    monster->location = {5, 4};
    // A refresh must first wipe what the previous one wrote; otherwise (4, 4) would still name a
    // monster that has left it.
    world->refreshCellTargets(false);
    EXPECT_EQ(world->targetAtCell({4, 4}), nullptr);
    EXPECT_EQ(world->targetAtCell({5, 4}), monster);
    ASSERT_TRUE(world->unregisterTarget(monster->entityRef()));
    world->refreshCellTargets(false);
    for (const TilePoint c : {TilePoint{4, 4}, TilePoint{5, 4}})
        EXPECT_EQ(world->targetAtCell(c), nullptr) << c.x << "," << c.y;
}

TEST_F(WorldContainerTest, UnbindingAndBindingTheHeroAgainKeepsTheOwningLists) {
    Player& hero = Player::instance();
    hero.cell = {10, 10};
    auto* monster = new RecordingMonster(1, {4, 4});
    // The slot is set by hand so that its release shows up later as -1.
    monster->lightSlot = 5;
    world->add(World::kBind, monster);
    world->registerTarget(monster->entityRef(), monster);
    auto* object = new RecordingObject({3, 3}, 2);
    world->add(World::kBind, object);
    auto* towner = new RecordingTowner({6, 6}, 1);
    world->add(World::kBind, towner);
    auto* missile = new RecordingMissile({2, 2});
    world->add(0, missile);

    bindHero();
    // The hero becomes a target beside the monster, which makes two.
    world->registerHeroTarget();
    EXPECT_EQ(CurrentWorld::instance().world, world.get());
    EXPECT_EQ(world->players().count(), 1);
    EXPECT_EQ(world->targets().size(), 2u);
    // The visible lists are filled by update, so one must run before there is anything for the
    // unbinding to empty.
    world->update(20);
    EXPECT_EQ(world->monsters().visible().count(), 1);

    // Unbinding undoes what depends on the hero, such as targets, visible lists, placement and
    // lights. The entities stay in their owning lists, as the counts after the second binding
    // show.
    world->unbindHero();
    EXPECT_EQ(CurrentWorld::instance().active, 0);
    EXPECT_EQ(world->hero(), nullptr);
    EXPECT_EQ(world->players().count(), 0);
    EXPECT_TRUE(world->targets().empty());
    EXPECT_EQ(world->monsters().visible().count(), 0);
    EXPECT_EQ(world->objects().visible().count(), 0);
    EXPECT_EQ(monster->flags & Monster::kPlaced, 0u);
    EXPECT_EQ(monster->lightSlot, -1);
    EXPECT_EQ(object->unbinds, 1);
    // A town person stays placed once: its next binding only runs its after-placement step.
    EXPECT_EQ(towner->flags & Towner::kPlacedOnce, Towner::kPlacedOnce);
    EXPECT_EQ(missile->lightReleases, 1);

    bindHero();
    world->bindObjects();
    world->bindMonsters();
    world->bindTowners();
    world->registerHeroTarget();
    EXPECT_EQ(world->objects().count(), 1);
    EXPECT_EQ(world->monsters().count(), 1);
    EXPECT_EQ(world->towners().count(), 1);
    EXPECT_EQ(world->missiles().count(), 1);
    EXPECT_EQ(world->objects()[0], object);
    EXPECT_EQ(monster->flags & Monster::kPlaced, Monster::kPlaced);
    // The counter rises on the second binding too, although the town person was already placed.
    EXPECT_EQ(towner->placements, 2);
    // The hero and CurrentWorld outlive this test, so it must not leave them tied to its world.
    world->unbindHero();
}

TEST_F(WorldContainerTest, BindingTheLevelJoinsWhatWaitsBoundAndOnlyOnce) {
    auto* placed = new RecordingObject({3, 3}, 5);
    auto* waiting = new RecordingObject({4, 3}, 5);
    auto* missile = new RecordingMissile({2, 2});
    world->add(0, placed);
    world->add(World::kPending, waiting);
    world->add(World::kPending, missile);
    // Binding covers both lists: the object that joined unbound and the one that was waiting are
    // each bound once.
    world->bindObjects();
    world->bindMissiles();
    EXPECT_EQ(world->objects().count(), 2);
    EXPECT_TRUE(world->objects().pending().empty());
    EXPECT_EQ(placed->binds, 1);
    EXPECT_EQ(waiting->binds, 1);
    // A waiting missile joins bound, whatever the flood.
    EXPECT_EQ(world->missiles().count(), 1);
    EXPECT_EQ(missile->binds, 1);
    // The pending list is empty by now, so merging again must not bind the object a second time.
    world->mergePending();
    EXPECT_EQ(waiting->binds, 1);
}

TEST_F(WorldContainerTest, PortalsTransitionAreasAndTownersByType) {
    auto* first = new RecordingPortal;
    bool firstDeleted = false;
    first->watch.deleted = &firstDeleted;
    world->registerPortal(7, first);
    EXPECT_TRUE(first->bound);
    EXPECT_EQ(first->state, Portal::kOpening);
    // A second portal under key 7 replaces the first and deletes it, so pointers to the old one
    // are no longer valid.
    world->registerPortal(7, new RecordingPortal);
    EXPECT_TRUE(firstDeleted);
    world->closePortal(7);
    auto* current = static_cast<RecordingPortal*>(world->portals().at(7));
    EXPECT_EQ(current->state, Portal::kClosing);
    EXPECT_TRUE(current->forward);
    // The opening's first phase, then the closing's.
    EXPECT_EQ(current->phases, (std::vector<bool>{true, true}));
    world->deletePortal(7);
    EXPECT_TRUE(world->portals().empty());

    auto* area = new TransitionArea;
    area->location = {4, 2};
    world->addTransitionArea(area);
    // Cell (4, 2): left -96, top 96.
    EXPECT_EQ(area->hitX, -112);
    EXPECT_EQ(area->hitY, 31);
    EXPECT_EQ(area->hitWidth, 96);
    EXPECT_EQ(area->labelX, -64);
    EXPECT_EQ(area->labelY, 79);
    EXPECT_TRUE(world->transitionEnabledAt({4, 2}));
    // Disabling keeps the area in the world and only makes its reference read as none, which is
    // why it can be enabled again.
    world->disableTransitionAt({4, 2});
    EXPECT_FALSE(world->transitionEnabledAt({4, 2}));
    EXPECT_EQ(area->entityRef(), kNoEntityRef);
    world->enableTransitionAt({4, 2});
    EXPECT_TRUE(world->transitionEnabledAt({4, 2}));
    EXPECT_FALSE(world->transitionEnabledAt({5, 2}));

    bool cowDeleted = false;
    auto* cow = new RecordingTowner({1, 1}, 2);
    cow->watch.deleted = &cowDeleted;
    world->add(0, new RecordingTowner({2, 2}, 1));
    world->add(0, cow);
    world->removeTownerByType(2);
    // Removal by type deletes the town person as well as taking it off the list.
    EXPECT_TRUE(cowDeleted);
    EXPECT_EQ(world->towners().count(), 1);
    TilePoint found;
    EXPECT_TRUE(world->findTownerCell(1, found));
    EXPECT_EQ(found, (TilePoint{2, 2}));
    EXPECT_FALSE(world->findTownerCell(2, found));
}

TEST_F(WorldContainerTest, PendingEntitiesGoWithTheWorld) {
    bool deleted[4] = {false, false, false, false};
    auto* object = new RecordingObject({1, 1}, 2);
    auto* monster = new RecordingMonster(1, {2, 2});
    auto* missile = new RecordingMissile({3, 3});
    auto* effect = new RecordingEffect({4, 4});
    object->watch.deleted = &deleted[0];
    monster->watch.deleted = &deleted[1];
    missile->watch.deleted = &deleted[2];
    effect->watch.deleted = &deleted[3];
    world->add(World::kPending, object);
    world->add(World::kPending, monster);
    world->add(World::kPending, missile);
    world->add(World::kPending, effect);
    // None of these entities ever reached an owning list, so their deletion shows that the world
    // also owns what is still waiting.
    world.reset();
    for (bool d : deleted) EXPECT_TRUE(d);
}

}  // namespace
