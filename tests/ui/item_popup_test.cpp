// The hovered item's popup: the price line of the open shop by where the item lies and the
// cursor's mode, its factors and caps, and the lines' stable order by their keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/ItemBase.h"
#include "ui/ItemPopup.h"
#include "ui/PanelIds.h"
#include "ui/PanelPopups.h"

namespace {

// The least that makes an item concrete. The price and text come from the source double, so the
// item needs no data of its own.
struct PopupItem : ITM_BASE {
    std::uint8_t classCode() const override { return 2; }
    void save(ByteBuffer&) const override {}
};

// Answers from plain fields that a test sets beforehand. Repair and recharge cost different
// amounts, 80 and 120, so a mix-up of the two shows in the price line.
class SourceDouble : public ItemPopupSource {
  public:
    void description(const ITM_BASE&, std::vector<ItemTextLine>& lines) override {
        // Appends, so lines already in the list stay in front.
        lines.insert(lines.end(), described.begin(), described.end());
    }
    std::int32_t priceLineColor(const ITM_BASE&) override { return 3; }
    std::int32_t value(const ITM_BASE&) override { return itemValue; }
    std::int32_t repairCost(const ITM_BASE&) override { return 80; }
    std::int32_t rechargeCost(const ITM_BASE&) override { return 120; }
    bool damaged(const ITM_BASE&) override { return isDamaged; }
    bool drained(const ITM_BASE&) override { return isDrained; }
    std::int32_t cursorMode() override { return mode; }

    std::vector<ItemTextLine> described;
    std::int32_t itemValue = 100;
    bool isDamaged = false;
    bool isDrained = false;
    std::int32_t mode = 0;
};

class ItemPopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ItemPopupSource::install(&source);
        ItemPopupState& state = ItemPopupState::current();
        // The reset comes first so that it can't undo the fields set after it.
        state.resetForFrame();
        state.item = &item;
        state.ownerPanelId = kInventoryPanel;
        state.shopOpen = true;
        ShopPrices::current() = ShopPrices{};
    }
    void TearDown() override {
        // The installed pointer leads to a member of this fixture, so it is withdrawn before that
        // member is destroyed. The popup state and the prices are shared too and go back to their
        // defaults.
        ItemPopupSource::install(nullptr);
        ItemPopupState::current().resetForFrame();
        ItemPopupState::current().shopOpen = false;
        ShopPrices::current() = ShopPrices{};
    }

    PopupItem item;
    SourceDouble source;
};

// On the shop's page an explicit price of 0 or more is used as it is, and -1 means value times buy
// factor, rounded down: 3001 * 2.5 = 7502.5 gives 7502. Selling pays a quarter, so 100 gives 25
// and 3 gives 0, which drops the line. The caps are 1000000 for buying and 50000 for selling. Mode
// 13 is repair, at 80 * 1.5 = 120, and mode 14 recharge; each needs its own kind of wear.
TEST_F(ItemPopupTest, ThePriceLineFollowsThePageTheCursorModeTheFactorsAndTheCaps) {
    struct Case {
        const char* what;
        std::int32_t owner, explicitPrice, value, mode;
        bool damaged, drained;
        double buyFactor;
        const char* line;  // null: no line
    } cases[] = {
        {"the shop's page, its own price", kShopPanel, 500, 100, 0, false, false, 1.0,
         "BUY PRICE : 500"},
        {"a free item on the page", kShopPanel, 0, 100, 0, false, false, 1.0, "BUY PRICE : 0"},
        {"the page, value x buy factor", kShopPanel, -1, 3001, 0, false, false, 2.5,
         "BUY PRICE : 7502"},
        {"the page, capped", kShopPanel, 2000000, 100, 0, false, false, 1.0, "BUY PRICE : 1000000"},
        {"selling", kInventoryPanel, -1, 100, 12, false, false, 1.0, "SELL PRICE : 25"},
        {"worth nothing to sell", kInventoryPanel, -1, 3, 0, false, false, 1.0, nullptr},
        {"selling, capped", kInventoryPanel, -1, 400000, 0, false, false, 1.0,
         "SELL PRICE : 50000"},
        {"repair of a damaged item", kInventoryPanel, -1, 100, 13, true, false, 1.5,
         "REPAIR COST : 120"},
        {"repair of a whole item", kInventoryPanel, -1, 100, 13, false, true, 1.0, nullptr},
        {"recharge of a drained staff", kInventoryPanel, -1, 100, 14, false, true, 1.0,
         "RECHARGE COST : 120"},
        {"recharge of a full one", kInventoryPanel, -1, 100, 14, true, false, 1.0, nullptr},
    };
    for (const Case& c : cases) {
        ItemPopupState& state = ItemPopupState::current();
        state.ownerPanelId = c.owner;
        state.explicitPrice = c.explicitPrice;
        source.itemValue = c.value;
        source.mode = c.mode;
        source.isDamaged = c.damaged;
        source.isDrained = c.drained;
        ShopPrices::current().buyFactor = c.buyFactor;
        std::string line;
        // The returned bool says whether there is a line at all, which the table writes as a null
        // text.
        EXPECT_EQ(itemPriceLine(line), c.line != nullptr) << c.what;
        if (c.line) {
            EXPECT_EQ(line, c.line) << c.what;
        }
    }

    // No shop, no price.
    ItemPopupState::current().shopOpen = false;
    std::string line;
    EXPECT_FALSE(itemPriceLine(line));
}

TEST_F(ItemPopupTest, LinesAreSortedByKeyKeepingTheOrderOfEqualKeys) {
    // The second field is the sort key. SWORD and DAMAGE share key 5 and must keep this order,
    // which an unstable sort wouldn't promise.
    source.described = {
        {"SWORD", 5, 0}, {"MAGIC NAME", -30, 1}, {"DAMAGE: 2-8", 5, 0}, {"REQUIRED", 0, 2}};
    std::vector<ItemTextLine> lines = itemPopupLines();
    std::vector<std::string> texts;
    for (const ItemTextLine& line : lines) texts.push_back(line.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"MAGIC NAME", "SELL PRICE : 25", "REQUIRED", "SWORD",
                                               "DAMAGE: 2-8"}));
    EXPECT_EQ(lines[1].colour, 3) << "the price line takes the item's price colour";

    // Narrow lines still make a box 144 wide; 16 rows a line and 10 more.
    ItemPopupState::current().anchor = Rect{300, 100, 29, 29};
    // The box starts 2 below the anchor: 100 + 29 + 2 = 131.
    const PopupPlace place = itemPopupPlace(lines, 800);
    EXPECT_EQ(place.box.width, 144);
    EXPECT_EQ(place.box.height, 16 * 5 + 10);
    EXPECT_EQ(place.box.y, 131);

    // The source still has its lines to give, so the empty result comes from the missing item.
    ItemPopupState::current().item = nullptr;
    EXPECT_TRUE(itemPopupLines().empty()) << "nothing hovered, no popup";
}

}  // namespace
