// The sounds of the quests' advance and completion steps; every quest not listed is silent.
#include "hero/QuestSteps.h"

namespace {

// Maps a quest id to the sounds of its advance and completion steps through a small table, with
// silence for quests that have no row.
struct QuestStepSounds {
    std::int32_t quest;
    QuestStepSound advance;
    QuestStepSound complete;
};

constexpr QuestStepSound kSilentStep{};
constexpr QuestStepSound stepSpeech(std::int32_t id) {
    return {QuestStepSound::HeroSpeech, id};
}
constexpr QuestStepSound stepEffect(std::int32_t id) {
    return {QuestStepSound::Effect, id};
}

// Speech and effect ids are separate numberings: quest 5 completes with speech 61, while quest 13
// advances with effect 61.
constexpr QuestStepSounds kQuestStepSounds[] = {
    {3, kSilentStep, stepSpeech(80)},     {4, stepSpeech(82), kSilentStep},
    {5, kSilentStep, stepSpeech(61)},     {9, stepSpeech(87), kSilentStep},
    {12, kSilentStep, stepSpeech(62)},    {13, stepEffect(61), kSilentStep},
    {14, stepSpeech(81), stepEffect(61)}, {17, kSilentStep, stepSpeech(9)},
    {18, stepSpeech(89), kSilentStep},    {20, stepSpeech(84), kSilentStep},
    {21, stepEffect(61), kSilentStep},
};

}  // namespace

QuestStepSound questStepSound(std::int32_t questId, bool completion) {
    // The first matching row wins, so each quest needs a single row holding both steps.
    for (const QuestStepSounds& row : kQuestStepSounds) {
        if (row.quest == questId) return completion ? row.complete : row.advance;
    }
    return kSilentStep;
}
