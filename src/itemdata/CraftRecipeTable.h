// The recipes the hero learns and uses at the crafting storage. A recipe id is its row.
#pragma once
#include <cstdint>

#include "itemdata/GemTable.h"

namespace itemdata {

struct CraftRecipeRecord {
    std::int32_t id;  // equal to the row
    const char* name;
    std::int16_t prefixIds[3];  // affixes a crafted result always gets; -1 none
    std::int16_t suffixIds[3];
    std::int32_t ingredients[6];  // count in the high 16 bits, gem id in the low 16 bits
    std::int8_t kind;             // 0 craft, 1 transmute gems, 2 upgrade
    std::int32_t requiredClass;   // 0..30; its label is item text 64 + requiredClass
    std::int8_t grade;            // lowest difficulty at which the random recipe pick may choose it
    std::int8_t level;            // -1 (stored 255) for recipes never picked at random
    std::int32_t sheetKind;       // 3: recipe items use base 237, otherwise base 241
    std::int32_t price;           // value of a recipe item
    std::int32_t appearanceVariant;
};

// The last row ("RECIPE END") closes the table and is no recipe: ids 0..177 exist in the game.
constexpr int kCraftRecipeTableRows = 179;
constexpr int kCraftRecipeCount = 178;

namespace recipe {
constexpr int kCraft = 0, kTransmute = 1, kUpgrade = 2;
constexpr int kNoItemClass = 30;  // the transmutes work on no item
}  // namespace recipe

constexpr std::int32_t makeIngredient(int count, int gemId) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(count) << 16) |
                                     (static_cast<std::uint32_t>(gemId) & 0xffffu));
}
constexpr int ingredientCount(std::int32_t word) {
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(word) >> 16);
}
constexpr int ingredientGem(std::int32_t word) {
    return static_cast<std::int16_t>(static_cast<std::uint32_t>(word) & 0xffffu);
}
// A slot whose count is below 1 is empty, whatever gem it names.
constexpr bool ingredientEmpty(std::int32_t word) {
    return ingredientCount(word) < 1;
}

namespace detail {
extern const CraftRecipeRecord kCraftRecipes[kCraftRecipeTableRows];
}  // namespace detail

// The recipe of that id (its row). Callers pass ids taken from the tables; an id outside 0..177
// reads the closing row, which names no affix, ingredient or item.
const CraftRecipeRecord& craftRecipe(int id);
// The item base of a recipe item of this recipe: 237 for sheet kind 3, 241 otherwise.
int recipeSheetBase(int id);

}  // namespace itemdata
