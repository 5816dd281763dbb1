// The real program on the data kit: a warrior whose saved backpack holds a unique ring and two
// pieces of one set (a ring and an amulet) puts them on from the inventory panel; the character
// file saved at the exit shows in its summary the attribute totals the items' saved properties
// and the set's bonus for two pieces give. After a restart the amulet is taken off again, and
// the next save shows the totals without the set's bonus.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CarryRun.h"
#include "common/Random.h"
#include "itemdata/ItemSetTables.h"
#include "items/SetItem.h"
#include "items/UniqueItem.h"

namespace {

using Inv = PlayerInventory;

constexpr std::int32_t kBramble = 5;  // a unique ring: vitality among its four
constexpr std::int32_t kAngelicHalo = 2, kAngelicWings = 3;  // ring and amulet of set 0
constexpr std::int32_t kAngelicRaiment = 0;
constexpr std::int32_t kRaisedLevel = 12;
// Backpack cells (row 1, columns 5 to 7) the three lie in, by their slots.
constexpr int kFirstCell = 15;

struct Attributes {
    std::int32_t strength = 0, magic = 0, dexterity = 0, vitality = 0;
};

class UniqueSetItemsRunTest : public e2e::CarryRun {
  protected:
    // The four totals of the file's summary.
    Attributes summary() const {
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        if (!file.loadFile(dir.file(e2e::kHeroFile))) return {};
        file.setCursor(savelayout::sectionOffset(savelayout::kHeaderSection) + 2 * 4);
        Attributes a;
        a.strength = file.readInt32();
        a.magic = file.readInt32();
        a.dexterity = file.readInt32();
        a.vitality = file.readInt32();
        return a;
    }
    CharacterRecord record() const {
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        file.loadFile(dir.file(e2e::kHeroFile));
        file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        return CharacterRecord::read(file);
    }
    std::uint32_t equipmentSlot(Inv::EquipSlot slot) const {
        return savelayout::sectionOffset(savelayout::kEquipmentSection) +
               kItemSlotSize * std::uint32_t(slot);
    }

    // What the worn items of the file give the four attributes by the rules of their codes:
    // codes 1 strength, 2 magic, 3 dexterity, 4 vitality and 5 all four alike, in both
    // numberings; a set piece's own only from the pieces they need, and the set's bonus for the
    // pieces worn.
    Attributes expectedTotals() const {
        const CharacterRecord base = record();
        std::array<std::int32_t, 6> add{};
        auto give = [&add](int code, std::int32_t value) {
            if (code >= 1 && code <= 5) add[std::size_t(code)] += value;
        };
        int pieces = 0;
        for (Inv::EquipSlot slot : {Inv::kRing2, Inv::kAmulet})
            pieces += savedItem(equipmentSlot(slot)) != nullptr;
        for (Inv::EquipSlot slot : {Inv::kRing1, Inv::kRing2, Inv::kAmulet}) {
            std::unique_ptr<ITM_BASE> item = savedItem(equipmentSlot(slot));
            if (auto* unique = dynamic_cast<UniqueItem*>(item.get())) {
                for (const auto& p : unique->properties()) give(p.code, p.value);
            } else if (auto* piece = dynamic_cast<SetItem*>(item.get())) {
                for (int k = 0; k < SetItem::kPropertyCount; ++k)
                    if (piece->piecesNeeded(k) <= pieces)
                        give(piece->property(k).code, piece->property(k).value);
            }
        }
        const itemdata::ItemSetRecord& set = itemdata::itemSet(kAngelicRaiment);
        if (pieces > 0 && pieces < set.pieceCount) {
            for (const itemdata::SetProperty& bonus : set.partialBonuses)
                if (bonus.code != 0 && bonus.piecesNeeded <= pieces) give(bonus.code, bonus.value);
        }
        Attributes a;
        a.strength = base.strength + add[1] + add[5];
        a.magic = base.magic + add[2] + add[5];
        a.dexterity = base.dexterity + add[3] + add[5];
        a.vitality = base.vitality + add[4] + add[5];
        return a;
    }

    void clickCell(int slot) {
        const Rect r = InventoryPanel::cellRect(slot / 10, slot % 10);
        clickAt(e2e::kDockX + r.x + r.width / 2, e2e::kDockY + r.y + r.height / 2);
    }
    void clickPlace(Inv::EquipSlot slot) {
        const Rect& r = InventoryPanel::placeRect(slot);
        clickAt(e2e::kDockX + r.x + r.width / 2, e2e::kDockY + r.y + r.height / 2);
    }
};

void expectTotals(const Attributes& got, const Attributes& want, const char* when) {
    EXPECT_EQ(got.strength, want.strength) << when;
    EXPECT_EQ(got.magic, want.magic) << when;
    EXPECT_EQ(got.dexterity, want.dexterity) << when;
    EXPECT_EQ(got.vitality, want.vitality) << when;
}

TEST_F(UniqueSetItemsRunTest, AUniqueAndTwoSetPiecesWornGiveTheirStatsAndOneTakenOffItsSetBonus) {
    crt::srand(21);
    const UniqueItem ring(ITM_BASE::kPlacedCarried, kBramble, true, true);
    const SetItem halo(ITM_BASE::kPlacedCarried, kAngelicHalo, true, true);
    const SetItem wings(ITM_BASE::kPlacedCarried, kAngelicWings, true, true);
    savedWarriorChanged([&](ByteBuffer& file) {
        file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        CharacterRecord hero = CharacterRecord::read(file);
        // High enough for the three items' level requirements.
        hero.level = kRaisedLevel;
        hero.experience = experience::levelEnd(kRaisedLevel - 1);
        hero.nextLevelExperience = experience::levelEnd(kRaisedLevel);
        file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        hero.write(file);
        const ITM_BASE* items[] = {&ring, &halo, &wings};
        for (int i = 0; i < 3; ++i) {
            const std::uint32_t at = savelayout::sectionOffset(savelayout::kBackpackSection) +
                                     kItemSlotSize * std::uint32_t(kFirstCell + i);
            if (file.data()[at] != 0) return false;
            file.setCursor(at);
            items[i]->save(file);
        }
        return true;
    });
    if (HasFatalFailure()) return;
    const CharacterRecord before = record();

    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, true))) << log();
    clickCell(kFirstCell);
    clickPlace(Inv::kRing1);
    clickCell(kFirstCell + 1);
    clickPlace(Inv::kRing2);
    clickCell(kFirstCell + 2);
    clickPlace(Inv::kAmulet);
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, false))) << log();
    exitThroughGameMenu();
    if (HasFatalFailure()) return;

    std::unique_ptr<ITM_BASE> worn = savedItem(equipmentSlot(Inv::kRing1));
    ASSERT_NE(dynamic_cast<UniqueItem*>(worn.get()), nullptr) << "the unique ring is worn";
    ASSERT_NE(dynamic_cast<SetItem*>(savedItem(equipmentSlot(Inv::kRing2)).get()), nullptr);
    ASSERT_NE(dynamic_cast<SetItem*>(savedItem(equipmentSlot(Inv::kAmulet)).get()), nullptr);
    const Attributes both = expectedTotals();
    // The set's bonus for two pieces is dexterity 10: the totals are above the bases by it.
    EXPECT_GE(both.dexterity, before.dexterity + 10);
    expectTotals(summary(), both, "a unique and two pieces worn");

    // The amulet taken off into the backpack: the set's bonus goes with it.
    loadHeroIntoTown();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, true))) << log();
    clickPlace(Inv::kAmulet);
    clickCell(kFirstCell + 2);
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, false))) << log();
    exitThroughGameMenu();
    if (HasFatalFailure()) return;
    EXPECT_EQ(savedItem(equipmentSlot(Inv::kAmulet)), nullptr) << "the amulet is taken off";
    const Attributes one = expectedTotals();
    EXPECT_EQ(one.dexterity, both.dexterity - 10);
    expectTotals(summary(), one, "one piece taken off");
}

}  // namespace
