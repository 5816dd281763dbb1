// Tile-point steps and distances.
#include "common/Geometry.h"

#include <algorithm>
#include <cstdlib>

// Moves tile points by one cell and measures between them. stepPointTowardAngle turns degrees into
// a direction number and leaves the move to stepPoint, and directionBetween answers in the same
// numbering.
TilePoint stepPoint(TilePoint p, std::int32_t d) {
    static const int kDx[] = {1, 1, 1, 0, -1, -1, -1};
    static const int kDy[] = {1, 0, -1, -1, -1, 0, 1};
    int dx = 0;
    int dy = 1;
    if (d >= 0 && d <= 6) {
        dx = kDx[d];
        dy = kDy[d];
    }
    return TilePoint{static_cast<std::uint16_t>(p.x + dx), static_cast<std::uint16_t>(p.y + dy)};
}

TilePoint stepPointTowardAngle(TilePoint p, std::int32_t angle) {
    // Direction 6 stays for 0..21, for 339 and up, and for negative angles. The bounds differ from
    // the direction8 table: 23 degrees gives 5 here but 6 there.
    std::int32_t d = 6;
    if (angle >= 22 && angle <= 67)
        d = 5;
    else if (angle >= 68 && angle <= 111)
        d = 4;
    else if (angle >= 112 && angle <= 157)
        d = 3;
    else if (angle >= 158 && angle <= 201)
        d = 2;
    else if (angle >= 202 && angle <= 247)
        d = 1;
    else if (angle >= 248 && angle <= 291)
        d = 0;
    else if (angle >= 292 && angle <= 338)
        d = 7;
    return stepPoint(p, d);
}

std::int32_t directionBetween(TilePoint target, TilePoint from) {
    if (target.x > from.x && target.y > from.y) return 0;
    if (target.x < from.x && target.y < from.y) return 4;
    if (target.x < from.x && target.y > from.y) return 6;
    if (target.x > from.x && target.y < from.y) return 2;
    // The diagonals are ruled out above, so at most one coordinate still differs and the order of
    // these tests does not matter.
    if (target.x > from.x) return 1;
    if (target.x < from.x) return 5;
    if (target.y > from.y) return 7;
    return 3;
}

std::int32_t tileDistance(TilePoint p, TilePoint q) {
    return std::max(std::abs(int(p.x) - int(q.x)), std::abs(int(p.y) - int(q.y)));
}

bool isAdjacent(TilePoint p, TilePoint q) {
    // The diagonal neighbours count too, but a point is not adjacent to itself.
    return tileDistance(p, q) == 1;
}
