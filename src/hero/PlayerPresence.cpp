// The hero's map interfaces read from the hero's record.
#include "hero/PlayerPresence.h"

#include "hero/Player.h"
#include "world/TileGrid.h"

std::int32_t PlayerPresence::screenX() const {
    return hero_.pixelX - 64;
}
std::int32_t PlayerPresence::screenY() const {
    return hero_.pixelY - 96;
}
TilePoint PlayerPresence::cell() const {
    return hero_.cell;
}
TilePoint PlayerPresence::previousCell() const {
    return hero_.previousCell;
}
void PlayerPresence::displayName(std::string& out) const {
    out = hero_.name;
}
bool PlayerPresence::isDead() const {
    return !hero_.isAlive();
}

bool PlayerPresence::hitTest(std::int32_t x, std::int32_t y) const {
    // A box one cell wide and three cells high standing on the hero's position.
    return x >= hero_.pixelX - 32 && x < hero_.pixelX + 32 && y >= hero_.pixelY - 96 &&
           y < hero_.pixelY;
}

EntityRef PlayerPresence::entityRef() const {
    return {kHeroKind, hero_.entityId, false};
}

void PlayerPresence::markCellOccupied() {
    if (hero_.grid) hero_.grid->markCellOccupied(hero_.cell.x, hero_.cell.y);
}

void PlayerPresence::standOn(TileGrid* grid) {
    hero_.grid = grid;
}

TileGrid* PlayerPresence::standingGrid() const {
    return hero_.grid;
}

std::int32_t PlayerPresence::questState(std::int32_t quest) const {
    return hero_.quests.quest(quest).state;
}

std::int32_t PlayerPresence::questCounter(std::int32_t quest) const {
    return hero_.quests.quest(quest).values[0];
}

void PlayerPresence::advanceQuest(std::int32_t quest) {
    hero_.quests.advance(quest);
}

void PlayerPresence::completeQuest(std::int32_t quest) {
    hero_.quests.complete(quest);
}

void PlayerPresence::setQuestReport(std::int32_t quest, std::int32_t level, std::int32_t place) {
    QuestLog& log = hero_.quests;
    const std::int32_t d = log.currentDifficulty;
    if (d < 0 || d >= QuestLog::kDifficultyCount || quest < 0 || quest >= QuestLog::kQuestCount) {
        return;
    }
    log.quests[d][quest].values[1] = level;
    log.quests[d][quest].values[2] = place;
}
