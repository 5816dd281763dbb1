// The world's lists: adding and removing entities, portals and transition areas, the target
// and occupant maps, and the world's part in binding and unbinding a level.
#include "world/World.h"

#include <deque>
#include <set>

#include "actors/DungeonObject.h"
#include "actors/Monster.h"
#include "actors/Towner.h"
#include "combat/Missile.h"
#include "hero/Player.h"
#include "items/ItemBase.h"
#include "world/EntityFactory.h"
#include "world/Level.h"
#include "world/LightMap.h"
#include "world/MapEffect.h"
#include "world/Portal.h"
#include "world/TileGrid.h"
#include "world/TransitionArea.h"
#include "world/VisionMap.h"
#include "world/WorldServices.h"

Monster* HoveredMonster = nullptr;
std::int32_t CurrentDifficulty = 0;

namespace {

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
    if (hero_ && hero_->grid == &grid_) hero_->grid = nullptr;
    if (HoveredMonster) {
        for (Monster* m : monsters_) {
            if (m == HoveredMonster) HoveredMonster = nullptr;
        }
    }
    deleteAll(objects_);
    deleteAll(missiles_);
    deleteAll(effects_);
    deleteAll(monsters_);
    deleteAll(groundItems_);
    deleteAll(towners_);
    deleteAll(transitionAreas_);
    for (auto& entry : portals_) delete entry.second;
    portals_.clear();
    // What still waits to join belongs to nobody else: it goes with the world.
    deleteAll(pendingObjects_);
    deleteAll(pendingMonsters_);
    deleteAll(pendingTowners_);
    deleteAll(pendingMissiles_);
    deleteAll(pendingEffects_);
}

bool World::addObject(std::uint8_t flags, DungeonObject* object) {
    if (flags & kPending) {
        pendingObjects_.push(object);
        return true;
    }
    objects_.push(object);
    if (flags & kBind) object->bindLevel(level_);
    return true;
}

bool World::addMonster(std::uint8_t flags, Monster* monster) {
    if (flags & kPending) {
        pendingMonsters_.push(monster);
        return true;
    }
    monsters_.push(monster);
    if (flags & kBind) {
        monster->placeOnLevel(level_);
        monster->setPower(monsterPower_);
    }
    return true;
}

std::int32_t World::addTowner(Towner* towner, std::uint8_t flags) {
    if (flags & kPending) {
        pendingTowners_.push(towner);
        return pendingTowners_.count();
    }
    towners_.push(towner);
    if (flags & kBind) return towner->placeOnLevel(level_);
    return towners_.count();
}

std::int32_t World::addMissile(std::uint8_t flags, Missile* missile) {
    PointerArray<Missile>& list = (flags & kPending) ? pendingMissiles_ : missiles_;
    list.push(missile);
    return list.count();
}

std::int32_t World::addEffect(std::uint8_t flags, MapEffect* effect) {
    PointerArray<MapEffect>& list = (flags & kPending) ? pendingEffects_ : effects_;
    list.push(effect);
    return list.count();
}

bool World::moveTownerByType(std::int32_t type, TilePoint cell) {
    for (Towner* t : towners_) {
        if (t->townerType != type) continue;
        t->location = cell;
        t->walkTarget = cell;
        if (t->flags & Towner::kBound) t->placeOnLevel(level_);
        return true;
    }
    return false;
}

void World::addTransitionArea(TransitionArea* area) {
    transitionAreas_.push(area);
    area->services = services_;
    const std::int32_t left = 32 * (area->location.y - area->location.x) - 32;
    const std::int32_t top = 16 * (area->location.x + area->location.y);
    area->hitX = left - 16;
    area->hitY = top - 65;
    area->hitWidth = 96;
    area->hitHeight = 96;
    area->labelX = left + 32;
    area->labelY = top - 17;
}

bool World::dropItem(ITM_BASE* item, TilePoint cell, bool exact, bool silent) {
    if (!item) return false;
    TilePoint chosen = cell;
    if (!exact) {
        // Breadth first, never through a cell with any SOL bit: an item dropped in a room
        // closed by walls stays in that room.
        static const std::int32_t kSteps[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
        std::deque<TilePoint> queue{cell};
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
    const std::int32_t px = c ? c->left + 32 : TileGrid::centreX(chosen);
    const std::int32_t py = c ? c->top + 16 : TileGrid::centreY(chosen);
    groundItems_.push(item);
    item->placeOnGround(chosen, px, py);
    if (!silent) item->playDropSound();
    grid_.markCellOccupied(chosen.x, chosen.y);
    return true;
}

void World::removeTownerByType(std::int32_t type) {
    for (std::int32_t i = 0; i < towners_.count(); ++i) {
        if (towners_[i]->townerType == type) {
            Towner* doomed = towners_[i];
            towners_.removeAt(i);
            visibleTowners_.remove(doomed);
            delete doomed;
            return;
        }
    }
}

void World::removePlayerAt(TilePoint cell) {
    for (std::int32_t i = 0; i < players_.count(); ++i) {
        if (players_[i]->cell() == cell) {
            players_.removeAt(i);
            return;
        }
    }
}

void World::registerPortal(std::int32_t id, Portal* portal) {
    deletePortal(id);
    portal->bindToLevel(level_);
    portal->startOpening();
    portals_[id] = portal;
}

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

bool World::transitionEnabledAt(TilePoint cell) const {
    for (TransitionArea* area : transitionAreas_) {
        if (area->location == cell) return area->enabled;
    }
    return false;
}

bool World::registerTarget(const EntityRef& key, HitTarget* target) {
    return targets_.emplace(EntityKey(key), target).second;
}

bool World::unregisterTarget(const EntityRef& key) {
    return targets_.erase(EntityKey(key)) > 0;
}

bool World::registerOccupant(HitTarget* occupant, const EntityRef& key) {
    if (!occupants_.emplace(EntityKey(key), occupant).second) return false;
    if (TileCell* c = grid_.cellAt(occupant->cell())) c->occupant = occupant;
    return true;
}

bool World::unregisterOccupant(const EntityRef& key) {
    auto it = occupants_.find(EntityKey(key));
    if (it == occupants_.end()) return false;
    if (TileCell* c = grid_.cellAt(it->second->cell())) {
        if (c->occupant == it->second) c->occupant = nullptr;
    }
    occupants_.erase(it);
    return true;
}

void World::registerHeroTarget() {
    if (!hero_) return;
    targets_.emplace(EntityKey(hero_->presence.entityRef()), &hero_->presence);
}

void World::queueAreaEvent(TilePoint cell, std::int32_t radius, std::int32_t type, std::int32_t d0,
                           std::int32_t d1, std::int32_t d2) {
    areaEvents_.push_back({cell.x, cell.y, radius, type, d0, d1, d2});
}

void World::setMonsterPower(std::int32_t power) {
    monsterPower_ = power;
    for (Monster* m : monsters_) m->setPower(power);
}

void World::bindHero(Player& hero) {
    services_->resetLabels();
    labelsBound_ = true;
    refreshCellTargets(true);
    hero_ = &hero;
    hero.grid = &grid_;
    sight_ = level_.sight();
    slowDownMs = 0;
    slowDownPercent = 0;
    players_.push(&hero.presence);
    CurrentWorld::instance() = {1, this};
}

void World::unbindHero() {
    CurrentWorld::instance() = CurrentWorld{};
    visibleMonsters_.clear();
    dimMonsters_.clear();
    players_.clear();
    if (hero_) {
        unregisterTarget(hero_->presence.entityRef());
        hero_->grid = nullptr;
    }
    hero_ = nullptr;
    sight_ = nullptr;
    HoveredMonster = nullptr;
    for (DungeonObject* o : objects_) o->unbindLevel();
    LightManager* lights = level_.lights();
    for (Monster* m : monsters_) {
        m->unbindLevel();
        m->flags &= ~Monster::kPlaced;
        unregisterTarget(m->entityRef());
        if (m->lightSlot >= 0 && m->lightSlot < LightManager::kMovingSlots) {
            if (lights) lights->setMovingLight(m->lightSlot, nullptr);
            m->lightSlot = -1;
        }
    }
    for (Towner* t : towners_) t->flags &= ~Towner::kBound;
    for (auto& entry : portals_) {
        Portal* p = entry.second;
        if (p->shines && p->bound) {
            if (lights && p->lightSlot >= 0) lights->setMovingLight(p->lightSlot, nullptr);
            p->releaseLight();
        }
        p->bound = false;
    }
    for (MapEffect* e : effects_) e->releaseLight();
    for (Missile* m : missiles_) m->releaseLight();
    visiblePortals_.clear();
    visibleItems_.clear();
    visibleTowners_.clear();
    visibleObjects_.clear();
    refreshCellTargets(false);
    services_->resetLabels();
    labelsBound_ = false;
}

void World::collectObjectTypes(std::vector<std::int32_t>& out) const {
    std::set<std::int32_t> seen;
    for (DungeonObject* o : objects_) {
        if (seen.insert(o->objectType).second) out.push_back(o->objectType);
    }
}

void World::collectMonsterTypes(std::vector<std::int32_t>& out) const {
    std::set<std::int32_t> seen;
    auto add = [&](std::int32_t t) {
        if (seen.insert(t).second) out.push_back(t);
    };
    for (Monster* m : monsters_) {
        const std::int32_t t = m->type;
        // Monsters that call others up bring those types with them.
        if (t == 103 || t == 104) add(15);
        if (t == 105 || t == 106 || t == 107 || t == 113) {
            add(16);
            add(17);
        }
        add(t);
    }
}

void World::collectEffectAndMissileKinds(std::vector<std::int32_t>& out) const {
    std::set<std::int32_t> seen;
    for (MapEffect* e : effects_) {
        if (seen.insert(e->graphicKind).second) out.push_back(e->graphicKind);
    }
    for (Missile* m : missiles_) {
        if (seen.insert(m->graphicKind).second) out.push_back(m->graphicKind);
    }
}

void World::bindObjects() {
    for (DungeonObject* o : objects_) o->bindLevel(level_);
}

void World::bindMonsters() {
    for (Monster* m : monsters_) m->placeOnLevel(level_);
}

void World::bindPortals() {
    for (auto& entry : portals_) entry.second->bindToLevel(level_);
}

void World::bindEffects() {
    for (MapEffect* e : effects_) e->bindLevel(level_);
    while (!pendingEffects_.empty()) {
        MapEffect* e = pendingEffects_.pop();
        e->bindLevel(level_);
        effects_.push(e);
    }
}

void World::bindMissiles() {
    for (Missile* m : missiles_) m->bindLevel(level_);
    while (!pendingMissiles_.empty()) {
        Missile* m = pendingMissiles_.pop();
        m->bindLevel(level_);
        missiles_.push(m);
    }
}

void World::bindTowners() {
    for (Towner* t : towners_) t->placeOnLevel(level_);
}

void World::markOccupiedCells() {
    if (hero_) hero_->presence.markCellOccupied();
    for (DungeonObject* o : objects_) o->markCellOccupied();
    for (Monster* m : monsters_) m->markCellOccupied();
    for (Towner* t : towners_) t->markCellOccupied();
    for (ITM_BASE* item : groundItems_) {
        grid_.markCellOccupied(item->groundCell.x, item->groundCell.y);
    }
}

bool World::isSeen(TilePoint cell) const {
    return sight_ && (sight_->flagsAt(cell.x, cell.y) & (kSightInView | kSightInLine)) ==
                         (kSightInView | kSightInLine);
}

bool World::inView(TilePoint cell) const {
    return sight_ && sight_->has(cell.x, cell.y, kSightInView);
}

void World::forgetGroundItem(ITM_BASE* item) {
    groundItems_.remove(item);
    visibleItems_.remove(item);
    services_->forgetLabels(item->entityRef());
}
