// The item sets and their pieces: lookups by id, the bonuses a set gives for the pieces worn, and
// the pick of a set piece for a random drop of a base.
#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace itemdata {

struct SetProperty {
    std::uint8_t code;  // set numbering of the property codes; 0 = empty entry
    std::int16_t value;
    std::int16_t value2;
    std::uint8_t piecesNeeded;  // pieces of the set worn before it applies (0 = always)
};

struct ItemSetRecord {
    const char* name;
    std::int32_t id;
    std::int32_t pieceCount;
    std::int32_t completeSound;  // misc sound when the last piece goes on; negative plays nothing
    SetProperty partialBonuses[5];  // while at least piecesNeeded pieces but not all are worn
    SetProperty fullBonuses[5];     // instead of the partial ones with every piece worn
};

struct SetItemRecord {
    const char* name;
    std::int32_t id;       // the row, except rows 39 and 40 which hold 40 and 39
    std::int32_t graphic;  // not above 0: the base's own picture
    std::int32_t setId;
    std::int32_t level;
    std::int32_t baseId;
    std::int32_t appearanceVariant;  // -1 none
    std::int32_t rarity;             // 1..6: a pick takes the piece only when rand() % rarity is 0
    std::int32_t
        pieceBit;  // 1 helm, 2 body armour, 4 belt, 8 weapon, 16 shield, 32 amulet, 64 ring
    SetProperty properties[7];
};

// Each table ends in a placeholder row that the game never reads.
constexpr int kItemSetTableRows = 30;
constexpr int kItemSetCount = 29;
constexpr int kSetItemTableRows = 107;
constexpr int kSetItemCount = 106;
// The placeholder set "TEST SET" and its pieces "DUMMY" (id 106), which no bonus or picture backs.
constexpr int kTestSetId = 29;
constexpr int kDummySetItemId = 106;

namespace detail {
extern const ItemSetRecord kItemSets[kItemSetTableRows];
extern const SetItemRecord kSetItems[kSetItemTableRows];
}  // namespace detail

// Rows 0..28 and 0..105 in table order; any other row throws std::out_of_range.
const ItemSetRecord& itemSetRow(int row);
const SetItemRecord& setItemRow(int row);
// The first row with the id; row 0 ("ANGELIC RAIMENT", "ANGELIC MANTLE") when none has it.
const ItemSetRecord& itemSet(int id);
const SetItemRecord& setItem(int id);
int setItemGraphic(int id);
// Entry 0..6 of the piece's properties; an empty entry outside that range.
SetProperty setItemProperty(int id, int entry);

// The bonuses of the set for pieces worn: every full bonus with all pieces, else the partial ones
// whose piecesNeeded is reached. Empty entries are left out.
std::vector<SetProperty> setBonusesFor(int setId, int piecesWorn);

// The set piece for a random drop of the base, or -1. Candidates have a level up to maxLevel, are
// built on the base, have not dropped since the hero entered the level and pass their rarity draw
// (made only for rows that passed the rest); of those, one of the highest level is drawn with
// rand() % count. The placeholder pieces are never picked. The caller records the id.
int pickSetItem(const std::unordered_set<std::int32_t>& droppedSetItems, int baseId, int maxLevel);

}  // namespace itemdata
