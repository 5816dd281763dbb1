// The world's lists: adding and removing entities, portals and transition areas, the target
// and occupant maps, and the world's part in binding and unbinding a level.
#include "world/World.h"

#include <deque>
#include <set>

#include "world/EntityFactory.h"
#include "world/GroundItem.h"
#include "world/GroundItemLog.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/MapEffect.h"
#include "world/MapHero.h"
#include "world/MapMissile.h"
#include "world/MapMonster.h"
#include "world/MapObject.h"
#include "world/MapTowner.h"
#include "world/Portal.h"
#include "world/TileGrid.h"
#include "world/TransitionArea.h"
#include "world/VisionMap.h"
#include "world/WorldServices.h"

// Holds what lives on one level and keeps the links between it and the rest of the game. Entities
// enter through add, dropItem, registerPortal or addTransitionArea and then belong to the world,
// whose destructor deletes them. The target, occupant, player and visible lists only refer to
// them, so an entity has to leave those before it is deleted. bindHero makes this the current
// world and gives it the level's sight map; unbindHero undoes that and releases lights and targets
// while the entities stay in their lists.
MapMonster* HoveredMonster = nullptr;
// Set by each World constructor, so it follows the world built last.
std::int32_t CurrentDifficulty = 0;

namespace {

// One object shared by the worlds that were given no services of their own.
WorldServices& defaultServices() {
    static WorldServices services;
    return services;
}

EntityFactory& defaultFactory() {
    static EntityFactory factory;
    return factory;
}

template <class T>
void deleteAll(PointerArray<T>& list) {
    while (!list.empty()) delete list.pop();
}

}  // namespace

CurrentWorld& CurrentWorld::instance() {
    static CurrentWorld current;
    return current;
}

// Null services or factory select the shared defaults. The destructor deletes neither, so objects
// passed in remain the caller's and must outlive the world.
World::World(Level& level, WorldServices* services, EntityFactory* factory)
    : level_(level),
      grid_(level.grid()),
      services_(services ? services : &defaultServices()),
      factory_(factory ? factory : &defaultFactory()) {
    areaEvents_.reserve(32);
    CurrentDifficulty = level.difficulty;
}

World::~World() {
    CurrentWorld& current = CurrentWorld::instance();
    if (current.world == this) current = CurrentWorld{};
    // The hero may already stand on another level's grid, and that link must survive the end of
    // this world.
    if (hero_ && hero_->standingGrid() == &grid_) hero_->standOn(nullptr);
    // This has to happen before the monsters are deleted, and it leaves a hovered monster of
    // another world alone.
    if (HoveredMonster) {
        for (MapMonster* m : monsters_) {
            if (m == HoveredMonster) HoveredMonster = nullptr;
        }
    }
    // What still waits to join belongs to nobody else: it goes with the world.
    objects_.deleteAll();
    missiles_.deleteAll();
    effects_.deleteAll();
    monsters_.deleteAll();
    groundItems_.deleteAll();
    towners_.deleteAll();
    deleteAll(transitionAreas_);
    for (auto& entry : portals_) delete entry.second;
    portals_.clear();
}

namespace {

// Pending wins over bind: with both flags set the entity waits and is not bound here.
bool bindsNow(std::uint8_t flags) {
    return !(flags & World::kPending) && (flags & World::kBind);
}

}  // namespace

template <class T>
std::int32_t World::join(EntityList<T>& list, std::uint8_t flags, T* entity) {
    const std::int32_t count = list.add(entity, (flags & kPending) != 0);
    // The bind flag alone is not enough; the list must also be in its Bound state.
    if (bindsNow(flags) && list.joining() == Joining::Bound) entity->bindLevel(level_);
    return count;
}

std::int32_t World::add(std::uint8_t flags, MapObject* object) {
    return join(objects_, flags, object);
}

std::int32_t World::add(std::uint8_t flags, MapMonster* monster) {
    const std::int32_t count = join(monsters_, flags, monster);
    // Power is set on the bind flag even when the list is not in its Bound state and join skipped
    // the binding. A pending monster gets none here.
    if (bindsNow(flags)) monster->setPower(monsterPower_);
    return count;
}

std::int32_t World::add(std::uint8_t flags, MapTowner* towner) {
    return join(towners_, flags, towner);
}

std::int32_t World::add(std::uint8_t flags, MapMissile* missile) {
    return join(missiles_, flags, missile);
}

std::int32_t World::add(std::uint8_t flags, MapEffect* effect) {
    return join(effects_, flags, effect);
}

// Moves the first towner of the type only, and returns false when there is none.
bool World::moveTownerByType(std::int32_t type, TilePoint cell) {
    for (MapTowner* t : towners_) {
        if (t->townerType() != type) continue;
        t->moveTo(cell);
        return true;
    }
    return false;
}

void World::addTransitionArea(TransitionArea* area) {
    transitionAreas_.push(area);
    area->services = services_;
    // Cell (10, 12) gives left 32 and top 352, so the hit box starts at (16, 287) and the label
    // lands at (64, 335), the middle of the 96 by 96 box. Left is negative where x exceeds y.
    const std::int32_t left = 32 * (area->location.y - area->location.x) - 32;
    const std::int32_t top = 16 * (area->location.x + area->location.y);
    area->hitX = left - 16;
    area->hitY = top - 65;
    area->hitWidth = 96;
    area->hitHeight = 96;
    area->labelX = left + 32;
    area->labelY = top - 17;
}

// On success the world owns the item. On false it was not added, so it stays with the caller. With
// exact set, the cell is used without asking the grid whether anything can be placed there.
bool World::dropItem(GroundItem* item, TilePoint cell, bool exact, bool silent) {
    if (!item) return false;
    TilePoint chosen = cell;
    if (!exact) {
        // Breadth first, never through a cell with any SOL bit: an item dropped in a room
        // closed by walls stays in that room.
        static const std::int32_t kSteps[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
        std::deque<TilePoint> queue{cell};
        // Cells are marked when queued, not when visited, so none is queued twice and the search
        // ends once the reachable cells run out.
        std::set<std::pair<std::uint16_t, std::uint16_t>> marked{{cell.x, cell.y}};
        bool found = false;
        while (!queue.empty()) {
            const TilePoint c = queue.front();
            queue.pop_front();
            if (grid_.canPlaceAt(c.x, c.y)) {
                chosen = c;
                found = true;
                break;
            }
            for (const auto& s : kSteps) {
                const std::int32_t x = c.x + s[0];
                const std::int32_t y = c.y + s[1];
                // The bounds are tested on the signed values, because -1 cast to 16 bits would
                // become 65535.
                if (!grid_.contains(x, y)) continue;
                const TilePoint n{static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
                if (marked.count({n.x, n.y}) || !grid_.isSolClear(n)) continue;
                marked.insert({n.x, n.y});
                queue.push_back(n);
            }
        }
        if (!found) return false;
    }
    const TileCell* c = grid_.cellAt(chosen);
    // The stored position of the cell is preferred; a cell the grid has no entry for gets its
    // centre computed instead.
    const std::int32_t px = c ? c->left + 32 : TileGrid::centreX(chosen);
    const std::int32_t py = c ? c->top + 16 : TileGrid::centreY(chosen);
    groundItems_.add(item, false);
    item->placeOnGround(chosen, px, py);
    if (!silent) item->playDropSound();
    grid_.markCellOccupied(chosen.x, chosen.y);
    logGroundItem("lies", chosen);
    return true;
}

void World::removeTownerByType(std::int32_t type) {
    for (MapTowner* t : towners_) {
        if (t->townerType() == type) {
            // The list drops the towner before the delete so that it holds no dead pointer, and
            // the return leaves the loop because the list has just changed under it.
            towners_.forget(t);
            delete t;
            return;
        }
    }
}

// The player is only taken off the list, not deleted, since the world does not own players.
void World::removePlayerAt(TilePoint cell) {
    for (std::int32_t i = 0; i < players_.count(); ++i) {
        if (players_[i]->cell() == cell) {
            players_.removeAt(i);
            return;
        }
    }
}

// A portal already stored under the id is deleted first, so the caller must not pass that same
// portal again.
void World::registerPortal(std::int32_t id, Portal* portal) {
    deletePortal(id);
    portal->bindToLevel(level_);
    portal->startOpening();
    portals_[id] = portal;
}

// The portal only starts closing and remains in the map; deletePortal or the destructor frees it.
// An unknown id is ignored.
void World::closePortal(std::int32_t id) {
    auto it = portals_.find(id);
    if (it == portals_.end()) return;
    it->second->state = Portal::kClosing;
    it->second->forward = true;
    it->second->switchPhase(true);
}

void World::deletePortal(std::int32_t id) {
    auto it = portals_.find(id);
    if (it == portals_.end()) return;
    // The visible list holds the same pointer, so it has to let go before the delete.
    visiblePortals_.remove(it->second);
    delete it->second;
    portals_.erase(it);
}

void World::enableTransitionAt(TilePoint cell) {
    for (TransitionArea* area : transitionAreas_) {
        if (area->location == cell) area->enabled = true;
    }
}

void World::disableTransitionAt(TilePoint cell) {
    for (TransitionArea* area : transitionAreas_) {
        if (area->location == cell) area->enabled = false;
    }
}

// The first area on the cell decides, whereas enabling and disabling change every area there. A
// cell without an area counts as disabled.
bool World::transitionEnabledAt(TilePoint cell) const {
    for (TransitionArea* area : transitionAreas_) {
        if (area->location == cell) return area->enabled;
    }
    return false;
}

// The first registration of a key stays: a second one returns false and does not replace the
// target.
bool World::registerTarget(const EntityRef& key, HitTarget* target) {
    return targets_.emplace(EntityKey(key), target).second;
}

bool World::unregisterTarget(const EntityRef& key) {
    return targets_.erase(EntityKey(key)) > 0;
}

bool World::registerOccupant(HitTarget* occupant, const EntityRef& key) {
    if (!occupants_.emplace(EntityKey(key), occupant).second) return false;
    // Reached only when the key was new, so a refused registration leaves the cell's occupant as
    // it was.
    if (TileCell* c = grid_.cellAt(occupant->cell())) c->occupant = occupant;
    return true;
}

bool World::unregisterOccupant(const EntityRef& key) {
    auto it = occupants_.find(EntityKey(key));
    if (it == occupants_.end()) return false;
    // The occupant is asked for its cell, so it must still be alive here. The cell is cleared only
    // if it still points to this occupant and not to one that was entered later.
    if (TileCell* c = grid_.cellAt(it->second->cell())) {
        if (c->occupant == it->second) c->occupant = nullptr;
    }
    occupants_.erase(it);
    return true;
}

// Does nothing until bindHero has set the hero, and calling it again changes nothing.
void World::registerHeroTarget() {
    if (!hero_) return;
    targets_.emplace(EntityKey(hero_->entityRef()), hero_);
}

void World::queueAreaEvent(TilePoint cell, std::int32_t radius, std::int32_t type, std::int32_t d0,
                           std::int32_t d1, std::int32_t d2) {
    areaEvents_.push_back({cell.x, cell.y, radius, type, d0, d1, d2});
}

void World::setMonsterPower(std::int32_t power) {
    // Kept for monsters that join later, which add gives the same power.
    monsterPower_ = power;
    for (MapMonster* m : monsters_) m->setPower(power);
}

// The counterpart of unbindHero. Until it has run, sight_ is unset and isSeen and inView answer
// false.
void World::bindHero(MapHero& hero) {
    services_->resetLabels();
    labelsBound_ = true;
    refreshCellTargets(true);
    hero_ = &hero;
    hero.standOn(&grid_);
    sight_ = level_.sight();
    slowDownMs = 0;
    slowDownPercent = 0;
    players_.push(&hero);
    CurrentWorld::instance() = {1, this};
}

void World::unbindHero() {
    CurrentWorld::instance() = CurrentWorld{};
    monsters_.clearVisible();
    dimMonsters_.clear();
    players_.clear();
    if (hero_) {
        // The key comes from the hero, so the target is removed before hero_ is cleared.
        unregisterTarget(hero_->entityRef());
        hero_->standOn(nullptr);
    }
    hero_ = nullptr;
    sight_ = nullptr;
    HoveredMonster = nullptr;
    for (MapObject* o : objects_) o->unbindLevel();
    LightManager* lights = level_.lights();
    for (MapMonster* m : monsters_) {
        m->leaveLevel(lights);
        unregisterTarget(m->entityRef());
    }
    for (MapTowner* t : towners_) t->leaveLevel();
    for (auto& entry : portals_) {
        Portal* p = entry.second;
        if (p->shines && p->bound) {
            // The light manager may be null and the slot negative; the moving light is detached
            // only when both are usable, but the portal gives up its light either way.
            if (lights && p->lightSlot >= 0) lights->setMovingLight(p->lightSlot, nullptr);
            p->releaseLight();
        }
        p->bound = false;
    }
    for (MapEffect* e : effects_) e->releaseLight();
    for (MapMissile* m : missiles_) m->releaseLight();
    visiblePortals_.clear();
    groundItems_.clearVisible();
    towners_.clearVisible();
    objects_.clearVisible();
    refreshCellTargets(false);
    services_->resetLabels();
    labelsBound_ = false;
}

// Appends each type once, in the order first met: objects of types 5, 3, 5 add 5 and 3. The vector
// is not cleared, and what it already holds is not checked for repeats.
void World::collectObjectTypes(std::vector<std::int32_t>& out) const {
    std::set<std::int32_t> seen;
    for (MapObject* o : objects_) {
        const std::int32_t type = o->objectType();
        if (seen.insert(type).second) out.push_back(type);
    }
}

void World::collectMonsterTypes(std::vector<std::int32_t>& out) const {
    std::set<std::int32_t> seen;
    auto add = [&](std::int32_t t) {
        if (seen.insert(t).second) out.push_back(t);
    };
    for (MapMonster* m : monsters_) {
        // Monsters that call others up bring those types with them.
        std::int32_t calledUp[2];
        // The buffer has room for two types, so calledUpTypes must not return more than 2. The
        // types called up go in ahead of the caller's own.
        const std::int32_t called = m->calledUpTypes(calledUp);
        for (std::int32_t i = 0; i < called; ++i) add(calledUp[i]);
        add(m->monsterType());
    }
}

void World::collectEffectAndMissileKinds(std::vector<std::int32_t>& out) const {
    // Effects and missiles share one set, so a kind used by both is listed once.
    std::set<std::int32_t> seen;
    for (MapEffect* e : effects_) {
        if (seen.insert(e->graphicKind).second) out.push_back(e->graphicKind);
    }
    for (MapMissile* m : missiles_) {
        const std::int32_t kind = m->graphicsKind();
        if (seen.insert(kind).second) out.push_back(kind);
    }
}

void World::bindObjects() {
    objects_.bindAll(level_);
}

void World::bindMonsters() {
    monsters_.bindAll(level_);
}

// Unlike registerPortal, this binds the portals without starting their opening again.
void World::bindPortals() {
    for (auto& entry : portals_) entry.second->bindToLevel(level_);
}

void World::bindEffects() {
    effects_.bindAll(level_);
}

void World::bindMissiles() {
    missiles_.bindAll(level_);
}

void World::bindTowners() {
    towners_.bindAll(level_);
}

// Ground items are marked through the grid by their cell; the other entities mark their own.
void World::markOccupiedCells() {
    if (hero_) hero_->markCellOccupied();
    for (MapObject* o : objects_) o->markCellOccupied();
    for (MapMonster* m : monsters_) m->markCellOccupied();
    for (MapTowner* t : towners_) t->markCellOccupied();
    for (GroundItem* item : groundItems_) {
        const TilePoint cell = item->cell();
        grid_.markCellOccupied(cell.x, cell.y);
    }
}

// Both bits are needed, which is why the masked value is compared with 0x44: a cell in view but
// behind a wall gives 0x40 and is not seen. Testing for non-zero would accept either bit.
bool World::isSeen(TilePoint cell) const {
    return sight_ && (sight_->flagsAt(cell.x, cell.y) & (kSightInView | kSightInLine)) ==
                         (kSightInView | kSightInLine);
}

bool World::inView(TilePoint cell) const {
    return sight_ && sight_->has(cell.x, cell.y, kSightInView);
}

// The item is read again after it leaves the list, so it must still exist; from here on the world
// no longer deletes it.
void World::forgetGroundItem(GroundItem* item) {
    groundItems_.forget(item);
    services_->forgetLabels(item->entityRef());
}
