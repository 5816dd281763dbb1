// The effect info table against the game's own rows: every effect's name, tooltip lines, icon,
// column word and whether the player may cancel it.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "hero/TimedEffects.h"

namespace {

// One expected row, with the effect id given by its position in the table instead of a field. A
// null line means the tooltip has no such line, which is not the same as an empty string.
// INFRAVISION, for example, has line1 and leaves line2 and line3 null.
struct ExpectedEffectInfo {
    const char* name;
    const char* line1;
    const char* line2;
    const char* line3;
    int icon;
    int column;  // 256: an ability icon; 0: the item picture of an elixir
    bool cancellable;
};

// Compares one text by its characters, not by its address, and handles null first because
// EXPECT_STREQ alone would not say which side was meant to be missing. The ASSERT returns from
// this helper only, so after a missing text the calling test still goes on to the row's other
// fields. The what label tells the four calls for one row apart.
void expectEffectText(const char* actual, const char* expected, const char* what) {
    if (expected == nullptr) {
        EXPECT_EQ(actual, nullptr) << what;
    } else {
        ASSERT_NE(actual, nullptr) << what;
        EXPECT_STREQ(actual, expected) << what;
    }
}

// clang-format off
// By effect id 0..40.
const ExpectedEffectInfo kExpectedEffectInfo[] = {
    {"INFRAVISION", "SENSES NEARBY MONSTERS", nullptr, nullptr, 8, 256, true},
    {"MANA SHIELD",
     "WHEN HIT LOSE MANA INSTEAD OF LIFE", "INCREASES PHYSICAL RESISTANCE", nullptr, 12, 256, true},
    {"ETHERALIZE", "INCREASES ARMOR AND RESISTANCES", nullptr, nullptr, 19, 256, true},
    {"INSANITY", "BRIEFLY INCREASES HASTE", "CAUSES WEAKNESS UPON END", nullptr, 30, 256, false},
    {"ARDENT INFUSION",
     "ADDS FIRE DAMAGE TO WEAPON", "EACH HIT COSTS LIFE", nullptr, 33, 256, true},
    {"RAGE", "BRIEFLY INCREASES ALL STATS", "CAUSES LETHARGY UPON END", nullptr, 47, 256, false},
    {"SHIELD WALL",
     "TEMPORARILY IMPROVED DEFENSE", "AND SHIELD USING CAPABILITIES", nullptr, 48, 256, true},
    {"PIERCING SHOTS",
     "ARROWS HAVE A CHANCE TO PASS", "THROUGH TARGETS THAT THEY HIT", nullptr, 66, 256, true},
    {"ELEMENTAL DRAIN",
     "SPELLS PENETRATE THROUGH", "ENEMY ELEMENTAL RESISTANCES", nullptr, 63, 256, true},
    {"SLOW TIME", "TIME FLOWS SLOWER", nullptr, nullptr, 64, 256, true},
    {"INNER FIRE", "INCREASES ARMOR", "ENHANCES CHARACTER WITH FIRE", nullptr, 41, 256, true},
    {"ELIXIR OF STRENGTH", "TEMPORARILY INCREASES STRENGTH", nullptr, nullptr, 49, 0, true},
    {"ELIXIR OF MAGIC", "TEMPORARILY INCREASES MAGIC", nullptr, nullptr, 45, 0, true},
    {"ELIXIR OF DEXTERITY", "TEMPORARILY INCREASES DEXTERITY", nullptr, nullptr, 47, 0, true},
    {"ELIXIR OF VITALITY", "TEMPORARILY INCREASES VITALITY", nullptr, nullptr, 42, 0, true},
    {"MORTAL STRIKE IMBALANCE", "REDUCED DEFENSE CAPABILITIES", nullptr, nullptr, 60, 256, false},
    {"VALIANT STRIKE ENHANCEMENT", "INCREASED ARMOR CLASS", nullptr, nullptr, 59, 256, false},
    {"FRENZY",
     "EACH SUCCESSFUL HIT:", "INCREASES HASTE AND POWER", "REDUCES DEFENSE CAPABILITIES",
     62, 256, false},
    {"HOLY SHIELD", "INCREASES BLOCKING CAPABILITIES", nullptr, nullptr, 48, 256, true},
    {"STEALTH", "TEMPORARILY INVISIBLE", nullptr, nullptr, 18, 256, true},
    {"FANATICISM", "TEMPORARILY IMPROVED COMBAT SKILLS", nullptr, nullptr, 18, 256, false},
    {"BLACK DEATH", "REDUCED MAXIMUM LIFE", nullptr, nullptr, 24, 256, false},
    {"ELEMENTAL CURSE", "REDUCED ELEMENTAL RESISTANCES", nullptr, nullptr, 54, 256, false},
    {"ARCANE CURSE", "REDUCED MAGIC RESISTANCE", nullptr, nullptr, 3, 256, false},
    {"SHOCKING CURSE", "REDUCED LIGHTNING RESISTANCE", nullptr, nullptr, 2, 256, false},
    {"FIERY CURSE", "REDUCED FIRE RESISTANCE", nullptr, nullptr, 5, 256, false},
    {"COLD TOUCH", "REDUCED COLD RESISTANCE", nullptr, nullptr, 73, 256, false},
    {"ARMOR SHRINE", "ENHANCED ARMOR", nullptr, nullptr, 51, 256, true},
    {"COMBAT SHRINE", "IMPROVED COMBAT SKILLS", nullptr, nullptr, 51, 256, true},
    {"MANA REGENERATION SHRINE", "IMPROVED MANA REGENERATION", nullptr, nullptr, 54, 256, true},
    {"HASTE SHRINE", "INCREASED SPEED", nullptr, nullptr, 51, 256, true},
    {"MAGIC RESISTANCE SHRINE", "INCREASED MAGIC RESISTANCE", nullptr, nullptr, 3, 256, true},
    {"FIRE RESISTANCE SHRINE", "INCREASED FIRE RESISTANCE", nullptr, nullptr, 5, 256, true},
    {"LIGHTNING RESISTANCE SHRINE", nullptr, nullptr, nullptr, 2, 256, true},
    {"EXPERIENCE SHRINE", "ADDONATIONAL EXPERIENCE GAINED", nullptr, nullptr, 54, 256, true},
    {"SKILL SHRINE", "SPELLS ARE INCREASED BY 2 LEVELS", nullptr, nullptr, 54, 256, true},
    {"ABANDONED SHRINE", "TEMPORARILY INCREASES DEXTERITY", nullptr, nullptr, 54, 256, true},
    {"CREEPY SHRINE", "TEMPORARILY INCREASES STRENGTH", nullptr, nullptr, 54, 256, true},
    {"EERIE SHRINE", "TEMPORARILY INCREASES MAGIC", nullptr, nullptr, 54, 256, true},
    {"QUIET SHRINE", "TEMPORARILY INCREASES VITALITY", nullptr, nullptr, 54, 256, true},
    {"FOUNTAIN OF TEARS", "TEMPORARILY CHANGED STATISTICS", nullptr, nullptr, 54, 256, false},
};
// clang-format on

}  // namespace

// Walks the ids from 0 upwards and uses each one both as the index into the expected table and as
// the argument of timedEffectInfo. The expected rows must therefore stay in id order: inserting
// one in the middle shifts every later comparison by one.
TEST(TimedEffectsTableTest, EveryEffectHasItsNameLinesIconAndCancelFlag) {
    // Checked before the loop and with ASSERT, because the loop runs to kEffectCount and would
    // read past the end of a shorter expected table. Both sides must come to 41, for ids 0 to 40.
    ASSERT_EQ(std::size(kExpectedEffectInfo), static_cast<std::size_t>(TimedEffects::kEffectCount));
    for (int id = 0; id < TimedEffects::kEffectCount; ++id) {
        // Adds the id to every failure message inside this pass, including those raised in
        // expectEffectText, which does not know the id itself.
        SCOPED_TRACE("effect " + std::to_string(id));
        const ExpectedEffectInfo& want = kExpectedEffectInfo[id];
        const EffectDisplayRow* row = timedEffectInfo(id);
        ASSERT_NE(row, nullptr);
        // The row also carries its own id, so a row that sits in the wrong place is caught even if
        // its texts look plausible.
        EXPECT_EQ(row->effectId, id);
        expectEffectText(row->name, want.name, "name");
        expectEffectText(row->line1, want.line1, "line 1");
        expectEffectText(row->line2, want.line2, "line 2");
        expectEffectText(row->line3, want.line3, "line 3");
        EXPECT_EQ(row->icon, want.icon);
        // The icon number alone does not identify a picture. RAGE and ELIXIR OF DEXTERITY both
        // have icon 47, and the column, 256 against 0, is what separates them.
        EXPECT_EQ(row->column, want.column);
        EXPECT_EQ(row->cancellable, want.cancellable);
        // The info row describes an effect in general, so its running values stay 0. The time left
        // belongs to the rows that listActive fills for running effects.
        EXPECT_EQ(row->remainingMs, 0);
        EXPECT_EQ(row->stackCount, 0);
    }
}
