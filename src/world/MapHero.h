// The hero as the world and its level know it: drawn, picked and hit on the map, standing on
// the grid of the level it is bound to, and the quests the level's own events read and move on.
#pragma once
#include <cstdint>

#include "world/Entity.h"
#include "world/HitTarget.h"

class TileGrid;

class MapHero : public Entity, public HoverTarget, public HitTarget {
  public:
    ~MapHero() override = default;

    TilePoint cell() const override = 0;

    // The grid of the level the hero stands on while bound to one; null when it leaves.
    virtual void standOn(TileGrid* grid) = 0;
    virtual TileGrid* standingGrid() const = 0;

    // The quests of the current difficulty: their state bits and first counter, read as an
    // empty record outside the quest table.
    virtual std::int32_t questState(std::int32_t quest) const = 0;
    virtual std::int32_t questCounter(std::int32_t quest) const = 0;
    virtual void advanceQuest(std::int32_t quest) = 0;
    virtual void completeQuest(std::int32_t quest) = 0;
    // The level and place the quest's report names.
    virtual void setQuestReport(std::int32_t quest, std::int32_t level, std::int32_t place) = 0;
};
