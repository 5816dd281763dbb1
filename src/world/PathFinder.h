// The level's path finder: an A* search over the grid's cells with eight neighbours, the
// corner rule for diagonal steps, a range limit around the start and a fixed closed list,
// plus the one-step queries monsters and town people choose their next cell with. The
// search state lives in the cells, so a search allocates nothing once the lists have grown.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "common/TilePoint.h"
#include "world/PlayerCommand.h"
#include "world/PointerArray.h"

class TileGrid;
struct TileCell;

using WalkPath = std::deque<PlayerCommand>;

class PathFinder {
  public:
    static constexpr std::int32_t kClosedCapacity = 5000;
    static constexpr std::uint16_t kStraightCost = 10;
    static constexpr std::uint16_t kDiagonalCost = 14;
    // A quiet search that has closed this many cells without reaching its target asks the
    // walled-in test (below), which gathers at most kPocketBudget cells before it leaves the
    // answer to the search itself.
    static constexpr std::int32_t kPocketAfterClosed = 32;
    static constexpr std::int32_t kPocketBudget = 128;

    explicit PathFinder(TileGrid& grid);
    ~PathFinder();
    PathFinder(const PathFinder&) = delete;
    PathFinder& operator=(const PathFinder&) = delete;

    // Forgets the lists (the level drops its finder with this).
    void reset();

    // The cells from the first step after start up to and including target, as one-cell
    // walk commands. maxRange is a Chebyshev distance from start; a cell with a flag of mask
    // is blocked, except the target itself, which only needs one free neighbour.
    bool findPath(TilePoint start, TilePoint target, WalkPath& path, std::int32_t maxRange,
                  std::uint32_t mask);
    bool hasFreeNeighbour(TilePoint cell, std::uint32_t mask) const;

    // One-step queries: each writes at most one walk command.
    bool chooseNearestFreeNeighbour(WalkPath& path, TilePoint from, TilePoint target,
                                    std::uint32_t mask) const;
    bool stepAroundObstacle(WalkPath& path, TilePoint from, TilePoint target,
                            std::uint32_t mask) const;
    bool sideStep(TilePoint from, WalkPath& path, TilePoint target, std::int32_t direction,
                  std::uint32_t mask) const;
    bool chooseStepToward(TilePoint reference, TilePoint centre, TilePoint avoid,
                          std::uint32_t mask, PlayerCommand& command) const;
    static void makeStep(TilePoint cell, std::int32_t direction, PlayerCommand& command);
    bool isStraightLineClear(TilePoint from, TilePoint to, std::uint32_t mask) const;

    static PlayerCommand walkCommand(TilePoint cell);

    // The search trace in the run log, switched by the console's "@PATHDEBUG" word.
    bool debug() const { return debug_; }
    void setDebug(bool on) { debug_ = on; }
    // "ON" switches the trace on, any other word off; answers the console's reply.
    std::string debugCommand(const std::string& word);

    std::int32_t closedCount() const { return closedCount_; }
    std::int32_t openCapacity() const { return open_.capacity(); }
    std::int32_t blockedCapacity() const { return blocked_.capacity(); }

  private:
    TileCell* cell(std::int32_t x, std::int32_t y) const;
    // A neighbour (x + dx, y + dy) inside the grid, reached without cutting a corner, with
    // no flag of mask.
    bool freeStep(TilePoint from, std::int32_t dx, std::int32_t dy, std::uint32_t mask) const;
    bool cornerClear(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) const;

    // The search's cells of the range box (grid cells within maxRange of the start).
    struct RangeBox {
        std::int32_t left, top, right, bottom;
        bool contains(std::int32_t x, std::int32_t y) const {
            return x >= left && x <= right && y >= top && y <= bottom;
        }
    };
    void clearSearch();
    void pushOpen(TileCell* c);
    TileCell* popOpen();
    void siftUp(std::int32_t i);
    void placeOpen(std::int32_t i, TileCell* c);
    std::size_t indexOf(const TileCell* c) const;
    RangeBox rangeBox(std::int32_t maxRange) const;
    template <bool kTrace>
    bool search(const RangeBox& box, std::uint32_t mask);
    bool buildPath(WalkPath& path) const;
    std::uint16_t estimate(const TileCell& from) const;
    void trace(const char* format, ...) const;
    // True when the target provably cannot be entered from the start (no chain of free cells
    // in range leads to it).
    bool targetWalledIn(const RangeBox& box, std::uint32_t mask);

    PointerArray<TileCell> open_;
    PointerArray<TileCell> blocked_;
    TileCell* closed_[kClosedCapacity];
    std::int32_t closedCount_ = 0;
    TileCell* target_ = nullptr;
    TileCell* start_ = nullptr;
    TileCell* cells_;
    std::int16_t width_;
    std::int16_t height_;
    bool debug_ = false;
    // Each open cell's slot in the open heap, by cell index (read only while the cell is open).
    std::vector<std::int32_t> openSlot_;
    // The walled-in test's cells: a mark per cell index (the current test's stamp), and the
    // cells found, looked at in the order found.
    std::vector<std::uint32_t> pocketMark_;
    std::uint32_t pocketStamp_ = 0;
    std::int32_t pocket_[kPocketBudget];
};
