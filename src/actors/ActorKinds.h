// The classes of monsters, dungeon objects and town people this folder gives the world's
// entity factory, with the monster tables' behaviour kinds.
#pragma once

class EntityFactory;

namespace actors {

// Puts every class of the folder into the factory's table; the roof calls it at start-up.
void registerKinds(EntityFactory& factory);

}  // namespace actors
