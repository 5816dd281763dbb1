// The random dungeon generator: up to 255 attempts, each building a fresh level map from hub
// rooms, side rooms, the quest phases, the stairs and the tiles; the first attempt that passes
// every check is the level. The phases, room contents and monsters are steps a subclass fills.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "dungeon/GeneratorArea.h"
#include "dungeon/GeneratorParams.h"
#include "dungeon/GeneratorRoom.h"
#include "dungeon/MonsterPlan.h"
#include "world/LevelMap.h"

class DungeonGenerator {
  public:
    // Whether a random builder of that index exists: only index 1 (the cathedral's levels).
    static bool hasBuilder(int builderIndex);
    // Index 1 builds a random level; every other index, and one outside 0..6, gives none.
    static std::unique_ptr<LevelMap> createRandomLevel(int builderIndex, void* levelBuilder,
                                                       int level, int difficulty);
    static std::unique_ptr<LevelMap> buildRandomLevel(int level, int difficulty);

    explicit DungeonGenerator(const GeneratorParams& params);
    virtual ~DungeonGenerator();
    DungeonGenerator(const DungeonGenerator&) = delete;
    DungeonGenerator& operator=(const DungeonGenerator&) = delete;

    // The map of the first attempt that passes; none after 255 failed attempts.
    std::unique_ptr<LevelMap> generate(int level);

    const GeneratorParams& params() const { return params_; }
    // Attempts made by the last generate (1 when the first one passed).
    int attemptsMade() const { return attempts_; }

    // Steps of an attempt, public so tests can run them on a map of their own.
    bool placeHubRooms(int count);
    bool growSideRooms();
    bool hasEnoughClosedRooms() const;
    void decorateCells();
    void beginAttempt(LevelMap& map);
    void endAttempt();

    // The quest and feature phases; each false when no room suits it.
    bool buildWaterPassageEntrance(LevelMap& map);
    bool buildButcherEntrance(LevelMap& map);
    bool buildTombEntrance(LevelMap& map);
    bool markGuardianRoom(LevelMap& map);
    bool placeLoreBookRoom(LevelMap& map);
    bool placeWaypointRoom(LevelMap& map);
    bool runFeaturePhase(std::uint32_t flag, LevelMap& map);

    const std::vector<std::unique_ptr<GeneratorRoom>>& rooms() const { return rooms_; }
    const std::vector<GeneratorRoom*>& hubRooms() const { return hubRooms_; }
    const std::vector<GeneratorRoom*>& largeRooms() const { return largeRooms_; }
    const std::vector<GeneratorRoom*>& featureRooms() const { return featureRooms_; }
    const MonsterPlan& plan() const { return plan_; }
    std::int32_t areaLeft = 0;
    std::int32_t hubShare = 0;
    std::uint32_t requests = 0;
    bool entrancePlaced = false;
    bool exitPlaced = false;
    int levelNumber = 0;

  protected:
    virtual bool placeEntranceRoom(LevelMap&) { return false; }
    virtual bool placeExitRoom(LevelMap&) { return false; }
    // A quest or feature phase of the phase flags; true when it succeeded.
    virtual bool runPhase(std::uint32_t, LevelMap&) { return true; }
    // False fails the attempt.
    virtual bool fillRooms(LevelMap&) { return true; }
    virtual bool placeMonsters(LevelMap&) { return true; }
    virtual void resetMonsterPlan(int) {}

    void reset();
    GeneratorArea& area() { return *area_; }
    GeneratorParams params_;
    std::vector<std::unique_ptr<GeneratorRoom>> rooms_;
    std::vector<GeneratorRoom*> hubRooms_, narrowRooms_, smallRooms_, mediumRooms_, largeRooms_,
        featureRooms_;
    MonsterPlan plan_;
    std::vector<MonsterSlot> denseSlots_, slots_;

  private:
    GeneratorRoom* addFeatureRoom(GeneratorRoom& host, int x, int y, int xext, int yext, int kind);
    GeneratorRoom* pickFreeHub();
    GeneratorRoom* takeSpotRoom(std::vector<GeneratorRoom*>& bag, int w, int h, int kind);
    bool runAttempt(LevelMap& map);
    GeneratorRoom* joinHubs(GeneratorRoom& previous, GeneratorRoom& next);
    GeneratorRoom* makeCorridorAlongX(GeneratorRoom& p, GeneratorRoom& n);
    GeneratorRoom* makeCorridorAlongY(GeneratorRoom& p, GeneratorRoom& n);
    int growFromRoom(GeneratorRoom& hub);

    std::unique_ptr<GeneratorArea> area_;
    int attempts_ = 0;
};

// The generator of dungeon type 1, with its stairs.
class CathedralGenerator : public DungeonGenerator {
  public:
    using DungeonGenerator::DungeonGenerator;

  protected:
    bool placeEntranceRoom(LevelMap& map) override;
    bool placeExitRoom(LevelMap& map) override;
    bool runPhase(std::uint32_t flag, LevelMap& map) override;
    bool fillRooms(LevelMap& map) override;
    bool placeMonsters(LevelMap& map) override;
    void resetMonsterPlan(int level) override;
};

// Appends and swaps the newcomer with a random element (one draw), as every list of the
// generator is filled.
void pushShuffledRoom(std::vector<GeneratorRoom*>& list, GeneratorRoom* room);

// Stairs of the entrance and exit rooms; public for tests.
namespace stairs {
bool findUpSpot(const GeneratorArea& area, const GeneratorRoom& room, int& sx, int& sy);
bool findDownSpot(const GeneratorRoom& room, const GeneratorArea& area, int& sx, int& sy);
bool stampUp(GeneratorArea& area, int a, int b);
bool stampDown(GeneratorArea& area, int a, int b);
// Table rows of a level's stairs; row 0 where the level has none.
int entranceRow(int level);
int exitRow(int level);
}  // namespace stairs

// The tile variants of plain floors and walls (each one or two draws).
namespace celltiles {
std::uint16_t randomFloorTile();
std::uint16_t randomWallTileX();
std::uint16_t randomWallTileY();
}  // namespace celltiles
