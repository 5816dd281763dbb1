// The panels' plain-colour switch of item names.
#include "items/TooltipColours.h"

bool plainTooltipColours = false;
