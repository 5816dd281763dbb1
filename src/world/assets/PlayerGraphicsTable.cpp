// The hero's file names and timing tables.
#include "world/assets/PlayerGraphicsTable.h"

namespace playergfx {
namespace {

// Turns a hero's class, armour and weapon look into file paths, and supplies the durations that
// PlayerGraphics divides into frame times. Classes 3, 4 and 5 reuse the pictures of classes 0, 2
// and 1 but have timings of their own. The lookup functions bound their index and fall back to a
// default, so an odd key still gives an answer.
const char* const kFolders[kClassCount] = {"warrior", "rogue",    "sorceror",
                                           "warrior", "sorceror", "rogue"};
const char kClassLetters[kClassCount + 1] = "wrswsr";
// Indexed by weapon look 0 to 7; weaponLetter answers 'b' for everything else, look 8 included.
const char kWeaponLetters[] = "nudhsmat";
const char* const kModeCodes[kModeCount] = {"aw", "as", "at", "ht", "qm", "fm",
                                            "lm", "wl", "st", "bl", "dt"};

// Milliseconds for one direction's whole animation, with columns in the order of Mode. The attack
// column is a filler, as animationLength takes attacks from kAttackDurations.
const int kModeDurations[kClassCount][kModeCount] = {
    {400, 600, 1, 300, 750, 750, 750, 400, 3200, 100, 400},
    {400, 600, 1, 350, 600, 600, 600, 400, 3200, 200, 400},
    {400, 600, 1, 400, 400, 400, 400, 400, 3200, 300, 400},
    {400, 600, 1, 250, 900, 900, 900, 400, 3200, 250, 400},
    {400, 600, 1, 350, 550, 550, 550, 400, 3200, 100, 400},
    {400, 600, 1, 300, 500, 600, 600, 400, 3200, 300, 400},
};
const int kAttackDurations[kClassCount][kAttackGroups] = {
    {450, 500, 550, 550, 450, 450}, {500, 650, 550, 450, 500, 500}, {600, 800, 600, 800, 450, 600},
    {450, 400, 550, 550, 500, 450}, {450, 800, 600, 800, 450, 550}, {450, 800, 800, 550, 500, 500},
};
const double kTimeFactors[kModeCount] = {1.0, 1.0, 1.12, 1.0, 1.12, 1.12, 1.12, 1.0, 1.0, 1.0, 1.2};

// Also catches the class 6 of kNoKey, which would otherwise read past the tables.
int classIndex(int heroClass) {
    return heroClass >= 0 && heroClass < kClassCount ? heroClass : 0;
}

}  // namespace

const char* classFolder(int heroClass) {
    return kFolders[classIndex(heroClass)];
}

char classLetter(int heroClass) {
    return kClassLetters[classIndex(heroClass)];
}

char armourLetter(int armour) {
    if (armour <= 0) return 'l';
    return armour == 1 ? 'm' : 'h';
}

char weaponLetter(int weapon) {
    return weapon >= 0 && weapon < 8 ? kWeaponLetters[weapon] : 'b';
}

// An unknown mode gets the stand code here, while modeDuration falls back to the walk column.
const char* modeCode(int mode) {
    return mode >= 0 && mode < kModeCount ? kModeCodes[mode] : kModeCodes[Stand];
}

// The three look letters name both the directory and the start of the file: {1, 1, 8} in attack
// mode gives plrgfx\rogue\rmb\rmbat.cl2.
std::string filePath(const AppearanceKey& key, int mode) {
    const std::string look{classLetter(key.heroClass), armourLetter(key.armour),
                           weaponLetter(key.weapon)};
    return std::string("plrgfx\\") + classFolder(key.heroClass) + "\\" + look + "\\" + look +
           modeCode(mode) + ".cl2";
}

bool weaponBlocks(int weapon) {
    return weapon >= 1 && weapon <= 3;
}

int modeDuration(int heroClass, int mode) {
    return kModeDurations[classIndex(heroClass)][mode >= 0 && mode < kModeCount ? mode : 0];
}

int attackDuration(int heroClass, int group) {
    return kAttackDurations[classIndex(heroClass)][group >= 0 && group < kAttackGroups ? group : 0];
}

double timeFactor(int mode) {
    return mode >= 0 && mode < kModeCount ? kTimeFactors[mode] : 1.0;
}

// Looks 2 to 5 share group 0 with any unknown look. These groups are columns of kAttackDurations,
// so class 0 with look 0 takes column 5, 450 ms.
int attackGroupOfWeapon(int weapon) {
    switch (weapon) {
        case 0:
            return 5;
        case 1:
            return 4;
        case 6:
            return 1;
        case 7:
            return 2;
        case 8:
            return 3;
        default:
            return 0;
    }
}

// Item kinds reach only groups 0 to 3; groups 4 and 5 come from weapon looks alone.
int attackGroupOfItemKind(int itemKind) {
    switch (itemKind) {
        case 4:
            return 1;
        case 16:
            return 3;
        case 35:
        case 37:
            return 2;
        default:
            return 0;
    }
}

}  // namespace playergfx
