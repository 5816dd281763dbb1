// The popup line of one magic prefix or suffix with its rolled values, for the magic, rare and
// crafted items.
#pragma once
#include <cstdint>
#include <string>

// Empties the text, then fills it from the affix's effect format by its attribute; it stays empty
// for an attribute outside 0..78 or an affix without a format.
void formatPrefixAttributeLine(std::int32_t value, int prefixId, std::string& text, int attribute,
                               std::int32_t value2);
void formatSuffixAttributeLine(std::int32_t value, int suffixId, std::string& text, int attribute,
                               std::int32_t value2);
