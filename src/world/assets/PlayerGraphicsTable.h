// The hero's animation files and timings: paths by class, armour and weapon look, mode codes,
// mode and attack durations and the per-mode time factors.
#pragma once
#include <string>

namespace playergfx {

constexpr int kModeCount = 11;
constexpr int kClassCount = 6;
constexpr int kAttackGroups = 6;

enum Mode : int {
    Walk = 0,
    Stand = 1,
    Attack = 2,
    Hit = 3,
    CastQm = 4,
    CastFm = 5,
    CastLm = 6,
    TownWalk = 7,
    TownStand = 8,
    Block = 9,
    Death = 10,
};

// Which picture set the hero wears: {class 0..5, armour look 0..2, weapon look}.
struct AppearanceKey {
    int heroClass = 6;
    int armour = 3;
    int weapon = 9;
    bool operator==(const AppearanceKey& o) const {
        return heroClass == o.heroClass && armour == o.armour && weapon == o.weapon;
    }
    bool operator!=(const AppearanceKey& o) const { return !(*this == o); }
};
// The key of a mode never loaded.
constexpr AppearanceKey kNoKey{6, 3, 9};

const char* classFolder(int heroClass);
char classLetter(int heroClass);
char armourLetter(int armour);
char weaponLetter(int weapon);
const char* modeCode(int mode);
// "plrgfx\<class>\<c><a><w>\<c><a><w><mode>.cl2".
std::string filePath(const AppearanceKey& key, int mode);

// Whether the weapon look blocks with its own animation.
bool weaponBlocks(int weapon);
int modeDuration(int heroClass, int mode);
int attackDuration(int heroClass, int group);
double timeFactor(int mode);
// The attack group of a weapon look (frame times) and of an item kind (attack speed).
int attackGroupOfWeapon(int weapon);
int attackGroupOfItemKind(int itemKind);

}  // namespace playergfx
