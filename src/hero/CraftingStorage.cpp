// Known recipes in the character file (the grids are saved by the save manager as sections).
#include "hero/CraftingStorage.h"

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"

void CraftingStorage::saveRecipes(ByteBuffer& buffer) const {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kRecipeSection));
    for (bool known : recipeKnown) buffer.writeByte(known ? 1 : 0);
}

void CraftingStorage::loadRecipes(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kRecipeSection));
    for (bool& known : recipeKnown) known = buffer.readByte() != 0;
}
