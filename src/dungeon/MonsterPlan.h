// The monsters of a random level: the types chosen within a graphics budget, the leaders, the
// candidate half-cells the room fillers offer, and the placement of every monster record.
#pragma once
#include <cstdint>
#include <vector>

class LevelMap;
class GeneratorRoom;
struct RoomFillContext;

struct LeaderRecord {
    std::int32_t uniqueIndex = 0;  // a row of the unique table, or 128 for a made-up name
    std::int32_t monsterType = 0;
    std::int32_t lightRadius = 6;
    std::int32_t nameId = 0;  // the name registry's key of a made-up name
};

struct MonsterSlot {
    std::uint32_t cell = 0;  // half-cell x | y << 16
    std::int32_t monsterType = 0;
    std::int32_t roomKey = 0;  // x * 2048 + y of the room that offered it
};

struct MonsterPlan {
    std::vector<std::int32_t> types;
    std::vector<LeaderRecord> leaders;
    std::int32_t levelNumber = 0;

    void reset(int level);
};

// What the placement is asked for, from the parameter block.
struct MonsterCounts {
    std::int32_t total = 0;
    std::int32_t leaders = 0;
    std::int32_t packs = 0;
};

namespace monsterplan {

constexpr std::int32_t kStartCost = 386;
constexpr int kMonsterKind = 7;
constexpr int kChampionLight = 5;
constexpr int kPackStep = 2;
constexpr int kPackReach = 8;

// For i in 0..count-1: swap element i with element rand() % count.
void shuffleInts(std::vector<std::int32_t>& list);
// One type per family, in shuffled order, while the graphics cost (from 386) fits the budget.
int chooseMonsterTypes(MonsterPlan& plan, std::int32_t budget);
// The table uniques of the plan's types on this level, then made-up leaders up to the count.
int planLeaders(MonsterPlan& plan, int leaderCount);
// Offers the free half-cells of a room outside the quiet zones, each with chance 1 in density;
// selector 1 fills the dense list, any other the ordinary one.
void seedMonsterSlots(RoomFillContext& context, const GeneratorRoom& room, int density,
                      const std::int32_t* types, int count, int selector);
// Up to count members at even distances around the centre, nearer rings first.
int spawnPack(LevelMap& map, int cx, int cy, int type, int p0, int p1, int p2, int p3, int count,
              int step);
// Writes the monster records; true when every budget came out exactly.
bool placeMonsters(MonsterPlan& plan, LevelMap& map, std::vector<MonsterSlot>& denseSlots,
                   std::vector<MonsterSlot>& slots, const MonsterCounts& counts);

}  // namespace monsterplan
