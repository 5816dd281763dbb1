// The character sheet's tabs and page backdrops, laid out on the panel's own cells.
#include "KitCharacterSheet.h"

#include <algorithm>

#include "ui/CharacterPanel.h"

namespace datakit {
namespace {

constexpr Rgba kPageBody{58, 52, 44, 255};
constexpr Rgba kTabBody{84, 64, 40, 255};

// The first cell of each page and the cell after its last; cells 5 and 6 (name and class)
// stand on every page.
constexpr int kPageCells[5] = {7, 32, 49, 64, 77};

struct CellName {
    int cell;
    const char* name;
};
// Where a total stands beside its base (strength and the others) or a current value beside
// its maximum (life, mana), the pair shares the name at its left.
constexpr CellName kCellNames[] = {
    {7, "LEVEL"},        {8, "DMG/SEC"},      {9, "EXPERIENCE"},    {10, "NEXT LEVEL"},
    {11, "GOLD"},        {12, "STRENGTH"},    {14, "MAGIC"},        {16, "DEXTERITY"},
    {18, "VITALITY"},    {20, "FREE POINTS"}, {21, "LIFE"},         {23, "MANA"},
    {25, "ARMOUR"},      {26, "TO HIT"},      {27, "DAMAGE"},       {28, "RES MAGIC"},
    {29, "RES FIRE"},    {30, "RES LIGHTN."}, {31, "RES COLD"},     {32, "PHYSICAL DMG"},
    {33, "+MAGIC DMG"},  {34, "+FIRE DMG"},   {35, "+LIGHTN. DMG"}, {36, "+COLD DMG"},
    {37, "VS DEMONS"},   {38, "VS UNDEAD"},   {39, "VS ANIMALS"},   {40, "-PHYS RES"},
    {41, "TO HIT"},      {42, "CRIT CHANCE"}, {43, "CRIT DAMAGE"},  {44, "ATTACK SPEED"},
    {45, "ATTACK MS"},   {46, "THORNS"},      {47, "LIFE STEAL"},   {48, "MANA STEAL"},
    {49, "ARMOUR"},      {50, "BLOCK"},       {51, "BLOCK RATE"},   {52, "HIT RECOVERY"},
    {53, "DMG TAKEN"},   {54, "TRAP DMG"},    {55, "DMG REDUCED"},  {56, "RES MAGIC"},
    {57, "RES FIRE"},    {58, "RES LIGHTN."}, {59, "RES COLD"},     {60, "LIFE REGEN"},
    {61, "MANA REGEN"},  {62, "WALK SPEED"},  {63, "LIGHT RADIUS"}, {64, "CHARGED SPELL"},
    {65, "CHARGES"},     {66, "MAGIC FIND"},  {67, "DMG TO MANA"},  {68, "SPELL LEVEL"},
    {69, "SPELL POWER"}, {70, "SPELL HIT"},   {71, "CAST SPEED"},   {72, "CAST MS"},
    {73, "-MAGIC RES"},  {74, "-FIRE RES"},   {75, "-LIGHTN. RES"}, {76, "-COLD RES"},
};

// Headings over the pairs of the general page: base and total, maximum and current.
struct Heading {
    int cell;
    const char* text;
};
constexpr Heading kHeadings[] = {{12, "BASE"}, {13, "NOW"}, {21, "MAX"}, {22, "NOW"}};

Rect cellRect(int n) {
    const CharacterPanel::Cell& c = CharacterPanel::cell(n);
    return {c.x, c.y, c.width, c.height};
}

bool rowsMeet(const Rect& a, const Rect& b) {
    return a.y < b.y + b.height && b.y < a.y + a.height;
}

// The free room left of a cell on its page: from the nearest cell to its left on the same
// rows (or the panel's edge) to the cell.
Rect nameBox(int page, int n) {
    const Rect cell = cellRect(n);
    int left = 6;
    for (int other = kPageCells[page]; other < kPageCells[page + 1]; ++other) {
        const Rect o = cellRect(other);
        if (other != n && o.x < cell.x && rowsMeet(o, cell))
            left = std::max(left, o.x + o.width + 4);
    }
    if (cell.x - 3 - left >= 30) return {left, cell.y, cell.x - 3 - left, cell.height};
    // Too narrow beside it: the name stands above the cell.
    return {cell.x, cell.y - 20, cell.width, 18};
}

}  // namespace

std::string characterCellName(int cell) {
    for (const CellName& c : kCellNames) {
        if (c.cell == cell) return c.name;
    }
    return "";
}

const char* characterPageName(int page) {
    static const char* const kNames[] = {"GENERAL", "OFFENCE", "DEFENCE", "MAGIC"};
    return kNames[page];
}

void drawCharacterTab(KitCanvas& canvas, int page, const Rect& source) {
    canvas.frame(source, kTabBody, 2);
    canvas.verticalLabel(characterPageName(page),
                         {source.x + 2, source.y + 2, source.width - 4, source.height - 4}, 7);
}

void drawCharacterPage(KitCanvas& canvas, int page, const Rect& source) {
    canvas.frame(source, kPageBody, 3);
    auto moved = [&](const Rect& r) {
        return Rect{source.x + r.x, source.y + r.y, r.width, r.height};
    };
    for (int n : {CharacterPanel::kNameCell, CharacterPanel::kClassCell}) {
        canvas.frame(moved(cellRect(n)), kValueField, 1, true);
    }
    for (int n = kPageCells[page]; n < kPageCells[page + 1]; ++n) {
        canvas.frame(moved(cellRect(n)), kValueField, 1, true);
        const std::string name = characterCellName(n);
        if (!name.empty()) canvas.label(name, moved(nameBox(page, n)), 7, Align::Right);
    }
    if (page != 0) return;
    for (const Heading& h : kHeadings) {
        const Rect cell = cellRect(h.cell);
        canvas.label(h.text, moved({cell.x, cell.y - 13, cell.width, 12}), 6);
    }
}

}  // namespace datakit
