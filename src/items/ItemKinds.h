// The item classes this folder gives the world's entity factory for the items a level's spawn
// records name.
#pragma once

class EntityFactory;

namespace items {

// Puts the built item classes into the factory's table; the roof calls it at start-up.
void registerKinds(EntityFactory& factory);

}  // namespace items
