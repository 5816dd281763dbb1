// Placeholder graphics and sounds of every kind of map entity, made from the game's own tables:
// monsters, the hero, dungeon objects and missiles (the town people in KitTowners.h, the items
// in KitItems.h).
#pragma once
#include "DataKit.h"
#include "KitItems.h"

namespace datakit {

// Frame sizes of the kit's entity files (tests find the figures by them).
constexpr int kMonsterFrameSide = 64;
constexpr int kTownerFrameWidth = 32;
constexpr int kTownerFrameHeight = 64;
constexpr int kMissileFrameSide = 32;
constexpr int kMissileFrames = 8;

void addMonsterGraphics(DataKit& kit);
// The files of one kind of monster graphics alone.
void addMonsterKind(DataKit& kit, int kind);
void addMonsterSounds(DataKit& kit);
void addHeroGraphics(DataKit& kit);
void addMissileGraphics(DataKit& kit);
void addObjectGraphics(DataKit& kit);

}  // namespace datakit
