// The words of item tooltips and item names. Texts use the renderer's colour markup: "[%c]" before
// a value takes '3' for a raised value, '2' for a lowered one and '0' for a plain one.
#pragma once

namespace itemdata {

constexpr int kItemTextCount = 105;
constexpr int kCompactItemFormatCount = 95;
constexpr int kSubKindCount = 22;

// Indexes the item code reads by name.
namespace text {
constexpr int kOneHandDamage = 0;        // 1 two-handed, 2 off-hand: by equip location 10, 11, 13
constexpr int kWeaponClassLine = 13;     // filled with a class word 14..19 and a speed word 20..24
constexpr int kRequiredClassFirst = 64;  // + a recipe's required class
constexpr int kTransmuteIngredientsFirst = 94;  // + a transmute recipe's id
}  // namespace text

// The text at index, or an empty text outside 0..104: a caller formatting from it prints nothing
// rather than reading through a null format.
const char* itemText(int index);
// The short format at index, or an empty text outside 0..94.
const char* compactItemFormat(int index);
// The noun of a sub-kind 0..21 ("NA" for any other).
const char* subKindName(int subKind);
// The noun of the base's sub-kind; a base id that no row has reads the first row.
const char* baseSubKindName(int baseId);

}  // namespace itemdata
