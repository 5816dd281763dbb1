// The empty skill and spell tables the stats read until the real ones are installed.
#include "hero/AbilityTables.h"

const AbilityTables AbilityTables::empty_{};
