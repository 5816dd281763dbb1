// The town-portal slots: bound to the town when it is built, taken by a hero's portal id, and
// given back when the portal closes.
#include "world/TownPortalManager.h"

#include "common/Singletons.h"
#include "world/Level.h"
#include "world/World.h"
#include "world/WorldServices.h"

namespace {

// Ties a portal id to two portals, one in the bound town's world and one in the world where it was
// opened. bindTown reads the town cells from the town's transitions, so it comes before open; with
// no town bound, open still fills a slot but creates no portal on the town side. Both portals get
// pointers to records inside the slot, which stay in place as long as the manager lives. close
// takes the pair down and frees the slot for another id.
LevelTransition findTransitionIn(Level& level, std::int32_t id) {
    if (World* world = level.world()) return world->services().findTransition(id);
    return WorldServices().findTransition(id);
}

}  // namespace

TownPortalManager::TownPortalManager() {
    resetSlots();
}

TownPortalManager& TownPortalManager::instance() {
    return singletons::Holder<TownPortalManager>::instance();
}

TownPortalManager* TownPortalManager::existing() {
    return singletons::Holder<TownPortalManager>::existing();
}

void TownPortalManager::destroyInstance() {
    if (existing()) singletons::Holder<TownPortalManager>::install(nullptr);
}

// Slot k gets row 71 + k and transition id 9 + k, so the last slot, k = 3, has row 74 and id 12.
// No world is called here.
void TownPortalManager::resetSlots() {
    for (std::int32_t k = 0; k < kSlotCount; ++k) {
        Slot& s = slots_[k];
        s = Slot{};
        s.townSide = transitions::row(kFirstRow + k);
        s.transitionId = kFirstTransitionId + k;
    }
}

void TownPortalManager::bindTown(Level& town) {
    town_ = &town;
    resetSlots();
    for (Slot& s : slots_) {
        const LevelTransition t = findTransitionIn(town, s.transitionId);
        s.townCell = TilePoint{t.x, t.y};
    }
}

void TownPortalManager::forgetLevels() {
    town_ = nullptr;
    resetSlots();
}

TownPortalManager::Slot* TownPortalManager::findSlot(std::int32_t portalId) {
    for (Slot& s : slots_) {
        if (s.portalId == portalId) {
            s.inUse = true;
            return &s;
        }
    }
    // A free slot is taken only after the whole array was searched for the id, so an id held
    // further back does not get a second slot.
    for (Slot& s : slots_) {
        if (!s.inUse) {
            s.inUse = true;
            s.portalId = portalId;
            return &s;
        }
    }
    return nullptr;
}

bool TownPortalManager::open(std::int32_t portalId, Level& level, TilePoint cell) {
    // An id opened again loses its old pair first, while the slot still knows the worlds that pair
    // stands in.
    close(portalId);
    Slot* s = findSlot(portalId);
    if (!s) return false;
    s->level = &level;
    s->levelWorld = level.world();
    s->townWorld = town_ ? town_->world() : nullptr;
    s->levelSide = TransitionRecord{nullptr, s->transitionId, s->townSide.arrivalId, level.number,
                                    s->townSide.extra};

    LevelTransition toLevel;
    toLevel.record = &s->levelSide;
    toLevel.x = s->townCell.x;
    toLevel.y = s->townCell.y;
    toLevel.enabled = 1;
    if (s->townWorld) s->townWorld->createTownPortal(portalId, toLevel);

    LevelTransition toTown;
    toTown.record = &s->townSide;
    toTown.x = cell.x;
    toTown.y = cell.y;
    toTown.enabled = 1;
    if (s->levelWorld) {
        s->levelWorld->createTownPortal(portalId, toTown);
        // The hero coming back from the town arrives at the portal.
        s->levelWorld->services().setTransition(s->transitionId, toTown);
    }
    return true;
}

bool TownPortalManager::close(std::int32_t portalId) {
    for (Slot& s : slots_) {
        if (s.portalId != portalId) continue;
        if (s.levelWorld) s.levelWorld->services().removeTransition(s.transitionId);
        s.inUse = false;
        s.portalId = -1;
        if (s.levelWorld) s.levelWorld->closePortal(portalId);
        // The town twin is deleted at once, while the dungeon portal stays in its world's map in
        // the closing state.
        if (s.townWorld) s.townWorld->deletePortal(portalId);
        s.level = nullptr;
        s.levelWorld = nullptr;
        s.townWorld = nullptr;
        return true;
    }
    return false;
}
