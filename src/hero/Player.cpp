// The process-wide hero.
#include "hero/Player.h"

#include <algorithm>

#include "app/base/EntityId.h"
#include "app/ports/GameHost.h"
#include "app/base/Geometry.h"
#include "app/base/LogicTime.h"
#include "app/ports/ManagerPorts.h"
#include "hero/HeroClassTables.h"
#include "hero/HeroSaver.h"
#include "hero/WalkStep.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"

Player& Player::instance() {
    static Player* player = new Player();
    return *player;
}

Player::Player() : entityId(EntityId::instance().takeId()) {}

std::vector<ItemGrid> Player::stashPages(int count) {
    std::vector<ItemGrid> pages;
    pages.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pages.emplace_back(kStashPageRows, kStashPageColumns);
    return pages;
}

bool Player::save() {
    if (heroCode >= 1 && heroCode <= 6) giveStartingItems();
    HeroSaver* saver = HeroSaver::installed();
    return saver && saver->saveHero(*this);
}

void Player::setUp(const std::string& heroName, Code code) {
    name = heroName;
    heroCode = code.heroCode;
    slot = code.slot;
    if (heroCode >= 1 && heroCode <= 6) heroClass = heroCode - 1;
    if (heroCode >= 7 && heroCode <= 12) heroClass = heroCode - 7;
    level = nullptr;
    cell = previousCell = TilePoint{};
    pixelX = pixelY = 0;
    direction = 0;
    actionState = 0;
    dead = revived = false;
    deathTimer = chillTimer = movementMode = movementStep = saveTimer = 0;
    commands.clear();
    // Nothing of the hero set up before may pass to this one: a saved hero's data comes
    // from its file, a new hero starts empty.
    stats = CharacterStats{};
    stats.name = heroName;
    stats.heroClass = heroClass;
    // A new hero's file shows the class's attributes from its first save on.
    if (heroCode >= 1 && heroCode <= 6) {
        const std::array<std::int32_t, 4> start = heroclass::startingAttributes(heroClass);
        for (auto id : {CharacterStats::Strength, CharacterStats::Magic,
                        CharacterStats::Dexterity, CharacterStats::Vitality}) {
            stats.base[id].value = start[CharacterStats::attributeSlot(id)];
        }
    }
    quests = QuestLog{};
    waypoints = WaypointList{};
    inventory.cursorItem.reset();
    for (auto& item : inventory.equipment) item.reset();
    for (auto& item : inventory.spareWeapons) item.reset();
    for (auto& item : inventory.belt) item.reset();
    inventory.weaponSetSwapped = false;
    inventory.backpack.clear();
    for (ItemGrid* grid : {&crafting.workGrid, &crafting.materialsGrid, &crafting.salvageGrid,
                           &crafting.storeGrid}) {
        grid->clear();
    }
    crafting.recipeKnown.fill(false);
    sharedStash = stashPages(kSharedStashPageCount);
    privateStash = stashPages(kPrivateStashPageCount);
    townWalkIncrease = 0;
}

void Player::enterLevel(PlayLevel* newLevel, TilePoint arrival) {
    level = newLevel;
    placeAt(arrival);
    saveTimer = 0;
    save();
}

void Player::leaveLevel() {
    level = nullptr;
    commands.clear();
}

void Player::update() {
    std::int32_t delta = logictime::delta();
    if (chillTimer > 0) chillTimer = std::max(0, chillTimer - delta);
    saveTimer += delta;
    if (saveTimer >= kAutoSaveMs) {
        saveTimer = 0;
        save();
    }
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
    PlayerCommand walk;
    walk.kind = PlayerCommand::kWalk;
    walk.cellX = static_cast<std::int16_t>(target.x);
    walk.cellY = static_cast<std::int16_t>(target.y);
    commands.push_back(walk);
    if (speechId != -1) {
        PlayerCommand speak;
        speak.kind = PlayerCommand::kSpeak;
        speak.value = speechId;
        commands.push_back(speak);
    }
}

void Player::restoreLife() { stats.life = maxLife; }

void Player::revive() {
    revived = true;
    restoreLife();
    dead = false;
    deathTimer = 0;
    actionState = 0;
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
    centreCamera();
}

void Player::centreCamera() {
    Camera::instance().centreOn(pixelX, pixelY, ScreenOffsets::canvasWidth,
                                ScreenOffsets::canvasHeight);
}
