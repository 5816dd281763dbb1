// The property codes of unique items (the unique numbering) and of set items and set bonuses (the
// set numbering), their tooltip formats, and the roll that turns a random-spell code into a spell.
#pragma once
#include <cstdint>
#include <functional>

namespace itemdata {

// Both numberings run 0..103; code 0 marks an empty slot.
constexpr int kPropertyCodeCount = 104;

namespace ucode {                      // unique numbering, as far as code reads them by name
constexpr int kSpellLevels = 92;       // value: spell id, value2: level bonus
constexpr int kFirstRandomSpell = 93;  // 93..98: a spell of group code - 93, levels value..value2
constexpr int kLastRandomSpell = 98;
constexpr int kUnusualDamage = 41;  // no set twin
constexpr int kBlockChance = 54;    // set code 24
}  // namespace ucode
namespace scode {
constexpr int kOffhandWeapon = 42;  // no unique twin
}  // namespace scode

// The unique and set formats of a code; an empty text outside 0..103.
const char* uniquePropertyFormat(int code);
const char* setPropertyFormat(int code);
// The code of the same property in the other numbering, or -1 where it has none. The two agree on
// 0..23 and 55..103.
int setCodeOfUniqueCode(int uniqueCode);
int uniqueCodeOfSetCode(int setCode);

// One random spell of group k (spells 7k..7k+6 whose magic requirement is above 0), or 0 when
// the group has none. The skills and spells side answers it.
using SpellOfGroup = std::function<int(int group)>;

// For a code 93..98: code becomes 92, value the spell drawn from group code - 93 and value2 the
// level bonus value + rand() % (|value2 - value| + 1) (value itself when value2 is 0). The spell
// is drawn before the bonus. Any other code is left as it is.
void rollUniqueValue(std::int16_t& code, std::int16_t& value, std::int16_t& value2,
                     const SpellOfGroup& spellOfGroup);

}  // namespace itemdata
