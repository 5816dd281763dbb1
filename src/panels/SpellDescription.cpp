// The spell descriptions: every spell's own text with its values, and the common lines around
// them.
#include "panels/SpellDescription.h"

#include <algorithm>

#include "combat/Caster.h"
#include "combat/PlayerCaster.h"
#include "combat/SpellFormulas.h"
#include "combat/SpellTable.h"
#include "gfx/RenderContext.h"
#include "hero/AbilityIds.h"
#include "hero/CharacterStats.h"
#include "items/ItemFormat.h"
#include "panels/SpellBookPanel.h"

using namespace spellid;

namespace {

// Turns a spell id and the hero's present state into positioned text lines, then draws them.
// describeSpell lays out the column from top to bottom with a running y: name and level, the
// spell's own text and values, flags, power modifiers, cooldown and cost, while the next-level
// line sits at a fixed footer. ownLines picks the wording per spell and gets its numbers through
// SpellValues, which wraps the spell formulas for one caster and one id. drawSpellDescription
// builds the caster from the book's stats, asks for the lines and adds the panel's origin, so the
// layout itself needs no render context.
constexpr std::int32_t kNameY = 23;
constexpr std::int32_t kFooterY = 302;  // the column's top 18 plus its height 296, less 12
constexpr std::int32_t kLine = 12;
constexpr std::int32_t kGap = 24;
constexpr std::int32_t kWideGap = 36;
constexpr std::int32_t kHighestLearnedLevel = 15;
constexpr std::int32_t kDarkPactBasePercent = 10;

// A value line: its text and colour, and whether a gap of 24 stands above it.
struct ValueLine {
    std::string text;
    std::int32_t colour = 0;
    // Read only for the second value line onward; the first one takes its distance from
    // OwnLines::valueGap instead.
    bool gapAbove = false;
};

// A spell's own lines; the gap between the text and the first value line.
struct OwnLines {
    // Points at string literals, so the lines can be copied about without owning the text. A spell
    // with no text also skips the closing line step in describeSpell.
    std::vector<const char*> text;
    std::vector<ValueLine> values;
    std::int32_t valueGap = kGap;
};

// "S" when whole seconds are above one (rule A), or unless they are exactly one (rule B).
const char* pluralA(std::int32_t ms) {
    // Whole seconds are cut off before the test, so 1900 ms gives no S and 2000 ms does; anything
    // under one second stays singular too.
    return ms / 1000 > 1 ? "S" : "";
}
const char* pluralB(std::int32_t ms) {
    // Differs from pluralA only below one second: 500 ms gives "0.5 SECONDS" here and "0.5 SECOND"
    // there. Both leave 1500 ms singular.
    return ms / 1000 == 1 ? "" : "S";
}

// The format must take two integers and then a string. The tenth is truncated, not rounded: 2370
// ms gives 2 and 370 / 100 = 3, so "2.3".
std::string tenths(const char* format, std::int32_t ms, const char* plural) {
    return formatItemText(format, ms / 1000, (ms % 1000) / 100, plural);
}

// Binds one caster and one spell id so that the table in ownLines can name just the wording. It
// keeps a reference to the caster, which therefore has to outlive it; ownLines uses it only as a
// local.
class SpellValues {
  public:
    SpellValues(const Caster& caster, std::int32_t id) : caster_(caster), id_(id) {}

    // Asks the same formula twice, with true for the figure left of the dash and false for the one
    // on the right. The format has to hold exactly two integer fields. Healing and mana recovery
    // go through here as well, since they come from the same formula.
    ValueLine damage(const char* format, std::int32_t colour) const {
        return {formatItemText(format, spellDamage(caster_, id_, true),
                               spellDamage(caster_, id_, false)),
                colour};
    }
    // Works like damage() but from the secondary formula, for spells whose second effect has a
    // range of its own.
    ValueLine secondary(const char* format, std::int32_t colour) const {
        return {formatItemText(format, spellSecondaryDamage(caster_, id_, true),
                               spellSecondaryDamage(caster_, id_, false)),
                colour};
    }
    double effect() const { return spellEffectValue(caster_, id_); }
    // The two formulas take their arguments in opposite order: the effect wants the caster first,
    // the extra value wants the id first.
    double extra() const { return spellExtraValue(id_, caster_); }
    // Drops the fraction, so 7.9 is shown as 7. What the number means depends on the spell:
    // milliseconds for a duration, or a count, a range or a percentage.
    std::int32_t effectInt() const { return static_cast<std::int32_t>(effect()); }
    std::int32_t extraInt() const { return static_cast<std::int32_t>(extra()); }

    ValueLine slow() const {
        // The effect is in milliseconds and is kept as a double for the %.1f format. The plural
        // starts at two full seconds, so 1500 gives "1.5 SECOND".
        const double seconds = effect() / 1000;
        return {formatItemText("SLOW DURATION: %.1f SECOND%s", seconds, seconds >= 2.0 ? "S" : "")};
    }
    // ruleA chooses how a duration below one second is worded; from one second up both rules
    // agree.
    ValueLine duration(bool ruleA) const {
        const std::int32_t ms = effectInt();
        return {tenths("DURATION: %i.%i SECOND%s", ms, ruleA ? pluralA(ms) : pluralB(ms))};
    }
    ValueLine boltDuration() const {
        const std::int32_t ms = effectInt();
        return {tenths("BOLT DURATION: %i.%i SECOND%s", ms, pluralA(ms))};
    }
    ValueLine shotInterval() const {
        // Taken from the extra value, because the spells that show an interval keep their duration
        // in the effect value. The digits are split off by integer division: 1250 gives 1, 250 /
        // 100 = 2 and 50 / 10 = 5, so "1.25". A last digit of milliseconds is dropped.
        const std::int32_t f = extraInt();
        return {formatItemText("SHOT FREQUENCY: %i.%i%i SECOND%s", f / 1000, (f % 1000) / 100,
                               (f % 100) / 10, pluralB(f))};
    }
    ValueLine count(const char* format, std::int32_t n) const {
        return {formatItemText(format, n)};
    }

  private:
    const Caster& caster_;
    std::int32_t id_;
};

// The five lines of the golem's strength, from its level, the hero's and the difficulty.
std::vector<ValueLine> golemLines(const SpellDescriptionHero& hero) {
    // Worked example with L = 5, c = 10, m = 120 and d = 1: health 2 * (20 + 25 + 32) * 2 = 308,
    // armor 2 * (10 + 10 + 25) = 90, resistances 25 - 25 = 0, damage 13 * 2 = 26 to 52, chance to
    // hit 25 + 20 + 40 = 85.
    const std::int32_t L = hero.caster.spellLevel(kGolem);
    const std::int32_t c = hero.caster.level();
    const std::int32_t m = hero.caster.maxManaInt();
    const std::int32_t d = hero.difficulty;
    // The upper damage figure is twice this one. Difficulty counts from 0, so the factor d + 1
    // leaves the lowest difficulty unscaled.
    const std::int32_t damage = (L + 8) * (d + 1);
    return {
        {formatItemText("MAXIMUM HEALTH: %i", (d + 1) * (m / 6 + 5 * L + 32) * 2)},
        {formatItemText("ARMOR CLASS: %i", (d + 1) * (c + 2 * L + 25))},
        {formatItemText("ALL RESISTANCES: %i%%", std::min(75, 5 * L - 25 * d))},
        {formatItemText("PHYSICAL DAMAGE: %i - %i", damage, 2 * damage)},
        {formatItemText("CHANCE TO HIT: %i%%", 5 * L + 2 * c + 40)},
    };
}

// The spell's own lines; empty for the ids without a text ("EMPTY" rows, ids from 42).
OwnLines ownLines(std::int32_t id, const SpellDescriptionHero& hero) {
    // Tied to the id being described, so a value helper used in a case always reads that same
    // spell's formulas.
    const SpellValues v(hero.caster, id);
    // Colour numbers handed on to drawText with the line. Value lines that name none keep colour
    // 0, like the description text.
    constexpr int kColdText = 3, kFireText = 2, kLightningText = 6, kHealText = 8, kMagicText = 7;
    switch (id) {
        case kFrostShard:
            return {{"LAUNCHES SHARD OF ICE THAT", "SLOWS DOWN ENEMY IT HITS."},
                    {v.damage("COLD DAMAGE: %i - %i", kColdText), v.slow()}};
        case kFireBolt:
            return {{"CREATES A MAGICAL FIERY MISSILE."},
                    {v.damage("FIRE DAMAGE: %i - %i", kFireText)}};
        case kChargedBolt:
            return {{"CREATES MULTIPLE BOLTS OF", "ELECTRICAL ENERGY."},
                    {v.damage("LIGHTNING DAMAGE: %i - %i", kLightningText),
                     v.count("NUMBER OF BOLTS: %i", v.effectInt())}};
        case kHealing:
            return {{"HEALS YOURSELF."}, {v.damage("HEALING AMOUNT: %i - %i", kHealText)}};
        case kHealOther:
            return {{"HEALS YOURSELF OR TARGETED", "FRIENDLY PLAYER OR MINION."},
                    {v.damage("HEALING AMOUNT: %i - %i", kHealText)}};
        case kHolyBolt:
            return {{"CREATES A BOLT OF HOLY ENERGY", "THAT DAMAGES UNDEAD ENEMIES."},
                    {v.damage("HOLY DAMAGE: %i - %i", kMagicText)}};
        case kInferno:
            return {{"CREATES A STREAM OF FLAME", "THAT SCORCHES ENEMIES."},
                    {v.damage("FIRE DAMAGE: %i - %i / SEC.", kFireText),
                     v.count("RANGE: %i FIELDS", v.effectInt())}};
        case kWarp:
            return {{"MAGICALLY TELEPORTS PLAYER", "TO NEAREST ENTRANCE", "WITHIN SPELL RANGE."},
                    {v.count("MAXIMUM RANGE: %i FIELDS", v.effectInt())}};
        case kFirewall:
            return {{"CREATES A WALL OF FLAME", "THAT BURNS YOUR ENEMIES."},
                    {v.damage("FIRE DAMAGE: %i - %i / SEC.", kFireText), v.duration(true)}};
        case kTelekinesis:
            // An empty value list is allowed: the common lines then follow straight after the
            // text, without the gap for values.
            return {
                {"FOCUSES POWER OF MIND ON", "OBJECT OR ITEM AND INTERRACTS", "WITH IT FROM AFAR"},
                {}};
        case kLightning:
            return {
                {"CREATES A POWERFULL LIGHTNING", "TORRENT THAT STRIKES ENEMIES."},
                {v.damage("LIGHTNING DAMAGE: %i - %i / SEC.", kLightningText), v.boltDuration()}};
        case kTownPortal:
            return {{"CREATES A PORTAL THAT ALLOWS", "CASTER TO MAGICALLY TELEPORT ",
                     "TO TOWN AND BACK. "},
                    {}};
        case kFlash:
            return {
                {"CREATES A RING OF ENERGY", "AROUND THE CASTER THAT", "DAMAGES NEARBY ENEMIES."},
                {v.damage("MAGIC DAMAGE: %i - %i / SEC.", kMagicText)}};
        case kCircleOfIce:
            return {{"CREATES A CIRCLE OF ICE", "AROUND THE CASTER THAT",
                     "FREEZES AND DAMAGES ENEMIES."},
                    {v.damage("COLD DAMAGE: %i - %i / SEC.", kColdText), v.slow()}};
        case kPhasing:
            return {{"QUICKLY TELEPORTS THE CASTER", "TO NEARBY RANDOM LOCATION"}, {}};
        case kLightningWall:
            return {
                {"CREATES A WALL OF ELECTRICITY", "THAT SHOCKS ENEMIES WHO PASS."},
                {v.damage("LIGHTNING DAMAGE: %i - %i / SEC.", kLightningText), v.duration(true)}};
        case kStoneCurse: {
            // This spell's time comes from the damage formula's upper figure, read as
            // milliseconds, rather than from the effect value that duration() uses.
            const std::int32_t ms = spellDamage(hero.caster, id, false);
            return {
                {"ATTEMPTS TO TURN ENEMY INTO", "STONE, PREVENTING IT FROM", "TAKING ANY ACTION."},
                {{tenths("DURATION: %i.%i SECOND%s", ms, pluralA(ms))}}};
        }
        case kFireball:
            // The direct and the adjacent line call the same formula, so they show equal numbers;
            // only the labels differ.
            return {{"CREATES A POWERFULL FIERY BALL", "THAT EXPLODES ON HIT, DAMAGING",
                     "TARGET AND ADJACENT ENEMIES."},
                    {v.damage("DIRECT FIRE DMG: %i - %i", kFireText),
                     v.damage("ADJACENT FIRE DMG: %i - %i", kFireText)}};
        case kFlameWave:
            return {{"IGNITES A MOVING FLAME WALL", "THAT BURNS ENEMIES ON IT'S WAY."},
                    {v.damage("FIRE DAMAGE: %i - %i / SEC.", kFireText),
                     v.count("NUMBER OF FLAMES: %i", v.effectInt())}};
        case kChainLightning:
            // The number of arcs is the extra value here, because boltDuration() already reads the
            // effect value as milliseconds.
            return {{"CREATES A MULTIPLE LIGHTNING", "TORRENTS THAT STRIKES ENEMIES."},
                    {v.damage("LIGHTNING DAMAGE: %i - %i / SEC.", kLightningText),
                     v.count("NUMBER OF ARCS: %i", v.extraInt()), v.boltDuration()}};
        case kIceBlast: {
            // The adjacent damage is a quarter of the direct damage, each end divided in whole
            // numbers: 10 - 23 becomes 2 - 5. Both ends are fetched here because damage() only
            // returns finished text.
            const std::int32_t low = spellDamage(hero.caster, id, true);
            const std::int32_t high = spellDamage(hero.caster, id, false);
            return {{"LAUNCHES MASSIVE FROST BALL", "THAT FREEZES AND CRUSHES",
                     "TARGET AND ADJACENT ENEMIES"},
                    {v.damage("DIRECT COLD DMG: %i - %i", kColdText),
                     {formatItemText("ADJACENT COLD DMG: %i - %i", low / 4, high / 4), kColdText},
                     v.slow()}};
        }
        case kMindMace:
            return {{"SUMMONS A MIND MACE THAT", "CRUSHES ENEMIES ON IT'S WAY."},
                    {v.damage("MAGIC DAMAGE: %i - %i / SEC.", kMagicText)}};
        case kElemental:
            return {{"RELEASES A FIERY BEING THAT", "SEEKS AND DESTROYS ENEMIES."},
                    {v.damage("DIRECT FIRE DMG: %i - %i", kFireText),
                     v.damage("ADJACENT FIRE DMG: %i - %i", kFireText)}};
        case kGolem:
            return {{"CREATES GOLEM FROM THE", "EARTH TO SERVE YOU."}, golemLines(hero)};
        case kFrozenOrb:
            // The extra value is the time in milliseconds between shards, so 1000 divided by it is
            // the rate: 150 gives 6.67, shown as 6. The test for above zero keeps the division
            // away from a zero interval and shows 0 instead.
            return {{"CREATES A FROZEN SPHERE", "THAT OVERWHELMS ENEMIES WITH",
                     "TORRENT OF ICE SHARDS."},
                    {v.damage("COLD DAMAGE: %i - %i", kColdText),
                     v.count("%i ICESHARDS PER SECOND.",
                             v.extra() > 0 ? static_cast<std::int32_t>(1000 / v.extra()) : 0),
                     v.slow()}};
        case kMeteorCluster: {
            // Held in a variable so that the gap can be set, which parts the two damage lines from
            // the number and the rate. The rate treats the effect value as milliseconds per
            // meteorite: 400 gives 1000 / 400 = 2.5.
            ValueLine count = v.count("NUMBER OF METEORITES: %i", v.extraInt());
            count.gapAbove = true;
            return {{"SUMMONS A CLUSTER OF FIERY", "METEORITES THAT BURN AND",
                     "ERADICATE ADJACENT ENEMIES."},
                    {v.damage("DIRECT FIRE DMG: %i - %i", kFireText),
                     v.secondary("ADJACENT SPLASH DMG: %i - %i", 0),
                     count,
                     {formatItemText("%.1f METEORITES PER SECOND.", 1000 / v.effect())}}};
        }
        case kGuardian:
            return {
                {"SUMMONS A MULTIHEADED BEAST", "OF FLAME THAT SHOTS ENEMIES", "WITHIN RANGE."},
                {v.damage("FIRE DAMAGE: %i - %i", kFireText), v.shotInterval(), v.duration(false)}};
        case kNova:
            return {{"CREATES A MASSIVE EXPANDING", "RING OF LIGHTNING TO DESTROY",
                     "ENEMIES WITHIN RANGE."},
                    {v.damage("LIGHTNING DAMAGE: %i - %i", kLightningText)},
                    kWideGap};
        case kSentinel:
            return {
                {"SUMMONS A LIDLESS EYE THAT", "FREEZES ALL NEARBY ENEMIES",
                 "AND WATCHES OVER THE CASTER."},
                {v.damage("COLD DAMAGE: %i - %i", kColdText), v.shotInterval(), v.duration(false)}};
        case kTeleport:
            return {{"INSTANTLY MOVES THE CASTER", "TO NEARBY SELECTED LOCATION."}, {}};
        case kApocalypse:
            return {{"ENGULFS ALL VISIBLE ENEMIES", "IN BURST OF UNHOLY FLAME."},
                    {v.damage("DIRECT FIRE DMG: %i - %i", kFireText),
                     v.secondary("PHYSICAL DAMAGE: %i - %i", 0)},
                    kWideGap};
        case kVivavadu: {
            // The total time is a count times an interval in milliseconds: 10 and 500 give 5.0
            // seconds. The plural begins just above one second here, so 1.5 takes an S, unlike in
            // slow().
            const double seconds = v.extra() * v.effect() / 1000;
            return {{"SUMMONS AN ICE STORM TO", "RAIN COLD DEATH ONTO ENEMIES."},
                    {v.damage("DIRECT COLD DMG: %i - %i", kColdText),
                     v.secondary("COLD DAMAGE: %i - %i / SEC.", kColdText),
                     {formatItemText("DURATION: %.1f SECOND%s", seconds, seconds > 1.0 ? "S" : ""),
                      0, true}}};
        }
        case kImmolation:
            return {
                {"CREATES AN EXPANDING CIRCLE", "OF FIREBALLS TO DESTROY", "ENEMIES WITHIN RANGE."},
                {v.damage("DIRECT FIRE DMG: %i - %i", kFireText),
                 v.damage("ADJACENT FIRE DMG: %i - %i", kFireText)},
                kWideGap};
        case kDarkPact:
            return {{"SACRIFICE PART OF LIFE", "ENERGY TO RECOVER MANA."},
                    {v.damage("MANA RECOVER: %i - %i", kColdText)}};
        case kInsanity:
            return {{"SACRIFICE LIFE ENERGY IN RITUAL", "THAT CAUSES THE CASTER TO",
                     "BECOME POSSESED AND GAIN", "SUPERNATURAL COMBAT PROWESS.",
                     "CAUSES SEVERE EXHAUSTION."},
                    {v.duration(false)}};
        case kBoneSpirit:
            // Both values are percentages, the effect for the target's share and the extra for the
            // life returned. The doubled %% prints one percent sign.
            return {{"RELEASES A SPIRIT OF THE", "RESTLESS THAT IS ATTRACTED",
                     "BY SOULS OF THE LIVING."},
                    {{formatItemText("TAKES %i%% OF TARGET'S HP", v.effectInt()), kMagicText},
                     v.count("RETURNS %i%% DAMAGE AS LIFE", v.extraInt())}};
        case kBloodStar:
            return {{"CREATES A VILE STAR USING IT'S", "BLOOD THAT DEFILES TARGET",
                     " AND ADJACENT ENEMIES."},
                    {v.damage("DIRECT MAGIC DMG: %i - %i", kMagicText),
                     v.secondary("ADJACENT UNHOLY DMG: %i - %i", kMagicText)}};
        case kSacrifice:
            // The extra value is printed with one decimal as the life each hit costs, while the
            // effect value remains the duration in milliseconds.
            return {{"BEGINS A RITUAL THAT CAUSE", "EACH HIT TO COST LIFE ENERGY",
                     "IN EXCHANGE FOR FIRE DAMAGE."},
                    {v.damage("FIRE HIT DAMAGE: %i - %i", kFireText),
                     {formatItemText("EACH HIT COST: %.1f LIFE", v.extra())},
                     v.duration(false)}};
        default:
            // An empty result makes describeSpell go from the level line straight to the flags and
            // modifiers.
            return {};
    }
}

// The power-modifier words: spell level, player level, magic.
std::string modifierWords(std::int32_t modifiers) {
    std::string words;
    // Words appear in the order of the calls below, not in the order of the bits, and the comma
    // goes only between words: 0x14 gives "SPELL LEVEL, MAGIC". Bits not asked for here add
    // nothing.
    auto add = [&](std::int32_t bit, const char* word) {
        if (!(modifiers & bit)) return;
        if (!words.empty()) words += ", ";
        words += word;
    };
    add(0x4, "SPELL LEVEL");
    add(0x2, "PLAYER LEVEL");
    add(0x10, "MAGIC");
    return words.empty() ? "N/A" : words;
}

}  // namespace

SpellDescriptionLines describeSpell(std::int32_t id, const SpellDescriptionHero& hero) {
    SpellDescriptionLines lines;
    // Adds an ordinary line at the given y. It does not move y on, so each step below has to do
    // that itself.
    auto put = [&](std::string text, std::int32_t y, std::int32_t colour = 0) {
        lines.push_back({std::move(text), y, colour, false});
    };
    // A negative id is kept from the table lookup, and an id for which the lookup gives no row
    // ends the same way, with the one heading line.
    const SpellInfo* row = id >= 0 ? spellInfo(id) : nullptr;
    if (!row) {
        lines.push_back({"SELECT SPELL", 28, 0, true});
        return lines;
    }
    // The name stands at 23, the level at 45 and the first text line at 69. From there on y
    // depends on how many lines the spell has.
    std::int32_t y = kNameY;
    lines.push_back({row->name, y, 0, true});
    y += 22;
    put(formatItemText("SPELL LEVEL: %i", hero.caster.spellLevel(id)), y);
    y += 24;

    const OwnLines own = ownLines(id, hero);
    for (std::size_t i = 0; i < own.text.size(); ++i) {
        // The step comes before each line but the first, so y ends on the last text line and the
        // value gap is measured from there.
        if (i > 0) y += kLine;
        put(own.text[i], y);
    }
    for (std::size_t i = 0; i < own.values.size(); ++i) {
        // With one text line at 69, the first value goes to 93 and the next to 105, or to 117 if
        // it asks for a gap above.
        y += i == 0 ? own.valueGap : own.values[i].gapAbove ? kGap : kLine;
        put(own.values[i].text, y, own.values[i].colour);
    }
    // Moves y past the last own line. Without own text y still stands 24 below the level line, so
    // no step is needed.
    if (!own.text.empty()) y += kLine;

    // Each flag line takes up room only when its bit is set, so what follows moves up when it is
    // missing.
    if (row->flags & 0x10) {
        put("INSTANT CAST", y);
        y += kLine;
    }
    if (row->flags & 0x40) {
        put("BLOCKABLE EFFECT", y);
        y += kLine;
    }
    // Since y is already one line past the last text, the heading lands 36 below it: a last line
    // at 93 puts the heading at 129 and the words at 141.
    y += kGap;
    put("SPELL EFFECT MODIFIERS:", y);
    y += kLine;
    put(modifierWords(row->powerModifiers), y);
    y += kLine;

    // In milliseconds, with the id as first argument. At zero or less the line and its spacing are
    // left out, and the cost moves up.
    const std::int32_t cooldown = spellCooldown(id, hero.caster);
    if (cooldown > 0) {
        y += kLine;
        put(tenths("COOLDOWN: %i.%i SECOND%s", cooldown, pluralA(cooldown)), y);
        y += kLine;
    }
    // Bit 0x200 changes only the word; the amounts come from the cost formulas either way.
    const char* costWord = (row->flags & 0x200) ? "LIFE" : "MANA";
    // The percentage is only for display and picks the three-line form of the cost; it is not
    // added to the total, which is spellCost's own result.
    const double basePercent = id == kDarkPact ? kDarkPactBasePercent : 0.0;
    const double cost = spellCost(hero.caster, id);
    if (basePercent > 0) {
        y += kLine;
        put(formatItemText("BASE COST: %.1f%% %s", basePercent, costWord), y);
        y += kLine;
        put(formatItemText("EXTRA COST: %.1f %s", spellBaseCost(hero.caster, id), costWord), y);
        y += kLine;
        put(formatItemText("TOTAL COST: %.1f %s", cost, costWord), y);
    } else if (cost > 0) {
        y += kLine;
        put(formatItemText("TOTAL COST: %.1f %s", cost, costWord), y);
    }

    // Goes by the learned level, so bonus levels shown in the line at the top do not change what
    // the next level asks. A negative learned level is looked up as 0, and from 15 on there is
    // nothing further to ask. The footer y does not depend on the lines above.
    if (hero.learnedLevel < kHighestLearnedLevel) {
        put(formatItemText("NEXT LEVEL: %i %s",
                           spellMagicRequirement(id, std::max(0, hero.learnedLevel)),
                           reqattr::name(row->requirementAttribute)),
            kFooterY);
    } else {
        put("NEXT LEVEL: N/A", kFooterY);
    }
    return lines;
}

void drawSpellDescription(std::int32_t spellId, RenderContext* context,
                          const SpellBookPanel& book) {
    if (!context) return;
    // The hero struct below keeps a reference to this caster, so it has to stay alive until the
    // lines have been made.
    const PlayerCaster caster(book.stats());
    // The range test comes first because the id indexes an array: a negative id, meaning no spell
    // chosen, would turn into a huge index. Ids outside the array count as not learned.
    const std::int32_t learned = spellId >= 0 && spellId < CharacterStats::kSpellCount
                                     ? book.stats().spells[std::size_t(spellId)].level
                                     : 0;
    const SpellDescriptionHero hero{caster, learned, book.stats().difficulty};
    const std::int32_t x = book.originX() + kSpellDescriptionCentreX;
    // The lines are worked out anew at each draw, so a change in the hero's stats shows at once.
    for (const SpellDescriptionLine& line : describeSpell(spellId, hero)) {
        const std::int32_t y = book.originY() + line.y;
        // A heading goes through the plain call, which takes no colour, so the colour stored with
        // it has no effect.
        if (line.heading) {
            context->drawTextPlain(x, y, line.text);
        } else {
            context->drawText(line.colour, x, y, line.text, true);
        }
    }
}
