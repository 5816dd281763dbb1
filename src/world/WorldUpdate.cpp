// The world's tick: area events, merging what was made during the last tick, the cells'
// targets, then every kind of entity in a fixed order with its visible list rebuilt.
#include <cmath>

#include "world/GroundItem.h"
#include "world/HitRecord.h"
#include "world/Level.h"
#include "world/MapEffect.h"
#include "world/MapMissile.h"
#include "world/MapMonster.h"
#include "world/MapObject.h"
#include "world/MapTowner.h"
#include "world/Portal.h"
#include "world/TileGrid.h"
#include "world/TransitionArea.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/WorldServices.h"

// The order of the steps matters. Labels are emptied before the updates place new ones, and
// pending entities join before the lists are walked. The cells' targets are refreshed before the
// missiles, which look up whom they hit there.
void World::update(std::int32_t ms) {
    std::int32_t dt = ms;
    if (slowDownMs > 0) {
        // The slowdown runs out in real time, not in slowed time. With 75 percent a tick of 40 ms
        // becomes 10 ms for the entities, while slowDownMs still drops by 40. At 100 percent the
        // result would be 0, so it is raised to 1 to keep time moving.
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
        // The event is copied and removed before anyone hears of it, since a receiver may queue
        // further events and so move the vector's storage. Such new events are handled in the same
        // drain, the latest first.
        const AreaEvent e = areaEvents_.back();
        areaEvents_.pop_back();
        std::int32_t type = e.type;
        std::int32_t d0 = e.d0;
        std::int32_t d1 = e.d1;
        std::int32_t d2 = e.d2;
        if (e.type == 7) {
            // Type 7 goes cell by cell over a square and reaches whatever is marked there; bit
            // 0x40 of d0 selects the occupant instead of the target. Near the border the range may
            // start below zero, as with x 2 and radius 3, and cells off the map are skipped.
            // Within update these marks still come from the previous refresh.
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
        // The other types reach monsters only, each at most once per event, by the cell it stands
        // on. Radius 2 covers a square of 5 by 5 cells.
        for (std::int32_t i = 0; i < monsters_.count(); ++i) {
            MapMonster* m = monsters_[i];
            const TilePoint c = m->cell();
            if (c.x >= e.x - e.radius && c.x <= e.x + e.radius && c.y >= e.y - e.radius &&
                c.y <= e.y + e.radius) {
                m->onAreaEvent(type, d0, d1, d2);
            }
        }
    }
}

// Within update this runs after the area events and before the entity updates. Something made
// pending by an event thus joins in the same tick, while something made pending by an update waits
// for the next one.
void World::mergePending() {
    objects_.mergePending(level_);
    monsters_.mergePending(level_);
    towners_.mergePending(level_);
    missiles_.mergePending(level_);
    effects_.mergePending(level_);
}

void World::refreshCellTargets(bool withOccupants) {
    // Only this refresh sets the cells' targets: those it set last time are all there is to
    // clear, a few hundred cells rather than the whole map at every update.
    if (withOccupants) {
        for (std::int32_t x = 0; x < grid_.widthCells(); ++x) {
            for (std::int32_t y = 0; y < grid_.heightCells(); ++y) {
                TileCell* c = grid_.cellAt(x, y);
                c->target = nullptr;
                c->occupant = nullptr;
            }
        }
    } else {
        for (TileCell* c : targetedCells_) c->target = nullptr;
    }
    targetedCells_.clear();
    // Each marked cell is remembered for the next clearing. A cell marked twice is listed twice,
    // which only clears it twice. If two targets share a cell, the later one in key order stays.
    auto mark = [this](TileCell* c, HitTarget* t) {
        if (!c) return;
        c->target = t;
        targetedCells_.push_back(c);
    };
    for (auto& entry : targets_) {
        HitTarget* t = entry.second;
        mark(grid_.cellAt(t->cell()), t);
        // A target with flags set is also marked on its previous cell, so it can be hit on both.
        if (t->targetFlags()) mark(grid_.cellAt(t->previousCell()), t);
    }
    if (withOccupants) {
        for (auto& entry : occupants_) {
            if (TileCell* c = grid_.cellAt(entry.second->cell())) c->occupant = entry.second;
        }
    }
}

void World::updateMissiles(std::int32_t dt) {
    // The visible list holds bare pointers, so it is emptied before missiles that may be in it are
    // deleted.
    missiles_.clearVisible();
    std::int32_t bound = missiles_.count();
    for (std::int32_t i = 0; i < bound; ++i) {
        MapMissile* m = missiles_[i];
        if (!m->isFlying()) {
            missiles_.removeAt(i);
            delete m;
            bound = missiles_.count();
            // Stepping back makes the loop look at this index again, because removal may have put
            // another missile there. Skipping this would leave one missile without an update.
            --i;
            continue;
        }
        m->update(dt);
        if (m->hitsTargets()) {
            const TilePoint c = m->cell();
            TileCell* cell = grid_.cellAt(c);
            HitTarget* target = cell ? cell->target : nullptr;
            if (target && !m->spares(c)) {
                // The target gets its own copy, so nothing it does can alter the missile's record.
                // The missile reacts with onHit only if the target accepted the hit.
                const HitRecord copy = m->hitRecord();
                if (target->takeHit(copy)) m->onHit();
            }
        }
        if (m->hasLeftStart() && isSeen(m->cell())) missiles_.show(m);
    }
}

void World::updateEffects(std::int32_t dt) {
    effects_.clearVisible();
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
        // Being in the view area is enough for an effect; unlike missiles, it needs no line of
        // sight.
        if (inView(e->cell())) effects_.show(e);
    }
}

void World::updateMonsters(std::int32_t dt) {
    monsters_.clearVisible();
    dimMonsters_.clear();
    deadMonsters = 0;
    HoveredMonster = nullptr;
    const bool showDim = services_->showDimMonsters();
    // The count is read anew on each pass, so a monster appended during the loop is updated in the
    // same tick.
    for (std::int32_t i = 0; i < monsters_.count(); ++i) {
        MapMonster* m = monsters_[i];
        // Cell and hidden state are taken before the monster moves, so this tick's visibility is
        // judged by where it stood at the start.
        const TilePoint c = m->cell();
        const bool hidden = m->isHidden();
        if (!m->isAlive()) {
            // The dead stay in the list and are counted but no longer updated. They are shown
            // without a line of sight.
            if (inView(c) && !hidden) monsters_.show(m);
            ++deadMonsters;
            continue;
        }
        m->matchPower(monsterPower_);
        m->update(dt);
        if (hidden || !inView(c)) continue;
        if (sight_->has(c.x, c.y, kSightInLine)) {
            monsters_.show(m);
            const EntityRef ref = m->entityRef();
            if (ref.kind == hovered.kind && ref.id == hovered.id) HoveredMonster = m;
        } else if (showDim) {
            dimMonsters_.push(m);
        }
    }
}

void World::updateObjects(std::int32_t dt) {
    objects_.clearVisible();
    std::int32_t bound = objects_.count();
    for (std::int32_t i = 0; i < bound; ++i) {
        MapObject* o = objects_[i];
        if (!o->isActive()) {
            // The object's own code ends it, unless it leaves its end to the world.
            objects_.removeAt(i);
            // Removal from the list does not by itself free the object: the delete happens only
            // for those that leave their end to the world.
            if (o->endsWhenDropped()) delete o;
            bound = objects_.count();
            --i;
            continue;
        }
        o->update(dt);
        if (inView(o->cell()) && o->isShown()) {
            objects_.show(o);
            const EntityRef ref = o->entityRef();
            // Only kind and id are compared here, as the flag part of hovered is examined
            // separately: kNoLabel suppresses the label.
            if (ref.kind == hovered.kind && ref.id == hovered.id &&
                !hovered.has(EntityRef::kNoLabel)) {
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
            // Erasing yields the next iterator, so the loop must not advance again for a closed
            // portal. The entry leaves the map before the portal is deleted.
            it = portals_.erase(it);
            services_->resetConsoleValues();
            delete p;
            continue;
        }
        p->update(dt);
        // In town, level 0, portals are listed wherever they stand, seen or not.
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
    groundItems_.clearVisible();
    const bool allLabels = services_->showAllItemLabels();
    // The list is walked by iterator, so advanceDrop must not add or remove ground items. Items
    // out of sight still advance their drop; only the listing and the label depend on sight.
    for (GroundItem* item : groundItems_) {
        item->advanceDrop(dt);
        if (!isSeen(item->cell())) continue;
        groundItems_.show(item);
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
    towners_.clearVisible();
    std::int32_t bound = towners_.count();
    for (std::int32_t i = 0; i < bound; ++i) {
        MapTowner* t = towners_[i];
        if (!t->isActive()) {
            towners_.removeAt(i);
            bound = towners_.count();
            --i;
            continue;
        }
        t->step(dt);
        // As with portals, the whole town counts as visible, so sight limits the list only on
        // other levels.
        if (isSeen(t->cell()) || inTown) {
            towners_.show(t);
            if (t->entityRef() == hovered) services_->placeLabel(*t, hovered);
        }
    }
}
