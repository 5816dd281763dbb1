// The hero's map interfaces read from the hero's record.
#include "hero/PlayerPresence.h"

#include "hero/Player.h"
#include "world/TileGrid.h"
#include "world/assets/PlayerGraphics.h"

namespace {

// Where a frame's top-left corner lies from the feet when the mode has no pictures.
constexpr std::int32_t kPlainAnchorX = 64;
constexpr std::int32_t kPlainAnchorY = 96;
// The pointer's box around the hero's feet.
constexpr std::int32_t kPointerHalfWidth = 20;
constexpr std::int32_t kPointerAbove = 62;
constexpr std::int32_t kPointerBelow = 8;

// The pictures of the hero's current mode, its own or its monster form's; null when it has none.
const Cl2Data* modeFile(const Player& hero) {
    const std::int32_t mode = hero.animationMode;
    if (!hero.graphics || mode < 0 || mode >= playergfx::kModeCount) return nullptr;
    return hero.graphics->drawnFile(mode);
}

}  // namespace

std::int32_t PlayerPresence::screenX() const {
    if (!modeFile(hero_)) return hero_.pixelX - kPlainAnchorX;
    return hero_.pixelX - hero_.graphics->drawnAnchorX(hero_.animationMode);
}
std::int32_t PlayerPresence::screenY() const {
    if (!modeFile(hero_)) return hero_.pixelY - kPlainAnchorY;
    return hero_.pixelY - hero_.graphics->drawnAnchorY(hero_.animationMode);
}
std::int32_t PlayerPresence::currentFrame() const {
    if (!modeFile(hero_)) return frame;
    return hero_.graphics->drawnFramesPerDirection(hero_.animationMode) * hero_.direction +
           hero_.clock.frame;
}
ImageData* PlayerPresence::frameImage() const {
    // The drawing only reads the frame; the resource manager keeps the file.
    return const_cast<Cl2Data*>(modeFile(hero_));
}
std::int32_t PlayerPresence::textureKind() const {
    return modeFile(hero_) ? kCl2Points : kSheetFrame;
}
std::int32_t PlayerPresence::colourMixId() const {
    return hero_.drawnAppearance();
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
bool PlayerPresence::takeHit(const HitRecord& hit) {
    return hero_.takeHit(hit);
}
std::int32_t PlayerPresence::targetLevel() const {
    return hero_.heroLevel();
}
std::int32_t PlayerPresence::lifePercent() const {
    const double maximum = hero_.stats.maxLife();
    if (maximum <= 0) return 0;
    return static_cast<std::int32_t>(hero_.stats.currentLife() / maximum * 100);
}
bool PlayerPresence::hasEffect19() const {
    return hero_.effects.stackCount(TimedEffects::kStealth) != 0;
}
void PlayerPresence::breakEffect19Quietly() {
    hero_.breakEffect19(true);
}
void PlayerPresence::gainLifeFromHit(double amount, bool fromHit) {
    hero_.gainLifeFromHit(amount, fromHit);
}
void PlayerPresence::gainManaFromHit(double amount, bool fromHit) {
    hero_.gainManaFromHit(amount, fromHit);
}

bool PlayerPresence::hitTest(std::int32_t x, std::int32_t y) const {
    // A box around the figure standing on the hero's feet, its edges outside.
    return x > hero_.pixelX - kPointerHalfWidth && x < hero_.pixelX + kPointerHalfWidth &&
           y > hero_.pixelY - kPointerAbove && y < hero_.pixelY + kPointerBelow;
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
    return hero_.quests.stage(quest);
}

void PlayerPresence::advanceQuest(std::int32_t quest) {
    hero_.quests.advance(quest);
}

void PlayerPresence::completeQuest(std::int32_t quest) {
    hero_.quests.complete(quest);
}

void PlayerPresence::setQuestReport(std::int32_t quest, std::int32_t level, std::int32_t place) {
    hero_.quests.setPlace(quest, level, place);
}
