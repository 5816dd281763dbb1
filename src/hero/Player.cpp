// The process-wide hero: its lifecycle, the frame's update, level entry and exit, speech.
#include "hero/Player.h"

#include <algorithm>
#include <new>

#include "common/EntityId.h"
#include "common/Geometry.h"
#include "common/Log.h"
#include "common/LogicTime.h"
#include "hero/ActionManagerPort.h"
#include "hero/HeroMap.h"
#include "hero/HeroSaver.h"
#include "hero/HeroScreenPort.h"
#include "hero/StartingKit.h"
#include "hero/WalkStep.h"
#include "ports/GameHost.h"
#include "ports/GameInPlay.h"
#include "ports/ManagerPorts.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"

namespace {

// Regeneration gives a fifth of the entry's total each second.
constexpr double kRegenerationShare = 5.0;
// A warm torchlight around the hero.
constexpr LightColour kHeroLightColour{1.0f, 0.9f, 0.7f};

// Never deleted: the hero lives to the end of the process.
Player* processHero = nullptr;

}  // namespace

Player& Player::instance() {
    if (!processHero) processHero = new Player();
    return *processHero;
}

void Player::renewInstance() {
    if (!processHero) return;
    processHero->~Player();
    processHero = new (processHero) Player();
}

Player::Player() : entityId(EntityId::instance().takeId()) {
    stats.owner = this;
    // The hero set up for play shows its effects (setUp); until then any shown ones stay.
    if (!TimedEffects::heroEffects()) TimedEffects::setHeroEffects(&effects);
}

Player::~Player() {
    if (TimedEffects::heroEffects() == &effects) TimedEffects::setHeroEffects(nullptr);
}

std::vector<ItemGrid> Player::stashPages(int count) {
    std::vector<ItemGrid> pages;
    pages.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pages.emplace_back(kStashPageRows, kStashPageColumns);
    return pages;
}

bool Player::save() {
    const bool loading = heroCode >= 7 && heroCode <= 12;
    HeroSaver* saver = HeroSaver::installed();
    if (!saver) return false;
    const bool saved = saver->saveHero(*this);
    if (saved) ++savesDone_;
    if (!saved) {
        // Never silent: the log says so now, the screen over the hero once it is in play.
        if (saver->saveKept()) {
            Log::writeLine("HERO: Player: the hero's save is kept and waits to be put in place.");
            unsavedNotice_ = "THE SAVE IS KEPT";
        } else {
            Log::writeLine(loading ? "HERO: Player: the saved hero could not be loaded from slot " +
                                         std::to_string(slot) + "."
                                   : "HERO: Player: the hero could not be saved.");
            unsavedNotice_ =
                loading ? "THE HERO COULD NOT BE LOADED" : "THE HERO COULD NOT BE SAVED";
        }
    }
    return saved;
}

void Player::giveStartingItems() {
    giveStartingKit(inventory, stats, heroClass);
}

void Player::showUnsavedNotice() {
    if (unsavedNotice_.empty() || !map_) return;
    map_->showNotice(unsavedNotice_, pixelX, pixelY);
    unsavedNotice_.clear();
}

namespace {
constexpr std::int32_t kClassOfUnnamedCode = 2;
}  // namespace

std::int32_t Player::gameDifficulty() const {
    // The stats take the difficulty of the game that sets the hero up: its resistances and
    // the assassin's damage depend on it.
    const GameInPlay* game = GameInPlay::current();
    return game ? game->gameDifficulty() : 0;
}

void Player::setUp(const std::string& heroName, Code code) {
    name = heroName;
    heroCode = code.heroCode;
    slot = code.slot;
    // A code that names no class (0, 13 and above) makes a sorceror, as codes 3 and 9 do.
    heroClass = kClassOfUnnamedCode;
    if (heroCode >= 1 && heroCode <= 6) heroClass = heroCode - 1;
    if (heroCode >= 7 && heroCode <= 12) heroClass = heroCode - 7;
    level = nullptr;
    cell = previousCell = stepTarget = TilePoint{};
    pixelX = pixelY = 0;
    direction = facing = 0;
    animationMode = heroanim::kStand;
    dead = revived = false;
    deathTimer = chillTimer = movementMode = movementStep = saveTimer = 0;
    regenTimer = commandBlockTime = 0;
    slowFactor = 1.0;
    monsterForm = -1;
    appearanceId = kPlainColourMix;
    stateFlags = 0;
    actionKind = kIdle;
    specialAction = kNoSpecial;
    busy = inSpecialAction = false;
    pendingAbility = 0;
    walk.finish();
    commands.clear();
    currentCommand = PlayerCommand{};
    clearPlayedSpeech();
    unsavedNotice_.clear();
    // Nothing of the hero set up before may pass to this one: a saved hero's data comes
    // from its file, a new hero starts empty.
    // A new hero's file shows its class's attributes, regeneration and light from its first
    // save on; a saved hero's come from its file over these.
    // The effects of the last hero leave with its stats, without end actions.
    effects = TimedEffects(this, &stats);
    TimedEffects::setHeroEffects(&effects);
    senseMonsters = levelUpNotice = false;
    pendingCell = TilePoint{};
    pendingCost = 0;
    pendingDone = false;
    chargeSteps = 0;
    stats = CharacterStats{};
    stats.owner = this;
    stats.initForClass(heroClass, heroName);
    quests.init(heroClass);
    waypoints = WaypointList{};
    inventory.discardAll();
    crafting.clear();
    sharedStash = stashPages(kSharedStashPageCount);
    privateStash = stashPages(kPrivateStashPageCount);
    townWalkIncrease = 0;
    light = LightSource{};
    light.init(kHeroLightColour, stats.total(CharacterStats::LightRadius), LightSource::kMoving);
    lightSlot = -1;
    if (ActionManagerPort* actions = ActionManagerPort::installed()) actions->clearCooldowns();
}

void Player::logCell(const std::string& what) const {
    Log::writeLine(what + " at " + std::to_string(cell.x) + "," + std::to_string(cell.y) + ".");
}

void Player::update() {
    const std::int32_t delta = logictime::delta();
    showUnsavedNotice();
    // The level's lights are made while it loads, after the hero entered it.
    if (map_ && lightSlot < 0) {
        moveLight();
        lightSlot = map_->attachLight(light);
    }
    saveTimer += delta;
    regenTimer += delta;
    if (saveTimer >= kAutoSaveMs) {
        saveTimer = 0;
        save();
    }
    if (chillTimer > 0) {
        chillTimer -= delta;
        if (chillTimer <= 0) {
            chillTimer = 0;
            slowFactor = 1.0;
        }
    }
    // One regeneration per frame: a long frame leaves the rest of its time for the next ones.
    if (regenTimer >= kRegenerationMs) {
        regenTimer -= kRegenerationMs;
        regenerate();
        // Once a second too: belt rows the worn belt no longer opens are emptied.
        inventory.settleBeltOverflow();
    }
    if (commandBlockTime > 0) {
        commandBlockTime -= delta;
        if (commandBlockTime <= 0) {
            commandBlockTime = 0;
            stateFlags &= ~kCommandsBlocked;
        }
    }
    stepCommands(delta);
    advanceAnimation(delta);
    // The timed effects run out before the cooldowns count down.
    effects.update(delta);
    if (ActionManagerPort* actions = ActionManagerPort::installed()) actions->tickCooldowns(delta);
    if (stats.life <= 0 && animationMode != heroanim::kDeath) die(kDeathByUpdate);
}

void Player::regenerate() {
    if (stats.life <= 0) return;
    stats.addLife(stats.total(CharacterStats::LifeRegeneration) / kRegenerationShare);
    stats.addMana(stats.total(CharacterStats::ManaRegeneration) / kRegenerationShare);
}

void Player::gainLifeFromHit(double amount, bool full) {
    if (animationMode == heroanim::kDeath) return;
    const double factor = full ? 1.0 : stats.total(CharacterStats::LifeSteal) / 100.0;
    stats.addLife(factor * amount);
}

void Player::gainManaFromHit(double amount, bool full) {
    if (animationMode == heroanim::kDeath) return;
    const double factor = full ? 1.0 : stats.total(CharacterStats::ManaSteal) / 100.0;
    stats.addMana(factor * amount);
}

void Player::playSpeechOnce(std::int32_t speechId, bool once) {
    if (once && playedSpeech_.count(speechId) != 0) return;
    if (map_) map_->playHeroSpeech(speechId);
    playedSpeech_.insert(speechId);
}

void Player::addObserver(PlayerObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
        observers_.push_back(observer);
    }
}

void Player::removeObserver(PlayerObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void Player::notifyObservers(std::int32_t kind, std::int32_t value) {
    // An observer may unregister itself while it is told.
    std::vector<PlayerObserver*> current = observers_;
    for (PlayerObserver* observer : current) observer->onPlayerEvent(kind, value);
}

void Player::queueWalkAndSpeak(std::int32_t walkDirection, std::int32_t speechId) {
    TilePoint target = stepPoint(cell, walkDirection);
    PlayerCommand walkCommand;
    walkCommand.kind = PlayerCommand::kWalk;
    walkCommand.cellX = static_cast<std::int16_t>(target.x);
    walkCommand.cellY = static_cast<std::int16_t>(target.y);
    commands.push_back(walkCommand);
    if (speechId != -1) {
        PlayerCommand speak = walkCommand;
        speak.kind = PlayerCommand::kSay;
        speak.speechId = speechId;
        commands.push_back(speak);
    }
}

void Player::revive() {
    revived = true;
    dead = false;
    deathTimer = 0;
    animationMode = heroanim::kStand;
    stats.life = stats.maxLife();
    if (HeroScreenPort* screen = HeroScreenPort::installed()) screen->setPanelsEnabled(true);
    specialAction = kNoSpecial;
    inSpecialAction = false;
    busy = false;
    stateFlags &= ~kLyingDead;
    movementMode = 0;
    movementStep = 0;
    commands.clear();
}

void Player::placeAt(TilePoint newCell) {
    cell = newCell;
    const walkstep::PixelPoint standing = walkstep::standingPoint(cell);
    pixelX = standing.x;
    pixelY = standing.y;
    EntityId& record = EntityId::instance();
    record.heroX = pixelX;
    record.heroY = pixelY;
    GameHost* host = GameHost::current();
    if (host && host->mixer()) host->mixer()->setListenerPosition(float(pixelX), float(pixelY));
    moveLight();
    centreCamera();
}

void Player::moveLight() {
    light.pixelX = pixelX;
    light.pixelY = pixelY;
    light.cellX = cell.x;
    light.cellY = cell.y;
}

void Player::centreCamera() {
    Camera::instance().centreOn(pixelX, pixelY, ScreenOffsets::canvasWidth,
                                ScreenOffsets::canvasHeight);
}
