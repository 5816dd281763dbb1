// The skill and spell icon atlases ("data\iconslg.png", "data\iconssm.png") and the spell icon
// sheets: every spell an icon of its own, a disc in its element's colour with its initials;
// every skill a raised plate in the colour of its kind with its initials; the timed effects'
// own icons, the frames an icon stands in, the hover highlights and the empty slot.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "KitCanvas.h"
#include "encoders/IndexedImage.h"

namespace datakit {

// What a spell does, as its icon's ground shows it.
enum class SpellElement { Fire, Lightning, Cold, Arcane, Healing, Blood };
Rgba elementColour(SpellElement element);

// The three kinds of skill the skill panel names.
enum class SkillKind { Combat, TimedBenefit, Utility };
Rgba skillKindColour(SkillKind kind);

enum class IconLook { Spell, Skill, Effect, Frame, Highlight, Empty };

struct AbilityIconDesign {
    IconLook look;
    std::string mark;  // initials or a sign, lines parted by '\n'; "" for none
    Rgba ground;       // the colour the mark stands on
    Rgba ink;          // the mark's colour
};
// The design of icon n; the cells no table names are empty slots.
AbilityIconDesign abilityIconDesign(int icon);

// The icons 0 to kAbilityIconCount - 1 are the ones the game's tables and panels name.
constexpr int kAbilityIconCount = 90;

// Pixels of an atlas drawn with owners: icon n's pixels belong to piece n, the pixels of its
// mark to piece kMarkPiece + n, the cells' margins and the unused cells to no piece.
constexpr std::int16_t kMarkPiece = 1000;
struct AtlasPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::vector<std::int16_t> owners;
};
AtlasPixels abilityIconAtlas(bool large);
std::vector<std::uint8_t> abilityIconAtlasPicture(bool large);

// The spell icon sheets of the interface set (pictures 6 and 18): frame n is icon n's whole
// cell of the large or small atlas, in the general palette's colours.
constexpr int kSpellIconSheetFrames = 52;
std::vector<encoders::IndexedImage> spellIconSheet(bool large);

}  // namespace datakit
