// The spell book's right-hand column: the shown spell's name and level, its own lines with the
// numbers the spell formulas give for the hero now, its flags, power modifiers, cooldown, cost
// and what its next level asks. Worked out as lines apart from the drawing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Caster;
class RenderContext;
class SpellBookPanel;

// What the description reads of the hero beside the spell formulas.
struct SpellDescriptionHero {
    const Caster& caster;
    // The spell's learned level (item bonus levels do not count): the next level it asks for.
    std::int32_t learnedLevel;
    std::int32_t difficulty;  // 0..3
};

// One line, centred on the column's centre; y relative to the panel's origin.
struct SpellDescriptionLine {
    std::string text;
    std::int32_t y;
    std::int32_t colour;  // TextColor
    bool heading;         // the medium font
};
using SpellDescriptionLines = std::vector<SpellDescriptionLine>;

// The column's centre, relative to the panel's origin.
constexpr std::int32_t kSpellDescriptionCentreX = 501;

// "SELECT SPELL" for a negative id; ids without lines of their own keep only the common ones.
SpellDescriptionLines describeSpell(std::int32_t spellId, const SpellDescriptionHero& hero);

// Draws the description for the book's hero at the book's origin.
void drawSpellDescription(std::int32_t spellId, RenderContext* context, const SpellBookPanel& book);
