// What the quest log's steps do beyond its records: the sound of a step and the drop of a
// reward. The game installs its own at start; without one the steps are silent and drop nothing.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"
#include "hero/QuestSteps.h"

class QuestLogEffects {
  public:
    virtual ~QuestLogEffects() = default;
    static QuestLogEffects* installed();
    static void install(QuestLogEffects* effects);

    virtual void playStep(const QuestStepSound& sound, std::int32_t heroClass) = 0;
    // The loot manager's reward near the position; false when nothing dropped.
    virtual bool dropReward(TilePoint position, std::int32_t rewardCode, std::int32_t variant) = 0;
};
