// Barrels, shrines, sarcophagi, chests, racks and their kin as the level's population makes
// them: what each drops through the loot routines, the traps and their disarm, the shrines'
// blessings and messages, the single use and the shrine that makes the level usable again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/BarrelShrineObject.h"
#include "actors/ChestObject.h"
#include "actors/ObjectFixture.h"
#include "common/Random.h"
#include "hero/LevelHeroMap.h"
#include "hero/Player.h"
#include "world/LevelEvents.h"
#include "world/MapEffects.h"
#include "world/MapPiece.h"

namespace {

using namespace testsupport;

// The cell that placed() and the tests with a single container use; only the test of the
// thaumaturgic outcome spreads its objects over other cells.
constexpr TilePoint kObjectCell{4, 4};
// The level value handed to play(). It returns in the expected numbers: it is the first figure of
// most loot calls, a barrel's life is 4 + 1, the rogue's disarm chance loses 5 * 4, and an
// exploding barrel does 4 * 4 plus its draw.
constexpr std::uint32_t kLevelValue = 4;

// Fixture for a level holding one container, or a few. Tests that walk a table call TearDown() and
// then SetUp() by hand for each row, so that no drop, sound or message recorded for one row is
// counted in the next.
class ContainersShrinesTest : public ObjectFixture {
  protected:
    void SetUp() override { ObjectFixture::SetUp(); }
    void TearDown() override {
        // One test gives the hero a base dexterity of 30. It is cleared while the hero can still
        // be reached, before the base class takes the fixture down.
        hero().stats.base[CharacterStats::Dexterity].value = 0;
        ObjectFixture::TearDown();
    }
    // Puts the object on the shared cell, runs the level's population and returns what then stands
    // there. Objects make their random draws during this call, so a test that scripts the draws
    // must create its ScriptedDraws first. The check is an EXPECT because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    template <class T>
    T& placed(int type, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0) {
        put(type, kObjectCell, p1, p2, p3, p4);
        play(kLevelValue);
        T* object = objectAt<T>(kObjectCell);
        EXPECT_NE(object, nullptr) << "type " << type;
        return *object;
    }
    // The name starts as "?" so that a displayName() that writes nothing shows up as a wrong name
    // instead of passing for an empty one.
    static std::string nameOf(const DungeonObject& o) {
        std::string name = "?";
        o.displayName(name);
        return name;
    }
    bool blocked(TilePoint c) { return !grid().isCellFree(c.x, c.y, kCellSolid); }
    MapHero& heroOnMap() { return hero().presence; }
    // Another name for the fixture's recorder, which keeps the drops, sounds, messages and
    // outcomes the objects ask for. Tests compare whole lists, so an extra call fails as surely as
    // a missing one.
    RecordingObjectServices& loot = recorded;
};

// One row of the loot table: p1 to p4 are the parameters given to put(), and drop is the one loot
// call expected. The values for the cell and for the frame after use are not compared for every
// type; the loop says which are left out.
struct ContainerCase {
    int type, p1, p2, p3, p4;
    std::deque<int> bindDraws;  // what the first binding draws
    const char* name;
    std::int32_t frameBefore, frameAfter;
    DropCall drop;
    std::vector<std::int32_t> itemSounds;
    bool blocksCell;
};

// Runs each row through a full life: populated, checked while closed, used once, used again in
// vain, then checked as spent.
TEST_F(ContainersShrinesTest, EachContainerDropsItsLootOnceAndRestsOpened) {
    const std::int32_t L = kLevelValue;
    // The large chest appears five times because its fourth parameter chooses the loot: 0 gives
    // the ordinary chest drop, 1 quest item 32, 2 a unique monster, 5 a reward item and 6 quest
    // item 31. The racks carry a second parameter of 1, so they hold an item and make no draw
    // about being empty.
    const ContainerCase cases[] = {
        {18, 1, 0, 0, 0, {}, "SMALL CHEST", 0, 2, {ObjectDrop::Chest, L, 1}, {7}, true},
        {19, 0, 0, 0, 0, {}, "MEDIUM CHEST", 3, 5, {ObjectDrop::Chest, L, 2}, {7}, true},
        {20, 1, 0, 0, 0, {}, "LARGE CHEST", 0, 2, {ObjectDrop::Chest, L, 3}, {7}, true},
        {20, 1, 0, 0, 1, {}, "LARGE CHEST", 0, 2, {ObjectDrop::QuestItem, 32, 0}, {7}, true},
        {20, 1, 0, 0, 2, {}, "LARGE CHEST", 0, 2, {ObjectDrop::UniqueMonster, L, 1}, {7}, true},
        {20, 1, 0, 0, 5, {}, "LARGE CHEST", 0, 2, {ObjectDrop::RewardItem, 1, 13}, {7}, true},
        {20, 1, 0, 0, 6, {}, "LARGE CHEST", 0, 2, {ObjectDrop::QuestItem, 31, 0}, {7}, true},
        {2, 0, 1, 0, 0, {}, "ARMOR RACK", 0, 1, {ObjectDrop::SingleItem, L, 2}, {}, true},
        {65, 1, 1, 0, 0, {}, "WEAPON RACK", 2, 3, {ObjectDrop::SingleItem, L, 65}, {}, true},
        {6, 1, 0, 0, 0, {}, "BOOKCASE", 3, 1, {ObjectDrop::SpellBook, L, 1}, {}, false},
        {12, 0, 0, 0, 0, {}, "BOOKSHELF", 2, 0, {ObjectDrop::SpellBook, L, 1}, {}, false},
        {8, 0, 0, 0, 0, {1}, "URNS", 4, 5, {ObjectDrop::Barrel, L, 1}, {64}, false},
        {24, 0, 0, 0, 0, {5}, "DECAPITATED BODY", 5, 5, {ObjectDrop::ItemOrGold, L, 1}, {}, false},
        {39, 0, 0, 0, 0, {}, "VILE STAND", 0, 1, {ObjectDrop::QuestItem, 28, 0}, {}, true},
        {4, 0, 0, 0, 0, {}, "BARREL", 0, 0, {ObjectDrop::Barrel, L, 1}, {3}, false},
        {50, 0, 0, 0, 0, {}, "SARCOPHAGUS", 0, 0, {ObjectDrop::Sarcophagus, L, 1}, {59}, true},
    };
    for (const ContainerCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " p4 " + std::to_string(c.p4));
        // gtest has already run SetUp() once, so each row first takes that level down. The last
        // SetUp() is matched by gtest's own TearDown().
        TearDown();
        SetUp();
        DungeonObject* object = nullptr;
        {
            // The script covers population only and ends with this block, before the container is
            // used. The urns draw 1 and show frame 4, the body draws 5 and shows frame 5; the
            // other rows script nothing.
            crt::ScriptedDraws draws(c.bindDraws);
            put(c.type, kObjectCell, c.p1, c.p2, c.p3, c.p4);
            play(kLevelValue);
            object = objectAt(kObjectCell);
            ASSERT_NE(object, nullptr);
            // A value left over would mean that the object did not make the draw its row expects.
            EXPECT_EQ(draws.remaining(), 0u);
        }
        EXPECT_EQ(nameOf(*object), c.name);
        EXPECT_EQ(object->frame, c.frameBefore);
        // The barrel is left out here: it does block its cell until it is broken, which the barrel
        // test below checks in both states.
        if (c.type != 4) EXPECT_EQ(blocked(kObjectCell), c.blocksCell);
        EXPECT_NE(object->entityRef().id, DungeonObject::kNoRefId);

        EXPECT_TRUE(object->operate(&heroOnMap()));
        // A second use in the same frame (a click and a blow together) gives nothing more.
        EXPECT_FALSE(object->operate(&heroOnMap()));
        EXPECT_EQ(loot.drops, (std::vector<DropCall>{c.drop}));
        EXPECT_EQ(loot.ids("item"), c.itemSounds);
        // A barrel's picture moves only with update(), so using it does not change the frame at
        // once. The sarcophagus is left out of this check as well.
        if (c.type != 4 && c.type != 50) EXPECT_EQ(object->frame, c.frameAfter);
        EXPECT_EQ(object->entityRef().id, DungeonObject::kNoRefId) << "used: no longer picked";
        // The point lies just inside the object's place on the screen; a spent container must no
        // longer catch the pointer there.
        EXPECT_FALSE(object->hitTest(object->screenX() + 2, object->screenY() + 2));
    }
}

// Two rules for a use that yields nothing. Racks, bookcases, the stand and the body answer false
// and keep their reference, so the hero can try again. Chests, urns, barrels and sarcophagi answer
// true and are used up regardless.
TEST_F(ContainersShrinesTest, WhatPlacesNothingStaysToBeTriedAgainButChestsAndBarrelsAreSpent) {
    struct Case {
        int type, p1, p2;
        bool answer, used;
    };
    const Case cases[] = {
        {2, 0, 1, false, false},  {65, 0, 1, false, false}, {6, 0, 0, false, false},
        {12, 0, 0, false, false}, {39, 0, 0, false, false}, {24, 0, 0, false, false},
        {18, 0, 0, true, true},   {8, 0, 0, true, true},    {4, 0, 0, true, true},
        {50, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        TearDown();
        SetUp();
        // Makes the recorded loot routines answer that nothing was placed. It has to follow
        // SetUp(), and it must stand before the object is used.
        loot.dropAnswer = 0;
        put(c.type, kObjectCell, c.p1, c.p2);
        play(kLevelValue);
        DungeonObject* object = objectAt(kObjectCell);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->operate(&heroOnMap()), c.answer);
        EXPECT_EQ(object->entityRef().id == DungeonObject::kNoRefId, c.used);
    }
}

// A rack without an item decides at population whether it is empty: a draw of 0 leaves it full, 1
// and 2 leave it used and on its empty picture.
TEST_F(ContainersShrinesTest, RacksStartEmptyTwoTimesInThreeUnlessTheyHoldAnItem) {
    for (int draw : {0, 1, 2}) {
        TearDown();
        SetUp();
        crt::ScriptedDraws draws({draw});
        ChestObject& rack = placed<ChestObject>(2);
        EXPECT_EQ(rack.state == ChestObject::kUsed, draw != 0) << "draw " << draw;
        EXPECT_EQ(rack.frame, draw != 0 ? 1 : 0);
    }
    TearDown();
    SetUp();
    ChestObject& full = placed<ChestObject>(65, 0, 3);
    EXPECT_EQ(full.state, ChestObject::kClosed) << "a rack holding an item draws nothing";

    // A rack that starts empty stays used whatever its record says of a trap: armed again it
    // would drop an item it does not show and spring a trap from an empty rack.
    const int traps[][2] = {{1, 0}, {7, 0}, {0, 1}, {7, 1}};
    for (const auto& trap : traps) {
        SCOPED_TRACE("p3 " + std::to_string(trap[0]) + ", p4 " + std::to_string(trap[1]));
        TearDown();
        SetUp();
        // The draw of 1 makes the rack start empty, so each pair of trap parameters meets a rack
        // that is already used.
        crt::ScriptedDraws draws({1});
        ChestObject& empty = placed<ChestObject>(2, 0, 0, trap[0], trap[1]);
        EXPECT_EQ(empty.state, ChestObject::kUsed);
        EXPECT_FALSE(empty.operate(&heroOnMap()));
        EXPECT_TRUE(loot.drops.empty());
        EXPECT_TRUE(loot.played.empty());
    }
}

TEST_F(ContainersShrinesTest, TheBookcaseStirsTheMonstersAroundIt) {
    ChestObject& bookcase = placed<ChestObject>(6, 0, 7);
    EXPECT_EQ(bookcase.offsetX, -4);
    EXPECT_EQ(bookcase.labelOffsetX(), 16);
    ASSERT_TRUE(bookcase.operate(&heroOnMap()));
    // The stir is queued in the world, not carried out within operate(), so the test counts what
    // is pending.
    ASSERT_EQ(world().pendingAreaEvents(), 1u);
}

// Three parts: a trap springs and the loot still drops, a fourth parameter rules the trap out, and
// a rogue's disarm roll decides between a quiet opening and a sprung trap.
TEST_F(ContainersShrinesTest, ATrappedChestAttacksThenOpensAndARogueMayDisarmIt) {
    // Random trap: a level effect at the hero, "Trap.wav" flat, then the loot.
    ChestObject& trapped = placed<ChestObject>(18, 1, 0, 1, 0);
    EXPECT_EQ(trapped.state, ChestObject::kRandomTrap);
    EXPECT_EQ(trapped.labelKind(), 0) << "only a rogue sees the trap";
    ASSERT_TRUE(trapped.operate(&heroOnMap()));
    // The trap is chosen at random and may leave a missile or an effect, so only the lack of both
    // is a failure.
    EXPECT_FALSE(pendingMissiles().empty() && pendingEffects().empty());
    // The order matters: the trap's sound comes before the chest's, as the trap goes off before
    // the lid opens.
    ASSERT_EQ(loot.played.size(), 2u);
    EXPECT_EQ(loot.played[0].id, ChestObject::kTrapSound);
    EXPECT_TRUE(loot.played[0].flat);
    EXPECT_EQ(loot.played[1].id, ChestObject::kChestSound);
    EXPECT_EQ(loot.drops.size(), 1u);

    // A chest with a fourth parameter is never trapped.
    TearDown();
    SetUp();
    EXPECT_EQ(placed<ChestObject>(18, 1, 0, 1, 2).state, ChestObject::kClosed);

    // A rogue of dexterity 30 at level value 4 disarms with chance 2 * 30 - 5 * 4 = 40.
    struct Case {
        int heroClass, draw;
        bool disarmed;
    };
    // The roll must be below the chance of 40: 39 disarms, 40 does not. Class 0 fails even with a
    // draw of 0, because the class is asked for as well as the roll.
    for (const Case& c : {Case{1, 39, true}, Case{1, 40, false}, Case{0, 0, false}}) {
        SCOPED_TRACE("class " + std::to_string(c.heroClass) + " draw " + std::to_string(c.draw));
        TearDown();
        SetUp();
        ChestObject& chest = placed<ChestObject>(19, 1, 0, 1, 0);
        // Class and dexterity are set after the chest is placed, since the label and the disarming
        // read the hero at the moment of the call. The same trapped chest shows label kind 5 to
        // class 1 and 0 to the others.
        hero().heroClass = c.heroClass;
        hero().stats.base[CharacterStats::Dexterity].value = 30;
        EXPECT_EQ(chest.labelKind(), c.heroClass == 1 ? 5 : 0);
        {
            crt::ScriptedDraws draws({c.draw});
            chest.disarmAndOperate(&heroOnMap());
        }
        EXPECT_EQ(chest.state, ChestObject::kUsed) << "the chest opens either way";
        EXPECT_EQ(loot.ids("misc"),
                  c.disarmed ? std::vector<std::int32_t>{75} : std::vector<std::int32_t>{});
        const std::vector<std::int32_t> items = loot.ids("item");
        // The chest opens in each case, so at least its own sound is expected in the list. The
        // trap's sound comes first only when the disarming failed.
        EXPECT_EQ(items.front() == ChestObject::kTrapSound, !c.disarmed);
    }
}

TEST_F(ContainersShrinesTest, ABarrelFiresItsLevelEventsWhetherClickedOrBroken) {
    for (bool byBlow : {false, true}) {
        SCOPED_TRACE(byBlow ? "a blow" : "a click");
        TearDown();
        SetUp();
        // Event 12 is the number the barrel carries as its third parameter, which is what ties the
        // two together. The piece has to be on the map before placed() runs the population.
        auto piece = eventPiece(0, 12, true);
        // Starting at 100 lets the test count firings: one firing leaves 99, and the check below
        // wants a difference of exactly 1.
        piece->counter = 100;
        map->addPiece(std::move(piece));
        BarrelShrineObject& barrel = placed<BarrelShrineObject>(4, 0, 0, 12, 0);
        EXPECT_TRUE(blocked(kObjectCell));
        EXPECT_EQ(barrel.life, kLevelValue + 1);
        EXPECT_EQ(barrel.entityRef().flags, EntityRef::kAttacked) << "barrels are attacked";
        if (byBlow) {
            HitRecord blow;
            blow.attackType = 1;
            blow.damageKind = hitflag::kPhysical;
            barrel.takeHit(blow);
            // The same blow lands twice, yet the event may fire only once and only one drop may be
            // recorded.
            barrel.takeHit(blow);
        } else {
            ASSERT_TRUE(barrel.operate(&heroOnMap()));
        }
        EXPECT_EQ(100 - events().find(12)->counter, 1);
        EXPECT_FALSE(blocked(kObjectCell));
        EXPECT_EQ(loot.drops.size(), 1u);
    }
}

TEST_F(ContainersShrinesTest, AnExplodingBarrelBlastsItsCellWithFire) {
    BarrelShrineObject& barrel = placed<BarrelShrineObject>(5);
    {
        // The script starts after the barrel is placed, so the 7 goes to the explosion: damage 4 *
        // 4 + 7 = 23.
        crt::ScriptedDraws draws({7});
        ASSERT_TRUE(barrel.operate(&heroOnMap()));
    }
    EXPECT_EQ(loot.ids("item"), (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(loot.drops.empty());
    const std::vector<MapEffect*> effects = pendingEffects();
    ASSERT_EQ(effects.size(), 1u);
    // Pending effects come as base pointers; the hit record belongs to the animated kind, so the
    // cast also proves which kind was made.
    auto* blast = dynamic_cast<AnimatedEffect*>(effects[0]);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->hit.attackType, 8);
    EXPECT_EQ(blast->hit.flags(), 0x2002u);
    EXPECT_EQ(blast->hit.damageArg0, 4 * 4 + 7);
    EXPECT_EQ(blast->hit.toHit, 1024);
    EXPECT_EQ(blast->hit.attackerLevel, 4);
}

TEST_F(ContainersShrinesTest, ABarrelWithAMonsterReleasesOneOfTheLevel) {
    // The second parameter of 1 replaces the loot with a monster, so the drop list must stay
    // empty.
    BarrelShrineObject& barrel = placed<BarrelShrineObject>(4, 0, 1);
    ASSERT_TRUE(barrel.operate(&heroOnMap()));
    EXPECT_TRUE(loot.drops.empty());
    EXPECT_EQ(barrel.state, 1) << "used whether or not a monster could come";
}

// The row's index is the shrine kind, so the order of the table is part of the test. The name
// leaves out the word that the object adds, " SHRINE".
struct ShrineRow {
    const char* name;
    const char* message;
};

TEST_F(ContainersShrinesTest, EveryShrineKindShowsItsMessageAndBlessesTheHeroWithItsOutcome) {
    const ShrineRow rows[26] = {
        {"ABANDONED", "THE HANDS OF MEN MAY BE GUIDED BY FATE."},
        {"CREEPY", "STRENGTH IS BOLSTERED BY HEAVENLY FAITH."},
        {"CRYPTIC", "ARCANE POWER BRINGS DESTRUCTION."},
        {"DIVINE", "DRINK AND BE REFRESHED."},
        {"EERIE", "KNOWLEDGE AND WISDOM AT THE COST OF SELF."},
        {"ELDRITCH", "CRIMSON AND AZURE BECOMES AS THE SUN."},
        {"GLIMMERING", "MYSTERIES ARE REVEALED IN THE LIGHT OF REASON."},
        {"HOLY", "WHEREVER YOU GO, THERE YOU ARE."},
        {"MAGICAL", "WHILE THE SPIRIT IS VIDAZIRAT THE BODY THRIVES."},
        {"MYSTIC", "THERE'S NO PLACE LIKE HOME."},
        {"QUIET", "THE ESSENCE OF LIFE FLOWS FROM WITHIN."},
        {"RELIGIOUS", "TIME CANNOT DIMINISH THE POWER OF STEEL."},
        {"SECLUDED", "THE WAY IS CLEARED WHEN VIEWED FROM ABOVE."},
        {"SPIRITUAL", "RICHES ABOUND WHEN LEAST EXPECTED."},
        {"SPOOKY", "WHERE AVARICE FAILS PATIENCE GAINS REWARD."},
        {"STONE", "THE POWERS OF MANA REFOCUSED RENEWS."},
        {"THAUMATURGIC", "WHAT ONCE WAS OPENED NOW IS CLOSED."},
        {"PROTECTION", "YOUR SKIN HARDENS."},
        {"MASTERY", "YOU FEEL READY FOR BATTLE."},
        {"MEDITATING", "YOUR SPIRITUAL FORCE RECOVERS QUICKLY"},
        {"LIGHT", "THE WEIGHT OF THE WORLD SEEMS LIGHTER"},
        {"MAGIC PROTECTION", "YOU NO LONGER FEAR ARCANE"},
        {"FIRE PROTECTION", "YOU NO LONGER FEAR FIRE"},
        {"LIGHTNING PROTECTION", "YOU NO LONGER FEAR LIGHTNING"},
        {"EXPERIENCE", "YOUR EXPERIENCE TEACHES YOU WELL"},
        {"LORE", "YOU FEEL MORE SKILLFUL"},
    };
    for (int kind = 0; kind < 26; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        TearDown();
        SetUp();
        // The draw made at population is the kind itself, and the same number must come back as
        // the outcome given to the hero.
        crt::ScriptedDraws draws({kind});
        // Odd kinds are placed as type 38 and even kinds as type 49, so both shrine types are
        // exercised.
        BarrelShrineObject& shrine = placed<BarrelShrineObject>(kind % 2 ? 38 : 49);
        EXPECT_EQ(shrine.shrineKind(), kind);
        EXPECT_EQ(nameOf(shrine), std::string(rows[kind].name) + " SHRINE");
        // Kinds 7 and 9 start at frame 11 and run to the end of the sheet; the other kinds start
        // at 0 and stop at half of it.
        const bool wholeSheet = kind == 7 || kind == 9;
        EXPECT_EQ(shrine.frame, wholeSheet ? 11 : 0);
        EXPECT_EQ(shrine.endFrame, wholeSheet ? kFrames : kFrames / 2);
        EXPECT_EQ(shrine.offsetY, 16);
        ASSERT_TRUE(shrine.operate(&heroOnMap()));
        EXPECT_EQ(loot.messages, (std::vector<std::string>{rows[kind].message}));
        EXPECT_EQ(loot.messageMs, 10000);
        EXPECT_EQ(loot.outcomes, (std::vector<std::int32_t>{kind}));
        EXPECT_EQ(loot.ids("item"), (std::vector<std::int32_t>{kind == 0 ? 56 : 57}));
        EXPECT_FALSE(shrine.operate(&heroOnMap()));
        EXPECT_EQ(loot.outcomes.size(), 1u);
    }
}

TEST_F(ContainersShrinesTest, TheCauldronBlessesWithTheShrineKindItDrew) {
    // The cauldron shares the shrines' numbering: 13 is SPIRITUAL in the table above, with the
    // same message and outcome, though the object is a ChestObject.
    crt::ScriptedDraws draws({13});
    ChestObject& cauldron = placed<ChestObject>(17);
    EXPECT_EQ(nameOf(cauldron), "SPIRITUAL CAULDRON");
    ASSERT_TRUE(cauldron.operate(&heroOnMap()));
    EXPECT_EQ(loot.outcomes, (std::vector<std::int32_t>{13}));
    EXPECT_EQ(loot.messages, (std::vector<std::string>{"RICHES ABOUND WHEN LEAST EXPECTED."}));
    EXPECT_EQ(loot.ids("misc"), (std::vector<std::int32_t>{43}));
    EXPECT_EQ(cauldron.frame, 2);
}

TEST_F(ContainersShrinesTest, TheUsedAnimationPlaysOnceAndRestsOnItsLastFrame) {
    BarrelShrineObject& barrel = placed<BarrelShrineObject>(4);
    barrel.update(1000);
    EXPECT_EQ(barrel.frame, 0) << "still until used";
    ASSERT_TRUE(barrel.operate(&heroOnMap()));
    // The updates below are multiples of this time; with zero they would move nothing.
    ASSERT_GT(barrel.frameTimeMs, 0);
    barrel.update(barrel.frameTimeMs);
    EXPECT_EQ(barrel.frame, 1);
    // One long update runs through the remaining frames and stops at the last. The second long
    // update shows that the animation does not start over.
    barrel.update(barrel.frameTimeMs * 100);
    EXPECT_EQ(barrel.frame, kFrames - 1);
    barrel.update(barrel.frameTimeMs * 100);
    EXPECT_EQ(barrel.frame, kFrames - 1);
}

// Outcome 16 is the THAUMATURGIC row of the table. It must reset barrel, chest and shrine alike:
// state, picture and, for the barrel, its place among the targets and on the grid.
TEST_F(ContainersShrinesTest, TheThaumaturgicOutcomeMakesTheLevelsContainersUsableAgain) {
    // The hero's own outcome, through the level's map.
    put(4, {2, 2});
    put(18, {4, 2}, 1);
    put(38, {6, 2});
    play(kLevelValue, {6, 6});
    auto* barrel = objectAt<BarrelShrineObject>({2, 2});
    auto* chest = objectAt<ChestObject>({4, 2});
    auto* shrine = objectAt<BarrelShrineObject>({6, 2});
    ASSERT_TRUE(barrel && chest && shrine);
    // The barrel is really broken, because its freed cell and its lost target have to be restored.
    // For the chest and the shrine, setting the used state by hand is enough.
    barrel->operate(&heroOnMap());
    chest->state = ChestObject::kUsed;
    chest->frame = 2;
    shrine->state = 1;
    EXPECT_FALSE(blocked({2, 2}));

    LevelHeroMap heroMap(*level);
    hero().bindMap(&heroMap);
    hero().applyObjectOutcome(shrine->location, 16);
    // heroMap is a local, while the hero is used again in TearDown(), so the binding must be
    // undone before the test returns.
    hero().bindMap(nullptr);
    // Broken in this very tick its picture has not moved from frame 0: it stands again all the
    // same, a target that blocks its cell.
    EXPECT_EQ(barrel->state, 0);
    EXPECT_EQ(barrel->frame, 0);
    EXPECT_TRUE(blocked({2, 2})) << "the barrel blocks its cell again";
    EXPECT_EQ(world().targets().count(EntityKey(barrel->ownRef())), 1u);
    EXPECT_TRUE(barrel->hittable);
    EXPECT_EQ(chest->state, ChestObject::kClosed);
    EXPECT_EQ(chest->frame, 0);
    EXPECT_EQ(shrine->state, 0);
}

}  // namespace
