// Recipe sheets: learning the recipe, the sheet's value, level and popup.
#include "items/RecipeItem.h"

#include <algorithm>

#include "common/ByteBuffer.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemUser.h"
#include "items/RequirementLines.h"

namespace {

// Keeps a recipe sheet as little more than a recipe id in the spellOrAmount word; price, level,
// name and look are read from the item database by that id when asked for. Using the sheet tests
// the hero first, then teaches the recipe, and the popup is built from the same lookups plus the
// shared requirement lines.
constexpr int kRecipeCategoryText = 30;
constexpr int kRecipeLearnText = 45;
constexpr int kRecipeKnownText = 46;
constexpr int kRecipeNameText = 59;
constexpr int kHighestLevelAsked = 50;

}  // namespace

RecipeItem::RecipeItem(std::int32_t recipeId, std::int32_t placement)
    : ITM_BASE(itemdata::recipeSheetBase(recipeId), placement) {
    spellOrAmount = recipeId;
    flags |= kIdentified;
    stampNow();
}

std::int32_t RecipeItem::colourVariantId() const {
    return itemdb::recipe(recipeId()).appearanceVariant;
}

void RecipeItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
}

// The refusals run before anything changes, so a refused sheet stays as it was; a dead hero is
// turned away without speech. True tells the caller that the sheet is spent.
bool RecipeItem::use(ItemUser& hero) {
    if (hero.isDead()) return false;
    if (levelRequirement() > requirementValue(hero, itemstat::kLevel)) {
        hero.speak(kLevelSpeech);
        return false;
    }
    if (hero.knowsRecipe(recipeId())) {
        hero.speak(kKnownSpeech);
        return false;
    }
    playSound();
    hero.learnRecipe(recipeId());
    return true;
}

std::int32_t RecipeItem::value() const {
    return itemdb::recipe(recipeId()).price;
}

std::int32_t RecipeItem::levelRequirement() const {
    if (requirementsSuspended) return 0;
    // Nine tenths of the recipe's level, fraction dropped, then capped: level 25 asks for 22,
    // level 60 gives 54 and so asks for 50.
    const auto asked = static_cast<std::int32_t>(itemdb::recipe(recipeId()).level * 0.9);
    return std::clamp(asked, 0, kHighestLevelAsked);
}

bool RecipeItem::name(std::string& out) const {
    out = formatItemText(itemTextOrEmpty(kRecipeNameText), itemdb::recipe(recipeId()).name);
    return true;
}

bool RecipeItem::categoryText(std::string& out) const {
    out = itemTextOrEmpty(kRecipeCategoryText);
    return true;
}

bool RecipeItem::describe(ItemInfoLines& lines) const {
    lines.clear();
    std::string text;
    name(text);
    lines.push_back({text, -21, tooltipNameColour()});
    const ItemUser* hero = ItemUser::active();
    // With no active hero the popup falls back to the line for a recipe not yet learned.
    if (hero && hero->knowsRecipe(recipeId())) {
        lines.push_back({itemTextOrEmpty(kRecipeKnownText), -18, 2});
    } else {
        lines.push_back({itemTextOrEmpty(kRecipeLearnText), -18, 0});
    }
    appendRequirementLines(*this, lines);
    return true;
}
