// The popup line of one magic prefix or suffix with its rolled values, for the magic, rare and
// crafted items.
#pragma once
#include <cstdint>
#include <string>

// Item text ids every item with affixes shows: the line of an unidentified item, and the
// prefixes whose formats word its added damage and chance to hit.
constexpr int kNotIdentifiedText = 38;
constexpr int kDamageLinePrefix = 57;
constexpr int kToHitLinePrefix = 33;

// Empties the text, then fills it from the affix's effect format by its attribute; it stays empty
// for an attribute outside 0..78 or an affix without a format.
void formatPrefixAttributeLine(std::int32_t value, int prefixId, std::string& text, int attribute,
                               std::int32_t value2);
void formatSuffixAttributeLine(std::int32_t value, int suffixId, std::string& text, int attribute,
                               std::int32_t value2);
