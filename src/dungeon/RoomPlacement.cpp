// Hub rooms on a 3 x 3 grid around the map centre, the corridors that join them, and the
// side rooms grown off them generation by generation.
#include <algorithm>

#include "common/Random.h"
#include "common/RandomHelpers.h"
#include "dungeon/DungeonGenerator.h"
#include "world/RandomBag.h"

namespace {

struct HubGrid {
    bool used[3][3] = {};
    static bool isCorner(int i, int j) { return (i == 0 || i == 2) && (j == 0 || j == 2); }
};

// The first hub sits on one of the four grid cells next to the centre.
void pickFirstHubCell(HubGrid& grid, int& ci, int& cj) {
    RandomBag bag;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            bool nextToCentre = (i == 1) != (j == 1);
            if (nextToCentre)
                bag.push(
                    RandomBag::pack(static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)));
        }
    }
    std::uint32_t cell = bag.at(bag.count() - 1);
    ci = RandomBag::unpackX(cell);
    cj = RandomBag::unpackY(cell);
    grid.used[ci][cj] = true;
}

bool pickNextHubCell(HubGrid& grid, int i, int j, bool corners, int& ni, int& nj) {
    const int steps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}};
    RandomBag bag;
    for (const auto& s : steps) {
        int a = i + s[0];
        int b = j + s[1];
        if (a < 0 || a > 2 || b < 0 || b > 2 || grid.used[a][b]) continue;
        if (!corners && HubGrid::isCorner(a, b)) continue;
        bag.push(RandomBag::pack(static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b)));
    }
    if (bag.count() == 0) return false;
    std::uint32_t cell = bag.at(bag.count() - 1);
    ni = RandomBag::unpackX(cell);
    nj = RandomBag::unpackY(cell);
    if (std::abs(ni - i) == 2) grid.used[1][nj] = true;  // the skipped middle cell
    if (std::abs(nj - j) == 2) grid.used[ni][1] = true;
    grid.used[ni][nj] = true;
    return true;
}

}  // namespace

bool DungeonGenerator::placeHubRooms(int count) {
    HubGrid grid;
    int i = 0;
    int j = 0;
    pickFirstHubCell(grid, i, j);
    const int w = params_.width;
    const int h = params_.height;
    auto makeHub = [&](int a, int b) -> GeneratorRoom* {
        auto hub =
            std::make_unique<HubRoom>(area(), w / 2 - 6 + 14 * (a - 1), h / 2 - 6 + 14 * (b - 1));
        hub->state |= roomstate::kLeaf;
        GeneratorRoom* room = hub.get();
        rooms_.push_back(std::move(hub));
        pushShuffledRoom(hubRooms_, room);
        if (!room->carve()) return nullptr;
        areaLeft -= 121;
        return room;
    };
    areaLeft = params_.totalArea;
    GeneratorRoom* previous = makeHub(i, j);
    if (!previous) return false;
    int placed = 1;
    while (placed < count) {
        int ni = 0;
        int nj = 0;
        if (!pickNextHubCell(grid, i, j, placed >= 2, ni, nj)) return true;
        GeneratorRoom* next = makeHub(ni, nj);
        if (!next) return false;
        joinHubs(*previous, *next);
        ++placed;
        previous = next;
        i = ni;
        j = nj;
    }
    return true;
}

GeneratorRoom* DungeonGenerator::joinHubs(GeneratorRoom& p, GeneratorRoom& n) {
    int s = p.x > n.x   ? side::kLowX
            : p.x < n.x ? side::kHighX
            : n.y < p.y ? side::kLowY
                        : side::kHighY;
    GeneratorRoom* corridor = (s == side::kLowX || s == side::kHighX) ? makeCorridorAlongX(p, n)
                                                                      : makeCorridorAlongY(p, n);
    int back = side::opposite(s);
    if (corridor) {
        corridor->linkedSides = 0xF;
        corridor->links[side::linkIndex(back)] = &p;
        corridor->state &= ~roomstate::kLeaf;
        pushShuffledRoom(largeRooms_, corridor);
    }
    p.linkedSides |= static_cast<std::uint32_t>(s);
    n.linkedSides |= static_cast<std::uint32_t>(back);
    n.links[side::linkIndex(back)] = corridor;
    return corridor;
}

GeneratorRoom* DungeonGenerator::makeCorridorAlongX(GeneratorRoom& p, GeneratorRoom& n) {
    if (p.y != n.y) return nullptr;
    GeneratorArea& a = area();
    int x0 = std::min(p.x, n.x) + p.xext;
    int len = std::max(p.x, n.x) - x0;
    int y0 = n.y + 2;
    int h = p.yext - 4;
    if (!a.carve(x0 - 1, y0, len + 2, h)) return nullptr;
    for (int row : {y0, y0 + h, y0 + 2, y0 + h - 2}) a.drawWallAlongX(row, x0, x0 + len);
    for (int row : {y0 + 2, y0 + h - 2}) a.markWallAlongX(x0, row, 0, len, wallmark::kGapX, len);
    for (int column : {x0, x0 + len}) {
        a.drawWallAlongY(column, y0, y0 + h);
        a.markWallAlongY(column, y0, 0, 2, wallmark::kGapY, h);
        a.markWallAlongY(column, y0, 2, 5, 0, h);
        a.markWallAlongY(column, y0, h - 2, h, wallmark::kGapY, h);
    }
    rooms_.push_back(std::make_unique<HubCorridor>(a, x0, y0, len, h));
    return rooms_.back().get();
}

GeneratorRoom* DungeonGenerator::makeCorridorAlongY(GeneratorRoom& p, GeneratorRoom& n) {
    if (p.x != n.x) return nullptr;
    GeneratorArea& a = area();
    int y0 = std::min(p.y, n.y) + p.yext;
    int len = std::max(p.y, n.y) - y0;
    int x0 = n.x + 2;
    int w = p.xext - 4;
    if (!a.carve(x0, y0 - 1, w, len + 2)) return nullptr;
    for (int column : {x0, x0 + w, x0 + 2, x0 + w - 2}) a.drawWallAlongY(column, y0, y0 + len);
    for (int column : {x0 + 2, x0 + w - 2})
        a.markWallAlongY(column, y0, 0, len, wallmark::kGapY, len);
    for (int row : {y0, y0 + len}) {
        a.drawWallAlongX(row, x0, x0 + w);
        a.markWallAlongX(x0, row, 0, 2, wallmark::kGapX, w);
        a.markWallAlongX(x0, row, 2, 5, 0, w);
        a.markWallAlongX(x0, row, w - 2, w, wallmark::kGapX, w);
    }
    rooms_.push_back(std::make_unique<HubCorridor>(a, x0, y0, w, len));
    return rooms_.back().get();
}

bool DungeonGenerator::growSideRooms() {
    int n = static_cast<int>(hubRooms_.size());
    if (n == 0) return areaLeft <= 50;  // no hub: nothing to grow from
    int share = areaLeft / std::min(n, 4);
    hubShare = share;
    for (GeneratorRoom* hub : std::vector<GeneratorRoom*>(hubRooms_)) {
        if (areaLeft <= 0) break;
        if (!hub) return false;
        hubShare = share + growFromRoom(*hub);
    }
    return areaLeft <= 50;
}

int DungeonGenerator::growFromRoom(GeneratorRoom& hub) {
    static const int kGrowthSteps[10] = {1, 3, 4, 4, 4, 5, 5, 5, 5, 5};
    std::vector<std::vector<GeneratorRoom*>> generations(1, {&hub});
    int added = 0;
    std::size_t g = 0;
    while (g < generations.size() && !generations[g].empty() && added < hubShare) {
        std::vector<GeneratorRoom*>& current = generations[g];
        std::size_t pick = static_cast<std::size_t>(crt::rand()) % current.size();
        GeneratorRoom* r = current[pick];
        current.erase(current.begin() + static_cast<std::ptrdiff_t>(pick));
        if (r->area() > 9) {
            int sides[4];
            int repetitions = r->freeSides(sides);
            for (int rep = 0; rep < repetitions; ++rep) {
                int count = r->freeSides(sides);
                if (count == 0) continue;
                int s = sides[crt::rand() % count];
                int w = (s == side::kLowX || s == side::kHighX) ? 2 : 3;
                int h = (s == side::kLowX || s == side::kHighX) ? 3 : 2;
                int mode = 0;
                if (requests & 2) {
                    w = 7;
                    h = 8;
                    mode = 2;
                } else if (requests & 1) {
                    w = 4;
                    h = 6;
                    mode = 1;
                }
                std::vector<std::int32_t> offsets;
                bool alongY = s == side::kLowX || s == side::kHighX;
                int last = (alongY ? r->yext : r->xext) - 2;
                for (int o = 2 - (alongY ? h : w); o <= last; ++o) pushShuffled(offsets, o);
                if (offsets.empty()) continue;
                int nx = 0;
                int ny = 0;
                bool found = false;
                while (!offsets.empty() && !found) {
                    int o = offsets.back();
                    offsets.pop_back();
                    found = r->placeNeighbour(nx, ny, s, w, h, o);
                }
                if (!found) continue;
                auto room = std::make_unique<SideRoom>(area(), nx, ny, w, h, r, side::opposite(s));
                int steps = kGrowthSteps[crt::rand() % 10];
                for (int k = 0; k < steps; ++k) {
                    int grow[4];
                    int free = room->freeSides(grow);
                    if (free == 0) break;
                    int toward = grow[crt::rand() % free];
                    room->grow(toward);
                }
                if (mode == 1 && room->xext >= 4 && room->yext >= 6) requests &= ~1u;
                if (mode == 2 && room->xext >= 7 && room->yext >= 8) requests &= ~2u;

                int area = room->area();
                int kind = opening::kMerged;
                std::vector<GeneratorRoom*>* list = nullptr;
                if (room->yext < 3 || room->xext < 3 || area <= 14) {
                    list = (room->yext < 3 || room->xext < 3) ? &narrowRooms_ : &smallRooms_;
                    int roll = crt::rand() % 23;
                    if (roll >= 1 && roll <= 4)
                        kind = opening::kOneDoor;
                    else if (roll == 6 || roll == 7)
                        kind = opening::kGaps;
                    else if (roll == 8)
                        kind = opening::kOneGap;
                    else if (roll == 9)
                        kind = opening::kArchesGap;
                    else if (roll == 10 || roll == 11)
                        kind = opening::kArchesDoor;
                } else if (area > 30) {
                    list = &largeRooms_;
                    int roll = crt::rand() % 26;
                    if (roll == 1)
                        kind = opening::kGaps;
                    else if (roll == 2)
                        kind = opening::kOneGap;
                    else if (roll == 3)
                        kind = opening::kArchesGap;
                } else {
                    list = &mediumRooms_;
                    int roll = crt::rand() % 24;
                    if (roll == 1 || roll == 2)
                        kind = opening::kOneDoor;
                    else if (roll == 4)
                        kind = opening::kGaps;
                    else if (roll == 5)
                        kind = opening::kOneGap;
                    else if (roll == 6)
                        kind = opening::kArchesGap;
                    else if (roll == 7)
                        kind = opening::kArchesDoor;
                }
                if (!room->carve()) continue;
                if (!room->openToParent(kind)) continue;
                r->linkedSides |= static_cast<std::uint32_t>(s);
                r->state &= ~roomstate::kLeaf;
                room->state |= roomstate::kLeaf;
                GeneratorRoom* made = room.get();
                rooms_.push_back(std::move(room));
                if (generations.size() <= g + 1) generations.emplace_back();
                generations[g + 1].push_back(made);
                pushShuffledRoom(*list, made);
                added += area;
            }
        }
        if (generations[g].empty()) ++g;
    }
    areaLeft -= added;
    return hubShare - added;
}
