// The attempt loop: every attempt owns a fresh map and its rooms; a failed one releases them
// all and the next starts over from the generator state it leaves.
#include "dungeon/DungeonGenerator.h"

#include <cstdio>

#include "common/Random.h"

// The index can be the newcomer's own, which leaves it at the end. Even the first element costs a
// draw, so the number of draws equals the number of insertions.
void pushShuffledRoom(std::vector<GeneratorRoom*>& list, GeneratorRoom* room) {
    list.push_back(room);
    std::size_t r = static_cast<std::size_t>(crt::rand()) % list.size();
    std::swap(list.back(), list[r]);
}

bool DungeonGenerator::hasBuilder(int builderIndex) {
    return builderIndex == 1;
}

std::unique_ptr<LevelMap> DungeonGenerator::createRandomLevel(int builderIndex, void*, int level,
                                                              int difficulty) {
    if (!hasBuilder(builderIndex)) return nullptr;
    return buildRandomLevel(level, difficulty);
}

std::unique_ptr<LevelMap> DungeonGenerator::buildRandomLevel(int level, int difficulty) {
    CathedralGenerator generator(levelParameters(level, difficulty));
    return generator.generate(level);
}

DungeonGenerator::DungeonGenerator(const GeneratorParams& params) : params_(params) {}

DungeonGenerator::~DungeonGenerator() = default;

// The room lists hold bare pointers into rooms_, which owns the rooms, so the owner is emptied
// last.
void DungeonGenerator::reset() {
    hubRooms_.clear();
    narrowRooms_.clear();
    smallRooms_.clear();
    mediumRooms_.clear();
    largeRooms_.clear();
    featureRooms_.clear();
    denseSlots_.clear();
    slots_.clear();
    rooms_.clear();
}

void DungeonGenerator::beginAttempt(LevelMap& map) {
    area_ = std::make_unique<GeneratorArea>(map, 4, map.width() - 4, 4, map.height() - 4);
    requests = (params_.phaseFlags & phase::kWaterPassage) ? 3 : 1;
    entrancePlaced = false;
    exitPlaced = false;
}

// The area works on the attempt's map, so it has to go before that map is handed out or destroyed.
void DungeonGenerator::endAttempt() {
    area_.reset();
}

std::unique_ptr<LevelMap> DungeonGenerator::generate(int level) {
    // Drawn once before the loop and stored in the parameters, so all attempts share one palette
    // and retries do not draw it again.
    if (params_.paletteVariant < 0) params_.paletteVariant = crt::rand() % 4;
    char name[32];
    std::snprintf(name, sizeof name, "LEVEL %i", level);
    levelNumber = level;
    attempts_ = 0;
    for (int counter = 255; counter > 0; --counter) {
        ++attempts_;
        auto map = std::make_unique<LevelMap>(name, params_.width, params_.height, 1,
                                              params_.paletteVariant,
                                              static_cast<std::uint32_t>(params_.monsterLevel));
        beginAttempt(*map);
        bool ok = runAttempt(*map);
        endAttempt();
        if (ok) {
            map->setByte(1, params_.trapChestPercent);
            map->setByte(0, params_.leverDoorPercent);
            return map;
        }
        // Only a failed attempt is cleared; after a success the room lists stay readable through
        // the accessors.
        reset();
    }
    return nullptr;
}

bool DungeonGenerator::runAttempt(LevelMap& map) {
    resetMonsterPlan(levelNumber);
    area_->clearCells();
    placeHubRooms(params_.hubCount);  // a failed placement shows in the next checks
    bool ok = growSideRooms() && hasEnoughClosedRooms();
    if (ok) {
        // Phases run in the order of kOrder, whatever their bit values, and the first failure
        // skips the rest. The stairs below are still tried after such a failure; the verdict falls
        // at the check that follows them.
        for (std::uint32_t flag : phase::kOrder) {
            if (!(params_.phaseFlags & flag)) continue;
            ok = runPhase(flag, map);
            if (!ok) break;
        }
        if (placeEntranceRoom(map)) entrancePlaced = true;
        if (placeExitRoom(map)) exitPlaced = true;
    }
    if (!ok || !entrancePlaced || !exitPlaced) return false;
    decorateCells();
    // Room filling reads and overwrites half-cell states, so it has to follow the marking passes.
    map.markSpecialTiles();
    map.markFloor(map.dungeonType(), 0, 0, map.width(), map.height());
    if (!fillRooms(map)) return false;
    return placeMonsters(map);
}

// Tested before the phases start, and an exact match is enough: minimums of 1, 1, 0 and 1 need
// three rooms with openWalls equal to 4. The guardian and lore book phases pass over such rooms,
// but the waypoint may take one.
bool DungeonGenerator::hasEnoughClosedRooms() const {
    int closed = 0;
    for (const auto* list : {&smallRooms_, &mediumRooms_})
        for (const GeneratorRoom* room : *list) closed += room->openWalls == 4;
    int wanted = params_.libraryMin + params_.shrineMin + params_.storeMin + params_.fountainMin;
    return closed >= wanted;
}
