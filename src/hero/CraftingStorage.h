// The hero's crafting bench: four item grids and the recipes the hero knows.
#pragma once
#include <array>

#include "hero/ItemGrid.h"

class ByteBuffer;

class CraftingStorage {
public:
    static constexpr int kRecipeCount = 1000;

    virtual ~CraftingStorage() = default;

    ItemGrid workGrid{3, 2};
    ItemGrid materialsGrid{3, 6};
    ItemGrid salvageGrid{4, 10};
    ItemGrid storeGrid{4, 10};
    std::array<bool, kRecipeCount> recipeKnown{};

    // One byte per recipe id; any non-zero byte reads as known.
    virtual void saveRecipes(ByteBuffer& buffer) const;
    virtual void loadRecipes(ByteBuffer& buffer);
};
