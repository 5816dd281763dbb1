// What the in-game screen reads of the hero: its look and its controller's previewed tile for
// the sprite drawing of the level in play, and its arrow on the automap.
#pragma once
#include <cstdint>
#include <memory>

#include "render/Automap.h"
#include "render/PlaySprites.h"

class Level;
class LevelDrawing;
class Player;

// The hero's chill, movement and facing, and pixel position. The hero keeps no timed effects,
// stat entries or overlay sheets yet: those stay 0 (no tint, no fade, no overlays).
HeroDrawState heroDrawState(const Player& hero);
// The hero's look and the controller's previewed tile, read at each frame.
HeroSpriteSources heroSpriteSources(const Player& hero);
// Where the game's hero stands and faces, read at each draw of the automap.
AutomapHero automapHero();
// The drawing of a level in play with the level's hero, when it has one, among its sprites.
std::unique_ptr<LevelDrawing> makeLevelInPlayDrawing(Level& level, std::int32_t family);
