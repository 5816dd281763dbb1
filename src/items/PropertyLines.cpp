// The popup lines of the properties of unique and set items and of the bonuses of item sets.
#include <array>
#include <cstdlib>
#include <initializer_list>

#include "itemdata/ItemTexts.h"
#include "itemdata/PropertyCodes.h"
#include "items/ItemFormat.h"
#include "items/ItemProperties.h"
#include "items/ItemServices.h"

namespace itemprop {

namespace {

const char* compactWord(int index) {
    const char* word = itemdata::compactItemFormat(index);
    return word ? word : "";
}

std::string spellName(std::int32_t spellId) {
    ItemSpellFacts facts;
    ItemServices::installed().spell(spellId, facts);
    return facts.name;
}

constexpr int kMaxWord = 2, kDecreasedWord = 32, kIncreasedWord = 36, kLosesWord = 38,
              kRegeneratesWord = 47, kPluralWord = 66;

// How the popup line of a code of the unique numbering fills its format.
enum class Shape : std::uint8_t {
    Unused,            // "STAT IS NO LONGER USED"
    SignValue,         // sign, v
    ItemArmour,        // the item's armour word
    Value,             // v
    SignValuePercent,  // sign, v, "%"
    Pair,              // v, w
    Resistance,        // sign, v, " MAX" from 75 on
    Plain,             // the format alone
    Regeneration,      // "REGENERATES" v or "LOSES" -v
    ValuePercent,      // v, "%"
    DamageTaken,       // "-" or "+", |v|
    SpellLevelsWord,   // "INCREASED" or "DECREASED", v, plural "S"
    PerLevel,          // n
    PerLevelPercent,   // n, "%"
    PerLevelDamage,    // half of n (1 when 0), n
    PerLevelSpark,     // 1, n
    MaxResistance,     // sign, v
    Charges,           // the item's charges, the spell's name
    SpellBonus,        // sign of w, w, the name of spell v
    CastChance,        // w, the name of spell v
};

std::array<Shape, itemdata::kPropertyCodeCount> lineShapes() {
    std::array<Shape, itemdata::kPropertyCodeCount> t{};
    auto mark = [&t](Shape shape, std::initializer_list<int> codes) {
        for (int code : codes) t[static_cast<std::size_t>(code)] = shape;
    };
    mark(Shape::SignValue, {1, 2, 3, 4, 5, 31, 32});
    mark(Shape::ItemArmour, {6});
    mark(Shape::Value, {7, 11, 42, 55, 56, 57, 58, 59, 60, 61, 62, 63, 100});
    mark(Shape::SignValuePercent, {8, 9, 10, 29, 39, 43, 44, 49});
    mark(Shape::Pair, {12, 13, 14, 15, 53});
    mark(Shape::Resistance, {16, 17, 18, 19, 20});
    mark(Shape::Plain, {21, 33, 34, 35, 40, 41, 52, 99, 103});
    mark(Shape::Regeneration, {22, 23});
    mark(Shape::ValuePercent, {24, 25, 26, 27, 28, 37, 38, 47, 48, 50, 51, 54, 64, 65});
    mark(Shape::DamageTaken, {30});
    mark(Shape::SpellLevelsWord, {36});
    mark(Shape::PerLevel, {66, 67, 68, 69, 70, 71, 72, 78, 79, 85, 86});
    mark(Shape::PerLevelPercent, {73, 74, 75, 76, 77, 80});
    mark(Shape::PerLevelDamage, {81, 83, 84});
    mark(Shape::PerLevelSpark, {82});
    mark(Shape::MaxResistance, {87, 88, 89, 90, 91});
    mark(Shape::Charges, {45});
    mark(Shape::SpellBonus, {92});
    mark(Shape::CastChance, {101, 102});
    return t;
}

Shape shapeOf(int code) {
    static const std::array<Shape, itemdata::kPropertyCodeCount> shapes = lineShapes();
    if (code < 0 || code >= itemdata::kPropertyCodeCount) return Shape::Unused;
    return shapes[static_cast<std::size_t>(code)];
}

// The line of a property whose code means `meaning` in the unique numbering, printed with the
// format given.
std::string lineOf(int meaning, const char* f, std::int32_t v, std::int32_t w,
                   const LineFacts& facts) {
    const char* sign = v >= 0 ? "+" : "";
    const std::int32_t n = perLevelAmount({meaning, v, w, -1}, facts.level);
    switch (shapeOf(meaning)) {
        case Shape::Unused:
            break;
        case Shape::SignValue:
            return formatItemText(f, sign, v);
        case Shape::MaxResistance:
            return formatItemText(f, v > 0 ? "+" : "", v);
        case Shape::ItemArmour:
            return formatItemText(f, facts.armour);
        case Shape::Value:
            return formatItemText(f, v);
        case Shape::SignValuePercent:
            return formatItemText(f, sign, v, "%");
        case Shape::Pair:
            return formatItemText(f, v, w);
        case Shape::Resistance:
            return formatItemText(f, sign, v, v >= 75 ? compactWord(kMaxWord) : "");
        case Shape::Plain:
            return formatItemText(f, 0);
        case Shape::Regeneration:
            return formatItemText(f, compactWord(v >= 0 ? kRegeneratesWord : kLosesWord),
                                  v >= 0 ? v : -v);
        case Shape::ValuePercent:
            return formatItemText(f, v, "%");
        case Shape::DamageTaken:
            return formatItemText(f, v > 0 ? "-" : "+", std::abs(v));
        case Shape::SpellLevelsWord:
            return formatItemText(f, compactWord(v > 0 ? kIncreasedWord : kDecreasedWord), v,
                                  std::abs(v) == 1 ? "" : compactWord(kPluralWord));
        case Shape::PerLevel:
            return formatItemText(f, n);
        case Shape::PerLevelPercent:
            return formatItemText(f, n, "%");
        case Shape::PerLevelDamage:
            return formatItemText(f, n / 2, n / 2 == 0 ? 1 : n);
        case Shape::PerLevelSpark:
            return formatItemText(f, 1, n);
        case Shape::Charges:
            return formatItemText(f, facts.maxCharges, spellName(v).c_str());
        case Shape::SpellBonus:
            return formatItemText(f, w >= 0 ? "+" : "", w, spellName(v).c_str());
        case Shape::CastChance:
            return formatItemText(f, w, spellName(v).c_str());
    }
    return "STAT IS NO LONGER USED";
}

}  // namespace

std::string propertyText(const ItemProperty& property, bool setNumbering, const LineFacts& facts) {
    const int code = property.code;
    if (!setNumbering) {
        return lineOf(code, itemdata::uniquePropertyFormat(code), property.value, property.value2,
                      facts);
    }
    const char* f = itemdata::setPropertyFormat(code);
    // The set's maximum resistances print a fixed "+" before the number.
    if (code >= 87 && code <= 91) return formatItemText(f, property.value);
    if (code == itemdata::scode::kOffhandWeapon) return formatItemText(f, 0);
    const int meaning = uniqueMeaningOfSetCode(code);
    if (meaning < 0) return "STAT IS NO LONGER USED";
    return lineOf(meaning, f, property.value, property.value2, facts);
}

}  // namespace itemprop
