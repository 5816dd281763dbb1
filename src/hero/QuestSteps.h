// What a quest's advance and completion steps sound like: a line of the hero's speech, a misc
// effect, or nothing.
#pragma once
#include <cstdint>

struct QuestStepSound {
    enum Kind { Nothing, HeroSpeech, Effect };
    Kind kind = Nothing;
    std::int32_t id = 0;
};

// The sound of quest id's advance (completion false) or completion step.
QuestStepSound questStepSound(std::int32_t questId, bool completion);
