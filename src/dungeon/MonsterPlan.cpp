// The monster plan of an attempt and the placement of its records. Three budgets share the
// level's monster count: the dense cells of special rooms take a share in proportion to how
// many they are, leaders with their followers and the rest (single monsters and champion
// packs) go on ordinary cells.
#include "dungeon/MonsterPlan.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>

#include "actors/MonsterNameRegistry.h"
#include "actors/MonsterTables.h"
#include "common/Random.h"
#include "dungeon/GeneratorRoom.h"
#include "dungeon/RoomFillContext.h"
#include "dungeon/ShuffledPush.h"
#include "world/LevelMap.h"

// Chooses a level's monster types, gathers half-cells where monsters may stand and turns both into
// spawn records on the map. The order is reset, chooseMonsterTypes, seedMonsterSlots for the
// rooms, then placeMonsters, which plans the leaders itself. MonsterPlan carries types and leaders
// between the steps; planLeaders appends, so without a reset the leaders of an earlier attempt
// stay and count towards the next. Placement pops the slot lists from the back but works on copies
// of the plan's lists. The random choices come from crt::rand, so the number and order of draws
// decide the result for a seed.
void MonsterPlan::reset(int level) {
    types.clear();
    leaders.clear();
    levelNumber = level;
}

namespace monsterplan {
namespace {

int familyOf(int type) {
    return actors::monsterType(type).graphicsId;
}

// The bounds test comes first, so halfCell is not asked about a position off the map.
bool isFreeFloor(const LevelMap& map, int hx, int hy) {
    return map.insideHalfCells(hx, hy) && map.halfCell(hx, hy) == halfcell::kFloor;
}

// The low 16 bits are x and the high 16 bits y: cell 196618 is 3 * 65536 + 10, so x is 10 and y is
// 3.
int slotX(const MonsterSlot& s) {
    return static_cast<int>(s.cell & 0xFFFF);
}
int slotY(const MonsterSlot& s) {
    return static_cast<int>(s.cell >> 16);
}

// Each type may place about its share of the level's count; a type whose share is spent is
// dropped the next time one of its monsters is counted.
class Quotas {
  public:
    // The list must not be empty, since its size is the divisor. With a total of 100 and 4 types
    // each quota starts at 26. The reference is kept: dropping a type shortens the caller's list.
    Quotas(std::vector<std::int32_t>& types, std::int32_t total) : types_(types) {
        const std::int32_t share = total / static_cast<std::int32_t>(types.size());
        for (std::int32_t t : types) quota_[t] = share + 1;
    }
    // The count that uses up a quota does not drop the type, the next one does. From 26, 26 single
    // monsters bring it to 0 and the 27th removes the type; a pack may push it below 0 first.
    // Counting a type already dropped changes nothing.
    void count(std::int32_t type, int n) {
        auto found = quota_.find(type);
        if (found != quota_.end() && found->second > 0) {
            found->second -= n;
            return;
        }
        auto it = std::find(types_.begin(), types_.end(), type);
        if (it != types_.end()) {
            *it = types_.back();
            types_.pop_back();
        }
        if (found != quota_.end()) quota_.erase(found);
    }

  private:
    std::vector<std::int32_t>& types_;
    std::map<std::int32_t, std::int32_t> quota_;
};

}  // namespace

void shuffleInts(std::vector<std::int32_t>& list) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // One draw per element over the whole list, even for a single element; another shuffle
        // would shift every later draw of the seed.
        std::size_t j = static_cast<std::size_t>(crt::rand()) % n;
        std::swap(list[i], list[j]);
    }
}

int chooseMonsterTypes(MonsterPlan& plan, std::int32_t budget) {
    plan.types.clear();
    std::vector<std::int32_t> candidates;
    for (int row = 0; row < actors::kPlannedMonsterTypeCount; ++row) {
        const actors::MonsterType& m = actors::monsterType(row);
        if (m.minDungeonLevel <= plan.levelNumber && plan.levelNumber <= m.maxDungeonLevel)
            candidates.push_back(row);
    }
    shuffleInts(candidates);
    std::int64_t cost = kStartCost;
    std::vector<int> families;
    bool took = true;
    while (took && !candidates.empty()) {
        took = false;
        std::size_t k = 0;
        // A rejected candidate stays and k moves on. An accepted one is overwritten by the last
        // candidate, so k stands still to test the one moved in: taking A from A, B, C, D leaves
        // D, B, C with D next.
        while (k < candidates.size()) {
            const std::int32_t c = candidates[k];
            const actors::MonsterType& m = actors::monsterType(c);
            const bool known =
                std::find(families.begin(), families.end(), m.graphicsId) != families.end();
            // A candidate too dear does not end the pass, as a cheaper one may still fit. With
            // budget 1000, a type of 300 brings 386 to 686, one of 400 is skipped and one of 314
            // lands exactly on 1000.
            if (known || cost + m.graphicsCost > budget) {
                ++k;
                continue;
            }
            candidates[k] = candidates.back();
            candidates.pop_back();
            plan.types.push_back(c);
            cost += m.graphicsCost;
            families.push_back(m.graphicsId);
            took = true;
        }
    }
    return static_cast<int>(plan.types.size());
}

int planLeaders(MonsterPlan& plan, int leaderCount) {
    actors::MonsterNameRegistry& names = actors::MonsterNameRegistry::instance();
    for (std::int32_t t : plan.types) {
        for (int u = actors::kFirstDungeonUnique; u <= actors::kLastDungeonUnique; ++u) {
            const actors::UniqueMonster& unique = actors::uniqueMonster(u);
            if (unique.typeRow == t && actors::uniqueDungeonLevel(unique) == plan.levelNumber)
                plan.leaders.push_back({u, t, 6, 0});
        }
    }
    // Table uniques are kept even when they outnumber leaderCount; wanted is then negative and no
    // made-up leader is added.
    const int wanted = leaderCount - static_cast<int>(plan.leaders.size());
    if (wanted > 0 && !plan.types.empty()) {
        std::vector<LeaderRecord> bag;
        bag.reserve(32);
        int counter = wanted;
        // The bag is filled in whole rounds of the types, which spreads the leaders over them: 5
        // wanted from 3 types makes 6 records, so no type leads more than twice and the bag cannot
        // run dry below.
        while (counter > 0) {
            for (std::int32_t t : plan.types) {
                pushShuffledItem(bag, LeaderRecord{actors::kRandomUniqueIndex, t, 6, 0});
                --counter;
            }
        }
        for (int k = 0; k < wanted; ++k) {
            LeaderRecord leader = bag.back();
            bag.pop_back();
            // Names are generated for the leaders drawn, not for the surplus records left in the
            // bag.
            leader.nameId = names.generateName(familyOf(leader.monsterType));
            plan.leaders.push_back(leader);
        }
    }
    return static_cast<int>(plan.leaders.size());
}

void seedMonsterSlots(RoomFillContext& context, const GeneratorRoom& room, int density,
                      const std::int32_t* types, int count, int selector) {
    // Both values are divisors of the draws below, so zero must not get past here.
    if (density <= 0 || count <= 0) return;
    const LevelMap& map = context.map;
    std::vector<MonsterSlot>& list = selector == 1 ? context.dense : context.ordinary;
    const std::int32_t key = room.x * 2048 + room.y;
    for (int hx = 2 * room.x; hx < 2 * (room.x + room.xext); ++hx) {
        for (int hy = 2 * room.y; hy < 2 * (room.y + room.yext); ++hy) {
            if (map.halfCell(hx, hy) != halfcell::kFloor) continue;
            if (map.cellFlags(hx / 2, hy / 2) & cellflag::kQuiet) continue;
            // Density 1 accepts every half-cell that gets this far but still spends a draw. The
            // type takes a second draw, made for accepted half-cells alone.
            if (crt::rand() % density != 0) continue;
            const std::int32_t type = types[crt::rand() % count];
            MonsterSlot slot;
            slot.cell = static_cast<std::uint32_t>(hx) | static_cast<std::uint32_t>(hy) << 16;
            slot.monsterType = type;
            slot.roomKey = key;
            pushShuffledItem(list, slot);
        }
    }
}

// Walks breadth-first over free floor from the centre, so members are reachable from it without
// crossing anything else. The centre gets no member itself. Returns the number placed, which is
// below count when the floor within reach runs out.
int spawnPack(LevelMap& map, int cx, int cy, int type, int p0, int p1, int p2, int p3, int count,
              int step) {
    if (count <= 0 || step <= 0) return 0;
    const int h2 = 2 * map.height();
    std::vector<bool> visited(static_cast<std::size_t>(2 * map.width() * h2), false);
    auto key = [h2](int x, int y) { return static_cast<std::size_t>(x * h2 + y); };
    std::deque<std::pair<int, int>> queue;
    queue.emplace_back(cx, cy);
    if (map.insideHalfCells(cx, cy)) visited[key(cx, cy)] = true;
    int placed = 0;
    static const int kNeighbours[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        const bool centre = x == cx && y == cy;
        // The centre is expanded whatever it holds, because a leader's record has already been
        // written there.
        if (!centre && !isFreeFloor(map, x, y)) continue;  // a member: not expanded
        for (const auto& d : kNeighbours) {
            const int nx = x + d[0];
            const int ny = y + d[1];
            // isFreeFloor must stay the first test: it keeps positions off the map from indexing
            // visited.
            if (!isFreeFloor(map, nx, ny) || visited[key(nx, ny)]) continue;
            visited[key(nx, ny)] = true;
            // Distance is the larger of the two offsets. With step 2 a half-cell at distance 1 is
            // queued as a way through but stays empty, while offset (1, 2) has distance 2 and
            // takes a member.
            const int distance = std::max(std::abs(nx - cx), std::abs(ny - cy));
            if (distance > kPackReach) continue;
            queue.emplace_back(nx, ny);
            if (distance % step != 0) continue;
            map.addSpawn(kMonsterKind, nx, ny, type, p0, p1, p2, p3);
            if (++placed >= count) return placed;
        }
    }
    return placed;
}

bool placeMonsters(MonsterPlan& plan, LevelMap& map, std::vector<MonsterSlot>& denseSlots,
                   std::vector<MonsterSlot>& slots, const MonsterCounts& counts) {
    planLeaders(plan, counts.leaders);
    // The copies are used up below, while the plan keeps its full lists for the caller.
    std::vector<std::int32_t> types = plan.types;
    std::vector<LeaderRecord> leaders = plan.leaders;
    if (types.empty()) return false;

    const std::int64_t a = static_cast<std::int64_t>(denseSlots.size());
    const std::int64_t b = static_cast<std::int64_t>(slots.size());
    if (a + b == 0) return false;
    const std::int32_t total = counts.total;
    // With 25 dense and 75 ordinary slots the share is 0.45, so a total of 50 splits into 22 and
    // 28. Above about 45 percent dense slots the share is negative: at half and half the split is
    // -5 and 55.
    const double mainShare = 1.0 - 2.2 * static_cast<double>(a) / static_cast<double>(a + b);
    std::int32_t mainBudget = static_cast<std::int32_t>(mainShare * total);
    std::int32_t denseBudget = total - mainBudget;
    std::int32_t packs = counts.packs;

    Quotas quotas(types, total);

    while (!denseSlots.empty() && denseBudget > 0) {
        const MonsterSlot slot = denseSlots.back();
        denseSlots.pop_back();
        if (!isFreeFloor(map, slotX(slot), slotY(slot))) continue;
        map.addSpawnShort(kMonsterKind, slotX(slot), slotY(slot), slot.monsterType, 0, 0);
        --denseBudget;
        quotas.count(slot.monsterType, 1);
    }
    // Dense monsters that found no place move to the ordinary cells. denseBudget keeps the
    // remainder, so the result is false even if all of them are placed there.
    mainBudget += denseBudget;

    while (!leaders.empty() && mainBudget > 0 && !slots.empty()) {
        const MonsterSlot slot = slots.back();
        slots.pop_back();
        if (!isFreeFloor(map, slotX(slot), slotY(slot))) continue;
        // A leader is taken once a free slot is found, so an occupied slot costs none. Made-up
        // leaders were appended last and therefore go first.
        const LeaderRecord leader = leaders.back();
        leaders.pop_back();
        map.addSpawn(kMonsterKind, slotX(slot), slotY(slot), leader.monsterType, leader.uniqueIndex,
                     leader.lightRadius, leader.nameId, 0);
        --mainBudget;
        quotas.count(leader.monsterType, 1);
        bool followers = false;
        if (leader.uniqueIndex == actors::kRandomUniqueIndex) {
            followers = crt::rand() % 100 < 75;
        } else {
            followers = actors::uniqueMonster(leader.uniqueIndex).escort != 0;
        }
        if (!followers) continue;
        const int size = crt::rand() % 5 + 6;
        // Followers carry the leader's index in the third parameter, where champions carry their
        // code; the leader's own record has it in the first.
        const int n = spawnPack(map, slotX(slot), slotY(slot), leader.monsterType, 0, 0,
                                leader.uniqueIndex, 0, size, kPackStep);
        // A pack is not trimmed to the budget: 10 followers with 4 left give -6, which ends the
        // placing and makes the result false.
        mainBudget -= n;
        quotas.count(leader.monsterType, n);
    }

    static const int kChampionCodes[4] = {132, 131, 130, 129};
    while (!slots.empty() && mainBudget > 0) {
        const MonsterSlot slot = slots.back();
        slots.pop_back();
        if (!isFreeFloor(map, slotX(slot), slotY(slot))) continue;
        if (types.empty()) break;
        // The type is drawn afresh from those with quota left; the one stored in the slot is not
        // used here.
        const std::int32_t t = types[static_cast<std::size_t>(crt::rand()) % types.size()];
        int n = 1;
        if (packs > 0) {
            const int size = crt::rand() % 2 + 3;
            const int code = kChampionCodes[crt::rand() % 4];
            n = spawnPack(map, slotX(slot), slotY(slot), t, 0, kChampionLight, code, 0, size,
                          kPackStep);
            // A pack that found no room leaves the pack count and the budget alone, and the next
            // slot tries again.
            if (n != 0) --packs;
        } else {
            map.addSpawnShort(kMonsterKind, slotX(slot), slotY(slot), t, 0, 0);
        }
        mainBudget -= n;
        quotas.count(t, n);
    }

    return mainBudget == 0 && denseBudget == 0 && packs == 0 && leaders.empty();
}

}  // namespace monsterplan
