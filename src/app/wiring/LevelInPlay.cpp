// A built level held by the game manager: the level and its world behind the level port.
#include "app/wiring/LevelInPlay.h"

#include "common/LogicTime.h"
#include "hero/Player.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/World.h"

// Owns a built level and passes the game manager's calls on to it. Loading starts with
// beginLoading and goes on through loadStep; update then moves the level's events and its world
// forward by the same time step. The world may be absent, so the calls meant for it test for it
// first.
LevelInPlay::LevelInPlay(std::unique_ptr<Level> level) : level_(std::move(level)) {}

LevelInPlay::~LevelInPlay() = default;

void LevelInPlay::beginLoading(std::int32_t, Player& hero, std::uint32_t seed) {
    level_->beginLoading(hero.presence, seed);
}

std::int32_t LevelInPlay::loadStep() {
    return level_->loadStep();
}

TilePoint LevelInPlay::findTransitionCell(std::int32_t id) {
    const LevelTransition transition = level_->findTransition(id);
    return TilePoint{transition.x, transition.y};
}

void LevelInPlay::unload() {
    level_->unload();
}

std::int32_t LevelInPlay::musicTrack() const {
    return level_->musicTrack;
}

bool LevelInPlay::hasHero() const {
    return level_->hero() != nullptr;
}

void LevelInPlay::update(TilePoint heroCell) {
    const std::int32_t ms = logictime::delta();
    LevelEventManager& events = *level_->events();
    // The hero's cell is stored before the events run, so they have this update's position and not
    // the last one.
    events.heroX = heroCell.x;
    events.heroY = heroCell.y;
    events.update(ms);
    if (World* world = level_->world()) world->update(ms);
}

void LevelInPlay::setMonsterPower(std::int32_t power) {
    if (World* world = level_->world()) world->setMonsterPower(power);
}
