// The slain hero's and the mushroom patch's finds through the hero's quest log.
#include "actors/QuestFindObject.h"

#include "actors/ObjectServices.h"
#include "common/Random.h"
#include "hero/Player.h"

namespace {

// A quest's started bit in the quest log.
constexpr std::int32_t kQuestStartedBit = 4;
constexpr std::int32_t kMushroomVariant = 2;
constexpr std::int32_t kMushroomQuestItem = 30;
constexpr double kRewardLevelFactor = 1.33;

}  // namespace

void SlainHeroObject::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    frame = crt::rand() % 8;
    state = 0;
    bound = true;
}

bool SlainHeroObject::operate(MapHero*) {
    if (state != 0) return false;
    ObjectServices& services = ObjectServices::current();
    QuestLog& quests = Player::instance().quests;
    if (quests.isDone(kQuest)) {
        if (services.drop(ObjectDrop::ItemOrGold, location, levelValue(), 1) == 0) return false;
        state = 1;
        return true;
    }
    // The quest's reward lies with him the first time, a little above the level's items.
    const auto rewardLevel = static_cast<std::int32_t>(levelValue() * kRewardLevelFactor);
    if (!quests.giveRewardItem(location, kQuest, rewardLevel)) return false;
    state = 1;
    quests.complete(kQuest);
    return true;
}

void MushroomPatchObject::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    state = 0;
    frame = 0;
    bound = true;
}

bool MushroomPatchObject::operate(MapHero*) {
    if (state != 0) return false;
    ObjectServices& services = ObjectServices::current();
    const QuestRecord quest = Player::instance().quests.quest(kQuest);
    if ((quest.state & kQuestStartedBit) != 0 && quest.stage == kMushroomVariant) {
        if (services.drop(ObjectDrop::QuestItem, location, kMushroomQuestItem, 0) == 0)
            return false;
        ++frame;
        state = 1;
        return true;
    }
    services.playHeroSpeech(kRefusalSpeech);
    return false;
}

void MushroomPatchObject::reset() {
    state = 0;
    frame = 0;
}
