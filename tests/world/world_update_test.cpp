/*
 * Checks what one world update does to its lists: pending entities join, the living are advanced,
 * finished ones leave, and the visible lists are rebuilt. Further tests call single parts
 * directly, such as merging, area events and spawning. Entities enter through add, either straight
 * into the live list or as pending ones that wait for a merge. The tests then read the recorders'
 * logs, the list counts and the fixture's services, and scripted random draws make the
 * chance-based steps repeatable. Watch flags tell an entity that was deleted from one that was
 * merely dropped from a list.
 */
#include <gtest/gtest.h>

#include "common/Random.h"
#include "hero/Player.h"
#include "world/EntityFactory.h"
#include "world/MapEffects.h"
#include "world/TileGrid.h"
#include "world/WorldFixture.h"

namespace {

using namespace testsupport;

class WorldUpdateTest : public HeroWorldFixture {};

TEST_F(WorldUpdateTest, SlowDownShortensTheWorldsTicks) {
    auto* monster = new RecordingMonster(1, {4, 4});
    world->add(World::kBind, monster);
    // The remaining time falls by the full tick, not the shortened one: 30 - 20 = 10, then 10 - 20
    // = -10. The second tick is still slowed as a whole because time remained when it began, so
    // the monster sees 10, 10 and then the full 20.
    world->slowDownMs = 30;
    world->slowDownPercent = 50;
    world->update(20);
    EXPECT_EQ(world->slowDownMs, 10);
    world->update(20);
    EXPECT_EQ(world->slowDownMs, -10);
    world->update(20);
    EXPECT_EQ(monster->updates, (std::vector<std::int32_t>{10, 10, 20}));

    // A slowdown of 100 percent would leave a tick of 0 and 150 percent a negative one. The
    // monster receives 1 both times, so time keeps moving forward.
    world->slowDownMs = 100;
    world->slowDownPercent = 100;
    world->update(20);
    world->slowDownPercent = 150;
    world->update(20);
    EXPECT_EQ(monster->updates, (std::vector<std::int32_t>{10, 10, 20, 1, 1}));
}

TEST_F(WorldUpdateTest, TheTickRunsItsPassesInOrder) {
    Journal journal;
    // Added first but as pending, so it lands behind the monster that goes directly into the live
    // list. The journal therefore starts with monster 1.
    world->add(World::kPending, new RecordingMonster(3, {4, 4}, &journal));
    world->add(World::kBind, new RecordingMonster(1, {5, 5}, &journal));
    const int resets = services.labelResets;
    world->update(16);
    EXPECT_EQ(services.labelResets, resets + 1);
    // The pending monster joins before the monster pass and is updated in the same tick.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"monster 1 update", "monster 3 update"}));
    EXPECT_EQ(world->monsters().pending().count(), 0);
}

TEST_F(WorldUpdateTest, EffectsFloodTurnsDecalsIntoAnimatedEffects) {
    // One effect short of the switch: with 1249 live effects a wanted decal is still a decal, and
    // with 1250 it is laid as an animated effect instead.
    for (int i = 0; i < 1249; ++i) world->add(0, new RecordingEffect({1, 1}));
    world->spawnEffect(3, false, {6, 6});
    ASSERT_EQ(world->effects().pending().count(), 1);
    auto* decal = static_cast<RecordingEffect*>(world->effects().pending()[0]);
    EXPECT_FALSE(decal->animated);
    EXPECT_EQ(decal->kindBit, 1);

    world->add(0, new RecordingEffect({1, 1}));
    world->spawnEffect(5, false, {6, 6});
    auto* animated = static_cast<RecordingEffect*>(world->effects().pending()[1]);
    EXPECT_TRUE(animated->animated);
    EXPECT_EQ(animated->kindBit, 2);
}

// Each of the first three spawns trips a different rule and ends up animated: the cell already has
// the kind's bit, the option is off, or the caller asks for an animated effect outright.
TEST_F(WorldUpdateTest, FloorEffectsNeedAClearCellTheOptionAndNoTwinOnTheCell) {
    TileGrid& grid = level->grid();
    // Bit 4 is the one that kind 22 leaves in its cell, so the next spawn finds its twin already
    // there.
    grid.cellAt(6, 6)->effectBits = 4;
    world->spawnEffect(22, false, {6, 6});  // the cell already holds this kind
    services.onHitEffects = false;
    world->spawnEffect(30, false, {7, 7});
    services.onHitEffects = true;
    world->spawnEffect(30, true, {7, 7});
    ASSERT_EQ(world->effects().pending().count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(static_cast<RecordingEffect*>(world->effects().pending()[i])->animated) << i;
    }
    // A wanted decal on a piece with SOL bits spawns nothing at all.
    grid.setCell(8, 8, kWallTile, 5, 0, true);
    world->spawnEffect(3, false, {8, 8});
    // Still 3, because a blocked cell cancels the effect altogether and does not turn it into an
    // animated one.
    EXPECT_EQ(world->effects().pending().count(), 3);
}

// A world without a factory of its own lays the map-effect classes themselves: a decal that
// marks its kind's bit in the cell, and an animated effect of the graphic kind.
TEST_F(WorldUpdateTest, TheDefaultFactoryLaysDecalsAndAnimatedEffectsOfTheGraphicKind) {
    // Declared before the world that points to it, so that it is destroyed after that world.
    EntityFactory defaults;
    World plain(*level, &services, &defaults);
    plain.spawnEffect(22, false, {6, 6});
    plain.spawnEffect(30, true, {7, 7});
    ASSERT_EQ(plain.effects().pending().count(), 2);
    // A checked cast, since the class that the factory chose is itself under test; a wrong one
    // gives null and stops the test.
    auto* decal = dynamic_cast<FloorEffect*>(plain.effects().pending()[0]);
    ASSERT_NE(decal, nullptr);
    EXPECT_EQ(decal->graphicKind, 22);
    // The bit is in the cell while the decal is still pending, so a second spawn on this cell
    // would see it before any merge.
    EXPECT_EQ(level->grid().cellAt(6, 6)->effectBits & 4u, 4u);
    auto* animated = dynamic_cast<AnimatedEffect*>(plain.effects().pending()[1]);
    ASSERT_NE(animated, nullptr);
    EXPECT_EQ(animated->graphicKind, 30);
    EXPECT_EQ(animated->cell(), (TilePoint{7, 7}));
    // What the world spawns (the console's "@EFF" too) is a sight: its record deals nothing.
    EXPECT_EQ(animated->hit.damageArg0, 0);
    EXPECT_EQ(animated->hit.callback, nullptr);
}

TEST_F(WorldUpdateTest, PendingMissilesMergeLastFirstUnderTheFloodRule) {
    for (int i = 0; i < 1875; ++i) world->add(0, new RecordingMissile({1, 1}));
    bool deleted[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        auto* m = new RecordingMissile({2, 2}, i);
        m->watch.deleted = &deleted[i];
        world->add(World::kPending, m);
    }
    // Load 75: a newcomer survives when rand() % 100 >= 50. The last added goes first.
    crt::ScriptedDraws draws({50, 49, 99});
    world->mergePending();
    // Nothing left over means that one number was drawn for each newcomer.
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_FALSE(deleted[2]);
    EXPECT_TRUE(deleted[1]);
    EXPECT_FALSE(deleted[0]);
    EXPECT_EQ(world->missiles().count(), 1877);
    // Merging from the back puts newcomer 2 first behind the old missiles, at index 1875.
    EXPECT_EQ(static_cast<RecordingMissile*>(world->missiles()[1875])->id, 2);
}

TEST_F(WorldUpdateTest, AFullMissileListDropsEveryNewcomer) {
    for (int i = 0; i < 2500; ++i) world->add(0, new RecordingMissile({1, 1}));
    bool deleted = false;
    auto* m = new RecordingMissile({2, 2});
    m->watch.deleted = &deleted;
    world->add(World::kPending, m);
    crt::ScriptedDraws draws({0});
    world->mergePending();
    EXPECT_TRUE(deleted);
    // The draw is still unused: a full list turns newcomers away without asking for a random
    // number.
    EXPECT_EQ(draws.remaining(), 1u);
    // The load is a percentage of 2500, rounded down: 1249 gives 49.96 and so 49, while 1250 gives
    // exactly 50.
    EXPECT_EQ(World::floodLoad(1249), 49);
    EXPECT_EQ(World::floodLoad(1250), 50);
}

TEST_F(WorldUpdateTest, MonstersAreVisibleDimOrDeadByTheirCellsSight) {
    auto* seen = new RecordingMonster(1, {4, 4});
    auto* dim = new RecordingMonster(1, {5, 5});
    auto* dead = new RecordingMonster(1, {6, 6});
    auto* hidden = new RecordingMonster(1, {7, 7});
    auto* outside = new RecordingMonster(1, {8, 8});
    dead->flags |= Monster::kDead;
    hidden->flags |= Monster::kHidden;
    for (Monster* m :
         {static_cast<Monster*>(seen), static_cast<Monster*>(dim), static_cast<Monster*>(dead),
          static_cast<Monster*>(hidden), static_cast<Monster*>(outside)}) {
        world->add(0, m);
    }
    // The dim and the dead monster get the same sight, so whatever differs between them below
    // comes from the dead flag. The cell at {8, 8} has the other two bits but is not in view,
    // which keeps its monster off both lists.
    setSight(5, 5, kSightInView);
    setSight(6, 6, kSightInView);
    setSight(8, 8, kSightInLine | kSightReached);
    world->hovered = seen->entityRef();
    world->update(10);
    // The dim monster is in neither list while the option is off. The dead one is listed as
    // visible although its cell is merely in view.
    EXPECT_EQ(world->monsters().visible().count(), 2);
    EXPECT_EQ(world->monsters().visible()[0], seen);
    EXPECT_EQ(world->monsters().visible()[1], dead);
    EXPECT_EQ(world->dimMonsters().count(), 0);
    EXPECT_EQ(world->deadMonsters, 1);
    EXPECT_EQ(HoveredMonster, seen);
    // Dead monsters are listed but not advanced, while hidden ones are advanced but not listed.
    EXPECT_TRUE(dead->updates.empty());
    EXPECT_EQ(hidden->updates.size(), 1u);

    services.dimMonsters = true;
    world->hovered = dead->entityRef();
    world->update(10);
    ASSERT_EQ(world->dimMonsters().count(), 1);
    EXPECT_EQ(world->dimMonsters()[0], dim);
    // The hovered reference is resolved again during the update, and a dead monster resolves to
    // null.
    EXPECT_EQ(HoveredMonster, nullptr);
    // The world's power reaches every living monster.
    world->setMonsterPower(2);
    // Cleared by hand so that the 2 read below must have been written by the update.
    seen->power = 0;
    world->update(10);
    EXPECT_EQ(seen->power, 2);
}

TEST_F(WorldUpdateTest, InactiveObjectsAndTownersLeaveTheListsWithoutBeingDeleted) {
    auto* keep = new RecordingObject({4, 4}, 2);
    auto* gone = new RecordingObject({5, 5}, 2);
    bool goneDeleted = false;
    gone->watch.deleted = &goneDeleted;
    gone->active = 0;
    // The inactive object goes in ahead of the active one, and the towners are added the same way.
    // Removing an entry during the pass must not skip its successor, which still has to receive
    // its one update of 20.
    world->add(0, gone);
    world->add(0, keep);
    auto* walker = new RecordingTowner({6, 6}, 1);
    auto* leaving = new RecordingTowner({7, 7}, 3);
    bool leavingDeleted = false;
    leaving->watch.deleted = &leavingDeleted;
    // For a towner the missing placed flag plays the part that active = 0 plays for an object.
    leaving->flags &= ~Towner::kPlaced;
    walker->waitMs = 50;
    world->add(0, leaving);
    world->add(0, walker);
    world->update(20);

    EXPECT_EQ(world->objects().count(), 1);
    EXPECT_EQ(world->objects()[0], keep);
    EXPECT_EQ(keep->updates, (std::vector<std::int32_t>{20}));
    EXPECT_EQ(world->objects().visible().count(), 1);
    EXPECT_FALSE(goneDeleted);
    EXPECT_EQ(world->towners().count(), 1);
    // The wait shrinks by the tick: 50 - 20 = 30.
    EXPECT_EQ(walker->waitMs, 30);
    EXPECT_EQ(walker->walks, 1);
    EXPECT_EQ(world->towners().visible().count(), 1);
    EXPECT_FALSE(leavingDeleted);
    // Both have left the world's lists alive, so the test has to free them itself.
    delete gone;
    delete leaving;
}

TEST_F(WorldUpdateTest, AHoveredObjectIsLabelledUnlessItsReferenceAsksForNoLabel) {
    auto* plain = new RecordingObject({4, 4}, 2);
    auto* unlabelled = new RecordingObject({5, 5}, 2);
    // Both objects carry the attacked flag, so kNoLabel is the single difference between the two
    // passes.
    plain->refFlags = EntityRef::kAttacked;
    unlabelled->refFlags = EntityRef::kAttacked | EntityRef::kNoLabel;  // as the mana orb's
    world->add(0, plain);
    world->add(0, unlabelled);
    setSight(4, 4, kSightInView);
    setSight(5, 5, kSightInView);
    for (RecordingObject* o : {plain, unlabelled}) {
        services.labels.clear();
        world->hovered = o->entityRef();
        world->update(10);
        EXPECT_EQ(services.labels.size(), o == plain ? 1u : 0u) << int(o->refFlags);
    }
}

TEST_F(WorldUpdateTest, MissilesHitTheTargetOfTheirCellAndShowOnceTheyLeftTheStart) {
    auto* target = new RecordingMonster(1, {6, 6});
    world->add(0, target);
    world->registerTarget(target->entityRef(), target);
    // Placed on the target's cell without a different previous cell, so it counts as not having
    // left its start: it neither hits nor shows, although its hits are enabled.
    auto* start = new RecordingMissile({6, 6});
    start->hitsEnabled = 1;
    start->pierce = 1;
    auto* flying = new RecordingMissile({6, 6});
    flying->hitsEnabled = 1;
    // Coming from {5, 6} into {6, 6} counts as having left the start, which allows both the hit
    // and the place in the visible list.
    flying->previousCell = {5, 6};
    auto* finished = new RecordingMissile({3, 3});
    finished->state = 0;
    bool finishedDeleted = false;
    finished->watch.deleted = &finishedDeleted;
    world->add(0, start);
    // Added between the other two, so that deleting it in mid-pass must not make the loop miss the
    // flying missile.
    world->add(0, finished);
    world->add(0, flying);
    world->update(15);
    EXPECT_TRUE(finishedDeleted);
    EXPECT_EQ(target->hitsTaken, 1);
    EXPECT_EQ(flying->hits, 1);
    EXPECT_EQ(start->hits, 0);
    ASSERT_EQ(world->missiles().visible().count(), 1);
    EXPECT_EQ(world->missiles().visible()[0], flying);
}

TEST_F(WorldUpdateTest, AreaEventsReachCellsOrMonstersOnTheSquare) {
    auto* centre = new RecordingMonster(1, {6, 6});
    auto* near = new RecordingMonster(1, {7, 7});
    auto* far = new RecordingMonster(1, {9, 6});
    for (RecordingMonster* m : {centre, near, far}) {
        world->add(0, m);
        world->registerTarget(m->entityRef(), m);
    }
    // All three are targets, but near alone is an occupant. This lets the test tell which of the
    // two records an event consulted.
    world->registerOccupant(near, near->entityRef());
    world->refreshCellTargets(false);
    // Radius 0 covers just {6, 6}, so the centre monster gets the event and near, one step away,
    // does not.
    world->queueAreaEvent({6, 6}, 0, 7, 0, 0, 0);
    // No update runs in this test, so the queue is emptied by hand.
    world->drainAreaEvents();
    EXPECT_EQ(centre->areaEvents, (std::vector<std::int32_t>{7}));
    EXPECT_TRUE(near->areaEvents.empty());
    // Bit 0x40 of d0 asks the occupants instead.
    world->queueAreaEvent({6, 6}, 1, 7, 0x40, 0, 0);
    world->drainAreaEvents();
    EXPECT_EQ(near->areaEvents, (std::vector<std::int32_t>{7}));
    EXPECT_EQ(centre->areaEvents.size(), 1u);
    // Any other type reaches every monster standing on the square.
    far->flags |= Monster::kDead;
    world->queueAreaEvent({7, 6}, 2, 3, 0, 0, 0);
    world->drainAreaEvents();
    EXPECT_EQ(centre->areaEvents.back(), 3);
    EXPECT_EQ(near->areaEvents.back(), 3);
    EXPECT_EQ(far->areaEvents, (std::vector<std::int32_t>{3}));
}

TEST_F(WorldUpdateTest, ItemsFinishTheirDropAnimationAndShowTheirLabels) {
    auto* item = new RecordingItem;
    ASSERT_TRUE(world->dropItem(item, {6, 6}, true, true));
    // Set after the drop, putting the item back into its fall with two frames of 10 ms.
    item->flags = ITM_BASE::kFlying;
    item->groundFrameCount = 2;
    item->frameTimeMs = 10;
    // A step of 11 ms exceeds the frame time of 10 and moves the fall on by one frame, to the last
    // one.
    world->update(11);
    EXPECT_EQ(item->groundFrame, 1);
    EXPECT_TRUE(item->flags & ITM_BASE::kFlying);
    world->update(11);
    // The second step ends the fall on frame 1, the last of two, without running past it. The
    // flags then become exactly kOnGround.
    EXPECT_EQ(item->groundFrame, 1);
    EXPECT_EQ(item->flags, ITM_BASE::kOnGround);
    EXPECT_EQ(world->groundItems().visible().count(), 1);
    EXPECT_TRUE(services.labels.empty());
    services.allItemLabels = true;
    world->update(1);
    ASSERT_EQ(services.labels.size(), 1u);
    EXPECT_EQ(services.labels[0], item->entityRef());
}

TEST_F(WorldUpdateTest, ClosedPortalsAreDeletedAndTownPortalsAlwaysListed) {
    auto* portal = new RecordingPortal;
    portal->location = {30, 30};
    world->registerPortal(1, portal);
    world->update(5);
    EXPECT_EQ(world->visiblePortals().count(), 0);
    // On level number 0 the portal is listed although nothing else about it changed; on the level
    // before, its cell {30, 30} kept it out.
    level->number = 0;
    world->update(5);
    EXPECT_EQ(world->visiblePortals().count(), 1);
    bool deleted = false;
    portal->watch.deleted = &deleted;
    portal->state = Portal::kClosed;
    const int resets = services.consoleResets;
    // The portal is freed inside this call, so only the outer flag may be read afterwards.
    world->update(5);
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(world->portals().empty());
    EXPECT_EQ(services.consoleResets, resets + 1);
}

TEST_F(WorldUpdateTest, RandomMonstersComeFromThePoolOfLowTypes) {
    world->buildMonsterTypeList();
    // The pool was built while the world had no monsters, so it is empty and the spawn fails.
    EXPECT_FALSE(world->spawnRandomMonster({3, 3}));
    for (int type : {30, 105, 4}) world->add(0, new RecordingMonster(type, {1, 1}));
    // The pool is a snapshot and must be rebuilt after the monsters are added. Type 4 enters as it
    // is, whereas 30 and 105 are replaced by 16 and 17.
    world->buildMonsterTypeList();
    EXPECT_EQ(world->monsterTypePool(), (std::vector<std::int32_t>{16, 17, 4}));
    // The draw is reduced to the pool's size: 4 % 3 = 1, and entry 1 is type 17.
    crt::ScriptedDraws draws({4});
    ASSERT_TRUE(world->spawnRandomMonster({3, 3}));
    // Indexes 0 to 2 hold the three monsters added above, so the random one is at 3 and the chosen
    // one follows at 4.
    const auto* random = static_cast<const Monster*>(world->monsters()[3]);
    EXPECT_EQ(random->type, 17);
    EXPECT_EQ(random->flags & Monster::kPlaced, Monster::kPlaced);

    ASSERT_TRUE(world->spawnMonster(0, 4, 0, 0, 6, {3, 4}));
    const auto* chosen = static_cast<const Monster*>(world->monsters()[4]);
    EXPECT_EQ(chosen->flags & Monster::kSpawnedInPlay, Monster::kSpawnedInPlay);
    EXPECT_EQ(chosen->params[1], 4);
    ASSERT_TRUE(world->spawnSummon(&Player::instance().presence, {3, 5}));
    EXPECT_EQ(factory.monsters.back().first, MonsterClass::Golem);
    EXPECT_EQ(factory.monsters.back().second, &Player::instance().presence);

    EXPECT_TRUE(world->spawnObject(25, {2, 2}));
    EXPECT_EQ(factory.objects.back().objectClass, ObjectClass::LoopedAnim);
    // Kind 24 cannot be spawned this way, and the call says so by returning false.
    EXPECT_FALSE(world->spawnObject(24, {2, 2}));
}

}  // namespace
