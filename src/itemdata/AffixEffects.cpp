// The 57 affix effects shared by prefixes and suffixes: a name for where an affix is named
// without a value, and the format of its tooltip line.
#include "itemdata/AffixEffects.h"

namespace itemdata {

namespace {

// Maps an effect number to a pair of strings and hands either one out through a bounds-checked
// accessor. The effect number is the row position, and a number outside the table gets row 0, so
// both accessors return a usable string for any int. The strings are literals that live as long as
// the program, so callers keep the pointer and free nothing. Nothing is formatted here: whoever
// prints a line supplies the arguments that the chosen format asks for.
struct AffixEffectTexts {
    // Plain text without placeholders. It is not a unique key: effects 33 and 43 are both
    // "KNOCKBACK", so an effect number can't be recovered from its name.
    const char* name;
    // A printf-style pattern whose argument count, order and types differ by row: effect 4 takes
    // six (%s, %i, %s, twice over), effect 13 takes none. Changing the placeholders of a row means
    // changing the code that fills it.
    const char* format;
};

// Rows carry no number of their own, so inserting or moving one renumbers those after it and
// breaks the effect values stored in affix records. The percent sign comes in two ways. Effect 14
// ends in %s, so the caller passes the sign as text: 5 and "%" print "CRITICAL HIT CHANCE : +5%".
// Effect 43 has it built in as %%, so 5 alone prints "+5% CHANCE TO KNOCKBACK".
const AffixEffectTexts kAffixEffects[kAffixEffectCount] = {
    {"NO INFO", "NO INFO"},                                                // 0
    {"INCREASED MANA", "MANA : %s%i"},                                     // 1
    {"ENHANCED ARMOR", "%s%i%s ENHANCED ARMOR"},                           // 2
    {"INCREASED HIT CHANCE", "CHANCE TO HIT : %s%i%s"},                    // 3
    {"ENHANCED DAMAGE, HIT", "TO HIT: %s%i%s, %s%i%s DAMAGE"},             // 4
    {"ENHANCED DAMAGE", "%s%i%s ENHANCED DAMAGE"},                         // 5
    {"ADDS FIRE DAMAGE", "ADDS %i TO %i FIRE DAMAGE"},                     // 6
    {"ADDS LIGHTNING DAMAGE", "ADDS %i TO %i LIGHTNING DAMAGE"},           // 7
    {"RESIST MAGIC", "RESIST MAGIC : +%i%s"},                              // 8
    {"RESIST FIRE", "RESIST FIRE : +%i%s"},                                // 9
    {"RESIST LIGHTNING", "RESIST LIGHTNING : +%i%s"},                      // 10
    {"RESIST ALL", "RESIST ALL : +%i%s"},                                  // 11
    {"INCREASED SPELL LEVELS", "SPELLS ARE %s %i LEVEL%s"},                // 12
    {"INCREASED CHARGES", "INCREASED CHARGES"},                            // 13
    {"CRITICAL CHANCE BONUS", "CRITICAL HIT CHANCE : +%i%s"},              // 14
    {"ENHANCED SPELL POWER", "+%i%s SPELL POWER"},                         // 15
    {"STRENGTH BONUS", "%s%i TO STRENGTH"},                                // 16
    {"MAGIC BONUS", "%s%i TO MAGIC"},                                      // 17
    {"DEXTERITY BONUS", "%s%i TO DEXTERITY"},                              // 18
    {"VITALITY BONUS", "%s%i TO VITALITY"},                                // 19
    {"ALL ATTRIBUTES BONUS", "%s%i TO ALL ATTRIBUTES"},                    // 20
    {"INCREASED HIT POINTS", "HIT POINTS : %s%i"},                         // 21
    {"EXTRA DAMAGE", "ADDS %i POINTS TO DAMAGE"},                          // 22
    {"REDUCED DAMAGE TAKEN", "%s%i DAMAGE TAKEN FROM ENEMIES"},            // 23
    {"LIFE STEALING", "HIT STEALS %i%s LIFE"},                             // 24
    {"MANA STEALING", "HIT STEALS %i%s MANA"},                             // 25
    {"CRITICAL HIT DAMAGE", "CRITICAL HIT DAMAGE : +%i%s"},                // 26
    {"INCREASED LIGHT RADIUS", "LIGHT RADIUS %s BY %i%s"},                 // 27
    {"INCREASED ATTACK SPEED", "ATTACK SPEED : +%i%s"},                    // 28
    {"HIT RECOVERY SPEED", "HIT RECOVERY SPEED : +%i%s"},                  // 29
    {"LOW DURABILITY", "LOW DURABILITY"},                                  // 30
    {"HIGH DURABILITY", "HIGH DURABILITY"},                                // 31
    {"INDESTRUCTIBLE", "INDESTRUCTIBLE"},                                  // 32
    {"KNOCKBACK", "KNOCKBACK"},                                            // 33
    {"IMPROVED BLOCK SPEED", "BLOCK SPEED : +%i%s"},                       // 34
    {"LIFE REGENERATION", "%s %i LIFE PER 5 SEC"},                         // 35
    {"MANA REGENERATION", "%s %i MANA PER 5 SEC"},                         // 36
    {"IMPROVED CASTING SPEED", "CASTING SPEED : +%i%s"},                   // 37
    {"ABSORBS HALF TRAP DAMAGE", "ABSORBS HALF TRAP DAMAGE"},              // 38
    {"DAMAGE BACK TO ATTACKERS", "ATTACKER TAKES %i - %i DAMAGE"},         // 39
    {"RESIST COLD", "RESIST COLD : +%i%s"},                                // 40
    {"ADDS COLD DAMAGE", "ADDS %i TO %i COLD DAMAGE"},                     // 41
    {"HALF FREEZE DURATION", "HALF FREEZE DURATION"},                      // 42
    {"KNOCKBACK", "+%i%% CHANCE TO KNOCKBACK"},                            // 43
    {"MAGIC FIND", "+%i%% CHANCE OF GETTING MAGIC ITEMS"},                 // 44
    {"INCREASED SPELL LEVEL", "%s%i TO %s SPELL"},                         // 45
    {"REDUCED TAR. FIRE RES.", "TARGET FIRE RESISTANCE: %i%%"},            // 46
    {"REDUCED TAR. LIGHTNING RES.", "TARGET LIGHTNING RESISTANCE: %i%%"},  // 47
    {"REDUCED TAR. COLD RES.", "TARGET COLD RESISTANCE: %i%%"},            // 48
    {"REDUCED TAR. MAGIC RES.", "TARGET MAGIC RESISTANCE: %i%%"},          // 49
    {"INCREASED ARMOR", "INCREASED ARMOR: %s%i"},                          // 50
    {"CANNOT BE FROZEN", "CANNOT BE FROZEN"},                              // 51
    {"MAX RESIST MAGIC", "MAXIMUM RESIST MAGIC : +%i%%"},                  // 52
    {"MAX RESIST FIRE", "MAXIMUM RESIST FIRE : +%i%%"},                    // 53
    {"MAX RESIST LIGHTNING", "MAXIMUM RESIST LIGHTNING : +%i%%"},          // 54
    {"MAX RESIST COLD", "MAXIMUM RESIST COLD : +%i%%"},                    // 55
    {"MAX RESIST ALL", "MAXIMUM RESIST ALL : +%i%%"},                      // 56
};

}  // namespace

const char* affixEffectName(int effect) {
    // The last valid index is 56, so 57 is already out of range. The test has to come before the
    // array access, which checks nothing itself.
    if (effect < 0 || effect >= kAffixEffectCount) return kAffixEffects[0].name;
    return kAffixEffects[effect].name;
}

// prefixFormat and suffixFormat pass the effect field of an affix record straight in, so the range
// check here also covers a bad value in those tables.
const char* affixEffectFormat(int effect) {
    // The fallback format has no placeholders, so printf-style calls ignore whatever arguments
    // come with it.
    if (effect < 0 || effect >= kAffixEffectCount) return kAffixEffects[0].format;
    return kAffixEffects[effect].format;
}

}  // namespace itemdata
