// Every placeholder file of the synthetic game data, gathered into one kit.
#pragma once
#include "DataKit.h"

namespace datakit {

// Adds every part of the kit: what the game reads from its start to the menus and the
// graphics and sounds of every kind of map entity.
void addWholeKit(DataKit& kit);

}  // namespace datakit
