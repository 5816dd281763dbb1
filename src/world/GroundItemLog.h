// The run log's line for an item that comes to lie on the map or leaves it for the hero.
#pragma once
#include <string>

#include "common/Log.h"
#include "common/TilePoint.h"

inline void logGroundItem(const std::string& what, TilePoint cell) {
    Log::writeLine("WORLD: an item " + what + " at " + std::to_string(cell.x) + "," +
                   std::to_string(cell.y) + ".");
}
