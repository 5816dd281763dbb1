/*
 * Turns a tile's type and flag byte into edge codes, and edge codes into strokes on the canvas.
 * codesForType comes first and sets plain sides, then applyTownFlags or applyDungeonFlags alters
 * them, and townShape or dungeonShape draws the result. Shapes are written as (r, c) points of the
 * lattice, so Lattice::build must run before any painting. The painter keeps the tile's position
 * in sx_ and sy_, which segment adds to each lattice point.
 */
#include "render/AutomapShapes.h"

namespace automap {

const Color kWallColour{0.757f, 0.702f, 0.514f, 0.863f};
const Color kMarkerColour{1.0f, 1.0f, 0.376f, 1.0f};
const Color kHeroColour{1.0f, 0.647f, 0.0f, 1.0f};
const Color kFloorColour{0.757f, 0.702f, 0.514f, 0.863f};
const Color kRedDotColour{0.996f, 0.255f, 0.271f, 1.0f};
const Color kSlateDotColour{0.475f, 0.498f, 0.627f, 1.0f};

// Sides start as kSide and nothing else; applyDungeonFlags relies on this when it looks for sides
// to turn into doors. Types 2 and 5 give the same codes, as do 3 and 6.
EdgeCodes codesForType(std::int32_t type) {
    EdgeCodes c;
    switch (type) {
        case 1:
            c.fill = kFillColumn;
            break;
        case 2:
            c.nw = kSide;
            break;
        case 3:
            c.ne = kSide;
            break;
        case 4:
            c.nw = kSide;
            c.ne = kSide;
            break;
        case 5:
            c.nw = kSide;
            break;
        case 6:
            c.ne = kSide;
            break;
        case 8:
            c.nw = kSide;
            c.sw = kSide;
            break;
        case 9:
            c.ne = kSide;
            c.se = kSide;
            break;
        case 10:
            c.sw = kSide;
            break;
        case 11:
            c.se = kSide;
            break;
        case 12:
            c.se = kSide;
            c.sw = kSide;
            break;
        default:
            break;
    }
    return c;
}

// The byte must equal one of the listed values: 3 is not read as 1 and 2 together but changes
// nothing. Unlike in dungeons, a door is set even where the type gave no side.
void applyTownFlags(EdgeCodes& c, std::uint8_t flags) {
    switch (flags) {
        case 1:
            c.nw = kDoor;
            break;
        case 2:
            c.ne = kDoor;
            break;
        case 4:
            c.fill = kFillTownBridge;
            break;
        case 8:
            c.fill = kFillTownCorner;
            break;
        case 16:
            c.fill = kFillSpecialDots;
            break;
        case 32:
            c.fill = kFillGate;
            break;
        case 64:
            c.fill = kFillFloorDots;
            break;
        case 128:
            c.fill = kFillStairs;
            break;
        default:
            break;
    }
}

void applyDungeonFlags(EdgeCodes& c, std::uint8_t flags) {
    // A door needs a side to stand in, so these two bits leave empty edges alone.
    if (flags & 0x01) {
        if (c.nw == kSide) c.nw = kDoor;
        if (c.sw == kSide) c.sw = kDoor;
    }
    if (flags & 0x02) {
        if (c.ne == kSide) c.ne = kDoor;
        if (c.se == kSide) c.se = kDoor;
    }
    // Later lines overwrite earlier ones: 0x10 wins over 0x04, 0x20 over 0x08, 0x80 over 0x40, and
    // a column bit replaces a door set above.
    if (flags & 0x04) c.nw = kColumn;
    if (flags & 0x08) c.ne = kColumn;
    if (flags & 0x10) c.nw = kSideAndColumn;
    if (flags & 0x20) c.ne = kSideAndColumn;
    if (flags & 0x40) c.fill = kFillFloorDots;
    if (flags & 0x80) c.fill = kFillStairs;

    // A door beside a column or a side-and-column would draw one column twice or a wall
    // across the doorway: the door wins.
    const std::uint8_t nw0 = c.nw;
    // Type 4 with flags 0x09 arrives here with nw a door and ne a column, and ne is cleared. With
    // 0x21 ne is a side and column, and keeps its side.
    if (nw0 == kDoor) {
        if (c.ne == kSideAndColumn) {
            c.ne = kSide;
        } else if (c.ne == kColumn) {
            c.ne = 0;
        }
    }
    const std::uint8_t ne1 = c.ne;
    if (ne1 == kDoor) {
        if (nw0 == kSideAndColumn) {
            c.nw = kSide;
        } else if (nw0 == kColumn) {
            c.nw = 0;
        }
    }
    // Both sides end in the same top column: draw it once.
    if (c.nw == kSideAndColumn || c.nw == kColumn) {
        if (ne1 == kSideAndColumn) {
            c.nw = 0;
        } else if (ne1 == kColumn) {
            // With flags 0x18 nw already draws the column, and ne holds nothing else, so ne can
            // go.
            c.ne = 0;
        }
    }
}

void Lattice::build(float stepX, float stepY, std::int32_t centreX) {
    stepX_ = stepX;
    stepY_ = stepY;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            LatticePoint& p = points_[r * 5 + c];
            // centreX is added after the cut to whole pixels, so both halves of the diamond mirror
            // each other: with stepX 2.5 the first points left and right are each 2 pixels from
            // the centre. With steps 4 and 2 the diamond is 32 wide and 16 high.
            p.x = static_cast<std::int32_t>((c - r) * stepX) + centreX;
            p.y = static_cast<std::int32_t>((r + c) * stepY);
        }
    }
}

// Rows and columns must be 0 to 4, as the lattice does not check its index.
void ShapePainter::segment(int r0, int c0, int r1, int c1) {
    const LatticePoint a = lattice_.at(r0, c0);
    const LatticePoint b = lattice_.at(r1, c1);
    canvas_.line(a.x + sx_, a.y + sy_, b.x + sx_, b.y + sy_);
}

// A diamond half the tile's size that hangs from the top corner, from P(0, 0) to P(2, 2). It is
// moved by shifting the tile position for its four lines, which must be put back or the tile's
// later shapes would shift too.
void ShapePainter::column(std::int32_t dx, std::int32_t dy) {
    const std::int32_t keepX = sx_;
    const std::int32_t keepY = sy_;
    sx_ += dx;
    sy_ += dy;
    segment(0, 0, 0, 2);
    segment(0, 0, 2, 0);
    segment(2, 0, 2, 2);
    segment(2, 2, 0, 2);
    sx_ = keepX;
    sy_ = keepY;
}

void ShapePainter::dots(const Color& colour) {
    canvas_.setColour(colour);
    // Row 4 and column 4, the two lower sides, are left out, which gives 16 dots and keeps them
    // off the edges shared with the diamonds below.
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const LatticePoint p = lattice_.at(r, c);
            canvas_.point(p.x + sx_, p.y + sy_);
        }
    }
    canvas_.setColour(kWallColour);
}

void ShapePainter::stairs(bool withSides) {
    canvas_.setColour(kMarkerColour);
    // The lines run parallel to the NE side. The one at row 4 is the SW side itself, so withSides
    // adds just the other three.
    for (int r = 1; r <= 4; ++r) segment(r, 0, r, 4);
    canvas_.setColour(kWallColour);
    if (withSides) {
        side(0);
        side(1);
        side(2);
    }
}

void ShapePainter::side(int which) {
    switch (which) {
        case 0:
            segment(0, 0, 4, 0);
            break;
        case 1:
            segment(0, 0, 0, 4);
            break;
        case 2:
            segment(0, 4, 4, 4);
            break;
        default:
            segment(4, 0, 4, 4);
            break;
    }
}

// Draws the first and last quarter of the side as wall and sets a marker-coloured column on the
// gap. With steps 4 and 2, half and down are both 8: the column's centre (0, 4) moves to (-8, 4)
// for NW, which is P(2, 0), and to (8, 12) for SE, which is P(2, 4).
void ShapePainter::door(int which) {
    const std::int32_t half = static_cast<std::int32_t>(2 * lattice_.stepX());
    const std::int32_t down = static_cast<std::int32_t>(4 * lattice_.stepY());
    canvas_.setColour(kWallColour);
    switch (which) {
        case 0:
            segment(0, 0, 1, 0);
            segment(3, 0, 4, 0);
            canvas_.setColour(kMarkerColour);
            column(-half, 0);
            break;
        case 1:
            segment(0, 0, 0, 1);
            segment(0, 3, 0, 4);
            canvas_.setColour(kMarkerColour);
            column(half, 0);
            break;
        case 2:
            segment(0, 4, 1, 4);
            segment(3, 4, 4, 4);
            canvas_.setColour(kMarkerColour);
            column(half, down);
            break;
        default:
            segment(4, 0, 4, 1);
            segment(4, 3, 4, 4);
            canvas_.setColour(kMarkerColour);
            column(-half, down);
            break;
    }
    canvas_.setColour(kWallColour);
}

void ShapePainter::dungeonShape(const EdgeCodes& codes, std::int32_t sx, std::int32_t sy,
                                std::int32_t dungeonType, const Color& specialDots) {
    sx_ = sx;
    sy_ = sy;
    // The fill is compared as a whole value, so a tile has one fill at most. It is drawn before
    // the edges, which therefore lie on top.
    switch (codes.fill) {
        case kFillColumn:
            column(0, 0);
            break;
        case kFillFloorDots:
        case kFillEmptyDots:
            dots(kFloorColour);
            break;
        case kFillStairs:
            stairs(dungeonType == 1);
            break;
        case kFillSpecialDots:
        case kFillCaveDots:
            dots(specialDots);
            break;
        default:
            break;
    }
    // NE then NW: 1 the side, 4 side and column, 8 a door, 16 the column.
    const std::uint8_t upper[2] = {codes.ne, codes.nw};
    const int upperSide[2] = {1, 0};
    for (int k = 0; k < 2; ++k) {
        switch (upper[k]) {
            case kSide:
                side(upperSide[k]);
                break;
            case kSideAndColumn:
                side(upperSide[k]);
                column(0, 0);
                break;
            case kDoor:
                door(upperSide[k]);
                break;
            case kColumn:
                column(0, 0);
                break;
            default:
                break;
        }
    }
    // The lower sides know just side and door, since applyDungeonFlags puts columns on nw and ne
    // alone.
    if (codes.sw == kSide) side(3);
    if (codes.sw == kDoor) door(3);
    if (codes.se == kSide) side(2);
    if (codes.se == kDoor) door(2);
}

void ShapePainter::townShape(const EdgeCodes& codes, std::int32_t sx, std::int32_t sy,
                             const Color& specialDots) {
    sx_ = sx;
    sy_ = sy;
    switch (codes.fill) {
        case kFillColumn:
            column(0, 0);
            break;
        case kFillFloorDots:
        case kFillEmptyDots:
            dots(kFloorColour);
            break;
        case kFillStairs:
            stairs(true);
            break;
        case kFillTownCorner:
            segment(0, 0, 2, 1);
            segment(0, 0, 1, 2);
            break;
        case kFillTownBridge:
            segment(0, 0, 1, 4);
            segment(0, 0, 4, 2);
            segment(2, 0, 4, 1);
            segment(2, 0, 3, 2);
            break;
        case kFillSpecialDots:
        case kFillCaveDots:
            dots(specialDots);
            break;
        case kFillGate:
            canvas_.setColour(kMarkerColour);
            side(1);
            segment(3, 0, 3, 4);
            canvas_.setColour(kWallColour);
            break;
        default:
            break;
    }
    if (codes.ne == kSide) side(1);
    if (codes.ne == kDoor) door(1);
    if (codes.nw == kSide) side(0);
    if (codes.nw == kDoor) door(0);
    // The town flags never touch the lower sides, so a code here is the plain side from
    // codesForType.
    if (codes.sw != 0) side(3);
    if (codes.se != 0) side(2);
}

void ShapePainter::questCross(std::int32_t sx, std::int32_t sy) {
    sx_ = sx;
    sy_ = sy;
    // Both lists repeat their first point to close the shape, so 13 points make 12 lines and 5
    // make 4. The outline is a plus sign, and the inner square marks off its middle.
    static const int kOutline[13][2] = {{1, 0}, {1, 1}, {0, 1}, {0, 3}, {1, 3}, {1, 4}, {3, 4},
                                        {3, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 0}, {1, 0}};
    static const int kInner[5][2] = {{1, 1}, {1, 3}, {3, 3}, {3, 1}, {1, 1}};
    canvas_.setColour(kMarkerColour);
    for (int k = 0; k + 1 < 13; ++k) {
        segment(kOutline[k][0], kOutline[k][1], kOutline[k + 1][0], kOutline[k + 1][1]);
    }
    for (int k = 0; k + 1 < 5; ++k) {
        segment(kInner[k][0], kInner[k][1], kInner[k + 1][0], kInner[k + 1][1]);
    }
    canvas_.setColour(kWallColour);
}

void ShapePainter::heroArrow(std::int32_t direction, std::int32_t sx, std::int32_t sy) {
    // Shaft start, tip, and the two ends of the head, as (r, c).
    static const int kArrows[8][4][2] = {
        {{0, 0}, {3, 3}, {2, 1}, {1, 2}}, {{0, 2}, {3, 2}, {1, 1}, {1, 3}},
        {{1, 3}, {3, 1}, {1, 1}, {3, 3}}, {{2, 4}, {2, 1}, {1, 2}, {3, 3}},
        {{4, 4}, {1, 1}, {3, 2}, {2, 3}}, {{4, 2}, {1, 2}, {2, 1}, {3, 3}},
        {{3, 1}, {1, 3}, {1, 1}, {3, 3}}, {{2, 0}, {2, 3}, {3, 2}, {1, 1}},
    };
    // Checked before the table is indexed. The arrow sets no colour itself, so the caller chooses
    // it and restores the wall colour.
    if (direction < 0 || direction > 7) return;
    sx_ = sx;
    sy_ = sy;
    const auto& a = kArrows[direction];
    segment(a[0][0], a[0][1], a[1][0], a[1][1]);
    segment(a[1][0], a[1][1], a[2][0], a[2][1]);
    segment(a[1][0], a[1][1], a[3][0], a[3][1]);
}

}  // namespace automap
