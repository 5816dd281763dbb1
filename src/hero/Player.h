// The hero: the one process-wide player character.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/base/TilePoint.h"
#include "hero/CharacterStats.h"
#include "hero/CraftingStorage.h"
#include "hero/ItemGrid.h"
#include "hero/PlayerInventory.h"
#include "hero/PlayerPresence.h"
#include "hero/QuestLog.h"
#include "hero/WaypointList.h"
#include "world/PlayerCommand.h"

class PlayLevel;
class TileGrid;

// Told of the hero's events (kind, value).
class PlayerObserver {
public:
    virtual ~PlayerObserver() = default;
    virtual void onPlayerEvent(std::int32_t kind, std::int32_t value) = 0;
};

class Player {
public:
    static constexpr int kSharedStashPageCount = 10;
    static constexpr int kPrivateStashPageCount = 50;
    static constexpr int kStashPageRows = 10;
    static constexpr int kStashPageColumns = 10;

    static constexpr std::int32_t kDeadState = 10;
    static constexpr std::int32_t kAutoSaveMs = 30000;

    // Created on first use; every hero takes its entity id from the entity counter.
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

    struct Code {
        std::int32_t heroCode;
        std::int32_t slot;
    };
    // A fresh hero: codes 1..6 a new hero of class code - 1, 7..12 a saved hero of class
    // code - 7 whose data comes from its slot at the first save.
    void setUp(const std::string& heroName, Code code);
    // Binds the hero to the level, puts it on the arrival cell and saves it.
    void enterLevel(PlayLevel* level, TilePoint arrival);
    // Forgets the level.
    void leaveLevel();
    // Once per playing tick: counts down the timers and saves every 30 s.
    void update();

    void addObserver(PlayerObserver* observer);
    void removeObserver(PlayerObserver* observer);
    void notifyObservers(std::int32_t kind, std::int32_t value);

    // A walk of one cell in a stepPoint direction, then the speech line (-1: none).
    void queueWalkAndSpeak(std::int32_t direction, std::int32_t speechId);
    void restoreLife();
    // The revival in town: life restored, death state and command queue cleared.
    void revive();
    bool isAlive() const { return actionState != kDeadState; }
    // Puts the hero on a cell, its pixel position on the cell, the listener and the camera
    // there.
    void placeAt(TilePoint cell);
    // The camera on the hero: the hero stands 64 pixels above the canvas centre.
    void centreCamera();

    // What the character file and the shared stash file hold of the hero.
    CharacterStats stats;
    QuestLog quests;
    WaypointList waypoints;
    PlayerInventory inventory;
    CraftingStorage crafting;
    std::vector<ItemGrid> sharedStash = stashPages(kSharedStashPageCount);
    std::vector<ItemGrid> privateStash = stashPages(kPrivateStashPageCount);
    std::int16_t townWalkIncrease = 0;  // percent, 0..100

    std::int32_t entityId = 0;
    PlayLevel* level = nullptr;
    TilePoint cell;
    TilePoint previousCell;
    std::int32_t pixelX = 0;  // its cell's screen position + (32, 16)
    std::int32_t pixelY = 0;
    std::int32_t direction = 0;
    double maxLife = 1;
    std::int32_t actionState = 0;  // 10: dead
    bool dead = false;
    bool revived = false;
    std::int32_t deathTimer = 0;
    std::int32_t chillTimer = 0;
    std::int32_t movementMode = 0;
    std::int32_t movementStep = 0;
    std::int32_t saveTimer = 0;
    std::deque<PlayerCommand> commands;
    // The grid of the level the hero stands on, while bound to one.
    TileGrid* grid = nullptr;
    // The hero on the map: drawn, picked and hit through these.
    PlayerPresence presence{*this};

protected:
    Player();

    // A new hero's first save starts with its class's starting items.
    virtual void giveStartingItems() {}

private:
    static std::vector<ItemGrid> stashPages(int count);
    std::vector<PlayerObserver*> observers_;
};
