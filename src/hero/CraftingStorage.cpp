// The crafting bench: the recipes known, their texts, the three kinds of recipe, salvaging, and
// the known recipes in the character file (the grids are saved by the save manager as sections).
#include "hero/CraftingStorage.h"

#include <algorithm>
#include <map>

#include "common/ByteBuffer.h"
#include "common/Log.h"
#include "common/SaveLayout.h"
#include "itemdata/AffixEffects.h"
#include "itemdata/ItemBaseTable.h"
#include "itemdata/ItemTexts.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/LootManager.h"

namespace {

constexpr std::int32_t kMaterial = ItemGrid::kMaterialLocation;
constexpr int kRandomPropertiesText = 63;
constexpr int kCraftHeadingText = 60;
constexpr int kTransmuteHeadingText = 61;
constexpr int kUpgradeHeadingText = 62;
// Gem ids run in blocks of four grades per stone, which leaves three steps up, one for each
// transmute recipe: recipe 0 raises the first grade, recipe 2 the third.
constexpr int kTransmuteRecipes = 3;
constexpr int kStoneCount = 6;
constexpr int kGradesPerStone = 4;

bool validRecipe(int recipeId) {
    // The bound is the size of the recipe table, not kRecipeCount; loadRecipes relies on this to
    // tell a stray flag from a recipe.
    return recipeId >= 0 && recipeId < itemDatabase().craftRecipes.count();
}

std::int32_t gemLimit(int gemId) {
    return itemdb::gem(gemId).stackLimit;
}

// The armour and weapon families of the upgrade classes.
constexpr std::int32_t kArmourBits = itemdata::kind::kHelm | itemdata::kind::kLightArmour |
                                     itemdata::kind::kMail | itemdata::kind::kPlate |
                                     itemdata::kind::kShield | itemdata::kind::kBelt;
constexpr std::int32_t kWeaponBits = 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000;
constexpr std::int32_t kMeleeBits = 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000;
// Picked by (class - 20) % 5, so this order is part of what the classes 20 to 29 mean.
constexpr std::uint32_t kUpgradeQuality[5] = {ITM_BASE::kMagic, ITM_BASE::kCrafted, ITM_BASE::kRare,
                                              ITM_BASE::kSet, ITM_BASE::kUnique};

}  // namespace

bool crafting::passesClassTest(const ITM_BASE& item, int requiredClass) {
    // One shared kind bit is enough for any(). Classes 0 to 19 ignore the item's quality; 20 to 29
    // ask for it as well.
    const std::int32_t mask = itemdb::baseKindMask(item.baseId);
    auto any = [mask](std::int32_t bits) { return (mask & bits) != 0; };
    switch (requiredClass) {
        case 0:
            return any(0x2 | 0x4 | 0x8);
        case 1:
            return any(0x2);
        case 2:
            return any(0x4);
        case 3:
            return any(0x8);
        case 4:
            return any(0x1);
        case 5:
            // The same bit as class 4, narrowed to three base items.
            return any(0x1) && (item.baseId == 55 || item.baseId == 156 || item.baseId == 227);
        case 6:
            return any(0x10);
        case 7:
            return any(0x800);
        case 8:
            return any(0x1000);
        case 9:
            return any(0x2000);
        case 10:
            return any(0x4000);
        case 11:
            return any(0x400);
        case 12:
            return any(0x100);
        case 13:
            return any(0x200);
        case 14:
            // Classes 14 to 16 are unions: 14 takes what 7 or 9 takes, 15 what 8, 10, 11 or 13
            // takes, and 16 what 14 or 15 takes.
            return any(0x800 | 0x2000);
        case 15:
            return any(0x200 | 0x400 | 0x1000 | 0x4000);
        case 16:
            return any(kMeleeBits);
        case 17:
            return any(0x40);
        case 18:
            return any(0x80);
        case 19:
            return any(0x20);
        default:
            break;
    }
    // Two families of five qualities: class 27 gives 7 / 5 = 1, the weapons, and 7 % 5 = 2, kRare.
    // Without this check a negative class would give a negative index.
    if (requiredClass < 20 || requiredClass > 29) return false;
    const int family = (requiredClass - 20) / 5;
    const std::uint32_t quality = kUpgradeQuality[(requiredClass - 20) % 5];
    // The item must also have a base to be upgraded to, so for these classes upgradeItem gets an
    // item with a valid target.
    return (item.flags & quality) != 0 && any(family == 0 ? kArmourBits : kWeaponBits) &&
           itemdb::upgradedBaseId(item.baseId) >= 0;
}

void CraftingStorage::setOwner(ItemGridOwner* owner) {
    // The same four grids are listed in clear(); a grid added to the bench belongs in both lists.
    for (ItemGrid* grid : {&workGrid, &materialsGrid, &salvageGrid, &storeGrid})
        grid->setOwner(owner);
}

void CraftingStorage::clear() {
    for (ItemGrid* grid : {&workGrid, &materialsGrid, &salvageGrid, &storeGrid}) grid->clear();
    recipeKnown.fill(false);
}

int CraftingStorage::knownRecipes(std::vector<std::uint16_t>& out) const {
    int count = 0;
    for (int id = 0; id < kRecipeCount; ++id) {
        if (!recipeKnown[std::size_t(id)]) continue;
        // Ids are added after whatever the caller's vector already holds, in rising order; the
        // count returned covers just these.
        out.push_back(static_cast<std::uint16_t>(id));
        ++count;
    }
    return count;
}

bool CraftingStorage::knows(int recipeId) const {
    return validRecipe(recipeId) && recipeKnown[std::size_t(recipeId)];
}

void CraftingStorage::learn(int recipeId) {
    // An id outside the table is dropped without a sign to the caller.
    if (validRecipe(recipeId)) recipeKnown[std::size_t(recipeId)] = true;
}

std::string CraftingStorage::recipeName(int recipeId) {
    return validRecipe(recipeId) ? itemdb::recipe(recipeId).name : kNoRecipeName;
}

int CraftingStorage::recipeDescription(std::vector<std::string>& lines, int recipeId) const {
    if (!validRecipe(recipeId)) return 0;
    // The vector may already hold lines, so the result is its growth from here on.
    const std::size_t before = lines.size();
    const itemdata::CraftRecipeRecord& recipe = itemdb::recipe(recipeId);
    for (std::int16_t id : recipe.prefixIds) {
        // An unused affix slot holds -1 and gives no line.
        if (id != -1)
            lines.push_back(std::string("[3]") +
                            itemdata::affixEffectName(itemdata::prefixById(id).effect));
    }
    for (std::int16_t id : recipe.suffixIds) {
        if (id != -1)
            lines.push_back(std::string("[3]") +
                            itemdata::affixEffectName(itemdata::suffixById(id).effect));
    }
    switch (recipe.kind) {
        case itemdata::recipe::kCraft:
            lines.push_back(std::string("[3]") + itemdb::itemText(kRandomPropertiesText));
            lines.emplace_back();
            lines.emplace_back(itemdb::itemText(kCraftHeadingText));
            break;
        case itemdata::recipe::kTransmute:
            lines.emplace_back(itemdb::itemText(kTransmuteHeadingText));
            break;
        case itemdata::recipe::kUpgrade:
            lines.emplace_back(itemdb::itemText(kUpgradeHeadingText));
            break;
        default:
            break;
    }
    if (recipe.kind == itemdata::recipe::kCraft || recipe.kind == itemdata::recipe::kUpgrade) {
        // The marker is '8' for what is at hand and '2' for what is lacking. The base item is
        // looked up with the same findBaseItem that craftItem and upgradeItem use, so the text
        // agrees with what they will find; ingredients are marked by their count in materialsGrid.
        const char baseColour = findBaseItem(recipe.requiredClass) ? '8' : '2';
        lines.push_back(formatItemText(
            "[%c]%s", baseColour,
            itemTextOrEmpty(itemdata::text::kRequiredClassFirst + recipe.requiredClass)));
        for (std::int32_t word : recipe.ingredients) {
            if (itemdata::ingredientEmpty(word)) continue;
            const int count = itemdata::ingredientCount(word);
            const int gem = itemdata::ingredientGem(word);
            const char colour = materialsGrid.countStackable(kMaterial, gem) >= count ? '8' : '2';
            lines.push_back(formatItemText("[%c]%i x %s", colour, count, itemdb::gemName(gem)));
        }
    } else if (recipe.kind == itemdata::recipe::kTransmute) {
        // The text is found by the recipe's id, so the transmute recipes need the lowest ids, as
        // they do in transmute().
        lines.emplace_back(itemTextOrEmpty(itemdata::text::kTransmuteIngredientsFirst + recipeId));
    }
    return static_cast<int>(lines.size() - before);
}

ITM_BASE* CraftingStorage::findBaseItem(int requiredClass) const {
    if (requiredClass == itemdata::recipe::kNoItemClass) return nullptr;
    // Searched row by row from the first cell, so of two fitting items the first one met is used.
    // The item stays in the grid; the caller gets a pointer to it there.
    for (int row = 0; row < workGrid.rows(); ++row) {
        for (int column = 0; column < workGrid.columns(); ++column) {
            ITM_BASE* item = workGrid.itemAt(row, column);
            if (item && crafting::passesClassTest(*item, requiredClass)) return item;
        }
    }
    return nullptr;
}

bool CraftingStorage::hasIngredients(const itemdata::CraftRecipeRecord& recipe) const {
    // Looks without taking, so a recipe that lacks its last ingredient leaves the others
    // untouched. takeIngredients makes no such check and has to come after this one.
    for (std::int32_t word : recipe.ingredients) {
        if (itemdata::ingredientEmpty(word)) continue;
        if (materialsGrid.countStackable(kMaterial, itemdata::ingredientGem(word)) <
            itemdata::ingredientCount(word)) {
            return false;
        }
    }
    return true;
}

void CraftingStorage::takeIngredients(const itemdata::CraftRecipeRecord& recipe) {
    for (std::int32_t word : recipe.ingredients) {
        if (itemdata::ingredientEmpty(word)) continue;
        const int gem = itemdata::ingredientGem(word);
        materialsGrid.takeStackable(kMaterial, gem, itemdata::ingredientCount(word), gemLimit(gem));
    }
}

CraftingStorage::Outcome CraftingStorage::carryOut(int recipeId) {
    if (!validRecipe(recipeId)) return Outcome::kNoRecipe;
    switch (itemdb::recipe(recipeId).kind) {
        case itemdata::recipe::kCraft:
            return craftItem(recipeId);
        case itemdata::recipe::kTransmute:
            return transmute(recipeId);
        case itemdata::recipe::kUpgrade:
            return upgradeItem(recipeId);
        default:
            return Outcome::kNoRecipe;
    }
}

CraftingStorage::Outcome CraftingStorage::craftItem(int recipeId) {
    // What can fail comes first: the base item, the ingredients, the new item and the cell are
    // settled before anything is removed, so a failed craft leaves the grids as they were.
    const itemdata::CraftRecipeRecord& recipe = itemdb::recipe(recipeId);
    ITM_BASE* base = findBaseItem(recipe.requiredClass);
    if (!base) return Outcome::kNoBaseItem;
    if (!hasIngredients(recipe)) return Outcome::kMissingMaterials;
    std::unique_ptr<ITM_BASE> result = LootManager::instance().createCraftedItem(recipeId, base);
    if (!result) return Outcome::kNoRecipe;
    GridCell cell;
    // The cell must be noted while the base item still lies in the grid, because the result goes
    // into the same place.
    if (!workGrid.findItemCell(*base, cell)) return Outcome::kNoBaseItem;
    // From here on the base pointer is not used again; the new item was made from it earlier.
    workGrid.removeItem(base);
    takeIngredients(recipe);
    // The result has the base item's footprint, so the cells it left take it.
    result->playSound();
    workGrid.placeItem(result, cell);
    return Outcome::kDone;
}

CraftingStorage::Outcome CraftingStorage::transmute(int recipeId) {
    // The recipe id is also the grade to be raised, hence the check against three and not against
    // the table.
    if (recipeId < 0 || recipeId >= kTransmuteRecipes) return Outcome::kNoRecipe;
    bool enough = false;
    bool moved = false;
    for (int stone = 0; stone < kStoneCount; ++stone) {
        // Stone 2 with recipe 1 gives gem 9, which becomes gem 10. As recipeId is at most 2, the
        // next id still belongs to the same stone.
        const int gem = stone * kGradesPerStone + recipeId;
        // Whole threes: 7 gems make 2 and one is left over.
        const std::int32_t n = materialsGrid.countStackable(kMaterial, gem) / 3;
        if (n < 1) continue;
        enough = true;
        const int target = gem + 1;
        const std::int64_t room = workGrid.freeStackRoom(kMaterial, target, gemLimit(target));
        // Cut to what the bench can hold: if 2 could be made but there is room for 1, three gems
        // go and the other three stay.
        const auto k = static_cast<std::int32_t>(std::min<std::int64_t>(n, room));
        // A stone without room does not end the loop, since another stone's stacks may still have
        // some.
        if (k < 1) continue;
        materialsGrid.takeStackable(kMaterial, gem, 3 * k, gemLimit(gem));
        workGrid.addStackable(kMaterial, target, gemLimit(target), k);
        moved = true;
    }
    if (!enough) return Outcome::kMissingMaterials;
    // Three gems and no room for what they make: nothing was done, and it is said so.
    return moved ? Outcome::kDone : Outcome::kNoRoom;
}

CraftingStorage::Outcome CraftingStorage::upgradeItem(int recipeId) {
    const itemdata::CraftRecipeRecord& recipe = itemdb::recipe(recipeId);
    ITM_BASE* base = findBaseItem(recipe.requiredClass);
    if (!base) return Outcome::kNoBaseItem;
    if (!hasIngredients(recipe)) return Outcome::kMissingMaterials;
    takeIngredients(recipe);
    // The item is changed in place and keeps its cell, so nothing is removed or placed as in
    // craftItem.
    base->upgrade(itemdb::upgradedBaseId(base->baseId));
    base->playSound();
    return Outcome::kDone;
}

bool CraftingStorage::storeTakes(const MaterialList& materials) const {
    // Stacks of one material fill up before a new one is begun, so what an item gives needs,
    // per material, the cells its count leaves over after the open stacks are full.
    std::map<int, std::int64_t> needed;
    // A material listed twice is summed first; counted apart, both entries would claim the same
    // open stacks. A negative count adds nothing.
    for (const MaterialCount& m : materials) needed[m.material] += std::max(m.count, 0);
    std::int64_t cells = 0;
    for (const auto& [gem, count] : needed) {
        const std::int32_t limit = gemLimit(gem);
        // A limit below 1 means no stack can hold the material, and it would break the division
        // below.
        if (limit < 1) return false;
        // The free room includes the empty cells, so they are taken off to leave the open stacks.
        // With a limit of 20, 2 empty cells and room for 45, open is 5; a count of 30 then leaves
        // 25, rounded up to 2 cells.
        const std::int64_t open = storeGrid.freeStackRoom(kMaterial, gem, limit) -
                                  std::int64_t{storeGrid.freeCellCount()} * limit;
        const std::int64_t rest = std::max<std::int64_t>(count - open, 0);
        cells += (rest + limit - 1) / limit;
    }
    // The materials share the empty cells, so their sum has to fit and not each one alone.
    return cells <= storeGrid.freeCellCount();
}

bool CraftingStorage::salvage() {
    bool any = false;
    // The items are judged one after another: what an earlier one gave already lies in the store
    // when storeTakes looks at the next. The whole yield is checked before the first add, so no
    // item is stored in part.
    salvageGrid.salvageItems([&](const MaterialList& materials) {
        // An item that gives nothing, or more than the store holds, stays to be salvaged.
        if (materials.empty() || !storeTakes(materials)) return false;
        for (const MaterialCount& m : materials) {
            if (m.count > 0)
                storeGrid.addStackable(kMaterial, m.material, gemLimit(m.material), m.count);
        }
        any = true;
        return true;
    });
    // True as soon as one item was salvaged, even if others stayed behind.
    return any;
}

void CraftingStorage::saveRecipes(ByteBuffer& buffer) const {
    // The place comes from the save layout, not from where the cursor stood. The flags follow as
    // one byte each in id order, and loadRecipes reads them the same way.
    buffer.setCursor(savelayout::sectionOffset(savelayout::kRecipeSection));
    for (bool known : recipeKnown) buffer.writeByte(known ? 1 : 0);
}

void CraftingStorage::loadRecipes(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kRecipeSection));
    // The flags lie outside every checksum: one set past the table is damage, not a recipe.
    int pastTheTable = 0;
    // Flags past the table are read too, so that they can be counted. Each step overwrites the
    // flag in memory, so a recipe known before loading does not linger.
    for (int id = 0; id < kRecipeCount; ++id) {
        // A byte other than 1 counts as not known.
        const bool set = buffer.readByte() == 1;
        if (set && !validRecipe(id)) ++pastTheTable;
        recipeKnown[std::size_t(id)] = set && validRecipe(id);
    }
    if (pastTheTable > 0) {
        Log::writeLine("LOAD: Recipe flags set past the recipe table, not read: " +
                       std::to_string(pastTheTable) + ".");
    }
}
