// The quest log's steps in the running program: their sounds through the interface sound set,
// their rewards from the loot manager.
#pragma once
#include "hero/QuestLogEffects.h"

class GameQuestEffects : public QuestLogEffects {
  public:
    static GameQuestEffects& instance();
    void playStep(const QuestStepSound& sound, std::int32_t heroClass) override;
    bool dropReward(TilePoint position, std::int32_t rewardCode, std::int32_t variant) override;
};
