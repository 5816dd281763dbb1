// The hero's crafting bench: four item grids (the work slot, the materials in use, the items
// waiting to be salvaged and the store of salvaged materials) and the recipes the hero knows,
// with listing, describing and carrying out a recipe and salvaging.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hero/ItemGrid.h"
#include "itemdata/CraftRecipeTable.h"

class ByteBuffer;
class ItemGridOwner;

class CraftingStorage {
  public:
    static constexpr int kRecipeCount = 1000;
    static constexpr const char* kNoRecipeName = "NO DATA";

    virtual ~CraftingStorage() = default;

    ItemGrid workGrid{3, 2};
    ItemGrid materialsGrid{3, 6};
    ItemGrid salvageGrid{4, 10};
    ItemGrid storeGrid{4, 10};
    std::array<bool, kRecipeCount> recipeKnown{};

    // The hero whose stats the grids' requirement tests read.
    void setOwner(ItemGridOwner* owner);
    // Empties the grids and forgets every recipe.
    void clear();

    // Appends the known recipe ids in ascending order; answers how many there are.
    int knownRecipes(std::vector<std::uint16_t>& out) const;
    // Only the recipe table's ids can be known.
    bool knows(int recipeId) const;
    void learn(int recipeId);
    // "NO DATA" for an id no recipe has.
    static std::string recipeName(int recipeId);
    // The recipe's text lines with their colour markup, appended; answers how many.
    int recipeDescription(std::vector<std::string>& lines, int recipeId) const;
    // The first item of the work grid, row by row, that a recipe of the required class works
    // on; null when none does or for the class that takes no item.
    ITM_BASE* findBaseItem(int requiredClass) const;
    // What carrying out a recipe came to. Every outcome but kDone changes nothing.
    enum class Outcome { kDone, kNoRecipe, kNoBaseItem, kMissingMaterials, kNoRoom };
    Outcome carryOut(int recipeId);
    // carryOut, true when done.
    bool craft(int recipeId) { return carryOut(recipeId) == Outcome::kDone; }
    // Breaks the salvage grid's magic, rare, crafted, set and unique items down into materials
    // in the store grid; true when any material resulted.
    bool salvage();

    // One byte per recipe id, 1 for known.
    virtual void saveRecipes(ByteBuffer& buffer) const;
    // Only a byte 1 reads as known, and only for a recipe of the table.
    virtual void loadRecipes(ByteBuffer& buffer);

  private:
    bool hasIngredients(const itemdata::CraftRecipeRecord& recipe) const;
    void takeIngredients(const itemdata::CraftRecipeRecord& recipe);
    Outcome craftItem(int recipeId);
    Outcome transmute(int recipeId);
    Outcome upgradeItem(int recipeId);
    // Whether the store grid takes all of an item's salvage at once.
    bool storeTakes(const MaterialList& materials) const;
};

namespace crafting {
// Whether an item passes the test of a recipe's required class (0 to 29; 30 takes no item).
bool passesClassTest(const ITM_BASE& item, int requiredClass);
}  // namespace crafting
