// The talking town people: idle variation, talk, the wounded townsman and the quest marker.
#include "actors/TalkingTowner.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "actors/TownerServices.h"
#include "actors/TownerTypes.h"
#include "common/Geometry.h"
#include "common/Log.h"
#include "common/Random.h"
#include "hero/Player.h"

namespace {

// Bits of a quest's state, tested as masks.
constexpr std::int32_t kAvailable = 0x02;
constexpr std::int32_t kStarted = 0x04;
constexpr std::int32_t kAdvanced = 0x08;
constexpr std::int32_t kDone = 0x10;
// The quest the wounded townsman hands out.
constexpr std::int32_t kTownsmanQuest = 3;

QuestRecord questOf(std::int32_t id) {
    return Player::instance().quests.quest(id);
}

bool has(std::int32_t id, std::int32_t bits) {
    return (questOf(id).state & bits) != 0;
}

// Compares the stage alone; the state bits are not looked at, so callers that need the quest
// started test that separately.
bool variantIs(std::int32_t id, std::initializer_list<std::int32_t> variants) {
    const std::int32_t v = questOf(id).stage;
    for (std::int32_t w : variants)
        if (v == w) return true;
    return false;
}

}  // namespace

TalkingTowner::TalkingTowner(TilePoint cell, std::int32_t townerType) : Towner(cell, townerType) {
    if (towners::hasIdleVariation(type)) flags |= kIdleVariation;
}

// The frame count is read afresh for either mode, because a playing idle variation leaves a
// shortened one behind. The floor of 1 keeps a type without frames from giving an empty loop.
void TalkingTowner::setMode(std::int32_t m) {
    mode = m;
    if (m == kStanding) {
        frame = startFrame;
        frameCount = std::max(1, standingFrames());
    } else {
        frame = 0;
        frameCount = std::max(1, walkingFrames());
        frameTime = 0;
    }
    frameMs = frameTimeOf(m);
}

// Advances one frame at most per call and drops the time left over. A slain person stays frozen on
// its frame.
void TalkingTowner::animate(std::int32_t ms) {
    if (slain) return;
    frameTime += ms;
    if (frameTime <= frameMs) return;
    frameTime = 0;
    if (mode == kWalking) {
        if (++frame >= frameCount) setMode(kStanding);
        return;
    }
    const towners::IdleVariation& idle = towners::idleVariation(type);
    // With trigger 10 and start 4, say, a winning roll at frame 10 steps to 9 and runs down to 4.
    // There the flag is cleared, the full loop is restored and the frame goes on to 5, so it
    // climbs to 10 again and meets a new roll.
    if (flags & kIdleBackwards) {
        if (frame > startFrame) {
            --frame;
            return;
        }
        flags &= ~kIdleBackwards;
        startFrame = 0;
        ++frame;
        frameCount = std::max(1, standingFrames());
        return;
    }
    // The roll, 0 to 99, is made each time the forward loop is due to leave the trigger frame; a
    // losing one simply plays on.
    if ((flags & kIdleVariation) && frame == idle.trigger) {
        const std::int32_t roll = crt::rand() % 100;
        if (towners::idleRollPlays(roll, idle.chance)) {
            flags |= kIdleBackwards;
            --frame;
            startFrame = idle.start;
            frameCount = idle.trigger;
            return;
        }
    }
    if (++frame >= frameCount) frame = startFrame;
}

void TalkingTowner::interact(MapHero& hero) {
    // Done before the dialog opens, so from the first click animate holds frame 0 and displayName
    // gives the slain name.
    if (type == towners::kWoundedTownsman && !slain) {
        slain = true;
        frame = 0;
    }
    // A walking person does not talk; the click is dropped, not kept for later.
    if (mode == kWalking) return;
    if (type == towners::kTrader) face(hero.cell());
    if (!towners::validType(type)) {
        Log::writeLine("TOWNER: no dialog for town person type " + std::to_string(type));
        return;
    }
    TownerServices::current().openDialog(type, *this);
}

// Runs on repeated placements too, and takes the death from the quest's state, so a newly made
// townsman is slain again once quest 3 has started.
void TalkingTowner::afterPlacement() {
    if (type == towners::kWoundedTownsman && has(kTownsmanQuest, kStarted)) {
        slain = true;
        frame = 0;
    }
}

void TalkingTowner::displayName(std::string& out) const {
    if (type == towners::kWoundedTownsman) {
        out = slain ? "SLAIN TOWNSMAN" : "WOUNDED TOWNSMAN";
        return;
    }
    out = towners::displayName(type);
}

// Worked out from the hero's quests on every call, with nothing stored, so the marker follows a
// quest change by itself. Quest 16 is judged by stage alone, and one stage may mark two people: at
// stage 7 both type 5 and type 10 show it.
bool TalkingTowner::hasNewQuestNews() const {
    switch (type) {
        case 0:
            return has(20, kAdvanced) || has(26, kAdvanced) || has(20, kAvailable) ||
                   has(26, kAvailable);
        case 1:
            return has(9, kAdvanced) || has(18, kAdvanced) || has(9, kAvailable) ||
                   has(18, kAvailable);
        case 3:
            return has(3, kAvailable);
        case 4:
            return has(21, kAvailable);
        case 5:
            return has(1, kAdvanced) || has(14, kAdvanced) || variantIs(16, {7, 8}) ||
                   has(1, kAvailable) || has(14, kAvailable) || variantIs(16, {4});
        case 6:
            return has(2, kAvailable) || has(19, kAvailable);
        case 7:
            return (has(22, kStarted) && variantIs(22, {1, 3})) || has(22, kAvailable);
        case 8:
            // Here started quests count only at the given stage, and quest 29 is news only after
            // quest 27 is done.
            return has(28, kAdvanced) || (has(27, kStarted) && variantIs(27, {1})) ||
                   (has(28, kStarted) && variantIs(28, {0})) ||
                   (has(27, kDone) && has(29, kAvailable));
        case 9:
            return has(4, kAdvanced) || has(6, kAdvanced) || has(0, kAvailable) ||
                   has(4, kAvailable) || has(6, kAvailable);
        case 10:
            return variantIs(16, {1, 3, 7, 9});
        default:
            return false;
    }
}
