// The save target loads heroes without pictures or sounds: a hero there never has graphics,
// so the form code that reaches them is never called. These bodies only satisfy the linker
// for the hero sources the target shares with the game.
#include "render/FloatingTexts.h"
#include "world/assets/MonsterGraphics.h"
#include "world/assets/PlayerGraphics.h"

void PlayerGraphics::loadMonsterForm(int) {}
int PlayerGraphics::animationLength(int) const { return 1; }
void PlayerGraphics::playMonsterFormSound(int, float, float, float) {}
const Cl2Data* PlayerGraphics::drawnFile(int) const { return nullptr; }
int PlayerGraphics::drawnAnchorX(int) const { return 0; }
int PlayerGraphics::drawnAnchorY(int) const { return 0; }
int PlayerGraphics::drawnFramesPerDirection(int) const { return 0; }
int MonsterGraphics::framesPerDirection(int) const { return 0; }

// No floating texts fly while saves are read: the combat-text option has no list to switch.
FloatingTextList* FloatingTextList::existing() {
    return nullptr;
}
