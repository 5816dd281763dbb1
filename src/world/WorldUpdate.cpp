// The world's tick: area events, merging what was made during the last tick, the cells'
// targets, then every kind of entity in a fixed order with its visible list rebuilt.
#include <cmath>

#include "actors/DungeonObject.h"
#include "actors/Monster.h"
#include "actors/Towner.h"
#include "app/base/Random.h"
#include "combat/Missile.h"
#include "items/ItemBase.h"
#include "world/Level.h"
#include "world/MapEffect.h"
#include "world/Portal.h"
#include "world/TileGrid.h"
#include "world/TransitionArea.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/WorldServices.h"

std::int32_t World::floodLoad(std::int32_t count) {
    return static_cast<std::int32_t>(static_cast<double>(count) / kMissileFloodSize * 100.0);
}

void World::update(std::int32_t ms) {
    std::int32_t dt = ms;
    if (slowDownMs > 0) {
        slowDownMs -= ms;
        dt = static_cast<std::int32_t>((1.0 - slowDownPercent / 100.0) * ms);
        if (dt < 1) dt = 1;
    }
    services_->resetLabels();
    drainAreaEvents();
    mergePending();
    refreshCellTargets(false);
    updateMissiles(dt);
    updateEffects(dt);
    updateMonsters(dt);
    updateObjects(dt);
    updatePortalsAndAreas(dt);
    updateItems(dt);
    updateTowners(dt);
}

void World::drainAreaEvents() {
    while (!areaEvents_.empty()) {
        const AreaEvent e = areaEvents_.back();
        areaEvents_.pop_back();
        std::int32_t type = e.type;
        std::int32_t d0 = e.d0;
        std::int32_t d1 = e.d1;
        std::int32_t d2 = e.d2;
        if (e.type == 7) {
            for (std::int32_t x = e.x - e.radius; x <= e.x + e.radius; ++x) {
                for (std::int32_t y = e.y - e.radius; y <= e.y + e.radius; ++y) {
                    TileCell* c = grid_.cellAt(x, y);
                    if (!c) continue;
                    HitTarget* receiver = (e.d0 & 0x40) ? c->occupant : c->target;
                    if (receiver) receiver->onAreaEvent(type, d0, d1, d2);
                }
            }
            continue;
        }
        for (std::int32_t i = 0; i < monsters_.count(); ++i) {
            Monster* m = monsters_[i];
            const TilePoint c = static_cast<HitTarget*>(m)->cell();
            if (c.x >= e.x - e.radius && c.x <= e.x + e.radius && c.y >= e.y - e.radius &&
                c.y <= e.y + e.radius) {
                static_cast<HitTarget*>(m)->onAreaEvent(type, d0, d1, d2);
            }
        }
    }
}

namespace {

// A newcomer to a list of that load survives with a chance falling from 100 % at 1250
// entries to 0 % at 2500.
bool survivesFlood(std::int32_t load) {
    if (load >= 100) return false;
    if (load >= 50) {
        const std::int32_t r = crt::rand() % 100;
        if (r < 2 * load - 100) return false;
    }
    return true;
}

}  // namespace

void World::mergePending() {
    while (!pendingObjects_.empty()) {
        DungeonObject* o = pendingObjects_.pop();
        o->bindLevel(level_);
        objects_.push(o);
    }
    while (!pendingMonsters_.empty()) {
        Monster* m = pendingMonsters_.pop();
        m->placeOnLevel(level_);
        monsters_.push(m);
    }
    while (!pendingTowners_.empty()) {
        Towner* t = pendingTowners_.pop();
        t->placeOnLevel(level_);
        towners_.push(t);
    }
    while (!pendingMissiles_.empty()) {
        Missile* m = pendingMissiles_.pop();
        if (!m) continue;
        if (survivesFlood(floodLoad(missiles_.count()))) {
            missiles_.push(m);
        } else {
            delete m;
        }
    }
    while (!pendingEffects_.empty()) {
        MapEffect* e = pendingEffects_.pop();
        if (!e) continue;
        if (survivesFlood(floodLoad(effects_.count()))) {
            effects_.push(e);
        } else {
            delete e;
        }
    }
}

void World::refreshCellTargets(bool withOccupants) {
    for (std::int32_t x = 0; x < grid_.widthCells(); ++x) {
        for (std::int32_t y = 0; y < grid_.heightCells(); ++y) {
            TileCell* c = grid_.cellAt(x, y);
            c->target = nullptr;
            if (withOccupants) c->occupant = nullptr;
        }
    }
    for (auto& entry : targets_) {
        HitTarget* t = entry.second;
        if (TileCell* c = grid_.cellAt(t->cell())) c->target = t;
        if (t->targetFlags()) {
            if (TileCell* c = grid_.cellAt(t->previousCell())) c->target = t;
        }
    }
    if (withOccupants) {
        for (auto& entry : occupants_) {
            if (TileCell* c = grid_.cellAt(entry.second->cell())) c->occupant = entry.second;
        }
    }
}

void World::updateMissiles(std::int32_t dt) {
    visibleMissiles_.clear();
    std::int32_t bound = missiles_.count();
    for (std::int32_t i = 0; i < bound; ++i) {
        Missile* m = missiles_[i];
        if (m->state != Missile::kFlying) {
            missiles_.removeAt(i);
            delete m;
            bound = missiles_.count();
            --i;
            continue;
        }
        m->update(dt);
        if (m->hitFlag == 1) {
            const TilePoint c = m->cell();
            TileCell* cell = grid_.cellAt(c);
            HitTarget* target = cell ? cell->target : nullptr;
            if (target && !(m->spareOrigin > 0 && c == m->originCell)) {
                const HitRecord copy = m->hit;
                if (target->takeHit(copy)) m->onHit();
            }
        }
        if (m->hasLeftStart() && isSeen(m->cell())) visibleMissiles_.push(m);
    }
}

void World::updateEffects(std::int32_t dt) {
    visibleEffects_.clear();
    std::int32_t bound = effects_.count();
    for (std::int32_t i = 0; i < bound; ++i) {
        MapEffect* e = effects_[i];
        if (e->state == MapEffect::kFinished) {
            effects_.removeAt(i);
            delete e;
            bound = effects_.count();
            --i;
            continue;
        }
        e->update(dt);
        if (inView(e->cell())) visibleEffects_.push(e);
    }
}

void World::updateMonsters(std::int32_t dt) {
    visibleMonsters_.clear();
    dimMonsters_.clear();
    deadMonsters = 0;
    HoveredMonster = nullptr;
    const bool showDim = services_->showDimMonsters();
    for (std::int32_t i = 0; i < monsters_.count(); ++i) {
        Monster* m = monsters_[i];
        const TilePoint c = m->cell();
        const bool hidden = (m->flags & Monster::kHidden) != 0;
        if (!m->isAlive()) {
            if (inView(c) && !hidden) visibleMonsters_.push(m);
            ++deadMonsters;
            continue;
        }
        if (m->power != monsterPower_) m->setPower(monsterPower_);
        m->update(dt);
        if (hidden || !inView(c)) continue;
        if (sight_->has(c.x, c.y, kSightInLine)) {
            visibleMonsters_.push(m);
            const EntityRef ref = m->entityRef();
            if (ref.kind == hovered.kind && ref.id == hovered.id) HoveredMonster = m;
        } else if (showDim) {
            dimMonsters_.push(m);
        }
    }
}

void World::updateObjects(std::int32_t dt) {
    visibleObjects_.clear();
    std::int32_t bound = objects_.count();
    for (std::int32_t i = 0; i < bound; ++i) {
        DungeonObject* o = objects_[i];
        if (!o->active) {
            // The object's own code ends it.
            objects_.removeAt(i);
            bound = objects_.count();
            --i;
            continue;
        }
        o->update(dt);
        if (inView(o->cell()) && o->isShown()) {
            visibleObjects_.push(o);
            const EntityRef ref = o->entityRef();
            if (ref.kind == hovered.kind && ref.id == hovered.id && !(hovered.flag & 0x08)) {
                services_->placeLabel(*o, hovered);
            }
        }
    }
}

void World::updatePortalsAndAreas(std::int32_t dt) {
    const bool inTown = level_.number == 0;
    visiblePortals_.clear();
    for (auto it = portals_.begin(); it != portals_.end();) {
        Portal* p = it->second;
        if (p->state == Portal::kClosed) {
            it = portals_.erase(it);
            services_->resetConsoleValues();
            delete p;
            continue;
        }
        p->update(dt);
        if (isSeen(p->cell()) || inTown) {
            visiblePortals_.push(p);
            if (p->entityRef() == hovered) services_->placeLabel(*p, hovered);
        }
        ++it;
    }
    for (TransitionArea* area : transitionAreas_) {
        if (area->entityRef() == hovered) services_->placeLabel(*area, hovered);
    }
}

void World::updateItems(std::int32_t dt) {
    visibleItems_.clear();
    const bool allLabels = services_->showAllItemLabels();
    for (ITM_BASE* item : groundItems_) {
        if (item->flags & ITM_BASE::kFlying) {
            item->frameTimer += dt;
            if (item->frameTimer > item->frameTimeMs) {
                ++item->groundFrame;
                item->frameTimer = 0;
                if (item->groundFrame >= item->groundFrameCount) {
                    item->flags = (item->flags & ~ITM_BASE::kFlying) | ITM_BASE::kOnGround;
                    item->groundFrame = item->groundFrameCount - 1;
                }
            }
        }
        if (!isSeen(item->cell())) continue;
        visibleItems_.push(item);
        const EntityRef ref = item->entityRef();
        if (allLabels) {
            services_->placeLabel(*item, ref);
        } else if (ref == hovered) {
            services_->placeLabel(*item, hovered);
        }
    }
}

void World::updateTowners(std::int32_t dt) {
    const bool inTown = level_.number == 0;
    visibleTowners_.clear();
    std::int32_t bound = towners_.count();
    for (std::int32_t i = 0; i < bound; ++i) {
        Towner* t = towners_[i];
        if (!(t->flags & Towner::kActive)) {
            towners_.removeAt(i);
            bound = towners_.count();
            --i;
            continue;
        }
        t->moveTimer -= dt;
        if (t->flags & Towner::kAnimatesInPlace) {
            t->updateAnimation(dt);
        } else {
            t->walk();
        }
        t->update(dt);
        if (isSeen(t->cell()) || inTown) {
            visibleTowners_.push(t);
            if (t->entityRef() == hovered) services_->placeLabel(*t, hovered);
        }
    }
}
