// The quest steps' sounds and rewards of the running program.
#include "app/wiring/GameQuestEffects.h"

#include "audio/SoundSet.h"
#include "items/LootManager.h"

// Passes a quest step's sound to the shared sound set and its reward to the loot manager, keeping
// no state of its own between calls.
GameQuestEffects& GameQuestEffects::instance() {
    static GameQuestEffects effects;
    return effects;
}

// Speech also needs the hero's class; a kind other than these two plays nothing.
void GameQuestEffects::playStep(const QuestStepSound& sound, std::int32_t heroClass) {
    SoundSet& set = SoundSet::globalInstance();
    if (sound.kind == QuestStepSound::HeroSpeech) set.playHeroSpeech(sound.id, heroClass);
    if (sound.kind == QuestStepSound::Effect) set.playMisc(sound.id, 1.0f, false, 0.0f, 0.0f);
}

// The loot manager takes the variant first and the reward code last, the reverse of this
// signature.
bool GameQuestEffects::dropReward(TilePoint position, std::int32_t rewardCode,
                                  std::int32_t variant) {
    return LootManager::instance().dropRewardItem(variant, position, rewardCode);
}
