// What stands where: the pointer pick, entity cells, the hero's interactions, cell targets,
// the nearest player and the targets around a cell.
#include <algorithm>
#include <cstdlib>

#include "common/Geometry.h"
#include "common/Random.h"
#include "render/base/Camera.h"
#include "world/GroundItem.h"
#include "world/GroundItemLog.h"
#include "world/MapHero.h"
#include "world/MapMonster.h"
#include "world/MapObject.h"
#include "world/MapTowner.h"
#include "world/Portal.h"
#include "world/TileGrid.h"
#include "world/TransitionArea.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/WorldServices.h"

namespace {

// Among the candidates whose hit test holds, the one with the smallest distance; equal
// distances keep the first one found.
template <class T, class Filter>
T* closestHit(const PointerArray<T>& list, std::int32_t x, std::int32_t y, Filter accept) {
    T* best = nullptr;
    std::int32_t bestDistance = 0;
    for (T* candidate : list) {
        if (!accept(candidate) || !candidate->hitTest(x, y)) continue;
        const std::int32_t d = candidate->pickDistance(x, y);
        // The test on best lets the first hit in whatever its distance, since bestDistance still
        // holds 0 then. Distances 7, 4 and 4 end on the second candidate: 4 beats 7, but the later
        // 4 is not smaller.
        if (!best || d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

// Only the id is compared because findEntityCell has already picked the list by kind, and the flag
// of the reference plays no part in the match.
bool sameId(const EntityRef& a, const EntityRef& b) {
    return a.id == b.id;
}

}  // namespace

// Gathers at most one monster, town person, object, area and item or label, plus each open portal
// under the pointer, then lets the entity kind decide between them. The return value counts these
// candidates, not everything that lies under the pointer. On 0 the result is left as the caller
// had it.
std::int32_t World::pickEntitiesAt(EntityRef& result, std::int32_t pointerX,
                                   std::int32_t pointerY) {
    const Camera& camera = grid_.camera();
    // Entities are hit tested in map pixels, so the camera offset is added once here. The label
    // overlay works in screen coordinates and gets the raw pointer position further down.
    const std::int32_t x = pointerX + camera.x;
    const std::int32_t y = pointerY + camera.y;
    std::vector<EntityRef> candidates;
    if (MapMonster* m =
            closestHit(monsters_.visible(), x, y, [](MapMonster* c) { return c->isAlive(); })) {
        candidates.push_back(m->entityRef());
    }
    if (MapTowner* t =
            closestHit(towners_.visible(), x, y, [](MapTowner* c) { return c->isActive(); })) {
        candidates.push_back(t->entityRef());
    }
    if (MapObject* o = closestHit(objects_.visible(), x, y, [](MapObject*) { return true; })) {
        candidates.push_back(o->entityRef());
    }
    for (Portal* p : visiblePortals_) {
        if (p->state == Portal::kOpen && p->hitTest(x, y)) candidates.push_back(p->entityRef());
    }
    for (TransitionArea* area : transitionAreas_) {
        if (area->enabled && area->hitTest(x, y)) {
            candidates.push_back(area->entityRef());
            break;
        }
    }
    if (!services_->showAllItemLabels()) {
        for (GroundItem* item : groundItems_.visible()) {
            if (item->hitTest(x, y)) {
                candidates.push_back(item->entityRef());
                break;
            }
        }
    } else {
        // With all labels shown, the label boxes stand in for the items: an item whose picture is
        // under the pointer but whose label is not is no candidate.
        const EntityRef label = services_->labelAt(pointerX, pointerY);
        if (label.kind != 0) candidates.push_back(label);
    }
    if (candidates.empty()) return 0;
    // The highest kind ends up last and wins. The sort is stable, so within one kind the order of
    // insertion decides: kinds 5, 2, 5 become 2, 5, 5 and the 5 that was added last is taken. This
    // matters for overlapping portals, the one kind that can add several candidates from its own
    // list.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const EntityRef& a, const EntityRef& b) { return a.kind < b.kind; });
    result = candidates.back();
    return static_cast<std::int32_t>(candidates.size());
}

// The kind selects the list to search, and the lists differ in reach. Objects are found anywhere
// on the level, while items, town people and monsters are found only if the last update made them
// visible, and portals only while open.
bool World::findEntityCell(const EntityRef& ref, TilePoint& cell, std::uint32_t flags) {
    bool found = false;
    TilePoint at;
    switch (ref.kind) {
        case kPortalKind:
            for (auto& entry : portals_) {
                Portal* p = entry.second;
                if (p->state == Portal::kOpen && sameId(p->entityRef(), ref)) {
                    at = p->cell();
                    found = true;
                    break;
                }
            }
            break;
        case kTransitionAreaKind:
            for (TransitionArea* a : transitionAreas_) {
                if (a->entityId == ref.id) {
                    at = a->location;
                    found = true;
                    break;
                }
            }
            break;
        case kObjectKind:
            for (MapObject* o : objects_) {
                if (sameId(o->entityRef(), ref)) {
                    at = o->cell();
                    found = true;
                    break;
                }
            }
            break;
        case kItemKind:
            for (GroundItem* item : groundItems_.visible()) {
                if (sameId(item->entityRef(), ref)) {
                    at = item->cell();
                    found = true;
                    break;
                }
            }
            break;
        case kTownerKind:
            for (MapTowner* t : towners_.visible()) {
                if (sameId(t->entityRef(), ref)) {
                    at = t->cell();
                    found = true;
                    break;
                }
            }
            break;
        case kMonsterKind:
            for (MapMonster* m : monsters_.visible()) {
                if (sameId(m->entityRef(), ref)) {
                    // The cell is input as well as output here: a monster answers with the
                    // occupied cell nearest to the one passed in, so the caller must set it before
                    // asking for a monster.
                    at = m->nearestOccupiedCell(cell);
                    found = true;
                    break;
                }
            }
            break;
        default:
            return false;
    }
    // Without bit 0x02 the call is a pure existence test and the caller's cell stays untouched,
    // even when the entity is found.
    if (found && (flags & 0x02)) cell = at;
    return found;
}

// The lists are tried in a fixed order and matched by id, without looking at the kind. For
// objects, town people and monsters the first match ends the search even if the entity is no
// longer on the given cell, so a click on something that has moved does nothing.
void World::interactWithEntity(const EntityRef& ref, TilePoint cell) {
    if (!hero_) return;
    for (MapObject* o : objects_.visible()) {
        if (o->entityRef().id != ref.id) continue;
        if (o->cell() == cell) o->operate(hero_);
        return;
    }
    for (MapTowner* t : towners_.visible()) {
        if (!t->isActive() || t->entityRef().id != ref.id) continue;
        if (t->cell() == cell) t->talk(*hero_);
        return;
    }
    for (MapMonster* m : monsters_.visible()) {
        if (!m->isAlive() || m->entityRef().id != ref.id) continue;
        if (m->cell() == cell) m->interact(*hero_);
        return;
    }
    for (auto& entry : portals_) {
        Portal* p = entry.second;
        if (p->state != Portal::kOpen || p->entityRef().id != ref.id) continue;
        // A portal that declines does not end the search: control goes on to the transition areas
        // and then to the ground items. An area that declines passes on to the items in the same
        // way.
        if (p->use(hero_->entityRef().id)) return;
        break;
    }
    for (TransitionArea* a : transitionAreas_) {
        if (a->entityId != ref.id) continue;
        if (a->use()) return;
        break;
    }
    for (GroundItem* item : groundItems_.visible()) {
        if (item->entityRef().id != ref.id) continue;
        if (item->cell() != cell) return;
        services_->resetConsoleValues();
        const std::int32_t answer = services_->autoPlaceItem(*item);
        if (answer == 0 || answer == 1) {
            // The cell is copied first because it is still needed for the log after the occupied
            // mark is cleared, and the item itself may be deleted below.
            const TilePoint at = item->cell();
            grid_.clearCellOccupied(at.x, at.y);
            logGroundItem("is picked up", at);
            // Gone from every list at once, not at the next update.
            forgetGroundItem(item);
            // Answer 1 means the item was absorbed into another one, so nobody else keeps the
            // object and it is freed here. With answer 0 the inventory holds it from now on. The
            // delete has to follow forgetGroundItem, or the lists would keep a dangling pointer.
            if (answer == 1) delete item;
        } else if (answer == 2) {
            item->playDropSound();
            // One of three refusal speeches, 14, 15 or 16, picked at random; answers 3 and 4 below
            // have one fixed speech each.
            const std::int32_t speech = 14 + crt::rand() % 3;
            services_->playHeroSpeech(speech);
        } else if (answer == 3 || answer == 4) {
            item->playDropSound();
            services_->playHeroSpeech(answer == 3 ? 31 : 33);
        }
        return;
    }
}

void World::operateVisibleObjectAt(const EntityRef& ref, TilePoint cell) {
    for (MapObject* o : objects_.visible()) {
        if (o->entityRef().id != ref.id) continue;
        if (o->cell() == cell && hero_) o->interact(*hero_);
        return;
    }
}

// Searches the whole object list, seen or not, and operates only the first object on the cell. The
// hero is passed on as he is, which is null while none is bound.
bool World::operateObjectAt(TilePoint cell) {
    for (MapObject* o : objects_) {
        if (o->cell() == cell) {
            o->operate(hero_);
            return true;
        }
    }
    return false;
}

// Passes null instead of the hero, so the object's operate code must cope with having no operator.
// Only the first object with the link id is reached.
void World::operateObjectById(std::int32_t linkId) {
    for (MapObject* o : objects_) {
        if (o->linkId() == linkId) {
            o->operate(nullptr);
            return;
        }
    }
}

// Unlike operateObjectAt, this does not stop at the first match: each object on the cell receives
// the event.
bool World::callObjectsAt(TilePoint cell, std::int32_t eventType) {
    for (MapObject* o : objects_) {
        if (o->cell() != cell) continue;
        o->onCellEvent(eventType);
    }
    return false;
}

bool World::findTownerCell(std::int32_t type, TilePoint& cell) const {
    for (MapTowner* t : towners_) {
        if (t->townerType() == type) {
            cell = t->cell();
            return true;
        }
    }
    return false;
}

bool World::isHeroNearCraftingStation() const {
    if (!hero_) return false;
    const TilePoint h = hero_->cell();
    for (MapObject* o : objects_) {
        // Distances 0 and 1 count as near; from 2 on the hero is too far away.
        if (o->isCraftingStation() && tileDistance(h, o->cell()) < 2) return true;
    }
    return false;
}

HitTarget* World::targetAtCell(TilePoint cell) {
    TileCell* c = grid_.cellAt(cell);
    return c ? c->target : nullptr;
}

HitTarget* World::findNearestPlayer(const MapMonster* filter, TilePoint cell, std::int32_t range) {
    // Distances of 1024 or more never match, even if the range allows them. Below that the range
    // is inclusive: with range 5 a player at distance 5 is still considered.
    std::int32_t best = 1024;
    HitTarget* answer = nullptr;
    for (HitTarget* p : players_) {
        bool living = false;
        // A player counts only while it is also registered in targets_. The map is keyed by
        // entity, so finding the pointer takes a walk over its values.
        for (auto& entry : targets_) {
            if (entry.second == p) living = true;
        }
        if (!living) continue;
        const std::int32_t d = tileDistance(p->cell(), cell);
        if (d < best && d <= range) {
            best = d;
            if (!filter || filter->acceptsTarget(*p)) answer = p;
        }
    }
    return answer;
}

// The hit goes to the first player in list order within one cell, not to the nearest, and no
// second player is touched. True says that somebody was in reach, whatever takeHit answered.
bool World::touchPlayerAt(const HitRecord& hit, TilePoint cell) {
    for (HitTarget* p : players_) {
        if (tileDistance(p->cell(), cell) <= 1) {
            p->takeHit(hit);
            return true;
        }
    }
    return false;
}

namespace {

// After each leg the walk turns: 1 -> 7, 3 -> 1, 5 -> 3, 7 -> 5.
std::int32_t turn(std::int32_t direction) {
    // Adding 6 modulo 8 is a step back by 2 that never turns negative: direction 1 gives 7 % 8 =
    // 7, where 1 - 2 would leave the range 0..7.
    return (direction + 6) % 8;
}

}  // namespace

// Walks a square spiral outwards from the centre, with two legs of each length. Rings 2 gives legs
// of 1, 1, 2 and 2 steps, so 6 cells are tested; rings 3 gives 12. Cells near the centre therefore
// come first and survive when maxCount cuts the walk short. Results are appended: what the vector
// already holds is neither cleared nor counted.
void World::collectEntitiesAround(TilePoint centre, std::vector<TilePoint>& cells,
                                  std::int32_t rings, std::int32_t maxCount,
                                  std::uint32_t excludeMask) {
    if (rings <= 0) return;
    TilePoint at = centre;
    std::int32_t direction = 3;
    std::int32_t appended = 0;
    for (std::int32_t length = 1; length <= rings; ++length) {
        for (int leg = 0; leg < 2; ++leg) {
            for (std::int32_t s = 0; s < length; ++s) {
                const TileCell* c = grid_.cellAt(at);
                // A cell qualifies only if it carries a target and has been visited by sight;
                // without a sight map nothing is collected. One category bit shared with
                // excludeMask is enough to leave the target out.
                if (c && c->target && sight_ && sight_->has(at.x, at.y, kSightVisited) &&
                    !(c->target->targetCategory() & excludeMask)) {
                    cells.push_back(at);
                    if (++appended >= maxCount) return;
                }
                // The step follows the test, so the centre itself is the first cell examined.
                at = stepPoint(at, direction);
            }
            direction = turn(direction);
        }
    }
}

// The same spiral, but over the cells' occupants instead of their targets and without a category
// filter. Its length is set by a number of legs rather than by the longest leg.
void World::collectEntitiesAroundAlt(TilePoint centre, std::vector<TilePoint>& cells,
                                     std::int32_t rings, std::int32_t maxCount) {
    const std::int32_t legLimit = 4 * rings + 1;
    if (legLimit <= 0) return;
    TilePoint at = centre;
    std::int32_t direction = 3;
    std::int32_t appended = 0;
    std::int32_t legs = 0;
    // The leg limit is tested between pairs, so a pair once begun is walked to its end. Rings 1
    // gives a limit of 5 and walks six legs of 1, 1, 2, 2, 3 and 3 steps, 12 cells in all.
    for (std::int32_t length = 1; legs < legLimit; ++length) {
        for (int leg = 0; leg < 2; ++leg, ++legs) {
            for (std::int32_t s = 0; s < length; ++s) {
                const TileCell* c = grid_.cellAt(at);
                if (c && c->occupant && sight_ && sight_->has(at.x, at.y, kSightVisited)) {
                    cells.push_back(at);
                    if (++appended >= maxCount) return;
                }
                at = stepPoint(at, direction);
            }
            direction = turn(direction);
        }
    }
}
