// The builders of the levels of a game: random levels from the dungeon generator, fixed ones
// (the town, the quest levels) from the level cache. A level whose map cannot be made, or
// whose tables do not read, is refused with a log line naming the file at fault, and the game
// manager goes elsewhere.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/wiring/GameLevelServices.h"
#include "dungeon/LevelCache.h"
#include "ports/ManagerPorts.h"

class LevelMap;

class GameLevelBuilders : public LevelBuilders {
  public:
    LevelBuild buildRandom(std::int32_t builderIndex, std::int32_t levelNumber,
                           std::int32_t difficulty) override;
    LevelBuild buildFixed(std::int32_t levelNumber, std::int32_t difficulty) override;
    bool hasRandomBuilder(std::int32_t builderIndex) const override;
    bool hasFixedBuilder(std::int32_t levelNumber) const override;
    void clearFixedCache() override;
    void bindTownPortals(PlayLevel& town) override;
    void closeTownPortal(std::int32_t ownerId) override;

  protected:
    // The fixed level's map, kept by the cache until it is cleared; none when no fixed
    // builder makes that number.
    virtual LevelMap* fixedMap(std::int32_t levelNumber, std::int32_t difficulty);
    // What the levels built here ask of the game; the program's own services by default.
    virtual LevelServices& services();

  private:
    LevelBuild refuseOnError(std::int32_t levelNumber,
                             const std::function<std::unique_ptr<PlayLevel>()>& build);
    std::unique_ptr<PlayLevel> levelOf(LevelMap* map, std::int32_t levelNumber,
                                       std::int32_t difficulty);

    // The fixed levels' maps, read from the resource manager's layouts.
    LevelCache cache_;
};
