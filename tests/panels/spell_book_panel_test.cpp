// The spell book: which spells it knows, binding a clicked spell to the secondary action,
// turning pages on the release of a tab, the pointer's descriptions and tab tooltips, and
// closing through the panel manager.
#include <gtest/gtest.h>

#include <memory>

#include "audio/SoundSet.h"
#include "hero/AbilityIds.h"
#include "hero/CharacterStats.h"
#include "hero/QuickSlots.h"
#include "panels/SpellBookPanel.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"

namespace {

using spellid::kApocalypse;
using spellid::kFireball;
using spellid::kFireBolt;

// Builds an event at the centre of a rectangle, halving with integer division. The centre keeps a
// press clear of the edges, which matters for tabs because neighbours can share a pixel column.
MouseEvent at(const Rect& r) {
    MouseEvent event;
    event.x = r.x + r.width / 2;
    event.y = r.y + r.height / 2;
    return event;
}

// The fixture binds one hero's stats and slots to one book, so a test changes the stats directly
// and then asks the book, or the slots, what came of it.
class SpellBookPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sound set is one global shared with other tests, so the mute set here is undone in
        // TearDown.
        SoundSet::globalInstance().setMuted(true);
        // After this the slots work on the fixture's own stats, which is why tests can compare a
        // bound ability with an address inside stats.spells.
        slots.bind(&stats);
    }
    void TearDown() override { SoundSet::globalInstance().setMuted(false); }

    // Turns to the page with a press and a release on its tab.
    void turnTo(std::int32_t page) {
        // Both halves are needed: the press only marks the tab as held, and the release turns the
        // page.
        book.onMouseDown(at(SpellBookPanel::tabRect(page)));
        book.onMouseUp();
    }
    HeroAbility* secondary() const { return slots.active[QuickSlots::kSecondary]; }

    // Order matters here: members are built in declaration order, and the book's initialiser uses
    // both stats and slots.
    CharacterStats stats;
    QuickSlots slots;
    SpellBookPanel book{stats, slots};
};

TEST_F(SpellBookPanelTest, AKnownSpellIsLearnedOrRaisedByItemsButNotByAllSpellLevelsAlone) {
    stats.bonus[CharacterStats::AllSpellLevels].value = 3;
    stats.spells[kFireBolt].level = 1;
    stats.spellBonus[2] = 1;
    stats.spells[3].level = 1;
    // Worked through: learned 1, less 2 from items, is -1; the 3 from all spell levels brings it
    // to 2, so the spell still counts as known. Spell 4 has the same 3 but nothing of its own, and
    // stays unknown.
    stats.spellBonus[3] = -2;  // learned, but items take more than it has
    EXPECT_TRUE(book.knows(kFireBolt));
    EXPECT_TRUE(book.knows(2));
    EXPECT_TRUE(book.knows(3)) << "the all-spell-levels bonus counts once the spell is had";
    EXPECT_FALSE(book.knows(4));
    EXPECT_FALSE(book.knows(21)) << "an EMPTY row";
}

TEST_F(SpellBookPanelTest, ClickingASlotBindsAKnownSpellToTheSecondaryActionOnly) {
    stats.spells[kFireBolt].level = 2;
    stats.spellBonus[kFireball] = 1;  // known through an item
    struct Case {
        std::int32_t page, slot;
        bool binds;
    };
    // The cases share one book and run in order, so each starts from the binding the last one
    // left. The second case therefore checks that fire bolt stays bound, and the fourth that
    // fireball does.
    const Case cases[] = {
        {0, kFireBolt, true},       // learned
        {0, 2, false},              // unknown: the slot keeps what it held
        {2, kFireball - 14, true},  // only item bonus levels
        {3, 0, false},              // the "EMPTY" row 21
    };
    for (const Case& c : cases) {
        turnTo(c.page);
        HeroAbility* before = secondary();
        EXPECT_TRUE(book.onMouseDown(at(SpellBookPanel::slotRect(c.slot))));
        // Seven spells stand on each page, so slot 0 of page 3 is spell 7 * 3 + 0 = 21.
        const std::int32_t spell = 7 * c.page + c.slot;
        if (c.binds) {
            EXPECT_EQ(secondary(), &stats.spells[std::size_t(spell)]) << spell;
            EXPECT_EQ(book.shownSpell(), spell);
        } else {
            EXPECT_EQ(secondary(), before) << spell;
            // A failed click still clears the shown spell, although the binding is untouched.
            EXPECT_EQ(book.shownSpell(), -1) << spell;
        }
        EXPECT_EQ(slots.active[QuickSlots::kPrimary], slots.defaultAttack());
    }
}

TEST_F(SpellBookPanelTest, ATabTurnsThePageOnReleaseWhereverThePointerThenIs) {
    EXPECT_TRUE(book.onMouseDown(at(SpellBookPanel::tabRect(3))));
    // While a tab is held, the pressed control is the tab's own index, which is also the page it
    // will turn to.
    EXPECT_EQ(book.pressedControl(), 3);
    EXPECT_EQ(book.page(), 0) << "the page changes on the release";
    EXPECT_TRUE(book.onMouseUp());
    EXPECT_EQ(book.page(), 3);
    EXPECT_EQ(book.pressedControl(), SpellBookPanel::kNoControl);
    EXPECT_FALSE(book.onMouseUp()) << "a release with nothing held is passed on";
    // The last tab shares a pixel column with the one before: the first that holds it wins.
    MouseEvent shared;
    // The left edge of tab 5 is also covered by tab 4, so the press is taken as tab 4.
    shared.x = SpellBookPanel::tabRect(5).x;
    shared.y = SpellBookPanel::tabRect(5).y;
    book.onMouseDown(shared);
    EXPECT_EQ(book.pressedControl(), 4);
    // Lets go of the tab so that the presses below start with nothing held.
    book.onMouseUp();
    // Presses outside the slots and tabs are taken inside the book only.
    MouseEvent inside, outside;
    // The two points differ only in x: 600 falls within the book and 100 does not. The return
    // value tells whether the press was consumed.
    inside.x = 600;
    inside.y = 10;
    outside.x = 100;
    outside.y = 10;
    EXPECT_TRUE(book.onMouseDown(inside));
    EXPECT_FALSE(book.onMouseDown(outside));
}

TEST_F(SpellBookPanelTest, PointingShowsAKnownSpellWithoutBindingItAndTabsTellTheirPage) {
    stats.spells[kFireBolt].level = 1;
    HeroAbility* before = secondary();
    EXPECT_TRUE(book.onMouseMove(at(SpellBookPanel::slotRect(kFireBolt))));
    EXPECT_EQ(book.shownSpell(), kFireBolt);
    EXPECT_EQ(book.hoveredElement(), kFireBolt);
    EXPECT_EQ(secondary(), before);
    // An unknown slot clears the shown spell and keeps the hovered one.
    EXPECT_TRUE(book.onMouseMove(at(SpellBookPanel::slotRect(4))));
    EXPECT_EQ(book.shownSpell(), -1);
    EXPECT_EQ(book.hoveredElement(), kFireBolt);

    // The tooltip is global, so text left by earlier pointing has to go before the lines are
    // counted.
    Tooltip::global().clear();
    EXPECT_TRUE(book.onMouseMove(at(SpellBookPanel::tabRect(3))));
    // One number covers both kinds of hovered element: a slot gives its spell id, a tab gives
    // kFirstTabElement plus its index.
    EXPECT_EQ(book.hoveredElement(), SpellBookPanel::kFirstTabElement + 3);
    ASSERT_EQ(Tooltip::global().lineCount(), 1u);
    EXPECT_EQ(Tooltip::global().line(0), "SPELL LEVEL IV PAGE");
    // Tab rectangles are relative to the book, so the anchor adds the book's origin.
    EXPECT_EQ(Tooltip::global().anchor().x, book.originX() + SpellBookPanel::tabRect(3).x);
    Tooltip::global().clear();

    MouseEvent outside;
    outside.x = 10;
    EXPECT_FALSE(book.onMouseMove(outside));
    EXPECT_EQ(book.hoveredElement(), -1);
}

TEST_F(SpellBookPanelTest, TurningThePageKeepsTheShownSpellAndOpeningStartsAfresh) {
    stats.spells[kApocalypse].level = 1;
    turnTo(4);
    // Page 4 begins at spell 7 * 4 = 28, hence the subtraction to get the slot.
    book.onMouseDown(at(SpellBookPanel::slotRect(kApocalypse - 28)));
    turnTo(1);
    EXPECT_EQ(book.shownSpell(), kApocalypse);
    book.onOpen();
    EXPECT_EQ(book.page(), 0);
    EXPECT_EQ(book.shownSpell(), -1);
    EXPECT_EQ(book.pressedControl(), SpellBookPanel::kNoControl);
}

using paneltest::Panels;

TEST(SpellBookPanelCloseTest, TheCloseCommandThenAReleaseClosesTheBookThroughTheManager) {
    // This test has no fixture, so it mutes the sound itself and restores it on its last line.
    SoundSet::globalInstance().setMuted(true);
    CharacterStats stats;
    QuickSlots slots;
    Panels panels;
    panels.setPanel(kSpellBookPanel, std::make_unique<SpellBookPanel>(stats, slots));
    // The manager took ownership of the book above, so this is a borrowed pointer, cast back to
    // reach the book's own methods.
    auto* book = static_cast<SpellBookPanel*>(panels.panel(kSpellBookPanel));
    panels.togglePanel(kSpellBookPanel);
    EXPECT_EQ(panels.rightPanelId(), kSpellBookPanel);
    // The first argument selects the command: 0 closes, and 1 is refused with false.
    const std::int32_t other = 1, close = 0;
    EXPECT_FALSE(book->activate(&other, 1));
    EXPECT_TRUE(book->activate(&close, 1));
    EXPECT_EQ(book->pressedControl(), SpellBookPanel::kCloseControl);
    EXPECT_EQ(panels.rightPanelId(), kSpellBookPanel) << "open until the release";
    EXPECT_TRUE(book->onMouseUp());
    EXPECT_EQ(panels.rightPanelId(), kNoPanel);
    SoundSet::globalInstance().setMuted(false);
}

}  // namespace
