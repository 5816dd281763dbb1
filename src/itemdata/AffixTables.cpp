// Lookups of the magic affixes by id, and the random picks over them.
#include "itemdata/AffixTables.h"

#include <cstdlib>
#include <vector>

#include "common/Random.h"
#include "itemdata/AffixEffects.h"
#include "itemdata/ItemBaseTable.h"

namespace itemdata {

namespace {

// Finds affix records by id and draws random ones for an item base. Lookups scan a table from the
// top, and the name and format helpers build on them, so they get a valid record even for an
// unknown id. A pick filters the rows of one table, lists each survivor by weight and draws from
// that list. The picks, the spell roll and the rare name word all draw from crt::rand, so the
// number and order of draws affect every later result.
template <int N>
const AffixRecord& byId(const AffixRecord (&rows)[N], int id) {
    for (const AffixRecord& row : rows) {
        if (row.id == id) return row;
    }
    return rows[0];
}

const char* nameFor(const AffixRecord& affix, int baseId) {
    // The index is 1-based: 2 reads altNames[1], and 0 goes straight to the affix's own name.
    const int index = itemBase(baseId).affixTextIndex;
    // Indexes past the three alternatives name the affix by its own word.
    if (index >= 1 && index <= 3 && affix.altNames[index - 1][0] != '\0') {
        return affix.altNames[index - 1];
    }
    return affix.name;
}

// Free entries hold -1, so a row whose group is -1 would count as chosen while an entry is free.
bool groupChosen(const ChosenGroups& chosen, int group) {
    for (std::int32_t used : chosen) {
        if (used == group) return true;
    }
    return false;
}

template <int N>
int pick(const AffixRecord (&rows)[N], const ChosenGroups& chosen, int minLevel, int maxLevel,
         int baseId, bool allowUnrandom) {
    const std::uint32_t baseMask = static_cast<std::uint32_t>(itemBase(baseId).kindMask);
    std::vector<std::int32_t> candidates;
    for (const AffixRecord& row : rows) {
        if (row.level < minLevel || row.level > maxLevel) continue;
        // Every bit of the base must be in the row: a row mask of 0x1800 accepts a base of 0x800
        // and rejects 0x400. A base mask of 0 lets every row through.
        if ((row.kindMask & baseMask) != baseMask) continue;
        // The group test applies to random-allowed rows only; the others skip it once
        // allowUnrandom lets them in.
        if (row.randomAllowed == 1) {
            if (groupChosen(chosen, row.group)) continue;
        } else if (!allowUnrandom) {
            continue;
        }
        // A weight of 0 or less adds no entry, so such a row is never drawn.
        for (int i = 0; i < row.weight; ++i) candidates.push_back(row.id);
    }
    if (candidates.empty()) return -1;
    const int count = static_cast<int>(candidates.size());
    // Returning here keeps count - 1 above zero for the modulo below. Neither an empty nor a
    // single-entry list uses up a random draw.
    if (count == 1) return candidates[0];
    // The draw runs over all but the first entry, which only a single candidate list returns.
    const int position = 1 + crt::rand() % (count - 1);
    return candidates[position];
}

}  // namespace

const AffixRecord& prefixRow(int row) {
    if (row < 0 || row >= kMagicPrefixCount) return detail::kMagicPrefixes[0];
    return detail::kMagicPrefixes[row];
}

const AffixRecord& suffixRow(int row) {
    if (row < 0 || row >= kMagicSuffixCount) return detail::kMagicSuffixes[0];
    return detail::kMagicSuffixes[row];
}

const AffixRecord& prefixById(int id) {
    return byId(detail::kMagicPrefixes, id);
}

const AffixRecord& suffixById(int id) {
    return byId(detail::kMagicSuffixes, id);
}

const char* prefixName(int id, int baseId) {
    return nameFor(prefixById(id), baseId);
}

const char* suffixName(int id, int baseId) {
    return nameFor(suffixById(id), baseId);
}

const char* prefixFormat(int id) {
    return affixEffectFormat(prefixById(id).effect);
}

const char* suffixFormat(int id) {
    return affixEffectFormat(suffixById(id).effect);
}

int pickPrefix(const ChosenGroups& chosen, int minLevel, int maxLevel, int baseId,
               bool allowUnrandom) {
    return pick(detail::kMagicPrefixes, chosen, minLevel, maxLevel, baseId, allowUnrandom);
}

int pickSuffix(const ChosenGroups& chosen, int minLevel, int maxLevel, int baseId,
               bool allowUnrandom) {
    return pick(detail::kMagicSuffixes, chosen, minLevel, maxLevel, baseId, allowUnrandom);
}

// On entry value and value2 bound the level bonus; on return they hold the spell and the rolled
// bonus. A second call on the same pair would treat the spell as a bound.
void rollAffixSpell(int prefixId, std::int32_t& value, std::int32_t& value2,
                    const SpellOfGroup& spellOfGroup) {
    if (prefixId < kFirstSpellPrefix || prefixId > kLastSpellPrefix) return;
    const int spell = spellOfGroup ? spellOfGroup(prefixId - kFirstSpellPrefix) : 0;
    // The bonus is kept apart because value is overwritten with the spell below. With value 1 and
    // value2 3 the spread is 3, giving a bonus of 1 to 3.
    std::int32_t bonus = value;
    if (value2 != 0) {
        const int spread = std::abs(value2 - value) + 1;
        bonus += crt::rand() % spread;
    }
    value = spell;
    value2 = bonus;
}

int randomRareNameWord(int equipLocation, int itemKind) {
    struct Range {
        int first;
        int last;
    };
    // Stays 0 to 0 when no case or item kind matches, which makes the result 0.
    Range range{0, 0};
    switch (equipLocation) {
        case equip::kRing:
            range = {70, 85};
            break;
        case equip::kAmulet:
            range = {61, 69};
            break;
        case equip::kHelm:
            range = {11, 21};
            break;
        case equip::kBodyArmour:
            range = {1, 10};
            break;
        case equip::kShield:
            range = {105, 116};
            break;
        case equip::kBelt:
            range = {127, 134};
            break;
        case equip::kOneHanded:
            if (itemKind == 27) range = {49, 60};
            if (itemKind == 36) range = {86, 104};
            break;
        case equip::kTwoHanded:
            if (itemKind == 4) range = {33, 48};
            if (itemKind == 16) range = {22, 32};
            if (itemKind == 27) range = {49, 60};
            if (itemKind == 35) range = {117, 124};
            if (itemKind == 36) range = {86, 104};
            break;
        default:
            break;
    }
    // An empty range still makes its one draw: a + rand() % 1 is a.
    const int span = range.last >= range.first && range.last > 0 ? range.last - range.first + 1 : 1;
    // Both ends can be drawn: a ring has a span of 16, so the result runs from 70 to 85.
    return range.first + crt::rand() % span;
}

}  // namespace itemdata
