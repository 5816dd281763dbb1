// Set items: the properties that act by the pieces of the set worn, the set numbering of their
// codes, the popup's set block, the piece counted once, and the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "InfoLines.h"
#include "ItemDoubles.h"
#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "items/ItemDatabase.h"
#include "items/ItemLoader.h"
#include "items/LootManager.h"
#include "items/SetItem.h"
#include "support/DynamicType.h"

namespace {

using itemprop::ItemProperty;
using itemtest::FakeHero;

// From byte 39 each property takes six bytes: the code, two 16-bit values and the pieces it needs.
// The record ends at 81, so 42 bytes hold seven of them.
constexpr std::uint32_t kSetPropertiesAt = 39;
constexpr std::uint32_t kSetRecordSize = 81;
// Ids of set item rows. The four belong to set 0, whose count the tests read with
// setPieceCount(0).
constexpr std::int32_t kAngelicMantle = 0, kAngelicHalo = 2, kAngelicWings = 3, kAngelicSickle = 1;
// Indexes into the hero's base and bonus tables, not property codes.
constexpr int kArmourEntry = 16, kFireResistanceEntry = 11, kBlockChanceEntry = 20,
              kHitRecoveryEntry = 18;

// One property as the record holds it, with the number of worn pieces from which it acts. A 0
// makes it act from the first piece.
struct GivenProperty {
    ItemProperty property;
    std::int32_t piecesNeeded;
};

// A piece of the id read from a record whose properties are the ones given.
std::unique_ptr<SetItem> pieceWith(std::int32_t setItemId, std::vector<GivenProperty> given) {
    // A real piece is saved first, so the bytes before the properties are valid and only the
    // property block is replaced.
    SetItem made(ITM_BASE::kPlacedCarried, setItemId, true, true);
    ByteBuffer record(kItemSlotSize, false);
    made.save(record);
    // The list is brought to exactly the record's number of properties. Without the padding, the
    // later slots would keep the table row's own properties and disturb the test.
    given.resize(SetItem::kPropertyCount);
    record.setCursor(kSetPropertiesAt);
    for (const GivenProperty& g : given) {
        record.writeByte(static_cast<std::uint8_t>(g.property.code));
        // A negative value survives the narrowing as a 16-bit number, provided it fits that range.
        record.writeInt16(static_cast<std::int16_t>(g.property.value));
        record.writeInt16(static_cast<std::int16_t>(g.property.value2));
        record.writeByte(static_cast<std::uint8_t>(g.piecesNeeded));
    }
    // Loading reads from the cursor, which stands after the last property written, so it has to go
    // back to the start.
    record.setCursor(0);
    std::unique_ptr<ITM_BASE> item = loadItem(record);
    EXPECT_EQ(testsupport::dynamicType(*item), typeid(SetItem));
    // Ownership passes from the base pointer to the new one. The cast relies on the type checked
    // on the line before.
    return std::unique_ptr<SetItem>(static_cast<SetItem*>(item.release()));
}

// Gives the texts with an id of at least firstId, in popup order. Lines such as the name have
// negative ids, so a firstId above the last property's leaves just the set block.
std::vector<std::string> textsFrom(const ItemInfoLines& lines, std::int32_t firstId) {
    std::vector<std::string> texts;
    for (const ItemInfoLine& line : lines)
        if (line.lineId >= firstId) texts.push_back(line.text);
    return texts;
}

class SetItemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The loot manager is shared by the whole process and loading a piece marks it there, so
        // the marks are cleared before and after each test.
        LootManager::instance().droppedSetItems.clear();
        hero.base[itemstat::kLevel].value = 12;
    }
    void TearDown() override { LootManager::instance().droppedSetItems.clear(); }

    // Members are built in this order, so the services exist before the hero and outlive him.
    itemtest::RecordingServices services;
    FakeHero hero;
};

TEST_F(SetItemTest, ThePropertiesOfAPieceJoinAsMorePiecesOfItsSetAreWorn) {
    crt::srand(7);
    SetItem mantle(ITM_BASE::kPlacedCarried, kAngelicMantle, true, true);
    SetItem halo(ITM_BASE::kPlacedCarried, kAngelicHalo, true, true);
    SetItem wings(ITM_BASE::kPlacedCarried, kAngelicWings, true, true);
    ASSERT_TRUE(mantle.equip(hero));
    EXPECT_EQ(mantle.wornPieces(), 1);
    // The mantle's own armour is taken as it comes, and the later check looks just at the 25 the
    // second piece adds to it.
    const std::int32_t armourAlone = hero.bonus[kArmourEntry].value;
    EXPECT_EQ(hero.bonus[kFireResistanceEntry].value, 0);
    ItemInfoLines lines;
    mantle.describe(lines);
    // Line ids of properties are their slots. With one piece worn, slots 0 to 2 show and slot 3 is
    // left out.
    EXPECT_NE(itemtest::lineWithId(lines, 2), nullptr);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const ItemInfoLine& l) { return l.text == "INCREASED ARMOR: 25"; }),
              0)
        << "needs two pieces";

    // The second piece: the mantle's re-check gives it its fourth property.
    ASSERT_TRUE(halo.equip(hero));
    EXPECT_EQ(halo.wornPieces(), 2);
    mantle.refresh(hero);
    EXPECT_EQ(mantle.wornPieces(), 2);
    EXPECT_EQ(hero.bonus[kArmourEntry].value, armourAlone + 25);
    mantle.describe(lines);
    ASSERT_NE(itemtest::lineWithId(lines, 3), nullptr);
    EXPECT_EQ(itemtest::lineWithId(lines, 3)->text, "INCREASED ARMOR: 25");
    // A property that waits for more pieces has colour 8, while slot 0, which acts from the first
    // piece, has colour 3.
    EXPECT_EQ(itemtest::lineWithId(lines, 3)->colour, 8);
    EXPECT_EQ(itemtest::lineWithId(lines, 0)->colour, 3);

    ASSERT_TRUE(wings.equip(hero));
    mantle.refresh(hero);
    EXPECT_EQ(mantle.wornPieces(), 3);
    EXPECT_EQ(hero.bonus[kFireResistanceEntry].value, 50);

    // The mantle was worn at a count of one and comes off at a lower count than its highest, so it
    // must take back what it really gave. After each removal the pieces still worn are refreshed,
    // to give up the properties their new count no longer reaches.
    for (SetItem* piece : {&wings, &mantle, &halo}) {
        piece->unequip(hero);
        for (SetItem* other : {&mantle, &halo, &wings}) {
            if (other->flags & ITM_BASE::kEquipped) other->refresh(hero);
        }
    }
    EXPECT_EQ(hero.setPieceCount(0), 0);
    // Both halves of each of the 78 entries are checked, so a bonus taken from the wrong entry or
    // taken twice shows up as well as one left behind.
    for (int entry = 0; entry < 78; ++entry) {
        EXPECT_EQ(hero.bonus[entry].value, 0) << entry;
        EXPECT_EQ(hero.bonus[entry].value2, 0) << entry;
    }
}

TEST_F(SetItemTest, TheSetNumberingGivesCode24TheChanceToBlock) {
    // In the set numbering, blocking is code 24, while unique items use 54 for it. The piece must
    // keep its own numbering when it is shown, worn and described.
    auto shield = pieceWith(42, {{{24, 10, 0}, 0}});  // "ISENHART'S PARRY"
    StatQuery block;
    shield->blockOrSpeed(block);
    EXPECT_EQ(block.mode, 2);
    EXPECT_EQ(block.value, itemdb::baseRecord(shield->baseId).speedOrBlock + 10);
    const std::int32_t baseBlock = hero.base[kBlockChanceEntry].value;
    shield->equip(hero);
    EXPECT_EQ(hero.bonus[kBlockChanceEntry].value, 10);
    // The shield's own chance goes to the hero's base entry and the property's 10 to the bonus
    // entry, so the two are checked apart.
    EXPECT_EQ(hero.base[kBlockChanceEntry].value,
              baseBlock + itemdb::baseRecord(shield->baseId).speedOrBlock);
    // Set items give hit recovery to code 25. If code 24 were read by the wrong table, the 10
    // could land here.
    EXPECT_EQ(hero.bonus[kHitRecoveryEntry].value, 0);
    ItemInfoLines lines;
    shield->describe(lines);
    ASSERT_NE(itemtest::lineWithId(lines, 0), nullptr);
    EXPECT_EQ(itemtest::lineWithId(lines, 0)->text, "+10% INCREASED CHANCE OF BLOCKING");
    shield->unequip(hero);
    EXPECT_EQ(hero.bonus[kBlockChanceEntry].value, 0);
}

TEST_F(SetItemTest, AWornPiecesPopupListsItsSetAndTheBonusesItsCountReaches) {
    SetItem mantle(ITM_BASE::kPlacedCarried, kAngelicMantle, true, true);
    SetItem halo(ITM_BASE::kPlacedCarried, kAngelicHalo, true, true);
    SetItem wings(ITM_BASE::kPlacedCarried, kAngelicWings, true, true);
    SetItem sickle(ITM_BASE::kPlacedCarried, kAngelicSickle, true, true);
    ItemInfoLines lines;
    mantle.describe(lines);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const ItemInfoLine& l) {
                                return l.text.find("ANGELIC RAIMENT") != std::string::npos;
                            }),
              0)
        << "a piece not worn shows no set block";

    mantle.equip(hero);
    halo.equip(hero);
    // The refresh makes the mantle take the new count, which its popup then shows as 2 OF 4.
    mantle.refresh(hero);
    mantle.describe(lines);
    // After the four shown properties (line ids 0..3): the empty line, the count, the bonus of
    // two pieces; the mana bonus needs three.
    EXPECT_EQ(textsFrom(lines, 4),
              (std::vector<std::string>{"", "ANGELIC RAIMENT (2 OF 4)", "+10 TO DEXTERITY"}));
    EXPECT_EQ(itemtest::lineWithId(lines, 6)->colour, 8);

    wings.equip(hero);
    sickle.equip(hero);
    mantle.refresh(hero);
    mantle.describe(lines);
    // The set block starts one id later than before, because the mantle's fire resistance, which
    // needs three pieces, now takes id 4.
    EXPECT_EQ(textsFrom(lines, 5),
              (std::vector<std::string>{"", "ANGELIC RAIMENT (4 OF 4)", "RESIST ALL : +25%",
                                        "REGENERATES 3 MANA PER 5 SEC", "+10 TO DEXTERITY",
                                        "MANA : +50", "+40% CHANCE OF GETTING MAGIC ITEMS"}));
    // Id 7 is the RESIST ALL line. Its colour 4 sets it apart from the two-piece bonus, which had
    // 8.
    EXPECT_EQ(itemtest::lineWithId(lines, 7)->colour, 4);
    for (SetItem* piece : {&mantle, &halo, &wings, &sickle}) piece->unequip(hero);
}

TEST_F(SetItemTest, ASecondItemOfAWornPieceCountsNothing) {
    SetItem first(ITM_BASE::kPlacedCarried, kAngelicMantle, true, true);
    SetItem second(ITM_BASE::kPlacedCarried, kAngelicMantle, true, true);
    first.equip(hero);
    second.equip(hero);
    // Both items are row 0, so the second one is a duplicate. It gets a count of 0 for itself and
    // must leave the hero's count alone when worn and when taken off.
    EXPECT_EQ(second.wornPieces(), 0);
    EXPECT_EQ(hero.setPieceCount(0), 1);
    second.unequip(hero);
    EXPECT_EQ(hero.setPieceCount(0), 1) << "taken off, it leaves the first's piece counted";
    first.unequip(hero);
    EXPECT_EQ(hero.setPieceCount(0), 0);
}

TEST_F(SetItemTest, APieceIsNamedAndPricedByItsRowOnceIdentified) {
    crt::srand(2);
    SetItem crusher(ITM_BASE::kPlacedCarried, 54, false, false);
    EXPECT_EQ(crusher.baseId, 137) << "TANCRED'S CRUSHER";
    std::string name;
    crusher.name(name);
    EXPECT_EQ(name, itemdb::baseName(137));
    // Until it is identified, the piece has the name and the price of its plain base.
    EXPECT_EQ(crusher.value(), itemdb::baseRecord(137).price);
    crusher.identify();
    crusher.name(name);
    EXPECT_EQ(name, "TANCRED'S CRUSHER");
    crusher.categoryText(name);
    EXPECT_EQ(name, "SET ITEM");
    EXPECT_EQ(crusher.labelKind(), 4);
    EXPECT_EQ(crusher.tooltipNameColour(), 8);
    const itemdata::SetItemRecord& rec = itemdb::setItemRecord(54);
    int count = 0;
    // Code 0 marks an empty slot, which adds nothing to the price.
    for (const itemdata::SetProperty& p : rec.properties) count += p.code != 0 ? 1 : 0;
    const std::int32_t price = itemdb::baseRecord(137).price;
    // Dividing by 60.0 keeps the fraction. A level 30 row with four properties would be worth 1.5
    // x (4 + 12) = 24 base prices, and what is left after the point is dropped at the end.
    EXPECT_EQ(crusher.value(),
              static_cast<std::int32_t>((rec.level / 60.0 + 1) * (price * (count + 12.0))));
}

TEST_F(SetItemTest, ItsRecordComesBackByteForByteAndMarksThePieceDropped) {
    crt::srand(5);
    SetItem made(ITM_BASE::kPlacedCarried, 17, true, false);  // "CATHAN'S RULE"
    ByteBuffer record(kItemSlotSize, false);
    made.save(record);
    // The cursor shows how much the piece really wrote, which is less than what the comparison
    // below covers.
    EXPECT_EQ(record.cursor(), kSetRecordSize);
    record.setCursor(0);
    std::unique_ptr<ITM_BASE> loaded = loadItem(record);
    ASSERT_EQ(testsupport::dynamicType(*loaded), typeid(SetItem));
    const auto& piece = static_cast<const SetItem&>(*loaded);
    EXPECT_EQ(piece.setId(), 4);
    EXPECT_EQ(piece.piecesNeeded(6), 4);
    // Reading the record is what marks the piece, by its row id 17 and not by its set id 4.
    EXPECT_EQ(LootManager::instance().droppedSetItems.count(17), 1u);
    ByteBuffer again(kItemSlotSize, false);
    loaded->save(again);
    // The whole slot is compared, including the bytes after the record's end.
    EXPECT_TRUE(std::equal(record.data(), record.data() + kItemSlotSize, again.data()));
}

}  // namespace
