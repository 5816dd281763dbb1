// The hero: the one process-wide player character.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hero/CharacterStats.h"
#include "hero/CraftingStorage.h"
#include "hero/ItemGrid.h"
#include "hero/PlayerInventory.h"
#include "hero/QuestLog.h"
#include "hero/WaypointList.h"

class Player {
public:
    static constexpr int kSharedStashPageCount = 10;
    static constexpr int kPrivateStashPageCount = 50;
    static constexpr int kStashPageRows = 10;
    static constexpr int kStashPageColumns = 10;

    // Created on first use.
    static Player& instance();
    virtual ~Player() = default;

    // 0 loaded, 1..6 a new hero of class code - 1, 7..12 a saved hero of class code - 7.
    std::int32_t heroCode = 0;
    std::int32_t slot = -1;
    std::int32_t heroClass = 0;  // 0..5
    std::string name;

    // Saves by the hero code: 0 a full save; 1..6 (a new hero) the starting items, its
    // own slot claimed and a character-only save; 7..12 its slot selected and loaded.
    // The hero code is 0 afterwards. False when nothing could be saved or loaded.
    bool save();

    // What the character file and the shared stash file hold of the hero.
    CharacterStats stats;
    QuestLog quests;
    WaypointList waypoints;
    PlayerInventory inventory;
    CraftingStorage crafting;
    std::vector<ItemGrid> sharedStash = stashPages(kSharedStashPageCount);
    std::vector<ItemGrid> privateStash = stashPages(kPrivateStashPageCount);
    std::int16_t townWalkIncrease = 0;  // percent, 0..100

protected:
    Player() = default;

    // A new hero's first save starts with its class's starting items.
    virtual void giveStartingItems() {}

private:
    static std::vector<ItemGrid> stashPages(int count);
};
