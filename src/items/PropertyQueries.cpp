// The queries unique and set items answer alike from their properties.
#include "items/PropertyQueries.h"

#include <algorithm>
#include <limits>

#include "common/Random.h"
#include "items/ItemUser.h"

namespace itemprop {

namespace {

// Answers stat, requirement, value and salvage questions by walking a list of properties and
// matching their codes; no state is kept here between calls. The damage and armour queries each
// gather a percent and a flat amount in one pass and hand both to raisedBy, which works out the
// value and its mode. The salvage roll is the one function that draws random numbers, so the order
// and number of its draws are part of its result.
constexpr int kPercentDamage = 10, kPerLevelPercentDamage = 74, kAddedDamage = 11,
              kPerLevelAddedDamage = 78, kPercentArmour = 8, kAddedArmour = 7, kPerLevelArmour = 79,
              kRequirements = 39;
constexpr int kAllAttributesCode = 5, kPerLevelAllAttributes = 72;
constexpr int kSalvageOil = 25, kFirstToken = 28, kGemKindCount = 6, kGradesOfAGem = 4;

bool drawnBelow(int chance) {
    const int draw = crt::rand();
    return draw % 100 < chance;
}

}  // namespace

// Repeated properties of one code add up, and a list without the code gives 0. A 0 therefore does
// not tell a missing property from values that cancel out; carries does.
std::int32_t sumOf(const PropertyList& properties, int code) {
    std::int32_t sum = 0;
    for (const ItemProperty& p : properties) {
        if (p.code == code) sum += p.value;
    }
    return sum;
}

bool carries(const PropertyList& properties, int code) {
    return std::any_of(properties.begin(), properties.end(),
                       [code](const ItemProperty& p) { return p.code == code; });
}

StatQuery raisedBy(std::int32_t base, std::int32_t percent, std::int32_t flat) {
    StatQuery query{1, base};
    if (percent > 0 || flat > 0) query.mode = 2;
    // Tested second so that a lowering part wins: 20 percent with -3 flat on base 100 gives 117,
    // still in mode 0.
    if (percent < 0 || flat < 0) query.mode = 0;
    // The percent share is truncated toward zero before the flat part joins: 25 percent of 15 adds
    // 3, not 3.75. The flat part is never scaled.
    query.value = base + static_cast<std::int32_t>(percent / 100.0 * base) + flat;
    return query;
}

StatQuery plusSumOf(const PropertyList& properties, int code, std::int32_t base) {
    const std::int32_t sum = sumOf(properties, code);
    StatQuery query{1, base + sum};
    if (sum > 0) query.mode = 2;
    if (sum < 0) query.mode = 0;
    return query;
}

StatQuery damageQuery(const PropertyList& properties, std::int32_t level, std::int32_t base) {
    std::int32_t percent = 0;
    std::int32_t flat = 0;
    for (const ItemProperty& p : properties) {
        if (p.code == kPercentDamage) percent += p.value;
        // Fixed and per-level percents are pooled, so raisedBy truncates once: two 10 percent
        // properties on base 7 add 1, where truncating each would add 0.
        if (p.code == kPerLevelPercentDamage) percent += perLevelAmount(p, level);
        if (p.code == kAddedDamage) flat += p.value;
        if (p.code == kPerLevelAddedDamage) flat += perLevelAmount(p, level);
    }
    return raisedBy(base, percent, flat);
}

StatQuery armourQuery(const PropertyList& properties, std::int32_t level, std::int32_t armour) {
    std::int32_t percent = 0;
    std::int32_t flat = 0;
    for (const ItemProperty& p : properties) {
        if (p.code == kPercentArmour) percent += p.value;
        if (p.code == kAddedArmour) flat += p.value;
        if (p.code == kPerLevelArmour) flat += perLevelAmount(p, level);
    }
    return raisedBy(armour, percent, flat);
}

std::int32_t scaledRequirement(const PropertyList& properties, std::int32_t requirement) {
    // Nine raises of a damaged record would leave the range of a requirement: it stops there.
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    for (const ItemProperty& p : properties) {
        if (p.code != kRequirements) continue;
        // Each property scales the truncated result of the one before: 50 with two properties of
        // -50 goes to 25, then 12. The clamp must precede the cast, because converting a double
        // outside the integer's range is undefined.
        const double scaled = (p.value / 100.0 + 1) * requirement;
        requirement = static_cast<std::int32_t>(std::clamp(scaled, kLowest, kHighest));
    }
    return requirement;
}

std::int32_t relief(const PropertyList& properties, int attribute) {
    // The attribute's own code and its per-level code.
    struct Codes {
        int own, perLevel;
    };
    Codes codes{};
    if (attribute == itemstat::kStrength) {
        codes = {1, 68};
    } else if (attribute == itemstat::kDexterity) {
        codes = {3, 69};
    } else if (attribute == itemstat::kMagic) {
        codes = {2, 70};
    } else {
        return 0;
    }
    const int own = codes.own;
    const int perLevel = codes.perLevel;
    const std::int32_t sum = sumOf(properties, own) + sumOf(properties, kAllAttributesCode) +
                             sumOf(properties, perLevel) +
                             sumOf(properties, kPerLevelAllAttributes);
    // Bonuses can cancel penalties but not turn into a raise: 5 and -8 give -3, 10 and -8 give 0.
    return std::min(sum, 0);
}

std::int32_t identifiedValue(std::int32_t price, std::int32_t level, int propertyCount, int extra) {
    // The products are formed in double so a high price cannot overflow an integer before the
    // final truncation. Price 1000, level 30, two properties and 1 extra give 1.5 x 3000 = 4500.
    return static_cast<std::int32_t>(
        (level / 60.0 + 1) *
        (static_cast<double>(price) * propertyCount + static_cast<double>(price) * extra));
}

std::int32_t recordLevelRequirement(std::int32_t level) {
    // The cast truncates before the clamp: level 3 gives 0, level 66 gives 49, and from 67 on the
    // result is 50.
    return std::clamp(static_cast<std::int32_t>(level * 0.8 - 3), 0, 50);
}

void rollPropertySalvage(affix::MaterialList& out, int level, int propertyCount,
                         const PropertySalvageRule& rule) {
    // Level 30 draws 0 to 5, and the 1 added below makes it 1 to 6 oils, so there is at least one.
    const int oils = crt::rand() % (level / 6 + 1);
    out.push_back({kSalvageOil, oils + 1});
    static constexpr int kGradeSteps[3] = {15, 30, 45};
    for (int i = 0; i < propertyCount; ++i) {
        if (!drawnBelow(rule.gemChance)) continue;
        // Picks the lowest grade of a kind, a multiple of 4 from 0 to 20. The three steps below
        // add at most 3, which keeps the gem within its kind.
        int gem = crt::rand() % kGemKindCount * kGradesOfAGem;
        for (int step = 0; step < 3; ++step) {
            // The level test comes first, so a step out of reach uses up no draw. A failed step
            // does not stop the later ones.
            if (level > kGradeSteps[step] && drawnBelow(level + rule.gradeBonus[step])) ++gem;
        }
        out.push_back({gem, 1});
    }
    if (!drawnBelow(level / 2 + rule.tokenChance)) return;
    int token = kFirstToken;
    if (level >= 26 && drawnBelow(level + rule.betterTokenBonus[0])) token = kFirstToken + 1;
    // Independent of the draw above: if only this one succeeds, the token is still raised by one
    // grade.
    if (level > 50 && drawnBelow(level + rule.betterTokenBonus[1])) ++token;
    out.push_back({token, 1});
}

}  // namespace itemprop
