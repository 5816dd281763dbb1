// The property codes of unique items and of set items and set bonuses: their tooltip formats,
// the shift between the two numberings, and the roll that turns a random-spell code into a spell.
#include "itemdata/PropertyCodes.h"

#include <cstdlib>

#include "common/Random.h"

namespace itemdata {

namespace {

// Indexed directly by the unique code, so the position of a string is its meaning and the trailing
// numbers must stay in step. Dropping a row would shift every later text by one and leave a null
// pointer in the last slot. These are printf-style formats: the caller has to pass arguments
// matching the code it looked up, in number and type. Code 21 takes no argument but still has to
// go through the formatter, or its "%%" would show as two percent signs.
const char* const kUniquePropertyFormats[kPropertyCodeCount] = {
    "STAT DISPLAY ERROR",                                              // 0
    "%s%i TO STRENGTH",                                                // 1
    "%s%i TO MAGIC",                                                   // 2
    "%s%i TO DEXTERITY",                                               // 3
    "%s%i TO VITALITY",                                                // 4
    "%s%i TO ALL ATTRIBUTES",                                          // 5
    "ARMOR CLASS: %i",                                                 // 6
    "INCREASED ARMOR: %i",                                             // 7
    "%s%i%s ENHANCED ARMOR",                                           // 8
    "CHANCE TO HIT : %s%i%s",                                          // 9
    "%s%i%s ENHANCED DAMAGE",                                          // 10
    "ADDS %i POINTS TO DAMAGE",                                        // 11
    "LIGHTNING HIT DAMAGE : %i TO %i",                                 // 12
    "FIRE HIT DAMAGE : %i TO %i",                                      // 13
    "COLD HIT DAMAGE : %i TO %i",                                      // 14
    "MAGIC HIT DAMAGE : %i TO %i",                                     // 15
    "RESIST ALL : %s%i%%%s",                                           // 16
    "RESIST FIRE : %s%i%%%s",                                          // 17
    "RESIST LIGHTNING : %s%i%%%s",                                     // 18
    "RESIST MAGIC : %s%i%%%s",                                         // 19
    "RESIST COLD : %s%i%%%s",                                          // 20
    "ALL RESISTANCES EQUALS 0%%",                                      // 21
    "%s %i LIFE PER 5 SEC",                                            // 22
    "%s %i MANA PER 5 SEC",                                            // 23
    "+%i%s FASTER HIT RECOVERY",                                       // 24
    "+%i%s INCREASED ATTACK SPEED",                                    // 25
    "+%i%s FASTER BLOCK RATE",                                         // 26
    "+%i%s FASTER WALK",                                               // 27
    "+%i%s INCREASED CAST SPEED",                                      // 28
    "%s%i%s LIGHT RADIUS",                                             // 29
    "%s%i DAMAGE TAKEN FROM ENEMIES",                                  // 30
    "HIT POINTS : %s%i",                                               // 31
    "MANA : %s%i",                                                     // 32
    "HIGH DURABILITY",                                                 // 33
    "ALTERED DURABILITY",                                              // 34
    "INDESTRUCTIBLE",                                                  // 35
    "SPELLS ARE %s %i LEVEL%s",                                        // 36
    "HIT STEALS %i%s LIFE",                                            // 37
    "HIT STEALS %i%s MANA",                                            // 38
    "REQUIREMENTS %s%i%s",                                             // 39
    "ONE HANDED WEAPON",                                               // 40
    "UNUSUAL ITEM DAMAGE",                                             // 41
    "+%i%% CHANCE TO KNOCKBACK",                                       // 42
    "%s%i%s DAMAGE VS. DEMON",                                         // 43
    "%s%i%s DAMAGE VS. UNDEAD",                                        // 44
    "%i %s CHARGES",                                                   // 45
    "CHANCE TO CAST %s",                                               // 46
    "+%i%s CRITICAL HIT CHANCE",                                       // 47
    "+%i%s CRITICAL HIT DAMAGE",                                       // 48
    "%s%i%s SPELL POWER",                                              // 49
    "+%i%s EXTRA GOLD FROM MONSTERS",                                  // 50
    "+%i%s CHANCE OF GETTING MAGIC ITEMS",                             // 51
    "ABSORBS HALF TRAP DAMAGE",                                        // 52
    "ATTACKER TAKES %i - %i DAMAGE",                                   // 53
    "+%i%s INCREASED CHANCE OF BLOCKING",                              // 54
    "REDUCES TARGET RESISTANCES: %i%%",                                // 55
    "REDUCES TARGET PHYSICAL RESISTANCE: %i%%",                        // 56
    "REDUCES TARGET FIRE RESISTANCE: %i%%",                            // 57
    "REDUCES TARGET LIGHTNING RESISTANCE: %i%%",                       // 58
    "REDUCES TARGET COLD RESISTANCE: %i%%",                            // 59
    "REDUCES TARGET MAGIC RESISTANCE: %i%%",                           // 60
    "PIERCING ATTACK: %i%%",                                           // 61
    "HALF FREEZE DURATION",                                            // 62
    "CANNOT BE FROZEN",                                                // 63
    "INCREASED MAXIMUM MANA %i%s",                                     // 64
    "INCREASED MAXIMUM LIFE %i%s",                                     // 65
    "HIT POINTS : +%i (BASED ON CHARACTER LEVEL)",                     // 66
    "MANA : +%i (BASED ON CHARACTER LEVEL)",                           // 67
    "+%i TO STRENGTH (BASED ON CHARACTER LEVEL)",                      // 68
    "+%i TO DEXTERITY (BASED ON CHARACTER LEVEL)",                     // 69
    "+%i TO MAGIC (BASED ON CHARACTER LEVEL)",                         // 70
    "+%i TO VITALITY (BASED ON CHARACTER LEVEL)",                      // 71
    "+%i TO ALL STATS. (BASED ON CHARACTER LEVEL)",                    // 72
    "TO HIT : %i%s (BASED ON CHARACTER LEVEL)",                        // 73
    "+%i%s DAMAGE (BASED ON CHARACTER LEVEL)",                         // 74
    "+%i%s SPELL POWER (BASED ON CHARACTER LEVEL)",                    // 75
    "+%i%s DAMAGE VS.DEMONS (BASED ON CHARACTER LEVEL)",               // 76
    "+%i%s DAMAGE VS.UNDEAD (BASED ON CHARACTER LEVEL)",               // 77
    "ADDS %i TO DAMAGE (BASED ON CHARACTER LEVEL)",                    // 78
    "+%i TO ARMOR CLASS (BASED ON CHARACTER LEVEL)",                   // 79
    "RESIST ALL : +%i%s (BASED ON CHARACTER LEVEL)",                   // 80
    "+%i-%i FIRE DAMAGE (BASED ON CHARACTER LEVEL)",                   // 81
    "+%i-%i LIGHTNING DAMAGE (BASED ON CHARACTER LEVEL)",              // 82
    "+%i-%i COLD DAMAGE (BASED ON CHARACTER LEVEL)",                   // 83
    "+%i-%i MAGIC DAMAGE (BASED ON CHARACTER LEVEL)",                  // 84
    "+%i%% CHANCE OF GETTING MAGIC ITEMS (BASED ON CHARACTER LEVEL)",  // 85
    "+%i%% EXTRA GOLD FROM MONSTERS (BASED ON CHARACTER LEVEL)",       // 86
    "MAXIMUM RESIST ALL : %s%i%%",                                     // 87
    "MAXIMUM RESIST FIRE : %s%i%%",                                    // 88
    "MAXIMUM RESIST LIGHTNING : %s%i%%",                               // 89
    "MAXIMUM RESIST MAGIC : %s%i%%",                                   // 90
    "MAXIMUM RESIST COLD : %s%i%%",                                    // 91
    "%s%i TO %s SPELL",                                                // 92
    "NA",                                                              // 93
    "NA",                                                              // 94
    "NA",                                                              // 95
    "NA",                                                              // 96
    "NA",                                                              // 97
    "NA",                                                              // 98
    "ACT OF TRANSFORMATION",                                           // 99
    "%i%% DAMAGE TAKEN GOES TO MANA",                                  // 100
    "%i%% CHANCE TO CAST %s ON STRIKING",                              // 101
    "%i%% CHANCE TO CAST %s WHEN STRUCK",                              // 102
    "IGNORE TARGET'S DEFENSE",                                         // 103
};

// The same layout for the set numbering, which puts block chance at 24 and so has the unique texts
// 24..53 one place later, except that 42 is the off-hand text where the unique 41 had its own. The
// argument lists are not interchangeable even where the codes agree: codes 87..91 have a fixed "+"
// and take one integer here, while the unique formats take a string and then the integer. Code
// that prints both kinds must therefore choose its arguments by table as well as by code.
const char* const kSetPropertyFormats[kPropertyCodeCount] = {
    "STAT DISPLAY ERROR",                                              // 0
    "%s%i TO STRENGTH",                                                // 1
    "%s%i TO MAGIC",                                                   // 2
    "%s%i TO DEXTERITY",                                               // 3
    "%s%i TO VITALITY",                                                // 4
    "%s%i TO ALL ATTRIBUTES",                                          // 5
    "ARMOR CLASS: %i",                                                 // 6
    "INCREASED ARMOR: %i",                                             // 7
    "%s%i%s ENHANCED ARMOR",                                           // 8
    "CHANCE TO HIT : %s%i%s",                                          // 9
    "%s%i%s ENHANCED DAMAGE",                                          // 10
    "ADDS %i POINTS TO DAMAGE",                                        // 11
    "LIGHTNING HIT DAMAGE : %i TO %i",                                 // 12
    "FIRE HIT DAMAGE : %i TO %i",                                      // 13
    "COLD HIT DAMAGE : %i TO %i",                                      // 14
    "MAGIC HIT DAMAGE : %i TO %i",                                     // 15
    "RESIST ALL : %s%i%%%s",                                           // 16
    "RESIST FIRE : %s%i%%%s",                                          // 17
    "RESIST LIGHTNING : %s%i%%%s",                                     // 18
    "RESIST MAGIC : %s%i%%%s",                                         // 19
    "RESIST COLD : %s%i%%%s",                                          // 20
    "ALL RESISTANCES EQUALS 0%%",                                      // 21
    "%s %i LIFE PER 5 SEC",                                            // 22
    "%s %i MANA PER 5 SEC",                                            // 23
    "+%i%s INCREASED CHANCE OF BLOCKING",                              // 24
    "+%i%s FASTER HIT RECOVERY",                                       // 25
    "+%i%s INCREASED ATTACK SPEED",                                    // 26
    "+%i%s FASTER BLOCK RATE",                                         // 27
    "+%i%s FASTER WALK",                                               // 28
    "+%i%s INCREASED CAST SPEED",                                      // 29
    "%s%i%s LIGHT RADIUS",                                             // 30
    "%s%i DAMAGE TAKEN FROM ENEMIES",                                  // 31
    "HIT POINTS : %s%i",                                               // 32
    "MANA : %s%i",                                                     // 33
    "HIGH DURABILITY",                                                 // 34
    "ALTERED DURABILITY",                                              // 35
    "INDESTRUCTIBLE",                                                  // 36
    "SPELLS ARE %s %i LEVEL%s",                                        // 37
    "HIT STEALS %i%s LIFE",                                            // 38
    "HIT STEALS %i%s MANA",                                            // 39
    "REQUIREMENTS %s%i%s",                                             // 40
    "ONE HANDED WEAPON",                                               // 41
    "OFFHAND WEAPON",                                                  // 42
    "+%i%% CHANCE TO KNOCKBACK",                                       // 43
    "%s%i%s DAMAGE VS. DEMON",                                         // 44
    "%s%i%s DAMAGE VS. UNDEAD",                                        // 45
    "%i %s CHARGES",                                                   // 46
    "CHANCE TO CAST %s",                                               // 47
    "+%i%s CRITICAL HIT CHANCE",                                       // 48
    "+%i%s CRITICAL HIT DAMAGE",                                       // 49
    "%s%i%s SPELL POWER",                                              // 50
    "+%i%s EXTRA GOLD FROM MONSTERS",                                  // 51
    "+%i%s CHANCE OF GETTING MAGIC ITEMS",                             // 52
    "ABSORBS HALF TRAP DAMAGE",                                        // 53
    "ATTACKER TAKES %i - %i DAMAGE",                                   // 54
    "REDUCES TARGET RESISTANCES: %i%%",                                // 55
    "REDUCES TARGET PHYSICAL RESISTANCE: %i%%",                        // 56
    "REDUCES TARGET FIRE RESISTANCE: %i%%",                            // 57
    "REDUCES TARGET LIGHTNING RESISTANCE: %i%%",                       // 58
    "REDUCES TARGET COLD RESISTANCE: %i%%",                            // 59
    "REDUCES TARGET MAGIC RESISTANCE: %i%%",                           // 60
    "PIERCING ATTACK: %i%%",                                           // 61
    "HALF FREEZE DURATION",                                            // 62
    "CANNOT BE FROZEN",                                                // 63
    "INCREASED MAXIMUM MANA %i%s",                                     // 64
    "INCREASED MAXIMUM LIFE %i%s",                                     // 65
    "HIT POINTS : +%i (BASED ON CHARACTER LEVEL)",                     // 66
    "MANA : +%i (BASED ON CHARACTER LEVEL)",                           // 67
    "+%i TO STRENGTH (BASED ON CHARACTER LEVEL)",                      // 68
    "+%i TO DEXTERITY (BASED ON CHARACTER LEVEL)",                     // 69
    "+%i TO MAGIC (BASED ON CHARACTER LEVEL)",                         // 70
    "+%i TO VITALITY (BASED ON CHARACTER LEVEL)",                      // 71
    "+%i TO ALL STATS. (BASED ON CHARACTER LEVEL)",                    // 72
    "TO HIT : %i%s (BASED ON CHARACTER LEVEL)",                        // 73
    "+%i%s DAMAGE (BASED ON CHARACTER LEVEL)",                         // 74
    "+%i%s SPELL POWER (BASED ON CHARACTER LEVEL)",                    // 75
    "+%i%s DAMAGE VS.DEMONS (BASED ON CHARACTER LEVEL)",               // 76
    "+%i%s DAMAGE VS.UNDEAD (BASED ON CHARACTER LEVEL)",               // 77
    "ADDS %i TO DAMAGE (BASED ON CHARACTER LEVEL)",                    // 78
    "+%i TO ARMOR CLASS (BASED ON CHARACTER LEVEL)",                   // 79
    "RESIST ALL : +%i%s (BASED ON CHARACTER LEVEL)",                   // 80
    "+%i-%i FIRE DAMAGE (BASED ON CHARACTER LEVEL)",                   // 81
    "+%i-%i LIGHTNING DAMAGE (BASED ON CHARACTER LEVEL)",              // 82
    "+%i-%i COLD DAMAGE (BASED ON CHARACTER LEVEL)",                   // 83
    "+%i-%i MAGIC DAMAGE (BASED ON CHARACTER LEVEL)",                  // 84
    "+%i%% CHANCE OF GETTING MAGIC ITEMS (BASED ON CHARACTER LEVEL)",  // 85
    "+%i%% EXTRA GOLD FROM MONSTERS (BASED ON CHARACTER LEVEL)",       // 86
    "MAXIMUM RESIST ALL : +%i%%",                                      // 87
    "MAXIMUM RESIST FIRE : +%i%%",                                     // 88
    "MAXIMUM RESIST LIGHTNING : +%i%%",                                // 89
    "MAXIMUM RESIST MAGIC : +%i%%",                                    // 90
    "MAXIMUM RESIST COLD : +%i%%",                                     // 91
    "%s%i TO %s SPELL",                                                // 92
    "NA",                                                              // 93
    "NA",                                                              // 94
    "NA",                                                              // 95
    "NA",                                                              // 96
    "NA",                                                              // 97
    "NA",                                                              // 98
    "ACT OF TRANSFORMATION",                                           // 99
    "%i%% DAMAGE TAKEN GOES TO MANA",                                  // 100
    "%i%% CHANCE TO CAST %s ON STRIKING",                              // 101
    "%i%% CHANCE TO CAST %s WHEN STRUCK",                              // 102
    "IGNORE TARGET'S DEFENSE",                                         // 103
};

}  // namespace

// Returns a pointer to a string literal, which lives as long as the program, so the caller neither
// frees it nor copies it to keep it. The code must be in the unique numbering; a set code such as
// 25 would give the attack speed text instead of the hit recovery one.
const char* uniquePropertyFormat(int code) {
    // The empty text keeps a caller that formats with the result from reading through a null or
    // stray pointer. It also takes in the -1 of uniqueCodeOfSetCode, so a property without a twin
    // prints as nothing.
    if (code < 0 || code >= kPropertyCodeCount) return "";
    // Code 0 is inside the range and gives "STAT DISPLAY ERROR", not an empty text, so a caller
    // that lists properties has to skip empty slots itself. Codes 93..98 give "NA":
    // rollUniqueValue is expected to have turned them into code 92 before a tooltip is built.
    return kUniquePropertyFormats[code];
}

// The set counterpart, for codes held by set pieces and set bonuses. A unique code has to pass
// through setCodeOfUniqueCode first, since between 24 and 54 the same number means another
// property.
const char* setPropertyFormat(int code) {
    // The same guard as for unique codes, here also covering the -1 that setCodeOfUniqueCode gives
    // for the unique code 41.
    if (code < 0 || code >= kPropertyCodeCount) return "";
    // For code 92 the order of the text differs from the order of the fields: the format wants a
    // sign, the level bonus and then the spell's name, while the numbering keeps the spell id in
    // value and the bonus in value2.
    return kSetPropertyFormats[code];
}

// Works by exceptions first and then a shift. Block chance sits at 54 in the unique numbering and
// at 24 in the set one, which pushes everything between them up by one: unique 24 (hit recovery)
// is set 25, and unique 53 (attacker takes damage) is set 54. Apart from 41, each valid code comes
// back unchanged when the result is passed through uniqueCodeOfSetCode.
int setCodeOfUniqueCode(int uniqueCode) {
    // Rejects numbers outside the tables, so a result other than -1 is always a usable index for
    // setPropertyFormat.
    if (uniqueCode < 0 || uniqueCode >= kPropertyCodeCount) return -1;
    // This has to come before the shift, because 41 lies within 24..53 and would otherwise become
    // 42, the set code for an off-hand weapon, which is a different property.
    if (uniqueCode == ucode::kUnusualDamage) return -1;
    // Code 54 is just past the shifted range. Without this line it would fall through unchanged
    // and read as the set code for damage dealt to attackers.
    if (uniqueCode == ucode::kBlockChance) return 24;
    if (uniqueCode >= 24 && uniqueCode <= 53) return uniqueCode + 1;
    // Reached for 0..23 and 55..103, where both numberings agree. The empty code 0 stays 0, so an
    // empty slot is still empty after the conversion.
    return uniqueCode;
}

// The inverse of setCodeOfUniqueCode, with the same structure: the code without a twin, then the
// one that moved, then the shift back. A change to one function needs the matching change in the
// other, or codes stop surviving a round trip.
int uniqueCodeOfSetCode(int setCode) {
    if (setCode < 0 || setCode >= kPropertyCodeCount) return -1;
    // Tested before the shift for the same reason as in the other direction: 42 - 1 would be 41,
    // the unusual damage text of the unique numbering.
    if (setCode == scode::kOffhandWeapon) return -1;
    // Block chance jumps over the whole shifted block, from 24 to 54. Left to the last return, it
    // would stay 24 and mean faster hit recovery.
    if (setCode == 24) return ucode::kBlockChance;
    // The bounds are the other function's range moved up by one, so set 25 goes back to 24 and set
    // 54 to 53.
    if (setCode >= 25 && setCode <= 54) return setCode - 1;
    return setCode;
}

// All three numbers are read as the recipe of the roll and then overwritten with its result. For
// example, code 95 with value 1 and value2 3 asks for group 2; if that gives spell 16 and the next
// random number is 7, the bonus is 1 + 7 % 3 = 2 and the property ends as 92, 16, 2. A second call
// on it changes nothing, because 92 is outside the random range.
void rollUniqueValue(std::int16_t& code, std::int16_t& value, std::int16_t& value2,
                     const SpellOfGroup& spellOfGroup) {
    const int group = code - ucode::kFirstRandomSpell;
    // The groups are 0..5. Leaving here draws no random number, so a caller can pass a whole list
    // of properties, empty slots included, without moving the random sequence for ordinary codes.
    if (group < 0 || group > ucode::kLastRandomSpell - ucode::kFirstRandomSpell) return;
    // Calling an empty std::function would throw, so a missing callback gives spell 0, the same
    // answer as a group with no spell. Either way the property still becomes code 92.
    const int spell = spellOfGroup ? spellOfGroup(group) : 0;
    // Copied because value is about to hold the spell id; the bonus has to start from the lower
    // level it held on entry.
    int bonus = value;
    // A value2 of 0 means a fixed bonus and uses up no random number. Equal non-zero values also
    // give a fixed bonus, but they do draw one, since the spread is then 1 and the remainder 0.
    if (value2 != 0) {
        // The absolute difference plus one is at least 1, so the remainder below never divides by
        // zero. The subtraction is done in int, so two 16-bit values cannot overflow it.
        const int spread = std::abs(value2 - value) + 1;
        bonus += crt::rand() % spread;
    }
    // The fields are written only now, after group, spell and bonus have been worked out from
    // their old contents. Writing value or value2 earlier would feed the spell id or the finished
    // bonus back into the roll.
    code = ucode::kSpellLevels;
    value = static_cast<std::int16_t>(spell);
    value2 = static_cast<std::int16_t>(bonus);
}

}  // namespace itemdata
