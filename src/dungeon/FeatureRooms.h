// The quest entrances (water passage, butcher's chamber, tomb) and the feature rooms (guardian,
// lore book, waypoint) of a random level: where they go, what they stamp, what they hold.
#pragma once

class GeneratorArea;
class GeneratorRoom;
struct RoomFillContext;

namespace features {

// Room kinds the phases give.
constexpr int kButcherKind = 4, kWaterPassageKind = 5, kTombKind = 6, kGuardianKind = 8,
              kLoreBookKind = 10, kWaypointKind = 11;

// Transition rows the features add.
constexpr int kWaterPassageRow = 16, kButcherRow = 18, kButcherLevelRow = 19, kTombRow = 20,
              kWaypointRow = 75;

enum class Pattern { Butcher = 0, WaterPassage = 1, Tomb = 2 };

// Writes the entrance's fixed block at (x, y); the carve and walls may fail on protected cells
// without stopping the stamp.
void stampQuestEntrance(Pattern pattern, GeneratorArea& area, int x, int y);

// A w x h block of open, unwalled, unprotected cells inside the room, one cell in from its
// low walls; one draw over the candidates, none when there is none.
bool findFeatureSpot(const GeneratorArea& area, const GeneratorRoom& room, int w, int h, int& x,
                     int& y);

void fillButcherEntrance(RoomFillContext& context, const GeneratorRoom& room);
void fillWaterPassageEntrance(RoomFillContext& context, const GeneratorRoom& room);
// False when no free half-cell turned up within the room's half-cell count of draws.
bool fillGuardianRoom(RoomFillContext& context, const GeneratorRoom& room);
void fillLoreBookRoom(RoomFillContext& context, const GeneratorRoom& room);
void fillWaypointRoom(RoomFillContext& context, const GeneratorRoom& room);

// The guardian's record: type 42, unique 94, light 8.
constexpr int kGuardianType = 42, kGuardianUnique = 94, kGuardianLight = 8;

}  // namespace features
