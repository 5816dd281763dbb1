// Spell books and scrolls over the real spell table: bases by school, the book requirement that
// grows with the reader's level of the spell, reading a book, and reading a scroll, whose cast
// is handed to the hero and which is never used up by the reading itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "ItemDoubles.h"
#include "app/wiring/GameItemServices.h"
#include "common/Random.h"
#include "hero/AbilityIds.h"
#include "items/ScrollItem.h"
#include "items/SpellBookItem.h"

namespace {

using itemtest::FakeHero;

// The program's spell facts, with the sounds recorded instead of played.
class SpellTableServices : public GameItemServices {
  public:
    // The object registers itself as the services the items ask, so a test must create it before
    // the first item. The spell facts come from the base class.
    SpellTableServices() { install(this); }
    // The registration is taken back, so no later test calls an object that is gone. Two of these
    // must not overlap, since the first to go would clear the other's registration too.
    ~SpellTableServices() override { install(nullptr); }
    // The sounds are stored in the order they are asked for, so a test can count them without
    // playing anything.
    void playFlipSound(int itemKind) override { flipSounds.push_back(itemKind); }
    void playInterfaceSound(int itemSound) override { interfaceSounds.push_back(itemSound); }

    std::vector<int> flipSounds;
    std::vector<int> interfaceSounds;
};

using spellid::kChargedBolt;
using spellid::kFireball;
using spellid::kFireBolt;
using spellid::kFlash;
using spellid::kFrostShard;
using spellid::kHealing;
using spellid::kInsanity;
using spellid::kStoneCurse;

// A hero who meets what most books and scrolls ask.
void makeStrong(FakeHero& hero) {
    // For a first Fireball book, which asks 48 magic and level 7, this leaves plenty of room, so a
    // refusal must have another cause.
    hero.base[itemstat::kLevel].value = 30;
    for (int stat :
         {itemstat::kStrength, itemstat::kMagic, itemstat::kDexterity, itemstat::kVitality}) {
        hero.base[stat].value = 200;
    }
}

TEST(SpellBookAndScrollTest, BasesNamesPricesAndLevelsComeFromTheSpell) {
    SpellTableServices services;
    struct Case {
        int spell;
        // The three spells have three different bases, and each book base is 19 above the scroll
        // base of the same spell: 34 and 15, 35 and 16, 36 and 17.
        std::int32_t bookBase, scrollBase;
        const char* bookName;
    };
    const Case cases[] = {
        {kFrostShard, 34, 15, "BOOK OF FROST SHARD"},
        {kFireBolt, 35, 16, "BOOK OF FIRE BOLT"},
        {kChargedBolt, 36, 17, "BOOK OF CHARGED BOLT"},
    };
    for (const Case& c : cases) {
        SpellBookItem book(1, c.spell);
        ScrollItem scroll(1, c.spell);
        EXPECT_EQ(book.baseId, c.bookBase) << c.spell;
        EXPECT_EQ(scroll.baseId, c.scrollBase) << c.spell;
        // The spell id is kept in a field whose meaning depends on the kind of item.
        EXPECT_EQ(book.spellOrAmount, c.spell);
        EXPECT_TRUE(book.flags & ITM_BASE::kIdentified);
        std::string name;
        book.name(name);
        EXPECT_EQ(name, c.bookName);
    }
    SpellBookItem fireball(1, kFireball);
    ScrollItem flash(1, kFlash);
    std::string text;
    flash.name(text);
    EXPECT_EQ(text, "SCROLL OF FLASH");
    EXPECT_EQ(fireball.value(), 8000);
    EXPECT_EQ(flash.value(), 500);
    EXPECT_EQ(fireball.levelRequirement(), 7);  // book level 8
    EXPECT_EQ(flash.levelRequirement(), 5);     // scroll level 6
    EXPECT_EQ(flash.magicRequirement(), 21);
    // Flash is measured in magic, so the other attributes ask nothing.
    EXPECT_EQ(flash.strengthRequirement(), 0);
    fireball.categoryText(text);
    EXPECT_EQ(text, "BOOK");
    flash.categoryText(text);
    EXPECT_EQ(text, "SCROLL");
}

TEST(SpellBookAndScrollTest, TheBookRequirementGrowsWithTheReadersLevelUpToFourteenSteps) {
    SpellTableServices services;
    SpellBookItem fireball(1, kFireball);
    struct Case {
        std::int32_t known, magic;
    };
    // 48 -> 57 -> 68 -> ..., each step adding a fifth, rounded down.
    std::int32_t fourteen = 48;
    // The fraction is dropped at each step: 9.6 counts as 9 and gives 57, then 11.4 as 11 gives
    // 68, then 13.6 as 13 gives 81. Rounding once at the end would differ, since 48 x 1.44 is 69
    // and not 68.
    for (int step = 0; step < 14; ++step) fourteen += static_cast<std::int32_t>(fourteen * 0.2);
    // The rows for 14, 15 and 40 expect the same number, so the growth must stop at fourteen steps
    // however high the level is.
    const Case cases[] = {{0, 48},        {1, 57},        {2, 68},       {3, 81},
                          {14, fourteen}, {15, fourteen}, {40, fourteen}};
    for (const Case& c : cases) {
        EXPECT_EQ(fireball.requirementFor(itemstat::kMagic, c.known), c.magic) << c.known;
        EXPECT_EQ(fireball.requirementFor(itemstat::kStrength, c.known), 0);
    }
    // The popup measures for the active hero.
    FakeHero hero;
    // The call below takes no hero. Creating this one is enough to make him the active hero whose
    // spell level the book reads.
    hero.spellLevels[kFireball] = 2;
    EXPECT_EQ(fireball.magicRequirement(), 68);
    // A spell measured in vitality asks nothing of magic.
    SpellBookItem insanity(1, kInsanity);
    EXPECT_EQ(insanity.vitalityRequirement(), 35);
    EXPECT_EQ(insanity.magicRequirement(), 0);
}

TEST(SpellBookAndScrollTest, ReadingABookRefusesAndKeepsTheBookOrRaisesTheSpell) {
    SpellTableServices services;
    struct Case {
        const char* what;
        std::int32_t magic, level, known;
        // The speech doubles as the expected outcome, so a row needs no separate flag for success.
        int speech;  // 0: read
    };
    // The rows stand in pairs on both sides of a limit: 56 and 57 magic at spell level 1, hero
    // level 6 and 7, spell level 15 and 14. The 5000 magic in the last pair keeps the grown
    // requirement from being the reason for the refusal.
    const Case cases[] = {
        {"magic one short of 57", 56, 30, 1, 13}, {"magic enough", 57, 30, 1, 0},
        {"level below 7", 200, 6, 0, 13},         {"level 7", 200, 7, 0, 0},
        {"at level 15", 5000, 30, 15, 29},        {"at level 14", 5000, 30, 14, 0},
    };
    for (const Case& c : cases) {
        FakeHero hero;
        hero.base[itemstat::kMagic].value = c.magic;
        hero.base[itemstat::kLevel].value = c.level;
        hero.spellLevels[kFireball] = c.known;
        SpellBookItem book(1, kFireball);
        // One answer is supplied, for the mana that a successful reading gives back.
        crt::ScriptedDraws draws({0});
        const bool read = book.use(hero);
        EXPECT_EQ(read, c.speech == 0) << c.what;
        EXPECT_EQ(hero.spellLevels[kFireball], c.known + (read ? 1 : 0)) << c.what;
        if (c.speech) {
            EXPECT_EQ(hero.speeches, std::vector<int>{c.speech}) << c.what;
            // A refusal must come before the mana is given, not just before the spell is raised.
            EXPECT_TRUE(hero.manaGains.empty()) << c.what;
        }
    }
    // The services live through the whole loop, so this counts over all six cases. Three of them
    // succeed, and each plays sound 58 once.
    EXPECT_EQ(std::count(services.interfaceSounds.begin(), services.interfaceSounds.end(), 58), 3);
}

TEST(SpellBookAndScrollTest, ReadingABookGivesBackManaByClassAndAlwaysDrawsOnce) {
    SpellTableServices services;
    struct Case {
        int heroClass;
        double maxMana;
        // At 40 mana class 0 gets 5..15. Class 1 gets one and a half times that with the fractions
        // dropped, 7..22, and class 2 twice that, 10..30.
        std::int32_t low, high;
    };
    const Case cases[] = {
        {1, 40, 7, 22}, {2, 40, 10, 30}, {0, 40, 5, 15}, {2, 7, 0, 4}, {0, 2, 0, 0}};
    for (const Case& c : cases) {
        std::int32_t low = INT_MAX, high = INT_MIN;
        // Draws 0 to 99 reach each value of a range of up to 100. The widest here, 10..30, has 21,
        // so the smallest and largest gain seen are the true ends.
        for (int draw = 0; draw < 100; ++draw) {
            // A new hero for each draw, because reading raises the spell, and after some readings
            // the book would be refused.
            FakeHero hero;
            makeStrong(hero);
            hero.classId = c.heroClass;
            hero.manaMax = c.maxMana;
            // The second number is there to be left over. If the reading drew twice, nothing would
            // remain.
            crt::ScriptedDraws draws({draw, 12345});
            SpellBookItem book(1, kFireBolt);
            ASSERT_TRUE(book.use(hero));
            EXPECT_EQ(draws.remaining(), 1u) << "one draw, even for a range of one value";
            // A gain of 0 is still reported to the hero, as the last case needs. Without an entry,
            // at() would throw.
            low = std::min(low, hero.manaGains.at(0));
            high = std::max(high, hero.manaGains.at(0));
        }
        EXPECT_EQ(low, c.low) << c.heroClass << " " << c.maxMana;
        EXPECT_EQ(high, c.high) << c.heroClass << " " << c.maxMana;
    }
}

TEST(SpellBookAndScrollTest, ReadingAScrollRefusesOrHandsTheCastToTheHeroAndKeepsTheScroll) {
    SpellTableServices services;
    struct Case {
        const char* what;
        int spell;
        bool dead, town;
        std::int32_t cooldown, magic, level;
        int speech;  // 0: cast; -1: refused without a word
    };
    // Flash asks 21 magic and level 5, so 20 and 4 are each one short, and the dungeon case meets
    // both exactly. The two town cases differ by the spell: Flash is refused there, Healing is
    // cast.
    const Case cases[] = {
        {"dead", kHealing, true, false, 0, 200, 30, -1},
        {"cooling down", kFlash, false, false, 300, 200, 30, 28},
        {"magic short", kFlash, false, false, 0, 20, 30, 28},
        {"level short", kFlash, false, false, 0, 200, 4, 28},
        {"not in town", kFlash, false, true, 0, 200, 30, 27},
        {"a town spell in town", kHealing, false, true, 0, 0, 1, 0},
        {"in the dungeon", kFlash, false, false, 0, 21, 5, 0},
        {"aimed", kStoneCurse, false, false, 0, 200, 30, 0},
    };
    for (const Case& c : cases) {
        FakeHero hero;
        hero.dead = c.dead;
        hero.town = c.town;
        hero.cooldowns[c.spell] = c.cooldown;
        hero.base[itemstat::kMagic].value = c.magic;
        hero.base[itemstat::kLevel].value = c.level;
        ScrollItem scroll(1, c.spell);
        // The services are shared by the cases, so an earlier cast's sound must not count for this
        // one.
        services.flipSounds.clear();
        takeReadScrollId();  // forget a scroll another test read
        // Never used up by reading: the hero takes a scroll once the cast is accepted.
        EXPECT_FALSE(scroll.use(hero)) << c.what;
        if (c.speech != 0) {
            EXPECT_EQ(takeReadScrollId(), -1) << c.what;  // a refusal spends no scroll
            EXPECT_TRUE(hero.scrollCasts.empty()) << c.what;
            EXPECT_TRUE(services.flipSounds.empty()) << c.what;
            // A dead hero is refused in silence, so the expected list is empty for him and holds
            // one speech otherwise.
            EXPECT_EQ(hero.speeches, c.speech < 0 ? std::vector<int>{} : std::vector<int>{c.speech})
                << c.what;
            // What follows is about a cast that was accepted.
            continue;
        }
        ASSERT_EQ(hero.scrollCasts.size(), 1u) << c.what;
        EXPECT_EQ(hero.scrollCasts[0].spellId, c.spell);
        // The level of the cast grows with the hero's level by whole fours: 30 / 4 + 1 = 8, 5 / 4
        // + 1 = 2 and 1 / 4 + 1 = 1.
        EXPECT_EQ(hero.scrollCasts[0].level, c.level / 4 + 1) << c.what;
        EXPECT_EQ(hero.scrollCasts[0].aimed, c.spell == kStoneCurse) << c.what;
        EXPECT_EQ(takeReadScrollId(), scroll.entityId) << c.what;  // the cast uses up this one
        EXPECT_EQ(services.flipSounds.size(), 1u) << c.what;
        EXPECT_TRUE(hero.speeches.empty()) << c.what;
    }
}

TEST(SpellBookAndScrollTest, PopupsTellHowToUseAndMarkUnmetRequirements) {
    SpellTableServices services;
    FakeHero hero;
    // One magic short of the 48 asked, while the level below is exactly the 7 asked. So one
    // requirement is marked in colour 2 and the other keeps colour 0.
    hero.base[itemstat::kMagic].value = 47;
    hero.base[itemstat::kLevel].value = 7;
    SpellBookItem book(1, kFireball);
    ItemInfoLines lines;
    ASSERT_TRUE(book.describe(lines));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "BOOK OF FIREBALL");
    EXPECT_EQ(lines[0].lineId, -21);
    EXPECT_EQ(lines[1].text, "RIGHT CLICK TO READ");
    EXPECT_EQ(lines[1].lineId, -18);
    EXPECT_EQ(lines[2].text, "REQUIRED MAGIC: 48");
    EXPECT_EQ(lines[2].lineId, -6);
    EXPECT_EQ(lines[2].colour, 2);
    EXPECT_EQ(lines[3].text, "REQUIRED LEVEL: 7");
    EXPECT_EQ(lines[3].colour, 0);
    // A healing scroll asks nothing above 1: its name and how to use it.
    ScrollItem healing(1, kHealing);
    ASSERT_TRUE(healing.describe(lines));
    // The list still held the book's four lines, so this also shows that describing starts from an
    // empty list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "RIGHT CLICK TO USE");
}

TEST(SpellBookAndScrollTest, ASpellTheTableDoesNotHaveIsNeitherReadNorCast) {
    SpellTableServices services;
    FakeHero hero;
    // The strong hero rules out a refusal over attributes or level.
    makeStrong(hero);
    // One id below the table and two past its end. An item with such an id must still answer with
    // harmless zeros and a popup.
    for (std::int32_t spell : {-1, 64, 100000}) {
        SpellBookItem book(1, spell);
        ScrollItem scroll(1, spell);
        EXPECT_FALSE(book.use(hero));
        EXPECT_FALSE(scroll.use(hero));
        EXPECT_EQ(book.magicRequirement(), 0);
        EXPECT_EQ(book.value(), 0);
        ItemInfoLines lines;
        EXPECT_TRUE(scroll.describe(lines));
    }
    EXPECT_TRUE(hero.scrollCasts.empty());
    // Looking up a level may leave an entry of 0 behind, so an empty map and a first entry of 0
    // both count as nothing learned.
    EXPECT_TRUE(hero.spellLevels.empty() || hero.spellLevels.begin()->second == 0);
}

}  // namespace
