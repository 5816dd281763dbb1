// The crafting materials that gem items carry, recipes name as ingredients and salvaging yields.
// A gem id is its row.
#pragma once
#include <cstdint>

namespace itemdata {

struct GemRecord {
    std::int32_t id;            // equal to the row, 0..39
    const char* name;           // a stack of two or more is named "%i x %s"
    std::int32_t baseId;        // 238 GEM, 239 RUNE or 240 OIL
    std::int32_t graphic;       // inventory icon
    std::int32_t price;         // value of one piece
    std::int32_t appearanceId;  // what the item reports to the map drawing (109 none)
    std::int32_t stackLimit;
    std::int32_t quality;  // 1 flawed, 2 regular, 3 flawless, 4 perfect; 0 for other materials
};

constexpr int kGemCount = 40;
// Ids 0..23 are gems: colour = id / 4 (amethyst, topaz, sapphire, emerald, ruby, diamond),
// quality = id % 4 + 1. Then four oils (24..27), three rune tokens (28..30) and unused rows.
constexpr int kColouredGemCount = 24;
constexpr int kPerfectQuality = 4;
constexpr int kGemBase = 238, kRuneBase = 239, kOilBase = 240;
// The empty ingredient slot of a recipe names this id with a count of 0.
constexpr int kEmptyIngredientGem = 41;

// Callers pass ids taken from the tables; an id outside 0..39 reads the last (unused) row rather
// than memory past the table.
const GemRecord& gemRow(int gemId);
int gemColour(int gemId);
int gemQuality(int gemId);
bool isColouredGem(int gemId);
// The gem three of these transmute into: the next quality of the same colour; -1 for a perfect
// gem or any other material.
int transmutedGem(int gemId);

}  // namespace itemdata
