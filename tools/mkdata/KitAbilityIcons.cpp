// The ability icons drawn cell by cell where the panels cut them out of the atlases.
#include "KitAbilityIcons.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "KitBackdrops.h"
#include "TextContrast.h"
#include "combat/SkillTable.h"
#include "encoders/PngEncoder.h"
#include "hero/TimedEffects.h"
#include "panels/AbilityPopupPanel.h"
#include "ui/PanelDrawing.h"

namespace datakit {
namespace {

struct SpellIcon {
    int icon;
    const char* mark;
    SpellElement element;
};
// In spell id order. The element is the kind of damage the spell deals, healing for the spells
// that heal or raise, blood for the spells paid for in life or drawing on it, and arcane for
// the rest, which move, show or bind.
constexpr SpellIcon kSpellIcons[] = {
    {70, "FS", SpellElement::Cold},       // FROST SHARD
    {0, "FB", SpellElement::Fire},        // FIRE BOLT
    {42, "CB", SpellElement::Lightning},  // CHARGED BOLT
    {1, "HE", SpellElement::Healing},     // HEALING
    {9, "HO", SpellElement::Healing},     // HEAL OTHER
    {45, "HB", SpellElement::Arcane},     // HOLY BOLT
    {14, "IN", SpellElement::Fire},       // INFERNO
    {46, "WA", SpellElement::Arcane},     // WARP (and the waypoints' destinations)
    {5, "FW", SpellElement::Fire},        // FIREWALL
    {43, "TK", SpellElement::Arcane},     // TELEKINESIS
    {2, "LI", SpellElement::Lightning},   // LIGHTNING
    {6, "TP", SpellElement::Arcane},      // TOWN PORTAL
    {3, "FL", SpellElement::Arcane},      // FLASH
    {73, "CI", SpellElement::Cold},       // CIRCLE OF ICE
    {27, "PH", SpellElement::Arcane},     // PHASING
    {49, "LW", SpellElement::Lightning},  // LIGHTNING WALL
    {7, "SC", SpellElement::Arcane},      // STONE CURSE
    {11, "FI", SpellElement::Fire},       // FIREBALL
    {13, "FV", SpellElement::Fire},       // FLAME WAVE
    {15, "CL", SpellElement::Lightning},  // CHAIN LIGHTNING
    {74, "IB", SpellElement::Cold},       // ICE BLAST
    {56, "MM", SpellElement::Arcane},     // MIND MACE
    // ELEMENTAL; the skill INNER FIRE draws the same icon, so it names both.
    {41, "EL\nIF", SpellElement::Fire},
    {20, "GO", SpellElement::Arcane},     // GOLEM
    {76, "FO", SpellElement::Cold},       // FROZEN ORB
    {55, "MC", SpellElement::Fire},       // METEOR CLUSTER
    {17, "GU", SpellElement::Fire},       // GUARDIAN
    {10, "NO", SpellElement::Lightning},  // NOVA
    {16, "SE", SpellElement::Cold},       // SENTINEL
    {23, "TL", SpellElement::Arcane},     // TELEPORT
    {24, "AP", SpellElement::Fire},       // APOCALYPSE
    {77, "VI", SpellElement::Cold},       // VIVAVADU
    {50, "IM", SpellElement::Fire},       // IMMOLATION
    {37, "DP", SpellElement::Blood},      // DARK PACT
    {30, "IS", SpellElement::Blood},      // INSANITY
    {29, "BS", SpellElement::Blood},      // BONE SPIRIT
    {39, "BL", SpellElement::Blood},      // BLOOD STAR
    {33, "SA", SpellElement::Blood},      // SACRIFICE
    {4, "ID", SpellElement::Arcane},      // IDENTIFY
    {8, "IV", SpellElement::Arcane},      // INFRAVISION
    {44, "RE", SpellElement::Healing},    // RESSURECT
};

struct MarkedIcon {
    int icon;
    const char* mark;
};
// In skill id order; the kind comes from the skill's row.
constexpr MarkedIcon kSkillIcons[] = {
    {25, "IR"},  // ITEM REPAIR
    {61, "CV"},  // CLEAVE (both rows)
    {59, "VS"},  // VALIANT STRIKE
    {48, "SW"},  // SHIELD WALL (and the effect HOLY SHIELD)
    {69, "CH"},  // CHARGE
    {40, "TD"},  // TRAP DISARM
    {67, "MU"},  // MULTIPLE SHOT
    {66, "PS"},  // PIERCING SHOTS
    {58, "GA"},  // GUIDED ARROW
    {65, "SI"},  // SIGHTLESS EYE
    {28, "SR"},  // STAFF RECHARGE
    {63, "ED"},  // ELEMENTAL DRAIN
    {12, "MS"},  // MANA SHIELD
    {19, "ET"},  // ETHERALIZE
    {64, "TS"},  // TEMPORAL SLOWDOWN
    {47, "RA"},  // RAGE
    {62, "FR"},  // FRENZY
    {60, "MO"},  // MORTAL STRIKE
    {57, "AT"},  // ATTACK
};
// The icons only timed effects show: STEALTH and FANATICISM; the armour, combat and haste
// shrines; the other shrines, the fountain and the elemental curse.
constexpr MarkedIcon kEffectIcons[] = {{18, "!"}, {51, "+"}, {54, "*"}};

constexpr Rgba kWhiteInk{255, 255, 255, 255};
constexpr Rgba kDarkInk{20, 16, 12, 255};
constexpr Rgba kEffectGround{96, 84, 120, 255};
constexpr Rgba kEmptyGround{40, 38, 44, 255};
constexpr Rgba kEmptyInk{170, 170, 170, 255};
constexpr Rgba kFrameField{22, 20, 26, 255};

// The frames by frame kind: skill, spell, scroll, charged item, cannot be used now, and the
// effects' lower row.
constexpr int kFrameKinds = 6;
constexpr Rgba kFrameColours[kFrameKinds] = {{170, 176, 188, 255}, {110, 130, 230, 255},
                                             {226, 206, 150, 255}, {60, 190, 180, 255},
                                             {140, 28, 28, 255},   {150, 110, 200, 255}};
// The hover highlights by entry type: skill, spell, scroll, charged item, any other.
constexpr int kHighlightTypes = 5;
constexpr Rgba kHighlightColours[kHighlightTypes] = {{230, 234, 240, 255},
                                                     {150, 190, 255, 255},
                                                     {250, 230, 170, 255},
                                                     {110, 235, 220, 255},
                                                     {255, 214, 110, 255}};

Rgba shade(const Rgba& c, double factor) {
    auto part = [&](int k) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(c[k] * factor), 0L, 255L));
    };
    return {part(0), part(1), part(2), c[3]};
}

std::array<std::uint8_t, 3> rgbOf(const Rgba& c) {
    return {c[0], c[1], c[2]};
}

// White or near-black, whichever reads better on the ground.
Rgba inkFor(const Rgba& ground) {
    return contrastRatio(rgbOf(ground), rgbOf(kWhiteInk)) >=
                   contrastRatio(rgbOf(ground), rgbOf(kDarkInk))
               ? kWhiteInk
               : kDarkInk;
}

SkillKind kindOfSkillIcon(int icon) {
    for (int id = 0; id < kSkillRowCount; ++id) {
        const SpellInfo* row = skillInfo(id);
        if (!row || row->icon != icon || row->flags == 0) continue;
        if (row->flags & spellflag::kCombatAbility) return SkillKind::Combat;
        if (row->flags & spellflag::kTimedBenefit) return SkillKind::TimedBenefit;
        return SkillKind::Utility;
    }
    return SkillKind::Utility;
}

int frameKindOf(int icon) {
    for (int kind = 0; kind < kFrameKinds; ++kind) {
        if (paneldrawing::frameIcon(kind) == icon) return kind;
    }
    return -1;
}

int highlightTypeOf(int icon) {
    for (int type = 0; type < kHighlightTypes; ++type) {
        if (AbilityPopupPanel::kHighlightIcons[type] == icon) return type;
    }
    return -1;
}

AbilityIconDesign marked(IconLook look, const char* mark, const Rgba& ground) {
    return {look, mark, ground, inkFor(ground)};
}

// ---- drawing ----

struct Cell {
    Rect whole;  // the cell with its margin, as a highlight is drawn
    Rect icon;   // what a framed icon shows
    bool large;
};

void ring(KitCanvas& c, const Rect& r, int thickness, const Rgba& colour) {
    for (int k = 0; k < thickness; ++k)
        c.outline({r.x + k, r.y + k, r.width - 2 * k, r.height - 2 * k}, colour);
}

void thickLine(KitCanvas& c, double x0, double y0, double x1, double y1, double width,
               const Rgba& colour) {
    const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    const int left = int(std::floor(std::min(x0, x1) - width)),
              right = int(std::ceil(std::max(x0, x1) + width));
    const int top = int(std::floor(std::min(y0, y1) - width)),
              bottom = int(std::ceil(std::max(y0, y1) + width));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double t =
                length2 == 0 ? 0 : std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0);
            const double ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
            if (ex * ex + ey * ey <= width * width / 4) c.put(x, y, colour);
        }
    }
}

// The mark in the middle of the icon: one line of initials, or two smaller ones.
void drawMark(KitCanvas& c, const Cell& cell, const AbilityIconDesign& d) {
    if (d.mark.empty()) return;
    std::vector<std::string> lines;
    std::istringstream text(d.mark);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const int cx = cell.icon.x + cell.icon.width / 2, cy = cell.icon.y + cell.icon.height / 2;
    const int width = cell.large ? 40 : 24;
    if (lines.size() == 1) {
        const int height = cell.large ? 30 : 18;
        c.label(lines[0], {cx - width / 2, cy - height / 2, width, height}, cell.large ? 18 : 11,
                Align::Centre, d.ink);
        return;
    }
    const int height = cell.large ? 17 : 11;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        c.label(lines[k], {cx - width / 2, cy - height + int(k) * height, width, height},
                cell.large ? 11 : 7, Align::Centre, d.ink);
    }
}

int discRadius(const Cell& cell) {
    return std::min(cell.icon.width, cell.icon.height) / 2 - (cell.large ? 2 : 1);
}

void drawSpell(KitCanvas& c, const Cell& cell, const AbilityIconDesign& d) {
    const int cx = cell.icon.x + cell.icon.width / 2, cy = cell.icon.y + cell.icon.height / 2;
    const int r = discRadius(cell);
    c.disc(cx, cy, r, shade(d.ground, 0.55));
    c.disc(cx, cy, r - (cell.large ? 2 : 1), d.ground);
}

void drawSkill(KitCanvas& c, const Cell& cell, const AbilityIconDesign& d) {
    const int inset = cell.large ? 2 : 1;
    c.frame({cell.icon.x + inset, cell.icon.y + inset, cell.icon.width - 2 * inset,
             cell.icon.height - 2 * inset},
            d.ground, cell.large ? 3 : 2);
}

void drawEffect(KitCanvas& c, const Cell& cell, const AbilityIconDesign& d) {
    const int cx = cell.icon.x + cell.icon.width / 2, cy = cell.icon.y + cell.icon.height / 2;
    const int r = std::min(cell.icon.width, cell.icon.height) / 2 - 1;
    const int rim = cell.large ? 2 : 1;
    const Rgba edge = shade(d.ground, 0.55);
    for (int y = -r; y <= r; ++y) {
        for (int x = -r; x <= r; ++x) {
            const int far = std::abs(x) + std::abs(y);
            if (far <= r) c.put(cx + x, cy + y, far > r - rim ? edge : d.ground);
        }
    }
}

// An empty slot: a dark disc crossed out.
void drawEmpty(KitCanvas& c, const Cell& cell, const AbilityIconDesign& d, std::int16_t mark) {
    const int cx = cell.icon.x + cell.icon.width / 2, cy = cell.icon.y + cell.icon.height / 2;
    const int r = discRadius(cell);
    c.disc(cx, cy, r, d.ground);
    c.setPiece(mark);
    const int outer = r - (cell.large ? 3 : 2), inner = outer - (cell.large ? 2 : 1);
    for (int y = -outer; y <= outer; ++y) {
        for (int x = -outer; x <= outer; ++x) {
            const int far = x * x + y * y;
            if (far <= outer * outer && far > inner * inner) c.put(cx + x, cy + y, d.ink);
        }
    }
    const double k = inner * 0.7;
    thickLine(c, cx - k, cy + k, cx + k, cy - k, cell.large ? 3 : 2, d.ink);
}

void drawFrame(KitCanvas& c, const Cell& cell, const AbilityIconDesign& d) {
    c.fill(cell.whole, kFrameField);
    ring(c, cell.whole, cell.large ? 3 : 2, d.ground);
}

// A highlight: a ring over the icon and, for the entry types, a badge in the lower right
// corner that shows the type: a disc for a spell, a plate for a skill, a rolled scroll, a
// staff for a charged item.
void drawHighlight(KitCanvas& c, const Cell& cell, const AbilityIconDesign& d, int type) {
    ring(c, cell.whole, cell.large ? 3 : 2, d.ground);
    if (type < 0 || type > 3) return;
    const int side = cell.large ? 14 : 10;
    const Rect badge{cell.whole.x + cell.whole.width - side - 3,
                     cell.whole.y + cell.whole.height - side - 3, side, side};
    c.fill(badge, kFrameField);
    c.outline(badge, d.ground);
    const int cx = badge.x + side / 2, cy = badge.y + side / 2;
    switch (type) {
        case HeroAbility::kSkill:
            c.fill({cx - side / 4, cy - side / 4, side / 2, side / 2}, d.ground);
            break;
        case HeroAbility::kSpell:
            c.disc(cx, cy, side / 4, d.ground);
            break;
        case HeroAbility::kScroll:
            c.fill({badge.x + 3, cy - side / 6, side - 6, side / 3 + 1}, d.ground);
            c.fill({badge.x + 2, cy - side / 4, 2, side / 2 + 1}, shade(d.ground, 0.6));
            c.fill({badge.x + side - 4, cy - side / 4, 2, side / 2 + 1}, shade(d.ground, 0.6));
            break;
        default:  // charged item
            thickLine(c, badge.x + 3, badge.y + side - 3, badge.x + side - 4, badge.y + 4, 2,
                      Rgba{170, 120, 60, 255});
            c.disc(badge.x + side - 4, badge.y + 4, cell.large ? 2 : 1, d.ground);
            break;
    }
}

void drawCell(KitCanvas& c, bool large, int icon, const Rect& where) {
    const Rect inside{where.x + 1, where.y + 1, where.width - 2, where.height - 2};
    const Cell cell{where, inside, large};
    const AbilityIconDesign d = abilityIconDesign(icon);
    const auto body = static_cast<std::int16_t>(icon);
    const auto mark = static_cast<std::int16_t>(kMarkPiece + icon);
    c.setPiece(body);
    switch (d.look) {
        case IconLook::Spell:
            drawSpell(c, cell, d);
            break;
        case IconLook::Skill:
            drawSkill(c, cell, d);
            break;
        case IconLook::Effect:
            drawEffect(c, cell, d);
            break;
        case IconLook::Frame:
            drawFrame(c, cell, d);
            break;
        case IconLook::Highlight:
            drawHighlight(c, cell, d, highlightTypeOf(icon));
            break;
        case IconLook::Empty:
            drawEmpty(c, cell, d, mark);
            break;
    }
    c.setPiece(mark);
    drawMark(c, cell, d);
    c.setPiece(KitCanvas::kNoPiece);
}

int powerOfTwoAtLeast(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

}  // namespace

Rgba elementColour(SpellElement element) {
    switch (element) {
        case SpellElement::Fire:
            return {196, 52, 16, 255};
        case SpellElement::Lightning:
            return {238, 200, 40, 255};
        case SpellElement::Cold:
            return {120, 196, 245, 255};
        case SpellElement::Arcane:
            return {116, 60, 196, 255};
        case SpellElement::Healing:
            return {36, 128, 60, 255};
        case SpellElement::Blood:
            return {118, 12, 36, 255};
    }
    return kEmptyGround;
}

Rgba skillKindColour(SkillKind kind) {
    switch (kind) {
        case SkillKind::Combat:
            return {150, 156, 168, 255};
        case SkillKind::TimedBenefit:
            return {184, 128, 56, 255};
        case SkillKind::Utility:
            return {58, 84, 96, 255};
    }
    return kEmptyGround;
}

AbilityIconDesign abilityIconDesign(int icon) {
    for (const SpellIcon& s : kSpellIcons) {
        if (s.icon == icon) return marked(IconLook::Spell, s.mark, elementColour(s.element));
    }
    for (const MarkedIcon& s : kSkillIcons) {
        if (s.icon == icon)
            return marked(IconLook::Skill, s.mark, skillKindColour(kindOfSkillIcon(icon)));
    }
    for (const MarkedIcon& e : kEffectIcons) {
        if (e.icon == icon) return marked(IconLook::Effect, e.mark, kEffectGround);
    }
    if (const int kind = frameKindOf(icon); kind >= 0) {
        return {IconLook::Frame, "", kFrameColours[kind], kFrameColours[kind]};
    }
    if (const int type = highlightTypeOf(icon); type >= 0) {
        return {IconLook::Highlight, "", kHighlightColours[type], kHighlightColours[type]};
    }
    return {IconLook::Empty, "", kEmptyGround, kEmptyInk};
}

AtlasPixels abilityIconAtlas(bool large) {
    // As wide as a whole row of cells and as high as the rows the named icons fill.
    int perRow = 1;
    while (paneldrawing::iconRect(large, perRow).y == paneldrawing::iconRect(large, 0).y) ++perRow;
    const Rect lastInRow = paneldrawing::iconRect(large, perRow - 1);
    const Rect last = paneldrawing::iconRect(large, kAbilityIconCount - 1);
    KitCanvas canvas(powerOfTwoAtLeast(lastInRow.x + lastInRow.width + 1),
                     powerOfTwoAtLeast(last.y + last.height + 1));
    for (int icon = 0; icon < kAbilityIconCount; ++icon) {
        const Rect r = paneldrawing::iconRect(large, icon);
        drawCell(canvas, large, icon, {r.x - 1, r.y - 1, r.width + 2, r.height + 2});
    }
    return {canvas.width(), canvas.height(), canvas.takePixels(), canvas.takeOwners()};
}

std::vector<std::uint8_t> abilityIconAtlasPicture(bool large) {
    const AtlasPixels atlas = abilityIconAtlas(large);
    return encoders::encodePng(atlas.width, atlas.height, encoders::PngColour::Rgba, atlas.rgba);
}

std::vector<encoders::IndexedImage> spellIconSheet(bool large) {
    const Rect r = paneldrawing::iconRect(large, 0);
    std::vector<encoders::IndexedImage> frames;
    for (int icon = 0; icon < kSpellIconSheetFrames; ++icon) {
        // On the frames' dark field, so that every row is whole and the file tells its
        // frame width.
        KitCanvas canvas(r.width + 2, r.height + 2);
        canvas.fill({0, 0, r.width + 2, r.height + 2}, kFrameField);
        drawCell(canvas, large, icon, {0, 0, r.width + 2, r.height + 2});
        frames.push_back(inGeneralColours(canvas));
    }
    return frames;
}

}  // namespace datakit
