// The character sheet: its cells, the texts of its four pages, the tabs, the attribute buttons
// that spend free points, and closing, through the panel the game's panel maker builds.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "audio/SoundSet.h"
#include "hero/CharacterStats.h"
#include "hero/Player.h"
#include "items/GoldItem.h"
#include "items/ItemFormat.h"
#include "panels/GamePanels.h"
#include "ui/CharacterPanel.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelIds.h"

namespace {

using S = CharacterStats;
using paneltest::Panels;

// Checks the character sheet against a fixed table of cell rectangles and against hero statistics
// that the tests set by hand. The fixture resets the shared hero, has the panel built through the
// game's panel maker and opens it. Tests then read a page's cell texts, which follow the
// statistics as they are at that moment, or send mouse events aimed at the middle of a cell. A
// press on a button only records the control, and the release that follows acts on it, so presses
// and releases must come in pairs. The hero outlives each test, so whatever a test changes in him
// has to be undone or set afresh.
struct CellRect {
    // The left edge can be negative: cells 1 to 4 begin at -21 and are 23 wide, so they stick out
    // of the sheet's left side and end at x = 2.
    int x, y, width, height;
};

// Every cell's rectangle, 0 to 76.
constexpr std::array<CellRect, CharacterPanel::kCellCount> kExpectedCells = {{
    {0, 0, 0, 0},       {-21, 2, 23, 84},   {-21, 90, 23, 84},  {-21, 178, 23, 84},
    {-21, 266, 23, 84}, {15, 15, 143, 23},  {163, 15, 143, 23}, {59, 53, 54, 23},
    {59, 81, 54, 23},   {210, 53, 96, 23},  {210, 81, 96, 23},  {211, 109, 96, 23},
    {90, 138, 42, 24},  {137, 138, 42, 24}, {90, 166, 42, 24},  {137, 166, 42, 24},
    {90, 194, 42, 24},  {137, 194, 42, 24}, {90, 222, 42, 24},  {137, 222, 42, 24},
    {91, 250, 42, 24},  {90, 287, 42, 24},  {137, 287, 42, 24}, {90, 315, 42, 24},
    {137, 315, 42, 24}, {252, 138, 54, 23}, {252, 166, 54, 23}, {240, 194, 66, 23},
    {252, 231, 54, 23}, {252, 259, 54, 23}, {252, 287, 54, 23}, {252, 315, 54, 23},
    {103, 55, 54, 23},  {103, 83, 54, 23},  {103, 112, 54, 23}, {103, 141, 54, 23},
    {103, 170, 54, 23}, {103, 213, 54, 23}, {103, 242, 54, 23}, {103, 271, 54, 23},
    {103, 306, 54, 23}, {252, 53, 54, 23},  {252, 82, 54, 23},  {252, 111, 54, 23},
    {252, 150, 54, 23}, {252, 179, 54, 23}, {252, 219, 54, 23}, {264, 257, 42, 24},
    {264, 287, 42, 24}, {106, 54, 42, 24},  {94, 104, 54, 23},  {94, 136, 54, 23},
    {93, 185, 54, 23},  {94, 238, 54, 23},  {94, 286, 54, 23},  {252, 53, 54, 23},
    {252, 83, 54, 23},  {252, 113, 54, 23}, {252, 143, 54, 23}, {252, 173, 54, 23},
    {252, 211, 54, 23}, {252, 239, 54, 23}, {252, 279, 54, 23}, {252, 309, 54, 23},
    {163, 66, 143, 23}, {252, 94, 54, 23},  {252, 138, 54, 23}, {252, 166, 54, 23},
    {104, 54, 54, 23},  {104, 82, 54, 23},  {104, 110, 54, 23}, {104, 138, 54, 23},
    {104, 166, 54, 23}, {104, 203, 54, 23}, {104, 239, 54, 23}, {104, 275, 54, 23},
    {104, 310, 54, 23},
}};

// Aims at the middle of the cell as the panel itself reports it, not as the expected table has it.
// For cell 13 that is x = 137 + 42 / 2 = 158 and y = 138 + 24 / 2 = 150; for cell 2 it is -21 + 11
// = -10 and 90 + 42 = 132.
MouseEvent inCell(std::int32_t n) {
    const CharacterPanel::Cell& c = CharacterPanel::cell(n);
    MouseEvent event;
    event.button = kLeftButton;
    event.x = c.x + c.width / 2;
    event.y = c.y + c.height / 2;
    return event;
}

class CharacterPanelTest : public ::testing::Test {
  protected:
    // The order matters: the maker has to be set before the panel is asked for, and the sheet has
    // to be found before it is opened. If the ASSERT fails, googletest skips the test body but
    // still runs TearDown.
    void SetUp() override {
        // The sound set is shared by the whole process, so TearDown has to switch the sound on
        // again.
        SoundSet::globalInstance().setMuted(true);
        hero().stats.initForClass(0, "ARAN");
        // Gold is counted from the items carried, so leftovers would spoil the exact amount the
        // general page is checked for.
        hero().inventory.discardAll();
        panels.setPanelMaker(makeGamePanel);
        // The cast gives null both when there is no such panel and when the maker built one of
        // another type.
        sheet = dynamic_cast<CharacterPanel*>(panels.panel(kCharacterPanel));
        ASSERT_NE(sheet, nullptr);
        // Opens the sheet as the left panel; the closing test relies on finding it there.
        panels.togglePanel(kCharacterPanel);
    }
    void TearDown() override {
        hero().inventory.discardAll();
        SoundSet::globalInstance().setMuted(false);
    }
    static Player& hero() { return Player::instance(); }
    static S& stats() { return hero().stats; }

    // The text of a cell on a page.
    StatText textOf(std::int32_t page, std::int32_t cellNumber) const {
        // The texts are asked for anew on each call, so a statistic changed just before shows
        // without any refresh.
        for (const CharacterPanel::CellText& t : sheet->pageTexts(page)) {
            if (t.cell == cellNumber) return t.text;
        }
        // An ASSERT cannot stand in a method that returns a value, so the failure is recorded and
        // an empty text is returned, which lets the test run on.
        ADD_FAILURE() << "cell " << cellNumber << " is not on page " << page;
        return {};
    }
    // A whole click. The release carries no position: it acts on whatever control the press
    // recorded. Both answers are dropped, so tests that need them call the two handlers
    // themselves.
    void click(std::int32_t cellNumber) {
        sheet->onMouseDown(inCell(cellNumber));
        sheet->onMouseUp();
    }

    Panels panels;
    CharacterPanel* sheet = nullptr;
};

TEST_F(CharacterPanelTest, EveryCellStandsWhereTheSheetPutsIt) {
    for (std::int32_t n = 0; n < CharacterPanel::kCellCount; ++n) {
        const CharacterPanel::Cell& c = CharacterPanel::cell(n);
        const CellRect& e = kExpectedCells[std::size_t(n)];
        EXPECT_EQ(c.x, e.x) << "cell " << n;
        EXPECT_EQ(c.y, e.y) << "cell " << n;
        EXPECT_EQ(c.width, e.width) << "cell " << n;
        EXPECT_EQ(c.height, e.height) << "cell " << n;
        // The halves are cut down to whole pixels: a tab 23 wide at -21 has its centre at -21 + 11
        // = -10.
        EXPECT_EQ(c.centreX, e.x + e.width / 2) << "cell " << n;
        EXPECT_EQ(c.centreY, e.y + e.height / 2) << "cell " << n;
    }
    EXPECT_EQ(sheet->queryA(), 23) << "the tab's width";
}

TEST_F(CharacterPanelTest, EachPageFillsItsOwnCellsAndTheNameAndClass) {
    // First and last cell of each page, both included. The ranges join without gaps from 7 to 76,
    // so cells 0 to 6 belong to no single page.
    const std::pair<std::int32_t, std::int32_t> pageCells[] = {
        {7, 31}, {32, 48}, {49, 63}, {64, 76}};
    for (std::int32_t page = 0; page < 4; ++page) {
        std::vector<std::int32_t> cells;
        for (const CharacterPanel::CellText& t : sheet->pageTexts(page)) cells.push_back(t.cell);
        std::vector<std::int32_t> expected;
        for (std::int32_t c = pageCells[page].first; c <= pageCells[page].second; ++c) {
            expected.push_back(c);
        }
        // The vectors are compared in order, so the name and then the class must follow the page's
        // own cells, and a cell given twice would fail too.
        expected.push_back(CharacterPanel::kNameCell);
        expected.push_back(CharacterPanel::kClassCell);
        EXPECT_EQ(cells, expected) << "page " << page;
    }
    EXPECT_EQ(textOf(0, CharacterPanel::kNameCell).text, "ARAN");
    EXPECT_EQ(textOf(0, CharacterPanel::kClassCell).text, "WARRIOR");
}

TEST_F(CharacterPanelTest, TheGeneralPageShowsLevelExperienceGoldAndAttributes) {
    stats().base[S::Level].value = 12;
    EXPECT_EQ(textOf(0, 7).text, "12");
    EXPECT_EQ(textOf(0, 7).color, StatText::kPlain);
    EXPECT_EQ(textOf(0, 10).text, formatItemText("%u", stats().nextLevelExperience));
    // 60 is the last level: the level turns to the limit colour and the experience for the next
    // level becomes a word instead of a number.
    stats().base[S::Level].value = 60;
    EXPECT_EQ(textOf(0, 7).color, StatText::kAtLimit);
    EXPECT_EQ(textOf(0, 10).text, "NONE");
    EXPECT_EQ(textOf(0, 10).color, StatText::kAtLimit);
    // This amount is beyond the signed 32-bit range, so experience has to be handled as unsigned.
    stats().experience = 4293918720u;
    EXPECT_EQ(textOf(0, 9).text, "MAX");
    EXPECT_EQ(textOf(0, 9).color, StatText::kAtLimit);

    hero().inventory.backpack.place(std::make_unique<GoldItem>(ITM_BASE::kPlacedCarried, 4000), 0,
                                    0);
    EXPECT_EQ(textOf(0, 11).text, "4000");
    EXPECT_EQ(textOf(0, 11).color, StatText::kPlain);

    // Cell 12 holds the base value of strength and cell 13 its total; while there are free points,
    // a press in cell 13 is also the one that raises strength.
    EXPECT_EQ(textOf(0, 12).text, std::to_string(stats().base[S::Strength].value));
    while (!stats().isAttributeAtMaximum(S::Magic)) ++stats().base[S::Magic].value;
    // The loop above climbs one point at a time, so the test needs no knowledge of the class's
    // actual maximum.
    EXPECT_EQ(textOf(0, 14).color, StatText::kAtLimit) << "magic at the class maximum";
    EXPECT_EQ(textOf(0, 13).text, std::to_string(stats().attributeTotal(S::Strength)));
}

TEST_F(CharacterPanelTest, SpeedsAndSharesShowTheirPercentsWithinTheirBounds) {
    struct Case {
        std::int32_t page, cell;
        S::StatId id;
        std::int32_t total;
        const char* text;
        std::int32_t colour;
    };
    // Speeds are added to 100, so -20 reads 80% and 15 reads 115%. Shares stand as they are, with
    // a dash for zero, and cell 67 stops at 100% although the total is 130. Cell 54 looks only at
    // the sign: 7 gives 50% and -1 gives 150%. Life regeneration of 1 is still plain; the raised
    // colour begins at 2.
    const Case cases[] = {
        {1, 44, S::AttackSpeed, -20, "80%", StatText::kLowered},
        {1, 44, S::AttackSpeed, 0, "100%", StatText::kPlain},
        {1, 44, S::AttackSpeed, 15, "115%", StatText::kRaised},
        {1, 47, S::LifeSteal, 3, "3%", StatText::kRaised},
        {1, 48, S::ManaSteal, 0, "-", StatText::kPlain},
        {2, 52, S::HitRecovery, 10, "110%", StatText::kRaised},
        {2, 54, S::TrapDamageHalved, 7, "50%", StatText::kRaised},
        {2, 54, S::TrapDamageHalved, -1, "150%", StatText::kLowered},
        {2, 54, S::TrapDamageHalved, 0, "100%", StatText::kPlain},
        {2, 60, S::LifeRegeneration, 1, "1", StatText::kPlain},
        {2, 60, S::LifeRegeneration, 2, "2", StatText::kRaised},
        {2, 61, S::ManaRegeneration, -2, "-2", StatText::kLowered},
        {2, 61, S::ManaRegeneration, 0, "-", StatText::kPlain},
        {2, 62, S::WalkSpeed, -10, "90%", StatText::kLowered},
        {3, 66, S::MagicFind, 40, "40%", StatText::kRaised},
        {3, 67, S::DamageToMana, 130, "100%", StatText::kRaised},
        {3, 71, S::CastSpeed, 25, "125%", StatText::kRaised},
    };
    for (const Case& c : cases) {
        stats().bonus[c.id].value = c.total;
        const StatText text = textOf(c.page, c.cell);
        EXPECT_EQ(text.text, c.text) << "cell " << c.cell << " at " << c.total;
        EXPECT_EQ(text.color, c.colour) << "cell " << c.cell << " at " << c.total;
        // Cleared so that the next case starts without this bonus, since the hero is the same for
        // the whole loop.
        stats().bonus[c.id].value = 0;
    }
}

TEST_F(CharacterPanelTest, AddedElementalDamageShowsItsRangeOrADash) {
    EXPECT_EQ(textOf(1, 33).text, "-");
    // The pair is the low and the high end of the damage.
    stats().bonus[S::FireDamage] = {3, 9};
    EXPECT_EQ(textOf(1, 34).text, "3-9") << "cell 34 is the fire added to hits";
    EXPECT_EQ(textOf(1, 34).color, StatText::kRaised);
    stats().bonus[S::MagicDamage] = {1, 2};
    EXPECT_EQ(textOf(1, 33).text, "1-2");
    // A low end of zero does not hide the range; with {-2, 0} below, where nothing above zero can
    // be added, the dash is back.
    stats().bonus[S::LightningDamage] = {0, 5};
    EXPECT_EQ(textOf(1, 35).text, "0-5");
    stats().bonus[S::ColdDamage] = {-2, 0};
    EXPECT_EQ(textOf(1, 36).text, "-");
}

TEST_F(CharacterPanelTest, TheMagicPageNamesTheChargedSpellOrSaysNotAvailable) {
    EXPECT_EQ(textOf(3, 64).text, "N/A");
    EXPECT_EQ(textOf(3, 65).text, "N/A");
    stats().chargedAbility.type = HeroAbility::kChargedItem;
    stats().chargedAbility.id = 1;  // the fire bolt
    stats().chargedAbility.count = 7;
    // The value stands after the slash and the count of charges left before it.
    stats().chargedAbility.value = 40;
    EXPECT_EQ(textOf(3, 64).text, "FIRE BOLT");
    EXPECT_EQ(textOf(3, 65).text, "7/40");
    // The type and the id are still set here, so the empty count alone takes the spell off the
    // page.
    stats().chargedAbility.count = 0;
    EXPECT_EQ(textOf(3, 64).text, "N/A") << "no charges left";
    stats().chargedAbility = {};
}

TEST_F(CharacterPanelTest, TabsTurnThePagesAndHighlightUnderThePointer) {
    for (std::int32_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(sheet->onMouseDown(inCell(CharacterPanel::kFirstTabCell + k)));
        // The page has turned on the press already, before any release.
        EXPECT_EQ(sheet->page(), k);
        sheet->onMouseUp();
    }
    sheet->onMouseMove(inCell(2));
    EXPECT_EQ(sheet->hoveredTab(), 2);
    // The move is taken because the pointer is over the sheet, even though no tab lies there.
    EXPECT_TRUE(sheet->onMouseMove(inCell(20)));
    EXPECT_EQ(sheet->hoveredTab(), -1);
    MouseEvent outside;
    // The cells reach no further right than x = 307, so 400 is well past them.
    outside.x = 400;
    outside.y = 100;
    EXPECT_FALSE(sheet->onMouseDown(outside)) << "outside the dock";
}

TEST_F(CharacterPanelTest, AnAttributeButtonSpendsOnePointOnItsRelease) {
    // Two points pay for exactly the two purchases below, strength and then vitality.
    stats().base[S::FreePoints].value = 2;
    const std::int32_t strength = stats().base[S::Strength].value;
    EXPECT_TRUE(sheet->onMouseDown(inCell(13)));
    EXPECT_EQ(sheet->pressedControl(), 13);
    EXPECT_EQ(stats().base[S::Strength].value, strength) << "nothing spent on the press";
    EXPECT_TRUE(sheet->onMouseUp());
    EXPECT_EQ(stats().base[S::Strength].value, strength + 1);
    EXPECT_EQ(stats().base[S::FreePoints].value, 1);
    EXPECT_EQ(sheet->pressedControl(), CharacterPanel::kNoControl);

    const std::int32_t vitality = stats().base[S::Vitality].value;
    click(19);
    EXPECT_EQ(stats().base[S::Vitality].value, vitality + 1);
    EXPECT_EQ(stats().base[S::FreePoints].value, 0);
    click(15);
    // click() has sent its own release already; this further one finds nothing pressed and answers
    // false.
    EXPECT_FALSE(sheet->onMouseUp()) << "no points: the buttons are gone";
}

TEST_F(CharacterPanelTest, AButtonOfAnAttributeAtItsMaximumOrAfterTheLastPointDoesNothing) {
    // Free points are left over on purpose, so that only the maximum can stop the purchase.
    stats().base[S::FreePoints].value = 5;
    while (!stats().isAttributeAtMaximum(S::Strength)) ++stats().base[S::Strength].value;
    const std::int32_t maximum = stats().base[S::Strength].value;
    EXPECT_TRUE(sheet->onMouseDown(inCell(13))) << "the press is taken";
    EXPECT_EQ(sheet->pressedControl(), CharacterPanel::kNoControl);
    sheet->onMouseUp();
    EXPECT_EQ(stats().base[S::Strength].value, maximum);
    EXPECT_EQ(stats().base[S::FreePoints].value, 5);

    // The last point spent between the press and the release: the release spends nothing.
    const std::int32_t dexterity = stats().base[S::Dexterity].value;
    sheet->onMouseDown(inCell(17));
    stats().base[S::FreePoints].value = 0;
    // The release is still taken, because a control was pressed, but the points are looked at
    // again before anything is spent.
    EXPECT_TRUE(sheet->onMouseUp());
    EXPECT_EQ(stats().base[S::Dexterity].value, dexterity);

    // Off the general page the buttons are not there.
    stats().base[S::FreePoints].value = 5;
    // With five points in hand again, only the turned page can keep the button away.
    sheet->onMouseDown(inCell(CharacterPanel::kFirstTabCell + 1));
    sheet->onMouseUp();
    sheet->onMouseDown(inCell(17));
    EXPECT_EQ(sheet->pressedControl(), CharacterPanel::kNoControl);
}

TEST_F(CharacterPanelTest, TheCloseButtonClosesTheSheetOnItsRelease) {
    // activate() takes a pointer to numbers and how many there are; the single 0 presses the close
    // button, and the sheet stays open until the release.
    const std::int32_t close = 0;
    EXPECT_TRUE(sheet->activate(&close, 1));
    EXPECT_EQ(sheet->pressedControl(), CharacterPanel::kCloseControl);
    EXPECT_EQ(panels.leftPanelId(), kCharacterPanel);
    EXPECT_TRUE(sheet->onMouseUp());
    EXPECT_NE(panels.leftPanelId(), kCharacterPanel);
}

}  // namespace
