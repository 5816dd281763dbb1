// Clicks on a map double become the hero's commands: paths to the clicked cell, the command that
// acts on the clicked entity, refusals, the held click, following a monster and the F-keys.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "HeroMapDouble.h"
#include "common/EntityId.h"
#include "common/HeldModifiers.h"
#include "common/KeyCodes.h"
#include "common/LogicTime.h"
#include "common/Singletons.h"
#include "hero/AbilityTables.h"
#include "hero/ActionManagerPort.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "render/base/ScreenOffsets.h"
#include "world/Entity.h"

namespace {

using testsupport::HeroMapDouble;
// A queued command as (kind, x, y).
using Step = std::tuple<std::int32_t, int, int>;
// Short names keep the expected queues readable as paths, and the fixed-width type matches the
// first element of a Step, so the braced lists in the tables convert without narrowing.
constexpr std::int32_t W = PlayerCommand::kWalk;
constexpr std::int32_t I = PlayerCommand::kInteract;
constexpr std::int32_t M = PlayerCommand::kMelee;
constexpr std::int32_t R = PlayerCommand::kRanged;

// The hero and the controller are reached through instance() while the map double is a member, so
// a new test gets a new map but has to put the shared objects back itself. The hero starts at {10,
// 10}, which is where the expected paths begin: a click on {13, 10} gives walks to x = 11, 12 and
// 13.
class PlayerControllerTest : public ::testing::Test {
  protected:
    // destroyAll comes before the controller is fetched, so the pointer belongs to the instance
    // that serves the test. Some tests call this again for a new table row, which is why the
    // pointer is assigned here and not at the declaration.
    void SetUp() override {
        singletons::destroyAll();
        ScreenOffsets::setUp(800, 600, 800, 600);
        hero.setUp("CLICKER", {1, 0});
        hero.bindMap(&map);
        hero.cell = {10, 10};
        hero.resetActionState();
        controller = &PlayerController::instance();
        controller->reset();
    }
    // The hero is held by reference and outlives the fixture, so it must let go of the map before
    // that member is destroyed. Tests that loop over rows run this by hand and then once more
    // through gtest, so it has to stand being called twice in a row.
    void TearDown() override {
        hero.bindMap(nullptr);
        hero.commands.clear();
        ScreenOffsets::release();
        singletons::destroyAll();
    }

    // The target flag belongs to the placed entry, not to the EntityRef. The tests set it for
    // monsters and leave it false for portals, items, objects and town people.
    void place(std::int32_t kind, std::int32_t id, TilePoint cell, bool target = false) {
        map.placed.push_back({EntityRef{kind, id, false}, cell, target});
    }
    // The same point goes into the shared pointer position and into the event, so code that reads
    // either one sees the same cell. A later hero.update() gets no event, so a repeated click has
    // no coordinates passed to it. Button 1 is the left one and 3 the right.
    void click(TilePoint cell, std::int32_t button = 1, bool shift = false) {
        const auto [x, y] = HeroMapDouble::pointerOf(cell);
        EntityId::instance().pointerX = x;
        EntityId::instance().pointerY = y;
        controller->onMouseDown({button, shift, false, false, x, y});
    }
    // Flattens the commands to kind and cell so that a whole queue compares in one line. Ability,
    // target and cost are dropped here; tests that care about them look at hero.commands directly.
    std::vector<Step> queue() const {
        std::vector<Step> steps;
        for (const PlayerCommand& c : hero.commands) steps.emplace_back(c.kind, c.cellX, c.cellY);
        return steps;
    }
    // Walls the eight neighbours and leaves the cell itself open, which makes a floor that can be
    // stood on but not reached. The sums are cast to 16 unsigned bits, so a coordinate of 0 would
    // wrap to 65535; callers use cells away from that edge.
    void wallAround(TilePoint cell) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) map.wall({std::uint16_t(cell.x + dx), std::uint16_t(cell.y + dy)});
    }

    // Not owned by the fixture: whatever a test changes on the hero stays until SetUp or TearDown
    // puts it back.
    Player& hero = Player::instance();
    HeroMapDouble map;
    PlayerController* controller = nullptr;
};

// What stands on the cell decides how the path ends. With the hero at x = 10 and the entity at x =
// 13, a monster, town person, item or object takes the place of the last walk, so the hero stops
// at 12. A portal or stairs keeps the walk to 13 and adds the interaction after it.
TEST_F(PlayerControllerTest, AClickPathsToTheCellAndActsOnWhatStandsThere) {
    struct Case {
        const char* what;
        std::int32_t kind;  // 0: bare ground
        bool target;
        std::vector<Step> expected;
        bool follows;
    } cases[] = {
        {"ground", 0, false, {{W, 11, 10}, {W, 12, 10}, {W, 13, 10}}, false},
        {"monster", kMonsterKind, true, {{W, 11, 10}, {W, 12, 10}, {M, 13, 10}}, true},
        {"portal", kPortalKind, false, {{W, 11, 10}, {W, 12, 10}, {W, 13, 10}, {I, 13, 10}}, false},
        {"stairs",
         kTransitionAreaKind,
         false,
         {{W, 11, 10}, {W, 12, 10}, {W, 13, 10}, {I, 13, 10}},
         false},
        {"town person", kTownerKind, false, {{W, 11, 10}, {W, 12, 10}, {I, 13, 10}}, false},
        {"item", kItemKind, false, {{W, 11, 10}, {W, 12, 10}, {I, 13, 10}}, false},
        {"object", kObjectKind, false, {{W, 11, 10}, {W, 12, 10}, {I, 13, 10}}, false},
    };
    for (const Case& c : cases) {
        // The rows share one test body, so each gets its own reset. The map is not rebuilt by it,
        // which is why the placed entities are cleared separately.
        SetUp();
        map.placed.clear();
        if (c.kind != 0) place(c.kind, 77, {13, 10}, c.target);
        click({13, 10});
        EXPECT_EQ(queue(), c.expected) << c.what;
        EXPECT_EQ(controller->following, c.follows) << c.what;
        EXPECT_TRUE(controller->held) << c.what;
        EXPECT_TRUE(map.speeches.empty()) << c.what;
        // The attack comes after the walks, so back() is the command that carries the skill and
        // the monster's id.
        if (c.kind == kMonsterKind) {
            EXPECT_EQ(hero.commands.back().abilityId, PlayerController::kAttackSkill);
            EXPECT_EQ(hero.commands.back().targetId, 77);
        }
        TearDown();
    }
}

// The range makes no difference to the queue: the monster at {14, 12} is four columns and two rows
// off and still gets one ranged command on its own cell. No search and no following, since the
// hero has nowhere to go. On bare ground the bow changes nothing and the click walks.
TEST_F(PlayerControllerTest, WithABowAClickOnAMonsterShootsFromWhereTheHeroStands) {
    struct Case {
        const char* what;
        std::int32_t kind;  // 0: bare ground
        TilePoint cell;
        std::vector<Step> expected;
        int searches;
    } cases[] = {
        {"a monster beside it", kMonsterKind, {11, 11}, {{R, 11, 11}}, 0},
        {"a monster further off", kMonsterKind, {14, 12}, {{R, 14, 12}}, 0},
        {"the ground", 0, {12, 10}, {{W, 11, 10}, {W, 12, 10}}, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        map.placed.clear();
        hero.stats.weaponLook = CharacterStats::kBowLook;
        if (c.kind != 0) place(c.kind, 9, c.cell, true);
        click(c.cell);
        EXPECT_EQ(queue(), c.expected) << c.what;
        // The test does not reset this counter between rows, so the row that searches has to stay
        // last; its 1 is the total of the three.
        EXPECT_EQ(map.pathSearches, c.searches) << c.what;
        EXPECT_FALSE(controller->following) << c.what;
        TearDown();
    }
}

// Two refusals are spoken and two are silent. Floor ringed by walls and floor 25 columns away
// could hold the hero, so he says he cannot get there. A wall or a cell beyond the grid could not,
// and the click passes without a word.
TEST_F(PlayerControllerTest, AnUnreachableCellIsRefusedAloudOnlyWhereTheHeroCouldStand) {
    struct Case {
        const char* what;
        TilePoint cell;
        bool walled;  // the cell itself is a wall
        std::vector<std::int32_t> speeches;
    } cases[] = {
        {"walled-in floor", {20, 20}, false, {Player::kCannotGetThereSpeech}},
        {"a wall", {20, 20}, true, {}},
        {"too far", {35, 10}, false, {Player::kCannotGetThereSpeech}},
        {"outside the grid", {60, 10}, false, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        // Walls and speeches stay on the map from one row to the next. Without these two lines the
        // filled cell of the second row would remain, and the speech of the first would be counted
        // again.
        map.walls.clear();
        map.speeches.clear();
        // The ring covers 19 to 21 both ways, well clear of row 10, so the refusal at {35, 10}
        // owes nothing to it.
        wallAround({20, 20});
        if (c.walled) map.wall(c.cell);
        click(c.cell);
        EXPECT_TRUE(hero.commands.empty()) << c.what;
        EXPECT_EQ(map.speeches, c.speeches) << c.what;
        TearDown();
    }
}

// Shift queues the blow at once with the monster four cells off on the diagonal: no walk comes
// first and no path is searched. Whether the attack is allowed is settled later, when the hero
// takes the command up in update().
TEST_F(PlayerControllerTest, ShiftClickAttacksInPlaceAndNothingHappensInTheTown) {
    place(kMonsterKind, 5, {14, 14}, true);
    click({14, 14}, 1, true);
    EXPECT_EQ(queue(), (std::vector<Step>{{M, 14, 14}}));
    EXPECT_EQ(map.pathSearches, 0);
    EXPECT_TRUE(controller->held);

    // The town refuses the attack without a trace: the hero stays as it was.
    controller->clearHold();
    // Map number 0 is the town. The action state is reset after the change so that the hero rests
    // in the town's stand, the mode expected at the end. The hold was released just before,
    // otherwise a held click could fill the queue again and hide the refusal.
    map.number = 0;
    hero.resetActionState();
    logictime::TickScope tick(20);
    hero.update();
    EXPECT_TRUE(hero.commands.empty());
    EXPECT_FALSE(hero.busy);
    EXPECT_EQ(hero.animationMode, heroanim::kTownStand);
}

// A press that arrives while another is held does not replace it. The monsters lie east and south
// of the hero, so the y of the last command tells them apart: 10 for the first and 13 for the
// second.
TEST_F(PlayerControllerTest, AHeldClickKeepsItsTargetAndRepeatsWhenTheHeroComesToRest) {
    place(kMonsterKind, 5, {13, 10}, true);
    place(kMonsterKind, 6, {10, 13}, true);
    click({13, 10});
    // A copy, not a reference, so that it can be compared after the second press.
    const std::vector<Step> first = queue();
    click({10, 13});
    EXPECT_EQ(queue(), first) << "another target while held is ignored";
    controller->clearHold();
    click({10, 13});
    EXPECT_EQ(std::get<2>(queue().back()), 13) << "after the release it is taken";

    // Held on the ground: each rest of the hero paths again to the pointer.
    controller->clearHold();
    // With the monsters gone the next click lands on bare ground and the hold has a cell, not an
    // entity, to repeat.
    map.placed.clear();
    click({10, 12});
    // Emptying the queue brings the hero to rest while the button stays down, which is the
    // condition for the repeat. The search count is taken after the click so that the difference
    // of 1 belongs to the repeat alone.
    hero.commands.clear();
    const int searches = map.pathSearches;
    logictime::TickScope tick(20);
    hero.update();
    EXPECT_EQ(map.pathSearches, searches + 1);
    EXPECT_EQ(queue(), (std::vector<Step>{{W, 10, 11}, {W, 10, 12}}));
}

// Two separate moments are checked: the frame in which a command is refused must leave the queue
// empty, and a later frame may fill it again from the hold. Repeating at once would queue the same
// refused command in the frame that dropped it.
TEST_F(PlayerControllerTest, ARefusedWalkOrAttackEndsTheFrameWithoutRepeatingTheHeldClick) {
    logictime::TickScope tick(20);
    // A walk into a cell someone took meanwhile: the path is dropped and the frame ends.
    click({13, 10});
    ASSERT_EQ(queue().size(), 3u);
    // The flag goes on after the path was found, so the queue still holds the step to {11, 10} and
    // the refusal happens when the hero tries to take it.
    map.setCellFlags({11, 10}, 1);
    const int searches = map.pathSearches;
    hero.update();
    EXPECT_TRUE(hero.commands.empty());
    EXPECT_EQ(map.pathSearches, searches) << "no new path in the frame of the refusal";
    EXPECT_EQ(hero.cell, (TilePoint{10, 10}));
    EXPECT_TRUE(controller->held);

    // An attack in the town, held with shift: refused, and not queued again.
    TearDown();
    SetUp();
    map.number = 0;
    hero.resetActionState();
    place(kMonsterKind, 5, {11, 10}, true);
    click({11, 10}, 1, true);
    ASSERT_EQ(queue(), (std::vector<Step>{{M, 11, 10}}));
    // First frame: the town refuses the blow. The hold survives it, which the update further down
    // relies on.
    hero.update();
    EXPECT_TRUE(hero.commands.empty());
    EXPECT_FALSE(hero.busy);
    EXPECT_TRUE(controller->held);
    // The next frame finds the hero at rest and repeats the held click as usual.
    hero.update();
    EXPECT_EQ(queue(), (std::vector<Step>{{M, 11, 10}}));
}

// The press itself carried no shift, so an attack here can only come from asking for the keys
// again at the time of the repeat.
TEST_F(PlayerControllerTest, TheRepeatTakesShiftFromTheKeyboardAsItIsHeldNow) {
    // The keyboard as the application would answer it, installed for this test only.
    struct Keyboard : HeldModifierQuery {
        // Constructor and destructor install and remove the object, so the pointer is withdrawn
        // even when the test returns early.
        Keyboard() { install(this); }
        ~Keyboard() override { install(nullptr); }
        // Hands out a copy of the present state; the test changes the field between frames to
        // press or release a key.
        HeldModifiers heldModifiers() override { return now; }
        HeldModifiers now;
    } keyboard;
    logictime::TickScope tick(20);
    // Pressed without shift on the ground; shift comes down while the button is held.
    click({10, 12});
    hero.commands.clear();
    keyboard.now.shift = true;
    const int searches = map.pathSearches;
    hero.update();
    // {10, 12} is two cells from the hero at {10, 10}. Without shift this would be two walks, as
    // the last part of the test expects.
    EXPECT_EQ(queue(), (std::vector<Step>{{M, 10, 12}})) << "an attack where the hero stands";
    EXPECT_EQ(map.pathSearches, searches);
    // The repeat also writes the new state back to the controller, in both directions: true here
    // and false after the release.
    EXPECT_TRUE(controller->shift);
    // Shift let go: the next repeat walks again.
    keyboard.now.shift = false;
    hero.commands.clear();
    hero.update();
    EXPECT_EQ(queue(), (std::vector<Step>{{W, 10, 11}, {W, 10, 12}}));
    EXPECT_FALSE(controller->shift);
}

// trackTarget compares the monster's cell with followCell. If they are equal it queues nothing; if
// they differ it paths to the new cell, ends with a plain attack and remembers that cell.
TEST_F(PlayerControllerTest, AFollowedMonsterThatMovesIsChasedWithAPlainAttack) {
    place(kMonsterKind, 5, {13, 10}, true);
    click({13, 10});
    ASSERT_TRUE(controller->following);
    // The orders of the click go first, so whatever is found in the queue afterwards was put there
    // by trackTarget.
    hero.commands.clear();
    controller->trackTarget();
    EXPECT_TRUE(hero.commands.empty()) << "it has not moved";

    // Moving the entry on the double is how the monster walks: the id stays 5 and the controller
    // finds it at the new place.
    map.placed[0].cell = {15, 12};
    controller->trackTarget();
    EXPECT_EQ(controller->followCell, (TilePoint{15, 12}));
    ASSERT_FALSE(hero.commands.empty());
    EXPECT_EQ(queue().back(), (Step{M, 15, 12}));
    // The last command is the blow at x = 15, the one before it the final walk. Its x of 14 shows
    // that the hero halts in the neighbouring column.
    EXPECT_EQ(std::get<1>(queue()[queue().size() - 2]), 14) << "the path stops next to it";
    EXPECT_EQ(hero.commands.back().abilityId, PlayerController::kAttackSkill);

    map.wall({15, 12});
    wallAround({15, 12});
    map.placed[0].cell = {15, 12};
    // followCell had already caught up with {15, 12}. A cell that differs makes the monster count
    // as moved, so that a path is tried and fails on the walls.
    controller->followCell = {1, 1};
    controller->trackTarget();
    EXPECT_FALSE(controller->following) << "no path ends the chase";
}

// F1 + n picks hotkeys[n], and the last field of the entry picks the side it becomes active on.
// The unknown entry has 0 in its third field where the others have 1, and the charged item has a
// count of 0; both keys leave the side as it was.
TEST_F(PlayerControllerTest, FunctionKeysMakeAKnownHotkeyEntryActiveOnItsSide) {
    HeroAbility spell{HeroAbility::kSpell, 3, 1, 0, 0, 0, 3, QuickSlots::kSecondary};
    HeroAbility unknown{HeroAbility::kSpell, 4, 0, 0, 0, 0, 4, QuickSlots::kPrimary};
    HeroAbility empty{HeroAbility::kChargedItem, 5, 1, 0, 10, 0, 5, QuickSlots::kPrimary};
    controller->quickSlots.hotkeys[2] = &spell;
    controller->quickSlots.hotkeys[3] = &unknown;
    controller->quickSlots.hotkeys[4] = &empty;
    // Kept to prove the refusals: the three keys below are covered by one comparison with this
    // pointer.
    HeroAbility* primary = controller->quickSlots.active[QuickSlots::kPrimary];

    controller->onKeyDown({keycode::F1 + 3});
    controller->onKeyDown({keycode::F1 + 4});
    controller->onKeyDown({keycode::F1 + 7});  // nothing bound
    EXPECT_EQ(controller->quickSlots.active[QuickSlots::kPrimary], primary);
    // The same key is pressed locked and unlocked, so the lock alone accounts for the difference.
    controller->inputLocked = true;
    controller->onKeyDown({keycode::F1 + 2});
    EXPECT_NE(controller->quickSlots.active[QuickSlots::kSecondary], &spell) << "paused";
    controller->inputLocked = false;
    controller->onKeyDown({keycode::F1 + 2});
    EXPECT_EQ(controller->quickSlots.active[QuickSlots::kSecondary], &spell);
    // The slots hold pointers to local entries, while the controller is used again in TearDown.
    // They are emptied before the locals go out of scope.
    controller->quickSlots.hotkeys.fill(nullptr);
    controller->quickSlots.clear();
}

// The hovered entity is kept in two places, on the map and in EntityId. The move has to fill both
// first, otherwise finding them empty afterwards would prove nothing.
TEST_F(PlayerControllerTest, ThePointerOnTheInterfaceLeavesNothingOfTheWorldHovered) {
    place(kTownerKind, 4, {12, 10});
    const auto [x, y] = HeroMapDouble::pointerOf({12, 10});
    controller->onMouseMove({0, false, false, false, x, y});
    ASSERT_EQ(map.hovered.id, 4);
    ASSERT_EQ(EntityId::instance().underPointer.id, 4);

    controller->onPointerOffWorld();
    EXPECT_EQ(map.hovered, EntityRef{});
    EXPECT_EQ(EntityId::instance().underPointer, EntityRef{});
}

// Spell 1 a plain bolt, spell 2 aimed at targets, spell 3 usable in the town; each costs ten
// times its id. Skill 5 a utility skill costing 4.
struct SpellTables : AbilityTables {
    // The tests rely on 0x20 making spell 2 wait for a target and on 0x8 letting spell 3 be cast
    // in the town. Spell 1 has neither and is refused there.
    std::int32_t spellFlags(std::int32_t spell) const override {
        return spell == 2 ? 0x20 : spell == 3 ? 0x8 : 0;
    }
    std::int32_t skillFlags(std::int32_t skill) const override {
        return skill == PlayerController::kAttackSkill ? 0x2000 : 0;
    }
    // Follows the id and ignores the stats, so an expected cost shows which spell was priced: 1
    // gives 10 and 2 gives 20.
    double spellCost(std::int32_t spell, const CharacterStats&) const override {
        return spell * 10.0;
    }
    double skillCost(std::int32_t, const CharacterStats&) const override { return 4; }
};

// One spell at a time can be cooling. The default of -1 matches none of the ids used here, so
// nothing is refused until a test names a spell.
struct CooldownsDouble : ActionManagerPort {
    void clearCooldowns() override {}
    void tickCooldowns(std::int32_t) override {}
    std::int32_t spellCooldownLeft(std::int32_t spell) const override {
        return spell == coolingSpell ? 500 : 0;
    }
    std::int32_t coolingSpell = -1;
};

// Adds ability tables, cooldowns and a monster with id 5 at {14, 12} to the base fixture; the
// other cells clicked by its tests are bare unless a test places something.
class AbilityClickTest : public PlayerControllerTest {
  protected:
    // The base goes first because it destroys the singletons and resets the controller; the
    // doubles are installed on top of that clean start.
    void SetUp() override {
        PlayerControllerTest::SetUp();
        AbilityTables::install(&tables);
        ActionManagerPort::install(&actions);
        place(kMonsterKind, 5, {14, 12}, true);
    }
    // The installed pointers refer to members of this fixture, so they are withdrawn before it is
    // destroyed.
    void TearDown() override {
        AbilityTables::install(nullptr);
        ActionManagerPort::install(nullptr);
        PlayerControllerTest::TearDown();
    }
    // Stores the address of the caller's entry, not a copy. The entry must live as long as the
    // slot is used, and changes made to it through the slot can be seen by the test.
    void bind(HeroAbility& entry, int side) {
        controller->quickSlots.active[static_cast<std::size_t>(side)] = &entry;
    }
    // The reference points into the hero's queue and is good until that queue changes, so it is
    // fetched anew after each click.
    const PlayerCommand& only() const {
        EXPECT_EQ(hero.commands.size(), 1u);
        return hero.commands.front();
    }

    SpellTables tables;
    CooldownsDouble actions;
};

// The hero stays at {10, 10} while the spells go to {14, 12} and {7, 7}, so a search or a walk
// would show up. The cost is fixed when the command is queued: 10 and 20 from the spell table, 4
// for the skill and 0 for the scroll.
TEST_F(AbilityClickTest, ARightClickCastsTheBoundSpellAtTheClickedCellWithoutAWalk) {
    struct Case {
        const char* what;
        HeroAbility entry;
        TilePoint cell;
        std::int32_t type;
        double cost;
    } cases[] = {
        {"a bolt at a monster", {HeroAbility::kSpell, 1, 1}, {14, 12}, HeroAbility::kSpell, 10},
        {"a bolt at the ground", {HeroAbility::kSpell, 1, 1}, {7, 7}, HeroAbility::kSpell, 10},
        {"an aimed spell", {HeroAbility::kSpell, 2, 1}, {7, 7}, HeroAbility::kSpell, 20},
        {"a skill", {HeroAbility::kSkill, 5, 1}, {14, 12}, HeroAbility::kSkill, 4},
        {"a scroll: nothing paid",
         {HeroAbility::kScroll, 1, 1, 2},
         {14, 12},
         HeroAbility::kScroll,
         0},
    };
    for (Case& c : cases) {
        hero.commands.clear();
        // The button would otherwise still count as held from the row before, and a press on
        // another target would be ignored.
        controller->clearHold();
        bind(c.entry, QuickSlots::kSecondary);
        click(c.cell, 3);
        const PlayerCommand& cast = only();
        EXPECT_EQ(cast.kind, PlayerCommand::kCast) << c.what;
        EXPECT_EQ((TilePoint{std::uint16_t(cast.cellX), std::uint16_t(cast.cellY)}), c.cell)
            << c.what;
        EXPECT_EQ(cast.abilityId, c.entry.id) << c.what;
        EXPECT_EQ(cast.abilityType, c.type) << c.what;
        EXPECT_EQ(cast.cost, c.cost) << c.what;
        EXPECT_EQ(map.pathSearches, 0) << c.what;
        EXPECT_TRUE(controller->held) << c.what;
    }
    // Still carried: the scroll is used up by the cast itself.
    EXPECT_EQ(cases[4].entry.count, 2);
}

// On this button the aimed spell gives way to walking when no foe is under the pointer. The test
// releases the hold between clicks but does not empty the queue, so the exact queues also show
// that a new click replaces the orders before it.
TEST_F(AbilityClickTest, AnAimedSpellOnTheLeftButtonCastsOnlyAtAFoe) {
    HeroAbility aimed{HeroAbility::kSpell, 2, 1};
    bind(aimed, QuickSlots::kPrimary);
    click({14, 12});
    EXPECT_EQ(only().kind, PlayerCommand::kCast);
    controller->clearHold();
    click({13, 10});  // bare ground: the hero walks there
    EXPECT_EQ(queue(), (std::vector<Step>{{W, 11, 10}, {W, 12, 10}, {W, 13, 10}}));
    controller->clearHold();
    click({13, 10}, 1, true);  // shift casts anyway
    EXPECT_EQ(only().kind, PlayerCommand::kCast);
}

// The refusals differ in what they leave behind: a cooling spell gives speech 28, a spell not
// allowed in the town gives 27, and an empty scroll entry is replaced in its slot.
TEST_F(AbilityClickTest, RefusedAbilitiesQueueNoCastAndSayWhy) {
    HeroAbility bolt{HeroAbility::kSpell, 1, 1};
    HeroAbility townSpell{HeroAbility::kSpell, 3, 1};
    HeroAbility noScroll{HeroAbility::kScroll, 1, 1, 0};
    bind(bolt, QuickSlots::kSecondary);
    actions.coolingSpell = 1;
    click({14, 12}, 3);
    EXPECT_EQ(map.speeches, std::vector<std::int32_t>{28});
    // Looks for casts instead of an empty queue, since the check is about the refused spell and
    // not about other orders.
    for (const PlayerCommand& c : hero.commands) EXPECT_NE(c.kind, PlayerCommand::kCast);
    actions.coolingSpell = -1;

    // No scroll left: the entry goes back to the attack.
    bind(noScroll, QuickSlots::kSecondary);
    controller->clearHold();
    hero.commands.clear();
    click({14, 12}, 3);
    EXPECT_TRUE(hero.commands.empty());
    EXPECT_EQ(controller->quickSlots.active[QuickSlots::kSecondary]->id,
              PlayerController::kAttackSkill);

    map.number = 0;
    hero.resetActionState();
    // Speech 28 is still recorded from the first part; cleared, the list can be compared with 27
    // alone.
    map.speeches.clear();
    bind(bolt, QuickSlots::kSecondary);
    controller->clearHold();
    click({14, 12}, 3);
    EXPECT_EQ(map.speeches, std::vector<std::int32_t>{27});
    // Same town and same click, but spell 3 carries the 0x8 flag and goes through.
    bind(townSpell, QuickSlots::kSecondary);
    controller->clearHold();
    hero.commands.clear();
    click({14, 12}, 3);
    EXPECT_EQ(only().kind, PlayerCommand::kCast);
}

// The ability picks the mode: the scroll of spell 2 gives aiming, skill 0 repair, and skill 5 the
// disarming of an object. In the three cases one click brings the controller back to
// kNoCursorMode, whether or not it queued anything.
TEST_F(AbilityClickTest, TheTargetingCursorAimsTheNextClickOrIsCancelledByIt) {
    // An aimed scroll waits for its target: the click casts it and ends the mode.
    HeroAbility scroll{HeroAbility::kScroll, 2, 1, 1};
    controller->setCursorModeForAbility(scroll);
    EXPECT_EQ(controller->cursorMode, PlayerController::kAimMode);
    click({14, 12});
    EXPECT_EQ(only().kind, PlayerCommand::kCast);
    EXPECT_EQ(only().abilityType, HeroAbility::kScroll);
    EXPECT_EQ(only().cost, 0);
    EXPECT_EQ(controller->cursorMode, PlayerController::kNoCursorMode);

    // The repair mode belongs to the panels: a click on the map ends it and does nothing.
    controller->setCursorModeForAbility({HeroAbility::kSkill, 0, 1});
    EXPECT_EQ(controller->cursorMode, PlayerController::kRepairMode);
    click({14, 12});
    // The scroll's cast was in the queue before this click, so an empty queue shows that the order
    // was dropped and none took its place.
    EXPECT_TRUE(hero.commands.empty());
    EXPECT_EQ(controller->cursorMode, PlayerController::kNoCursorMode);

    // Trap disarm: a dungeon object clicked is disarmed.
    controller->clearHold();
    place(kObjectKind, 9, {12, 10});
    controller->setCursorModeForAbility({HeroAbility::kSkill, 5, 1});
    click({12, 10});
    ASSERT_FALSE(hero.commands.empty());
    // Read from the back because the object is two cells away and walks may come before the
    // disarming.
    EXPECT_EQ(hero.commands.back().kind, PlayerCommand::kDisarm);
    EXPECT_EQ(controller->cursorMode, PlayerController::kNoCursorMode);
}

// No click takes place and nothing is bound to a slot: the entry is passed directly and the target
// cell is the hero's own, {10, 10}.
TEST_F(AbilityClickTest, AScrollReadWithoutATargetIsCastAtTheHero) {
    controller->castSpellAtSelf({HeroAbility::kScroll, 1, 1, 1});
    EXPECT_EQ(only().kind, PlayerCommand::kCast);
    EXPECT_EQ(only().cellX, 10);
    EXPECT_EQ(only().cellY, 10);
    EXPECT_EQ(only().abilityType, HeroAbility::kScroll);
}

}  // namespace
