// The hero's animation tables against the game's own rows: mode and attack durations by class,
// the per-mode time factors, the attack group of each weapon look, and the letters and codes
// its file names are made of.
#include <gtest/gtest.h>

#include <string>

#include "world/assets/PlayerGraphicsTable.h"

namespace {

namespace pg = playergfx;

// By class 0..5 over modes 0..10; the attack mode's 1 is never a frame time.
const int kExpectedModeDurations[6][11] = {
    {400, 600, 1, 300, 750, 750, 750, 400, 3200, 100, 400},
    {400, 600, 1, 350, 600, 600, 600, 400, 3200, 200, 400},
    {400, 600, 1, 400, 400, 400, 400, 400, 3200, 300, 400},
    {400, 600, 1, 250, 900, 900, 900, 400, 3200, 250, 400},
    {400, 600, 1, 350, 550, 550, 550, 400, 3200, 100, 400},
    {400, 600, 1, 300, 500, 600, 600, 400, 3200, 300, 400},
};

// By class 0..5 over attack groups 0..5.
const int kExpectedAttackDurations[6][6] = {
    {450, 500, 550, 550, 450, 450}, {500, 650, 550, 450, 500, 500}, {600, 800, 600, 800, 450, 600},
    {450, 400, 550, 550, 500, 450}, {450, 800, 600, 800, 450, 550}, {450, 800, 800, 550, 500, 500},
};

// Indexed by mode: 1.12 belongs to the attack and the three casts (2, 4, 5 and 6), 1.2 to death
// (10), and the rest run at 1.0.
const double kExpectedTimeFactors[11] = {1.0, 1.0, 1.12, 1.0, 1.12, 1.12, 1.12, 1.0, 1.0, 1.0, 1.2};

TEST(PlayerGraphicsTableTest, DurationsAndTimeFactorsMatchTheGamesRows) {
    // The bounds come from the table's header, while the expected arrays are fixed at 6 classes,
    // 11 modes and 6 groups. Raising a count there means adding rows here first, or the loops read
    // past the arrays.
    for (int c = 0; c < pg::kClassCount; ++c) {
        for (int m = 0; m < pg::kModeCount; ++m)
            EXPECT_EQ(pg::modeDuration(c, m), kExpectedModeDurations[c][m])
                << "class " << c << " mode " << m;
        for (int g = 0; g < pg::kAttackGroups; ++g)
            EXPECT_EQ(pg::attackDuration(c, g), kExpectedAttackDurations[c][g])
                << "class " << c << " group " << g;
    }
    for (int m = 0; m < pg::kModeCount; ++m)
        EXPECT_DOUBLE_EQ(pg::timeFactor(m), kExpectedTimeFactors[m]) << "mode " << m;
}

TEST(PlayerGraphicsTableTest, WeaponLooksGiveTheirAttackGroupLetterAndBlock) {
    struct Case {
        int weapon;
        int group;
        char letter;
        bool blocks;
    };
    // Looks 8, 9 and -1 share the letter b, but only 8 has group 3; the other two show the answers
    // for a look outside the table: group 0, letter b, no block. Blocking is limited to looks 1, 2
    // and 3.
    const Case cases[] = {
        {0, 5, 'n', false}, {1, 4, 'u', true},  {2, 0, 'd', true},   {3, 0, 'h', true},
        {4, 0, 's', false}, {5, 0, 'm', false}, {6, 1, 'a', false},  {7, 2, 't', false},
        {8, 3, 'b', false}, {9, 0, 'b', false}, {-1, 0, 'b', false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pg::attackGroupOfWeapon(c.weapon), c.group) << "weapon " << c.weapon;
        EXPECT_EQ(pg::weaponLetter(c.weapon), c.letter) << "weapon " << c.weapon;
        EXPECT_EQ(pg::weaponBlocks(c.weapon), c.blocks) << "weapon " << c.weapon;
    }
}

TEST(PlayerGraphicsTableTest, ClassArmourAndModeNamesMatchTheGamesRows) {
    // Six classes share three sets of files: class 3 uses those of 0, class 4 those of 2 and class
    // 5 those of 1. Folder and letter must agree for each class, since a path holds both.
    const char* const folders[6] = {"warrior", "rogue", "sorceror", "warrior", "sorceror", "rogue"};
    const char letters[6] = {'w', 'r', 's', 'w', 's', 'r'};
    for (int c = 0; c < pg::kClassCount; ++c) {
        EXPECT_STREQ(pg::classFolder(c), folders[c]) << "class " << c;
        EXPECT_EQ(pg::classLetter(c), letters[c]) << "class " << c;
    }
    // Armour 3 gives the same letter as 2, so values above the heaviest look still lead to a real
    // folder.
    const char armour[4] = {'l', 'm', 'h', 'h'};
    for (int a = 0; a < 4; ++a) EXPECT_EQ(pg::armourLetter(a), armour[a]) << "armour " << a;
    const char* const codes[11] = {"aw", "as", "at", "ht", "qm", "fm",
                                   "lm", "wl", "st", "bl", "dt"};
    for (int m = 0; m < pg::kModeCount; ++m)
        EXPECT_STREQ(pg::modeCode(m), codes[m]) << "mode " << m;
    // Class 4, armour 1 and look 6 give s, m and a. The three letters name the folder and are then
    // repeated before the mode code lm.
    EXPECT_EQ(pg::filePath({4, 1, 6}, pg::CastLm), "plrgfx\\sorceror\\sma\\smalm.cl2");
}

}  // namespace
