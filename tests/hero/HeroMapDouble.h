// A small open map for the hero and its controller: cells with flags, walls, entities standing
// on cells under pointer positions, a breadth-first path finder, and a journal of what the hero
// asked of it.
#pragma once
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "hero/HeroMap.h"
#include "world/LightMap.h"

namespace testsupport {

// Keeps a square grid of cells in sparse containers indexed by key(): flag bits, walls and doors,
// which the cell queries, findPath and operateObjectAt read. Entities stand in the placed list,
// which is scanned from the front to pick them by pointer position or find them by kind and id. A
// test fills these public containers directly or through wall(), lets the hero act, then reads the
// journal, the counters and the recorded speeches, hover and light.
class HeroMapDouble : public HeroMap {
  public:
    static constexpr int kSize = 40;

    struct Placed {
        EntityRef ref;
        TilePoint cell;
        bool target = false;  // registered as a combat target
    };

    std::int32_t levelNumber() const override { return number; }
    // Only the upper bound is tested. A step off the low edge in findPath is cast to uint16_t, so
    // -1 becomes 65535 and fails here as well.
    bool contains(TilePoint c) const override { return c.x < kSize && c.y < kSize; }
    // A cell outside the map is never free. A wall blocks only when mask includes bit 1; with mask
    // 2 a walled cell counts as free unless its flags hold bit 2.
    bool isCellFree(TilePoint c, std::uint32_t mask) const override {
        if (!contains(c)) return false;
        if ((mask & 1) && walls.count(key(c))) return false;
        return (flagsAt(c) & mask) == 0;
    }
    // Sets the bits only after the test has passed, so a refused call leaves the cell's flags as
    // they were.
    bool tryOccupyCell(TilePoint c, std::uint32_t mask) override {
        if (!isCellFree(c, mask)) return false;
        flags[key(c)] |= mask;
        return true;
    }
    void setCellFlags(TilePoint c, std::uint32_t mask) override { flags[key(c)] |= mask; }
    void clearCellFlags(TilePoint c, std::uint32_t mask) override { flags[key(c)] &= ~mask; }

    // Eight neighbours, walls and cells with a flag of mask blocked except the target.
    bool findPath(TilePoint from, TilePoint to, WalkPath& path, std::int32_t range,
                  std::uint32_t mask) override {
        // Counted before the early refusals, so a search for the hero's own cell or one off the
        // map counts too.
        ++pathSearches;
        if (from == to || !contains(to)) return false;
        // Doubles as the set of visited cells. The start's parent is -1, which is no cell's key.
        std::map<int, int> parent{{key(from), -1}};
        std::deque<TilePoint> open{from};
        while (!open.empty()) {
            const TilePoint c = open.front();
            open.pop_front();
            if (c == to) break;
            // Straight steps first, so that a straight line is the path found.
            static const int kSteps[8][2] = {{1, 0},  {-1, 0}, {0, 1},  {0, -1},
                                             {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
            for (const auto& step : kSteps) {
                {
                    const int dx = step[0], dy = step[1];
                    const TilePoint n{std::uint16_t(c.x + dx), std::uint16_t(c.y + dy)};
                    if (!contains(n) || parent.count(key(n))) continue;
                    // The range is a square around the start, each axis measured alone: from
                    // (10,10) with range 5, (15,15) can be reached and (16,10) cannot. The target
                    // is bound by it too.
                    if (std::abs(n.x - from.x) > range || std::abs(n.y - from.y) > range) continue;
                    // Walls are tested again because isCellFree ignores them when mask lacks bit
                    // 1. The target is exempt, so a path can end on an occupied or walled cell.
                    if (n != to && (!isCellFree(n, mask) || walls.count(key(n)))) continue;
                    parent[key(n)] = key(c);
                    open.push_back(n);
                }
            }
        }
        // A target that was never reached returns here, before path is cleared, so the caller's
        // old path survives a failed search.
        if (!parent.count(key(to))) return false;
        std::vector<TilePoint> cells;
        // Walks the parents back from the target and stops before the start, which is not part of
        // the path. From (1,1) to (3,1) the keys go 121, 81, 41, giving (3,1), (2,1); the reverse
        // loop below then issues (2,1) first.
        for (int k = key(to); k != key(from); k = parent[k]) cells.push_back(cellOf(k));
        path.clear();
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
            path.push_back(PathFinder::walkCommand(*it));
        }
        return true;
    }

    // Entities are picked at their cell's pointer position (pointerOf).
    EntityRef pickAt(std::int32_t x, std::int32_t y) override {
        // Only the exact centre matches: an entity on (10,10) is picked at 1050,1050 and not at
        // 1051,1050. When two share a cell, the one placed first wins.
        for (const Placed& p : placed) {
            if (pointerOf(p.cell) == std::make_pair(x, y)) return p.ref;
        }
        return EntityRef{};
    }
    // Kind and id must both match; cell is written only when true is returned.
    bool findEntityCell(const EntityRef& ref, TilePoint& cell) override {
        for (const Placed& p : placed) {
            if (p.ref.kind == ref.kind && p.ref.id == ref.id) {
                cell = p.cell;
                return true;
            }
        }
        return false;
    }
    TilePoint cellUnderPointer(std::int32_t x, std::int32_t y) const override {
        // Takes the whole 100 by 100 square, unlike pickAt: x from 1000 to 1099 gives column 10.
        return TilePoint{std::uint16_t(x / 100), std::uint16_t(y / 100)};
    }
    static std::pair<int, int> pointerOf(TilePoint c) { return {c.x * 100 + 50, c.y * 100 + 50}; }

    // The same lookup as findEntityCell, but an entity not marked as a target is passed over.
    bool targetCell(const EntityRef& ref, TilePoint& cell) override {
        for (const Placed& p : placed) {
            if (p.target && p.ref.kind == ref.kind && p.ref.id == ref.id) {
                cell = p.cell;
                return true;
            }
        }
        return false;
    }
    bool hasTargetAt(TilePoint c) override {
        for (const Placed& p : placed) {
            if (p.target && p.cell == c) return true;
        }
        return false;
    }

    void interact(const EntityRef& ref, TilePoint c) override {
        note("interact " + std::to_string(ref.kind) + " " + std::to_string(ref.id) + " at " +
             std::to_string(c.x) + "," + std::to_string(c.y));
    }
    void disarm(const EntityRef& ref, TilePoint) override {
        note("disarm " + std::to_string(ref.id));
    }
    // Refuses and takes nothing over; FightMap overrides this to keep the item.
    bool dropItem(GroundItem&, TilePoint) override { return false; }
    // The attempt is journaled whether or not there is a door. The doors set is not changed, so a
    // door cell answers true each time.
    bool operateObjectAt(TilePoint c) override {
        note("operate " + std::to_string(c.x) + "," + std::to_string(c.y));
        return doors.count(key(c)) != 0;
    }
    void updateSight(TilePoint c) override { ++sightUpdates; }
    void hover(const EntityRef& picked) override { hovered = picked; }
    void playHeroSpeech(std::int32_t speech) override { speeches.push_back(speech); }
    // Remembers the light without owning it and hands out the fixed slot 5. detachLight clears it
    // only when both slot and light match, so a wrong detach leaves attached set for a test to
    // notice.
    std::int32_t attachLight(LightSource& l) override {
        attached = &l;
        return 5;
    }
    void detachLight(std::int32_t slot, LightSource& l) override {
        if (slot == 5 && attached == &l) attached = nullptr;
    }

    // Uses find rather than operator[], so that reading a cell adds no entry; a cell never flagged
    // reads as 0.
    std::uint32_t flagsAt(TilePoint c) const {
        auto it = flags.find(key(c));
        return it == flags.end() ? 0 : it->second;
    }
    // Walls live apart from the flag bits, so clearCellFlags does not remove one.
    void wall(TilePoint c) { walls.insert(key(c)); }
    void note(const std::string& line) { journal.push_back(line); }
    // Unique only while y is below kSize: (1,0) has key 40, and (0,40) would share it. cellOf
    // undoes it by division and remainder.
    static int key(TilePoint c) { return c.x * kSize + c.y; }
    static TilePoint cellOf(int k) { return TilePoint{std::uint16_t(k / kSize), std::uint16_t(k % kSize)}; }

    std::int32_t number = 1;
    std::map<int, std::uint32_t> flags;
    std::set<int> walls;
    std::set<int> doors;  // cells whose closed door an operation opens
    std::vector<Placed> placed;
    std::vector<std::int32_t> speeches;
    std::vector<std::string> journal;
    LightSource* attached = nullptr;
    EntityRef hovered;
    int sightUpdates = 0;
    int pathSearches = 0;
};

}  // namespace testsupport
