// The hero's inventory joined to the Player: worn items change the hero's own stat entries and
// look, belt potions heal the hero, scrolls are counted, the requirements are the hero's, and
// the world's pick-up of a clicked item lands in the inventory.
#include <gtest/gtest.h>

#include "../../items/BaseItemIds.h"
#include "../../items/CarriedGear.h"
#include "app/wiring/GameWorldServices.h"
#include "app/wiring/HeroInventoryHost.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "itemdata/ItemBaseTable.h"
#include "items/EquipmentItem.h"
#include "items/GoldItem.h"
#include "items/ItemDatabase.h"
#include "items/ItemUser.h"
#include "items/PotionItem.h"
#include "panels/InventoryPanel.h"
#include "support/GridTables.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "world/Level.h"

namespace {

using Inv = PlayerInventory;
using namespace baseitem;

using itemtest::gear;

class HeroInventoryHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hero.setUp("kai", {1, 0});  // a new warrior
        HeroInventoryHost::installForTheHero();
    }
    // The process keeps one hero: the next test, of any suite, finds him as a new warrior, not
    // dead of an elixir.
    void TearDown() override {
        hero.inventory.discardAll();
        hero.setUp("kai", {1, 0});
    }

    Player& hero = Player::instance();
};

TEST_F(HeroInventoryHostTest, TheHeroIsTheItemsActiveUserAndItsRequirementsCount) {
    ASSERT_NE(hero.inventory.host(), nullptr);
    EXPECT_EQ(ItemUser::active(), hero.inventory.host()->hero());
    EXPECT_TRUE(hero.inventory.backpack.meetsRequirements(*gear(kShortSword)));
    EXPECT_FALSE(hero.inventory.backpack.meetsRequirements(*gear(kExecutioner)))
        << "a warrior's strength is far below 224";
}

TEST_F(HeroInventoryHostTest, AWornWeaponAddsToTheHerosEntriesAndLookUntilTakenOff) {
    const itemdata::ItemBaseRecord& sword = itemdb::baseRecord(kShortSword);
    const StatEntry before = hero.stats.bonus[CharacterStats::WeaponDamage];
    hero.inventory.equip(Inv::kMainHand, gear(kShortSword));
    const StatEntry worn = hero.stats.bonus[CharacterStats::WeaponDamage];
    EXPECT_EQ(worn.value, before.value + sword.statMin);
    EXPECT_EQ(worn.value2, before.value2 + sword.statMax);
    EXPECT_NE(hero.stats.weaponLook, 0) << "a one-handed weapon alone";
    const std::int32_t swordLook = hero.stats.weaponLook;

    hero.inventory.equip(Inv::kOffHand, gear(kBuckler));
    EXPECT_NE(hero.stats.weaponLook, swordLook) << "sword and shield";
    EXPECT_GT(hero.stats.base[CharacterStats::BlockChance].value, 0);

    hero.inventory.unequip(Inv::kOffHand);
    hero.inventory.unequip(Inv::kMainHand);
    EXPECT_EQ(hero.stats.bonus[CharacterStats::WeaponDamage].value, before.value);
    EXPECT_EQ(hero.stats.weaponLook, 0);
}

TEST_F(HeroInventoryHostTest, ABeltPotionHealsTheHeroAndScrollsAreCounted) {
    hero.stats.life = 1;
    hero.inventory.putInBelt(0, std::make_unique<PotionItem>(PotionItem::kHealing, 1));
    EXPECT_TRUE(hero.inventory.useBeltItem(0));
    EXPECT_GT(hero.stats.life, 1);
    EXPECT_LE(hero.stats.life, hero.stats.maxLife());
    EXPECT_EQ(hero.inventory.belt[0], nullptr);

    hero.inventory.host()->scrollCountChanged(5, +2);
    hero.inventory.host()->scrollCountChanged(5, -1);
    EXPECT_EQ(hero.stats.scrolls[5].count, 1);
    hero.inventory.host()->scrollCountChanged(99, +1);  // no such spell: ignored
}

// The golden elixir is a magic hit of the hero's maximum life on itself, weighed by its own
// take-hit: its magic resistance keeps part of the life, none keeps nothing. The hit may miss
// (at most 95 in 100 land), so each drink is repeated until one lands.
TEST_F(HeroInventoryHostTest, TheGoldenElixirHitsTheHeroThroughItsOwnTakeHit) {
    crt::srand(11);
    auto drinkUntilHit = [&] {
        for (int tries = 0; tries < 20; ++tries) {
            hero.stats.life = hero.stats.maxLife();
            hero.inventory.putInBelt(0, std::make_unique<PotionItem>(PotionItem::kGoldenElixir, 1));
            EXPECT_TRUE(hero.inventory.useBeltItem(0));
            if (hero.stats.life < hero.stats.maxLife()) return;
        }
        ADD_FAILURE() << "twenty golden elixirs missed";
    };
    const double full = hero.stats.maxLife();
    hero.stats.bonus[CharacterStats::MagicResistance].value += 50;
    drinkUntilHit();
    EXPECT_NEAR(hero.stats.life, full / 2, 1.0) << "half resisted";
    EXPECT_FALSE(hero.dead);

    hero.stats.bonus[CharacterStats::MagicResistance].value -= 50;
    drinkUntilHit();
    EXPECT_LE(hero.stats.life, 0.0) << "all of its life";
    hero.stats.life = full;
}

TEST_F(HeroInventoryHostTest, TheWorldsPickUpPutsTheClickedItemIntoTheInventory) {
    Level level(testsupport::makeGrid(testsupport::floorMap(10, 10)));
    GameWorldServices services(level);
    // Without a panel in the right dock a ring is worn at once.
    auto* ring = new EquipmentItem(kRing, ITM_BASE::kPlacedOnGround, true);
    EXPECT_EQ(services.autoPlaceItem(*ring), Inv::kPickedUp);
    EXPECT_EQ(hero.inventory.equipped(Inv::kRing1), ring);
    EXPECT_TRUE(ring->flags & ITM_BASE::kCarried);

    // Gold poured into a pile the backpack has is the world's to delete.
    hero.inventory.backpack.place(std::make_unique<GoldItem>(ITM_BASE::kPlacedCarried, 10), 0, 0);
    std::unique_ptr<GoldItem> gold = std::make_unique<GoldItem>(ITM_BASE::kPlacedOnGround, 5);
    EXPECT_EQ(services.autoPlaceItem(*gold), Inv::kMerged);
    EXPECT_EQ(hero.inventory.backpack.goldTotal(), 15);

    // A full backpack refuses: the item stays the world's, untouched.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10; ++column) {
            if (!hero.inventory.backpack.itemAt(row, column)) {
                hero.inventory.backpack.place(gear(kRing), row, column);
            }
        }
    }
    hero.inventory.equip(Inv::kRing2, gear(kRing));
    std::unique_ptr<EquipmentItem> third =
        std::make_unique<EquipmentItem>(kRing, ITM_BASE::kPlacedOnGround, true);
    EXPECT_EQ(services.autoPlaceItem(*third), Inv::kNoRoom);
    EXPECT_FALSE(third->flags & ITM_BASE::kCarried);
}

TEST_F(HeroInventoryHostTest, WithTheInventoryOpenAPickedUpItemComesOntoTheCursorButGoldDoesNot) {
    Level level(testsupport::makeGrid(testsupport::floorMap(10, 10)));
    GameWorldServices services(level);
    PanelManager& panels = PanelManager::instance();
    panels.setPanel(kInventoryPanel, std::make_unique<InventoryPanel>(hero));
    panels.togglePanel(kInventoryPanel);
    ASSERT_EQ(panels.rightPanelId(), kInventoryPanel);

    auto* ring = new EquipmentItem(kRing, ITM_BASE::kPlacedOnGround, true);
    EXPECT_EQ(services.autoPlaceItem(*ring), Inv::kPickedUp);
    EXPECT_EQ(hero.inventory.cursorItem.get(), ring);
    EXPECT_EQ(hero.inventory.equipped(Inv::kRing1), nullptr);

    auto* gold = new GoldItem(ITM_BASE::kPlacedOnGround, 30);
    EXPECT_EQ(services.autoPlaceItem(*gold), Inv::kPickedUp);
    EXPECT_EQ(hero.inventory.cursorItem.get(), ring) << "gold goes to the backpack";
    EXPECT_EQ(hero.inventory.backpack.goldTotal(), 30);
    panels.closeAll();
}

}  // namespace
