// Gharbad's talks, his quest and his turn to hostility.
#include "actors/GharbadMonster.h"

#include "actors/MonsterServices.h"
#include "actors/MonsterStats.h"
#include "common/Geometry.h"
#include "hero/Player.h"
#include "hero/QuestLog.h"
#include "world/Level.h"
#include "world/TileGrid.h"
#include "world/World.h"

namespace {

// These are masks into the quest's state word. They are tested with &, so other bits set beside
// them do not matter.
constexpr std::int32_t kGharbadQuestAvailable = 0x02;
constexpr std::int32_t kGharbadQuestStarted = 0x04;
// The quest journal names the place of the hero's reward.
constexpr std::int32_t kRewardReportPlace = 3;

QuestLog& gharbadQuests() {
    return Player::instance().quests;
}

}  // namespace

GharbadMonster::GharbadMonster(std::int32_t type, TilePoint cell) : FleshClanMonster(type, cell) {
    abilities |= actors::ability::Haste;
    // Bit 1 keeps placement from adding random abilities on the first difficulty.
    if (difficulty() == 0) abilities |= 1;
}

void GharbadMonster::onPlaced() {
    if (talkState != kHostile) {
        // Out of the target map no blow or missile reaches it while it talks.
        if (world_) world_->unregisterTarget(entityRef());
        kindFlags |= actors::kindflag::Talking;
    }
    if (grid_) grid_->markCellOccupied(location.x, location.y);
    standIdle();
}

// While it talks it only turns toward its target and returns true, so the turn counts as used and
// the flesh clan's attack never runs. Once hostile, the base decides.
bool GharbadMonster::tryMelee(std::int32_t& standMs) {
    if (talkState == kHostile) return FleshClanMonster::tryMelee(standMs);
    if (target) facing = directionBetween(target->cell(), location);
    return true;
}

bool GharbadMonster::tryApproach(std::int32_t& standMs) {
    if (talkState == kHostile) return FleshClanMonster::tryApproach(standMs);
    return true;
}

void GharbadMonster::alertNeighbours() {
    playOwnSound(3);
}

// Refusing when hostile keeps the talk states from being entered again after the last talk.
bool GharbadMonster::interact(MapHero& hero) {
    if (talkState == kHostile) return false;
    MonsterServices::current().openSpeechDialog(*this);
    takeTarget(&hero);
    return true;
}

std::int32_t GharbadMonster::textNumber() const {
    switch (talkState) {
        case 0:
            return 2;
        case 1:
            return 4;
        case 2:
        case 3:
            return 3;
        default:
            return 5;
    }
}

// Each ended talk moves the state on: 0 to 1, 2 to 3 with the loot, 4 to hostile. The steps 1 to 2
// and 3 to 4 belong to the timer in updateKind.
void GharbadMonster::onTalkEnded() {
    QuestLog& quests = gharbadQuests();
    switch (talkState) {
        case 0:
            if (quests.quest(kQuest).state & kGharbadQuestAvailable) {
                // Starting never lowers a quest that has gone further.
                quests.start(kQuest);
                talkTimer = kWaitMs;
            }
            talkState = 1;
            break;
        case 1:
        case 3:
            // Talking during a wait prolongs it: with 12000 ms left, another talk makes it 22000.
            talkTimer += kLongerWaitMs;
            break;
        case 2: {
            const std::int32_t mapValue =
                level_ ? static_cast<std::int32_t>(level_->levelValue) : 0;
            // The loot falls once, because the state leaves 2 in this same call and nothing leads
            // back to it.
            MonsterServices::current().dropUniqueMonsterLoot(
                location, actors::monsterTreasureLevel(statSource()), mapValue, 1, 0);
            quests.setPlaceKind1(kQuest, kRewardReportPlace);
            talkTimer = kWaitMs;
            talkState = 3;
            break;
        }
        default:
            talkState = kHostile;
            // Undoes what onPlaced did for a talker. The count check avoids registering the same
            // key twice.
            if (world_ && world_->targets().count(EntityKey(entityRef())) == 0) {
                world_->registerTarget(entityRef(), this);
            }
            kindFlags &= ~actors::kindflag::Talking;
            break;
    }
}

// A timer of 0 means nothing is pending. With 20 ms left, a tick of 50 gives -30: the state moves
// on and the timer returns to 0, so the overshoot is not carried over.
void GharbadMonster::updateKind(std::int32_t ms) {
    if (talkTimer <= 0) return;
    talkTimer -= ms;
    if (talkTimer > 0) return;
    if (talkState == 1) {
        talkState = 2;
    } else if (talkState == 3) {
        talkState = 4;
    }
    talkTimer = 0;
}

// With the quest started, the quest item replaces the ordinary loot; otherwise the base drops as
// for any monster.
void GharbadMonster::dropLoot() {
    QuestLog& quests = gharbadQuests();
    if (quests.quest(kQuest).state & kGharbadQuestStarted) {
        quests.complete(kQuest);
        MonsterServices::current().giveQuestItem(location, kQuest);
        return;
    }
    Monster::dropLoot();
}
