// What the quest items ask of the hero's quest log: the current difficulty's quest states,
// stages and items, and the steps that move a quest on. The hero's quest log answers.
#pragma once
#include <cstdint>

class ItemQuests {
  public:
    virtual ~ItemQuests() = default;

    virtual std::int32_t questStateOf(std::int32_t quest) const = 0;
    virtual std::int32_t questStageOf(std::int32_t quest) const = 0;
    virtual void setQuestStageOf(std::int32_t quest, std::int32_t stage) = 0;
    // The entity id of the quest's item.
    virtual void setQuestExtraOf(std::int32_t quest, std::int32_t extra) = 0;
    virtual void startQuest(std::int32_t quest) = 0;
    virtual void advanceQuestStep(std::int32_t quest) = 0;
    virtual void completeQuestStep(std::int32_t quest) = 0;
    // Stores the line {place, level} with the first kind.
    virtual void setQuestLine(std::int32_t quest, std::int32_t level, std::int32_t place) = 0;
    // Stores the quest's line as the quest table places it.
    virtual void storeTablePlace(std::int32_t quest) = 0;
};
