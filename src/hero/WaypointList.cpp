// The waypoint destinations, their discovery, and the found flags in the character file.
#include "hero/WaypointList.h"

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"

namespace {

// One waypoint on every second dungeon level from 2 to 16, after the town's.
constexpr std::int32_t kLevelStep = 2;
constexpr std::int32_t kLastWaypointLevel = 16;

const char* const kDestinationNames[WaypointList::kWaypointCount] = {
    "RADUROVI",          "CATHEDRAL LEVEL 2", "CATHEDRAL LEVEL 4",
    "CATACOMBS LEVEL 6", "CATACOMBS LEVEL 8", "CAVES LEVEL 10",
    "CAVES LEVEL 12",    "HELL LEVEL 14",     "HELL LEVEL 16",
};

}  // namespace

WaypointList::WaypointList() {
    for (int i = 0; i < kWaypointCount; ++i) {
        destinations[i].level = i * kLevelStep;
        destinations[i].name = kDestinationNames[i];
    }
    for (auto& flags : found) flags[kTown] = true;
}

int WaypointList::indexOfLevel(std::int32_t levelNumber) {
    if (levelNumber < kLevelStep || levelNumber > kLastWaypointLevel ||
        levelNumber % kLevelStep != 0) {
        return kTown;
    }
    return levelNumber / kLevelStep;
}

void WaypointList::discover(std::int32_t levelNumber) {
    // A difficulty out of range (never set by the game) marks nothing rather than memory past
    // the flags.
    if (difficulty < 0 || difficulty >= kDifficultyCount) return;
    found[difficulty][indexOfLevel(levelNumber)] = true;
}

bool WaypointList::isFound(int index) const {
    if (difficulty < 0 || difficulty >= kDifficultyCount) return false;
    return index >= 0 && index < kWaypointCount && found[difficulty][index];
}

void WaypointList::save(ByteBuffer& buffer) const {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kWaypointSection));
    for (const auto& flags : found) {
        for (bool f : flags) buffer.writeByte(f ? 1 : 0);
    }
}

void WaypointList::load(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kWaypointSection));
    for (auto& flags : found) {
        for (bool& f : flags) f = buffer.readByte() != 0;
    }
}
