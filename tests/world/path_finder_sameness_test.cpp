// The path finder's search against a plain reference copy of it, kept here as it was before the
// search was made cheaper: on many generated grids, starts, targets, ranges and masks (failing
// searches and crowds walling in their target among them) both give the same answer, the same
// path, and with debug on the same trace.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "world/PathFinder.h"
#include "world/TileGrid.h"

namespace {

using namespace testsupport;

// The search exactly as first written: a binary heap on f, the blocked list, the closed list of
// 5000, the range limit, the linear look-up of an open cell, every trace line. Its search
// state lives in arrays of its own, so it reads the same grid the finder under test writes.
class ReferenceSearch {
  public:
    // Keeps a reference, so the grid must outlive the search. The members are initialised in the
    // order of their declaration, and `nodes_` needs width and height to be set before it.
    explicit ReferenceSearch(const TileGrid& grid)
        : grid_(grid),
          width_(grid.widthCells()),
          height_(grid.heightCells()),
          nodes_(static_cast<std::size_t>(width_) * height_) {}

    // Grows from search to search and is never emptied here; a caller that wants the lines of one
    // search clears it first.
    std::vector<std::string> trace;
    bool debug = false;

    // Best-first search with g as the cost so far, h as the estimate and f as their sum. It
    // returns true only if a path was built. A refused target leaves `path` as it was, while a
    // later failure leaves it empty. A start equal to the target also gives false, because that
    // cell has no parent to walk back from.
    bool findPath(TilePoint start, TilePoint target, WalkPath& path, std::int32_t maxRange,
                  std::uint32_t mask) {
        if (debug) {
            trace.emplace_back("");
            line("STARTED FIND_PATH FUNCTION: ST(%i,%i), EN(%i,%i), FLAG(%i)", start.x, start.y,
                 target.x, target.y, static_cast<int>(mask));
        }
        for (Node& n : nodes_) n = Node{};
        open_.clear();
        closedCount_ = 0;
        const std::int32_t s = index(start.x, start.y);
        const std::int32_t t = index(target.x, target.y);
        // The order of the tests counts: the neighbours are looked at only once the target is
        // known to lie on the grid. This return comes before `path.clear()` and writes none of the
        // closing trace lines.
        if (s < 0 || t < 0 || !hasFreeNeighbour(target, mask)) {
            line("TARGET FAILED SURROUND TEST");
            return false;
        }
        path.clear();
        start_ = s;
        // Has to be set before `estimate` is called, which measures the distance to it.
        target_ = t;
        nodes_[s].g = 0;
        nodes_[s].h = estimate(s);
        nodes_[s].f = nodes_[s].h;
        nodes_[s].state = 1;
        push(s);
        line("ADDING (%i,%i) TO OPEN LIST", start.x, start.y);
        line("LOOP ITERATION");
        bool success = true;
        for (;;) {
            // There is a cell to pop here in every round: the start in the first, and later rounds
            // are reached only past the check for an empty list.
            const std::int32_t c = pop();
            nodes_[c].state = 2;
            // With a capacity of 5000 the 5000th popped cell sets the failure. Its neighbours are
            // still examined and traced before the loop ends, and the answer is false even if this
            // cell is the target.
            if (closedCount_ == PathFinder::kClosedCapacity - 1) {
                ++closedCount_;
                line("CLOSED LIST SIZE OVERFLOW PREVENTION");
                success = false;
            } else {
                ++closedCount_;
            }
            line("POPPED (%i,%i) OUT OF OPEN LIST AND ADDED TO CLOSED LIST AT INDEX %i", xOf(c),
                 yOf(c), closedCount_ - 1);
            if (c == target_) {
                line("CURRENT TILE EQUALS TARGET");
                break;
            }
            // The fixed order of neighbours decides which of several equally good paths is found
            // and in what order the trace lines come.
            for (std::int32_t i = 0; i < 8; ++i) {
                const std::int32_t dx = kDx[i];
                const std::int32_t dy = kDy[i];
                const std::int32_t nx = xOf(c) + dx;
                const std::int32_t ny = yOf(c) + dy;
                if (nx < 0 || nx >= width_) {
                    line("BAD ADJACENT ROW VALUE: %i", nx);
                    continue;
                }
                if (ny < 0 || ny >= height_) {
                    line("BAD ADJACENT COL VALUE: %i", ny);
                    continue;
                }
                // The range is a square round the start: range 5 from (10,10) allows 5 to 15 on
                // both axes. These cells are skipped without a trace line.
                if (std::max(std::abs(nx - xOf(start_)), std::abs(ny - yOf(start_))) > maxRange)
                    continue;
                // A diagonal step needs both cells beside it free of the corner flag. The cell is
                // skipped, not marked blocked, since it may still be reached from another side.
                if (dx != 0 && dy != 0 &&
                    ((flags(nx, yOf(c)) | flags(xOf(c), ny)) & kCellNoDiagonal)) {
                    line("ADJACENT DIAGONAL TEST FAILED: AT(%i,%i)", nx, ny);
                    continue;
                }
                const std::int32_t n = index(nx, ny);
                Node& node = nodes_[n];
                const bool passable = (flags(nx, ny) & mask) == 0 && node.state != 4;
                // The target is exempt from the mask, so a path can lead to a cell that is itself
                // taken.
                const bool isTarget = n == target_;
                const bool closed = node.state == 2;
                line("FLAG IS: (%i)", static_cast<int>(flags(nx, ny)));
                if (!passable) line("FLAG TEST FAIL: AT(%i,%i)", nx, ny);
                if (!isTarget) line("MINCMP TEST FAIL: AT(%i,%i)", nx, ny);
                if (closed) line("CLOSED LIST TEST FAIL: AT(%i,%i)", nx, ny);
                if (!passable && !isTarget) {
                    // Blocked holds for the rest of this search. It also overwrites closed: a
                    // start cell whose own flags meet the mask turns from 2 to 4 as soon as a
                    // neighbour looks at it.
                    node.state = 4;
                    continue;
                }
                if (closed) continue;
                const std::uint16_t cost = dx != 0 && dy != 0 ? 14 : 10;
                const std::uint16_t g = static_cast<std::uint16_t>(nodes_[c].g + cost);
                if (node.state == 0) {
                    node.state = 1;
                    node.parent = c;
                    node.h = estimate(n);
                    node.g = g;
                    node.f = static_cast<std::uint16_t>(g + node.h);
                    line("ADDING2 (%i,%i) TO OPEN LIST", nx, ny);
                    push(n);
                } else if (node.state == 1 && g < node.g) {
                    node.parent = c;
                    node.g = g;
                    node.f = static_cast<std::uint16_t>(g + node.h);
                    std::int32_t at = -1;
                    // The heap does not record positions, so the cell is looked up. It was pushed
                    // once, on leaving state 0, and so stands here at most once.
                    for (std::size_t k = 0; k < open_.size(); ++k) {
                        if (open_[k] == n) at = static_cast<std::int32_t>(k);
                    }
                    // Its f has become smaller, so it can only move up. At index 0 it is already
                    // on top.
                    if (at > 0) siftUp(at);
                }
            }
            if (open_.empty()) {
                line("OPEN LIST EMPTY, CANT CONTINUE");
                success = false;
                break;
            }
            // Ends the search after an overflow, once the last cell's neighbours are done. An
            // empty open list is reported before it.
            if (!success) break;
            line("LOOP ITERATION");
        }
        bool answer = false;
        if (success) {
            answer = buildPath(path);
        } else {
            line("LOOP FINISHED WITHOUT SUCCESS");
        }
        // Written for both kinds of failure, after a search that ended without success and after a
        // walk back that built nothing.
        if (!answer) line("FAILED TO BUILD PATH");
        line("FINISHED FIND_PATH FUNCTION");
        return answer;
    }

    std::int32_t closedCount() const { return closedCount_; }
    // The search state a cell was left in (0 untouched, 1 open, 2 closed, 4 blocked).
    std::uint8_t stateAt(std::int32_t x, std::int32_t y) const { return nodes_[index(x, y)].state; }

  private:
    // A parent of -1 marks the start and cells not reached; the walk back ends on it.
    struct Node {
        std::uint8_t state = 0;
        std::int32_t parent = -1;
        std::uint16_t g = 0, h = 0, f = 0;
    };
    static constexpr std::int32_t kDx[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    static constexpr std::int32_t kDy[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

    // Numbers the cells column by column and gives -1 off the grid. With a height of 16, (2,5)
    // becomes 37, and 37 / 16 and 37 % 16 give 2 and 5 back.
    std::int32_t index(std::int32_t x, std::int32_t y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
        return x * height_ + y;
    }
    std::int32_t xOf(std::int32_t i) const { return i / height_; }
    std::int32_t yOf(std::int32_t i) const { return i % height_; }
    // Dereferences the cell unchecked, so the caller must already know that the position is on the
    // grid.
    std::uint32_t flags(std::int32_t x, std::int32_t y) const { return grid_.cellAt(x, y)->flags; }

    // Asks whether the target can be entered from some free cell beside it, under the same corner
    // rule as a step of the search. The target's own flags play no part.
    bool hasFreeNeighbour(TilePoint c, std::uint32_t mask) const {
        for (std::int32_t i = 0; i < 8; ++i) {
            const std::int32_t nx = c.x + kDx[i];
            const std::int32_t ny = c.y + kDy[i];
            if (index(nx, ny) < 0) continue;
            if (kDx[i] != 0 && kDy[i] != 0) {
                const std::int32_t side = index(nx, c.y);
                const std::int32_t other = index(c.x, ny);
                if (side >= 0 && (flags(nx, c.y) & kCellNoDiagonal)) continue;
                if (other >= 0 && (flags(c.x, ny) & kCellNoDiagonal)) continue;
            }
            if ((flags(nx, ny) & mask) == 0) return true;
        }
        return false;
    }

    // The exact cost on an empty grid, a diagonal step costing 14 and a straight one 10. For
    // distances of 3 and 5 it is 80 - 18 = 62, the same as 3 * 14 + 2 * 10.
    std::uint16_t estimate(std::int32_t i) const {
        const std::int32_t dx = std::abs(xOf(i) - xOf(target_));
        const std::int32_t dy = std::abs(yOf(i) - yOf(target_));
        return static_cast<std::uint16_t>(10 * (dx + dy) - 6 * std::min(dx, dy));
    }

    void siftUp(std::int32_t i) {
        const std::int32_t moving = open_[i];
        while (i != 0) {
            const std::int32_t parent = (i - 1) / 2;
            // Stops only below a strictly smaller parent, so a cell climbs past others of equal f
            // and the newest comes out first. Changing this to "not greater" would change paths
            // and trace.
            if (nodes_[open_[parent]].f < nodes_[moving].f) break;
            open_[i] = open_[parent];
            i = parent;
        }
        open_[i] = moving;
    }
    void push(std::int32_t n) {
        open_.push_back(n);
        siftUp(static_cast<std::int32_t>(open_.size()) - 1);
    }
    // Takes the top and lets the last cell sink from the root into the gap. The open list must not
    // be empty.
    std::int32_t pop() {
        const std::int32_t top = open_[0];
        const std::int32_t last = open_.back();
        open_.pop_back();
        if (open_.empty()) return top;
        const std::int32_t count = static_cast<std::int32_t>(open_.size());
        std::int32_t i = 0;
        for (;;) {
            const std::int32_t left = 2 * i + 1;
            const std::int32_t right = left + 1;
            if (left >= count) break;
            std::int32_t child = left;
            // With equal children the right one moves up. Like the rule in `siftUp`, this settles
            // ties and so which path is found.
            if (right < count && nodes_[open_[left]].f >= nodes_[open_[right]].f) child = right;
            if (nodes_[last].f < nodes_[open_[child]].f) break;
            open_[i] = open_[child];
            i = child;
        }
        open_[i] = last;
        return top;
    }

    // Follows the parents from the target back and puts each cell in front, so the path reads from
    // the first step to the target. The start is left out, as it has no parent.
    bool buildPath(WalkPath& path) const {
        std::int32_t c = target_;
        if (nodes_[c].parent < 0) return false;
        while (nodes_[c].parent >= 0) {
            path.push_front(PathFinder::walkCommand(
                TilePoint{static_cast<std::uint16_t>(xOf(c)), static_cast<std::uint16_t>(yOf(c))}));
            // A cell that is its own parent would keep this loop running for ever.
            if (nodes_[c].parent == c) return false;
            c = nodes_[c].parent;
        }
        return true;
    }

    // Does nothing with debug off. Longer text is cut to fit the buffer by vsnprintf, which always
    // ends it with a null.
    void line(const char* format, ...) {
        if (!debug) return;
        char text[160];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        trace.emplace_back(text);
    }

    const TileGrid& grid_;
    std::int32_t width_;
    std::int32_t height_;
    std::vector<Node> nodes_;
    std::vector<std::int32_t> open_;
    std::int32_t closedCount_ = 0;
    std::int32_t start_ = 0;
    std::int32_t target_ = 0;
};

// Generated grids: solid walls (with the corner bit), monsters (taken without it), cells of the
// guided arrow's flag, and crowds standing round a cell with a gap or two left beside it.
class GridMaker {
  public:
    // A fixed seed gives the same series of numbers on every run, so a failing search can be
    // repeated.
    explicit GridMaker(std::uint32_t seed) : random_(seed) {}

    // Gives 0 to n - 1. n must be above 0, as the remainder by zero is undefined.
    std::int32_t below(std::int32_t n) {
        return static_cast<std::int32_t>(random_() % static_cast<std::uint32_t>(n));
    }

    std::unique_ptr<TileGrid> grid(std::int32_t tilesWide, std::int32_t tilesHigh) {
        auto grid = std::make_unique<TileGrid>(nullptr, nullptr, nullptr, tilesWide, tilesHigh);
        const std::int32_t w = grid->widthCells();
        const std::int32_t h = grid->heightCells();
        const std::int32_t wallShare = below(35);
        const std::int32_t monsterShare = below(20);
        for (std::int32_t x = 0; x < w; ++x) {
            for (std::int32_t y = 0; y < h; ++y) {
                TileCell* c = grid->cellAt(x, y);
                // One roll decides between wall, monster and neither. With shares of 20 and 10,
                // rolls 0 to 19 make a wall and 20 to 29 a monster. The shares reach 34 and 19 at
                // most, so much of the grid stays open.
                const std::int32_t roll = below(100);
                if (roll < wallShare) {
                    c->flags |= kCellSolid | kCellNoDiagonal | kCellBlocksMissiles;
                } else if (roll < wallShare + monsterShare) {
                    c->flags |= kCellSolid;
                }
                // These two rolls are independent of the first, so walls and monsters can carry
                // the flags as well.
                if (below(10) == 0) c->flags |= kCellMissileCompanion;
                if (below(40) == 0) c->flags |= kCellNoDiagonal;
            }
        }
        // Rings of monsters round a few cells: the target of a crowd's search.
        const std::int32_t rings = below(4);
        for (std::int32_t r = 0; r < rings; ++r) wallIn(*grid, point(*grid));
        return grid;
    }

    TilePoint point(const TileGrid& grid) {
        // Values in braces are evaluated from left to right, so x takes the earlier random number
        // and y the later.
        return TilePoint{static_cast<std::uint16_t>(below(grid.widthCells())),
                         static_cast<std::uint16_t>(below(grid.heightCells()))};
    }

    // Monsters on the ring two cells out, the cells beside the centre mostly left free.
    void wallIn(TileGrid& grid, TilePoint centre) {
        // The radius is 1 to 3, so the ring may also lie directly against the centre.
        const std::int32_t radius = 1 + below(3);
        for (std::int32_t dx = -radius; dx <= radius; ++dx) {
            for (std::int32_t dy = -radius; dy <= radius; ++dy) {
                TileCell* c = grid.cellAt(centre.x + dx, centre.y + dy);
                // A centre near the edge puts part of the square off the grid, where `cellAt`
                // gives null.
                if (!c) continue;
                const bool ring = std::max(std::abs(dx), std::abs(dy)) == radius;
                // Eleven of twelve ring cells become solid, and the twelfth keeps what it had,
                // which may be a wall. Inside the ring, the centre included, two of three cells
                // are cleared.
                if (ring && below(12) != 0) {
                    c->flags |= kCellSolid;
                } else if (!ring && below(3) != 0) {
                    c->flags &= ~static_cast<std::uint32_t>(kCellSolid | kCellNoDiagonal);
                }
            }
        }
    }

  private:
    std::mt19937 random_;
};

// Turns a path into text that a failed comparison can print, and checks along the way that its
// commands are plain walks with no target.
std::string describe(const WalkPath& path) {
    std::string text;
    for (const PlayerCommand& c : path) {
        text += "(" + std::to_string(c.cellX) + "," + std::to_string(c.cellY) + ")";
        EXPECT_EQ(c.kind, PlayerCommand::kWalk);
        EXPECT_EQ(c.targetKind, 0);
        EXPECT_EQ(c.targetId, -1);
    }
    return text;
}

struct SearchRequest {
    TilePoint start, target;
    std::int32_t range;
    std::uint32_t mask;
};

// Draws one search and may change the grid for it, by walling in the target or marking the start
// as taken. The changes stay for later searches, and both finders must run after this call to see
// the same cells.
SearchRequest request(GridMaker& maker, TileGrid& grid) {
    // Repeated entries are weights: four of ten searches get range 20, and three of seven get mask
    // 0x01.
    static constexpr std::int32_t kRanges[] = {0, 1, 2, 5, 20, 20, 20, 20, 80, 200};
    static constexpr std::uint32_t kMasks[] = {0x01, 0x01, 0x01, 0x20, 0x21, 0x00, 0x41};
    SearchRequest r;
    r.start = maker.point(grid);
    r.range = kRanges[maker.below(10)];
    r.mask = kMasks[maker.below(7)];
    // Of eight kinds, 0 searches from a cell to itself, 1 to 3 stay near the start and 4 to 7 go
    // anywhere. Kinds 3 and 4 also wall the target in.
    const std::int32_t kind = maker.below(8);
    if (kind == 0) {
        r.target = r.start;
    } else if (kind <= 3) {
        // Near the start, often in range: most searches of the game.
        const std::int32_t reach = 1 + maker.below(24);
        // A reach of 24 gives offsets from -24 to 24. The sum is a signed int and may be negative
        // until it is clamped to the grid below.
        const std::int32_t x = r.start.x + maker.below(2 * reach + 1) - reach;
        const std::int32_t y = r.start.y + maker.below(2 * reach + 1) - reach;
        r.target = TilePoint{
            static_cast<std::uint16_t>(std::clamp<std::int32_t>(x, 0, grid.widthCells() - 1)),
            static_cast<std::uint16_t>(std::clamp<std::int32_t>(y, 0, grid.heightCells() - 1))};
        if (kind == 3) maker.wallIn(grid, r.target);
    } else {
        r.target = maker.point(grid);
        if (kind == 4) maker.wallIn(grid, r.target);
    }
    // The searcher's own cell is taken by itself, as a monster's is.
    if (maker.below(2) == 0) grid.cellAt(r.start)->flags |= kCellSolid;
    return r;
}

TEST(PathFinderSamenessTest, EverySearchGivesTheReferenceAnswerAndPath) {
    GridMaker maker(20261216);
    std::int32_t found = 0, failed = 0, untouched = 0, overflowed = 0;
    std::int32_t answeredEarly = 0, searchedOut = 0;
    for (std::int32_t g = 0; g < 160; ++g) {
        // Mostly level-sized grids; a few wide open ones where a long search fills the closed
        // list.
        const bool open = g % 20 == 19;
        // Eight of the 160 grids are open, with 50 tiles or 100 cells a side: 10,000 cells, twice
        // the capacity of the closed list.
        auto grid = open ? std::make_unique<TileGrid>(nullptr, nullptr, nullptr, 50, 50)
                         : maker.grid(4 + maker.below(53), 4 + maker.below(53));
        if (open) maker.wallIn(*grid, maker.point(*grid));
        // Both searchers serve all 60 searches of a grid, so state left over from one search would
        // show up in the next.
        PathFinder finder(*grid);
        ReferenceSearch reference(*grid);
        for (std::int32_t s = 0; s < 60; ++s) {
            const SearchRequest r = request(maker, *grid);
            // Both paths start with a command to (7,7) as a marker. If it is still there after a
            // failure, the search was refused before the path was cleared.
            WalkPath expected{PathFinder::walkCommand({7, 7})};
            WalkPath actual{PathFinder::walkCommand({7, 7})};
            const bool want = reference.findPath(r.start, r.target, expected, r.range, r.mask);
            const bool got = finder.findPath(r.start, r.target, actual, r.range, r.mask);
            SCOPED_TRACE("grid " + std::to_string(g) + " search " + std::to_string(s) + ": (" +
                         std::to_string(r.start.x) + "," + std::to_string(r.start.y) + ") to (" +
                         std::to_string(r.target.x) + "," + std::to_string(r.target.y) +
                         ") range " + std::to_string(r.range) + " mask " + std::to_string(r.mask));
            ASSERT_EQ(got, want);
            ASSERT_EQ(describe(actual), describe(expected));
            if (want) {
                ++found;
                // A search that finds its way leaves the same search state in every cell.
                std::int32_t differing = 0;
                for (std::int32_t x = 0; x < grid->widthCells(); ++x) {
                    for (std::int32_t y = 0; y < grid->heightCells(); ++y) {
                        differing += grid->cellAt(x, y)->pathState != reference.stateAt(x, y);
                    }
                }
                // Compared for successful searches alone: a failing one may be given up earlier by
                // the finder, and then fewer cells have been touched.
                ASSERT_EQ(differing, 0);
            } else if (expected.size() == 1 && expected[0].cellX == 7) {
                ++untouched;
            } else {
                ++failed;
                overflowed += reference.closedCount() == PathFinder::kClosedCapacity;
                // Failures found out early (a target out of range or walled in) and failures
                // searched to their end.
                if (finder.closedCount() < reference.closedCount()) {
                    ++answeredEarly;
                } else {
                    ++searchedOut;
                }
            }
        }
    }
    // The generated searches reach every way a search can end.
    EXPECT_GT(found, 1000);
    EXPECT_GT(failed, 1000);
    EXPECT_GT(untouched, 100);
    EXPECT_GT(overflowed, 0);
    EXPECT_GT(answeredEarly, 300);
    EXPECT_GT(searchedOut, 300);
}

TEST(PathFinderSamenessTest, WithDebugOnTheTraceIsTheReferencesLineForLine) {
    GridMaker maker(77);
    TempDir dir;
    LogCapture log;
    for (std::int32_t g = 0; g < 12; ++g) {
        // Small grids of 4 to 13 tiles a side, because every neighbour examined adds lines to the
        // trace.
        auto grid = maker.grid(4 + maker.below(10), 4 + maker.below(10));
        PathFinder finder(*grid);
        finder.setDebug(true);
        ReferenceSearch reference(*grid);
        reference.debug = true;
        for (std::int32_t s = 0; s < 12; ++s) {
            const SearchRequest r = request(maker, *grid);
            SCOPED_TRACE("grid " + std::to_string(g) + " search " + std::to_string(s));
            WalkPath expected, actual;
            reference.trace.clear();
            // The log holds the text of earlier searches too; its length before this one tells
            // where the new lines begin.
            const std::string before = log.text();
            const bool want = reference.findPath(r.start, r.target, expected, r.range, r.mask);
            const bool got = finder.findPath(r.start, r.target, actual, r.range, r.mask);
            ASSERT_EQ(got, want);
            ASSERT_EQ(describe(actual), describe(expected));
            std::string lines;
            for (const std::string& l : reference.trace) lines += l + "\n";
            // Compares the whole rest of the log, so an additional, missing or reordered line
            // fails as well as a wrong one.
            ASSERT_EQ(log.text().substr(before.size()), lines);
        }
    }
}

}  // namespace
