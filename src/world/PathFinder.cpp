/*
 * Finds walking routes over the level's grid with A*, and picks single steps for cases where no
 * full route is wanted. findPath clears the marks of the previous search, limits the new one to a
 * box around the start, runs the loop and then follows the parent links back from the target to
 * fill the path. The search state (pathState, parent and the costs) lives in the grid's own cells,
 * so each touched cell must stay on the open, closed or blocked list until the next clearing. The
 * step pickers are independent of that state: they read only cell flags, through the same
 * free-step and corner rules, and some draw from the shared random generator.
 */
#include "world/PathFinder.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "common/Geometry.h"
#include "common/Log.h"
#include "common/Random.h"
#include "world/TileGrid.h"

namespace {

// Kept in a cell's pathState from one search to the next, until clearSearch sets it back. The
// search treats a cell that is not kUntouched as already dealt with, so a leftover mark would hide
// it.
enum SearchState : std::uint8_t { kUntouched = 0, kOpen = 1, kClosed = 2, kBlocked = 4 };

// The search's neighbour order; indexes 0, 2, 5 and 7 are diagonal.
constexpr std::int32_t kNeighbourDx[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
// Read in pairs with kNeighbourDx. The step tables in search and targetWalledIn list the same
// neighbours as index offsets, so all of them must keep one order; that order also settles ties in
// the step pickers.
constexpr std::int32_t kNeighbourDy[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

bool isDiagonal(std::int32_t dx, std::int32_t dy) {
    return dx != 0 && dy != 0;
}

TilePoint pointOf(const TileCell& c) {
    return TilePoint{c.x, c.y};
}

// The remainder of a negative number is negative in C++, hence the added 8: -1 gives -1, then 7,
// and 8 gives 0.
std::int32_t wrapDirection(std::int32_t d) {
    return ((d % 8) + 8) % 8;
}

}  // namespace

// Holds a plain pointer to the grid's first cell, so the grid must outlive this object and keep
// its cells in place. openSlot_ and pocketMark_ have one entry per cell, under the same index as
// the cell.
PathFinder::PathFinder(TileGrid& grid)
    : open_(32, Growth::OneAndHalf),
      blocked_(32, Growth::OneAndHalf),
      closed_(),
      cells_(grid.cellAt(0, 0)),
      width_(static_cast<std::int16_t>(grid.widthCells())),
      height_(static_cast<std::int16_t>(grid.heightCells())),
      openSlot_(static_cast<std::size_t>(grid.widthCells()) * grid.heightCells()),
      pocketMark_(openSlot_.size()) {}

PathFinder::~PathFinder() = default;

// Forgets the lists without touching a single cell. Marks still in the cells are then out of
// clearSearch's reach, so those cells need fresh states before they are searched again.
void PathFinder::reset() {
    open_.clear();
    blocked_.clear();
    closedCount_ = 0;
    target_ = nullptr;
    start_ = nullptr;
}

// Only the exact word "ON" switches the trace on; any other word, "on" included, switches it off.
std::string PathFinder::debugCommand(const std::string& word) {
    debug_ = word == "ON";
    return debug_ ? "PATHDEBUG ENABLED" : "PATHDEBUG DISABLED";
}

PlayerCommand PathFinder::walkCommand(TilePoint cell) {
    PlayerCommand command;
    command.kind = PlayerCommand::kWalk;
    command.cellX = static_cast<std::int16_t>(cell.x);
    command.cellY = static_cast<std::int16_t>(cell.y);
    return command;
}

// Null outside the grid, so callers may ask for a neighbour across the edge without checking
// first. Cells of one x are stored together, height_ of them.
TileCell* PathFinder::cell(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !cells_) return nullptr;
    return &cells_[static_cast<std::size_t>(x) * height_ + y];
}

// A diagonal step is refused when either of the two cells it squeezes between has kCellNoDiagonal.
// From (5, 5) by (1, -1) these are (6, 5) and (5, 4). A side cell outside the grid does not refuse
// it.
bool PathFinder::cornerClear(std::int32_t x, std::int32_t y, std::int32_t dx,
                             std::int32_t dy) const {
    if (!isDiagonal(dx, dy)) return true;
    const TileCell* side = cell(x + dx, y);
    const TileCell* other = cell(x, y + dy);
    return !(side && (side->flags & kCellNoDiagonal)) &&
           !(other && (other->flags & kCellNoDiagonal));
}

bool PathFinder::freeStep(TilePoint from, std::int32_t dx, std::int32_t dy,
                          std::uint32_t mask) const {
    const TileCell* n = cell(from.x + dx, from.y + dy);
    // One shared bit between the flags and the mask is enough to block the cell. The null test
    // must come first, as the flags are read last.
    return n && cornerClear(from.x, from.y, dx, dy) && (n->flags & mask) == 0;
}

// The steps are tested outwards from c, but the corner rule reads the same two cells in both
// directions, so this also tells whether c can be entered from a free cell.
bool PathFinder::hasFreeNeighbour(TilePoint c, std::uint32_t mask) const {
    for (std::int32_t i = 0; i < 8; ++i) {
        if (freeStep(c, kNeighbourDx[i], kNeighbourDy[i], mask)) return true;
    }
    return false;
}

void PathFinder::trace(const char* format, ...) const {
    if (!debug_) return;
    char line[160];
    va_list args;
    va_start(args, format);
    // Longer lines are cut to the buffer, terminator included.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Log::writeLine(line);
}

// Cost over an empty grid with 10 for a straight and 14 for a diagonal step. For dx 5 and dy 2 it
// is 70 - 12 = 58, that is two diagonals and three straight steps. target_ must be set before the
// call.
std::uint16_t PathFinder::estimate(const TileCell& from) const {
    const std::int32_t dx = std::abs(static_cast<std::int32_t>(from.x) - target_->x);
    const std::int32_t dy = std::abs(static_cast<std::int32_t>(from.y) - target_->y);
    return static_cast<std::uint16_t>(10 * (dx + dy) - 6 * std::min(dx, dy));
}

std::size_t PathFinder::indexOf(const TileCell* c) const {
    return static_cast<std::size_t>(c - cells_);
}

// Heap moves go through here so that openSlot_ keeps naming the place of each open cell. The
// search relies on it to find a cell whose cost has dropped.
void PathFinder::placeOpen(std::int32_t i, TileCell* c) {
    open_.set(i, c);
    openSlot_[indexOf(c)] = i;
}

// Moves parents down into the gap and writes the moving cell once, at the end. Only a parent with
// a strictly smaller f stops it, so among equal costs the newer cell rises above the older one.
void PathFinder::siftUp(std::int32_t i) {
    TileCell* moving = open_[i];
    while (i != 0) {
        const std::int32_t parent = (i - 1) / 2;
        if (open_[parent]->f < moving->f) break;
        placeOpen(i, open_[parent]);
        i = parent;
    }
    placeOpen(i, moving);
}

void PathFinder::pushOpen(TileCell* c) {
    open_.push(c);
    siftUp(open_.count() - 1);
}

// The last cell of the heap fills the gap left at the top and sinks. With f values 10, 20, 30, 40
// the pop returns 10, moves 20 up and puts 40 in its place, leaving 20, 40, 30.
TileCell* PathFinder::popOpen() {
    if (open_.empty()) return nullptr;
    TileCell* top = open_[0];
    TileCell* last = open_.pop();
    if (open_.empty()) return top;
    std::int32_t i = 0;
    const std::int32_t count = open_.count();
    const std::uint16_t lastF = last->f;
    for (;;) {
        const std::int32_t left = 2 * i + 1;
        const std::int32_t right = left + 1;
        if (left >= count) break;
        std::int32_t child = left;
        // On equal children the right one moves up. Changing this or the comparison below keeps a
        // valid heap but can change which of several equally short routes is found.
        if (right < count && open_[left]->f >= open_[right]->f) child = right;
        if (lastF < open_[child]->f) break;
        placeOpen(i, open_[child]);
        i = child;
    }
    placeOpen(i, last);
    return top;
}

// Resets just the cells the last search touched, not the whole grid. The costs g, h and f may
// stay, because they are written again when a cell is opened.
void PathFinder::clearSearch() {
    for (TileCell* c : open_) {
        c->pathState = kUntouched;
        c->parent = nullptr;
    }
    for (TileCell* c : blocked_) {
        c->pathState = kUntouched;
        c->parent = nullptr;
    }
    for (std::int32_t i = 0; i < closedCount_; ++i) {
        closed_[i]->pathState = kUntouched;
        closed_[i]->parent = nullptr;
    }
    open_.clear();
    blocked_.clear();
    closedCount_ = 0;
}

// Fails when start and target are the same cell, since buildPath then finds no parent. The path
// keeps its old content when an end lies off the grid or the target has no free neighbour; past
// those tests it is emptied first.
bool PathFinder::findPath(TilePoint start, TilePoint target, WalkPath& path, std::int32_t maxRange,
                          std::uint32_t mask) {
    if (debug_) {
        Log::writeLine("");
        trace("STARTED FIND_PATH FUNCTION: ST(%i,%i), EN(%i,%i), FLAG(%i)", start.x, start.y,
              target.x, target.y, static_cast<int>(mask));
    }
    clearSearch();
    TileCell* startCell = cell(start.x, start.y);
    TileCell* targetCell = cell(target.x, target.y);
    if (!startCell || !targetCell || !hasFreeNeighbour(target, mask)) {
        trace("TARGET FAILED SURROUND TEST");
        return false;
    }
    path.clear();
    start_ = startCell;
    target_ = targetCell;
    const RangeBox box = rangeBox(maxRange);
    bool answer = false;
    // The traced search also runs for a target out of range, to have something to write, but
    // reaches the same answer.
    if (debug_) {
        answer = search<true>(box, mask);
    } else if (box.contains(target.x, target.y)) {
        // A target beyond the range is never entered: the search could only run until its open
        // list or its closed list gives out, and fail. Without the trace to write, it is not
        // run at all.
        answer = search<false>(box, mask);
    }
    if (answer) answer = buildPath(path);
    if (!answer) trace("FAILED TO BUILD PATH");
    trace("FINISHED FIND_PATH FUNCTION");
    return answer;
}

PathFinder::RangeBox PathFinder::rangeBox(std::int32_t maxRange) const {
    // Range held between -1 (nothing in range) and the grid's size, so the sums cannot
    // overflow.
    const std::int32_t range = std::clamp<std::int32_t>(maxRange, -1, std::max(width_, height_));
    const std::int32_t sx = start_->x;
    const std::int32_t sy = start_->y;
    // The box is cut to the grid. A start at x 3 with range 5 gives left 0 and right 8; range -1
    // gives left 4 and right 2, which contains nothing.
    return RangeBox{std::max(0, sx - range), std::max(0, sy - range),
                    std::min<std::int32_t>(width_ - 1, sx + range),
                    std::min<std::int32_t>(height_ - 1, sy + range)};
}

// The A* loop: true when the target was popped with room left in the closed list; with kTrace
// it writes every line of the trace.
template <bool kTrace>
bool PathFinder::search(const RangeBox& box, std::uint32_t mask) {
    // Moving by one in x skips a whole run of height_ cells, so neighbour (dx, dy) is dx * h + dy
    // away: with h 40, (1, -1) is 39 cells on.
    const std::int32_t h = height_;
    // Cell index steps of the eight neighbours, in search order.
    const std::ptrdiff_t step[8] = {-h - 1, -h, -h + 1, -1, 1, h - 1, h, h + 1};

    start_->g = 0;
    start_->h = estimate(*start_);
    start_->f = start_->h;
    start_->parent = nullptr;
    start_->pathState = kOpen;
    // The costs must be in place before the push, because the heap sorts by f at once.
    pushOpen(start_);
    if (kTrace) {
        trace("ADDING (%i,%i) TO OPEN LIST", start_->x, start_->y);
        trace("LOOP ITERATION");
    }

    bool success = true;
    for (;;) {
        // Never null here: the start was pushed before the loop, and an empty open list ends the
        // loop further down.
        TileCell* c = popOpen();
        c->pathState = kClosed;
        // The spare last slot still takes the cell, so the next search's reset finds it.
        closed_[closedCount_++] = c;
        // The cell that fills the list marks the search as failed, even if it is the target. Its
        // neighbours are still looked at, and the loop ends before another cell could be written
        // past the end.
        if (closedCount_ == kClosedCapacity) {
            if (kTrace) trace("CLOSED LIST SIZE OVERFLOW PREVENTION");
            success = false;
        }
        if (kTrace) {
            trace("POPPED (%i,%i) OUT OF OPEN LIST AND ADDED TO CLOSED LIST AT INDEX %i", c->x,
                  c->y, closedCount_ - 1);
        }
        // Tested when the target is popped, not when it is first reached, so a cheaper way found
        // while it waited in the open list still counts.
        if (c == target_) {
            if (kTrace) trace("CURRENT TILE EQUALS TARGET");
            break;
        }
        const std::int32_t cx = c->x;
        const std::int32_t cy = c->y;
        // Away from the box's edge every neighbour lies in the grid and in range.
        const bool inside = cx > box.left && cx < box.right && cy > box.top && cy < box.bottom;
        for (std::int32_t i = 0; i < 8; ++i) {
            const std::int32_t dx = kNeighbourDx[i];
            const std::int32_t dy = kNeighbourDy[i];
            const std::int32_t nx = cx + dx;
            const std::int32_t ny = cy + dy;
            if (kTrace && !inside) {
                if (nx < 0 || nx >= width_) {
                    trace("BAD ADJACENT ROW VALUE: %i", nx);
                    continue;
                }
                if (ny < 0 || ny >= height_) {
                    trace("BAD ADJACENT COL VALUE: %i", ny);
                    continue;
                }
            }
            // Inside the grid and within range of the start (the box is both).
            if (!inside && !box.contains(nx, ny)) continue;
            // Both corner cells lie inside the grid when the neighbour does.
            const bool diagonal = dx != 0 && dy != 0;
            if (diagonal && ((c[dx * h].flags | c[dy].flags) & kCellNoDiagonal)) {
                if (kTrace) trace("ADJACENT DIAGONAL TEST FAILED: AT(%i,%i)", nx, ny);
                continue;
            }
            TileCell* n = c + step[i];
            const bool passable = (n->flags & mask) == 0 && n->pathState != kBlocked;
            const bool isTarget = n == target_;
            const bool closed = n->pathState == kClosed;
            if (kTrace) {
                trace("FLAG IS: (%i)", static_cast<int>(n->flags));
                if (!passable) trace("FLAG TEST FAIL: AT(%i,%i)", nx, ny);
                if (!isTarget) trace("MINCMP TEST FAIL: AT(%i,%i)", nx, ny);
                if (closed) trace("CLOSED LIST TEST FAIL: AT(%i,%i)", nx, ny);
            }
            // The target is exempt from the mask, so a route may end on a cell that could not be
            // walked through.
            if (!passable && !isTarget) {
                n->pathState = kBlocked;
                // A blocked cell is pushed again each time another neighbour meets it. The
                // duplicates do no harm, as clearSearch only resets the same cell twice.
                blocked_.push(n);
                continue;
            }
            if (closed) continue;
            const std::uint16_t g =
                static_cast<std::uint16_t>(c->g + (diagonal ? kDiagonalCost : kStraightCost));
            if (n->pathState == kUntouched) {
                n->pathState = kOpen;
                n->parent = c;
                n->h = estimate(*n);
                n->g = g;
                n->f = static_cast<std::uint16_t>(g + n->h);
                if (kTrace) trace("ADDING2 (%i,%i) TO OPEN LIST", nx, ny);
                pushOpen(n);
            } else if (n->pathState == kOpen && g < n->g) {
                n->parent = c;
                n->g = g;
                n->f = static_cast<std::uint16_t>(g + n->h);
                const std::int32_t at = openSlot_[indexOf(n)];
                if (at > 0) siftUp(at);
            }
        }
        // Checked after the neighbours were added, so an empty list means that nothing reachable
        // is left and the target was not popped.
        if (open_.empty()) {
            if (kTrace) trace("OPEN LIST EMPTY, CANT CONTINUE");
            success = false;
            break;
        }
        if (!success) break;
        // Without the trace, a search still going after its first few cells asks once whether
        // the target can be entered at all, and stops when it cannot: it would only fail.
        if (!kTrace && closedCount_ == kPocketAfterClosed && targetWalledIn(box, mask)) {
            return false;
        }
        if (kTrace) trace("LOOP ITERATION");
    }
    if (!success && kTrace) trace("LOOP FINISHED WITHOUT SUCCESS");
    return success;
}

// A search enters the target only along a chain of steps from the start whose cells between
// the two lie in the range box and are free of mask, each step passing the corner rule (which
// reads the same two cells whichever way it is taken). Walking such steps backwards from the
// target through free cells of the box finds every cell of any such chain. When all the cells
// found (at most kPocketBudget) have been looked at without meeting the start, there is no
// chain: the search would never pop the target and could only fail.
bool PathFinder::targetWalledIn(const RangeBox& box, std::uint32_t mask) {
    // A cell counts as visited when its mark equals the current stamp, so raising the stamp
    // forgets the previous test without clearing the array.
    if (++pocketStamp_ == 0) {
        // After four billion tests the stamps start again from a clean slate.
        std::fill(pocketMark_.begin(), pocketMark_.end(), 0u);
        pocketStamp_ = 1;
    }
    const std::int32_t h = height_;
    const std::int32_t step[8] = {-h - 1, -h, -h + 1, -1, 1, h - 1, h, h + 1};
    const auto startAt = static_cast<std::int32_t>(indexOf(start_));
    const auto targetAt = static_cast<std::int32_t>(indexOf(target_));
    pocketMark_[static_cast<std::size_t>(targetAt)] = pocketStamp_;
    // pocket_ serves as a queue: next reads from the front while count grows at the back, and the
    // walk ends when next catches up. The target goes in without a mask test, since the search may
    // enter it regardless.
    pocket_[0] = targetAt;
    std::int32_t count = 1;
    for (std::int32_t next = 0; next < count; ++next) {
        const std::int32_t at = pocket_[next];
        const TileCell* u = cells_ + at;
        const std::int32_t ux = u->x;
        const std::int32_t uy = u->y;
        // Away from the box's edge every neighbour lies in it.
        const bool inside = ux > box.left && ux < box.right && uy > box.top && uy < box.bottom;
        for (std::int32_t i = 0; i < 8; ++i) {
            const std::int32_t dx = kNeighbourDx[i];
            const std::int32_t dy = kNeighbourDy[i];
            if (!inside && !box.contains(ux + dx, uy + dy)) continue;
            if (dx != 0 && dy != 0 && ((u[dx * h].flags | u[dy].flags) & kCellNoDiagonal)) {
                continue;
            }
            const std::int32_t v = at + step[i];
            // This comes before the mask test, because the start's own cell may carry a blocking
            // flag and must still count as met.
            if (v == startAt) return false;
            if (cells_[v].flags & mask) continue;
            std::uint32_t& mark = pocketMark_[static_cast<std::size_t>(v)];
            if (mark == pocketStamp_) continue;
            // False here means undecided, not reachable; the search then finds out by itself.
            // Testing before the write keeps the count within the budget.
            if (count == kPocketBudget) return false;  // too large to tell: search on
            mark = pocketStamp_;
            pocket_[count++] = v;
        }
    }
    return true;
}

// The parent links run from target to start, so each cell is put in front. For a start at (1, 1)
// reached through (2, 2) from (3, 3), the path holds (2, 2) and then (3, 3); the start has no
// parent and is left out.
bool PathFinder::buildPath(WalkPath& path) const {
    const TileCell* c = target_;
    if (!c->parent) return false;
    while (c->parent) {
        path.push_front(walkCommand(pointOf(*c)));
        // A cell that is its own parent would keep this loop running forever. The path is left
        // partly filled in that case, so callers must go by the result.
        if (c->parent->x == c->x && c->parent->y == c->y) return false;
        c = c->parent;
    }
    return true;
}

// Takes the free neighbour closest to the target even if it is farther away than the present cell.
// The path ends up with that one step, or empty when no neighbour is free.
bool PathFinder::chooseNearestFreeNeighbour(WalkPath& path, TilePoint from, TilePoint target,
                                            std::uint32_t mask) const {
    path.clear();
    bool found = false;
    TilePoint best;
    std::int32_t bestDistance = 0;
    for (std::int32_t i = 0; i < 8; ++i) {
        if (!freeStep(from, kNeighbourDx[i], kNeighbourDy[i], mask)) continue;
        const TilePoint n{static_cast<std::uint16_t>(from.x + kNeighbourDx[i]),
                          static_cast<std::uint16_t>(from.y + kNeighbourDy[i])};
        const std::int32_t distance = tileDistance(n, target);
        // With <= a later neighbour wins a tie, so the order of the neighbour tables decides
        // between equal distances.
        if (!found || distance <= bestDistance) {
            found = true;
            best = n;
            bestDistance = distance;
        }
    }
    if (found) path.push_back(walkCommand(best));
    return found;
}

namespace {

// The cut to 16 signed bits undoes a wrap below zero: from x 0 to 65535 comes out as -1, which
// freeStep then finds to be outside the grid.
std::int32_t stepDx(TilePoint from, TilePoint to) {
    return static_cast<std::int32_t>(static_cast<std::int16_t>(to.x - from.x));
}
std::int32_t stepDy(TilePoint from, TilePoint to) {
    return static_cast<std::int32_t>(static_cast<std::int16_t>(to.y - from.y));
}

}  // namespace

// Tries the direction to the target, then one turn to either side: for direction 0 that is 0, 7,
// 1. Unlike sideStep it does not empty the path but adds to what is there.
bool PathFinder::stepAroundObstacle(WalkPath& path, TilePoint from, TilePoint target,
                                    std::uint32_t mask) const {
    const std::int32_t d = directionBetween(target, from);
    const std::int32_t tries[3] = {d, wrapDirection(d - 1), wrapDirection(d + 1)};
    for (std::int32_t direction : tries) {
        const TilePoint to = stepPoint(from, direction);
        if (freeStep(from, stepDx(from, to), stepDy(from, to), mask)) {
            path.push_back(walkCommand(to));
            return true;
        }
    }
    return false;
}

bool PathFinder::sideStep(TilePoint from, WalkPath& path, TilePoint target, std::int32_t direction,
                          std::uint32_t mask) const {
    path.clear();
    const bool besideTarget = tileDistance(from, target) == 1;
    const bool diagonal = direction % 2 == 0;
    // Fans out from the given direction, one turn more on both sides each round. Direction 2 gives
    // 2, then 3 and 1, then 4 and 0, then 5 and 7, and last 6, straight back.
    for (std::int32_t k = 0; k < 5; ++k) {
        // Next to the target with an even direction, the last two rounds, which lead backwards,
        // are left out, so the call can fail although a cell behind is free.
        if (k >= 3 && besideTarget && diagonal) continue;
        const TilePoint first = stepPoint(from, wrapDirection(direction + k));
        const TilePoint second = stepPoint(from, wrapDirection(direction - k));
        const bool firstFree = freeStep(from, stepDx(from, first), stepDy(from, first), mask);
        const bool secondFree = freeStep(from, stepDx(from, second), stepDy(from, second), mask);
        if (!firstFree && !secondFree) continue;
        TilePoint chosen = firstFree ? first : second;
        if (firstFree && secondFree) {
            // Also drawn in rounds 0 and 4, where both sides are the same cell. Skipping the draw
            // there would shift the random numbers of every later caller.
            const int coin = crt::rand() & 1;
            chosen = coin == 0 ? first : second;
        }
        path.push_back(walkCommand(chosen));
        return true;
    }
    return false;
}

// Picks a step that keeps its distance from the reference, or else comes closer, while staying
// away from the cell to avoid. When it returns false the command is unchanged, which can happen
// with free neighbours left if all of them lead away from the reference.
bool PathFinder::chooseStepToward(TilePoint reference, TilePoint centre, TilePoint avoid,
                                  std::uint32_t mask, PlayerCommand& command) const {
    TilePoint straight[8], diagonal[8], nearAvoid[8];
    std::int32_t straightCount = 0, diagonalCount = 0, nearCount = 0;
    for (std::int32_t i = 0; i < 8; ++i) {
        if (!freeStep(centre, kNeighbourDx[i], kNeighbourDy[i], mask)) continue;
        const TilePoint n{static_cast<std::uint16_t>(centre.x + kNeighbourDx[i]),
                          static_cast<std::uint16_t>(centre.y + kNeighbourDy[i])};
        if (n == avoid) continue;
        // Cells touching the avoided one are set apart as a last resort, whether straight or
        // diagonal.
        if (tileDistance(n, avoid) == 1) {
            nearAvoid[nearCount++] = n;
        } else if (isDiagonal(kNeighbourDx[i], kNeighbourDy[i])) {
            diagonal[diagonalCount++] = n;
        } else {
            straight[straightCount++] = n;
        }
    }
    if (straightCount + diagonalCount + nearCount == 0) return false;

    const std::int32_t h = tileDistance(reference, centre);
    TilePoint candidates[8];
    std::int32_t count = 0;
    auto gather = [&](const TilePoint* group, std::int32_t groupCount, bool closer) {
        std::int32_t found = 0;
        for (std::int32_t i = 0; i < groupCount; ++i) {
            const std::int32_t distance = tileDistance(group[i], reference);
            if (closer ? distance < h : distance == h) candidates[found++] = group[i];
        }
        count = found;
    };
    // Each call replaces the count, so the first group with a match wins: equal distance before
    // closer, and diagonal before straight within each.
    gather(diagonal, diagonalCount, false);
    if (count == 0) gather(straight, straightCount, false);
    if (count == 0) gather(diagonal, diagonalCount, true);
    if (count == 0) gather(straight, straightCount, true);
    if (count == 0) {
        // Among the cells beside the avoided one the nearest to the reference is taken, the first
        // on a tie. The starting value is also a limit: distances of 1024 and more are never
        // accepted.
        std::int32_t best = 1024;
        for (std::int32_t i = 0; i < nearCount; ++i) {
            const std::int32_t distance = tileDistance(nearAvoid[i], reference);
            if (distance < best) {
                best = distance;
                candidates[0] = nearAvoid[i];
                count = 1;
            }
        }
    }
    if (count == 0) return false;
    // The count is at least 1 here, so the division is valid. A number is drawn even for a single
    // candidate.
    const std::int32_t pick = crt::rand() % count;
    command = walkCommand(candidates[pick]);
    return true;
}

// Does not test whether the step is free or inside the grid; that is left to the caller.
void PathFinder::makeStep(TilePoint cell, std::int32_t direction, PlayerCommand& command) {
    command = walkCommand(stepPoint(cell, direction));
}

bool PathFinder::isStraightLineClear(TilePoint from, TilePoint to, std::uint32_t mask) const {
    const std::int32_t dx = std::abs(static_cast<std::int32_t>(to.x) - from.x);
    const std::int32_t dy = std::abs(static_cast<std::int32_t>(to.y) - from.y);
    // Only lines along a row, a column or an exact diagonal can be walked with one direction: from
    // (0, 0), (4, 4) passes and (4, 2) is refused.
    if (from.x != to.x && from.y != to.y && dx != dy) return false;
    const std::int32_t d = directionBetween(to, from);
    TilePoint at = from;
    for (;;) {
        // Tested before stepping, so neither end's flags are read and cells one apart are clear at
        // once. The corner rule plays no part here.
        if (tileDistance(at, to) == 1) return true;
        at = stepPoint(at, d);
        const TileCell* c = cell(at.x, at.y);
        if (!c || (c->flags & mask)) return false;
    }
}
