// The skill descriptions: each skill's own text and value lines, and the common lines around
// them, placed line by line down the skill panel's text column.
#include "panels/SkillDescription.h"

#include "combat/Caster.h"
#include "combat/SkillFormulas.h"
#include "combat/SkillTable.h"
#include "hero/AbilityIds.h"
#include "items/ItemFormat.h"

using namespace skillid;

namespace {

// Vertical distances in the text column. describeSkill adds them to a running y, so changing one
// moves every line below it.
constexpr std::int32_t kSkillTextTop = 18;
constexpr std::int32_t kSkillLine = 12;
constexpr std::int32_t kSkillGap = 24;
constexpr std::int32_t kSkillWideGap = 36;
constexpr std::int32_t kNameGap = 22;
// The description column is 257 wide; the modifier lines keep 20 of it free.
constexpr int kModifierLineWidth = 237;

// How a value line is filled: from no value, one effect value, a duration, or the two
// special forms of the sightless eye and the inner fire.
enum class ValueKind { kNone, kEffect, kDuration, kStackHeading, kSigned, kQuarterAndWhole };

// The format's placeholders must match the kind, since valueText picks the arguments by kind
// alone: kEffect passes one integer, kSigned a sign string and an integer, kQuarterAndWhole two
// integers. kDuration brings its own format, which is why its entries hold a null one.
struct SkillValueLine {
    const char* format;
    ValueKind kind;
    // Selects which of the five effect functions effectOf calls. Lines of kind kNone and
    // kStackHeading never read it and carry 0.
    int effect;  // 1..5
};

// The lines of both lists appear in the order written here. An empty values list is fine and
// simply adds no lines.
struct SkillOwnText {
    std::int32_t skill;
    std::vector<const char*> text;
    std::vector<SkillValueLine> values;
};

using K = ValueKind;

// The table is built on the first call and kept, so the pointers that ownTextOf hands out into it
// stay good between calls.
const std::vector<SkillOwnText>& skillTexts() {
    static const std::vector<SkillOwnText> texts = {
        {kItemRepair,
         {"ATTEMPTS TO REPAIR AN ITEM.", "MAXIMUM ITEM DURABILITY", "MAY BE REDUCED BASED ON",
          "CHARACTER LEVEL AND ITEM", "QUALITY LEVEL."},
         {}},
        {kCleave,
         {"QUICK SLASH THAT HITS UP TO", "THREE TARGETS IN FRONT"},
         {{"TO HIT: +%i%%", K::kEffect, 2}, {"DAMAGE: +%i%%", K::kEffect, 1}}},
        {kValiantStrike,
         {"MIGHTY STRIKE THAT REPELS", "ENEMIES IN FRONT OF WARRIOR.",
          "TEMPORARILY INCREASES DEFENSE."},
         {{"ARMOR: +%i,  DUR: 3.0 SEC.", K::kEffect, 3},
          {"ADDS %i POINTS TO DAMAGE", K::kEffect, 1},
          {"TO HIT: +%i%%", K::kEffect, 2}}},
        {kShieldWall,
         {"WARRIOR TAKES ON DEFENSIVE", "TACTIC INCREASING HIS DEFENSE."},
         {{"PHYSICAL RESISTANCE: +%i%%", K::kEffect, 2},
          {"DAMAGE TAKEN FROM ENEMIES: -%i", K::kEffect, 3},
          {"ATTACKER TAKES %i DAMAGE", K::kEffect, 4},
          {"BLOCK CHANCE: +%i%%", K::kEffect, 5},
          {nullptr, K::kDuration, 1}}},
        {kCharge,
         {"CLOSES THE DISTANCE WITH AN", "ENEMY DEALING EXTRA DAMAGE", "BASED ON DISTANCE PASSED."},
         {{"MAX DISTANCE BONUS: 10", K::kNone, 0},
          {"DAMAGE PER SQUARE: +%i%%", K::kEffect, 1},
          {"TO HIT: +%i%%", K::kEffect, 2}}},
        {kTrapDisarm,
         {"ATTEMPTS TO DISARM TRAPPED", "DOOR OR CHEST. CHANCE IS BASED", "ON DUNGEON LEVEL AND",
          "CHARACTER DEXTERITY RATIO."},
         {}},
        {kMultipleShot,
         {"ROGUE FIRES MULTIPLE ARROWS", "AT COST OF REDUCED POWER."},
         {{"NUMBER OF ARROWS: %i", K::kEffect, 1}, {"DAMAGE: %i%%", K::kEffect, 2}}},
        {kPiercingShots,
         {"ROGUE DRAWS BOW WITH EXTRA", "STRENGTH WHAT CAN MAKE SOME",
          "ARROWS PASS THROUGH ENEMIES."},
         {{"PIERCE CHANCE: %i%%", K::kEffect, 2}}},
        {kGuidedArrow,
         {"FIRES AN ARROW THAT TRACKS", "YOUR TARGET OR SEEKS IT'S OWN."},
         {{"TO HIT: +%i%%", K::kEffect, 2}, {"DAMAGE: +%i%%", K::kEffect, 1}}},
        {kSightlessEye,
         {"MAGICALLY CHANGES AN ARROW", "INTO A DREADFULL STAR THAT", "EXPLODES ON HIT, DAMAGING",
          "TARGET AND ADJACENT ENEMIES."},
         {{"DAMAGE: +%i%%", K::kEffect, 1}, {"ADJACENT DAMAGE: %s%i%%", K::kSigned, 2}}},
        {kStaffRecharge,
         {"ATTEMPTS TO RECHARGE STAFF.", "MAXIMUM STAFF CHARGE LEVEL", "MAY BE REDUCED BASED ON",
          "CHARACTER LEVEL AND SPELL", "QUALITY LEVEL."},
         {}},
        {kElementalDrain,
         {"CASTER ENTERS A TRANCE IN", "WHICH HE CAN ADAPT SPELLS", "TO SUCCESSFULY AVOID PART OF",
          "TARGET ELEMENTAL RESISTANCES."},
         {{"TARGET RESISTANCES: %i%%", K::kEffect, 2}, {nullptr, K::kDuration, 1}}},
        {kManaShield,
         {"CREATES MAGICAL SHIELD THAT", "CONSUMES MANA INSTEAD OF", "HEALTH WHEN CASTER TAKES",
          "DAMAGE AND INCREASES CASTER", "PHYSICAL RESISTANCE."},
         {{"PHYSICAL RESISTANCE: +%i%%", K::kEffect, 1}, {nullptr, K::kDuration, 2}}},
        {kEtheralize,
         {"CASTER PARTIALY FADES OUT", "OF REALITY WHICH MAKES HIM", "MORE RESISTANT TO ATTACKS",
          "AND ABLE TO MOVE FASTER."},
         {{"ALL RESISTANCES: %i%%", K::kEffect, 2},
          {"ARMOR CLASS: +%i", K::kEffect, 3},
          {"ATTACKER TAKES %i DAMAGE", K::kEffect, 4},
          {"WALK SPEED INCREASED BY %i%%", K::kEffect, 5},
          {nullptr, K::kDuration, 1}}},
        {kTemporalSlowdown,
         {"POWERFUL REALITY AFFECTING", "SPELL THAT CAUSES TIME AROUND", "CASTER TO FLOW SLOWER."},
         {{"TIME SLOWED BY: %i%%", K::kEffect, 2}, {nullptr, K::kDuration, 1}}},
        {kRage,
         {"BARBARIAN GOES BERSERK", "INCREASING HIS POWER AND", "ENDURANCE FOR SHORT TIME.",
          "CAUSES LETHARGY UPON END."},
         {{"STRENGTH: +%i", K::kEffect, 2},
          {"DEXTERITY: +%i", K::kEffect, 4},
          {"VITALITY: +%i", K::kEffect, 3},
          {nullptr, K::kDuration, 1}}},
        {kSecondCleave,
         {"QUICK SLASH THAT HITS UP TO", "THREE TARGETS IN FRONT"},
         {{"TO HIT: +%i%%", K::kEffect, 2}, {"DAMAGE: +%i%%", K::kEffect, 1}}},
        {kFrenzy,
         {"EACH SUCCESSFUL HIT INREASES", "BARBARIAN OFFENSIVE CAPABILITIES",
          "AND REDUCES DAMAGE ENDURANCE."},
         {{"MAXIMUM STACKS: %i", K::kEffect, 3},
          {"BONUS PER EACH STACK:", K::kStackHeading, 0},
          {"DAMAGE: +%i", K::kEffect, 2},
          {"HIT CHANCE: +%i", K::kEffect, 2},
          {"SPEED: +%i", K::kEffect, 2},
          {"ARMOR: %i", K::kEffect, 4},
          {"RESISTANCES: %i", K::kEffect, 5},
          {nullptr, K::kDuration, 1}}},
        {kInnerFire,
         {"BARBARIAN RELEASES HIS", "INNER RAGE WHICH IMBUES", "HIM WITH ELEMENT OF FIRE."},
         {{"DAMAGE TAKEN FROM ENEMIES: -%i", K::kEffect, 2},
          {"FIRE HIT DAMAGE: %i - %i", K::kQuarterAndWhole, 3},
          {"ATTACKERS TAKE %i FIRE DAMAGE.", K::kEffect, 4},
          {"PENETRATES %i%% TARGET FIRE RES.", K::kEffect, 5},
          {nullptr, K::kDuration, 1}}},
        {kMortalStrike,
         {"MASSIVE ATTACK THAT CRUSHES", "ENEMY IN FRONT OF BARBARIAN.",
          "THIS ATTACK HAS FIXED SPEED.", "CAUSES SHORT DEFENSE PENALTY."},
         {{"TO HIT: +%i%%", K::kEffect, 2}, {"DAMAGE: +%i%%", K::kEffect, 1}}},
    };
    return texts;
}

// A linear search by id. Null means the skill has no entry, and describeSkill then goes straight
// from the kind line to the modifier heading.
const SkillOwnText* ownTextOf(std::int32_t skill) {
    for (const SkillOwnText& t : skillTexts()) {
        if (t.skill == skill) return &t;
    }
    return nullptr;
}

// Gives 0 for a number outside 1 to 5. The cast drops the fraction toward zero, so 12.9 shows as
// 12 and -3.7 as -3.
std::int32_t effectOf(const Caster& hero, std::int32_t skill, int n) {
    double v = 0;
    switch (n) {
        case 1:
            v = skillEffectValue(hero, skill);
            break;
        case 2:
            v = skillEffectValue2(hero, skill);
            break;
        case 3:
            v = skillEffectValue3(hero, skill);
            break;
        case 4:
            v = skillEffectValue4(hero, skill);
            break;
        case 5:
            v = skillEffectValue5(hero, skill);
            break;
        default:
            break;
    }
    return static_cast<std::int32_t>(v);
}

// Whole seconds, tenths, and "S" above one second.
std::string secondsText(const char* format, std::int32_t ms) {
    // The tenths are cut, not rounded: 2750 ms fills in 2, 7 and "S", giving 2.7 SECONDS. The
    // plural starts at 2000 ms, because the test uses the whole seconds.
    return formatItemText(format, ms / 1000, (ms % 1000) / 100, ms / 1000 > 1 ? "S" : "");
}

std::string valueText(const SkillValueLine& line, const Caster& hero, std::int32_t skill) {
    // Kinds without a number skip the effect lookup, so their effect field of 0 is never passed
    // on.
    const std::int32_t e = line.kind == K::kNone || line.kind == K::kStackHeading
                               ? 0
                               : effectOf(hero, skill, line.effect);
    switch (line.kind) {
        case K::kNone:
        case K::kStackHeading:
            // Returned as it stands, without going through the formatter, so a percent sign in
            // such a line must be written once, not doubled.
            return line.format;
        case K::kDuration:
            // The effect value is taken as milliseconds here: 3500 becomes DURATION: 3.5 SECONDS.
            return secondsText("DURATION: %i.%i SECOND%s", e);
        case K::kSigned:
            // Only the plus has to be supplied, as a negative number prints its own minus: 25
            // gives +25, 0 gives +0 and -25 gives -25.
            return formatItemText(line.format, e >= 0 ? "+" : "", e);
        case K::kQuarterAndWhole:
            // The low end is an integer quarter of the high end, so an effect of 50 reads 12 - 50.
            return formatItemText(line.format, e / 4, e);
        case K::kEffect:
        default:
            return formatItemText(line.format, e);
    }
}

// The modifier bits of a row in bit order, with their names.
struct ModifierName {
    std::int32_t bit;
    const char* name;
};
// The order of this table is the order in which the names are listed. A new modifier bit needs a
// row here, or modifierLines passes over it.
constexpr ModifierName kModifierNames[] = {{powermod::kCharacterLevel, "CHARACTER LEVEL"},
                                           {powermod::kAbilityLevel, "SKILL LEVEL"},
                                           {powermod::kStrength, "STRENGTH"},
                                           {powermod::kMagic, "MAGIC"},
                                           {powermod::kDexterity, "DEXTERITY"},
                                           {powermod::kVitality, "VITALITY"}};

// Packs the names of the set bits into as few lines as their order allows, measuring with the
// caller's width function because the limit is in drawn width, not characters.
std::vector<std::string> modifierLines(std::int32_t modifiers,
                                       const std::function<int(const std::string&)>& width) {
    // Starts with one empty line, so that lines.back() is valid for the first name.
    std::vector<std::string> lines(1);
    bool any = false;
    for (const ModifierName& m : kModifierNames) {
        if (!(modifiers & m.bit)) continue;
        any = true;
        if (width(lines.back()) + width(m.name) > kModifierLineWidth) lines.emplace_back();
        // This tells a line that already holds a name from a fresh one. Even the shortest name in
        // the table has five letters, so the comma is left out only at the start of a line.
        if (lines.back().size() > 2) lines.back() += ", ";
        lines.back() += m.name;
    }
    // Reached with no bits set, and also when the only bits set are not in the table.
    if (!any) return {"N/A"};
    return lines;
}

// The skills whose modifier heading stands 36 below their text, not 24.
bool headingWideBelow(std::int32_t skill) {
    return skill == kItemRepair || skill == kTrapDisarm || skill == kSightlessEye ||
           skill == kStaffRecharge || skill == kElementalDrain || skill == kManaShield ||
           skill == kTemporalSlowdown;
}

const char* kindText(std::int32_t flags) {
    // The order decides when both flags are set: the combat text wins. Flags of 0 fall through to
    // the utility text.
    if (flags & spellflag::kCombatAbility) return "COMBAT ABBILITY";
    if (flags & spellflag::kTimedBenefit) return "TIMED BENEFICAL EFFECT";
    return "UTILITY SKILL";
}

}  // namespace

// Builds the column from top to bottom with y as a running position. Each block adds its own gap
// before placing its line, so a block that is left out leaves no hole. Only the modifier lines use
// textWidth; the other lines are not wrapped.
std::vector<SkillDescriptionLine> describeSkill(
    std::int32_t skillId, const Caster& hero,
    const std::function<int(const std::string&)>& textWidth) {
    std::vector<SkillDescriptionLine> lines;
    // A negative id stands for no selection and gives a single line at 28, so the modulo and the
    // lookups below never see one.
    if (skillId < 0) {
        lines.push_back({"SELECT SKILL", kSkillTextTop + 10, true});
        return lines;
    }
    // The row can be null, and each use below allows for it: the name is then empty, the flags and
    // modifiers count as 0, and the cost unit is MANA.
    const SpellInfo* row = skillInfo(skillId);
    std::int32_t y = kSkillTextTop + 5;
    lines.push_back({row ? row->name : "", y, true});
    y += kNameGap;
    // Ids run in groups of five, and the position within the group gives the level in steps of 8.
    // Skill 7 has stage 2 and reads LEVEL 16 SKILL, while skill 10 has stage 0 and is basic.
    const std::int32_t stage = skillId % 5;
    lines.push_back({stage == 0 ? "BASIC SKILL" : formatItemText("LEVEL %i SKILL", stage * 8), y});
    y += kSkillGap;
    lines.push_back({kindText(row ? row->flags : 0), y});

    // The skill's own text, then its value lines.
    if (const SkillOwnText* own = ownTextOf(skillId)) {
        std::int32_t step = kSkillGap;
        for (const char* text : own->text) {
            // The first text line stands 24 below the kind line and the following ones 12 apart,
            // since step shrinks after the first.
            y += step;
            lines.push_back({text, y});
            step = kSkillLine;
        }
        // Reset so that the value lines are set off from the text as a group of their own.
        step = kSkillGap;
        for (const SkillValueLine& value : own->values) {
            // A duration or a stack heading opens a new group even in the middle of the list. The
            // lines after it return to 12 apart, so the per-stack bonuses sit close under their
            // heading.
            if (value.kind == K::kDuration || value.kind == K::kStackHeading) step = kSkillGap;
            y += step;
            lines.push_back({valueText(value, hero, skillId), y});
            step = kSkillLine;
        }
    }

    y += headingWideBelow(skillId) ? kSkillWideGap : kSkillGap;
    lines.push_back({"SKILL POWER MODIFIERS:", y});
    // modifierLines returns at least one line, so the heading never stands alone; a skill without
    // modifiers shows N/A.
    for (const std::string& modifiers : modifierLines(row ? row->powerModifiers : 0, textWidth)) {
        y += kSkillLine;
        lines.push_back({modifiers, y});
    }

    const std::int32_t cooldown = skillCooldown(skillId, hero);
    // The first block after the modifiers gets the wide gap, whichever it is. With a cooldown line
    // that is 36 and the cost follows 24 below it; without one the cost itself takes the 36.
    std::int32_t costGap = kSkillWideGap;
    if (cooldown > 0) {
        y += kSkillWideGap;
        lines.push_back({secondsText("COOLDOWN: %i.%i SECOND%s", cooldown), y});
        costGap = kSkillGap;
    }

    const double percent = skillCostPercent(skillId);
    const double cost = skillCost(hero, skillId);
    const char* unit = row && (row->flags & spellflag::kCostsLife) ? "LIFE" : "MANA";
    // A skill with a percentage cost shows three lines: the percentage, the extra amount and the
    // total. One with only a flat cost shows just the total, and one that costs nothing ends after
    // the modifiers or the cooldown.
    if (percent > 0) {
        y += costGap;
        lines.push_back({formatItemText("BASE COST: %.1f%% %s", percent, unit), y});
        y += kSkillLine;
        // The amount labelled EXTRA COST comes from skillBaseCost, while the BASE COST line above
        // shows the percentage; keep the two apart when changing either.
        lines.push_back(
            {formatItemText("EXTRA COST: %.1f %s", skillBaseCost(hero, skillId), unit), y});
        y += kSkillLine;
        lines.push_back({formatItemText("TOTAL COST: %.1f %s", cost, unit), y});
    } else if (cost > 0) {
        y += costGap;
        lines.push_back({formatItemText("TOTAL COST: %.1f %s", cost, unit), y});
    }
    return lines;
}
