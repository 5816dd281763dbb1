// The talking Fallen: untargetable while it talks, its sign's quest, and its turn to a fight.
#include "actors/SnotspilMonster.h"

#include "common/Geometry.h"
#include "common/Log.h"
#include "hero/Player.h"
#include "hero/QuestLog.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/World.h"

namespace {

MonsterSpeechHost* installedMonsterSpeechHost = nullptr;

// Its line while the quest is to be asked for, while it waits for the sign, and the last.
constexpr std::int32_t kFirstLine = 13, kWaitingLine = 14, kLastLine = 15;
constexpr std::int32_t kSpecialSound = 3;

QuestLog& signQuests() {
    return Player::instance().quests;
}

}  // namespace

MonsterSpeechHost* MonsterSpeechHost::installed() {
    return installedMonsterSpeechHost;
}

void MonsterSpeechHost::install(MonsterSpeechHost* host) {
    installedMonsterSpeechHost = host;
}

bool MonsterSpeechHost::speakOrEnd(SpeechSource& source) {
    if (installedMonsterSpeechHost) {
        installedMonsterSpeechHost->speak(source);
        return true;
    }
    source.onTalkEnded();
    return false;
}

SnotspilMonster::SnotspilMonster(std::int32_t type, TilePoint cell) : FallenMonster(type, cell) {
    lastMove = 8;
    mood = kCalm;
    fleeSteps = 0;
    boldTimer = 0;
    // Bit 1 keeps placement from adding random abilities on normal.
    if (difficulty() == 0) abilities |= 1;
}

std::int32_t SnotspilMonster::textNumber() const {
    if (talkState == kNotMet) return kFirstLine;
    if (talkState == kAsked) return kWaitingLine;
    return kLastLine;
}

void SnotspilMonster::fireLevelEvent(std::int32_t id) {
    if (level_ && level_->events()) level_->events()->fire(id);
}

void SnotspilMonster::onPlaced() {
    // Out of the world's target map: the hero's attacks and the monsters' searches pass it by.
    if (world_) world_->unregisterTarget(entityRef());
    kindFlags |= actors::kindflag::Talking;
    if (signQuests().isDone(kSignQuest)) {
        talkState = kReady;
        onTalkEnded();
    }
    standIdle();
}

bool SnotspilMonster::tryMelee(std::int32_t& standMs) {
    if (talkState == kHostile) {
        alertNeighbours();
        return FallenMonster::tryMelee(standMs);
    }
    // While it talks it only turns toward its target.
    if (target) facing = directionBetween(target->cell(), location);
    return true;
}

bool SnotspilMonster::tryApproach(std::int32_t& standMs) {
    return talkState == kHostile ? FallenMonster::tryApproach(standMs) : true;
}

bool SnotspilMonster::tryThirdAction(std::int32_t& standMs) {
    return talkState == kHostile ? FallenMonster::tryThirdAction(standMs) : true;
}

void SnotspilMonster::alertNeighbours() {
    if (!eventPending) return;
    fireLevelEvent(kAlertEvent);
    playOwnSound(kSpecialSound);
    eventPending = 0;
}

void SnotspilMonster::dropLoot() {
    fireLevelEvent(kDeathEvent);
    Monster::dropLoot();
}

bool SnotspilMonster::interact(MapHero&) {
    QuestLog& quests = signQuests();
    if (quests.isAdvanced(kSignQuest)) {
        // The sign handed over leaves the hero for good.
        if (Player::instance().handOverItem(quests.extra(kSignQuest))) {
            quests.complete(kSignQuest);
            talkState = kReady;
        }
    } else if (quests.isDone(kSignQuest)) {
        talkState = kReady;
        onTalkEnded();
        return true;
    }
    openDialog();
    return true;
}

void SnotspilMonster::openDialog() {
    Log::writeLine("MONSTER: the talking Fallen says line " + std::to_string(textNumber()) + ".");
    if (MonsterSpeechHost* host = MonsterSpeechHost::installed()) host->speak(*this);
}

void SnotspilMonster::onTalkEnded() {
    switch (talkState) {
        case kNotMet: {
            QuestLog& quests = signQuests();
            if (quests.isAvailable(kSignQuest)) {
                quests.start(kSignQuest);
                quests.setPlaceKind1(kSignQuest, kFirstLine);
            }
            talkState = kAsked;
            return;
        }
        case kAsked:
            return;
        default:
            // It turns on the hero: a target again, no longer talking.
            talkFlag = 0;
            if (world_) world_->registerTarget(entityRef(), this);
            kindFlags &= ~actors::kindflag::Talking;
            talkState = kHostile;
            Log::writeLine("MONSTER: the talking Fallen turns hostile.");
            return;
    }
}
