// The skill panel: the class's five slots, binding a learned skill to a mouse button's slot,
// what the pointer selects, and the lines of a skill's description in their places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundSet.h"
#include "combat/PlayerCaster.h"
#include "combat/SkillFormulas.h"
#include "combat/SkillTable.h"
#include "hero/AbilityIds.h"
#include "hero/CharacterStats.h"
#include "hero/QuickSlots.h"
#include "items/ItemFormat.h"
#include "panels/SkillDescription.h"
#include "panels/SkillPanel.h"

namespace {

using S = CharacterStats;

// Checks the skill panel and the skill descriptions on one set of hero stats. The fixture makes a
// warrior, binds the quick slots to his stats and then opens the panel, which picks the first
// skill of his class; tests change levels or class in those same stats and the panel follows.
// Clicks and moves are aimed at the middle of a slot, and the results are read from the selection
// and the quick slots. The descriptions need no panel: they come from describeSkill with a made-up
// text width, as lines with a text and a height.
MouseEvent onSlot(std::int32_t slot) {
    const Rect r = SkillPanel::slotRect(slot);
    MouseEvent event;
    event.x = r.x + r.width / 2;
    event.y = r.y + r.height / 2;
    return event;
}

// Seven pixels a character: wide enough that the modifier names wrap.
int sevenPerCharacter(const std::string& text) {
    // A fixed width makes the wrapping predictable without loading a font.
    return 7 * static_cast<int>(text.size());
}

std::vector<std::string> textsOf(const std::vector<SkillDescriptionLine>& lines) {
    std::vector<std::string> texts;
    for (const SkillDescriptionLine& line : lines) texts.push_back(line.text);
    return texts;
}

class SkillPanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sound set is shared by the whole process, so it is muted for the length of a test
        // and TearDown turns it on again.
        SoundSet::globalInstance().setMuted(true);
        // The stats are filled before the slots are bound and the panel opened, because opening
        // reads the class to choose the selected skill.
        stats.initForClass(0, "ARAN");
        slots.bind(&stats);
        panel.onOpen();
    }
    void TearDown() override { SoundSet::globalInstance().setMuted(false); }

    std::vector<SkillDescriptionLine> describe(std::int32_t skill) const {
        // The caster is built from the stats at each call, so a change a test has made to them
        // counts.
        return describeSkill(skill, PlayerCaster(stats), sevenPerCharacter);
    }

    // The order of these members matters: the slots and the panel are built from the ones above
    // them and destroyed before them.
    S stats;
    QuickSlots slots;
    SkillPanel panel{stats, slots};
};

TEST_F(SkillPanelTest, TheSlotsStandDownTheLeftEdgeAndShowTheClassesOwnSkills) {
    // The steps are 66, 65, 66 and 66 pixels, so the places are listed here and not computed from
    // one spacing.
    const std::int32_t ys[] = {29, 95, 160, 226, 292};
    for (std::int32_t s = 0; s < SkillPanel::kSlotCount; ++s) {
        const Rect r = SkillPanel::slotRect(s);
        EXPECT_EQ(r.x, 9);
        EXPECT_EQ(r.y, ys[s]);
        EXPECT_EQ(r.width, 40);
        EXPECT_EQ(r.height, 40);
        EXPECT_EQ(panel.slotSkill(s), s) << "a warrior's skills are 0 to 4";
    }
    EXPECT_EQ(panel.selectedSkill(), 0) << "opened on the class's first skill";
    stats.heroClass = 3;
    // Opening again moves the selection to the new class. Each class has five skills in a row, so
    // class 3 starts at 15 and its slot 2 holds 17.
    panel.onOpen();
    EXPECT_EQ(panel.slotSkill(2), 17);
    EXPECT_EQ(panel.selectedSkill(), 15);
}

TEST_F(SkillPanelTest, ClickingALearnedSkillPutsItOnTheButtonItsRowAllows) {
    // A level above zero is what makes a skill learned.
    stats.skills[skillid::kCleave].level = 1;
    stats.skills[skillid::kShieldWall].level = 1;
    HeroAbility* primaryBefore = slots.active[QuickSlots::kPrimary];
    HeroAbility* secondaryBefore = slots.active[QuickSlots::kSecondary];
    for (std::int32_t skill : {skillid::kCleave, skillid::kShieldWall}) {
        // The skill number serves as the slot number here, which works for the warrior alone,
        // whose skills start at 0.
        EXPECT_TRUE(panel.onMouseDown(onSlot(skill)));
        // The flag in the skill's table row decides the button: with it the skill goes to the
        // primary slot, without it to the secondary.
        const bool primary = (skillFlags(skill) & spellflag::kInAbilityPopup) != 0;
        EXPECT_EQ(slots.active[primary ? QuickSlots::kPrimary : QuickSlots::kSecondary],
                  &stats.skills[std::size_t(skill)])
            << "skill " << skill;
    }
    // A skill not learned: the click is taken and nothing changes.
    stats.skills[skillid::kCharge].level = 0;
    // The clicks above have changed the slots, so both are set back to known values before the
    // click that must leave them alone.
    slots.active = {primaryBefore, secondaryBefore};
    EXPECT_TRUE(panel.onMouseDown(onSlot(skillid::kCharge)));
    EXPECT_EQ(slots.active[QuickSlots::kPrimary], primaryBefore);
    EXPECT_EQ(slots.active[QuickSlots::kSecondary], secondaryBefore);
}

TEST_F(SkillPanelTest, ThePointerSelectsLearnedSkillsAndLeavingTheSlotsKeepsTheLastOne) {
    stats.skills[skillid::kValiantStrike].level = 1;
    EXPECT_TRUE(panel.onMouseMove(onSlot(2)));
    EXPECT_EQ(panel.selectedSkill(), skillid::kValiantStrike);
    EXPECT_EQ(panel.hoveredSlot(), 2);
    // The slots end at x 49, so this point lies to the right of them all.
    MouseEvent off;
    off.x = 200;
    off.y = 200;
    panel.onMouseMove(off);
    EXPECT_EQ(panel.selectedSkill(), skillid::kValiantStrike) << "kept";
    EXPECT_EQ(panel.hoveredSlot(), -1);
    panel.onMouseMove(onSlot(4));
    // A slot whose skill is not learned drops the selection to -1, whereas leaving the slots keeps
    // it.
    EXPECT_EQ(panel.selectedSkill(), -1) << "not learned: \"SELECT SKILL\"";
    EXPECT_EQ(textsOf(describe(-1)), std::vector<std::string>{"SELECT SKILL"});
    EXPECT_EQ(describe(-1)[0].y, 28);
}

TEST_F(SkillPanelTest, TheShieldWallsDescriptionStandsLineByLine) {
    const PlayerCaster caster(stats);
    // Values are cut to whole numbers, not rounded, before they are printed.
    const auto e = [&](double v) { return static_cast<std::int32_t>(v); };
    const std::int32_t id = skillid::kShieldWall;
    const std::int32_t duration = e(skillEffectValue(caster, id));
    const std::vector<SkillDescriptionLine> lines = describe(id);
    // Lines within a block stand 12 apart and a new block starts 24 below the last line, as from
    // 105 to 129 and from 165 to 189.
    const std::vector<std::pair<std::string, std::int32_t>> expected = {
        {skillInfo(id)->name, 23},
        {"LEVEL 24 SKILL", 45},
        {"TIMED BENEFICAL EFFECT", 69},
        {"WARRIOR TAKES ON DEFENSIVE", 93},
        {"TACTIC INCREASING HIS DEFENSE.", 105},
        {formatItemText("PHYSICAL RESISTANCE: +%i%%", e(skillEffectValue2(caster, id))), 129},
        {formatItemText("DAMAGE TAKEN FROM ENEMIES: -%i", e(skillEffectValue3(caster, id))), 141},
        {formatItemText("ATTACKER TAKES %i DAMAGE", e(skillEffectValue4(caster, id))), 153},
        {formatItemText("BLOCK CHANCE: +%i%%", e(skillEffectValue5(caster, id))), 165},
        {formatItemText("DURATION: %i.%i SECOND%s", duration / 1000, duration % 1000 / 100,
                        duration / 1000 > 1 ? "S" : ""),
         189},
        {"SKILL POWER MODIFIERS:", 213},
    };
    // Strictly more lines, since the names of the modifiers and the cooldown follow the heading.
    ASSERT_GT(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i].first) << "line " << i;
        EXPECT_EQ(lines[i].y, expected[i].second) << "line " << i;
    }
    EXPECT_TRUE(lines[0].heading);
    EXPECT_FALSE(lines[1].heading);
    // Its cooldown of 120 seconds stands 36 below the last modifier line.
    std::size_t cooldown = 0;
    while (cooldown < lines.size() && lines[cooldown].text.rfind("COOLDOWN", 0) != 0) ++cooldown;
    // Guards the index used below in case no line starts with the word.
    ASSERT_LT(cooldown, lines.size());
    EXPECT_EQ(skillCooldown(id, caster), 120000);
    EXPECT_EQ(lines[cooldown].text, "COOLDOWN: 120.0 SECONDS");
    EXPECT_EQ(lines[cooldown].y, lines[cooldown - 1].y + 36);
}

// Every skill's own text word for word, and each value line in its place, told by the words
// before its first number.
TEST_F(SkillPanelTest, EverySkillShowsItsOwnTextAndValueLines) {
    // The skills of four classes are described while the stats stay a warrior's, as the
    // description goes by the skill number and not by the hero's class.
    const struct {
        std::int32_t skill;
        std::vector<std::string> text;
        // Only the beginnings are listed, because the numbers after them depend on the caster. An
        // empty list means that the heading comes straight after the text.
        std::vector<std::string> valueStarts;
    } skills[] = {
        {0,
         {
             "ATTEMPTS TO REPAIR AN ITEM.", "MAXIMUM ITEM DURABILITY", "MAY BE REDUCED BASED ON",
             "CHARACTER LEVEL AND ITEM", "QUALITY LEVEL.",
         },
         {}},
        {1,
         {"QUICK SLASH THAT HITS UP TO", "THREE TARGETS IN FRONT"},
         {"TO HIT: +", "DAMAGE: +"}},
        {2,
         {
             "MIGHTY STRIKE THAT REPELS", "ENEMIES IN FRONT OF WARRIOR.",
             "TEMPORARILY INCREASES DEFENSE.",
         },
         {"ARMOR: +", "ADDS ", "TO HIT: +"}},
        {3,
         {"WARRIOR TAKES ON DEFENSIVE", "TACTIC INCREASING HIS DEFENSE."},
         {
             "PHYSICAL RESISTANCE: +", "DAMAGE TAKEN FROM ENEMIES: -", "ATTACKER TAKES ",
             "BLOCK CHANCE: +", "DURATION: ",
         }},
        {4,
         {"CLOSES THE DISTANCE WITH AN", "ENEMY DEALING EXTRA DAMAGE", "BASED ON DISTANCE PASSED."},
         {"MAX DISTANCE BONUS: 10", "DAMAGE PER SQUARE: +", "TO HIT: +"}},
        {5,
         {
             "ATTEMPTS TO DISARM TRAPPED", "DOOR OR CHEST. CHANCE IS BASED",
             "ON DUNGEON LEVEL AND", "CHARACTER DEXTERITY RATIO.",
         },
         {}},
        {6,
         {"ROGUE FIRES MULTIPLE ARROWS", "AT COST OF REDUCED POWER."},
         {"NUMBER OF ARROWS: ", "DAMAGE: "}},
        {7,
         {
             "ROGUE DRAWS BOW WITH EXTRA", "STRENGTH WHAT CAN MAKE SOME",
             "ARROWS PASS THROUGH ENEMIES.",
         },
         {"PIERCE CHANCE: "}},
        {8,
         {"FIRES AN ARROW THAT TRACKS", "YOUR TARGET OR SEEKS IT'S OWN."},
         {"TO HIT: +", "DAMAGE: +"}},
        {9,
         {
             "MAGICALLY CHANGES AN ARROW", "INTO A DREADFULL STAR THAT",
             "EXPLODES ON HIT, DAMAGING", "TARGET AND ADJACENT ENEMIES.",
         },
         {"DAMAGE: +", "ADJACENT DAMAGE: "}},
        {10,
         {
             "ATTEMPTS TO RECHARGE STAFF.", "MAXIMUM STAFF CHARGE LEVEL",
             "MAY BE REDUCED BASED ON", "CHARACTER LEVEL AND SPELL", "QUALITY LEVEL.",
         },
         {}},
        {11,
         {
             "CASTER ENTERS A TRANCE IN", "WHICH HE CAN ADAPT SPELLS",
             "TO SUCCESSFULY AVOID PART OF", "TARGET ELEMENTAL RESISTANCES.",
         },
         {"TARGET RESISTANCES: ", "DURATION: "}},
        {12,
         {
             "CREATES MAGICAL SHIELD THAT", "CONSUMES MANA INSTEAD OF", "HEALTH WHEN CASTER TAKES",
             "DAMAGE AND INCREASES CASTER", "PHYSICAL RESISTANCE.",
         },
         {"PHYSICAL RESISTANCE: +", "DURATION: "}},
        {13,
         {
             "CASTER PARTIALY FADES OUT", "OF REALITY WHICH MAKES HIM",
             "MORE RESISTANT TO ATTACKS", "AND ABLE TO MOVE FASTER.",
         },
         {
             "ALL RESISTANCES: ", "ARMOR CLASS: +", "ATTACKER TAKES ", "WALK SPEED INCREASED BY ",
             "DURATION: ",
         }},
        {14,
         {"POWERFUL REALITY AFFECTING", "SPELL THAT CAUSES TIME AROUND", "CASTER TO FLOW SLOWER."},
         {"TIME SLOWED BY: ", "DURATION: "}},
        {15,
         {
             "BARBARIAN GOES BERSERK", "INCREASING HIS POWER AND", "ENDURANCE FOR SHORT TIME.",
             "CAUSES LETHARGY UPON END.",
         },
         {"STRENGTH: +", "DEXTERITY: +", "VITALITY: +", "DURATION: "}},
        {16,
         {"QUICK SLASH THAT HITS UP TO", "THREE TARGETS IN FRONT"},
         {"TO HIT: +", "DAMAGE: +"}},
        {17,
         {
             "EACH SUCCESSFUL HIT INREASES", "BARBARIAN OFFENSIVE CAPABILITIES",
             "AND REDUCES DAMAGE ENDURANCE.",
         },
         {
             "MAXIMUM STACKS: ", "BONUS PER EACH STACK:", "DAMAGE: +", "HIT CHANCE: +", "SPEED: +",
             "ARMOR: ", "RESISTANCES: ", "DURATION: ",
         }},
        {18,
         {"BARBARIAN RELEASES HIS", "INNER RAGE WHICH IMBUES", "HIM WITH ELEMENT OF FIRE."},
         {
             "DAMAGE TAKEN FROM ENEMIES: -", "FIRE HIT DAMAGE: ", "ATTACKERS TAKE ", "PENETRATES ",
             "DURATION: ",
         }},
        {19,
         {
             "MASSIVE ATTACK THAT CRUSHES", "ENEMY IN FRONT OF BARBARIAN.",
             "THIS ATTACK HAS FIXED SPEED.", "CAUSES SHORT DEFENSE PENALTY.",
         },
         {"TO HIT: +", "DAMAGE: +"}},
    };
    for (const auto& want : skills) {
        SCOPED_TRACE("skill " + std::to_string(want.skill));
        const std::vector<std::string> texts = textsOf(describe(want.skill));
        // The name, the level and the kind come first; the modifiers' heading follows.
        const std::size_t first = 3;
        // The heading follows all of these lines. Skill 3 has 2 text lines and 5 value lines, so
        // after the first 3 it stands at index 10, as in the test above.
        const std::size_t count = want.text.size() + want.valueStarts.size();
        ASSERT_GT(texts.size(), first + count);
        for (std::size_t i = 0; i < want.text.size(); ++i) {
            EXPECT_EQ(texts[first + i], want.text[i]) << "text line " << i;
        }
        for (std::size_t i = 0; i < want.valueStarts.size(); ++i) {
            const std::string& line = texts[first + want.text.size() + i];
            // If the line is shorter than the expected start, substr gives what there is and the
            // comparison fails without an exception.
            EXPECT_EQ(line.substr(0, want.valueStarts[i].size()), want.valueStarts[i])
                << "value line " << i << ": " << line;
        }
        EXPECT_EQ(texts[first + count], "SKILL POWER MODIFIERS:");
    }
}

TEST_F(SkillPanelTest, AManaCostedSkillShowsItsPercentItsBaseAndItsTotal) {
    const PlayerCaster caster(stats);
    const std::vector<SkillDescriptionLine> lines = describe(skillid::kElementalDrain);
    // Keeps n - 3 from wrapping round below zero, as the sizes are unsigned.
    ASSERT_GE(lines.size(), 3u);
    const std::size_t n = lines.size();
    EXPECT_EQ(lines[n - 3].text, "BASE COST: 10.0% MANA");
    EXPECT_EQ(lines[n - 2].text, "EXTRA COST: 15.0 MANA");
    // The total depends on the caster, so it is taken from skillCost, while the percentage and the
    // extra cost are fixed texts.
    EXPECT_EQ(lines[n - 1].text,
              formatItemText("TOTAL COST: %.1f MANA", skillCost(caster, skillid::kElementalDrain)));
    EXPECT_EQ(lines[n - 1].y, lines[n - 2].y + 12);
}

TEST_F(SkillPanelTest, AClassWithoutSkillsShowsThePlaceholderDescription) {
    // Class 4 would start at skill 20, again five to a class.
    stats.heroClass = 4;
    panel.onOpen();
    // Opening selects the class's first skill even though it is not learned, unlike pointing at a
    // slot.
    EXPECT_EQ(panel.selectedSkill(), 20);
    for (std::int32_t s = 0; s < SkillPanel::kSlotCount; ++s) EXPECT_FALSE(panel.learned(20 + s));
    const std::vector<std::string> texts = textsOf(describe(20));
    // With no modifiers set in its row the list shows N/A, and no cooldown or cost lines follow.
    const std::vector<std::string> expected = {skillInfo(20)->name, "BASIC SKILL", "UTILITY SKILL",
                                               "SKILL POWER MODIFIERS:", "N/A"};
    EXPECT_EQ(texts, expected);
}

TEST_F(SkillPanelTest, ModifierNamesWrapBeforeALineWouldPassTheColumn) {
    // Strength, magic, dexterity and vitality on one row, the two levels besides.
    const SpellInfo* row = skillInfo(skillid::kMortalStrike);
    ASSERT_NE(row, nullptr);
    std::vector<SkillDescriptionLine> lines = describe(skillid::kMortalStrike);
    std::size_t heading = 0;
    while (lines[heading].text != "SKILL POWER MODIFIERS:") ++heading;
    std::string joined;
    // rfind at position 0 gives 0 only for a line that starts with the word, so the loop runs
    // while it gives anything else and stops at the cooldown or at the end.
    for (std::size_t i = heading + 1; i < lines.size() && lines[i].text.rfind("COOLDOWN", 0); ++i) {
        // The column is 237 wide, and two more characters are allowed: 251 in all, which is at
        // most 35 characters at seven pixels each.
        EXPECT_LE(sevenPerCharacter(lines[i].text), 237 + 7 * 2) << lines[i].text;
        EXPECT_EQ(lines[i].y, lines[heading].y + 12 * std::int32_t(i - heading));
        // The separator is put back between lines, so a wrapped line must not carry a comma at its
        // own end, or the joined text would have two.
        joined += (joined.empty() ? "" : ", ") + lines[i].text;
    }
    std::string names;
    // The order of this table is the order in which the names must appear, whichever bits the
    // skill's row has set.
    const std::pair<std::int32_t, const char*> bits[] = {
        {powermod::kCharacterLevel, "CHARACTER LEVEL"},
        {powermod::kAbilityLevel, "SKILL LEVEL"},
        {powermod::kStrength, "STRENGTH"},
        {powermod::kMagic, "MAGIC"},
        {powermod::kDexterity, "DEXTERITY"},
        {powermod::kVitality, "VITALITY"}};
    for (const auto& [bit, name] : bits) {
        if (row->powerModifiers & bit) names += (names.empty() ? "" : ", ") + std::string(name);
    }
    EXPECT_EQ(joined, names.empty() ? "N/A" : names);
}

}  // namespace
