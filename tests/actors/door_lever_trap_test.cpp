// Doors, levers, the pressure plate and the wall trap as the level's population makes them:
// the door's states and the sight they leave, levers firing the level's events, the plate's
// hold time and the trap's one shot.
#include <gtest/gtest.h>

#include <vector>

#include "actors/DoorObject.h"
#include "actors/LayoutObject.h"
#include "actors/LeverObject.h"
#include "actors/ObjectFixture.h"
#include "actors/ObjectType47.h"
#include "combat/Missile.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "items/QuestItem.h"
#include "world/LevelEvents.h"
#include "world/MapPiece.h"
#include "world/VisionMap.h"

namespace {

using namespace testsupport;

// The wall built in doorInWall stands in column 8 by a literal of its own, so moving the door to
// another column means changing that loop as well.
constexpr TilePoint kDoorCell{8, 6};
// On the row of the door and of the hero's place at (6, 6), so the line of sight to this cell runs
// straight through the doorway.
constexpr TilePoint kBehindDoor{12, 6};

// Tests put records on the map, call play() to turn them into live objects, then operate or update
// these and compare the recorded sounds, the event counters, the cell flags and the pending
// missiles.
class DoorLeverTrapTest : public ObjectFixture {
  protected:
    // The dexterity and the pack are put back before the base tears down, so that a value one case
    // sets does not reach the next. Tests that loop over cases call this themselves.
    void TearDown() override {
        hero().stats.base[CharacterStats::Dexterity].value = 0;
        hero().inventory.discardAll();
        ObjectFixture::TearDown();
    }
    // A door in a wall across the room (cells x = 8, light and walking stopped), the hero on
    // the near side at (6, 6).
    DoorObject& doorInWall(int p3 = 0, int p4 = 0) {
        // The record has to be on the map before play() builds the objects from it. The wall needs
        // no objects: its flags are written into the grid afterwards.
        put(34, kDoorCell, 0, 0, p3, p4);
        play();
        for (std::uint16_t y = 0; y < grid().heightCells(); ++y) {
            // The door's own row is left out, so whatever flags the doorway carries come from the
            // door and not from the wall.
            if (y != kDoorCell.y) grid().cellAt(8, y)->flags |= kCellSolid | kCellBlocksLight;
        }
        // The wall's flags were set behind the level's back, after play(), so the sight is worked
        // out again here; otherwise seen() could still answer for the room without a wall.
        level->sight()->update(hero().cell);
        return *objectAt<DoorObject>(kDoorCell);
    }
    bool seen(TilePoint c) { return level->sight()->has(c.x, c.y, kSightInLine); }
    bool onAutomap(TilePoint c) { return (grid().cellAt(c)->flags & kCellAutomapSeen) != 0; }
    std::uint32_t doorFlags() { return grid().cellAt(kDoorCell)->flags; }
    static std::string nameOf(const DungeonObject& o) {
        std::string name = "?";
        o.displayName(name);
        return name;
    }
    // A level event that a firing counts down without removing it.
    void addCountingEvent(int id) {
        auto piece = eventPiece(0, id, true);
        // Each firing takes one off the counter, and timesFired() subtracts what is left from 100:
        // after two firings 98 remain and it returns 2. Both places must use the same starting
        // value.
        piece->counter = 100;
        map->addPiece(std::move(piece));
    }
    // The id must have been added with addCountingEvent() first, since the event found is
    // dereferenced without a check.
    int timesFired(int id) { return 100 - events().find(id)->counter; }
    MapHero& heroOnMap() { return hero().presence; }
    // A quest item of the base in the first free backpack cell, its id held by the quest as the
    // item the quest is about; the id.
    std::int32_t carryQuestItem(std::int32_t base, std::int32_t quest) {
        const std::int32_t id = carry(base);
        hero().quests.setExtra(quest, id);
        return id;
    }
    std::int32_t carry(std::int32_t base) {
        PlayerInventory& carried = hero().inventory;
        auto item = std::make_unique<QuestItem>(base, ITM_BASE::kPlacedCarried);
        // The id is read before the item is moved into the backpack, because the local pointer no
        // longer owns the item afterwards.
        const std::int32_t id = item->entityId;
        for (int column = 0; column < PlayerInventory::kBackpackColumns; ++column) {
            // Taken columns are passed over, so two items carried one after the other lie side by
            // side in row 0, the same row that carries() searches.
            if (carried.backpack.itemAt(0, column)) continue;
            EXPECT_TRUE(carried.backpack.place(std::move(item), 0, column));
            break;
        }
        return id;
    }
    // Compares entity ids, not item bases, so that two stones of the same base can be told apart.
    bool carries(std::int32_t id) {
        for (int column = 0; column < PlayerInventory::kBackpackColumns; ++column) {
            const ITM_BASE* item = hero().inventory.backpack.itemAt(0, column);
            if (item && item->entityId == id) return true;
        }
        return false;
    }
};

TEST_F(DoorLeverTrapTest, AClosedDoorStopsWalkingSightAndMissilesUntilTheHeroOpensIt) {
    DoorObject& door = doorInWall();
    constexpr std::uint32_t kClosedBits = kCellDoorClosed | kCellSolBit8 | kCellMissileCompanion |
                                          kCellOccupied | kCellBlocksLight | kCellBlocksMissiles;
    // The whole mask is compared, so each of the six bits has to be set; a plain non-zero test
    // would pass with a single one. After opening, all six must be gone.
    EXPECT_EQ(doorFlags() & kClosedBits, kClosedBits);
    EXPECT_EQ(door.state, DoorObject::kClosed);
    EXPECT_EQ(nameOf(door), "CLOSED DOOR");
    EXPECT_EQ(door.frame, 1);
    EXPECT_EQ(door.offsetY, 5);
    EXPECT_FALSE(seen(kBehindDoor));
    // The starting point for the check after opening: the cell must not be on the automap yet, or
    // its appearance there would prove nothing.
    EXPECT_FALSE(onAutomap(kBehindDoor));

    ASSERT_TRUE(door.operate(&heroOnMap()));
    EXPECT_EQ(door.state, DoorObject::kOpen);
    // The flags are still read at the doorway's cell, not at door.cell(), because opening moves
    // the object's own cell to (7, 6) while the doorway stays at (8, 6).
    EXPECT_EQ(doorFlags() & kClosedBits, 0u);
    EXPECT_EQ(door.frame, 3);
    EXPECT_EQ(nameOf(door), "OPEN DOOR");
    EXPECT_EQ(door.labelKind(), 0);
    EXPECT_EQ(door.cell(), (TilePoint{7, 6})) << "sorted with the cell before the doorway";
    EXPECT_TRUE(seen(kBehindDoor)) << "the hero sees through at once";
    EXPECT_TRUE(onAutomap(kBehindDoor));
    EXPECT_EQ(recorded.ids("item"), (std::vector<std::int32_t>{9}));
    EXPECT_TRUE(recorded.played.back().flat);

    // Something in the doorway keeps it open; then it closes again.
    grid().cellAt(kDoorCell)->flags |= kCellSolid;
    // The solid flag set by hand plays the part of someone standing in the doorway. The refused
    // call leaves the door open but changes its name and label.
    EXPECT_FALSE(door.operate(&heroOnMap()));
    EXPECT_EQ(nameOf(door), "BLOCKED DOOR");
    EXPECT_EQ(door.labelKind(), 5);
    // The cast gives the complement the width of the cell's flags, so that only the solid bit is
    // cleared.
    grid().cellAt(kDoorCell)->flags &= ~static_cast<std::uint32_t>(kCellSolid);
    ASSERT_TRUE(door.operate(&heroOnMap()));
    EXPECT_EQ(door.state, DoorObject::kClosed);
    EXPECT_EQ(doorFlags() & kClosedBits, kClosedBits);
    EXPECT_EQ(door.frame, 1);
    EXPECT_FALSE(seen(kBehindDoor));
    // The list runs over the whole test: 9 for the opening, 8 for the attempt that was blocked and
    // 8 for the closing that worked.
    EXPECT_EQ(recorded.ids("item"), (std::vector<std::int32_t>{9, 8, 8}));
}

TEST_F(DoorLeverTrapTest, WalkingIntoAClosedDoorOpensItAndFreesTheDoorway) {
    doorInWall();
    EXPECT_FALSE(grid().isCellFree(kDoorCell.x, kDoorCell.y, kCellDoorClosed));
    // Goes through the world by cell instead of calling the door, the route a walker takes who
    // knows only the cell ahead. Afterwards the same cell must pass for both flags.
    EXPECT_TRUE(world().operateObjectAt(kDoorCell));
    EXPECT_TRUE(grid().isCellFree(kDoorCell.x, kDoorCell.y, kCellDoorClosed));
    EXPECT_TRUE(grid().isCellFree(kDoorCell.x, kDoorCell.y, kCellSolid));
}

struct DoorCase {
    // A p3 equal to a wall trap's trigger id links the door to that trap; p4 sets the starting
    // state, with 4 for locked and 6 for broken, the numbers the level events use too.
    int p3, p4;
    int heroClass;
    std::int32_t state;
    const char* name;
    std::int32_t label;
    // What operate() returns, and also whether the doorway ends up without the solid flag: a
    // locked or broken door keeps its cell solid.
    bool opens;
    std::vector<std::int32_t> items;
    std::vector<std::int32_t> speech;
};

// The two rows with p3 7 differ only in the hero's class: class 1 gets label kind 5, class 0 gets
// 0, and both read CLOSED DOOR. With p3 1, which no trap here has as its id, the door is an
// ordinary closed one.
TEST_F(DoorLeverTrapTest, LockedBrokenAndTrappedDoorsAnswerTheHeroByTheirState) {
    const DoorCase cases[] = {
        {0, 4, 0, DoorObject::kLocked, "LOCKED DOOR", 5, false, {8}, {100}},
        {0, 6, 0, DoorObject::kBroken, "BROKEN DOOR", 5, false, {}, {101}},
        {7, 0, 0, DoorObject::kLinkedTrap, "CLOSED DOOR", 0, true, {67}, {}},
        {7, 0, 1, DoorObject::kLinkedTrap, "CLOSED DOOR", 5, true, {67}, {}},
        {1, 0, 0, DoorObject::kClosed, "CLOSED DOOR", 0, true, {9}, {}},
    };
    for (const DoorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "p3 " << c.p3 << " p4 " << c.p4);
        // The framework has already run SetUp() once before the body, so every case first takes
        // down the level before it and builds a fresh one. The last level is left to the
        // framework's own TearDown().
        TearDown();
        SetUp();
        hero().heroClass = c.heroClass;
        // The trap is there in every case, so the rows without a link also show that it stays
        // unfired.
        map->addExtraRecord({3, 3, 7, 1, 0});  // the wall trap of trigger id 7
        DoorObject& door = doorInWall(c.p3, c.p4);
        EXPECT_EQ(door.state, c.state);
        EXPECT_EQ(nameOf(door), c.name);
        EXPECT_EQ(door.labelKind(), c.label);
        crt::ScriptedDraws draws({0, 0, 0, 0});
        EXPECT_EQ(door.operate(&heroOnMap()), c.opens);
        EXPECT_EQ(recorded.ids("item"), c.items);
        EXPECT_EQ(recorded.ids("speech"), c.speech);
        const bool trapped = c.state == DoorObject::kLinkedTrap;
        EXPECT_EQ(objectAt<LayoutObject>({3, 3})->fired, trapped);
        // A linked door sends out exactly one missile, that of the wall trap; the door adds none
        // of its own.
        EXPECT_EQ(pendingMissiles().size(), trapped ? 1u : 0u);
        EXPECT_EQ(grid().isCellFree(kDoorCell.x, kDoorCell.y, kCellSolid), c.opens);
    }
    // The locked door's other line, and a trapped door opens quietly once it has fired.
    TearDown();
    SetUp();
    DoorObject& locked = doorInWall(0, 4);
    {
        // The inner block ends the scripted draws right after the one call that needs them, before
        // the next level is set up.
        crt::ScriptedDraws draws({1});
        locked.operate(&heroOnMap());
    }
    EXPECT_EQ(recorded.ids("speech"), (std::vector<std::int32_t>{102}));
    TearDown();
    SetUp();
    DoorObject& trapped = doorInWall(7, 0);
    trapped.operate(&heroOnMap());
    trapped.operate(&heroOnMap());
    trapped.operate(&heroOnMap());
    // Three uses of one door: opening sets off the trap with 67, closing plays 8, and the second
    // opening plays the ordinary 9 because the trap is spent.
    EXPECT_EQ(recorded.ids("item"), (std::vector<std::int32_t>{67, 8, 9}));
}

TEST_F(DoorLeverTrapTest, LevelEventsLockUnlockAndBreakOnlyAClosedDoor) {
    DoorObject& door = doorInWall();
    // Solid is not part of being closed: a closed door can be walked into and opened, while a
    // locked or broken one is solid. The flag must follow each change of state.
    const auto solid = [&] { return (doorFlags() & kCellSolid) != 0; };
    // The second argument is the order given to the object at the cell: 4 locks, 5 unlocks or
    // mends, 6 breaks.
    world().callObjectsAt(kDoorCell, 4);
    EXPECT_EQ(door.state, DoorObject::kLocked);
    EXPECT_TRUE(solid());
    world().callObjectsAt(kDoorCell, 5);
    EXPECT_EQ(door.state, DoorObject::kClosed);
    EXPECT_FALSE(solid());
    world().callObjectsAt(kDoorCell, 5);
    EXPECT_EQ(door.state, DoorObject::kClosed) << "only a locked or broken door unlocks";
    world().callObjectsAt(kDoorCell, 6);
    EXPECT_EQ(door.state, DoorObject::kBroken);
    EXPECT_TRUE(solid());
    world().callObjectsAt(kDoorCell, 5);
    EXPECT_EQ(door.state, DoorObject::kClosed);
    ASSERT_TRUE(door.operate(&heroOnMap()));
    // An open door is neither locked nor broken; its cell stays free.
    world().callObjectsAt(door.cell(), 4);
    // The opened door now counts as standing on the cell before the doorway, so the orders are
    // sent to both cells and neither may change it.
    world().callObjectsAt(kDoorCell, 4);
    world().callObjectsAt(kDoorCell, 6);
    EXPECT_EQ(door.state, DoorObject::kOpen);
    EXPECT_FALSE(solid());
}

TEST_F(DoorLeverTrapTest, ARandomTrapAttacksWhoeverOpensUnlessARogueDisarmsItFirst) {
    struct DisarmCase {
        int heroClass;
        std::int32_t dexterity;
        bool disarmed;
    };
    // At level value 1 the chance is 2 x dexterity - 5 against a draw of 50.
    const DisarmCase cases[] = {{1, 28, true}, {1, 27, false}, {0, 100, false}};
    // Dexterity 28 gives 2 x 28 - 5 = 51, which beats the draw of 50; 27 gives 49 and fails. The
    // class 0 hero has 100 and still sets the trap off, so the class is decisive before any chance
    // is.
    for (const DisarmCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.heroClass << " dex " << c.dexterity);
        TearDown();
        SetUp();
        hero().heroClass = c.heroClass;
        hero().stats.base[CharacterStats::Dexterity].value = c.dexterity;
        DoorObject& door = doorInWall();
        door.state = DoorObject::kRandomTrap;
        world().update(1);  // the door in the visible list, as the hero's command finds it
        std::deque<int> draws = {0, 0, 0};
        // Only class 1 makes the disarming draw, and makes it first. For the other class an extra
        // 50 would be taken by the trap's own draws and shift all that follow.
        if (c.heroClass == 1) draws.push_front(50);
        crt::ScriptedDraws scripted(draws);
        world().operateVisibleObjectAt(door.ownRef(), kDoorCell);
        EXPECT_EQ(door.state, DoorObject::kOpen);
        EXPECT_EQ(recorded.ids("misc"),
                  c.disarmed ? std::vector<std::int32_t>{75} : std::vector<std::int32_t>{});
        // A disarmed door opens with the ordinary 9, a sprung one with the 67 that linked traps
        // use as well.
        EXPECT_EQ(recorded.ids("item"), (std::vector<std::int32_t>{c.disarmed ? 9 : 67}));
        // The attack drawn may come as a missile or as an effect, so the two lists are counted
        // together and must hold one entry between them.
        EXPECT_EQ(pendingMissiles().size() + pendingEffects().size(), c.disarmed ? 0u : 1u);
    }
}

TEST_F(DoorLeverTrapTest, LeversFireTheEventOfTheirPositionAndTwoWayLeversSwitchBack) {
    for (int id : {12, 13, 14}) addCountingEvent(id);
    // The first parameter is the event for position 0, the second the one for position 1.
    put(37, {4, 4}, 12, 13);  // two-way
    put(54, {4, 8}, 14);      // one use
    play();
    auto* twoWay = objectAt<LeverObject>({4, 4});
    auto* once = objectAt<LeverObject>({4, 8});
    EXPECT_TRUE(twoWay->reusable);
    EXPECT_FALSE(once->reusable);
    EXPECT_FALSE(grid().isCellFree(4, 4, kCellSolid)) << "a lever blocks its cell";
    // Three pulls fire 12, 13 and 12 again, hence two firings of 12 and one of 13. The state stays
    // 0 throughout, which keeps the lever usable.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(twoWay->operate(&heroOnMap()));
    EXPECT_EQ(timesFired(12), 2);
    EXPECT_EQ(timesFired(13), 1);
    EXPECT_EQ(twoWay->state, 0);
    EXPECT_EQ(nameOf(*twoWay), "LEVER");

    EXPECT_TRUE(once->operate(&heroOnMap()));
    EXPECT_FALSE(once->operate(&heroOnMap()));
    EXPECT_EQ(timesFired(14), 1);
    EXPECT_EQ(once->state, 1);
    EXPECT_EQ(nameOf(*once), "");
    // A spent lever drops out of the pointer's reach altogether: no name, no reference and no hit,
    // even on a point of its picture.
    EXPECT_EQ(once->entityRef(), DungeonObject::noRef());
    EXPECT_FALSE(once->hitTest(once->screenX() + 2, once->screenY() + 2));
    // Three pulls of the two-way lever and one of the other make four sounds; the refused fifth
    // call plays nothing.
    EXPECT_EQ(recorded.ids("item"), (std::vector<std::int32_t>{55, 55, 55, 55}));
    EXPECT_FALSE(recorded.played.back().flat) << "played at the lever";
}

TEST_F(DoorLeverTrapTest, AnEventTheLevelDoesNotHaveOrAFramePastTheParametersFiresNothing) {
    addCountingEvent(12);
    // Event 99 does not exist, while the second parameter names one that does. The count staying
    // at 0 shows that the lever does not fall back on it.
    put(37, {4, 4}, 99, 12);
    put(37, {6, 4}, 12, 12);
    play();
    auto* unknown = objectAt<LeverObject>({4, 4});
    EXPECT_TRUE(unknown->operate(&heroOnMap()));
    EXPECT_EQ(timesFired(12), 0);
    auto* strayFrame = objectAt<LeverObject>({6, 4});
    // No parameter belongs to frame 7. Both parameters name event 12, so a firing from either
    // would show, and the lever still switches from 7 to 6.
    strayFrame->frame = 7;
    EXPECT_TRUE(strayFrame->operate(&heroOnMap()));
    EXPECT_EQ(timesFired(12), 0);
    EXPECT_EQ(strayFrame->frame, 6);
}

TEST_F(DoorLeverTrapTest, NamesOfLeversByTypeAndLevel) {
    struct NameCase {
        int type;
        int levelNumber;
        const char* name;
    };
    // Type 45 appears twice because its name also depends on the level number, which is why every
    // row carries one.
    const NameCase cases[] = {{21, 3, "CRUCIFIED SKELETON"},
                              {22, 3, "CRUCIFIED SKELETON"},
                              {23, 3, "CRUCIFIED SKELETON"},
                              {37, 3, "LEVER"},
                              {54, 3, "LEVER"},
                              {55, 3, "LEVER"},
                              {56, 3, "SKULL LEVER"},
                              {45, 5, "BLOOD PEDESTAL"},
                              {45, 29, "GRIM PEDESTAL"}};
    for (const NameCase& c : cases) {
        TearDown();
        SetUp();
        put(c.type, {4, 4});
        play(1, {6, 6}, c.levelNumber);
        EXPECT_EQ(nameOf(*objectAt({4, 4})), c.name) << c.type << " on " << c.levelNumber;
    }
}

constexpr std::int32_t kBloodstoneQuest = 8;
constexpr std::int32_t kKeystoneQuest = 26;

TEST_F(DoorLeverTrapTest, TheBloodPedestalTakesThreeStonesFiringEachOnesEventAndEndsTheQuest) {
    for (int id : {31, 32, 33, 34}) addCountingEvent(id);
    put(45, {4, 4}, 31, 32, 33, 34);
    play(5, {6, 6}, 5);
    auto* pedestal = objectAt<LeverObject>({4, 4});
    ASSERT_NE(pedestal, nullptr);
    // The quest has to be under way first, so that isAdvanced() turning true after the third stone
    // can be put down to the pedestal.
    hero().quests.setState(kBloodstoneQuest, QuestLog::kStarted);
    // One row for each stone, with the counts of events 31, 32 and 33 so far. The pedestal's frame
    // goes up with every stone and the next parameter is fired; the fourth, 34, never is.
    const std::vector<std::vector<int>> firedAfter = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}};
    for (int stone = 0; stone < 3; ++stone) {
        SCOPED_TRACE("stone " + std::to_string(stone + 1));
        const std::int32_t id = carryQuestItem(QuestItem::kBloodstone, kBloodstoneQuest);
        // A second stone in the pack is not the one the quest names: it stays.
        const std::int32_t spare = carry(QuestItem::kBloodstone);
        ASSERT_TRUE(pedestal->operate(&heroOnMap()));
        EXPECT_FALSE(carries(id)) << "the stone is taken";
        EXPECT_TRUE(carries(spare));
        // The spare is taken out and destroyed at once, so that the next round again starts with
        // an empty pack.
        hero().inventory.takeItemById(spare).reset();
        EXPECT_EQ(pedestal->frame, stone + 1);
        EXPECT_EQ((std::vector<int>{timesFired(31), timesFired(32), timesFired(33)}),
                  firedAfter[std::size_t(stone)]);
        EXPECT_EQ(timesFired(34), 0);
        EXPECT_EQ(hero().quests.isAdvanced(kBloodstoneQuest), stone == 2);
        EXPECT_EQ(pedestal->state, stone == 2 ? 1 : 0);
    }
    // The first two stones sound alike with 5; the one that completes the pedestal plays 6.
    EXPECT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{5, 5, 6}));
    EXPECT_EQ(recorded.ids("item"), std::vector<std::int32_t>{}) << "no lever's sound";
    for (const ObjectSound& s : recorded.played) {
        EXPECT_FALSE(s.flat) << "at the pedestal";
        EXPECT_TRUE(s.kept);
    }
    EXPECT_EQ(nameOf(*pedestal), "");
    EXPECT_EQ(pedestal->entityRef(), DungeonObject::noRef());

    // Done: a fourth stone stays in the pack.
    const std::int32_t fourth = carryQuestItem(QuestItem::kBloodstone, kBloodstoneQuest);
    // The refusal comes from the pedestal's state of 1, since the quest does name this stone and
    // the pack does hold it.
    EXPECT_FALSE(pedestal->operate(&heroOnMap()));
    EXPECT_TRUE(carries(fourth));
    EXPECT_EQ(timesFired(34), 0);
}

TEST_F(DoorLeverTrapTest, TheGrimPedestalTakesTheKeystoneAndIsUsedAtOnce) {
    for (int id : {41, 42}) addCountingEvent(id);
    put(45, {4, 4}, 41, 42);
    play(29, {6, 6}, 29);
    auto* pedestal = objectAt<LeverObject>({4, 4});
    ASSERT_NE(pedestal, nullptr);
    const std::int32_t key = carryQuestItem(QuestItem::kKeystone, kKeystoneQuest);
    ASSERT_TRUE(pedestal->operate(&heroOnMap()));
    EXPECT_FALSE(carries(key));
    EXPECT_EQ(timesFired(41), 1);
    EXPECT_EQ(timesFired(42), 0);
    // One keystone takes the frame straight from 0 to 3, where the bloodstones need three steps,
    // and only the first parameter's event is fired.
    EXPECT_EQ(pedestal->frame, 3);
    EXPECT_EQ(pedestal->state, 1);
    EXPECT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{6}));
    EXPECT_FALSE(recorded.played.back().flat);
    EXPECT_TRUE(recorded.played.back().kept);
    EXPECT_EQ(hero().quests.quest(kKeystoneQuest).state, 0) << "the quest is not moved on";
}

// Without the item its own quest names a pedestal does nothing and waits for it; a pedestal
// of any other level never takes anything.
TEST_F(DoorLeverTrapTest, APedestalWithoutItsQuestsItemDoesNothingAndStaysUsable) {
    struct PedestalCase {
        int levelNumber;
        std::int32_t base;   // the item carried
        std::int32_t quest;  // the quest that names it
        bool takes;
    };
    // Each pedestal meets its own item, the other pedestal's item and an empty pack; level 3 gets
    // both items and takes neither.
    const PedestalCase cases[] = {
        {5, QuestItem::kBloodstone, kBloodstoneQuest, true},
        {5, QuestItem::kKeystone, kKeystoneQuest, false},
        {5, -1, kBloodstoneQuest, false},
        {29, QuestItem::kKeystone, kKeystoneQuest, true},
        {29, QuestItem::kBloodstone, kBloodstoneQuest, false},
        {29, -1, kKeystoneQuest, false},
        {3, QuestItem::kBloodstone, kBloodstoneQuest, false},
        {3, QuestItem::kKeystone, kKeystoneQuest, false},
    };
    for (const PedestalCase& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.levelNumber) + ", base " + std::to_string(c.base));
        TearDown();
        SetUp();
        addCountingEvent(51);
        // All three parameters name the same event, so a firing from any of these positions would
        // be counted.
        put(45, {4, 4}, 51, 51, 51);
        play(5, {6, 6}, c.levelNumber);
        auto* pedestal = objectAt<LeverObject>({4, 4});
        ASSERT_NE(pedestal, nullptr);
        // Nothing carried: the quest still names an item, which the pack does not hold.
        const std::int32_t id = c.base < 0 ? 424242 : carryQuestItem(c.base, c.quest);
        // Needed for the rows with base -1, where carryQuestItem() did not run: the quest then
        // names id 424242, which is not in the pack. In the other rows it writes the same id
        // again.
        hero().quests.setExtra(c.quest, id);
        EXPECT_EQ(pedestal->operate(&heroOnMap()), c.takes);
        EXPECT_EQ(carries(id), c.base >= 0 && !c.takes);
        EXPECT_EQ(timesFired(51), c.takes ? 1 : 0);
        EXPECT_EQ(pedestal->frame, c.takes ? (c.levelNumber == 5 ? 1 : 3) : 0);
        // The rows that take the item end here; the checks below describe a pedestal that refused
        // and must look untouched.
        if (c.takes) continue;
        EXPECT_TRUE(recorded.played.empty());
        EXPECT_EQ(pedestal->state, 0);
        EXPECT_NE(nameOf(*pedestal), "") << "still named and usable";
        EXPECT_TRUE(pedestal->hitTest(pedestal->screenX() + 2, pedestal->screenY() + 2));
    }
}

TEST_F(DoorLeverTrapTest, ABrokenSkeletonFiresItsEventAndFallsApartOnce) {
    addCountingEvent(20);
    put(22, {4, 4}, 20);
    play(3);
    auto* skeleton = objectAt<LeverObject>({4, 4});
    HitRecord blow;
    blow.attackType = attacktype::kMissile;
    blow.damageKind = hitflag::kPhysical;
    ASSERT_TRUE(skeleton->takeHit(blow));
    EXPECT_EQ(timesFired(20), 1);
    EXPECT_EQ(skeleton->frame, 0);
    const std::int32_t t = objectgfx::objectRow(22).frameTime;
    // The blow only starts the collapse: the frame is still 0 and the first step is due one frame
    // time later.
    EXPECT_EQ(skeleton->nextFrameAt, t);
    EXPECT_EQ(skeleton->animDuration, kFrames * t);
    std::vector<std::int32_t> frames;
    // The animation ends when nextFrameAt is no longer above 0. The bound of twice the frame count
    // stops the loop if it should run on for ever.
    for (int i = 0; i < 2 * kFrames && skeleton->nextFrameAt > 0; ++i) {
        skeleton->update(t);
        frames.push_back(skeleton->frame);
    }
    // Ten steps: up to frame 9, then back to 8, where the heap of bones stays.
    EXPECT_EQ(frames, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 8}));
    EXPECT_FALSE(skeleton->operate(&heroOnMap()));
}

TEST_F(DoorLeverTrapTest, AnUnusedSkeletonBoundAgainIsStillBrokenByABlow) {
    put(22, {4, 4});
    play(3);
    auto* skeleton = objectAt<LeverObject>({4, 4});
    world().unbindHero();
    // Unbinding takes the skeleton off the list of targets, and binding has to enter it again, or
    // a blow would no longer find it. This holds only while it is unused.
    EXPECT_EQ(world().targets().count(EntityKey(skeleton->ownRef())), 0u);
    world().bindObjects();
    EXPECT_EQ(world().targets().count(EntityKey(skeleton->ownRef())), 1u);
    EXPECT_TRUE(skeleton->hittable);
    HitRecord blow;
    blow.attackType = attacktype::kMissile;
    blow.damageKind = hitflag::kPhysical;
    EXPECT_TRUE(skeleton->takeHit(blow));
    EXPECT_EQ(skeleton->state, 1);
}

TEST_F(DoorLeverTrapTest, APlateShowsItsLookAndOnlyKnownLooksStayInPlay) {
    // Each pair is the look in the first parameter and the frame it must show. The plates stand at
    // x 4, 6, 8 and 10, and x is set back to 2 later to visit them in the same order.
    const int looks[][2] = {{1, 8}, {2, 4}, {3, 6}, {5, 1}};
    int x = 2;
    for (const auto& look : looks) put(47, {static_cast<std::uint16_t>(x += 2), 4}, look[0]);
    put(47, {14, 4}, 4);
    play();
    x = 2;
    for (const auto& look : looks) {
        auto* plate = objectAt<ObjectType47>({static_cast<std::uint16_t>(x += 2), 4});
        EXPECT_EQ(plate->frame, look[1]) << look[0];
        EXPECT_TRUE(plate->isDrawn());
        EXPECT_EQ(plate->entityRef(), DungeonObject::noRef());
    }
    auto* unknown = objectAt<ObjectType47>({14, 4});
    EXPECT_FALSE(unknown->isDrawn());
    EXPECT_FALSE(unknown->operate(nullptr));
}

TEST_F(DoorLeverTrapTest, APlateFiresOnceTheHeroHasStoodOnItLongEnoughAndSpringsBack) {
    addCountingEvent(20);
    put(47, {6, 6}, 1, 20, 1, 1000);  // springs back, one second
    play();
    auto* plate = objectAt<ObjectType47>({6, 6});
    grid().cellAt(6, 6)->flags |= kCellSolid;  // the hero standing on it
    // The time adds up over the updates: 999 is one short of the 1000 asked for, and the next
    // single millisecond completes it.
    plate->update(999);
    EXPECT_EQ(timesFired(20), 0);
    plate->update(1);
    EXPECT_EQ(timesFired(20), 1);
    EXPECT_TRUE(plate->pressed);
    EXPECT_EQ(plate->frame, 9);
    EXPECT_EQ(recorded.ids("item"), (std::vector<std::int32_t>{60}));
    plate->update(5000);
    EXPECT_EQ(timesFired(20), 1) << "pressed once while the hero stays";
    // Stepping off is what releases the plate: the next update finds the cell free and goes back
    // from frame 9 to 8.
    grid().cellAt(6, 6)->flags &= ~static_cast<std::uint32_t>(kCellSolid);
    plate->update(10);
    EXPECT_FALSE(plate->pressed);
    EXPECT_EQ(plate->frame, 8);
}

TEST_F(DoorLeverTrapTest, AWallTrapShootsAlongItsAxisOnceWhenItsPlateSetsItOff) {
    map->addExtraRecord({10, 10, 5, 0, 0});  // axis value 0: along +y
    map->addExtraRecord({10, 12, 6, 1, 0});  // along +x
    put(47, {6, 6}, 1, 5, 0, -1);            // a plate linked to trap 5
    play();
    auto* plate = objectAt<ObjectType47>({6, 6});
    auto* alongY = objectAt<LayoutObject>({10, 10});
    auto* alongX = objectAt<LayoutObject>({10, 12});
    // The record's axis value is turned round in the object: 0 in the record becomes 1 here. The
    // frame, by contrast, is 0 for this trap and 1 for the one along +x.
    EXPECT_EQ(alongY->axis, 1);
    EXPECT_EQ(alongY->frame, 0);
    EXPECT_EQ(alongX->frame, 1);
    EXPECT_TRUE(alongY->isDrawn());
    EXPECT_FALSE(alongY->hitTest(alongY->screenX() + 2, alongY->screenY() + 2));
    grid().cellAt(6, 6)->flags |= kCellSolid;
    crt::ScriptedDraws draws({0, 0});
    // With a hold time of -1 the first update with the cell taken is enough. The plate's second
    // parameter is here a trap's trigger id, so trap 5 fires and trap 6 does not.
    plate->update(1);
    EXPECT_TRUE(alongY->fired);
    EXPECT_FALSE(alongX->fired);
    ASSERT_EQ(pendingMissiles().size(), 1u);
    EXPECT_EQ(static_cast<Missile*>(pendingMissiles()[0])->angle, 333);
    EXPECT_FALSE(alongY->operate(nullptr)) << "a wall trap fires once";
    EXPECT_EQ(pendingMissiles().size(), 1u);
}

TEST_F(DoorLeverTrapTest, TheCryptsHideTheirWallTraps) {
    map = floorLevelMap(10, 10, 2);
    // Has to follow the exchange of the map, since the record goes into whichever map is current
    // and play() reads that one.
    map->addExtraRecord({10, 10, 5, 0, 0});
    play();
    EXPECT_FALSE(objectAt<LayoutObject>({10, 10})->isDrawn());
}

}  // namespace
