// The sounds of the quests' advance and completion steps; every quest not listed is silent.
#include "hero/QuestSteps.h"

namespace {

struct QuestStepSounds {
    std::int32_t quest;
    QuestStepSound advance;
    QuestStepSound complete;
};

constexpr QuestStepSound kSilent{};
constexpr QuestStepSound speech(std::int32_t id) {
    return {QuestStepSound::HeroSpeech, id};
}
constexpr QuestStepSound effect(std::int32_t id) {
    return {QuestStepSound::Effect, id};
}

constexpr QuestStepSounds kQuestStepSounds[] = {
    {3, kSilent, speech(80)},     {4, speech(82), kSilent},  {5, kSilent, speech(61)},
    {9, speech(87), kSilent},     {12, kSilent, speech(62)}, {13, effect(61), kSilent},
    {14, speech(81), effect(61)}, {17, kSilent, speech(9)},  {18, speech(89), kSilent},
    {20, speech(84), kSilent},    {21, effect(61), kSilent},
};

}  // namespace

QuestStepSound questStepSound(std::int32_t questId, bool completion) {
    for (const QuestStepSounds& row : kQuestStepSounds) {
        if (row.quest == questId) return completion ? row.complete : row.advance;
    }
    return kSilent;
}
