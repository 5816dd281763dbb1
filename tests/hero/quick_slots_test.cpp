// The quick slots: binding and unbinding hotkeys, the active entries' fall-backs after casts and
// lost abilities, and the saved records with the rules that skip bad ones.
#include <gtest/gtest.h>

#include <cstring>

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/CharacterStats.h"
#include "hero/QuickSlots.h"

namespace {

using A = HeroAbility;
constexpr std::uint32_t kQuickSlotsOffset =
    savelayout::sectionOffset(savelayout::kQuickSlotSection);

class QuickSlotsTest : public ::testing::Test {
  protected:
    QuickSlotsTest() { slots.bind(&stats); }

    HeroAbility* attack() { return &stats.skills[CharacterStats::kAttackSkill]; }
    HeroAbility* onHotkey(HeroAbility& entry, int hotkey, int side = 0) {
        entry.hotkey = hotkey;
        entry.side = side;
        slots.bindHotkey(&entry);
        return &entry;
    }
    // Writes one saved record at its place in the section.
    void writeRecord(ByteBuffer& buffer, int record, std::int16_t id, std::uint8_t type,
                     std::uint8_t side) {
        buffer.setCursor(kQuickSlotsOffset + 4 * record);
        buffer.writeInt16(id);
        buffer.writeByte(type);
        buffer.writeByte(side);
    }

    CharacterStats stats;
    QuickSlots slots;
    ByteBuffer buffer{savelayout::kCharacterFileSize, false};
};

TEST_F(QuickSlotsTest, EmptySlotsRestTheActiveEntriesOnTheAttack) {
    for (HeroAbility* entry : slots.hotkeys) EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(slots.active[0], attack());
    EXPECT_EQ(slots.active[1], attack());

    // Without a hero the attack is one of the slots' own, never a null entry.
    QuickSlots unbound;
    ASSERT_NE(unbound.active[0], nullptr);
    EXPECT_EQ(unbound.active[0]->id, CharacterStats::kAttackSkill);
    EXPECT_EQ(unbound.active[0]->type, A::kSkill);

    slots.active[1] = &stats.spells[3];
    EXPECT_EQ(slots.resetActiveSlot(1), attack());
    EXPECT_EQ(slots.active[1], attack());
}

TEST_F(QuickSlotsTest, BindingAHotkeyDisplacesItsHolderAndTheSameAbilityElsewhere) {
    HeroAbility* fireball = onHotkey(stats.spells[4], 2, 1);
    EXPECT_EQ(slots.hotkeys[1], fireball);

    // Another ability on F2 takes it; the old one forgets its hotkey and side.
    HeroAbility* scroll = onHotkey(stats.scrolls[4], 2);
    EXPECT_EQ(slots.hotkeys[1], scroll);
    EXPECT_EQ(fireball->hotkey, 0);
    EXPECT_EQ(fireball->side, 0);

    // The same ability moved to F5 leaves F2.
    onHotkey(stats.scrolls[4], 5);
    EXPECT_EQ(slots.hotkeys[1], nullptr);
    EXPECT_EQ(slots.hotkeys[4], scroll);

    // A hotkey outside F1..F8 binds nothing.
    stats.skills[2].hotkey = 9;
    slots.bindHotkey(&stats.skills[2]);
    stats.skills[2].hotkey = 0;
    slots.bindHotkey(&stats.skills[2]);
    for (HeroAbility* entry : slots.hotkeys) EXPECT_NE(entry, &stats.skills[2]);

    slots.unbindEntry(*scroll);
    EXPECT_EQ(slots.hotkeys[4], nullptr);
    EXPECT_EQ(scroll->hotkey, 0);
}

TEST_F(QuickSlotsTest, LastScrollReadClearsItsHotkeyAndActiveEntry) {
    HeroAbility& scroll = stats.scrolls[7];
    scroll.count = 1;
    onHotkey(scroll, 3);
    slots.active[0] = &scroll;

    slots.dropEmptyScrolls(7);  // one left: stays
    EXPECT_EQ(slots.hotkeys[2], &scroll);

    scroll.count = 0;
    slots.dropEmptyScrolls(6);  // another spell's scrolls: stays
    EXPECT_EQ(slots.hotkeys[2], &scroll);
    slots.dropEmptyScrolls(7);
    EXPECT_EQ(slots.hotkeys[2], nullptr);
    EXPECT_EQ(scroll.hotkey, 0);
    EXPECT_EQ(slots.active[0], attack());
}

TEST_F(QuickSlotsTest, AfterAScrollCastTheActiveEntryStaysWhileScrollsRemain) {
    HeroAbility& scroll = stats.scrolls[2];
    scroll.count = 2;
    onHotkey(scroll, 1);
    slots.active[1] = &scroll;
    EXPECT_TRUE(slots.checkActiveSlotAfterUse(1));
    EXPECT_EQ(slots.active[1], &scroll);

    scroll.count = 0;
    EXPECT_FALSE(slots.checkActiveSlotAfterUse(1));
    EXPECT_EQ(slots.active[1], attack());
    EXPECT_EQ(slots.hotkeys[0], nullptr);

    // Neither side a scroll or charged item: nothing to check.
    EXPECT_TRUE(slots.checkActiveSlotAfterUse(0));
    EXPECT_FALSE(slots.checkActiveSlotAfterUse(2));
}

TEST_F(QuickSlotsTest, AChargedItemSpendsAChargePerCastAndFallsBackAfterTheLast) {
    HeroAbility& charged = stats.chargedAbility;
    charged = {A::kChargedItem, 12, 1, 2, 5};
    stats.chargedActive = 1;
    EXPECT_EQ(slots.bindChargedItem(), &charged);
    EXPECT_EQ(slots.active[1], &charged);

    EXPECT_TRUE(slots.checkActiveSlotAfterUse(1));
    EXPECT_EQ(charged.count, 1);
    EXPECT_EQ(slots.active[1], &charged);
    EXPECT_TRUE(slots.checkActiveSlotAfterUse(1));  // the last charge still casts
    EXPECT_EQ(charged.count, 0);
    EXPECT_EQ(slots.active[1], attack());

    slots.active[0] = &charged;
    EXPECT_FALSE(slots.checkActiveSlotAfterUse(0));  // nothing left to cast
}

TEST_F(QuickSlotsTest, ChargedItemBindsOnlyWithAnIdAndIsReleasedFromEverySlot) {
    HeroAbility& charged = stats.chargedAbility;
    charged = {A::kChargedItem, 0, 1, 3, 3};
    slots.bindChargedItem();
    EXPECT_EQ(slots.active[1], attack());  // id 0: no spell to cast

    charged.id = 9;
    slots.bindChargedItem();
    onHotkey(charged, 6);
    slots.releaseChargedItem();
    EXPECT_EQ(slots.active[1], attack());
    EXPECT_EQ(slots.hotkeys[5], &charged);  // kept, but with nothing left
    EXPECT_EQ(charged.count, 0);
    EXPECT_EQ(charged.value, 0);
}

TEST_F(QuickSlotsTest, ALostSpellLeavesEveryHotkeyAndActiveEntry) {
    HeroAbility& spell = stats.spells[10];
    onHotkey(spell, 8);
    slots.active[0] = &spell;
    slots.active[1] = &stats.scrolls[10];  // the scroll of the spell is another ability
    slots.removeSpell(10);
    EXPECT_EQ(slots.active[0], attack());
    EXPECT_EQ(slots.active[1], &stats.scrolls[10]);
    EXPECT_EQ(slots.hotkeys[7], nullptr);
    EXPECT_EQ(spell.hotkey, 0);
}

TEST_F(QuickSlotsTest, SavedRecordsHoldTheActiveEntriesThenTheHotkeys) {
    slots.active[0] = &stats.spells[5];
    onHotkey(stats.scrolls[3], 1, 1);
    onHotkey(stats.skills[7], 8);
    slots.save(buffer);
    const std::uint8_t expected[40] = {
        5,    0,    1, 0,  // primary: spell 5, record number 0
        30,   0,    0, 1,  // secondary: the attack, record number 1
        3,    0,    2, 1,  // F1: scroll 3 on the secondary side
        0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0,
        0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0,  // F2..F7 empty
        7,    0,    0, 0,                                      // F8: skill 7
    };
    for (int i = 0; i < 40; ++i) EXPECT_EQ(buffer.data()[kQuickSlotsOffset + i], expected[i]) << i;

    // Read back into another hero, then written again: the same bytes.
    CharacterStats other;
    other.scrolls[3].count = 4;
    QuickSlots loaded;
    loaded.bind(&other);
    loaded.load(buffer);
    EXPECT_EQ(loaded.active[0], &other.spells[5]);
    EXPECT_EQ(loaded.hotkeys[0], &other.scrolls[3]);
    EXPECT_EQ(other.scrolls[3].hotkey, 1);
    EXPECT_EQ(other.scrolls[3].side, 1);
    ByteBuffer again(savelayout::kCharacterFileSize, false);
    loaded.save(again);
    EXPECT_EQ(0,
              std::memcmp(again.data() + kQuickSlotsOffset, buffer.data() + kQuickSlotsOffset, 40));
}

TEST_F(QuickSlotsTest, LoadingSkipsRecordsThatNameNoUsableEntry) {
    struct Case {
        const char* what;
        int record;
        std::int16_t id;
        std::uint8_t type;
    };
    const Case cases[] = {
        {"no entry", 0, -1, A::kSpell},
        {"unknown type", 0, 3, 4},
        {"spell id past the table", 0, CharacterStats::kSpellCount, A::kSpell},
        {"skill id past the table", 1, CharacterStats::kSkillCount, A::kSkill},
        {"scroll with none held", 0, 6, A::kScroll},
        {"charged item without charges", 0, 1, A::kChargedItem},
        {"hotkey with no entry", 3, -1, A::kSkill},
        {"hotkey of an unknown type", 4, 2, 200},
    };
    for (const Case& c : cases) {
        ByteBuffer image(savelayout::kCharacterFileSize, false);
        for (int r = 0; r < 10; ++r) writeRecord(image, r, -1, 0, 0);
        writeRecord(image, c.record, c.id, c.type, 0);
        CharacterStats hero;
        QuickSlots loaded;
        loaded.bind(&hero);
        loaded.load(image);
        EXPECT_EQ(loaded.active[0], &hero.skills[CharacterStats::kAttackSkill]) << c.what;
        EXPECT_EQ(loaded.active[1], &hero.skills[CharacterStats::kAttackSkill]) << c.what;
        for (HeroAbility* entry : loaded.hotkeys) EXPECT_EQ(entry, nullptr) << c.what;
    }
}

TEST_F(QuickSlotsTest, LoadedHotkeysTakeTheirSideAndNumberFromTheRecord) {
    for (int r = 0; r < 10; ++r) writeRecord(buffer, r, -1, 0, 0);
    writeRecord(buffer, 4, 11, A::kSpell, 1);  // F3
    writeRecord(buffer, 9, 2, A::kSkill, 7);   // F8, a side that does not exist
    stats.chargedAbility = {A::kChargedItem, 5, 1, 2, 2};
    writeRecord(buffer, 1, 99, A::kChargedItem, 1);  // the charged item, whatever its id
    slots.load(buffer);
    EXPECT_EQ(slots.hotkeys[2], &stats.spells[11]);
    EXPECT_EQ(stats.spells[11].hotkey, 3);
    EXPECT_EQ(stats.spells[11].side, 1);
    EXPECT_EQ(slots.hotkeys[7], &stats.skills[2]);
    EXPECT_EQ(stats.skills[2].side, QuickSlots::kPrimary);
    EXPECT_EQ(slots.active[1], &stats.chargedAbility);
}

}  // namespace
