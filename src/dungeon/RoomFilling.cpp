// The content pass of an attempt: the level's monster types, the feature rooms, then every
// room by its size list, openings and state, and last the doors. Each list is consumed from
// its last room to its first.
#include <vector>

#include "common/Random.h"
#include "common/RandomHelpers.h"
#include "dungeon/DoorsAndLevers.h"
#include "dungeon/DungeonGenerator.h"
#include "dungeon/FeatureRooms.h"
#include "dungeon/RoomContents.h"
#include "dungeon/RoomFillContext.h"

namespace {

using contents::fillOrdinaryRoom;

bool isClosed(const GeneratorRoom& r) {
    return r.openWalls == 4;
}
bool isLeaf(const GeneratorRoom& r) {
    return (r.state & roomstate::kLeaf) != 0;
}
bool isOccupied(const GeneratorRoom& r) {
    return r.state >= roomstate::kUpStairs || (r.state & roomstate::kFeature);
}

GeneratorRoom* popLast(std::vector<GeneratorRoom*>& list) {
    GeneratorRoom* room = list.back();
    list.pop_back();
    return room;
}

// The special rooms a level owes and has: libraries, shrines, stores, fountains.
struct SpecialTally {
    int count[4] = {};
    int left[4] = {};
    int max[4] = {};
    enum { Library, Shrine, Store, Fountain };

    bool withinMax() const {
        for (int k = 0; k < 4; ++k)
            if (count[k] > max[k]) return false;
        return true;
    }
    // Whether a kind may still be given, before its filler runs.
    bool wanted(int k, bool within) const { return count[k] < max[k] && (left[k] > 0 || within); }
    void filled(int k, bool ok) {
        if (!ok) return;
        ++count[k];
        if (left[k] > 0) --left[k];
    }
};

// Type indexes a closed room's special content draws from.
struct SpecialTypes {
    int library, shrine, store, fountain;
};

}  // namespace

bool CathedralGenerator::runPhase(std::uint32_t flag, LevelMap& map) {
    return runFeaturePhase(flag, map);
}

void CathedralGenerator::resetMonsterPlan(int level) {
    plan_.reset(level);
}

bool CathedralGenerator::placeMonsters(LevelMap& map) {
    MonsterCounts counts{params_.monsterCount, params_.leaderCount, params_.packCount};
    return monsterplan::placeMonsters(plan_, map, denseSlots_, slots_, counts);
}

bool CathedralGenerator::fillRooms(LevelMap& map) {
    RoomFillContext context(map, denseSlots_, slots_, params_.leverDoorPercent,
                            params_.trapChestPercent);
    monsterplan::chooseMonsterTypes(plan_, 4000 + 500 * params_.difficulty);
    // The last chosen type first.
    const std::vector<std::int32_t> types(plan_.types.rbegin(), plan_.types.rend());
    const int count = static_cast<int>(types.size());
    // Every room draws its types modulo the count: a level without a type cannot be furnished.
    if (count == 0) return false;
    const std::int32_t* all = types.data();

    std::vector<std::int32_t> fountainBag;
    if (contents::findTypeInRange42to49(all, count) >= 0) pushShuffled(fountainBag, 32);
    for (int fountain : {41, 46, 57, 9}) {
        int roll = crt::rand();
        if (roll % 2 == 0) pushShuffled(fountainBag, fountain);
    }

    for (auto it = featureRooms_.rbegin(); it != featureRooms_.rend(); ++it) {
        const GeneratorRoom& room = **it;
        switch (room.kind) {
            case features::kButcherKind:
                features::fillButcherEntrance(context, room);
                break;
            case features::kWaterPassageKind:
                features::fillWaterPassageEntrance(context, room);
                break;
            case features::kGuardianKind:
                if (!features::fillGuardianRoom(context, room)) return false;
                break;
            case features::kLoreBookKind:
                features::fillLoreBookRoom(context, room);
                break;
            case features::kWaypointKind:
                features::fillWaypointRoom(context, room);
                break;
            default:
                break;
        }
    }

    for (auto* list : {&hubRooms_, &largeRooms_})
        while (!list->empty()) fillOrdinaryRoom(context, *popLast(*list), all, count);

    SpecialTally tally;
    tally.left[SpecialTally::Library] = params_.libraryMin;
    tally.left[SpecialTally::Shrine] = params_.shrineMin;
    tally.left[SpecialTally::Store] = params_.storeMin;
    tally.left[SpecialTally::Fountain] = params_.fountainMin;
    tally.max[SpecialTally::Library] = params_.libraryMax;
    tally.max[SpecialTally::Shrine] = params_.shrineMax;
    tally.max[SpecialTally::Store] = params_.storeMax;
    tally.max[SpecialTally::Fountain] = params_.fountainMax;

    // A closed room's special content; false when none applied.
    auto cascade = [&](const GeneratorRoom& room, SpecialTypes t) {
        const bool within = tally.withinMax();
        if (tally.wanted(SpecialTally::Library, within)) {
            tally.filled(SpecialTally::Library,
                         contents::fillLibrary(context, room, &all[t.library], 1));
            return true;
        }
        if (tally.count[SpecialTally::Fountain] < tally.max[SpecialTally::Fountain] &&
            !fountainBag.empty()) {
            int fountain = fountainBag.back();
            fountainBag.pop_back();
            if (fountain == 32) {
                int found = contents::findTypeInRange42to49(all, count);
                if (found >= 0) t.fountain = found;
            }
            if (tally.wanted(SpecialTally::Fountain, within)) {
                tally.filled(
                    SpecialTally::Fountain,
                    contents::fillFountainRoom(context, room, &all[t.fountain], 1, fountain));
                return true;
            }
        }
        if (tally.wanted(SpecialTally::Shrine, within)) {
            tally.filled(SpecialTally::Shrine,
                         contents::fillShrineRoom(context, room, &all[t.shrine], 1));
            return true;
        }
        if (tally.wanted(SpecialTally::Store, within)) {
            tally.filled(SpecialTally::Store,
                         contents::fillStoreRoom(context, room, &all[t.store], 1));
            return true;
        }
        return false;
    };

    while (!mediumRooms_.empty()) {
        const GeneratorRoom& room = *popLast(mediumRooms_);
        SpecialTypes t{};
        t.library = crt::rand() % count;
        t.shrine = crt::rand() % count;
        t.store = crt::rand() % count;
        t.fountain = crt::rand() % count;
        if (contents::hasBlockedInterior(context, room) || isOccupied(room) || !isClosed(room)) {
            fillOrdinaryRoom(context, room, all, count);
            continue;
        }
        if (!cascade(room, t)) fillOrdinaryRoom(context, room, all, count);
    }

    // The centrepiece prefers a type numbered 0..14.
    auto centrepieceType = [&]() {
        int found = contents::findTypeInRange0to14(all, count);
        if (found >= 0) return found;
        return crt::rand() % count;
    };

    while (!smallRooms_.empty()) {
        const GeneratorRoom& room = *popLast(smallRooms_);
        const int centrepiece = centrepieceType();
        SpecialTypes t{};
        t.library = crt::rand() % count;
        t.shrine = crt::rand() % count;
        t.store = crt::rand() % count;
        t.fountain = crt::rand() % count;
        const int treasure = crt::rand() % count;
        if (contents::hasBlockedInterior(context, room)) {
            fillOrdinaryRoom(context, room, all, count);
            continue;
        }
        crt::rand();  // drawn and never used; kept so the draws stay in step
        if (isOccupied(room)) fillOrdinaryRoom(context, room, all, 1);
        bool filled = isClosed(room) && cascade(room, t);
        const int r = crt::rand() % 1000 + 1;
        if (filled) continue;
        if (isClosed(room) && r <= 99 && isLeaf(room))
            contents::fillTreasureRoom(context, room, &all[treasure], 1);
        else if (isClosed(room) && r <= 249)
            contents::fillCentrepieceRoom(context, room, &all[centrepiece], 1);
        else
            fillOrdinaryRoom(context, room, all, count);
    }

    while (!narrowRooms_.empty()) {
        const GeneratorRoom& room = *popLast(narrowRooms_);
        const int centrepiece = centrepieceType();
        const int library = crt::rand() % count;
        const int shrine = crt::rand() % count;
        const int treasure = crt::rand() % count;
        if (contents::hasBlockedInterior(context, room)) {
            fillOrdinaryRoom(context, room, all, count);
            continue;
        }
        const int r = crt::rand() % 100 + 1;
        contents::fillNarrowRoom(context, room, r, all, count,
                                 {centrepiece, library, shrine, treasure});
    }

    doors::placeDoors(context);
    return true;
}
