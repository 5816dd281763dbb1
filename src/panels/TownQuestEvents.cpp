// Each town person's quest checks in their order, and the game's services they use.
#include "panels/TownQuestEvents.h"

#include "hero/Player.h"
#include "hero/QuestLog.h"
#include "ports/ManagerPorts.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/World.h"

namespace {

// Decides what a town person says when a talk begins by walking that person's quest checks from
// top to bottom and acting on the first that is due. runTownQuestStep() bundles the log, the
// services and the speaker into a TownQuestCheck and picks the person's function by kind; that
// function changes quest state and yields a line number, with -1 for nothing due, while the
// priest's yields a whole outcome. Effects outside the log pass through TownQuestServices, whose
// own methods forward to the hero and the level he plays unless another object is installed.
TownQuestServices* installedTownQuestServices = nullptr;

// Null when the hero has no level or no played level comes back, so both callers test the result
// before using it.
World* townQuestWorld() {
    Player& hero = Player::instance();
    Level* level = hero.level ? hero.level->playedLevel() : nullptr;
    return level ? level->world() : nullptr;
}

constexpr std::int32_t kQuestBarmaid = 0, kQuestBlacksmith = 1, kQuestDrunk = 4, kQuestHealer = 5,
                       kQuestBoy = 6, kQuestPriest = 7, kQuestElder = 8, kQuestTavernKeeper = 9,
                       kQuestWitch = 10;

// One talk's checks: the quest log, the services, and who speaks.
struct TownQuestCheck {
    QuestLog& q;
    TownQuestServices& s;
    std::int32_t kind;
    TilePoint cell;

    // One set bit of the mask is enough: kAvailable | kStarted asks for either state.
    bool has(std::int32_t id, std::int32_t bits) const { return (q.quest(id).state & bits) != 0; }
    bool available(std::int32_t id) const { return has(id, QuestLog::kAvailable); }
    bool advanced(std::int32_t id) const { return has(id, QuestLog::kAdvanced); }
    std::int32_t stage(std::int32_t id) const { return q.stage(id); }
    // Looked up in the log again on each call, so a caller that changes the stage first gets the
    // log's answer after that change.
    std::int32_t line1(std::int32_t id) const { return q.questPlace(id).place; }
    std::int32_t line2(std::int32_t id) const { return q.questTargetPlace(id).place; }
    void record(std::int32_t id, std::int32_t text) { q.setPlace(id, kind, text); }
    // The wanted item is the quest's extra value. Success uses the item up, so this stands after
    // the state tests in a condition; placed earlier it would take the item for a step that is not
    // due.
    bool takeItem(std::int32_t id) { return s.takeItem(q.extra(id)); }
    bool reward(std::int32_t id, std::int32_t variant = 0) {
        return s.dropReward(cell, id, variant);
    }
    // Start the quest and speak its first line, recorded.
    std::int32_t handOut(std::int32_t id) {
        q.start(id);
        record(id, line1(id));
        return line1(id);
    }
};

// Offers come before closings: with 20 advanced, no longer available, and 26 available, this talk
// hands out 26, and 20 closes in a later one.
std::int32_t barmaid(TownQuestCheck& c) {
    if (c.available(20)) {
        const std::int32_t text = c.handOut(20);
        c.s.fireEvent(6);
        return text;
    }
    if (c.available(26)) return c.handOut(26);
    if (c.advanced(20)) {
        c.q.complete(20);
        return c.line2(20);
    }
    if (c.advanced(26)) {
        c.q.complete(26);
        return c.line2(26);
    }
    return -1;
}

std::int32_t blacksmith(TownQuestCheck& c) {
    if (c.available(9)) return c.handOut(9);
    if (c.available(18)) return c.handOut(18);
    // A reward that does not drop leaves the item gone and the checks going on.
    if (c.advanced(9) && c.takeItem(9) && c.reward(9)) {
        // Reached only with the item taken and the reward dropped, so the quest cannot close
        // without paying.
        c.q.complete(9);
        c.s.fireEvent(11);
        return c.line2(9);
    }
    if (c.advanced(18) && c.takeItem(18) && c.reward(18)) {
        c.q.complete(18);
        return c.line2(18);
    }
    return -1;
}

// Quest 16 goes back and forth by stage: the witch moves it from 1 to 2 and from 3 to 4, the
// healer from 4 to 5 and later to 9, and the witch closes it from 9.
std::int32_t healer(TownQuestCheck& c) {
    if (c.available(1)) return c.handOut(1);
    if (c.available(14)) {
        const std::int32_t text = c.handOut(14);
        c.s.fireEvent(7);
        return text;
    }
    if (c.advanced(1) && c.reward(1)) {
        c.q.complete(1);
        return c.line2(1);
    }
    if (c.advanced(14)) {
        c.s.addFreePoints(5);
        c.q.complete(14);
        c.s.fireEvent(8);
        return c.line2(14);
    }
    if (c.stage(16) == 4) {
        c.q.setStage(16, 5);
        c.record(16, c.line1(16));
        return c.line1(16);
    }
    // The witch's step from 7 to 8 can be skipped, so the item is accepted here at either stage.
    if ((c.stage(16) == 7 || c.stage(16) == 8) && c.takeItem(16) && c.reward(16)) {
        c.q.setStage(16, 9);
        c.record(16, c.line2(16));
        return c.line2(16);
    }
    return -1;
}

std::int32_t boy(TownQuestCheck& c) {
    if (c.available(2)) return c.handOut(2);
    if (c.available(19)) {
        // Not handOut(), because stage 1 must be set between starting the quest and reading its
        // line.
        c.q.start(19);
        c.q.setStage(19, 1);
        c.record(19, c.line1(19));
        c.s.fireEvent(9);
        return c.line1(19);
    }
    return -1;
}

std::int32_t elder(TownQuestCheck& c) {
    if (c.has(27, QuestLog::kStarted) && c.stage(27) == 1 && c.takeItem(27)) {
        c.q.setStage(27, 2);
        c.record(27, c.line1(27));
        return c.line1(27);
    }
    if (c.has(27, QuestLog::kDone) && c.available(29)) return c.handOut(29);
    if (c.has(28, QuestLog::kStarted) && c.stage(28) == 0) {
        // Read from the elder's own entry, and before the stage changes, unlike the steps that
        // look their line up afterwards.
        const std::int32_t text = c.q.npcLine(kQuestElder, 28).line;
        c.q.setStage(28, 1);
        c.record(28, text);
        return text;
    }
    if (c.advanced(28)) {
        c.q.complete(28);
        return c.line2(28);
    }
    return -1;
}

std::int32_t tavernKeeper(TownQuestCheck& c, bool& signSpoken) {
    if (c.available(0)) return c.handOut(0);
    if (c.available(4)) return c.handOut(4);
    if (c.advanced(4)) {
        c.q.complete(4);
        return c.line2(4);
    }
    // signSpoken limits this line to one talk; without it the check would match again on each talk
    // while the quest is started and hide the advanced check below.
    if (c.has(6, QuestLog::kAvailable | QuestLog::kStarted) && !signSpoken) {
        c.q.start(6);
        c.record(6, 4);
        signSpoken = true;
        return c.line1(6);
    }
    if (c.advanced(6) && c.takeItem(6) && c.reward(6)) {
        c.q.complete(6);
        return c.line2(6);
    }
    // Clearing the flag while quest 6 is not started lets the sign line be spoken when the quest
    // next comes up.
    if (!c.has(6, QuestLog::kStarted)) signSpoken = false;
    return -1;
}

std::int32_t witch(TownQuestCheck& c) {
    if (c.has(16, QuestLog::kStarted) && c.stage(16) == 1 && c.takeItem(16)) {
        c.q.setStage(16, 2);
        c.record(16, c.line1(16));
        return c.line1(16);
    }
    if (c.has(16, QuestLog::kStarted) && c.stage(16) == 3 && c.takeItem(16)) {
        c.q.setStage(16, 4);
        c.record(16, c.line2(16));
        return c.line2(16);
    }
    if (c.stage(16) == 7) {
        c.q.setStage(16, 8);
        c.record(16, c.line2(16));
        return c.line2(16);
    }
    if (c.stage(16) == 9) {
        // The check above looks at the stage alone, so leaving 9 keeps the closing line from
        // coming twice.
        c.q.setStage(16, 10);
        c.q.complete(16);
        return c.line2(16);
    }
    return -1;
}

// The priest's checks; his last step closes the dialog and may send him away.
TownQuestOutcome priest(TownQuestCheck& c) {
    TownQuestOutcome out;
    if (c.available(22)) {
        out.text = c.handOut(22);
    } else if (c.stage(22) == 1) {
        c.q.setStage(22, 2);
        c.record(22, c.line2(22));
        out.text = c.line2(22);
    } else if (c.stage(22) == 3 && c.takeItem(22)) {
        c.q.setStage(22, 4);
        c.record(22, c.line2(22));
        out.text = c.line2(22);
    } else if (c.stage(22) == 4) {
        // Set even when no reward drops; the stage is not moved here and the text stays -1.
        out.close = true;
        TilePoint at;
        // Uses the cell where the priest is found in the world, not the one the check was built
        // with. Without a cell no reward is tried.
        if (c.s.findTownerCell(kQuestPriest, at) && c.s.dropReward(at, 22, 1)) {
            out.moveAway = true;
            out.moveTo = TilePoint{1, 1};
            // `at` still holds his old cell, so both effects appear where he stood and not at
            // moveTo.
            c.s.spawnEffect(10, true, at);
            c.s.spawnEffect(5, false, at);
        }
    }
    return out;
}

}  // namespace

TownQuestServices& TownQuestServices::current() {
    static TownQuestServices game;
    return installedTownQuestServices ? *installedTownQuestServices : game;
}

void TownQuestServices::install(TownQuestServices* services) {
    // Only the pointer is kept: the object must stay alive until null or another one is installed.
    installedTownQuestServices = services;
}

bool TownQuestServices::takeItem(std::int32_t itemId) {
    return Player::instance().handOverItem(itemId);
}

bool TownQuestServices::dropReward(TilePoint cell, std::int32_t reward, std::int32_t variant) {
    return Player::instance().quests.giveRewardItem(cell, reward, variant);
}

void TownQuestServices::fireEvent(std::int32_t eventId) {
    Player& hero = Player::instance();
    Level* level = hero.level ? hero.level->playedLevel() : nullptr;
    // With no level or no event manager the event is dropped, not kept for later.
    if (LevelEventManager* events = level ? level->events() : nullptr) events->fire(eventId);
}

void TownQuestServices::addFreePoints(std::int32_t points) {
    Player::instance().stats.base[CharacterStats::FreePoints].value += points;
}

bool TownQuestServices::findTownerCell(std::int32_t kind, TilePoint& cell) {
    World* world = townQuestWorld();
    return world && world->findTownerCell(kind, cell);
}

void TownQuestServices::spawnEffect(std::int32_t kind, bool forceAnimated, TilePoint cell) {
    if (World* world = townQuestWorld()) world->spawnEffect(kind, forceAnimated, cell);
}

TownQuestOutcome runTownQuestStep(std::int32_t kind, TilePoint personCell, QuestLog& quests,
                                  TownQuestServices& services, bool& signSpoken) {
    // The check refers to the caller's log and services, so its changes take effect there at once.
    TownQuestCheck c{quests, services, kind, personCell};
    TownQuestOutcome out;
    switch (kind) {
        case kQuestBarmaid:
            out.text = barmaid(c);
            break;
        case kQuestBlacksmith:
            out.text = blacksmith(c);
            break;
        case kQuestDrunk:
            if (c.available(21)) out.text = c.handOut(21);
            break;
        case kQuestHealer:
            out.text = healer(c);
            break;
        case kQuestBoy:
            out.text = boy(c);
            break;
        case kQuestPriest:
            out = priest(c);
            break;
        case kQuestElder:
            out.text = elder(c);
            break;
        case kQuestTavernKeeper:
            out.text = tavernKeeper(c, signSpoken);
            break;
        case kQuestWitch:
            out.text = witch(c);
            break;
        default:
            break;
    }
    return out;
}
