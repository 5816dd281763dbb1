// The spell book's descriptions: where each line stands, the time and cost formats, the golem's
// lines, the modifiers and the next level's requirement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/FakeCaster.h"
#include "hero/AbilityIds.h"
#include "panels/SpellDescription.h"

namespace {

using namespace spellid;

// Runs describeSpell for one hero state. The level that drives a spell's values comes from the
// caster, while `learned` drives the next level's requirement, so tests can move one without the
// other. The defaults stand for a spell learned once at difficulty 0.
SpellDescriptionLines describe(std::int32_t id, const FakeCaster& caster, std::int32_t learned = 1,
                               std::int32_t difficulty = 0) {
    return describeSpell(id, SpellDescriptionHero{caster, learned, difficulty});
}

// The line that starts with the text, or an empty line with y -1.
SpellDescriptionLine lineStarting(const SpellDescriptionLines& lines, const std::string& start) {
    for (const SpellDescriptionLine& line : lines) {
        // rfind with position 0 can match only at the very start, so "DURATION" does not find
        // "SLOW DURATION: 2.0 SECONDS". The first match wins when several lines begin alike.
        if (line.text.rfind(start, 0) == 0) return line;
    }
    return {"", -1, 0, false};
}

// With no spell chosen the heading is the whole result: no level line, no cost and no next level
// footer.
TEST(SpellDescriptionTest, ANegativeIdAsksToSelectASpell) {
    FakeCaster caster;
    const SpellDescriptionLines lines = describe(-1, caster);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "SELECT SPELL");
    EXPECT_EQ(lines[0].y, 28);
    EXPECT_TRUE(lines[0].heading);
}

// Pins the whole layout for one spell. Lines of a block are 12 pixels apart and blocks begin 24
// below the line before, as with 69 to 93 for the damage. The modifiers' title stands 36 below the
// last flag line, 105 to 141, and the footer keeps its own place at 302.
TEST(SpellDescriptionTest, FireBoltStandsLineByLineDownTheColumn) {
    FakeCaster caster;
    caster.spellLevelValue = 3;
    caster.magicValue = 40;
    const SpellDescriptionLines lines = describe(kFireBolt, caster, 3);
    struct Expected {
        const char* start;
        std::int32_t y;
        std::int32_t colour;
    };
    const Expected expected[] = {
        {"FIRE BOLT", 23, 0},
        {"SPELL LEVEL: 3", 45, 0},
        {"CREATES A MAGICAL FIERY MISSILE.", 69, 0},
        {"FIRE DAMAGE: ", 93, 2},
        {"BLOCKABLE EFFECT", 105, 0},
        {"SPELL EFFECT MODIFIERS:", 141, 0},
        {"SPELL LEVEL, MAGIC", 153, 0},
        {"TOTAL COST: 3.5 MANA", 177, 0},
        {"NEXT LEVEL: 25 MAGIC", 302, 0},
    };
    // Stops the test on a wrong count, since the loop below indexes the expected table by the
    // position of each actual line.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only the beginning is compared, so the damage range after "FIRE DAMAGE: " is not pinned
        // here.
        EXPECT_EQ(lines[i].text.rfind(expected[i].start, 0), 0u) << lines[i].text;
        EXPECT_EQ(lines[i].y, expected[i].y) << lines[i].text;
        EXPECT_EQ(lines[i].colour, expected[i].colour) << lines[i].text;
        // The spell's name is the one line marked as a heading.
        EXPECT_EQ(lines[i].heading, i == 0) << lines[i].text;
    }
}

// Checks each listed spell's own block, the description and then the values, and after it where
// the common lines resume. Ids 21, 32, 36 and 38 have no row; 21 is covered by the last test of
// this file.
TEST(SpellDescriptionTest, EverySpellsOwnLinesStandWithTheirGapsAndColours) {
    struct ValueLine {
        const char* start;  // the text before its first number
        std::int32_t colour;
        // For a spell's first value the line above is the last description line. That gap is 24
        // for most spells but 36 for 28, 31 and 34; later values usually follow at 12, with 24
        // where a new group begins, as in 26 and 33.
        std::int32_t gap;  // pixels down from the line above
    };
    struct Row {
        std::int32_t id;
        // Compared in full, so the spelling and the stray spaces in these strings are part of what
        // is checked.
        std::vector<std::string> description;
        std::vector<ValueLine> values;
    };
    // clang-format off
    const Row rows[] = {
        {0, {"LAUNCHES SHARD OF ICE THAT", "SLOWS DOWN ENEMY IT HITS."}, {{"COLD DAMAGE: ", 3, 24}, {"SLOW DURATION: ", 0, 12}}},
        {1, {"CREATES A MAGICAL FIERY MISSILE."}, {{"FIRE DAMAGE: ", 2, 24}}},
        {2, {"CREATES MULTIPLE BOLTS OF", "ELECTRICAL ENERGY."}, {{"LIGHTNING DAMAGE: ", 6, 24}, {"NUMBER OF BOLTS: ", 0, 12}}},
        {3, {"HEALS YOURSELF."}, {{"HEALING AMOUNT: ", 8, 24}}},
        {4, {"HEALS YOURSELF OR TARGETED", "FRIENDLY PLAYER OR MINION."}, {{"HEALING AMOUNT: ", 8, 24}}},
        {5, {"CREATES A BOLT OF HOLY ENERGY", "THAT DAMAGES UNDEAD ENEMIES."}, {{"HOLY DAMAGE: ", 7, 24}}},
        {6, {"CREATES A STREAM OF FLAME", "THAT SCORCHES ENEMIES."}, {{"FIRE DAMAGE: ", 2, 24}, {"RANGE: ", 0, 12}}},
        {7, {"MAGICALLY TELEPORTS PLAYER", "TO NEAREST ENTRANCE", "WITHIN SPELL RANGE."}, {{"MAXIMUM RANGE: ", 0, 24}}},
        {8, {"CREATES A WALL OF FLAME", "THAT BURNS YOUR ENEMIES."}, {{"FIRE DAMAGE: ", 2, 24}, {"DURATION: ", 0, 12}}},
        {9, {"FOCUSES POWER OF MIND ON", "OBJECT OR ITEM AND INTERRACTS", "WITH IT FROM AFAR"}, {}},
        {10, {"CREATES A POWERFULL LIGHTNING", "TORRENT THAT STRIKES ENEMIES."}, {{"LIGHTNING DAMAGE: ", 6, 24}, {"BOLT DURATION: ", 0, 12}}},
        {11, {"CREATES A PORTAL THAT ALLOWS", "CASTER TO MAGICALLY TELEPORT ", "TO TOWN AND BACK. "}, {}},
        {12, {"CREATES A RING OF ENERGY", "AROUND THE CASTER THAT", "DAMAGES NEARBY ENEMIES."}, {{"MAGIC DAMAGE: ", 7, 24}}},
        {13, {"CREATES A CIRCLE OF ICE", "AROUND THE CASTER THAT", "FREEZES AND DAMAGES ENEMIES."}, {{"COLD DAMAGE: ", 3, 24}, {"SLOW DURATION: ", 0, 12}}},
        {14, {"QUICKLY TELEPORTS THE CASTER", "TO NEARBY RANDOM LOCATION"}, {}},
        {15, {"CREATES A WALL OF ELECTRICITY", "THAT SHOCKS ENEMIES WHO PASS."}, {{"LIGHTNING DAMAGE: ", 6, 24}, {"DURATION: ", 0, 12}}},
        {16, {"ATTEMPTS TO TURN ENEMY INTO", "STONE, PREVENTING IT FROM", "TAKING ANY ACTION."}, {{"DURATION: ", 0, 24}}},
        {17, {"CREATES A POWERFULL FIERY BALL", "THAT EXPLODES ON HIT, DAMAGING", "TARGET AND ADJACENT ENEMIES."}, {{"DIRECT FIRE DMG: ", 2, 24}, {"ADJACENT FIRE DMG: ", 2, 12}}},
        {18, {"IGNITES A MOVING FLAME WALL", "THAT BURNS ENEMIES ON IT'S WAY."}, {{"FIRE DAMAGE: ", 2, 24}, {"NUMBER OF FLAMES: ", 0, 12}}},
        {19, {"CREATES A MULTIPLE LIGHTNING", "TORRENTS THAT STRIKES ENEMIES."}, {{"LIGHTNING DAMAGE: ", 6, 24}, {"NUMBER OF ARCS: ", 0, 12}, {"BOLT DURATION: ", 0, 12}}},
        {20, {"LAUNCHES MASSIVE FROST BALL", "THAT FREEZES AND CRUSHES", "TARGET AND ADJACENT ENEMIES"}, {{"DIRECT COLD DMG: ", 3, 24}, {"ADJACENT COLD DMG: ", 3, 12}, {"SLOW DURATION: ", 0, 12}}},
        {22, {"SUMMONS A MIND MACE THAT", "CRUSHES ENEMIES ON IT'S WAY."}, {{"MAGIC DAMAGE: ", 7, 24}}},
        {23, {"RELEASES A FIERY BEING THAT", "SEEKS AND DESTROYS ENEMIES."}, {{"DIRECT FIRE DMG: ", 2, 24}, {"ADJACENT FIRE DMG: ", 2, 12}}},
        {24, {"CREATES GOLEM FROM THE", "EARTH TO SERVE YOU."}, {{"MAXIMUM HEALTH: ", 0, 24}, {"ARMOR CLASS: ", 0, 12}, {"ALL RESISTANCES: ", 0, 12}, {"PHYSICAL DAMAGE: ", 0, 12}, {"CHANCE TO HIT: ", 0, 12}}},
        {25, {"CREATES A FROZEN SPHERE", "THAT OVERWHELMS ENEMIES WITH", "TORRENT OF ICE SHARDS."}, {{"COLD DAMAGE: ", 3, 24}, {"", 0, 12}, {"SLOW DURATION: ", 0, 12}}},
        {26, {"SUMMONS A CLUSTER OF FIERY", "METEORITES THAT BURN AND", "ERADICATE ADJACENT ENEMIES."}, {{"DIRECT FIRE DMG: ", 2, 24}, {"ADJACENT SPLASH DMG: ", 0, 12}, {"NUMBER OF METEORITES: ", 0, 24}, {"", 0, 12}}},
        {27, {"SUMMONS A MULTIHEADED BEAST", "OF FLAME THAT SHOTS ENEMIES", "WITHIN RANGE."}, {{"FIRE DAMAGE: ", 2, 24}, {"SHOT FREQUENCY: ", 0, 12}, {"DURATION: ", 0, 12}}},
        {28, {"CREATES A MASSIVE EXPANDING", "RING OF LIGHTNING TO DESTROY", "ENEMIES WITHIN RANGE."}, {{"LIGHTNING DAMAGE: ", 6, 36}}},
        {29, {"SUMMONS A LIDLESS EYE THAT", "FREEZES ALL NEARBY ENEMIES", "AND WATCHES OVER THE CASTER."}, {{"COLD DAMAGE: ", 3, 24}, {"SHOT FREQUENCY: ", 0, 12}, {"DURATION: ", 0, 12}}},
        {30, {"INSTANTLY MOVES THE CASTER", "TO NEARBY SELECTED LOCATION."}, {}},
        {31, {"ENGULFS ALL VISIBLE ENEMIES", "IN BURST OF UNHOLY FLAME."}, {{"DIRECT FIRE DMG: ", 2, 36}, {"PHYSICAL DAMAGE: ", 0, 12}}},
        {33, {"SUMMONS AN ICE STORM TO", "RAIN COLD DEATH ONTO ENEMIES."}, {{"DIRECT COLD DMG: ", 3, 24}, {"COLD DAMAGE: ", 3, 12}, {"DURATION: ", 0, 24}}},
        {34, {"CREATES AN EXPANDING CIRCLE", "OF FIREBALLS TO DESTROY", "ENEMIES WITHIN RANGE."}, {{"DIRECT FIRE DMG: ", 2, 36}, {"ADJACENT FIRE DMG: ", 2, 12}}},
        {35, {"SACRIFICE PART OF LIFE", "ENERGY TO RECOVER MANA."}, {{"MANA RECOVER: ", 3, 24}}},
        {37, {"SACRIFICE LIFE ENERGY IN RITUAL", "THAT CAUSES THE CASTER TO", "BECOME POSSESED AND GAIN", "SUPERNATURAL COMBAT PROWESS.", "CAUSES SEVERE EXHAUSTION."}, {{"DURATION: ", 0, 24}}},
        {39, {"RELEASES A SPIRIT OF THE", "RESTLESS THAT IS ATTRACTED", "BY SOULS OF THE LIVING."}, {{"TAKES ", 7, 24}, {"RETURNS ", 0, 12}}},
        {40, {"CREATES A VILE STAR USING IT'S", "BLOOD THAT DEFILES TARGET", " AND ADJACENT ENEMIES."}, {{"DIRECT MAGIC DMG: ", 7, 24}, {"ADJACENT UNHOLY DMG: ", 7, 12}}},
        {41, {"BEGINS A RITUAL THAT CAUSE", "EACH HIT TO COST LIFE ENERGY", "IN EXCHANGE FOR FIRE DAMAGE."}, {{"FIRE HIT DAMAGE: ", 2, 24}, {"EACH HIT COST: ", 0, 12}, {"DURATION: ", 0, 12}}},
    };
    // clang-format on
    FakeCaster caster;
    // One caster serves all the rows. Its figures change only the numbers in the lines, which are
    // not compared, so the expected starts, colours and positions hold for any row.
    caster.spellLevelValue = 3;
    caster.levelValue = 12;
    caster.magicValue = 40;
    caster.maxMana = 90;
    for (const Row& row : rows) {
        SCOPED_TRACE("spell " + std::to_string(row.id));
        const SpellDescriptionLines lines = describe(row.id, caster, 3);
        // The lines that belong to this spell alone. The name and the spell level line come before
        // them, which is why the indexes below begin at 2.
        const std::size_t own = row.description.size() + row.values.size();
        // Guards the indexing below: a shorter result ends the test here instead of reading past
        // the end.
        ASSERT_GE(lines.size(), 2 + own);
        EXPECT_EQ(lines[1].y, 45);  // the spell level line
        // Starts one step above the first description line, because the loop adds 12 before it
        // compares. Three lines then stand at 69, 81 and 93, and a first value with gap 24 at 117.
        std::int32_t y = 69 - 12;
        for (std::size_t i = 0; i < row.description.size(); ++i) {
            y += 12;
            const SpellDescriptionLine& line = lines[2 + i];
            EXPECT_EQ(line.text, row.description[i]);
            EXPECT_EQ(line.y, y) << line.text;
            EXPECT_EQ(line.colour, 0) << line.text;
        }
        for (std::size_t j = 0; j < row.values.size(); ++j) {
            // y runs on from the last description line, so one misplaced line does not shift what
            // is expected of the next.
            y += row.values[j].gap;
            const SpellDescriptionLine& line = lines[2 + row.description.size() + j];
            EXPECT_EQ(line.text.rfind(row.values[j].start, 0), 0u) << line.text;
            EXPECT_EQ(line.y, y) << line.text;
            EXPECT_EQ(line.colour, row.values[j].colour) << line.text;
        }
        // The common lines go on 12 below the last own line (24 more to the modifiers' title).
        const SpellDescriptionLine modifiers = lineStarting(lines, "SPELL EFFECT MODIFIERS:");
        const SpellDescriptionLine instant = lineStarting(lines, "INSTANT CAST");
        const SpellDescriptionLine blockable = lineStarting(lines, "BLOCKABLE EFFECT");
        // lineStarting gives y -1 for an absent line, so each flag line adds one only when it is
        // really there.
        const std::int32_t flagLines = (instant.y >= 0 ? 1 : 0) + (blockable.y >= 0 ? 1 : 0);
        // Fire bolt as an example: its damage line is at 93 and it has one flag line, so the title
        // stands at 93 + 12 + 12 + 24 = 141. A spell with no flag line has its title 36 below its
        // last own line.
        EXPECT_EQ(modifiers.y, y + 12 + 12 * flagLines + 24);
    }
}

// The choice between SECOND and SECONDS depends on the line as well as on the number: firewall and
// insanity both show 0.0, yet only insanity's is plural.
TEST(SpellDescriptionTest, TimesFollowTheirPluralRules) {
    struct Case {
        std::int32_t id;
        std::int32_t level;
        const char* line;
    };
    // The levels sit on both sides of a change where there is one: frost shard gives 1.9 SECOND at
    // level 0 and 2.0 SECONDS at level 1. The negative levels bring a duration down to 0.0. Shot
    // frequencies are plural even below one second, while lightning's 0.3 is singular.
    const Case cases[] = {
        {kFrozenOrb, 1, "COOLDOWN: 1.0 SECOND"},
        {kWarp, 1, "COOLDOWN: 120.0 SECONDS"},
        {kFirewall, -4, "DURATION: 0.0 SECOND"},    // rule A below one second
        {kInsanity, -20, "DURATION: 0.0 SECONDS"},  // rule B
        {kFirewall, 1, "DURATION: 10.0 SECONDS"},
        {kSentinel, 2, "SHOT FREQUENCY: 0.77 SECONDS"},
        {kGuardian, 1, "SHOT FREQUENCY: 0.80 SECONDS"},
        {kFrostShard, 0, "SLOW DURATION: 1.9 SECOND"},
        {kFrostShard, 1, "SLOW DURATION: 2.0 SECONDS"},
        {kLightning, 2, "BOLT DURATION: 0.3 SECOND"},
    };
    for (const Case& c : cases) {
        FakeCaster caster;
        // Only the caster's level varies, with `learned` left at 1, so the times must follow the
        // caster.
        caster.spellLevelValue = c.level;
        const SpellDescriptionLines lines = describe(c.id, caster);
        // Takes the label up to the colon, such as "COOLDOWN" from "COOLDOWN: 1.0 SECOND". A line
        // is thus found by its label, and a wrong number or plural shows up as a difference in
        // text, not as a missing line.
        const std::string start(c.line, std::string(c.line).find(':'));
        EXPECT_EQ(lineStarting(lines, start).text, c.line) << c.id;
    }
}

TEST(SpellDescriptionTest, DarkPactShowsItsThreeCostLinesInLife) {
    FakeCaster caster;
    // A maximum life of 80 makes the base cost of 10% equal to 8.0; with 0.0 extra the total is
    // also 8.0.
    caster.maxLife = 80;
    const SpellDescriptionLines pact = describe(kDarkPact, caster);
    const SpellDescriptionLine base = lineStarting(pact, "BASE COST");
    EXPECT_EQ(base.text, "BASE COST: 10.0% LIFE");
    EXPECT_EQ(lineStarting(pact, "EXTRA COST").text, "EXTRA COST: 0.0 LIFE");
    EXPECT_EQ(lineStarting(pact, "TOTAL COST").text, "TOTAL COST: 8.0 LIFE");
    // The three cost lines form one block, each 12 below the one before.
    EXPECT_EQ(lineStarting(pact, "EXTRA COST").y, base.y + 12);
    EXPECT_EQ(lineStarting(pact, "TOTAL COST").y, base.y + 24);
    // Telekinesis: no values and no flag lines; its modifiers "N/A".
    const SpellDescriptionLines telekinesis = describe(kTelekinesis, caster);
    const SpellDescriptionLine lastText = lineStarting(telekinesis, "WITH IT FROM AFAR");
    // With no values and no flag lines, the title's distance is the bare 12 + 24 = 36 below the
    // description, and the modifiers' own line follows 12 further down.
    EXPECT_EQ(lineStarting(telekinesis, "SPELL EFFECT MODIFIERS:").y, lastText.y + 36);
    EXPECT_EQ(lineStarting(telekinesis, "N/A").y, lastText.y + 48);
}

// The caster stays as it is and only the learned level moves, so the footer must come from
// `learned`. Fire bolt asks 15 magic at learned 0 and 25 at learned 3; at 15 there is no next
// level to ask for. Insanity shows that the attribute asked for depends on the spell.
TEST(SpellDescriptionTest, TheNextLevelAsksTheRaisedBookRequirementUntilLevelFifteen) {
    FakeCaster caster;
    struct Case {
        std::int32_t id, learned;
        const char* footer;
    };
    const Case cases[] = {
        {kFireBolt, 0, "NEXT LEVEL: 15 MAGIC"},    {kFireBolt, 3, "NEXT LEVEL: 25 MAGIC"},
        {kFireBolt, 15, "NEXT LEVEL: N/A"},        {kInsanity, 0, "NEXT LEVEL: 35 VITALITY"},
        {kApocalypse, 1, "NEXT LEVEL: 178 MAGIC"},
    };
    for (const Case& c : cases) {
        const SpellDescriptionLines lines = describe(c.id, caster, c.learned);
        EXPECT_EQ(lines.back().text, c.footer);
        // The footer is the last line and keeps this height however many lines stand above it.
        EXPECT_EQ(lines.back().y, 302);
    }
}

// The golem's lines draw on more of the hero than other tests here set at once: the spell's level,
// the hero's level, the maximum mana and the difficulty. A change to one of these inputs may move
// several of the expected figures together.
TEST(SpellDescriptionTest, TheGolemsLinesFollowItsLevelTheHerosAndTheDifficulty) {
    FakeCaster caster;
    caster.spellLevelValue = 2;
    caster.levelValue = 10;
    caster.maxMana = 60;
    // The last two arguments are the learned level, 2, and the difficulty, 1.
    const SpellDescriptionLines lines = describe(kGolem, caster, 2, 1);
    EXPECT_EQ(lineStarting(lines, "MAXIMUM HEALTH").text, "MAXIMUM HEALTH: 208");
    EXPECT_EQ(lineStarting(lines, "ARMOR CLASS").text, "ARMOR CLASS: 78");
    EXPECT_EQ(lineStarting(lines, "ALL RESISTANCES").text, "ALL RESISTANCES: -15%");
    EXPECT_EQ(lineStarting(lines, "PHYSICAL DAMAGE").text, "PHYSICAL DAMAGE: 20 - 40");
    EXPECT_EQ(lineStarting(lines, "CHANCE TO HIT").text, "CHANCE TO HIT: 70%");
    // Both the level, from 2 to 30, and the difficulty, from 1 to 0, change for this second look,
    // so the move from -15% to 75% cannot be put down to either alone. The caster's level here is
    // also above the learned 15.
    caster.spellLevelValue = 30;
    EXPECT_EQ(lineStarting(describe(kGolem, caster, 15, 0), "ALL RESISTANCES").text,
              "ALL RESISTANCES: 75%");
}

TEST(SpellDescriptionTest, EmptyRowsKeepOnlyTheCommonLinesAndNoCost) {
    FakeCaster caster;
    const SpellDescriptionLines lines = describe(21, caster);
    EXPECT_EQ(lines[0].text, "EMPTY");
    EXPECT_EQ(lines[2].text, "SPELL EFFECT MODIFIERS:");
    // The level line is at 45, and a description would start 24 below it at 69. With no lines of
    // its own, the row goes straight on to the title another 24 down, at 93.
    EXPECT_EQ(lines[2].y, 45 + 24 + 24);
    // A y of -1 is lineStarting's answer for a line that is not there, so this checks that no
    // total cost is listed.
    EXPECT_EQ(lineStarting(lines, "TOTAL COST").y, -1);
}

}  // namespace
