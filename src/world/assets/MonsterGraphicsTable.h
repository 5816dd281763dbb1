// The compiled-in table of monster graphics kinds: files, frame counts, frame times, texture
// kinds, sounds and anchor adjustments of each of the six animation modes.
#pragma once
#include <cstdint>
#include <string>

namespace monstergfx {

constexpr int kKindCount = 39;
constexpr int kModeCount = 6;
constexpr int kSoundKindCount = 4;
// The kind whose files are the warrior's.
constexpr int kWarriorKind = 37;

// Columns of every per-mode array, and the mode codes the monsters pass.
enum Column : int { Attack = 0, Death = 1, Hit = 2, Stand = 3, Special = 4, Walk = 5 };
enum ModeCode : int {
    AttackCode = 1,
    DeathCode = 2,
    HitCode = 4,
    StandCode = 8,
    SpecialCode = 16,
    WalkCode = 32,
};
// The sound kinds of playSound, two variants each.
enum SoundKind : int { AttackSound = 0, DeathSound = 1, HitSound = 2, SpecialSound = 3 };

struct KindRow {
    const char* folder;
    const char* filePattern;  // "%c" is the mode's letter
    const char* soundFolder;
    const char* soundPattern;  // "%c" the mode's letter, "%i" the variant
    const char* modes;         // the letters of the modes the kind has
    std::uint8_t framesPerDirection[kModeCount];
    std::uint16_t frameTime[kModeCount];
    std::uint8_t textureKind[kModeCount];
    std::uint8_t sounds[kSoundKindCount];
};

// Rows 0..38; anything else answers row 0.
const KindRow& kindRow(int kind);
bool validKind(int kind);

// The column of a mode code; every code not listed is the stand column.
int columnOfCode(int code);
int codeOfColumn(int column);
char letterOfColumn(int column);
// The codes of the modes the kind has, OR-ed.
std::uint8_t modeFlags(int kind);

std::int8_t anchorAdjustX(int kind, int column);
std::int8_t anchorAdjustY(int kind, int column);

// "monsters\<folder>\<pattern>" with the mode's letter; the stand mode of kind 15 uses the
// attack letter, kind 37 its fixed warrior files.
std::string animationPath(int kind, int column);
// Kind 37's path of a mode code; "NOT FOUND" for a code outside the table.
std::string warriorPathOfCode(int code);
// "monsters\<sound folder>\<pattern>" with the sound kind's letter and the variant 1 or 2;
// kind 37 its fixed files.
std::string soundPath(int kind, int soundKind, int variant);

}  // namespace monstergfx
