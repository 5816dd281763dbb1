// Filling an affix's line format with the arguments its attribute calls for.
#include "items/AffixLines.h"

#include <cstdlib>

#include "itemdata/AffixTables.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemServices.h"

namespace {

// Builds one line of popup text from an affix id, its attribute and two values. Both functions
// empty the text, fetch the affix's own format, stop if it is unusable, and let the attribute
// choose the arguments. The format comes from a table while the attribute comes from the caller,
// so each case has to pass arguments in the number, order and type that the formats of its
// attributes expect. An attribute in range but without a case yields the no-info words and ignores
// the format.
constexpr int kLastAttribute = 78;
// Words of the short formats.
constexpr int kIncreased = 36, kDecreased = 32, kPlural = 66, kRegenerates = 47, kLoses = 38,
              kNoInfo = 42;

// A missing text becomes an empty string, because a null pointer may be neither passed for a
// string argument nor assigned to a std::string.
const char* word(int index) {
    const char* text = itemdb::compactItemFormat(index);
    return text ? text : "";
}

// A negative value brings its own "-".
const char* signOf(std::int32_t value) {
    // Zero takes the plus as well.
    return value >= 0 ? "+" : "";
}

bool usable(const char* format, int attribute) {
    // The pointer is tested before it is read, so the order of the tests matters; an empty format
    // counts as none.
    return format && *format && attribute >= 0 && attribute <= kLastAttribute;
}

}  // namespace

void formatPrefixAttributeLine(std::int32_t value, int prefixId, std::string& text, int attribute,
                               std::int32_t value2) {
    text.clear();
    const char* format = itemdata::prefixFormat(prefixId);
    if (!usable(format, attribute)) return;
    switch (attribute) {
        case 8:
        case 16:
            text = formatItemText(format, signOf(value), value);
            break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 49:
        case 53:
            text = formatItemText(format, value, "%");
            break;
        case 17:
        case 28:
        case 29:
            text = formatItemText(format, signOf(value), value, "%");
            break;
        // Both values are shown, each with its own sign and percent, so this format takes six
        // arguments.
        case 30:
            text = formatItemText(format, signOf(value), value, "%", signOf(value2), value2, "%");
            break;
        case 36:
        case 37:
            text = formatItemText(format, value, value2);
            break;
        case 45:
            // The plural word is left out for 1 and -1 only; 0 takes it.
            text = formatItemText(format, word(value > 0 ? kIncreased : kDecreased), value,
                                  (value == 1 || value == -1) ? "" : word(kPlural));
            break;
        case 52:
        case 65:
        case 66:
        case 67:
        case 68:
        case 69:
            text = formatItemText(format, value);
            break;
        // Here value is a spell id and value2 the number shown. The braces are required: without
        // them the later cases would jump past the initialisation of spell.
        case 77: {
            ItemSpellFacts spell;
            ItemServices::installed().spell(value, spell);
            text = formatItemText(format, signOf(value2), value2, spell.name.c_str());
            break;
        }
        // The format takes no values and is passed as data, so a percent character in it is
        // printed instead of being read as a conversion.
        case 47:
            text = formatItemText("%s", format);
            break;
        default:
            text = word(kNoInfo);
            break;
    }
}

// Same steps as for a prefix, but with its own list of attributes: 18 and 48 have a case only
// here, while 36 and 37 take the same two numbers in both.
void formatSuffixAttributeLine(std::int32_t value, int suffixId, std::string& text, int attribute,
                               std::int32_t value2) {
    text.clear();
    const char* format = itemdata::suffixFormat(suffixId);
    if (!usable(format, attribute)) return;
    switch (attribute) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 7:
            text = formatItemText(format, signOf(value), value);
            break;
        case 18:
        case 19:
        case 27:
        case 42:
        case 43:
        case 44:
        case 50:
            text = formatItemText(format, value, "%");
            break;
        case 21:
        case 22:
            // The word tells the direction, so the number goes in without its sign: -3 gives the
            // losing word and 3. Zero counts as regenerating.
            text =
                formatItemText(format, word(value >= 0 ? kRegenerates : kLoses), std::abs(value));
            break;
        case 24:
            // The sign is turned round: 5 is shown with a minus and -5 with a plus.
            text = formatItemText(format, value > 0 ? "-" : "+", std::abs(value));
            break;
        case 26:
        case 36:
        case 37:
        case 38:
            text = formatItemText(format, value, value2);
            break;
        case 35:
        case 41:
        case 55:
        case 56:
        case 57:
        case 58:
            text = formatItemText(format, value);
            break;
        case 48:
            text = formatItemText(format, word(value >= 0 ? kIncreased : kDecreased),
                                  std::abs(value), "%");
            break;
        case 23:
        case 40:
        case 62:
        case 63:
            text = formatItemText("%s", format);
            break;
        default:
            text = word(kNoInfo);
            break;
    }
}
