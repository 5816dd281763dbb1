// What a room of a random level holds: libraries, shrines, storerooms, fountains, treasure,
// barrels, chests, pillar groups, flames and clutter, and the monster slots each offers.
#pragma once
#include <cstdint>

class GeneratorRoom;
struct RoomFillContext;

namespace contents {

// Each filler takes the monster types its slots draw from (count 1: one fixed type); true when
// it furnished the room as itself.
using Filler = bool (*)(RoomFillContext&, const GeneratorRoom&, const std::int32_t*, int);

bool fillOrdinaryRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n);
// Against the room's low-x or low-y wall; a room where neither wall suits gets the centrepiece
// and answers false.
bool fillLibrary(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n);
bool fillShrineRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n);
bool fillCentrepieceRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n);
bool fillTreasureRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n);
bool fillBarrelRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n);
bool fillChestRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n);
bool fillStoreRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n);
bool fillRandomSpecial(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n);
bool fillFountainRoom(RoomFillContext& c, const GeneratorRoom& r, const std::int32_t* t, int n,
                      int fountainType);
bool fillFlameRoom(RoomFillContext& c, const GeneratorRoom& r);

// A narrow room's content by its roll r (1..100), openings and state.
struct NarrowTypes {
    int centrepiece, library, shrine, treasure;
};
void fillNarrowRoom(RoomFillContext& c, const GeneratorRoom& r, int roll, const std::int32_t* t,
                    int n, const NarrowTypes& types);

void placePillarGroups(RoomFillContext& c, const GeneratorRoom& r);
void placeClutter(RoomFillContext& c, int hx, int hy, int n);
bool isClearForBarrel(const RoomFillContext& c, int x, int y);
// A stairs block inside, or a protected cell past the first column and row.
bool hasBlockedInterior(const RoomFillContext& c, const GeneratorRoom& r);

// The index of a random type numbered 0..14 (42..49), -1 when there is none.
int findTypeInRange0to14(const std::int32_t* types, int count);
int findTypeInRange42to49(const std::int32_t* types, int count);

// The middle cell of an extent (the lower of two), and the centrepiece's variant of it.
inline int middleOf(int e) {
    return e % 2 ? e / 2 : e / 2 - 1;
}
inline int centreOf(int e) {
    return e < 3 || e % 2 ? e / 2 : e / 2 - 1;
}

}  // namespace contents
