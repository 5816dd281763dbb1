// The HUD's view of the game in play: the hero, the quick slots, the action manager's timers
// and the automap.
#pragma once
#include <memory>

#include "ui/HudWorld.h"

std::unique_ptr<HudWorld> makeHudGameWorld();
