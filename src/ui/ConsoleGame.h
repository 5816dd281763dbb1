// What the console's commands reach of the game: the hero, the level in play, its renderer
// and the save files. The defaults answer as if no game were running.
#pragma once
#include <cstdint>
#include <string>

#include "common/TilePoint.h"
#include "saves/SaveProblem.h"

class ConsoleGame {
  public:
    virtual ~ConsoleGame() = default;

    virtual std::string heroName() const { return ""; }
    virtual std::int32_t heroLevel() const { return 0; }
    virtual TilePoint heroCell() const { return {}; }
    // The tile id of the hero's cell in the level's tile grid; 0 without a level.
    virtual std::int32_t heroTileId() const { return 0; }

    virtual std::int32_t monsterPower() const { return 0; }
    virtual void setMonsterPower(std::int32_t) {}

    // The debug switches of the level's path finder and of the level renderer.
    virtual void setPathDebug(bool) {}
    virtual void setDebugView(bool) {}
    virtual void setDevView(bool) {}

    // The state word (bits 2 available, 4 started, 8 advanced, 16 done) and the stage of a
    // quest 0..29 in the current difficulty.
    virtual std::int32_t questState(std::int32_t) const { return 0; }
    virtual std::int32_t questStage(std::int32_t) const { return 0; }

    // An animated map effect of the kind on cell (x, y); nothing off the level's grid (the
    // coordinates are checked before they become a cell, which would wrap them).
    virtual void spawnEffect(std::int32_t, std::int32_t, std::int32_t) {}
    // Whether the kind has a row in the effect graphics table.
    virtual bool effectKindKnown(std::int32_t) const { return false; }

    // The hero's character file: each false when nothing was written or read.
    virtual bool saveHero() { return false; }
    virtual bool loadHero() { return false; }
    // After a saveHero that answered false: what the save files found in its way (a save kept
    // waiting for its file, an earlier one that waits, a file that cannot be written); None
    // when they do not say.
    virtual SaveProblem saveFailure() const { return {}; }
    virtual void resetAttributePoints() {}
};
