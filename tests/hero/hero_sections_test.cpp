// The hero's sections of the character file: the record with its name-shifted integers, the
// repairs made on loading, the byte-exact round trips and the damage that refuses a load.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "StatsOwnerDouble.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/AbilityTables.h"
#include "hero/CharacterRecord.h"
#include "hero/CharacterStats.h"
#include "hero/QuickSlots.h"
#include "hero/StatsOwner.h"
#include "hero/WaypointList.h"

namespace {

using S = CharacterStats;
using savelayout::sectionOffset;

using herotest::OwnerDouble;

// Every class skill is available.
struct AllSkills : AbilityTables {
    // With availability fixed, the skills a loaded hero gets in these tests depend on class and
    // level.
    bool skillAvailable(std::int32_t) const override { return true; }
};

class HeroSectionsTest : public ::testing::Test {
  protected:
    // The tables are installed through a static pointer, so they must be set before a test body
    // runs. The destructor clears the pointer while the member it points to still exists, so no
    // later test can reach a destroyed object.
    HeroSectionsTest() { AbilityTables::install(&tables); }
    ~HeroSectionsTest() override { AbilityTables::install(nullptr); }

    // A hero of the class at the level, with the class's starting attributes.
    S hero(std::int32_t heroClass, std::int32_t level, const std::string& name = "VARLA") {
        // The hero keeps a pointer to the fixture's owner, which outlives every hero made in a
        // test body. The level is written straight into the base entry after construction, so the
        // attributes stay at the class's starting values whatever the level.
        S stats(&owner, name, heroClass);
        stats.base[S::Level].value = level;
        return stats;
    }
    // Each buffer has the size of the whole character file, because the sections are written and
    // compared at their offsets within it.
    ByteBuffer image() { return ByteBuffer(savelayout::kCharacterFileSize, false); }
    bool sameSection(const ByteBuffer& a, const ByteBuffer& b, int section) {
        const std::uint32_t at = sectionOffset(section);
        const std::uint32_t size = savelayout::kCharacterSectionSizes[section];
        return std::memcmp(a.data() + at, b.data() + at, size) == 0;
    }

    AllSkills tables;
    OwnerDouble owner;
};

// The 31 letters fill bytes 60 to 90 and the terminator is byte 91, so the class is read at 92 and
// the level from the four bytes after it.
TEST_F(HeroSectionsTest, ALongNamePutsTheClassAtItsShiftedOffset) {
    S saved = hero(3, 12, std::string(31, 'K'));
    ByteBuffer buffer = image();
    saved.saveRecord(buffer);
    EXPECT_EQ(buffer.data()[60], 'K');
    EXPECT_EQ(buffer.data()[90], 'K');
    EXPECT_EQ(buffer.data()[91], 0);
    buffer.setCursor(92);
    EXPECT_EQ(buffer.readInt32(), 3);
    EXPECT_EQ(buffer.readInt32(), 12);

    // Nine characters longer: the same bytes, the name cut to its first 31.
    saved.name = std::string(31, 'K') + "LMNOPQRST";
    ByteBuffer longer = image();
    saved.saveRecord(longer);
    EXPECT_TRUE(sameSection(buffer, longer, savelayout::kRecordSection));

    // This hero starts without the saved name, class or level, so the values checked below must
    // come from the buffer.
    S loaded;
    loaded.loadRecord(buffer);
    EXPECT_EQ(loaded.name, std::string(31, 'K'));
    EXPECT_EQ(loaded.heroClass, 3);
    EXPECT_EQ(loaded.level(), 12);
}

TEST_F(HeroSectionsTest, LoadingRevivesAHeroSavedAtLifeBelowOneAndShowsFreePoints) {
    S saved = hero(0, 5);
    saved.life = 0.6;
    saved.base[S::FreePoints].value = 2;
    ByteBuffer buffer = image();
    saved.saveRecord(buffer);

    S loaded;
    // The owner has to be set before loading, since it is the one told about the free points.
    loaded.owner = &owner;
    loaded.loadRecord(buffer);
    EXPECT_EQ(loaded.life, 1.0);
    EXPECT_TRUE(owner.notice);
}

TEST_F(HeroSectionsTest, ExperienceBeyondTheNextLevelIsPutBackAndTheAttributesReset) {
    S saved = hero(2, 10);
    // Read before the 7 points are added, as this is the value the reset must return to.
    const std::int32_t startStrength = saved.base[S::Strength].value;
    saved.base[S::Strength].value += 7;
    saved.base[S::FreePoints].value = 1;
    saved.experience = 200000;  // above entry 11 (27219)
    ByteBuffer buffer = image();
    saved.saveRecord(buffer);

    S loaded;
    loaded.owner = &owner;
    loaded.loadRecord(buffer);
    EXPECT_EQ(loaded.experience, 15841u);           // entry 9
    EXPECT_EQ(loaded.nextLevelExperience, 20854u);  // entry 10
    EXPECT_EQ(loaded.level(), 10);
    EXPECT_EQ(loaded.base[S::Strength].value, startStrength);
    // The 7 points of strength above the class's start come back on top of the 1 that was saved,
    // giving 8.
    EXPECT_EQ(loaded.base[S::FreePoints].value, 8);

    // Exactly the next level's end, or any experience at the last level, stays.
    for (std::int32_t level : {10, 60}) {
        // The limit itself is accepted: at level 10 an experience of 27219 stays, while the 200000
        // above did not. The value for level 60 is above the largest signed 32-bit number, so
        // experience must be handled as unsigned.
        saved.base[S::Level].value = level;
        saved.experience = level == 10 ? 27219u : 4294617770u;
        saved.saveRecord(buffer);
        loaded.loadRecord(buffer);
        EXPECT_EQ(loaded.experience, saved.experience) << level;
    }
}

// A damaged file can hold attributes no hero buys: the points they give back stop at the
// largest count the record holds instead of overflowing.
TEST_F(HeroSectionsTest, TamperedAttributesFarPastAnyHerosGiveBackAtMostTheLargestCount) {
    S saved = hero(2, 10);
    const std::int32_t startStrength = saved.base[S::Strength].value;
    saved.base[S::Strength].value = 1936946259;
    saved.base[S::Magic].value = 1936946025;
    saved.experience = 200000;
    ByteBuffer buffer = image();
    saved.saveRecord(buffer);

    S loaded;
    loaded.owner = &owner;
    loaded.loadRecord(buffer);
    EXPECT_EQ(loaded.base[S::FreePoints].value, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(loaded.base[S::Strength].value, startStrength);
}

// The record must be loaded before the spell levels, because the skills are worked out from the
// class and level it brings. Skills 0 and 10 lie outside the class's range of 5 to 9 and must stay
// at 0.
TEST_F(HeroSectionsTest, SpellLevelsBringBackTheClassSkillsTheLevelReached) {
    S saved = hero(1, 16);
    ByteBuffer buffer = image();
    saved.saveRecord(buffer);
    saved.saveSpellLevels(buffer);

    S loaded;
    loaded.loadRecord(buffer);
    loaded.loadSpellLevels(buffer);
    // Class 1 learns skills 5, 6 and 7 at levels 1, 8 and 16; 8 and 9 come later.
    for (int skill : {5, 6, 7}) EXPECT_EQ(loaded.skills[skill].level, 1) << skill;
    for (int skill : {8, 9, 0, 10}) EXPECT_EQ(loaded.skills[skill].level, 0) << skill;
}

TEST_F(HeroSectionsTest, SpellLevelsKillCountsWaypointsAndQuickSlotsRoundTripByteForByte) {
    S saved = hero(4, 20);
    // The levels run through all of 0 to 15 in a mixed order, for example 14 for spell 6 and 12
    // for spell 12, so a shifted or swapped entry shows up. The kill counts below start at -7, so
    // a negative count has to survive too.
    for (int i = 0; i < S::kSpellCount; ++i) saved.spells[i].level = (i * 5) % 16;
    for (int i = 0; i < S::kMonsterKindCount; ++i) saved.killCounts[i] = i * 1000 - 7;
    saved.scrolls[9].count = 3;
    WaypointList waypoints;
    waypoints.found[1][4] = true;
    waypoints.found[3][0] = false;
    QuickSlots slots;
    // The slots hold pointers into this hero's own spell and scroll arrays, so the hero must stay
    // in place while they are used.
    slots.bind(&saved);
    slots.active[0] = &saved.spells[6];
    slots.active[1] = &saved.scrolls[9];
    saved.spells[12].hotkey = 4;
    saved.spells[12].side = 1;
    slots.bindHotkey(&saved.spells[12]);

    ByteBuffer first = image();
    saved.saveRecord(first);
    saved.saveSpellLevels(first);
    saved.saveKillCounts(first);
    waypoints.save(first);
    slots.save(first);

    S loaded;
    WaypointList loadedWaypoints;
    QuickSlots loadedSlots;
    loaded.loadRecord(first);
    loaded.loadSpellLevels(first);
    loaded.loadKillCounts(first);
    loaded.scrolls[9].count = 3;  // scrolls held come with the inventory, loaded before
    loadedWaypoints.load(first);
    // Bound to the loaded hero before loading, so the slots refer to its spells and scrolls and
    // not to those of the saved one.
    loadedSlots.bind(&loaded);
    loadedSlots.load(first);

    ByteBuffer second = image();
    loaded.saveRecord(second);
    loaded.saveSpellLevels(second);
    loaded.saveKillCounts(second);
    loadedWaypoints.save(second);
    loadedSlots.save(second);
    // Comparing the second image with the first finds any value that a load dropped or changed,
    // without naming each field.
    for (int section : {2, 3, 4, 6, 7}) EXPECT_TRUE(sameSection(first, second, section)) << section;
}

// Each refused case has one value out of range, so the message expected is clear. The first case
// puts class, level and spell level at their upper limits and must give an empty message. The name
// of 31 letters makes the check find the class and level at their shifted offsets.
TEST_F(HeroSectionsTest, DamageThatWouldIndexPastATableRefusesTheHero) {
    struct Case {
        const char* what;
        std::int32_t heroClass;
        std::int32_t level;
        std::int32_t spellLevel;
        const char* message;
    };
    const Case cases[] = {
        {"sound", 5, 60, 127, ""},
        {"class past the last", 6, 8, 0, "the hero record holds class 6, not one of 0..5."},
        {"negative class", -1, 8, 0, "the hero record holds class -1, not one of 0..5."},
        {"level 0", 0, 0, 0, "the hero record holds level 0, outside 1..60."},
        {"level 61", 0, 61, 0, "the hero record holds level 61, outside 1..60."},
        {"negative spell level", 0, 1, -1, "spell 63 is saved at level -1, outside 0..127."},
        {"huge spell level", 0, 1, 128, "spell 63 is saved at level 128, outside 0..127."},
    };
    for (const Case& c : cases) {
        S saved = hero(0, 1, std::string(31, 'Z'));
        // Written after construction, so the constructor only ever sees class 0, and the save
        // functions then put the bad values into the file as they are.
        saved.heroClass = c.heroClass;
        saved.base[S::Level].value = c.level;
        saved.spells[63].level = c.spellLevel;
        ByteBuffer buffer = image();
        saved.saveRecord(buffer);
        saved.saveSpellLevels(buffer);
        EXPECT_EQ(heroSectionsDamage(buffer), c.message) << c.what;
    }
}

}  // namespace
