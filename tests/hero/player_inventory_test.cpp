// The hero's inventory: automatic equipping, the requirement re-check, the weapon-set swap,
// durability wear, the cursor item and the four saved sections.
#include <gtest/gtest.h>

#include <string>

#include "../items/BaseItemIds.h"
#include "../items/CarriedGear.h"
#include "CarriedItems.h"
#include "CarryingHost.h"
#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "common/SaveLayout.h"
#include "hero/PlayerInventory.h"
#include "items/EquipmentItem.h"
#include "items/GoldItem.h"
#include "items/PotionItem.h"

namespace {

using Inv = PlayerInventory;
using namespace baseitem;

using itemtest::gear;
// Exercises a PlayerInventory joined to a host double that stands in for the hero, holding his
// stats and logging cursor changes, break sounds, scroll counts and closed popups. Ownership moves
// by unique_ptr, so the tests keep raw pointers to follow a piece once it is handed over. Lying in
// a slot and being in effect are separate states: a worn piece may have kEquipped clear, and its
// bonuses then do not count. The helper here reads that flag and answers false for an empty slot.
// Wear is driven by scripted draws, and saving goes through one buffer into a second inventory.
bool active(const ITM_BASE* item) {
    return item && (item->flags & ITM_BASE::kEquipped);
}

class InventoryTest : public ::testing::Test {
  protected:
    // The inventory comes first because the host is built on a reference to it, and members are
    // constructed in the order they are declared.
    Inv inv;
    carrytest::Host host{inv};
};

// The order of the list matters: the first ring takes kRing1 and only the second goes to kRing2.
// Each success empties the caller's pointer, while a refusal leaves the item with the caller.
TEST_F(InventoryTest, AutoEquipPutsEachKindIntoItsFreeSlotOnly) {
    struct Case {
        std::int32_t base;
        Inv::EquipSlot slot;
    };
    for (Case c : {Case{kRing, Inv::kRing1}, Case{kRing, Inv::kRing2}, Case{kCap, Inv::kHelm},
                   Case{kQuilted, Inv::kArmour}, Case{kSash, Inv::kBelt},
                   Case{kShortSword, Inv::kMainHand}, Case{kBuckler, Inv::kOffHand}}) {
        std::unique_ptr<ITM_BASE> item = gear(c.base);
        // Taken beforehand, because autoEquip moves the item out of the unique_ptr.
        ITM_BASE* raw = item.get();
        ASSERT_TRUE(inv.autoEquip(item)) << c.base;
        EXPECT_EQ(item, nullptr);
        EXPECT_EQ(inv.equipped(c.slot), raw) << c.base;
        EXPECT_TRUE(active(raw)) << c.base;
        // Worn pieces are registered by id with the backpack although they fill none of its cells;
        // repair relies on this to reach them.
        EXPECT_EQ(inv.backpack.registeredItem(raw->entityId), raw);
    }
    EXPECT_EQ(host.stats().beltRows, 1);  // the sash opened its row
    // With every slot taken, one more piece of each kind is refused, a third ring included.
    for (std::int32_t base : {kRing, kCap, kQuilted, kSash, kShortSword, kBuckler}) {
        std::unique_ptr<ITM_BASE> item = gear(base);
        EXPECT_FALSE(inv.autoEquip(item)) << base;
        EXPECT_NE(item, nullptr);
    }
    // A potion fits no equipment slot, so it is refused for its kind and not for lack of room.
    std::unique_ptr<ITM_BASE> potion = std::make_unique<PotionItem>(0, 1);
    EXPECT_FALSE(inv.autoEquip(potion));
}

TEST_F(InventoryTest, AnOccupiedSlotRefusesAndTheWornItemKeepsItsBonuses) {
    inv.equip(Inv::kArmour, gear(kQuilted));
    ITM_BASE* worn = inv.equipped(Inv::kArmour);
    std::int32_t armour = host.stats().bonus[itemstat::kArmour].value;
    ASSERT_GT(armour, 0);
    // equip hands a refused piece back to the caller instead of exchanging it with the worn one.
    std::unique_ptr<ITM_BASE> back = inv.equip(Inv::kArmour, gear(kQuilted));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(inv.equipped(Inv::kArmour), worn);
    EXPECT_EQ(host.stats().bonus[itemstat::kArmour].value, armour);
    std::unique_ptr<ITM_BASE> off = inv.unequip(Inv::kArmour);
    // The armour was the only source of this bonus, so taking it off has to bring the sum back to
    // exactly zero.
    EXPECT_EQ(host.stats().bonus[itemstat::kArmour].value, 0);
    EXPECT_FALSE(active(off.get()));
}

TEST_F(InventoryTest, RepairAndRechargeReachWornAndBeltItemsThroughTheItemMap) {
    inv.equip(Inv::kHelm, gear(kCap));
    ASSERT_TRUE(inv.backpack.place(gear(kQuilted), 0, 0));
    ITM_BASE* helm = inv.equipped(Inv::kHelm);
    ITM_BASE* armour = inv.backpack.itemAt(0, 0);
    // New pieces are at full durability and cost nothing to repair.
    EXPECT_EQ(inv.backpack.repairCost(), 0);
    helm->durability = 1;
    armour->durability = 2;
    // The backpack's total includes the worn helm, which lies in no cell and is found through its
    // registration.
    EXPECT_EQ(inv.backpack.repairCost(), helm->repairCost() + armour->repairCost());
    EXPECT_GT(inv.backpack.repairCost(), 0);
    std::vector<ITM_BASE*> damaged;
    inv.collectDamaged(damaged);
    EXPECT_EQ(damaged, (std::vector<ITM_BASE*>{armour, helm}));  // backpack first
    inv.backpack.repairAll();
    EXPECT_EQ(helm->durability, helm->maxDurability);
    EXPECT_EQ(armour->durability, armour->maxDurability);
}

TEST_F(InventoryTest, TwoHandedWeaponsAndShieldsNeverShareTheHands) {
    std::unique_ptr<ITM_BASE> shield = gear(kBuckler);
    ASSERT_TRUE(inv.autoEquip(shield));
    std::unique_ptr<ITM_BASE> axe = gear(kSmallAxe);
    EXPECT_FALSE(inv.autoEquip(axe));  // the off hand is taken
    inv.unequip(Inv::kOffHand);
    // The same axe as before: the refusal left it in the caller's pointer, and with the off hand
    // free it now goes on.
    ASSERT_TRUE(inv.autoEquip(axe));
    std::unique_ptr<ITM_BASE> second = gear(kBuckler);
    EXPECT_FALSE(inv.autoEquip(second));  // beside a two-handed weapon
    // Taking something off an empty slot gives null, not an error.
    EXPECT_EQ(inv.unequip(Inv::kHelm), nullptr);
}

TEST_F(InventoryTest, RecheckTakesOffWhatFailsAndRestartsSoLaterItemsFollow) {
    itemtest::FakeHero& hero = host.stats();
    hero.base[itemstat::kStrength].value = 0;
    // Dexterity is set high so that strength alone decides the outcome.
    hero.base[itemstat::kDexterity].value = 100;
    inv.equip(Inv::kMainHand, gear(kShortSword));
    // A piece whose requirement is not met is still accepted into the slot, but stays out of
    // effect until a re-check finds the hero strong enough.
    EXPECT_FALSE(active(inv.equipped(Inv::kMainHand)));  // strength 7 not met
    // Exactly the required strength is enough; one point less, below, takes the sword out of
    // effect again without removing it from its slot.
    hero.base[itemstat::kStrength].value = 7;
    inv.recheckEquipment();
    EXPECT_TRUE(active(inv.equipped(Inv::kMainHand)));
    hero.base[itemstat::kStrength].value = 6;
    inv.recheckEquipment();
    EXPECT_FALSE(active(inv.equipped(Inv::kMainHand)));
    // A broken helm stays off through every re-check while the slots after it are still tested.
    std::unique_ptr<ITM_BASE> helm = gear(kCap);
    // Durability 0 keeps the helm out of effect even at strength 50, where every requirement here
    // is met.
    helm->durability = 0;
    inv.equip(Inv::kHelm, std::move(helm));
    hero.base[itemstat::kStrength].value = 50;
    inv.recheckEquipment();
    EXPECT_FALSE(active(inv.equipped(Inv::kHelm)));
    EXPECT_TRUE(active(inv.equipped(Inv::kMainHand)));
}

// A ring whose own bonus breaks its requirement would put itself on and off for ever.
class SelfDefeatingRing : public EquipmentItem {
  public:
    SelfDefeatingRing() : EquipmentItem(kRing, kPlacedCarried, true) {}
    std::int32_t strengthRequirement() const override { return 10; }
    void applyBonuses(ItemUser& hero) override {
        hero.addToStat(itemstat::kStrength, false, -5, 0);
    }
    void removeBonuses(ItemUser& hero) override {
        hero.addToStat(itemstat::kStrength, false, 5, 0);
    }
};

TEST_F(InventoryTest, RecheckEndsWhenAnItemsBonusBreaksItsOwnRequirement) {
    host.stats().base[itemstat::kStrength].value = 12;
    inv.equip(Inv::kRing1, std::make_unique<SelfDefeatingRing>());
    // The loop has to settle with the ring out of effect, and the -5 and +5 must have been applied
    // equally often, leaving no remainder in the bonus.
    EXPECT_FALSE(active(inv.equipped(Inv::kRing1)));
    EXPECT_EQ(host.stats().bonus[itemstat::kStrength].value, 0);
}

TEST_F(InventoryTest, WeaponSwapExchangesTheHandsUnlessTheHeroIsBusy) {
    inv.equip(Inv::kMainHand, gear(kShortSword));
    inv.equip(Inv::kOffHand, gear(kBuckler));
    ITM_BASE* sword = inv.equipped(Inv::kMainHand);
    host.busy = true;
    EXPECT_FALSE(inv.swapWeaponSets());
    // The popup is closed even though the swap itself is refused, so the call has an effect on a
    // busy hero too.
    EXPECT_EQ(host.popupCloses, 1);
    EXPECT_FALSE(inv.weaponSetSwapped);
    host.busy = false;
    ASSERT_TRUE(inv.swapWeaponSets());
    EXPECT_TRUE(inv.weaponSetSwapped);
    EXPECT_EQ(inv.equipped(Inv::kMainHand), nullptr);
    // Index 0 of the spares takes the piece of the main hand.
    EXPECT_EQ(inv.spareWeapons[0].get(), sword);
    EXPECT_FALSE(active(sword));
    EXPECT_EQ(inv.backpack.registeredItem(sword->entityId), sword);  // spares stay registered
    // A second swap brings the first set back and puts both pieces into effect again.
    ASSERT_TRUE(inv.swapWeaponSets());
    EXPECT_EQ(inv.equipped(Inv::kMainHand), sword);
    EXPECT_TRUE(active(sword));
    EXPECT_TRUE(active(inv.equipped(Inv::kOffHand)));
}

TEST_F(InventoryTest, CombatWearsThePieceOfTheEventAndBreaksItAtOne) {
    inv.equip(Inv::kMainHand, gear(kShortBow));
    ITM_BASE* bow = inv.equipped(Inv::kMainHand);
    bow->durability = 2;
    {
        // The draw of 25 leaves the bow alone and 24 wears it, so a bow wears in 25 draws of a
        // thousand.
        crt::ScriptedDraws draws({25, 24});  // a bow wears below 25
        inv.wearEquipment(Inv::kStrike);
        EXPECT_EQ(bow->durability, 2);
        inv.wearEquipment(Inv::kStrike);
        EXPECT_EQ(bow->durability, 1);
    }
    {
        // At durability 1 the next wear breaks the bow: it drops to 0, one break sound is played
        // and the bonuses end, but the piece remains in the slot.
        crt::ScriptedDraws draws({0});
        inv.wearEquipment(Inv::kStrike);
    }
    EXPECT_EQ(bow->durability, 0);
    EXPECT_EQ(host.breakSounds, std::vector<int>{64});
    EXPECT_FALSE(active(bow));
    {
        crt::ScriptedDraws draws({0});
        inv.wearEquipment(Inv::kStrike);  // broken: nothing more
    }
    EXPECT_EQ(bow->durability, 0);
    // A broken weapon gives level 0, the same as a sound one, and is named by its own item kind.
    EXPECT_EQ(inv.durabilityWarning(5), (std::pair<int, int>{0, bow->itemKind()}));

    // A recoil draws one piece from the bag: armour four times, helm twice.
    inv.equip(Inv::kArmour, gear(kQuilted));
    inv.equip(Inv::kHelm, gear(kCap));
    int armour = inv.equipped(Inv::kArmour)->durability;
    int helm = inv.equipped(Inv::kHelm)->durability;
    {
        // Draw 333 wears; each of the six entries swaps with an entry; the last one is the helm.
        crt::ScriptedDraws draws({333, 0, 0, 0, 0, 0, 0});
        inv.wearEquipment(Inv::kRecoil);
    }
    EXPECT_EQ(inv.equipped(Inv::kArmour)->durability, armour);
    EXPECT_EQ(inv.equipped(Inv::kHelm)->durability, helm - 1);
    {
        // A recoil wears from 333 upwards, the opposite direction to strikes and blocks, which
        // wear below their limit. At 332 nothing wears, and this single draw is the only one
        // scripted, since no piece has to be picked.
        crt::ScriptedDraws draws({332});
        inv.wearEquipment(Inv::kRecoil);
        EXPECT_EQ(draws.remaining(), 0u);
    }
    EXPECT_EQ(inv.equipped(Inv::kHelm)->durability, helm - 1);
}

TEST_F(InventoryTest, StrikesAndBlocksWearBelowTheirChancePerThousand) {
    // One below the chance wears one point, the chance itself does not: a weapon other than a
    // bow wears at 33 in 1000 strikes, a shield at 100 in 1000 blocks.
    inv.equip(Inv::kMainHand, gear(kShortSword));
    inv.equip(Inv::kOffHand, gear(kBuckler));
    struct Case {
        Inv::WearEvent event;
        Inv::EquipSlot slot;
        int draw;
        bool wears;
    };
    const Case cases[] = {{Inv::kStrike, Inv::kMainHand, 32, true},
                          {Inv::kStrike, Inv::kMainHand, 33, false},
                          {Inv::kBlock, Inv::kOffHand, 99, true},
                          {Inv::kBlock, Inv::kOffHand, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("event " + std::to_string(c.event) + " draw " + std::to_string(c.draw));
        ITM_BASE* piece = inv.equipped(c.slot);
        // The piece in the other hand is watched too, since an event may wear only its own piece.
        ITM_BASE* other = inv.equipped(c.slot == Inv::kMainHand ? Inv::kOffHand : Inv::kMainHand);
        // Read in each round, because the cases share the same two pieces and a wearing case
        // lowers the value for the next.
        const int before = piece->durability, otherBefore = other->durability;
        // More than one point must be left, or a wearing case would break the piece and play the
        // sound that the end of the test excludes.
        ASSERT_GT(before, 1);
        {
            crt::ScriptedDraws draws({c.draw});
            inv.wearEquipment(c.event);
            EXPECT_EQ(draws.remaining(), 0u);
        }
        EXPECT_EQ(piece->durability, c.wears ? before - 1 : before);
        EXPECT_EQ(other->durability, otherBefore);
    }
    EXPECT_TRUE(host.breakSounds.empty());
}

TEST_F(InventoryTest, DurabilityWarningByIconCode) {
    inv.equip(Inv::kHelm, gear(kCap));
    ITM_BASE* helm = inv.equipped(Inv::kHelm);
    struct Case {
        int durability, level;
    };
    // Level 2 covers durability 1 and 2, level 1 runs from 3 to 7, and from 8 up there is no
    // warning. The durability is written straight into the helm, so no wear roll is involved.
    for (Case c : {Case{1, 2}, Case{2, 2}, Case{3, 1}, Case{7, 1}, Case{8, 0}}) {
        helm->durability = c.durability;
        EXPECT_EQ(inv.durabilityWarning(1).first, c.level) << c.durability;
    }
    // An empty place gives level 0 with 9 in place of an item kind.
    EXPECT_EQ(inv.durabilityWarning(0), (std::pair<int, int>{0, 9}));  // no armour
    EXPECT_EQ(inv.durabilityWarning(3), (std::pair<int, int>{0, 9}));
}

TEST_F(InventoryTest, TheCursorItemIsThePointerTintedByTheRequirements) {
    std::unique_ptr<ITM_BASE> armour = gear(kQuilted);
    // Read before the item moves onto the cursor, since the local pointer is empty afterwards.
    int icon = armour->iconId();
    host.stats().base[itemstat::kStrength].value = 0;
    // The look is worked out from the item passed in, so it can be asked for before the item is
    // held and after it is released.
    CursorItemLook look = inv.cursorLook(*armour);
    EXPECT_EQ(look.colourMixId, 144);
    // With strength 0 the requirement fails and the second tint component drops to 0; at strength
    // 50 below it is back at 1.
    EXPECT_FLOAT_EQ(look.tint[1], 0.0f);
    inv.holdOnCursor(std::move(armour));
    EXPECT_EQ(host.cursor, icon);
    std::unique_ptr<ITM_BASE> back = inv.releaseCursorItem();
    EXPECT_NE(back, nullptr);
    // Releasing the item puts the pointer's icon back to -1.
    EXPECT_EQ(host.cursor, -1);
    host.stats().base[itemstat::kStrength].value = 50;
    look = inv.cursorLook(*back);
    EXPECT_FLOAT_EQ(look.tint[1], 1.0f);
    EXPECT_FLOAT_EQ(look.outlineColour[0], 193 / 255.0f);
}

TEST_F(InventoryTest, TakingByIdSearchesBackpackThenEquipmentThenBelt) {
    ASSERT_TRUE(inv.backpack.place(gear(kCap), 0, 0));
    inv.equip(Inv::kArmour, gear(kQuilted));
    inv.putInBelt(3, carrytest::scroll(9));
    // Putting a scroll into the belt raises the hero's count for that spell, and taking it out
    // must lower it again.
    EXPECT_EQ(host.scrolls[9], 1);
    // The ids are noted while the items are still in place, because they are the only way to ask
    // for them below.
    std::int32_t capId = inv.backpack.itemAt(0, 0)->entityId;
    std::int32_t armourId = inv.equippedId(Inv::kArmour);
    std::int32_t scrollId = inv.belt[3]->entityId;
    // Taking a worn piece by id has to do all that unequip does: clear its flag and remove its
    // bonuses.
    std::unique_ptr<ITM_BASE> armour = inv.takeItemById(armourId);
    ASSERT_NE(armour, nullptr);
    EXPECT_FALSE(active(armour.get()));
    EXPECT_EQ(host.stats().bonus[itemstat::kArmour].value, 0);
    EXPECT_NE(inv.takeItemById(capId), nullptr);
    EXPECT_NE(inv.takeItemById(scrollId), nullptr);
    EXPECT_EQ(host.scrolls[9], 0);  // selling a belt scroll lowers the count
    // An id that has already been taken gives null.
    EXPECT_EQ(inv.takeItemById(scrollId), nullptr);
}

TEST_F(InventoryTest, SectionsRoundTripAndSavedEquipmentComesBackOnWhateverItsRequirements) {
    // Strength 100 puts the sword into effect before saving, so the weak second hero is the one
    // that tests loading.
    host.stats().base[itemstat::kStrength].value = 100;
    inv.equip(Inv::kMainHand, gear(kShortSword));
    inv.equip(Inv::kRing2, gear(kRing));
    inv.spareWeapons[1] = gear(kBuckler);
    // Set directly, without a swap, so that the saved flag can be checked apart from what lies in
    // the hands.
    inv.weaponSetSwapped = true;
    inv.putInBelt(0, std::make_unique<PotionItem>(0, 1));
    inv.putInBelt(7, std::make_unique<PotionItem>(1, 1));
    ASSERT_TRUE(inv.backpack.place(gear(kQuilted), 1, 4));
    inv.holdOnCursor(gear(kCap));
    // One buffer of the full character file's size serves all four sections, each written at its
    // own fixed offset.
    ByteBuffer saved(savelayout::kCharacterFileSize, true);
    inv.saveCursorItem(saved);
    inv.saveEquipment(saved);
    inv.saveBelt(saved);
    inv.saveBackpack(saved);

    Inv loaded;
    carrytest::Host other(loaded);
    other.stats().base[itemstat::kStrength].value = 0;  // too weak for the sword
    loaded.load(saved);
    // Loading lifts the requirements for a time through a global switch. Left on, it would let
    // later equips ignore them, and the re-check below could not take the sword out of effect.
    EXPECT_FALSE(requirementsSuspended);
    ASSERT_NE(loaded.equipped(Inv::kMainHand), nullptr);
    EXPECT_TRUE(active(loaded.equipped(Inv::kMainHand)));
    EXPECT_TRUE(active(loaded.equipped(Inv::kRing2)));
    ASSERT_NE(loaded.spareWeapons[1], nullptr);
    // Spare weapons come back into their places but not into effect, as after a swap.
    EXPECT_FALSE(active(loaded.spareWeapons[1].get()));
    EXPECT_TRUE(loaded.weaponSetSwapped);
    EXPECT_NE(loaded.belt[0], nullptr);
    EXPECT_NE(loaded.belt[7], nullptr);
    // The saved position is the item's starting cell, row 1 and column 4, not merely any cell it
    // covers.
    EXPECT_NE(loaded.backpack.itemStartingAt(1, 4), nullptr);
    EXPECT_NE(loaded.cursorItem, nullptr);
    EXPECT_EQ(other.cursor, loaded.cursorItem->iconId());
    // The set-up's re-check with the real requirements takes the sword off.
    loaded.recheckEquipment();
    EXPECT_FALSE(active(loaded.equipped(Inv::kMainHand)));

    // The sword is out of effect by now but still in its slot, so the second save has to produce
    // the same layout.
    ByteBuffer again(savelayout::kCharacterFileSize, true);
    loaded.saveCursorItem(again);
    loaded.saveEquipment(again);
    loaded.saveBelt(again);
    loaded.saveBackpack(again);
    for (int section : {savelayout::kCursorItemSection, savelayout::kEquipmentSection,
                        savelayout::kBeltSection, savelayout::kBackpackSection}) {
        std::uint32_t start = savelayout::sectionOffset(section);
        // Entity ids and stamps differ between items; the class bytes and layout do not.
        EXPECT_EQ(again.data()[start], saved.data()[start]) << section;
    }
    EXPECT_EQ(again.data()[savelayout::kWeaponSwapFlagOffset], 1);
}

TEST_F(InventoryTest, FillingWithGoldPutsAPileOfNToFourNInEveryFreeCell) {
    ASSERT_TRUE(inv.backpack.place(gear(kQuilted), 0, 0));
    // A fixed seed makes the amounts repeat from run to run.
    crt::srand(7);
    inv.fillWithGold(10);
    EXPECT_EQ(inv.backpack.freeCellCount(), 0);
    for (int row = 0; row < 4; ++row) {
        // The armour placed at (0, 0) lies in the first two columns, so columns 2 to 9 of the four
        // rows hold nothing but gold, 32 piles in all.
        for (int column = 2; column < 10; ++column) {
            std::int32_t amount = inv.backpack.itemAt(row, column)->spellOrAmount;
            EXPECT_GE(amount, 10);
            // For n = 10 the largest pile is 39, so 4 x n itself is never reached.
            EXPECT_LE(amount, 39);
        }
    }
}

}  // namespace
