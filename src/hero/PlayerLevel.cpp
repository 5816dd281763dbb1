// The hero on a level: its entry (map, pictures and their timings, standing state, cell flags,
// sight) and its exit.
#include "hero/LevelHeroMap.h"
#include "hero/Player.h"
#include "items/LootManager.h"
#include "ports/ManagerPorts.h"
#include "world/Level.h"
#include "world/assets/ResourceManager.h"

void Player::enterLevel(PlayLevel* newLevel, TilePoint arrival) {
    if (level) leaveLevel();
    level = newLevel;
    Level* played = newLevel ? newLevel->playedLevel() : nullptr;
    levelMap_.reset(played ? new LevelHeroMap(*played) : nullptr);
    map_ = levelMap_.get();
    // The cell of the level left stays the previous cell until the first step.
    previousCell = cell;
    cell = arrival;
    stepTarget = arrival;
    // Waypoints found and quests advanced belong to the difficulty of the game played.
    waypoints.difficulty = gameDifficulty();
    quests.currentDifficulty = gameDifficulty();
    if (played) {
        takeGraphics(played->number != 0);
        stateFlags = played->number == 0 ? kInTown : kInDungeon;
    }
    // What lasts until the next level entry ends here.
    effects.endLevelEffects();
    resetActionState();
    if (map_) {
        if (map_->isCellFree(cell, kStandFlag)) map_->setCellFlags(cell, kStandFlag);
        if (map_->isCellFree(cell, kStandCompanionFlag)) {
            map_->setCellFlags(cell, kStandCompanionFlag);
        }
        map_->updateSight(cell);
    }
    saveTimer = 0;
    commandBlockTime = 0;
    stateFlags &= ~kCommandsBlocked;
    if (map_) logCell("HERO: Player: enters level " + std::to_string(map_->levelNumber()));
    // The game manager wrote the game's difficulty into the loot manager before the entry.
    if (LootManager* loot = LootManager::existing()) {
        quests.currentDifficulty = loot->difficulty;
        waypoints.difficulty = loot->difficulty;
    }
    save();
    if (map_) quests.activate(map_->levelNumber(), stats.level());
    // A unique or set piece drops at most once in a stay on a level; the next stay offers every
    // one again.
    LootManager& loot = LootManager::instance();
    loot.droppedUniques.clear();
    loot.droppedSetItems.clear();
    // The new level's pictures take up the form the hero wore.
    setMonsterForm(monsterForm, appearanceId, true);
}

void Player::leaveLevel() {
    if (map_) logCell("HERO: Player: leaves level " + std::to_string(map_->levelNumber()));
    previousCell = cell;
    stepTarget = cell;
    commands.clear();
    if (stateFlags & kWalking) finishStep();
    stateFlags = 0;
    if (map_) {
        map_->clearCellFlags(cell, kStandFlag | kStandCompanionFlag);
        if (lightSlot >= 0) map_->detachLight(lightSlot, light);
    }
    lightSlot = -1;
    level = nullptr;
    map_ = nullptr;
    levelMap_.reset();
    releaseGraphics();
}

void Player::takeGraphics(bool dungeon) {
    releaseGraphics();
    ResourceManager& resources = ResourceManager::instance();
    const playergfx::AppearanceKey key{heroClass, stats.armourLook, stats.weaponLook};
    graphicsSlot = resources.loadPlayerGraphics(key, dungeon);
    // With every slot taken the hero has no pictures of its own and is not drawn.
    graphics = resources.playerGraphics(graphicsSlot);
    readModeTimings();
}

void Player::releaseGraphics() {
    if (graphicsSlot >= 0) {
        if (ResourceManager* resources = ResourceManager::existing()) {
            resources->freePlayerGraphics(graphicsSlot);
        }
    }
    graphicsSlot = -1;
    graphics = nullptr;
    modeFrames_.fill(0);
    modeFrameMs_.fill(0);
}
