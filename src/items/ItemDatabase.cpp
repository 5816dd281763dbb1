// Filling the item database from the compiled-in tables, and the lookups by id.
#include "items/ItemDatabase.h"

#include <vector>

#include "itemdata/ItemTexts.h"
#include "items/ItemProperties.h"

// Copies the compiled-in tables row by row into one shared database and answers lookups on it by
// id or index. itemDatabase() runs this loader once, on first use, and the lookups go through it.
// They differ in how a miss ends: searches by id fall back to row 0, gem and recipe numbers are
// clamped to the last row, and texts come back null. The loader only appends, so running it twice
// on one database would double its rows.
void loadItemDatabase(ItemDatabase& db) {
    for (int i = 0; i < itemdata::kCompactItemFormatCount; ++i)
        db.compactItemFormats.append(itemdata::compactItemFormat(i));
    for (int i = 0; i < itemdata::kItemTextCount; ++i) db.itemTexts.append(itemdata::itemText(i));
    for (int row = 0; row < itemdata::kItemBaseCount; ++row)
        db.itemBases.append(itemdata::itemBaseRow(row));
    for (int i = 0; i < itemdata::kSubKindCount; ++i)
        db.subKindNames.append(itemdata::subKindName(i));
    for (int row = 0; row < itemdata::kMagicPrefixCount; ++row)
        db.prefixes.append(itemdata::prefixRow(row));
    for (int row = 0; row < itemdata::kMagicSuffixCount; ++row)
        db.suffixes.append(itemdata::suffixRow(row));
    // The unique, set and set item tables each end in a placeholder row that is not loaded.
    for (int row = 0; row < itemdata::kUniqueItemCount; ++row)
        db.uniqueItems.append(itemprop::knownPropertiesOnly(itemdata::uniqueItemRow(row)));
    // The row's type picks the overload: item sets are checked against the set bonus codes, set
    // items in the next loop against the codes an item itself may carry.
    for (int row = 0; row < itemdata::kItemSetCount; ++row)
        db.itemSets.append(itemprop::knownPropertiesOnly(itemdata::itemSetRow(row)));
    for (int row = 0; row < itemdata::kSetItemCount; ++row)
        db.setItems.append(itemprop::knownPropertiesOnly(itemdata::setItemRow(row)));
    // The closing "RECIPE END" row is no recipe.
    for (int id = 0; id < itemdata::kCraftRecipeCount; ++id)
        db.craftRecipes.append(itemdata::craftRecipe(id));
    for (int id = 0; id < itemdata::kGemCount; ++id) db.gems.append(itemdata::gemRow(id));
}

const ItemDatabase& itemDatabase() {
    // The fill runs inside the initialiser of a static, so C++ runs it once even when several
    // threads arrive together, and no caller sees a half-filled database. The loading code must
    // not call itemDatabase() itself, because re-entering a static's initialiser is undefined.
    static ItemDatabase* database = [] {
        static ItemDatabase filled;
        loadItemDatabase(filled);
        return &filled;
    }();
    return *database;
}

namespace itemdb {
namespace {

template <typename Record>
const Record& clampedRow(const RecordArray<Record>& rows, int row) {
    // Too small and too large both end at the last row: with 40 rows, -1 and 40 each read row 39.
    if (row < 0 || row >= rows.count()) row = rows.count() - 1;
    return rows[row < 0 ? 0 : row];
}

const char* textAt(const RecordArray<std::string>& texts, int index) {
    if (index < 0 || index >= texts.count()) return nullptr;
    // The pointer leads into the database's own string, so callers may keep it without copying as
    // long as the table is left unchanged.
    return texts[index].c_str();
}

}  // namespace

const itemdata::ItemBaseRecord& baseRecord(int baseId) {
    const RecordArray<itemdata::ItemBaseRecord>& bases = itemDatabase().itemBases;
    // The database never changes once loaded: the first row of each id, found once. Every
    // item asks for its base many times while it is made and dropped.
    static const std::vector<int> rowOfId = [&bases] {
        std::vector<int> rows;
        for (int row = 0; row < bases.count(); ++row) {
            const int id = bases[row].baseId;
            if (id < 0) continue;
            // The index grows to reach the id, and new slots hold -1 for "no row". Ids 0, 1 and 5
            // give six slots, with 2 to 4 left at -1.
            if (static_cast<std::size_t>(id) >= rows.size()) rows.resize(id + 1, -1);
            // Only an unset slot is written, so a later row with a duplicate id cannot replace the
            // earlier one.
            if (rows[id] < 0) rows[id] = row;
        }
        return rows;
    }();
    if (baseId < 0 || static_cast<std::size_t>(baseId) >= rowOfId.size()) return bases[0];
    const int row = rowOfId[static_cast<std::size_t>(baseId)];
    return bases[row < 0 ? 0 : row];
}

const char* baseName(int baseId) {
    return baseRecord(baseId).name;
}

int baseItemKind(int baseId) {
    return baseRecord(baseId).itemKind;
}

int baseEquipLocation(int baseId) {
    return baseRecord(baseId).equipLocation;
}

int baseLevel(int baseId) {
    return baseRecord(baseId).level;
}

std::int32_t baseKindMask(int baseId) {
    return baseRecord(baseId).kindMask;
}

const char* baseSubKindName(int baseId) {
    const RecordArray<std::string>& names = itemDatabase().subKindNames;
    // A sub-kind without a name takes the first name, so unlike the text lookups this one does not
    // return null.
    const char* name = textAt(names, baseRecord(baseId).subKind);
    return name ? name : names[0].c_str();
}

const itemdata::GemRecord& gem(int gemId) {
    return clampedRow(itemDatabase().gems, gemId);
}

const char* gemName(int gemId) {
    return clampedRow(itemDatabase().gems, gemId).name;
}

int gemAppearanceId(int gemId) {
    return clampedRow(itemDatabase().gems, gemId).appearanceId;
}

const itemdata::CraftRecipeRecord& recipe(int recipeId) {
    return clampedRow(itemDatabase().craftRecipes, recipeId);
}

namespace {

template <typename Record>
const Record& firstWithId(const RecordArray<Record>& rows, int id) {
    // Ids here need not equal row numbers, so the rows are searched in order. A miss looks like a
    // hit on the first row; a caller that must tell them apart has to compare the returned
    // record's id.
    for (int row = 0; row < rows.count(); ++row) {
        if (rows[row].id == id) return rows[row];
    }
    return rows[0];
}

}  // namespace

const itemdata::UniqueItemRecord& uniqueRecord(int uniqueId) {
    return firstWithId(itemDatabase().uniqueItems, uniqueId);
}

const itemdata::ItemSetRecord& itemSetRecord(int setId) {
    return firstWithId(itemDatabase().itemSets, setId);
}

const itemdata::SetItemRecord& setItemRecord(int setItemId) {
    return firstWithId(itemDatabase().setItems, setItemId);
}

const char* itemText(int index) {
    return textAt(itemDatabase().itemTexts, index);
}

const char* compactItemFormat(int index) {
    return textAt(itemDatabase().compactItemFormats, index);
}

}  // namespace itemdb
