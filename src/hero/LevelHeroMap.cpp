// The hero's map over the level in play: its grid, path finder, sight map and world.
#include "hero/LevelHeroMap.h"

#include "audio/SoundSet.h"
#include "render/FloatingTexts.h"
#include "world/HitTarget.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/MapObject.h"
#include "world/MapEffects.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/WorldServices.h"

namespace {

// The world's cell search writes the cell it found only when asked to.
constexpr std::uint32_t kWriteFoundCell = 0x02;

// The map effects that carry a blow's elemental hits: fire, lightning, magic and cold.
constexpr std::int32_t kFireEffect = 34;
constexpr std::int32_t kMagicEffect = 16;
constexpr std::int32_t kColdEffect = 45;
// The lightning's lit state: its lifetime, its flash interval and the state itself.
constexpr std::int32_t kLightningLifetime = 250;
constexpr std::int32_t kLightningInterval = 200;
constexpr std::int32_t kLightningState = 2;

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
    // Adds the mask to the cell's flags and leaves its other bits as they are. A cell for which
    // the grid gives no entry is passed over, so the caller gets no sign that nothing was set.
    if (TileCell* c = level_.grid().cellAt(cell)) c->flags |= mask;
}

void LevelHeroMap::clearCellFlags(TilePoint cell, std::uint32_t mask) {
    level_.grid().clearCellFlags(cell.x, cell.y, mask);
}

bool LevelHeroMap::findPath(TilePoint from, TilePoint to, WalkPath& path, std::int32_t range,
                            std::uint32_t mask) {
    PathFinder* finder = level_.pathFinder();
    // A level without a path finder answers like one without a way: false, with the path left as
    // the caller gave it.
    return finder && finder->findPath(from, to, path, range, mask);
}

EntityRef LevelHeroMap::pickAt(std::int32_t x, std::int32_t y) {
    EntityRef picked;
    World* world = level_.world();
    // A count of 0 returns a fresh reference and not the local one, so nothing the search may have
    // written into it reaches the caller.
    if (!world || world->pickEntitiesAt(picked, x, y) == 0) return EntityRef{};
    return picked;
}

bool LevelHeroMap::findEntityCell(const EntityRef& ref, TilePoint& cell) {
    World* world = level_.world();
    // The flag asks the search to fill in the cell; without it a found entity would give true and
    // leave the caller's cell unset.
    return world && world->findEntityCell(ref, cell, kWriteFoundCell);
}

void LevelHeroMap::hover(const EntityRef& picked) {
    if (World* world = level_.world()) world->hovered = picked;
}

TilePoint LevelHeroMap::cellUnderPointer(std::int32_t x, std::int32_t y) const {
    return level_.grid().screenToCell(x, y, true);
}

// Looks the entity up by key among the world's targets, where findEntityCell runs the world's own
// search. The cell is written only when the answer is true.
bool LevelHeroMap::targetCell(const EntityRef& ref, TilePoint& cell) {
    World* world = level_.world();
    if (!world) return false;
    auto found = world->targets().find(EntityKey(ref));
    // An entry may be there with a null target, so the key being found is not enough to read a
    // cell from it.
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
    // Without a world the item is handed to nobody and stays with the caller, who learns it from
    // the false.
    return world && world->dropItem(&item, from, false, false);
}

bool LevelHeroMap::operateObjectAt(TilePoint cell) {
    World* world = level_.world();
    return world && world->operateObjectAt(cell);
}

bool LevelHeroMap::findFreeCellNear(TilePoint from, TilePoint target, std::int32_t maxDistance,
                                    std::uint32_t mask, TilePoint& found) const {
    // The level takes the mask and a fixed false before the target and the distance, an order
    // unlike this method's own parameters.
    return level_.findFreeCellNearTarget(from, mask, false, target, maxDistance, found);
}

void LevelHeroMap::updateSight(TilePoint cell) {
    // The sight map is optional, but the automap is revealed around the cell either way.
    if (VisionMap* sight = level_.sight()) sight->update(cell);
    level_.revealAutomapAround(cell);
}

void LevelHeroMap::playHeroSpeech(std::int32_t speech) {
    if (World* world = level_.world()) world->services().playHeroSpeech(speech);
}

void LevelHeroMap::playFootstep(std::int32_t x, std::int32_t y) {
    if (World* world = level_.world()) {
        // The ground is read from the level at each step: dungeon type 3 gives sound 78, and type
        // 1 falls to the shared 77.
        world->services().playMiscSound(footstepSound(level_.dungeonType), x, y, false);
    }
}

std::int32_t LevelHeroMap::attachLight(LightSource& light) {
    LightManager* lights = level_.lights();
    std::int32_t slot = -1;
    // With no light manager or no free slot the answer is -1. Player::update keeps that as its
    // lightSlot and, as it is below 0, asks again on the next frame, so a level whose lights are
    // made late still gets the hero's light.
    if (!lights || !lights->findFreeMovingSlot(slot)) return -1;
    // The grid is set before the light goes into its slot, so the manager is never given a light
    // that still points at another level's grid.
    light.grid = &level_.grid();
    // The slot keeps the address of the caller's light, which must therefore stay in place until
    // detachLight clears the slot.
    lights->setMovingLight(slot, &light);
    return slot;
}

void LevelHeroMap::detachLight(std::int32_t slot, LightSource& light) {
    LightManager* lights = level_.lights();
    // The slot is emptied only while it still holds this very light; a slot that has since gone to
    // another light is left alone.
    if (lights && lights->movingLight(slot) == &light) lights->setMovingLight(slot, nullptr);
}

void LevelHeroMap::showNotice(const std::string& text, std::int32_t x, std::int32_t y) {
    FloatingTextList::instance().add(text, kNoticeColour, kNoticeKind, x, y);
}

void LevelHeroMap::playSound(std::int32_t id, float pitch, std::int32_t x, std::int32_t y) {
    SoundSet::globalInstance().playMisc(id, pitch, false, static_cast<float>(x),
                                        static_cast<float>(y));
}

void LevelHeroMap::playHeroCry(std::int32_t heroClass, std::int32_t kind, std::int32_t x,
                               std::int32_t y) {
    SoundSet::globalInstance().playHeroSound(heroClass, kind, static_cast<float>(x),
                                             static_cast<float>(y), 1.0f);
}

void LevelHeroMap::showFloatingText(const std::string& text, std::int32_t colour, std::int32_t kind,
                                    std::int32_t x, std::int32_t y) {
    FloatingTextList::instance().add(text, colour, kind, x, y);
}

HitTarget* LevelHeroMap::targetAt(TilePoint cell) {
    World* world = level_.world();
    return world ? world->targetAtCell(cell) : nullptr;
}

// The element numbers follow the order of Player::buildElementalHits: 0 fire, 1 lightning, 2
// magic, 3 cold. A change to one order needs the same change in the other.
void LevelHeroMap::spawnHitEffect(std::int32_t element, const HitRecord& hit, TilePoint cell) {
    World* world = level_.world();
    // Tested before any effect is made, since without a world there would be no list to hand it
    // to.
    if (!world) return;
    MapEffect* effect = nullptr;
    switch (element) {
        case 0:
            effect = new AnimatedEffect(kFireEffect, cell, level_, hit);
            break;
        case 1: {
            auto* lit = new LitStateEffect(cell, level_, hit);
            // The state goes first, then lifetime 250 and interval 200. The three constants share
            // one type, so swapped arguments would still compile.
            lit->setState(kLightningState, kLightningLifetime, kLightningInterval);
            effect = lit;
            break;
        }
        case 2:
            effect = new AnimatedEffect(kMagicEffect, cell, level_, hit);
            break;
        case 3:
            effect = new AnimatedEffect(kColdEffect, cell, level_, hit);
            break;
        default:
            // An unknown element leaves here, so the null effect never reaches the world's list.
            return;
    }
    // The new effect goes into the pending list and no pointer to it is kept here.
    world->add(World::kPending, effect);
}

void LevelHeroMap::spawnObject(std::int32_t type, TilePoint cell) {
    if (World* world = level_.world()) world->spawnObject(type, cell);
}

std::int32_t LevelHeroMap::mapValue() const {
    return static_cast<std::int32_t>(level_.levelValue);
}

void LevelHeroMap::resetLevelObjects() {
    World* world = level_.world();
    if (!world) return;
    // Each entry is used without a null test, so the world's object list must hold none.
    for (MapObject* object : world->objects()) object->reset();
}

void LevelHeroMap::revealLevelMap() {
    TileGrid& grid = level_.grid();
    for (std::int32_t y = 0; y < grid.heightCells(); ++y) {
        for (std::int32_t x = 0; x < grid.widthCells(); ++x) {
            // The seen flag is added to what the cell already carries, so blocking and standing
            // flags survive. The sight map is not touched: the automap shows the whole level, but
            // the hero sees no further.
            if (TileCell* c = grid.cellAt(x, y)) c->flags |= kCellAutomapSeen;
        }
    }
}
