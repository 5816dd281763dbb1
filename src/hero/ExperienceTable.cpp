// The 61 entries of the experience table.
#include "hero/ExperienceTable.h"

namespace experience {
namespace {

// The index is the level itself, so the array has kMaxLevel + 1 = 61 entries. The entries must
// stay unsigned: from level 57 on (2298454984) they exceed what a signed 32-bit integer holds.
constexpr std::uint32_t kLevelEnds[kMaxLevel + 1] = {
    0u,          500u,        1155u,       2010u,       3122u,      4564u,      6428u,
    8827u,       11905u,      15841u,      20854u,      27219u,     35271u,     45420u,
    57768u,      78414u,      106016u,     142797u,     191642u,    256288u,    341556u,
    453642u,     600473u,     792162u,     1041550u,    1364880u,   1782624u,   2320468u,
    3010523u,    3892757u,    5016725u,    6443601u,    8248599u,   10523800u,  13381452u,
    16957804u,   21417515u,   26958705u,   33818699u,   42280502u,  52680057u,  65414313u,
    80950105u,   99833860u,   122702087u,  150292603u,  183456404u, 223170055u, 270727153u,
    327676777u,  395873952u,  484945591u,  601332533u,  757678992u, 969829109u, 1275325279u,
    1702559247u, 2298454984u, 3125898778u, 4282481326u, 4294617770u};

}  // namespace

std::uint32_t levelEnd(std::int32_t level) {
    // The array read below has no bounds check of its own, so both clamps must come first: level
    // -3 reads entry 0, level 75 reads entry 60.
    if (level < 0) level = 0;
    if (level > kMaxLevel) level = kMaxLevel;
    return kLevelEnds[level];
}

}  // namespace experience
