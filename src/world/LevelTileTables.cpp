// The tables are kept as the lists of tile ids per pattern, the way they are read by a
// person, and expanded into one lookup row per dungeon type on first use.
#include "world/LevelTileTables.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace leveltiles {
namespace {

// Answers, per dungeon type, which tile fills a map, which tile stands for an empty cell, which
// half cells of a tile are free floor and which tile replaces another in a finished layout. Fills
// come straight from small arrays. Floor flags start as text lists, which fill() and patternBits()
// turn into one row of bytes per type when patterns() is first called; floorPattern() then only
// indexes. Replacements are coded as conditions in cathedralSpecial() and catacombSpecial(),
// reached through specialTile().
constexpr std::uint16_t kDefaultTile[kDungeonTypeCount] = {1, 203, 145, 8, 20, 1, 1};
// Indexed by dungeon type like the row above but not interchangeable with it: type 1 fills with
// 203 yet turns empty cells into 13.
constexpr std::uint16_t kEmptyCellTile[kDungeonTypeCount] = {1, 13, 3, 7, 6, 1, 1};

// Patterns are written as the four half-cell flags in their order.
struct PatternRow {
    // The leftmost character is bit 0, so the text reads in the reverse of binary notation: "1101"
    // is 1 + 2 + 8 = 11.
    const char* pattern;
    const char* tiles;  // ids and ranges "a-b", separated by spaces
};

// Adjacent string pieces are joined by the compiler, so each piece but the last must end in a
// space; otherwise "144" and "148" would run together as 144148. Listing a tile under two patterns
// keeps the later one.
const std::vector<PatternRow> kTownFloor = {
    {"1111",
     "1-33 35-40 42-43 45-46 48-54 56 70 85-88 92 98-101 104-107 117-123 129-133 143-144 "
     "148-161 163-164 169-187 192-194 196-197 199-203 209 224 228-238 265 268 279 304-307 "
     "312-313 324-326 333 335 337"},
    {"0101",
     "41 103 111 124-125 226-227 249 252-253 255 258-259 263 266-267 272-278 280-282 286-287 "
     "299-300"},
    {"0011", "62 108-109 127-128 208 222-223 225 284 289-294 296-297 302-303 309 322-323 341"},
    {"0111", "44 47 59-60 82 90 147 207 251 254 257 260 262 264 269 271 283 288 334 336"},
    {"1101", "55 58 76 93 96 102 250 256 261 270"},
    {"1010", "34 64-69 316"},
    {"1011", "57 79 95 110 146 191 206 295"},
    {"0001", "239 285"},
    {"1110", "81"},
    {"0100", "298"},
    {"0010", "301"},
};

const std::vector<PatternRow> kType1Floor = {
    {"1111", "13 69-70 73-78 104-106 125 129-130 132-145 150-152 162-163 171-174"},
    {"0011",
     "1 6 11 25 30 32 35 58 79 83-84 89-90 92-94 100-103 107 109 111 113 121-122 124 126-127 "
     "131 146 155 166-167 175 178 186 191 193 197"},
    {"0101",
     "2 7 12 26 31 33 36 80 85 88 91 95-99 108 110 112 114-117 119-120 148 154 156-157 169-170 "
     "176 179 192 194 198 206"},
    {"0001", "4 10 14 27-29 34 37-44 82 158-161 164-165 168 177 180-185 187-190"},
    {"0111", "3 5 8-9 15-17 60 81 86-87 118 123 128 147 149 153"},
};

const std::vector<PatternRow> kType2Floor = {
    {"1111", "3 44-51 59-67 88-94 96-100 103 105-115 120-123 128-131 134-135 138-139"},
    {"0011",
     "1 4 7 17 19-20 23-28 34-35 43 52-54 68-70 79-82 101 124-125 132-133 140 150 152 154 156"},
    {"0101",
     "2 5 9 18 21-22 29-33 36-37 42 56-58 73-75 84-86 126-127 136-137 141-142 151 153 155 157"},
    {"0111", "6 39-41 83 102 104"},
    {"0001", "8 38 55 87"},
};

const std::vector<PatternRow> kType3Floor = {
    {"1111", "7 56-58 60-62 64-66 76-78 81-83 106-108"},
    {"0011", "9 46-47 54-55 63 68 72-73 79-80 85 91 109 121-124"},
    {"0101", "10 48-49 69-71 75 88 94 110 112 126-129 153-154"},
    {"1010", "2 102 120 134 136 146 148 151"},
    {"1000", "6 105 138-143"},
    {"1100", "4 104 135 137 147 149 152"},
    {"0001", "11 52-53 59 87 93 125"},
    {"0010", "1 101 130 132"},
    {"0100", "3 103 131 133"},
    {"1110", "5 150"},
    {"0111", "12 67"},
    {"1101", "13 144"},
    {"1011", "14 145"},
};

const std::vector<PatternRow> kType4Floor = {
    {"1111", "6 31 47-51 54-55 58-60 71-72 74-75 84-94"},
    {"0011", "1 7 13 16 52-53 61 63 65 67-68 78 83"},
    {"0101", "2 8 14-15 56-57 62 64 66 69-70 77"},
    {"0111", "3-5 12 73 76 80-82 95-96"},
    {"0001", "9-11 17 79"},
    {"1011", "97"},
};

// Tile ids above the largest listed one set nothing, so each row only needs to reach it.
constexpr int kPatternLimit = 342;
using PatternTable = std::array<std::array<std::uint8_t, kPatternLimit>, 5>;

// Reads exactly four characters, so a pattern must have at least that many. "0011" sets bits 2 and
// 3 and gives 12.
std::uint8_t patternBits(const char* pattern) {
    std::uint8_t bits = 0;
    for (int k = 0; k < 4; ++k)
        if (pattern[k] == '1') bits |= static_cast<std::uint8_t>(1u << k);
    return bits;
}

// Clears the row, then writes the pattern's bits at each listed id, which leaves 0 for tiles no
// list names.
void fill(std::array<std::uint8_t, kPatternLimit>& row, const std::vector<PatternRow>& table) {
    row.fill(0);
    for (const PatternRow& entry : table) {
        std::uint8_t bits = patternBits(entry.pattern);
        const char* p = entry.tiles;
        // The loop moves on only by what strtol consumes, so the text may hold nothing but
        // numbers, ranges and spaces; a stray letter would keep it from ending.
        while (*p) {
            char* end = nullptr;
            long first = std::strtol(p, &end, 10);
            long last = first;
            // strtol stops at the dash, so parsing resumes one character past it: "35-40" gives 35
            // and 40, both included, and a lone "56" stays a range of one.
            if (*end == '-') last = std::strtol(end + 1, &end, 10);
            // The index is not checked, so listed ids must stay below kPatternLimit. The largest,
            // 341 in the town list, takes the last slot; a higher id needs a higher limit.
            for (long id = first; id <= last; ++id) row[static_cast<std::size_t>(id)] = bits;
            p = end;
            while (*p == ' ') ++p;
        }
    }
}

// The function-local static is built on the first call and reused afterwards. A row's position
// must equal its dungeon type, because floorPattern indexes by it.
const PatternTable& patterns() {
    static const PatternTable table = [] {
        PatternTable t{};
        fill(t[0], kTownFloor);
        fill(t[1], kType1Floor);
        fill(t[2], kType2Floor);
        fill(t[3], kType3Floor);
        fill(t[4], kType4Floor);
        return t;
    }();
    return table;
}

// Tiles 18 to 24 shift as a block to 199 to 205, so 20 becomes 201; the rest map one by one, with
// 28, 189 and 190 sharing 177. No result is itself a replaced tile, so a second pass changes
// nothing.
std::uint16_t cathedralSpecial(std::uint16_t tile) {
    if (tile >= 18 && tile <= 24) return static_cast<std::uint16_t>(tile - 18 + 199);
    switch (tile) {
        case 25:
            return 175;
        case 26:
            return 176;
        case 28:
            return 177;
        case 189:
            return 177;
        case 190:
            return 177;
        case 30:
            return 178;
        case 31:
            return 179;
        case 34:
            return 180;
        case 39:
            return 181;
        case 40:
            return 182;
        case 41:
            return 183;
        case 42:
            return 184;
        case 43:
            return 185;
        case 103:
            return 186;
        case 164:
            return 187;
        case 165:
            return 188;
        default:
            return tile;
    }
}

// Tiles 10 to 16 become 143 to 149, so 12 gives 145, just short of the 150 to 153 handled below.
// Here too a second pass changes nothing.
std::uint16_t catacombSpecial(std::uint16_t tile) {
    if (tile >= 10 && tile <= 16) return static_cast<std::uint16_t>(tile - 10 + 143);
    if (tile == 150 || tile == 152) return 4;
    if (tile == 151 || tile == 153) return 5;
    return tile;
}

}  // namespace

std::uint16_t defaultTile(std::uint32_t dungeonType) {
    return dungeonType < kDungeonTypeCount ? kDefaultTile[dungeonType] : 1;
}

std::uint16_t emptyCellTile(std::uint32_t dungeonType) {
    return dungeonType < kDungeonTypeCount ? kEmptyCellTile[dungeonType] : 1;
}

// Only five rows exist for seven types, so the check is against 4, not kDungeonTypeCount. The tile
// is signed, and zero or negative values are turned away before the cast to an index.
std::uint8_t floorPattern(std::uint32_t dungeonType, std::int32_t tile) {
    if (dungeonType > 4 || tile <= 0 || tile >= kPatternLimit) return 0;
    return patterns()[dungeonType][static_cast<std::size_t>(tile)];
}

std::uint16_t specialTile(std::uint32_t dungeonType, std::uint16_t tile) {
    if (dungeonType == 1) return cathedralSpecial(tile);
    if (dungeonType == 2) return catacombSpecial(tile);
    return tile;
}

}  // namespace leveltiles
