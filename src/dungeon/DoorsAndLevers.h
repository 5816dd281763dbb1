// Door objects on the door tiles, and the levers that lock a share of the doors and of the
// chests: a wall object elsewhere in the room bound to its door or chest by a link id.
#pragma once

struct RoomFillContext;

namespace doors {

constexpr int kDoorType = 34, kPillarType = 33, kPillarTile = 128;

// Turns every door tile into door records (tile 177 into two) and every pillar tile into its
// object; a share of the doors get a lever.
void placeDoors(RoomFillContext& context);
// The link of a chest about to be placed at (hx, hy): 0 untrapped, a lever's id, or 1 for a
// trap whose lever found no wall. Counts the chest.
int chestLink(RoomFillContext& context, int hx, int hy);
// Walks up to 11 cells toward lower y (lower x) for a wall that takes a lever; answers the
// lever's link id, or 0 when none was placed.
int placeLeverTowardLowY(RoomFillContext& context, int hx, int hy);
int placeLeverTowardLowX(RoomFillContext& context, int hx, int hy);

}  // namespace doors
