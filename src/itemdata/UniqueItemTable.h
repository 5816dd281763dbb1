// The unique items: named equipment pieces with a fixed list of properties, looked up by id, and
// the pick of a unique for a random drop of a base.
#pragma once
#include <cstdint>
#include <unordered_set>

namespace itemdata {

struct UniqueProperty {
    std::uint8_t code;  // unique numbering of the property codes; 0 = empty slot
    std::int16_t value;
    std::int16_t value2;
};

struct UniqueItemRecord {
    const char* name;
    std::int32_t id;       // the row for every real unique
    std::int32_t graphic;  // not above 0: the base's own picture
    std::int32_t level;    // 0 = never dropped at random
    std::int32_t baseId;
    std::int32_t appearanceVariant;  // -1 none
    std::int32_t dropFlags;          // 1: may be picked at random; 2: only where a caller names it
    UniqueProperty properties[9];    // in the order the tooltip lists them
};

// The table's last row (a placeholder) is never read: the game knows the rows before it.
constexpr int kUniqueItemTableRows = 208;
constexpr int kUniqueItemCount = 207;
// The placeholder "EMPTY" row that row 0 and most unused rows hold.
constexpr int kEmptyUniqueId = 207;
constexpr std::int32_t kUniqueRandomDrop = 1;

namespace detail {
extern const UniqueItemRecord kUniqueItems[kUniqueItemTableRows];
}  // namespace detail

// Rows 0..206 in table order; any other row throws std::out_of_range.
const UniqueItemRecord& uniqueItemRow(int row);
// The first row with the id; row 0 ("EMPTY", no properties) when none has it.
const UniqueItemRecord& uniqueItem(int id);
// The identified item's picture; not above 0 means the base's own.
int uniqueGraphic(int id);

// The unique for a random drop of the base, or -1. Candidates may drop at random, have a level
// in 1..maxLevel, are built on the base and have not dropped since the hero entered the level;
// of those, one of the highest level is drawn with rand() % count. The caller records the id.
int pickUniqueItem(const std::unordered_set<std::int32_t>& droppedUniques, int baseId,
                   int maxLevel);

}  // namespace itemdata
