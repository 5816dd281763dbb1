#include "app/wiring/GameWorldServices.h"

#include "audio/SoundSet.h"
#include "hero/Player.h"
#include "items/ItemBase.h"
#include "ports/GameExit.h"
#include "ports/GameHost.h"
#include "ports/GameInPlay.h"
#include "ports/GameOptions.h"
#include "render/MapLabels.h"
#include "ui/PanelManager.h"
#include "world/Level.h"

namespace {

// The screen's tint mode that fades the world to black before a level change.
constexpr int kFadeToBlack = 1;

}  // namespace

GameWorldServices::GameWorldServices(Level& level, SoundSet* sounds, MapLabels* labels)
    : level_(level), sounds_(sounds), labels_(labels) {}

SoundSet& GameWorldServices::sounds() const {
    return sounds_ ? *sounds_ : SoundSet::globalInstance();
}

MapLabels& GameWorldServices::labels() const {
    return labels_ ? *labels_ : MapLabels::instance();
}

void GameWorldServices::resetLabels() {
    labels().boxes.reset();
}

void GameWorldServices::placeLabel(Entity& entity, const EntityRef& ref) {
    labels().placeLabel(entity, ref);
}

EntityRef GameWorldServices::labelAt(std::int32_t x, std::int32_t y) {
    return labels().hitTest(x, y);
}

void GameWorldServices::forgetLabels(const EntityRef& ref) {
    labels().boxes.removeTarget(ref);
}

bool GameWorldServices::showAllItemLabels() const {
    return ShowAllItemLabels;
}

bool GameWorldServices::showDimMonsters() const {
    return Player::instance().senseMonsters;
}

bool GameWorldServices::monsterOnHitEffects() const {
    return GameOptions::instance().worldEffects;
}

std::int32_t GameWorldServices::autoPlaceItem(GroundItem& item) {
    auto* carried = dynamic_cast<ITM_BASE*>(&item);
    if (!carried) return PlayerInventory::kNoRoom;
    // The world owns the item until the inventory takes it; the refusal's speech is the
    // world's to say.
    std::unique_ptr<ITM_BASE> held(carried);
    const std::int32_t code = Player::instance().inventory.autoPlace(true, true, held);
    held.release();
    return code;
}

void GameWorldServices::playHeroSpeech(std::int32_t speech) {
    // The game's hero is the process's one, bound to the level or not.
    sounds().playHeroSpeech(speech, Player::instance().heroClass);
}

void GameWorldServices::playMiscSound(std::int32_t id, std::int32_t x, std::int32_t y, bool keep) {
    sounds().playMisc(id, 1.0f, keep, static_cast<float>(x), static_cast<float>(y));
}

bool GameWorldServices::isMiscSoundPlaying(std::int32_t id) const {
    return sounds().isMiscPlaying(id);
}

void GameWorldServices::stopMiscSound(std::int32_t id) {
    sounds().stopMisc(id);
}

void GameWorldServices::playItemSound(std::int32_t id, std::int32_t x, std::int32_t y) {
    // The set's item sounds play even while muted; the world's do not.
    SoundSet& set = sounds();
    if (!set.muted()) set.playItem(id, 1.0f, static_cast<float>(x), static_cast<float>(y));
}

void GameWorldServices::requestLevelChange(const LevelRequest& request) {
    if (GameHost* host = GameHost::current()) host->setTintMode(kFadeToBlack);
    if (GameExit* exit = GameExit::current())
        exit->requestExit(GameExit::kToHeroSelection, request.delayMs);
    GameInPlay* game = GameInPlay::current();
    if (!game) return;
    // The game manager's arrival is the transition id; its move kind is the way of arrival.
    game->requestLevel(request.level, request.arrivalId, request.extra, request.arrivalKind,
                       request.seed);
}

LevelTransition GameWorldServices::findTransition(std::int32_t id) const {
    return level_.findTransition(id);
}

void GameWorldServices::setTransition(std::int32_t id, const LevelTransition& entry) {
    level_.setTransition(id, entry);
}

void GameWorldServices::removeTransition(std::int32_t id) {
    level_.removeTransition(id);
}

std::string GameWorldServices::heroNameFor(std::int32_t ownerId) const {
    return level_.heroNameFor(ownerId);
}
