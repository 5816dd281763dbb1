// The family table, one row per monster graphics set.
#include "actors/MonsterFamilies.h"

namespace {

// Maps a graphics id to its family traits and a family's hit-effect code to a wound splash; a
// row's position is its id, so inserting or reordering rows changes every later lookup.
const MonsterFamily kFamilies[kMonsterFamilyCount] = {
    {2, 0, 0, 0},  {2, 0, 1, 0},  {8, 0, 1, 0}, {2, 0, 1, 0},  {8, 0, 0, 0},  {4, 0, 1, 1},
    {8, 0, 1, 0},  {8, 0, 1, 0},  {2, 0, 1, 0}, {2, 20, 1, 0}, {16, 0, 1, 2}, {2, 0, 20, 0},
    {8, 0, 0, 0},  {8, 0, 1, 0},  {8, 0, 1, 0}, {16, 0, 1, 3}, {1, 20, 1, 2}, {1, 0, 0, 0},
    {4, 0, 0, 0},  {8, 0, 0, 2},  {8, 0, 1, 0}, {8, 0, 1, 0},  {2, 0, 1, 0},  {4, 0, 1, 1},
    {4, 0, 0, 1},  {4, 20, 1, 1}, {4, 0, 1, 1}, {2, 0, 1, 0},  {8, 0, 0, 0},  {8, 0, 1, 0},
    {16, 0, 1, 2}, {8, 0, 0, 0},  {8, 0, 0, 0}, {8, 0, 1, 0},  {4, 0, 1, 2},  {4, 0, 1, 0},
    {2, 0, 1, 0},  {4, 20, 1, 0}, {8, 0, 1, 0}, {1, 0, 10, 0},
};

}  // namespace

// The result refers to static storage, so a caller may keep it.
const MonsterFamily& monsterFamily(std::int32_t graphicsId) {
    if (graphicsId < 0 || graphicsId >= kMonsterFamilyCount) return kFamilies[0];
    return kFamilies[graphicsId];
}

// The table holds codes 0 to 3; both 0 and 3 end at the plain splash, kind 3.
std::int32_t woundEffectKind(std::int32_t hitEffect) {
    if (hitEffect == 1) return 5;
    if (hitEffect == 2) return 22;
    return 3;
}
