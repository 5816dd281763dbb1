// The quest steps the town people check when a talk begins: each person's checks in their fixed
// order, the first that is due changing the hero's quests and naming the line to speak.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"

class QuestLog;

// What the steps do beyond the quest log: the hero's quest items, the rewards dropped at the
// person, the level's events, the hero's free points and the priest's leaving. The game's own
// are installed unless a test installs others.
class TownQuestServices {
  public:
    virtual ~TownQuestServices() = default;
    static TownQuestServices& current();
    // Null goes back to the game's own.
    static void install(TownQuestServices* services);

    // The item of that entity id out of the hero's backpack, equipment or belt, destroyed;
    // false when the hero does not carry it.
    virtual bool takeItem(std::int32_t itemId);
    // The loot manager's reward dropped near the cell; false when nothing dropped.
    virtual bool dropReward(TilePoint cell, std::int32_t reward, std::int32_t variant);
    virtual void fireEvent(std::int32_t eventId);
    virtual void addFreePoints(std::int32_t points);
    // Where the town person of the kind stands; false when it is not in the world.
    virtual bool findTownerCell(std::int32_t kind, TilePoint& cell);
    virtual void spawnEffect(std::int32_t kind, bool forceAnimated, TilePoint cell);
};

struct TownQuestOutcome {
    // The line to speak; -1 when no step was due.
    std::int32_t text = -1;
    // The dialog closes at once without a greeting.
    bool close = false;
    // The person leaves the town for this cell (the priest); moved only when set.
    bool moveAway = false;
    TilePoint moveTo{};
};

// Runs the first due step of the person of the kind standing at the cell. signSpoken is the
// tavern keeper's flag of the sign line, read and written.
TownQuestOutcome runTownQuestStep(std::int32_t kind, TilePoint personCell, QuestLog& quests,
                                  TownQuestServices& services, bool& signSpoken);
