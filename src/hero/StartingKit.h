// The kit a new hero of each class starts with: two potions in the belt, its weapon (and shield),
// a club in the warrior's backpack and a hundred gold.
#pragma once
#include <cstdint>

class CharacterStats;
class PlayerInventory;

void giveStartingKit(PlayerInventory& inventory, CharacterStats& stats, std::int32_t heroClass);
