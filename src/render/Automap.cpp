/*
 * Draws the level as thin lines over the game view. Each draw writes the corner texts, derives the
 * origin from the hero's position, rebuilds the lattice for the current scale, then paints the
 * tiles and, last, the hero's arrow. A tile's type and flags become edge codes, which a
 * ShapePainter turns into strokes. Tiles and hero share one formula, map pixels / scale + origin +
 * pan, so they move together and scale must not be zero.
 */
#include "render/Automap.h"

#include <cmath>

#include "gfx/Font.h"
#include "gfx/NamedColors.h"
#include "render/base/ScreenOffsets.h"
#include "world/Level.h"
#include "world/TileGrid.h"

namespace {

// The text colour of the two corner texts.
constexpr std::int32_t kCornerTextColour = 2;
// Cells this far outside the view are still drawn, so lines run on to the edge.
constexpr std::int32_t kViewSlack = 20;

// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3, where a plain cast would pull both
// towards zero.
std::int32_t roundHalfAway(float v) {
    return static_cast<std::int32_t>(std::lround(v));
}

}  // namespace

// The level and its grid are held by reference and must outlive the map. Dungeon type and level
// number are read just here; name, difficulty and isTown are read again at each draw.
Automap::Automap(Level& level, std::function<AutomapHero()> hero)
    : level_(level),
      grid_(level.grid()),
      hero_(std::move(hero)),
      dungeonType_(static_cast<std::int32_t>(level.dungeonType)) {
    // Only the caves of levels 26 and 28 are dotted; other caves show their AMP shapes.
    if (dungeonType_ == 3 && level.number != 26 && level.number != 28) caveFill_ = false;
    if (dungeonType_ == 3) {
        specialDots_ = level.number == 26 ? automap::kWallColour : automap::kRedDotColour;
    } else {
        specialDots_ = automap::kSlateDotColour;
    }
}

std::string Automap::difficultyText(std::int32_t difficulty) {
    static const char* const kNames[4] = {"NORMAL", "NIGHTMARE", "HELL", "DOOM"};
    std::string text = "DIFFICULTY: ";
    if (difficulty >= 0 && difficulty < 4) text += kNames[difficulty];
    return text;
}

// sx counts from centreX, which the lattice points already contain. With a width of 800 and
// centreX 400, sx may run from -419 to 419.
bool Automap::inView(std::int32_t sx, std::int32_t sy, std::int32_t centreX,
                     std::int32_t canvasWidth) const {
    return -kViewSlack - centreX < sx && sx < canvasWidth - centreX + kViewSlack &&
           -kViewSlack < sy && sy < ScreenOffsets::panelTop + kViewSlack;
}

void Automap::draw(AutomapCanvas& canvas, std::int32_t canvasWidth, std::int32_t viewShift) {
    std::int32_t centreX = canvasWidth / 2;
    // On a canvas 800 wide the centre moves from 400 to 200 or 600, the middle of one half.
    if (viewShift == 1) {
        centreX -= centreX / 2;
    } else if (viewShift == 2) {
        centreX += centreX / 2;
    }

    canvas.setColour(colorDefault);
    canvas.text(kCornerTextColour, 4, 4, level_.name);
    const std::string difficulty = difficultyText(level_.difficulty);
    canvas.text(kCornerTextColour, canvasWidth - Font::textWidth(difficulty, 0) - 2, 4, difficulty);

    canvas.setMapStrokes(true);
    // The town shows everything; dungeons only what the hero has seen.
    const bool revealAll = level_.isTown;

    const AutomapHero hero = hero_ ? hero_() : AutomapHero{};
    // Without pan this puts the hero 10 pixels right of centreX and halfway down to the panel.
    originX_ = -hero.x / scale + 10.0f;
    originY_ = ScreenOffsets::panelTop / 2 - hero.y / scale;
    lattice_.build(16.0f / scale, 8.0f / scale, centreX);

    canvas.setColour(automap::kWallColour);
    automap::ShapePainter painter(canvas, lattice_);
    drawTiles(painter, centreX, canvasWidth, revealAll);

    const std::int32_t hx = static_cast<std::int32_t>(hero.x / scale + originX_ + panX);
    const std::int32_t hy = static_cast<std::int32_t>(hero.y / scale + originY_ + panY);
    if (inView(hx, hy, centreX, canvasWidth)) {
        // The lattice centre P(2, 2) lies 4 * 8 / scale below its top, so going up by 32 / scale
        // (8 at scale 4) centres the arrow on hy.
        const std::int32_t shift = static_cast<std::int32_t>(32.0f / scale);
        canvas.setColour(automap::kHeroColour);
        painter.heroArrow(hero.direction, hx - shift, hy - shift);
        canvas.setColour(automap::kWallColour);
    }

    canvas.setColour(colorDefault);
    canvas.setMapStrokes(false);
}

void Automap::drawTiles(automap::ShapePainter& painter, std::int32_t centreX,
                        std::int32_t canvasWidth, bool revealAll) {
    using namespace automap;
    for (std::int32_t i = 0; i < grid_.widthTiles(); ++i) {
        for (std::int32_t j = 0; j < grid_.heightTiles(); ++j) {
            // A map tile spans 2 x 2 cells, and the cell with even coordinates stands for all
            // four.
            const TileCell* cell = grid_.cellAt(2 * i, 2 * j);
            if (!cell) continue;
            const std::int32_t sx = roundHalfAway(cell->left / scale + originX_ + panX);
            const std::int32_t sy = roundHalfAway(cell->top / scale + originY_ + panY);
            if (!inView(sx, sy, centreX, canvasWidth)) continue;
            if (!revealAll && !(cell->flags & kCellAutomapSeen)) continue;

            const std::int32_t id = cell->tile;
            const std::int32_t type = grid_.automapType(id);
            const std::uint8_t flags = grid_.automapFlags(id);
            EdgeCodes codes = codesForType(type);
            if (dungeonType_ == 0) {
                applyTownFlags(codes, flags);
                painter.townShape(codes, sx, sy, specialDots_);
            } else {
                // Tiles filled with dots here skip the flag byte and keep the edges their type
                // gave them.
                if (dungeonType_ >= 1 && dungeonType_ <= 4 && id == 0) {
                    codes.fill = kFillEmptyDots;
                } else if (dungeonType_ == 3 && id >= 15 && id <= 43 && caveFill_) {
                    codes.fill = kFillCaveDots;
                } else {
                    applyDungeonFlags(codes, flags);
                }
                painter.dungeonShape(codes, sx, sy, dungeonType_, specialDots_);
            }
            if (cell->effectBits & 0x20) painter.questCross(sx, sy);
        }
    }
}

// The limit is tested before the step. At scale 4 a step is 16 and the x limit 1024, so 64 steps
// from 0 land on it, while a pan of 1020 still moves to 1036.
void Automap::pan(std::int32_t stepX, std::int32_t stepY) {
    const float step = 64.0f / scale;
    if (stepX > 0 && panX < 4096.0f / scale) panX += step;
    if (stepX < 0 && panX > -4096.0f / scale) panX -= step;
    if (stepY > 0 && panY < 2048.0f / scale) panY += step;
    if (stepY < 0 && panY > -2048.0f / scale) panY -= step;
}
