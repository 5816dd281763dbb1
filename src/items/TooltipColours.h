// The game panels' switch that shows every item name in the plain colour; items only read it.
#pragma once

extern bool plainTooltipColours;
