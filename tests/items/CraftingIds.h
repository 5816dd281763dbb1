// The recipes and crafting materials the crafting tests use, by their ids in the recipe and gem
// tables.
#pragma once

namespace craftingid {

// Recipes.
inline constexpr int kTransmuteFlawed = 0;
inline constexpr int kUpgradeMagicArmour = 3;
inline constexpr int kWarriorsWeapon = 13;  // a melee weapon and six materials
inline constexpr int kWarriorsRing = 14;
inline constexpr int kDisciplesStaff = 117;
inline constexpr int kBlazingArmour = 141;

// Materials.
inline constexpr int kFlawedAmethyst = 0, kAmethyst = 1, kFlawedTopaz = 4, kTopaz = 5,
                     kFlawedSapphire = 8, kFlawlessSapphire = 10, kFlawedEmerald = 12,
                     kFlawedRuby = 16, kRuby = 17, kFlawedDiamond = 20;
inline constexpr int kSilverOil = 24, kCrimsonOil = 26, kAzureOil = 27, kArcaneToken = 28,
                     kSymbolOfPower = 29;
// The equip location of every material, the kind its stacks go by.
inline constexpr int kMaterialLocation = 14;

}  // namespace craftingid
