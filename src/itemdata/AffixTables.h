// The magic prefixes and suffixes of magic, rare and crafted items: lookups by affix id, the
// weighted random pick of an affix for a base, the random spell of the spell prefixes and the
// second name word of rare items.
#pragma once
#include <array>
#include <cstdint>

#include "itemdata/PropertyCodes.h"

namespace itemdata {

struct AffixRecord {
    const char* name;            // the affix word; suffixes carry no OF
    const char* altNames[3];     // chosen by the base's affixTextIndex; empty falls back to name
    std::int32_t effect;         // AffixEffect: the effect name and tooltip format
    std::int32_t id;             // prefixes: the row; suffixes: not the row
    std::uint8_t randomAllowed;  // 0: picked only when the caller allows such (cursed) rows
    std::uint16_t attribute;     // how an item applies and prints the value
    std::int16_t min1, max1;
    std::int16_t min2, max2;  // the second range of the to-hit-and-damage prefixes
    std::uint8_t rolled;      // 1: drawn between min1 and max1; 0: both stored as they are
    std::int8_t level;        // compared with the level window of a pick
    std::int32_t priceBase;
    std::int16_t pricePerPoint;
    std::int8_t priceFactor;  // negative for cursed affixes
    std::uint32_t kindMask;   // KindMask bits of the bases the affix may appear on
    std::int8_t group;        // exclusion group of a pick
    std::int8_t weight;       // entries in a pick's candidate list
};

constexpr int kMagicPrefixCount = 138;
constexpr int kMagicSuffixCount = 158;
// The prefixes 110..115 raise a random spell of group id - 110.
constexpr int kFirstSpellPrefix = 110;
constexpr int kLastSpellPrefix = 115;

// How the price columns of both tables are set. A handful of rows have theirs by design (the
// priced rows of the affix tables test); every other row follows this rule, and a new row is
// priced the same way. A family is the rows of one effect on one side; its design row is the one
// of them with prices by design that may be picked at random.
// - Cursed rows (randomAllowed 0): priceBase 0, pricePerPoint 0; priceFactor -2 for the family's
//   lowest-level cursed row, -3 for the others.
// - Crafted rows (effects 51..56, named only by recipes): the columns of the design's crafted row
//   of the same level and side (level 35: 12500, 0, 12; level 60: 25000, 0, 20).
// - Every other row, of level L, with curve(L) = 5 x L x (L + 20):
//   priceBase = curve(L) x scale, to the nearest multiple of 50 (a half to the even multiple),
//     where scale = priceBase / curve(level) of the family's design row, or 1 without one;
//   pricePerPoint = priceBase / 10 (truncated) for rolled rows with min1 < max1, else 0;
//   priceFactor = L / 4 to the nearest integer (a half to the even one), at least 2, and at
//     least the design row's factor when that row's level is not above L.
namespace detail {
extern const AffixRecord kMagicPrefixes[kMagicPrefixCount];
extern const AffixRecord kMagicSuffixes[kMagicSuffixCount];
}  // namespace detail

// Rows in table order.
const AffixRecord& prefixRow(int row);
const AffixRecord& suffixRow(int row);
// The first row with the id; row 0 ("HYENA'S", "FRALITY") when none has it.
const AffixRecord& prefixById(int id);
const AffixRecord& suffixById(int id);

// The affix's name for items of the base: the alternative text that the base's affixTextIndex
// (1..3) selects when it is not empty, else the name.
const char* prefixName(int id, int baseId);
const char* suffixName(int id, int baseId);
// The tooltip format of the affix's effect.
const char* prefixFormat(int id);
const char* suffixFormat(int id);

// The groups a caller has used on one side of an item; free entries hold -1.
using ChosenGroups = std::array<std::int32_t, 3>;
constexpr ChosenGroups kNoChosenGroups = {-1, -1, -1};

// An affix id drawn for the base within the level window (both ends inclusive), or -1 when no
// row qualifies. A row qualifies when its mask holds every bit of the base's kind mask and, for
// random-allowed rows, its group is not chosen yet; cursed rows only with allowUnrandom. Each
// candidate is listed weight times; the draw skips the first entry unless it is the only one.
int pickPrefix(const ChosenGroups& chosen, int minLevel, int maxLevel, int baseId,
               bool allowUnrandom);
int pickSuffix(const ChosenGroups& chosen, int minLevel, int maxLevel, int baseId,
               bool allowUnrandom);

// For the spell prefixes 110..115: value becomes a spell of group id - 110 and value2 the level
// bonus value + rand() % (|value2 - value| + 1) (value when value2 is 0). Other ids change nothing.
void rollAffixSpell(int prefixId, std::int32_t& value, std::int32_t& value2,
                    const SpellOfGroup& spellOfGroup);

// The second word of a rare or crafted item's name, drawn from the range of the base's equip
// location (and item kind for weapons); 0 for combinations without a range.
int randomRareNameWord(int equipLocation, int itemKind);

}  // namespace itemdata
