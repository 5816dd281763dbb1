// Decorations: the look of each type on its first binding and the cells it covers.
#include "actors/DecorationObject.h"

#include "common/Random.h"

namespace {

// A look inside 0..n-1 stays; any other is drawn at random.
std::int32_t decorationLook(std::int32_t asked, std::int32_t n) {
    if (asked >= 0 && asked < n) return asked;
    return crt::rand() % n;
}

TilePoint decorationCellBefore(TilePoint c) {
    return {static_cast<std::uint16_t>(c.x - 1), c.y};
}

}  // namespace

// Mirrors markCells; both must cover the same cells, or a removed decoration would leave one
// blocked.
DecorationObject::~DecorationObject() {
    if (blocksCellBefore()) releaseCell(decorationCellBefore(location));
    if (blocksOwnCell()) releaseCell(location);
}

bool DecorationObject::blocksOwnCell() const {
    switch (type) {
        case 0:
        case 3:
        case 15:
        case 48:
        case 58:
        case 59:
            return true;
        default:
            return false;
    }
}

void DecorationObject::markCells() {
    if (blocksCellBefore()) blockCell(decorationCellBefore(location));
    if (blocksOwnCell()) blockCell(location);
}

void DecorationObject::bindToLevel(Level& bindTo) {
    // Later bindings stop here, so a look drawn at random stays the same when the level is entered
    // again.
    if (!beginBinding(bindTo)) return;
    switch (type) {
        case 3:
        case 59:
            frame = decorationLook(look, 3);
            break;
        case 15:
            frame = 8;
            break;
        case 48:
            // Taken as it is, without the range check the drawn looks get.
            frame = look;
            layer = 1;
            break;
        case 53:
            frame = decorationLook(look, 5);
            break;
        case 58:
            frame = decorationLook(look, 4);
            break;
        case 61:
            frame = decorationLook(look, 6);
            // Look 5 is shifted 12 pixels left and up, the other five 12 pixels down.
            if (frame == 5) {
                offsetX = -12;
                offsetY = -12;
            } else {
                offsetY = 12;
            }
            break;
        default:
            frame = look;
            break;
    }
    // Needs the grid that beginBinding has just set, since blockCell does nothing without one.
    markCells();
    bound = true;
}
