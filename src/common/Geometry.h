// Neighbours, directions and distances on tile points.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"

// Direction d: 0 (+1,+1), 1 (+1,0), 2 (+1,-1), 3 (0,-1), 4 (-1,-1), 5 (-1,0), 6 (-1,+1), other
// (0,+1).
TilePoint stepPoint(TilePoint from, std::int32_t direction);
TilePoint stepPointTowardAngle(TilePoint from, std::int32_t angle);
// The stepPoint direction of the one-cell step from `from` toward `target`; 3 for equal points.
std::int32_t directionBetween(TilePoint target, TilePoint from);
// Chebyshev distance.
std::int32_t tileDistance(TilePoint p, TilePoint q);
bool isAdjacent(TilePoint p, TilePoint q);
