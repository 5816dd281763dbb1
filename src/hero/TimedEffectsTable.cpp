// The names, tooltip lines and icons of the timed effects, by effect id.
#include "hero/TimedEffects.h"

namespace {

// Supplies the fixed part of what the active-effects panel shows: texts, icon and whether the
// effect can be cancelled. timedEffectInfo hands out a pointer to one constant row, and
// TimedEffects::listActive copies that row before adding time, count and, for some effects, the
// second column. Rows are found by position alone, so each must stand at the index equal to its
// id. Rows that leave out kIcon, the four elixirs, have their icon number read as an item picture.
// Tooltip lines that are not needed are null.
constexpr std::int32_t kIcon = EffectDisplayRow::kAbilityIcon;

// Remaining time and stack count stay 0 here; the running effect fills them in.
const EffectDisplayRow kRows[TimedEffects::kEffectCount] = {
    {0, "INFRAVISION", "SENSES NEARBY MONSTERS", nullptr, nullptr, kIcon, 8, 0, 0, true},
    {1, "MANA SHIELD", "WHEN HIT LOSE MANA INSTEAD OF LIFE", "INCREASES PHYSICAL RESISTANCE",
     nullptr, kIcon, 12, 0, 0, true},
    {2, "ETHERALIZE", "INCREASES ARMOR AND RESISTANCES", nullptr, nullptr, kIcon, 19, 0, 0, true},
    {3, "INSANITY", "BRIEFLY INCREASES HASTE", "CAUSES WEAKNESS UPON END", nullptr, kIcon, 30, 0, 0,
     false},
    {4, "ARDENT INFUSION", "ADDS FIRE DAMAGE TO WEAPON", "EACH HIT COSTS LIFE", nullptr, kIcon, 33,
     0, 0, true},
    {5, "RAGE", "BRIEFLY INCREASES ALL STATS", "CAUSES LETHARGY UPON END", nullptr, kIcon, 47, 0, 0,
     false},
    {6, "SHIELD WALL", "TEMPORARILY IMPROVED DEFENSE", "AND SHIELD USING CAPABILITIES", nullptr,
     kIcon, 48, 0, 0, true},
    {7, "PIERCING SHOTS", "ARROWS HAVE A CHANCE TO PASS", "THROUGH TARGETS THAT THEY HIT", nullptr,
     kIcon, 66, 0, 0, true},
    {8, "ELEMENTAL DRAIN", "SPELLS PENETRATE THROUGH", "ENEMY ELEMENTAL RESISTANCES", nullptr,
     kIcon, 63, 0, 0, true},
    {9, "SLOW TIME", "TIME FLOWS SLOWER", nullptr, nullptr, kIcon, 64, 0, 0, true},
    {10, "INNER FIRE", "INCREASES ARMOR", "ENHANCES CHARACTER WITH FIRE", nullptr, kIcon, 41, 0, 0,
     true},
    {11, "ELIXIR OF STRENGTH", "TEMPORARILY INCREASES STRENGTH", nullptr, nullptr, 0, 49, 0, 0,
     true},
    {12, "ELIXIR OF MAGIC", "TEMPORARILY INCREASES MAGIC", nullptr, nullptr, 0, 45, 0, 0, true},
    {13, "ELIXIR OF DEXTERITY", "TEMPORARILY INCREASES DEXTERITY", nullptr, nullptr, 0, 47, 0, 0,
     true},
    {14, "ELIXIR OF VITALITY", "TEMPORARILY INCREASES VITALITY", nullptr, nullptr, 0, 42, 0, 0,
     true},
    {15, "MORTAL STRIKE IMBALANCE", "REDUCED DEFENSE CAPABILITIES", nullptr, nullptr, kIcon, 60, 0,
     0, false},
    {16, "VALIANT STRIKE ENHANCEMENT", "INCREASED ARMOR CLASS", nullptr, nullptr, kIcon, 59, 0, 0,
     false},
    {17, "FRENZY", "EACH SUCCESSFUL HIT:", "INCREASES HASTE AND POWER",
     "REDUCES DEFENSE CAPABILITIES", kIcon, 62, 0, 0, false},
    {18, "HOLY SHIELD", "INCREASES BLOCKING CAPABILITIES", nullptr, nullptr, kIcon, 48, 0, 0, true},
    {19, "STEALTH", "TEMPORARILY INVISIBLE", nullptr, nullptr, kIcon, 18, 0, 0, true},
    {20, "FANATICISM", "TEMPORARILY IMPROVED COMBAT SKILLS", nullptr, nullptr, kIcon, 18, 0, 0,
     false},
    {21, "BLACK DEATH", "REDUCED MAXIMUM LIFE", nullptr, nullptr, kIcon, 24, 0, 0, false},
    {22, "ELEMENTAL CURSE", "REDUCED ELEMENTAL RESISTANCES", nullptr, nullptr, kIcon, 54, 0, 0,
     false},
    {23, "ARCANE CURSE", "REDUCED MAGIC RESISTANCE", nullptr, nullptr, kIcon, 3, 0, 0, false},
    {24, "SHOCKING CURSE", "REDUCED LIGHTNING RESISTANCE", nullptr, nullptr, kIcon, 2, 0, 0, false},
    {25, "FIERY CURSE", "REDUCED FIRE RESISTANCE", nullptr, nullptr, kIcon, 5, 0, 0, false},
    {26, "COLD TOUCH", "REDUCED COLD RESISTANCE", nullptr, nullptr, kIcon, 73, 0, 0, false},
    {27, "ARMOR SHRINE", "ENHANCED ARMOR", nullptr, nullptr, kIcon, 51, 0, 0, true},
    {28, "COMBAT SHRINE", "IMPROVED COMBAT SKILLS", nullptr, nullptr, kIcon, 51, 0, 0, true},
    {29, "MANA REGENERATION SHRINE", "IMPROVED MANA REGENERATION", nullptr, nullptr, kIcon, 54, 0,
     0, true},
    {30, "HASTE SHRINE", "INCREASED SPEED", nullptr, nullptr, kIcon, 51, 0, 0, true},
    {31, "MAGIC RESISTANCE SHRINE", "INCREASED MAGIC RESISTANCE", nullptr, nullptr, kIcon, 3, 0, 0,
     true},
    {32, "FIRE RESISTANCE SHRINE", "INCREASED FIRE RESISTANCE", nullptr, nullptr, kIcon, 5, 0, 0,
     true},
    {33, "LIGHTNING RESISTANCE SHRINE", nullptr, nullptr, nullptr, kIcon, 2, 0, 0, true},
    {34, "EXPERIENCE SHRINE", "ADDONATIONAL EXPERIENCE GAINED", nullptr, nullptr, kIcon, 54, 0, 0,
     true},
    {35, "SKILL SHRINE", "SPELLS ARE INCREASED BY 2 LEVELS", nullptr, nullptr, kIcon, 54, 0, 0,
     true},
    {36, "ABANDONED SHRINE", "TEMPORARILY INCREASES DEXTERITY", nullptr, nullptr, kIcon, 54, 0, 0,
     true},
    {37, "CREEPY SHRINE", "TEMPORARILY INCREASES STRENGTH", nullptr, nullptr, kIcon, 54, 0, 0,
     true},
    {38, "EERIE SHRINE", "TEMPORARILY INCREASES MAGIC", nullptr, nullptr, kIcon, 54, 0, 0, true},
    {39, "QUIET SHRINE", "TEMPORARILY INCREASES VITALITY", nullptr, nullptr, kIcon, 54, 0, 0, true},
    {40, "FOUNTAIN OF TEARS", "TEMPORARILY CHANGED STATISTICS", nullptr, nullptr, kIcon, 54, 0, 0,
     false},
};

}  // namespace

// The answer depends on the id alone and says nothing about whether the effect is running; its
// time and count are always 0. The row is constant and lives as long as the program, so the
// pointer may be kept, but a caller that needs live values has to copy the row and fill them in,
// as listActive does. An effect with an id beyond the table can still run and change stats, yet
// listActive leaves it out because it gets null here.
const EffectDisplayRow* timedEffectInfo(std::int32_t id) {
    // The range is tested before the row is addressed: 0 and 40 give the first and last rows,
    // while -1 and 41 give null. A larger kEffectCount without a matching row would yield an empty
    // row with a null name instead of null.
    return id >= 0 && id < TimedEffects::kEffectCount ? &kRows[id] : nullptr;
}
