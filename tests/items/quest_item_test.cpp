// Quest items: the step each one takes when it enters a container, the right clicks, the
// difficulty it belongs to, what a save leaves out, and its popup.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "InfoLines.h"
#include "ItemDoubles.h"
#include "common/ByteBuffer.h"
#include "items/ItemLoader.h"
#include "items/ItemQuests.h"
#include "items/ItemServices.h"
#include "items/QuestItem.h"

namespace {

using itemtest::FakeHero;

// The tables fill this by position: state, stage, extra, place, level. A row that stops early
// keeps -99 for place and level, so it also checks that the step wrote no quest line.
struct FakeQuest {
    std::int32_t state = 0, stage = 0, extra = -1, place = -99, level = -99;
};

// A quest log held in a map. The setters go through operator[], so writing to an unknown quest
// first creates it with the defaults above.
class FakeQuests : public ItemQuests {
  public:
    std::int32_t questStateOf(std::int32_t q) const override { return get(q).state; }
    std::int32_t questStageOf(std::int32_t q) const override { return get(q).stage; }
    void setQuestStageOf(std::int32_t q, std::int32_t v) override { quests[q].stage = v; }
    void setQuestExtraOf(std::int32_t q, std::int32_t v) override { quests[q].extra = v; }
    // Raises the state to 4 but never lowers it: a quest at 8 or 16 stays where it is.
    void startQuest(std::int32_t q) override {
        if (quests[q].state < 4) quests[q].state = 4;
    }
    // Unlike startQuest, this stores its state whatever was there before. A finished quest would
    // fall from 16 to 8, so the rows that begin and end at 16 show that the item checks the state
    // before it calls.
    void advanceQuestStep(std::int32_t q) override { quests[q].state = 8; }
    void completeQuestStep(std::int32_t q) override { quests[q].state = 16; }
    // Level comes before place here, the reverse of their order in FakeQuest. A row ending in -1,
    // 0 therefore expects the call setQuestLine(q, 0, -1).
    void setQuestLine(std::int32_t q, std::int32_t level, std::int32_t place) override {
        quests[q].level = level;
        quests[q].place = place;
    }
    // Derives both numbers from the quest so that a mix-up shows: quest 9 gets level 109 and place
    // 209, which its row lists as 209, 109.
    void storeTablePlace(std::int32_t q) override { setQuestLine(q, 100 + q, 200 + q); }

    // Reads through count() and at() so that looking at a quest never adds it to the map; an
    // absent quest reads as a default one.
    FakeQuest get(std::int32_t q) const { return quests.count(q) ? quests.at(q) : FakeQuest{}; }
    std::map<std::int32_t, FakeQuest> quests;
};

// Records what an item asks of its hero. setCarried() takes no hero, yet its effects are read from
// this object, so the tests create the hero before they call it.
class QuestHero : public FakeHero {
  public:
    ItemQuests* quests() override { return &log; }
    // Kept apart from the speeches list, so a test can tell a line said through speakOnce from an
    // ordinary one.
    void speakOnce(int speech) override { onceSpeeches.push_back(speech); }
    void endGame() override { ++endings; }
    void openStarMap() override { ++starMaps; }
    // Reports success on each call, so when the treasure map's use() returns false the reason lies
    // in the item and not in the reveal.
    bool revealTreasurePlace() override {
        ++reveals;
        return true;
    }

    FakeQuests log;
    std::vector<int> onceSpeeches;
    int endings = 0, starMaps = 0, reveals = 0;
};

// The game in play on a difficulty while it lives.
struct DifficultyScope : ItemServices {
    // The destructor installs null and not the service that was there before, so two of these must
    // not be nested: the end of the inner one would leave the outer one uninstalled.
    explicit DifficultyScope(std::int32_t d) : difficulty(d) { install(this); }
    ~DifficultyScope() override { install(nullptr); }
    std::int32_t gameDifficulty() const override { return difficulty; }
    std::int32_t difficulty;
};

TEST(QuestItemTest, TakingEachItemMovesItsQuestAsItsStepSays) {
    struct Case {
        std::int32_t base;
        std::int32_t quest;
        FakeQuest before;
        FakeQuest after;  // extra -2: the item's id
        std::vector<int> speeches;
    };
    const Case cases[] = {
        {12, 25, {2, 0, -1}, {8, 0, -2}, {88}},
        {12, 25, {16, 0, -1}, {16, 0, -1}, {31}},
        {23, 16, {4, 6, -1}, {4, 7, -2}, {46}},
        {23, 16, {4, 8, -1}, {4, 8, -1}, {31}},
        {24, 8, {0, 0, -1}, {0, 0, -2}, {}},
        {28, 27, {2, 0, -1}, {4, 1, -2, -1, 0}, {}},
        {28, 27, {0, 0, -1}, {0, 0, -2}, {}},
        {28, 27, {16, 0, -1}, {16, 0, -1}, {31}},
        {29, 9, {2, 0, -1}, {8, 0, -2, 209, 109}, {}},
        {29, 9, {4, 0, -1}, {8, 0, -2}, {}},
        {29, 9, {16, 0, -1}, {16, 0, -1}, {31}},
        {30, 16, {4, 3, -1}, {4, 3, -2}, {95}},
        {30, 16, {4, 4, -1}, {4, 4, -1}, {31}},
        {31, 28, {2, 5, -1}, {4, 0, -1, -1, 0}, {}},
        {31, 28, {16, 5, -1}, {16, 5, -1}, {}},
        {32, 6, {2, 0, -1}, {8, 0, -2, 206, 106}, {}},
        {32, 6, {16, 0, -1}, {16, 0, -1}, {33}},
        {33, 18, {4, 0, -1}, {8, 0, -2}, {}},
        {33, 18, {16, 0, -1}, {16, 0, -1}, {31}},
        {37, 16, {0, 0, -1}, {4, 1, -2}, {78}},
        {37, 16, {4, 1, -1}, {4, 1, -2}, {78}},
        {37, 16, {4, 2, -1}, {4, 2, -1}, {31}},
        {141, 26, {4, 0, -1}, {4, 0, -2}, {}},
        {142, 22, {4, 2, -1}, {4, 3, -2}, {86}},
        {142, 22, {4, 3, -1}, {4, 3, -2}, {86}},
        {142, 22, {4, 4, -1}, {4, 4, -2}, {93}},
        {142, 22, {4, 1, -1}, {4, 1, -2}, {}},
        {142, 22, {16, 2, -1}, {16, 2, -1}, {31}},
        {143, 0, {}, {}, {20}},
        {144, 19, {4, 1, -1}, {4, 1, -2}, {}},
        {144, 19, {2, 1, -1}, {2, 1, -1}, {}},
        {144, 19, {4, 2, -1}, {4, 2, -1}, {31}},
    };
    // Each row gets a new hero, so neither the log nor the speeches carry over from the row
    // before.
    for (const Case& c : cases) {
        QuestHero hero;
        hero.log.quests[c.quest] = c.before;
        // The item starts on the ground, so setCarried() is a real entry into a container and runs
        // the quest step.
        QuestItem item(c.base, ITM_BASE::kPlacedOnGround);
        item.setCarried();
        const FakeQuest got = hero.log.get(c.quest);
        // The id is known once the item exists, so the table holds -2 as a marker and it is
        // replaced here.
        const std::int32_t wantExtra = c.after.extra == -2 ? item.entityId : c.after.extra;
        EXPECT_EQ(got.state, c.after.state) << c.base << " from " << c.before.state;
        EXPECT_EQ(got.stage, c.after.stage) << c.base << " from stage " << c.before.stage;
        EXPECT_EQ(got.extra, wantExtra) << c.base << " from " << c.before.state;
        EXPECT_EQ(got.place, c.after.place) << c.base;
        EXPECT_EQ(got.level, c.after.level) << c.base;
        EXPECT_EQ(hero.speeches, c.speeches) << c.base << " from " << c.before.state;
        // The item is carried even in the rows where its quest takes no step.
        EXPECT_TRUE(item.flags & ITM_BASE::kCarried);
    }
}

TEST(QuestItemTest, TheTreasureMapSaysItsLineOnceAndTheStarMapOnlyWhenSpoken) {
    QuestHero hero;
    // The same state and stage as a row of the table above that expects no ordinary speech; here
    // the line is looked for in the other list.
    hero.log.quests[19] = {4, 1, -1};
    QuestItem map(144, ITM_BASE::kPlacedOnGround);
    map.setCarried();
    EXPECT_EQ(hero.onceSpeeches, std::vector<int>{78});
    QuestItem stars(31, ITM_BASE::kPlacedOnGround);
    // Calls the step directly with false, the argument that asks for no speech, instead of going
    // through setCarried().
    stars.onAcquired(false);
    EXPECT_TRUE(hero.speeches.empty());
}

TEST(QuestItemTest, AnItemOfAnotherDifficultyTakesNoStep) {
    // Must be made before the scope below: an item takes its difficulty at construction, and this
    // one has to keep 0 while the game moves to 1.
    QuestItem tome(37, ITM_BASE::kPlacedOnGround);
    EXPECT_EQ(tome.difficulty, 0);
    DifficultyScope nightmare(1);
    QuestHero hero;
    tome.setCarried();
    EXPECT_EQ(hero.log.get(16).state, 0);
    EXPECT_TRUE(hero.speeches.empty());
    QuestItem made(37, ITM_BASE::kPlacedOnGround);
    EXPECT_EQ(made.difficulty, 1);
    // Index -1 gives the difficulty, while an ordinary index gives -1, meaning no affix.
    EXPECT_EQ(made.affixId(-1), 1);
    EXPECT_EQ(made.affixId(0), -1);
    made.setCarried();
    EXPECT_EQ(hero.log.get(16).state, 4);
}

TEST(QuestItemTest, ASaveLeavesOutWhatItsQuestNoLongerNeeds) {
    struct Case {
        std::int32_t base;
        std::int32_t quest;  // -1: none
        bool keptWhileOpen, keptWhenDone;
    };
    // Two rows stay true in both columns: the star map 31, kept even when its quest is done, and
    // base 100, which has no quest. Rows with false twice are left out whatever the quest's state.
    const Case cases[] = {
        {12, 25, true, false},   {13, 29, false, false},  {23, 16, true, false},
        {24, 8, false, false},   {28, 27, true, false},   {29, 9, true, false},
        {30, 16, true, false},   {31, 28, true, true},    {32, 6, true, false},
        {33, 18, true, false},   {37, 16, true, false},   {141, 26, false, false},
        {142, 22, true, false},  {143, -1, false, false}, {144, 19, true, false},
        {145, -1, false, false}, {100, -1, true, true},
    };
    for (const Case& c : cases) {
        for (bool done : {false, true}) {
            QuestHero hero;
            // Open is state 4 and done is 16. With quest -1 the log stays empty, so both passes
            // must give the same answer.
            if (c.quest >= 0) hero.log.quests[c.quest].state = done ? 16 : 4;
            QuestItem item(c.base, ITM_BASE::kPlacedCarried);
            ByteBuffer saved(kItemSlotSize, false);
            item.save(saved);
            const bool kept = done ? c.keptWhenDone : c.keptWhileOpen;
            // An item that is left out writes nothing, so the cursor still stands at 0.
            EXPECT_EQ(saved.cursor() > 0, kept) << c.base << (done ? " done" : " open");
            // The static check must agree with what save() did, since it answers the same question
            // without an item.
            EXPECT_EQ(QuestItem::keptInSave(c.base, &hero.log), kept) << c.base;
        }
    }
}

TEST(QuestItemTest, ARecordLoadsBackWithItsDifficultyAndTakesItsStepSilently) {
    ByteBuffer buffer(kItemSlotSize, false);
    {
        // The scope ends before the record is loaded, so the 2 read back can come only from the
        // record and not from the game in play.
        DifficultyScope hell(2);
        QuestItem stone(13, ITM_BASE::kPlacedCarried);
        // Uses saveRecord() because save() leaves item 13 out, as the table in the test before
        // shows, and would give nothing to load.
        stone.saveRecord(buffer);
    }
    EXPECT_EQ(buffer.data()[0], 7);
    // Writing left the cursor at the end of the record; loading reads from the cursor, so it is
    // set back first.
    buffer.setCursor(0);
    std::unique_ptr<ITM_BASE> loaded = loadItem(buffer);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->classCode(), QuestItem::kClassCode);
    EXPECT_EQ(static_cast<QuestItem&>(*loaded).difficulty, 2);
    EXPECT_TRUE(loaded->flags & ITM_BASE::kIdentified);

    QuestHero hero;
    // State 2 is where the star map's step has a visible effect: it starts quest 28, giving 4. A
    // quest already at 4 would not show whether loading ran the step.
    hero.log.quests[28].state = 2;
    ByteBuffer map(kItemSlotSize, false);
    QuestItem(31, ITM_BASE::kPlacedCarried).save(map);
    map.setCursor(0);
    loaded = loadItem(map);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(hero.log.get(28).state, 4) << "the step ran on loading";
    EXPECT_TRUE(hero.speeches.empty());
}

TEST(QuestItemTest, TheSoulstoneEndsTheGameAndCompletesTheDifficulty) {
    QuestHero hero;
    QuestItem stone(13, ITM_BASE::kPlacedCarried);
    EXPECT_TRUE(stone.use(hero));
    // Stops the test if there is no hit, since the next line takes the first element.
    ASSERT_EQ(hero.selfHits.size(), 1u);
    const ItemSelfHit& hit = hero.selfHits[0];
    EXPECT_EQ(hit.attackType, 2);
    EXPECT_EQ(hit.damageKinds, 0x1000);
    EXPECT_EQ(hit.amount, 1000000);
    EXPECT_EQ(hit.toHit, 16000);
    EXPECT_EQ(hit.attackerLevel, 255);
    EXPECT_EQ(hero.endings, 1);
    // Quest 29 was never set up, so it goes from the default 0 straight to 16.
    EXPECT_EQ(hero.log.get(29).state, 16);

    // A stone of a difficulty already won ends the game all the same.
    EXPECT_TRUE(stone.use(hero));
    EXPECT_EQ(hero.endings, 2);
    EXPECT_EQ(hero.selfHits.size(), 2u);
    EXPECT_EQ(hero.log.get(29).state, 16);
}

TEST(QuestItemTest, TheMapsOpenThePanelOrMarkThePlaceInTownOnly) {
    QuestHero hero;
    QuestItem stars(31, ITM_BASE::kPlacedCarried);
    EXPECT_FALSE(stars.use(hero)) << "the star map stays";
    EXPECT_EQ(hero.starMaps, 1);

    QuestItem map(144, ITM_BASE::kPlacedCarried);
    hero.log.quests[19] = {4, 1, -1};
    EXPECT_FALSE(map.use(hero));
    EXPECT_EQ(hero.speeches, std::vector<int>{13});
    EXPECT_EQ(hero.reveals, 0);
    hero.town = true;
    // In town the place is revealed, use() returns true and the quest goes from stage 1 to 2.
    EXPECT_TRUE(map.use(hero));
    EXPECT_EQ(hero.reveals, 1);
    EXPECT_EQ(hero.log.get(19).stage, 2);

    // Their quests done: the star map still opens; the treasure map, whose mark would set the
    // finished quest back to its stage 2, does nothing in town and says its line elsewhere.
    hero.log.quests[19] = {16, 3, -1};
    hero.log.quests[28].state = 16;
    EXPECT_FALSE(stars.use(hero));
    EXPECT_EQ(hero.starMaps, 2);
    EXPECT_FALSE(map.use(hero)) << "the treasure is found";
    EXPECT_EQ(hero.reveals, 1);
    EXPECT_EQ(hero.log.get(19).stage, 3);
    EXPECT_EQ(hero.log.get(19).state, 16);
    hero.town = false;
    EXPECT_FALSE(map.use(hero));
    // One 13 comes from the first try outside town and one from this last try; the refusal in town
    // between them added no line.
    EXPECT_EQ(hero.speeches, (std::vector<int>{13, 13}));
}

TEST(QuestItemTest, TheSymbolGivesThreePointsToEachAttributeOrFreePointsAtTheMaximum) {
    QuestHero hero;
    hero.maxima.fill(100);
    hero.base[itemstat::kMagic].value = 99;  // takes one point
    hero.base[itemstat::kVitality].value = 100;
    QuestItem symbol(145, ITM_BASE::kPlacedCarried);
    EXPECT_TRUE(symbol.use(hero));
    EXPECT_EQ(hero.base[itemstat::kStrength].value, 3);
    EXPECT_EQ(hero.base[itemstat::kMagic].value, 100);
    EXPECT_EQ(hero.base[itemstat::kDexterity].value, 3);
    EXPECT_EQ(hero.base[itemstat::kVitality].value, 100);
    // Four attributes at 3 points make 12. Strength and dexterity take 3 each and magic takes 1 up
    // to its maximum of 100, which is 7, so 5 become free points.
    EXPECT_EQ(hero.base[itemstat::kFreePoints].value, 12 - 7);
    QuestItem rock(29, ITM_BASE::kPlacedCarried);
    // An item without a right click action returns false.
    EXPECT_FALSE(rock.use(hero));
}

TEST(QuestItemTest, ThePopupNamesTheItemAsAQuestItemWithItsUse) {
    struct Case {
        std::int32_t base;
        std::vector<ItemInfoLine> tail;
    };
    // The tail holds the lines after the name and "QUEST ITEM". Item 32 has no use to explain, so
    // its popup is those two lines alone.
    const Case cases[] = {
        {13,
         {{"RIGHT CLICK TO COMPLETE GAME", -18, 0}, {"ONLY AVAILABLE IN CURRENT GAME", -18, 2}}},
        {144, {{"RIGHT CLICK TO SHOW HIDDEN", -18, 0}, {"LOCATION ON YOUR MINIMAP", -18, 0}}},
        {145,
         {{"RIGHT CLICK TO ADD 3 POINTS", -18, 0},
          {"TO ALL CHARACTER BASE ATTRIBUTES", -18, 0},
          {"ONLY AVAILABLE IN CURRENT GAME", -18, 2}}},
        {32, {}},
    };
    for (const Case& c : cases) {
        QuestItem item(c.base, ITM_BASE::kPlacedCarried);
        ItemInfoLines lines;
        ASSERT_TRUE(item.describe(lines));
        std::string name;
        item.name(name);
        // Checked with ASSERT because the lines are then read by index up to this size.
        ASSERT_EQ(lines.size(), 2 + c.tail.size()) << c.base;
        EXPECT_EQ(lines[0].text, name);
        EXPECT_EQ(lines[0].lineId, -21);
        EXPECT_EQ(lines[0].colour, 4);
        EXPECT_EQ(lines[1].text, "QUEST ITEM");
        EXPECT_EQ(lines[1].lineId, -18);
        EXPECT_EQ(lines[1].colour, 4);
        for (std::size_t i = 0; i < c.tail.size(); ++i) {
            EXPECT_EQ(lines[2 + i].text, c.tail[i].text) << c.base;
            EXPECT_EQ(lines[2 + i].lineId, -18);
            EXPECT_EQ(lines[2 + i].colour, c.tail[i].colour) << c.base;
        }
    }
    std::string name;
    QuestItem(32, ITM_BASE::kPlacedCarried).name(name);
    EXPECT_EQ(name, "TAVERN'S SIGN");
}

TEST(QuestItemTest, TheMagicRockStandsOnItsPedestalWithoutFalling) {
    QuestItem rock(29, ITM_BASE::kPlacedCarried);
    rock.startDrop();
    EXPECT_TRUE(rock.flags & ITM_BASE::kOnGround);
    EXPECT_FALSE(rock.flags & ITM_BASE::kFlying);
    EXPECT_EQ(rock.drawLayer(), 2);
    // The sign is the ordinary case to compare with: it flies when dropped and is drawn on layer
    // 3, where the rock lies at once on layer 2.
    QuestItem sign(32, ITM_BASE::kPlacedCarried);
    sign.startDrop();
    EXPECT_TRUE(sign.flags & ITM_BASE::kFlying);
    EXPECT_EQ(sign.drawLayer(), 3);
    EXPECT_EQ(sign.labelKind(), 3);
}

TEST(QuestItemTest, EquippingTwiceOrUnequippingWhatIsNotWornIsRefused) {
    QuestHero hero;
    QuestItem item(32, ITM_BASE::kPlacedCarried);
    // The order matters: the first call meets an item not yet worn, and the second equip() meets
    // one already worn.
    EXPECT_FALSE(item.unequip(hero));
    EXPECT_TRUE(item.equip(hero));
    EXPECT_FALSE(item.equip(hero));
    EXPECT_TRUE(item.unequip(hero));
    EXPECT_FALSE(item.flags & ITM_BASE::kEquipped);
}

}  // namespace
