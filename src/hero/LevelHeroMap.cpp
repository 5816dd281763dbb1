// The hero's map over the level in play: its grid, path finder, sight map and world.
#include "hero/LevelHeroMap.h"

#include "render/FloatingTexts.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/WorldServices.h"

namespace {

// The world's cell search writes the cell it found only when asked to.
constexpr std::uint32_t kWriteFoundCell = 0x02;

// The floating text colour and flight that stay longest over the hero.
constexpr std::int32_t kNoticeColour = 2;
constexpr std::int32_t kNoticeKind = 2;

// The footstep of each ground: the dungeon types 2, 3 and 4 have their own, the rest share one.
std::int32_t footstepSound(std::uint32_t dungeonType) {
    switch (dungeonType) {
        case 2:
            return 80;
        case 3:
            return 78;
        case 4:
            return 79;
        default:
            return 77;
    }
}

}  // namespace

std::int32_t LevelHeroMap::levelNumber() const {
    return level_.number;
}

bool LevelHeroMap::contains(TilePoint cell) const {
    return level_.grid().contains(cell);
}

bool LevelHeroMap::isCellFree(TilePoint cell, std::uint32_t mask) const {
    return level_.grid().isCellFree(cell.x, cell.y, mask);
}

bool LevelHeroMap::tryOccupyCell(TilePoint cell, std::uint32_t mask) {
    return level_.grid().tryOccupyCell(cell.x, cell.y, mask);
}

void LevelHeroMap::setCellFlags(TilePoint cell, std::uint32_t mask) {
    if (TileCell* c = level_.grid().cellAt(cell)) c->flags |= mask;
}

void LevelHeroMap::clearCellFlags(TilePoint cell, std::uint32_t mask) {
    level_.grid().clearCellFlags(cell.x, cell.y, mask);
}

bool LevelHeroMap::findPath(TilePoint from, TilePoint to, WalkPath& path, std::int32_t range,
                            std::uint32_t mask) {
    PathFinder* finder = level_.pathFinder();
    return finder && finder->findPath(from, to, path, range, mask);
}

EntityRef LevelHeroMap::pickAt(std::int32_t x, std::int32_t y) {
    EntityRef picked;
    World* world = level_.world();
    if (!world || world->pickEntitiesAt(picked, x, y) == 0) return EntityRef{};
    return picked;
}

bool LevelHeroMap::findEntityCell(const EntityRef& ref, TilePoint& cell) {
    World* world = level_.world();
    return world && world->findEntityCell(ref, cell, kWriteFoundCell);
}

void LevelHeroMap::hover(const EntityRef& picked) {
    if (World* world = level_.world()) world->hovered = picked;
}

TilePoint LevelHeroMap::cellUnderPointer(std::int32_t x, std::int32_t y) const {
    return level_.grid().screenToCell(x, y, true);
}

bool LevelHeroMap::targetCell(const EntityRef& ref, TilePoint& cell) {
    World* world = level_.world();
    if (!world) return false;
    auto found = world->targets().find(EntityKey(ref));
    if (found == world->targets().end() || !found->second) return false;
    cell = found->second->cell();
    return true;
}

bool LevelHeroMap::hasTargetAt(TilePoint cell) {
    World* world = level_.world();
    return world && world->targetAtCell(cell) != nullptr;
}

void LevelHeroMap::interact(const EntityRef& ref, TilePoint cell) {
    if (World* world = level_.world()) world->interactWithEntity(ref, cell);
}

void LevelHeroMap::disarm(const EntityRef& ref, TilePoint cell) {
    if (World* world = level_.world()) world->operateVisibleObjectAt(ref, cell);
}

bool LevelHeroMap::dropItem(GroundItem& item, TilePoint from) {
    World* world = level_.world();
    return world && world->dropItem(&item, from, false, false);
}

bool LevelHeroMap::operateObjectAt(TilePoint cell) {
    World* world = level_.world();
    return world && world->operateObjectAt(cell);
}

void LevelHeroMap::updateSight(TilePoint cell) {
    if (VisionMap* sight = level_.sight()) sight->update(cell);
    level_.revealAutomapAround(cell);
}

void LevelHeroMap::playHeroSpeech(std::int32_t speech) {
    if (World* world = level_.world()) world->services().playHeroSpeech(speech);
}

void LevelHeroMap::playFootstep(std::int32_t x, std::int32_t y) {
    if (World* world = level_.world()) {
        world->services().playMiscSound(footstepSound(level_.dungeonType), x, y, false);
    }
}

std::int32_t LevelHeroMap::attachLight(LightSource& light) {
    LightManager* lights = level_.lights();
    std::int32_t slot = -1;
    if (!lights || !lights->findFreeMovingSlot(slot)) return -1;
    light.grid = &level_.grid();
    lights->setMovingLight(slot, &light);
    return slot;
}

void LevelHeroMap::detachLight(std::int32_t slot, LightSource& light) {
    LightManager* lights = level_.lights();
    if (lights && lights->movingLight(slot) == &light) lights->setMovingLight(slot, nullptr);
}

void LevelHeroMap::showNotice(const std::string& text, std::int32_t x, std::int32_t y) {
    FloatingTextList::instance().add(text, kNoticeColour, kNoticeKind, x, y);
}
