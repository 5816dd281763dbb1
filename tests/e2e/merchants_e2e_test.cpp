// The real program on the data kit: a new warrior walks to the blacksmith and trades. SELL and a
// click on his club pays him; a right click on the stock buys the first item he can afford, the
// gold falling by its price and the item landing in the backpack. The healer's RECEIVE HEALING
// leaves him at full life. The save EXIT GAME makes holds the bought item and the gold, and a
// second run that loads the hero saves the backpack as it was. A warrior loaded with a third of
// his life goes to the healer, whose healing fills the life orb and the next save's life.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "SavedHeroRun.h"
#include "Waits.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/CharacterRecord.h"
#include "items/GoldItem.h"
#include "items/ItemLoader.h"
#include "panels/InventoryPanel.h"
#include "panels/ShopPanel.h"
#include "panels/TownerDialog.h"

namespace {

using e2e::Cell;
using e2e::kHeroFile;
constexpr const char* kBlacksmith = "TOWNER: VADUDIRE THE BLACKSMITH stands";
using e2e::kHealer;
constexpr const char* kSells = "SHOP: store 1 sells ";
constexpr const char* kBuys = "SHOP: store 1 buys ";
// The docks' origins in the window: the left at half the interface margin, the right beside
// the interface, both 60 pixels down.
constexpr int kLeftDockX = 40;
constexpr int kRightDockX = 120;
constexpr int kDockY = 60;
constexpr int kSellButton = 5;

struct Trade {
    std::string item;
    int price = -1;
    int gold = -1;
};

class MerchantsRunTest : public e2e::SavedHeroRun {
  protected:
    void pressShop(const Rect& r, int button) {
        pressWindow(kLeftDockX + r.x + r.width / 2, kDockY + r.y + r.height / 2, button);
    }
    void pressBackpack(int row, int column) {
        const Rect r = InventoryPanel::cellRect(row, column);
        pressWindow(kRightDockX + r.x + 10, kDockY + r.y + 10, 1);
    }
    // The last trade of a kind the log names.
    Trade lastTrade(const std::string& what) const {
        const std::string text = log();
        const std::regex line(what + "(.+) for ([0-9]+) gold; the hero has ([0-9]+)\\.");
        Trade trade;
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it)
            trade = {(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3])};
        return trade;
    }
    // The points of an option row of a town person's main page that show neither the frame
    // under the options (its colours where no option stands, the sixth row) nor the options'
    // white letters and their black rims: the markers the page draws beside the highlighted
    // option, on no other row.
    int markerPoints(int row) const {
        static const DialogLayout l = DialogLayout::compute(
            TownerDialog::kOptionFrameWidth, TownerDialog::kOptionFrameHeight,
            TownerDialog::kSpeechFrameWidth, TownerDialog::kSpeechFrameHeight);
        const e2e::WindowCapture shot(display->get(), window);
        auto points = [&](int r) {
            std::vector<datakit::Rgb> colours;
            const Rect& at = l.optionRows[std::size_t(r)];
            for (int y = at.y; y < at.y + at.height; ++y)
                for (int x = at.x; x < at.x + at.width; ++x)
                    colours.push_back(shot.at(e2e::kOriginX + x, e2e::kOriginY + y));
            return colours;
        };
        const std::vector<datakit::Rgb> frame = points(5);
        int markers = 0;
        for (const datakit::Rgb& c : points(row)) {
            bool plain = c == datakit::Rgb{255, 255, 255} || c == datakit::Rgb{0, 0, 0};
            for (std::size_t i = 0; i < frame.size() && !plain; ++i)
                plain = e2e::nearColour(c, frame[i]);
            markers += !plain;
        }
        return markers;
    }
    bool markersAt(int row) const { return markerPoints(row) >= 50; }

    // Talks to the town person of a kind on a cell and chooses the second option of his main
    // page: once the page shows its first option highlighted, DOWN, and once the second is,
    // ENTER. False when no dialog opened; when the second option never shows highlighted,
    // nothing is chosen.
    bool chooseSecondOption(Cell at, Cell person, int kind) {
        const std::string talks = "DIALOG: town person " + std::to_string(kind) + " talks.";
        const int before = e2e::countOf(log(), talks);
        clickCell(at, person, 24);
        if (!waitForLog(talks, before + 1, 15000)) return false;
        // The pointer leaves the dialog: an option under it would take the cursor from the
        // keys as the view moves with the hero's last step.
        pressWindow(790, 590, 0);
        const auto seen = [&] {
            return "marker points on the first two rows: " + std::to_string(markerPoints(0)) +
                   ", " + std::to_string(markerPoints(1));
        };
        if (!e2e::waitUntil([&] { return markersAt(0) && !markersAt(1); }, e2e::kScreenShowsMs,
                            "the main page, its first option highlighted", seen))
            return true;
        // A DOWN lost now and then on a loaded machine (the cause is not found yet) is pressed
        // again while the highlight stays on the first option.
        if (e2e::repeatUntil([&] { key("Down"); }, 5000,
                             [&] { return markersAt(1) && !markersAt(0); }, e2e::kScreenShowsMs,
                             "the second option highlighted", seen))
            key("Return");
        return true;
    }

    // The game menu's EXIT GAME: the hero is saved as he leaves the town, and the program ends.
    void exitGame() {
        exitThroughGameMenu();
        EXPECT_THAT(log(), ::testing::HasSubstr("HERO: Player: leaves level 0"));
    }

    // The hero record of the character file on disk; level 0 when it cannot be read.
    CharacterRecord savedRecord() const {
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        if (!file.loadFile(dir.file(kHeroFile))) {
            CharacterRecord none;
            none.level = 0;
            return none;
        }
        file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        return CharacterRecord::read(file);
    }

    struct Backpack {
        std::vector<std::string> names;
        int gold = 0;
        std::vector<std::uint8_t> bytes;
    };
    Backpack savedBackpack() const {
        Backpack pack;
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        if (!file.loadFile(dir.file(kHeroFile))) return pack;
        const std::uint32_t start = savelayout::sectionOffset(savelayout::kBackpackSection);
        const std::uint8_t* bytes = file.data() + start;
        pack.bytes.assign(bytes,
                          bytes + savelayout::kCharacterSectionSizes[savelayout::kBackpackSection]);
        for (std::uint32_t slot = 0; slot < 40; ++slot) {
            std::unique_ptr<ITM_BASE> item = loadItemSlot(file, start + kItemSlotSize * slot);
            if (!item) continue;
            if (auto* gold = dynamic_cast<GoldItem*>(item.get())) {
                pack.gold += gold->amount();
                continue;
            }
            std::string name;
            item->displayName(name);
            pack.names.push_back(name);
        }
        return pack;
    }
};

TEST_F(MerchantsRunTest, AWarriorSellsBuysIsHealedAndKeepsHisPurchaseAcrossASave) {
    const Cell arrival = arriveInTown();
    ASSERT_GE(arrival.x, 0);

    // To the blacksmith; TRADE/REPAIR ITEMS opens his shop with the inventory beside it.
    const Cell smith = lastCell(kBlacksmith);
    ASSERT_GE(smith.x, 0) << log();
    Cell at = walkTowards(arrival, smith);
    ASSERT_GE(at.x, 0);
    ASSERT_TRUE(chooseSecondOption(at, smith, 1)) << log();
    ASSERT_TRUE(waitForLog("DIALOG: town person 1 opens the shop.", 1, 5000)) << log();
    ASSERT_TRUE(waitForLog(panelLine(kShopPanel, true), 1, 5000)) << log();

    // SELL, then the club in the backpack's first cell: he pays a quarter of its value.
    // The shop takes its clicks in order: the press on SELL sets the sell mode before the
    // press on the club is read.
    pressShop(ShopPanel::buttonRect(kSellButton), 1);
    pressBackpack(0, 0);
    ASSERT_TRUE(waitForLog(kBuys, 1, 5000)) << "the club is sold\n" << log();
    const Trade sale = lastTrade(kBuys);
    EXPECT_GT(sale.price, 0);
    EXPECT_EQ(sale.gold, 100 + sale.price);
    pressShop(ShopPanel::panelRect(), 3);  // the sell mode ends

    // A right click on the stock buys; the first item he can afford, tab by tab. The game
    // takes each click before the key after it: once the log says that the ability popup A
    // opens has opened, it has told whether the click bought. A again closes the popup before
    // the next click, which it would take.
    bool bought = false;
    for (int tab = 0; tab < 4 && !bought; ++tab) {
        pressShop(ShopPanel::buttonRect(tab), 1);
        for (int cell = 0; cell < 90 && !bought; ++cell) {
            pressShop(ShopPanel::cellRect(cell / 10, cell % 10), 3);
            ASSERT_TRUE(pressFor("a", panelLine(kAbilityPopupPanel, true))) << log();
            bought = e2e::countOf(log(), kSells) > 0;
            ASSERT_TRUE(pressFor("a", panelLine(kAbilityPopupPanel, false))) << log();
        }
    }
    ASSERT_TRUE(waitForLog(kSells, 1, 2000)) << "nothing in the smith's stock was affordable";
    const Trade purchase = lastTrade(kSells);
    ASSERT_GT(purchase.price, 0);
    EXPECT_EQ(e2e::countOf(log(), kSells), 1) << log();
    EXPECT_EQ(purchase.gold, sale.gold - purchase.price) << "the gold falls by the price";
    ASSERT_TRUE(pressFor("space", panelLine(kShopPanel, false))) << "the panels close\n" << log();

    // The healer heals, free; the hero is unhurt in the town, so his life stays at its maximum.
    const Cell healer = lastCell(kHealer);
    ASSERT_GE(healer.x, 0);
    at = walkTowards(lastCell("HERO: Player: stands"), healer);
    ASSERT_GE(at.x, 0);
    ASSERT_TRUE(chooseSecondOption(at, healer, 5)) << log();
    ASSERT_TRUE(waitForLog("DIALOG: town person 5 heals the hero", 1, 5000)) << log();
    const std::regex heal("heals the hero: life ([0-9]+) of ([0-9]+)\\.");
    std::smatch life;
    const std::string text = log();
    ASSERT_TRUE(std::regex_search(text, life, heal));
    EXPECT_EQ(life[1], life[2]);
    key("Escape");
    ASSERT_TRUE(waitForLog("DIALOG: town person 5 closes.", 1, 5000)) << log();

    // EXIT GAME saves the hero: the bought item and the gold are in the backpack.
    exitGame();
    EXPECT_THAT(log(), ::testing::Not(::testing::HasSubstr("could not be saved")));
    const Backpack saved = savedBackpack();
    EXPECT_THAT(saved.names, ::testing::Contains(purchase.item));
    EXPECT_EQ(saved.gold, purchase.gold);

    // Loaded again, the hero carries the same: his next save holds the same backpack.
    toHeroList();
    ASSERT_FALSE(HasFatalFailure());
    // The hero: its difficulty page shows as the list takes the Return; NORMAL.
    run(e2e::keysInOrder({"Return", "Return"}));
    ASSERT_TRUE(waitForLog(e2e::kLoadingComplete, 1, e2e::kLevelLoadsMs)) << "no town\n"
                                                                          << log() << errors();
    exitGame();
    const Backpack reloaded = savedBackpack();
    EXPECT_EQ(reloaded.gold, purchase.gold);
    EXPECT_EQ(reloaded.names, saved.names);
    EXPECT_EQ(reloaded.bytes, saved.bytes) << "the backpack section, byte for byte";
}

TEST_F(MerchantsRunTest, TheHealerFillsAHurtWarriorsLifeOnScreenAndInTheSave) {
    // A saved warrior with a third of his life left.
    int fullLife = 0;
    savedWarriorChanged([&](ByteBuffer& file) {
        file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        CharacterRecord record = CharacterRecord::read(file);
        fullLife = record.life;
        if (fullLife < 3) return false;
        record.life = fullLife / 3;
        file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        record.write(file);
        return true;
    });
    ASSERT_FALSE(HasFatalFailure());
    int rows = 0;
    ASSERT_TRUE(e2e::waitForLifeOrbRows(
        *display, window, [](int r) { return r > 10 && r < 60; }, 5000, rows))
        << "the life orb a third full: " << rows << " rows";

    // To the healer; RECEIVE HEALING, his second option, fills the hero's life.
    const Cell healer = lastCell(kHealer);
    ASSERT_GE(healer.x, 0) << log();
    const Cell at = walkTowards(lastCell("HERO: Player: enters level 0"), healer);
    ASSERT_GE(at.x, 0);
    rows = e2e::lifeOrbRows(*display, window);
    ASSERT_LT(rows, e2e::kFullLifeRows) << "his regeneration did not fill his life on the way";
    // On a loaded machine the option keys are now and then not taken (the cause is not found
    // yet): the dialog is closed and the healer asked again, at most three times.
    bool healing = false;
    for (int asked = 0; asked < 3 && !healing; ++asked) {
        if (asked > 0) {
            const int closed = e2e::countOf(log(), "DIALOG: town person 5 closes.");
            for (int k = 0; k < 2 && e2e::countOf(log(), "DIALOG: town person 5 closes.") == closed;
                 ++k) {
                key("Escape");  // the talk page goes back to the main page, which closes
                waitForLog("DIALOG: town person 5 closes.", closed + 1, 3000);
            }
            RecordProperty("healerAskedAgain", asked);
        }
        ASSERT_TRUE(chooseSecondOption(lastCell("HERO: Player: stands"), healer, 5)) << log();
        healing = waitForLog("DIALOG: town person 5 heals the hero", 1, 5000);
    }
    ASSERT_TRUE(healing) << log();
    const std::string healed = "heals the hero: life " + std::to_string(fullLife) + " of " +
                               std::to_string(fullLife) + ".";
    EXPECT_THAT(log(), ::testing::HasSubstr(healed));
    key("Escape");
    ASSERT_TRUE(waitForLog("DIALOG: town person 5 closes.", 1, 5000)) << log();
    EXPECT_TRUE(e2e::waitForLifeOrbRows(
        *display, window, [](int r) { return r > e2e::kFullLifeRows; }, 5000, rows))
        << "the life orb full: " << rows << " rows";

    // The next save holds the whole life.
    exitGame();
    const CharacterRecord saved = savedRecord();
    EXPECT_EQ(saved.level, 1);
    EXPECT_EQ(saved.life, fullLife);
}

}  // namespace
