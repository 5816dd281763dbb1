#include "app/GameLevelServices.h"

#include "app/GameHost.h"
#include "app/GameManager.h"
#include "app/GameWorldServices.h"
#include "audio/SoundSet.h"
#include "world/World.h"

std::unique_ptr<WorldServices> GameLevelServices::makeWorldServices(Level& level) {
    return std::make_unique<GameWorldServices>(level);
}

void GameLevelServices::onLevelLoad(Level&) {}

void GameLevelServices::stopInterfaceSounds() {
    SoundSet::globalInstance().stopAll();
}

void GameLevelServices::enableInterfaceActions() {}

void GameLevelServices::playMovieSequence(std::int32_t sequence) {
    if (GameHost* host = GameHost::current()) host->playMovieSequence(sequence);
}

void GameLevelServices::startProgressTimer(std::int32_t key, std::int32_t max) {
    ProgressTable& progress = GameManager::instance().progress();
    if (progress.fraction(key) <= 0.0f) progress.set({key, 0, max});
}

void GameLevelServices::openLevelPortal(World& world, std::int32_t id) {
    world.openPortal(id);
}
