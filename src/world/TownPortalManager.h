// The four town-portal slots of the run: each pairs a portal in the dungeon with its twin in
// the town and remembers where the hero comes back to.
#pragma once
#include <array>
#include <cstdint>

#include "common/Singletons.h"
#include "common/TilePoint.h"
#include "world/LevelTransitionTable.h"
#include "world/MapBlock.h"

class Level;
class World;

class TownPortalManager {
  public:
    static constexpr std::int32_t kSlotCount = 4;
    static constexpr std::int32_t kFirstRow = 71;
    static constexpr std::int32_t kFirstTransitionId = 9;

    struct Slot {
        TransitionRecord townSide{};   // leads to the town
        TransitionRecord levelSide{};  // leads back to the level the portal was opened on
        Level* level = nullptr;
        World* levelWorld = nullptr;
        World* townWorld = nullptr;
        TilePoint townCell;
        bool inUse = false;
        std::int32_t transitionId = 0;
        std::int32_t portalId = -1;
    };

    static TownPortalManager& instance();
    static TownPortalManager* existing();
    static void destroyInstance();

    // Resets the slots for a newly built town.
    void bindTown(Level& town);
    // The levels of the run are gone: no town and free slots until the next town is bound.
    void forgetLevels();
    // The slot of the id, else the first free one given the id; null when all four hold others.
    Slot* findSlot(std::int32_t portalId);
    // Opens the pair for the id; false when no slot is free.
    bool open(std::int32_t portalId, Level& level, TilePoint cell);
    // The dungeon portal starts closing, the town one goes; false when no slot has the id.
    bool close(std::int32_t portalId);

    const Slot& slot(std::int32_t index) const { return slots_[index]; }
    Level* town() const { return town_; }

  private:
    friend class singletons::Holder<TownPortalManager>;
    TownPortalManager();
    void resetSlots();

    std::array<Slot, kSlotCount> slots_;
    Level* town_ = nullptr;
};
