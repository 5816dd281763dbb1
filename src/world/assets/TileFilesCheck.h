// Whether the level tiles of a dungeon type can be built, asked before a level of the type is
// entered: a damaged tile CEL or MIN refuses the level instead of showing it black.
#pragma once

namespace tilefiles {

// Raises the loader's file error, after one log line on the damage, when the type's CEL or MIN
// is missing or damaged.
void check(int dungeonType);

}  // namespace tilefiles
