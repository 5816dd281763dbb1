// Drawing the dungeon objects: boxes seen from the game's corner view for chests, cases, doors
// and coffins, round shapes for barrels, urns and pools, flames that flicker from frame to
// frame, every part with a dark rim so that it reads on any floor. The colours come from bands
// of indexes whose brightness differs, since the dungeon palettes show an index as a grey of
// its own brightness.
#include "KitObjects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "KitPainter.h"
#include "world/assets/ObjectGraphicsTable.h"

namespace datakit {
namespace kitobjects {
namespace {

using encoders::IndexedImage;

struct Colours {
    std::uint8_t dark, woodDark, wood, woodLight, red, stone, iron, stoneLight, gold, bone, water,
        leaf;
};

// Clear of the cycled entries (1..31, but for water), the dungeon tiles' own (200..205) and
// the hero's arrow (241..255).
const Colours& colours() {
    static const Colours c = {
        townIndexNear(20, 16, 14, 32, 43),      townIndexNear(95, 60, 30, 66, 84),
        townIndexNear(150, 95, 45, 90, 110),    townIndexNear(200, 150, 80, 125, 148),
        townIndexNear(190, 40, 35, 64, 110),    townIndexNear(130, 130, 140, 120, 150),
        townIndexNear(110, 115, 125, 151, 175), townIndexNear(200, 200, 210, 176, 199),
        townIndexNear(245, 200, 50, 206, 224),  townIndexNear(240, 232, 210, 225, 240),
        townIndexNear(60, 120, 230, 1, 31),     townIndexNear(70, 150, 60, 44, 63),
    };
    return c;
}

// Points relative to the object's base (its cell's centre), y up the screen negative.
class Pen : public FigurePen {
  public:
    Pen(IndexedImage& image, double x, double y) : FigurePen(image, x, y, 1.0, colours().dark) {}
};

// A box standing on the ground, seen from the corner view: its footprint reaches x along the
// map's x axis (down-right on the screen) and y along its y axis (down-left), its top h up.
struct Box {
    double cx, cy, x, y, h;
    // The footprint's corners: back, right, front, left; raised by `up`.
    void corner(int k, double up, double& px, double& py) const {
        static const int kSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        const double u = kSigns[k][0] * x, v = kSigns[k][1] * y;
        px = cx + u - v;
        py = cy + 0.5 * (u + v) - up;
    }
    // A point on the left-front face (along x, s 0..1 from its left end) or the right-front
    // face (along y, s 0..1 from its front end), t of the height up.
    void onLeftFace(double s, double t, double& px, double& py) const {
        px = cx - x - y + 2 * x * s;
        py = cy + 0.5 * (y - x) + x * s - t * h;
    }
    void onRightFace(double s, double t, double& px, double& py) const {
        px = cx + x - y + 2 * y * s;
        py = cy + 0.5 * (x + y) - y * s - t * h;
    }
};

void drawBox(Pen& pen, const Box& b, std::uint8_t top, std::uint8_t left, std::uint8_t right) {
    double p[4][2], q[4][2];
    for (int k = 0; k < 4; ++k) {
        b.corner(k, 0, p[k][0], p[k][1]);
        b.corner(k, b.h, q[k][0], q[k][1]);
    }
    const std::uint8_t dark = colours().dark;
    // The outline first, so that every face keeps a dark rim.
    const double outline[6][2] = {{q[0][0], q[0][1]}, {q[1][0], q[1][1]}, {p[1][0], p[1][1]},
                                  {p[2][0], p[2][1]}, {p[3][0], p[3][1]}, {q[3][0], q[3][1]}};
    for (int k = 0; k < 6; ++k)
        pen.edge(outline[k][0], outline[k][1], outline[(k + 1) % 6][0], outline[(k + 1) % 6][1]);
    const double leftFace[4][2] = {
        {p[3][0], p[3][1]}, {p[2][0], p[2][1]}, {q[2][0], q[2][1]}, {q[3][0], q[3][1]}};
    const double rightFace[4][2] = {
        {p[2][0], p[2][1]}, {p[1][0], p[1][1]}, {q[1][0], q[1][1]}, {q[2][0], q[2][1]}};
    pen.quad(leftFace, left);
    pen.quad(rightFace, right);
    pen.quad(q, top);
    pen.line(p[2][0], p[2][1], q[2][0], q[2][1], 1, dark);
    pen.line(q[3][0], q[3][1], q[2][0], q[2][1], 1, dark);
    pen.line(q[2][0], q[2][1], q[1][0], q[1][1], 1, dark);
}

// A flame whose tongues lean and grow with the frame.
void flame(Pen& pen, double x, double y, double size, int frame) {
    const Colours& c = colours();
    const double lean = ((frame * 5) % 3 - 1) * 0.25 * size;
    const double tall = size * (1.6 + 0.25 * ((frame * 7) % 3));
    pen.triangle(x - size - 1, y + 1, x + size + 1, y + 1, x + lean, y - tall - 2, c.dark);
    pen.ellipse(x, y - size * 0.3, size + 1, size * 0.8 + 1, c.dark);
    pen.triangle(x - size, y, x + size, y, x + lean, y - tall, c.gold);
    pen.ellipse(x, y - size * 0.3, size, size * 0.8, c.gold);
    pen.ellipse(x + lean * 0.3, y - size * 0.5, size * 0.45, size * 0.6, c.bone);
}

// ---- containers -------------------------------------------------------------------------

// Chests: frames 0-2 face one way (closed, open, emptied), 3-5 the other.
void chest(Pen& pen, int size, int frame) {
    const Colours& c = colours();
    const bool alongX = frame < 3;
    const int state = frame % 3;
    const double len = 8.5 + 1.7 * size, wid = 6.5 + 0.8 * size;
    Box body{0, -2, alongX ? len : wid, alongX ? wid : len, 8.5 + size};
    if (state == 0) {
        drawBox(pen, body, c.woodLight, c.wood, c.woodDark);
        Box lid{0, body.cy, body.x + 1, body.y + 1, 4};
        lid.cy -= body.h;
        drawBox(pen, lid, c.woodLight, c.woodDark, c.woodDark);
        // Iron bands across the long face and the lock in its middle.
        for (double s : {0.2, 0.8}) {
            double x0, y0, x1, y1;
            if (alongX) {
                body.onLeftFace(s, 0, x0, y0), body.onLeftFace(s, 1.4, x1, y1);
            } else {
                body.onRightFace(s, 0, x0, y0), body.onRightFace(s, 1.4, x1, y1);
            }
            pen.line(x0, y0, x1, y1, 2, c.iron);
        }
        double lx, ly;
        alongX ? body.onLeftFace(0.5, 0.85, lx, ly) : body.onRightFace(0.5, 0.85, lx, ly);
        pen.rimmedEllipse(lx, ly, 2, 2.5, c.gold);
        return;
    }
    // Open: the lid stands up along the back edge, the inside shows dark, gold in it until
    // it is emptied.
    double a[2], b[2];
    body.corner(0, body.h, a[0], a[1]);
    body.corner(alongX ? 1 : 3, body.h, b[0], b[1]);
    const double lift = 9 + size;
    const double lidFace[4][2] = {
        {a[0], a[1]}, {b[0], b[1]}, {b[0], b[1] - lift}, {a[0], a[1] - lift}};
    pen.rimmedQuad(lidFace, c.woodDark);
    pen.line((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[0] + b[0]) / 2, (a[1] + b[1]) / 2 - lift, 2,
             c.iron);
    drawBox(pen, body, c.dark, c.wood, c.woodDark);
    if (state == 1) {
        for (int k = -1; k <= 1; ++k)
            pen.ellipse(1.5 * k * (alongX ? 2 : -2), body.cy - body.h + 0.8 * k, 2.2, 1.5, c.gold);
    }
}

// Barrels: whole, cracking, bursting, broken; the exploding kind dark with a pale mark, and a
// flash as it goes.
void barrel(Pen& pen, bool explosive, int frame, int frames) {
    const Colours& c = colours();
    const std::uint8_t body = explosive ? c.red : c.wood;
    const int stage = frames > 1 ? (3 * frame + frames - 2) / (frames - 1) : 0;  // 0..3
    if (stage == 0) {
        pen.rimmedEllipse(0, -13, 11, 14, body);
        pen.rimmedEllipse(0, -25, 8.5, 4, c.woodLight);
        pen.ellipse(0, -25, 5.5, 2.2, c.woodDark);
        for (double y : {-20.0, -7.0}) pen.line(-10.5, y, 10.5, y, 2, c.iron);
        for (double x : {-5.0, 0.0, 5.0}) pen.line(x, -21, x, -3, 1, c.woodDark);
        if (explosive) {
            pen.line(-4, -17, 4, -9, 2, c.bone);
            pen.line(4, -17, -4, -9, 2, c.bone);
        }
        return;
    }
    // The staves splay out and fall; the hoops drop to the ground.
    const double spread = stage == 1 ? 3 : stage == 2 ? 8 : 14;
    const double rise = stage == 3 ? 0 : stage == 2 ? 16 : 22;
    if (explosive && stage < 3) {
        pen.ellipse(0, -14, 6 + 4 * stage, 5 + 3 * stage, c.gold);
        pen.ellipse(0, -14, 3 + 2 * stage, 2 + 2 * stage, c.bone);
    }
    pen.rimmedEllipse(0, -1, 10, 4, c.iron);
    pen.ellipse(0, -1, 8, 2.6, c.dark);
    for (int k = -2; k <= 2; ++k) {
        const double x0 = 4 * k + 0.5 * spread * k;
        if (stage == 3)
            pen.rimmedLine(x0 - 3, 1.5 - std::abs(k), x0 + 3, -1.5 + std::abs(k), 2.6, body);
        else
            pen.rimmedLine(x0, -2, x0 + spread * k * 0.6, -rise, 2.6, body);
    }
}

// Urns: three looks of four frames, whole and then broken to shards.
void urns(Pen& pen, int frame) {
    const Colours& c = colours();
    const int look = frame / 4;
    const bool broken = frame % 4 != 0;
    const int count = 1 + look;
    for (int k = 0; k < count; ++k) {
        const double x = (k - (count - 1) / 2.0) * 10, y = (k % 2) * 3;
        if (broken) {
            pen.rimmedEllipse(x, y - 1, 5, 2, c.stone);
            pen.rimmedLine(x - 5, y - 1, x - 1, y - 3, 2.5, c.stone);
            pen.rimmedLine(x + 2, y, x + 6, y - 2, 2.5, c.stoneLight);
            continue;
        }
        pen.rimmedEllipse(x, y - 9, 5.5, 8, c.stone);
        pen.rimmedEllipse(x, y - 18, 3, 2, c.stoneLight);
        pen.line(x - 4, y - 9, x + 4, y - 9, 1.2, c.dark);
    }
}

// Sarcophagus: the lid slides off over the frames; open, the dark inside shows a skull.
void sarcophagus(Pen& pen, int frame, int frames, bool pale) {
    const Colours& c = colours();
    const double open = frames > 1 ? double(frame) / (frames - 1) : 0;
    const std::uint8_t side = pale ? c.stoneLight : c.stone;
    // The pale one's anchor lies four rows lower in its frame.
    const double lift = pale ? -4 : 0;
    Box body{-6, -3 + lift, 14, 6.5, 10};
    drawBox(pen, body, open > 0 ? c.dark : side, side, c.iron);
    if (open >= 1) {
        pen.rimmedEllipse(-6, -13 + lift, 3, 2.5, c.bone);
        Box lid{-8, 3 + lift, 12, 3, 2.5};
        drawBox(pen, lid, c.stoneLight, side, c.iron);
        return;
    }
    Box lid{-6 + 10 * open, -3 + lift + 5 * open - body.h, 15, 7.5, 3.5};
    drawBox(pen, lid, c.stoneLight, side, c.iron);
    double x0, y0, x1, y1;
    lid.corner(3, lid.h, x0, y0);
    lid.corner(1, lid.h, x1, y1);
    pen.line(0.3 * x0 + 0.7 * x1, 0.3 * y0 + 0.7 * y1, 0.7 * x0 + 0.3 * x1, 0.7 * y0 + 0.3 * y1,
             1.5, c.dark);
}

// Book cases and shelves: even frames stand along x, odd ones along y; 0 and 1 emptied.
void bookcase(Pen& pen, int frame, double height) {
    const Colours& c = colours();
    const bool alongX = frame % 2 == 0;
    const bool full = frame >= 2;
    Box b{0, 0, alongX ? 10.0 : 4.0, alongX ? 4.0 : 10.0, height};
    drawBox(pen, b, c.woodLight, alongX ? c.wood : c.woodDark, alongX ? c.woodDark : c.wood);
    const std::uint8_t spines[4] = {c.red, c.gold, c.stoneLight, c.woodLight};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const double t = (shelf + 1) / 3.6;
        double x0, y0, x1, y1;
        auto at = [&](double s, double u, double& x, double& y) {
            alongX ? b.onLeftFace(s, u, x, y) : b.onRightFace(s, u, x, y);
        };
        at(0.05, t, x0, y0);
        at(0.95, t, x1, y1);
        pen.line(x0, y0, x1, y1, 1.5, c.dark);
        if (!full) continue;
        for (int k = 0; k < 6; ++k) {
            double bx, by;
            at(0.12 + 0.15 * k, t + 0.02, bx, by);
            pen.line(bx, by - 1, bx, by - height * 0.2, 2, spines[(k + shelf) % 4]);
        }
    }
}

// Racks: armour on a stand, or weapons on a rack; an odd frame is empty.
void rack(Pen& pen, bool weapons, int frame) {
    const Colours& c = colours();
    const bool empty = frame % 2 == 1;
    const bool alongX = frame < 2;
    const double dx = alongX ? 9 : -9, dy = 4.5;
    pen.rimmedLine(-dx, -dy, -dx, -dy - 30, 2.5, c.wood);
    pen.rimmedLine(dx, dy, dx, dy - 30, 2.5, c.wood);
    pen.rimmedLine(-dx, -dy - 27, dx, dy - 27, 2.5, c.woodDark);
    pen.rimmedLine(-dx, -dy, dx, dy, 2.5, c.woodDark);
    if (weapons) {
        pen.rimmedLine(-dx, -dy - 8, dx, dy - 8, 2, c.woodDark);
        if (empty) return;
        for (int k = 0; k < 3; ++k) {
            const double x = -dx * 0.6 + k * dx * 0.6, y = -dy * 0.6 + k * dy * 0.6;
            pen.rimmedLine(x, y - 3, x + 1, y - 33, 2, c.stoneLight);
            pen.line(x - 3, y - 9, x + 3, y - 9, 2, c.iron);
        }
        return;
    }
    if (empty) return;
    pen.rimmedEllipse(0, -18, 7, 9, c.iron);
    pen.line(-5, -18, 5, -18, 1.5, c.stoneLight);
    pen.rimmedEllipse(0, -31, 4, 4, c.stoneLight);
}

// The cauldron bubbles; used (frames 2 and 3), it is cold and dark.
void cauldron(Pen& pen, int frame) {
    const Colours& c = colours();
    const bool used = frame >= 2;
    for (int k = -1; k <= 1; k += 2) pen.rimmedLine(9 * k, 0, 6 * k, -8, 2, c.iron);
    pen.rimmedEllipse(0, -11, 11, 9, c.iron);
    pen.rimmedEllipse(0, -17, 10, 4, c.dark);
    if (!used) {
        pen.ellipse(0, -17, 8, 2.8, c.leaf);
        for (int k = 0; k < 2; ++k)
            pen.rimmedEllipse(-4 + 7 * k, -19 - 3 * ((frame + k) % 2), 1.8, 1.8, c.bone);
        flame(pen, 0, 1, 4, frame);
    }
}

// ---- shrines and fountains --------------------------------------------------------------

// Shrines: two runs of eleven frames (kinds that start at frame 11 use the second); the first
// of a run glows unused, the last is dark and spent.
void shrine(Pen& pen, bool leftHand, int frame) {
    const Colours& c = colours();
    const int step = frame % 11;
    const double glow = 1.0 - step / 10.0;
    Box plinth{0, 0, 8, 8, 5};
    drawBox(pen, plinth, c.stoneLight, c.stone, c.iron);
    const double side = leftHand ? -1 : 1;
    const double slab[4][2] = {
        {-8 * side, -5 - 4}, {8 * side, -5 + 4}, {8 * side, -26 + 4}, {-8 * side, -26 - 4}};
    pen.rimmedQuad(slab, c.stone);
    pen.rimmedEllipse(0, -26, 8, 5, c.stone);
    const double gemY = -20;
    if (glow > 0) {
        pen.ellipse(0, gemY, 3 + 4 * glow, 3 + 4 * glow, c.bone);
        pen.ellipse(0, gemY, 3.5, 3.5, c.gold);
        for (int k = 0; k < 3; ++k)
            pen.ellipse(-4 + 4 * k, gemY - 8 - 2 * ((step + k) % 3), 1, 1, c.bone);
    } else {
        pen.rimmedEllipse(0, gemY, 3, 3, c.iron);
    }
}

// The blood fountain: a basin on a pillar.
void bloodFountain(Pen& pen, int frame) {
    const Colours& c = colours();
    const int ripple = frame % 4;
    pen.rimmedLine(0, 0, 0, -14, 7, c.stone);
    pen.rimmedEllipse(0, -18, 13, 6, c.stone);
    pen.ellipse(0, -18, 10, 4, c.red);
    pen.ellipse(-3 + 2 * ripple, -18, 3, 1.3, c.woodLight);
    pen.rimmedLine(0, -18, 0, -30 + ripple, 2, c.red);
}

enum class Water { Clear, Murky, Spring };

// Water in a stone rim: a clear pool, the murky pool over four cells, or the purifying spring
// with its spout.
void pool(Pen& pen, int frame, Water water) {
    const Colours& c = colours();
    const int ripple = frame % 4;
    const bool murky = water == Water::Murky;
    const double cy = murky ? -12 : 0, rx = murky ? 26 : 18, ry = murky ? 12 : 8;
    pen.rimmedEllipse(0, cy, rx, ry, c.stone);
    pen.ellipse(0, cy, rx - 3, ry - 2, murky ? c.leaf : c.water);
    pen.ellipse(0, cy, 3 + 4 * ripple, 1.5 + 2 * ripple, c.stoneLight);
    pen.ellipse(0, cy, 2 + 4 * ripple, 0.8 + 2 * ripple, murky ? c.leaf : c.water);
    if (water == Water::Spring) {
        pen.rimmedLine(0, cy - 6, 0, cy - 18, 4, c.stone);
        pen.line(1, cy - 17, 6, cy - 8 + ripple, 1.5, c.water);
    }
}

// The goat shrine: a horned head on a pillar, its eyes burning.
void goatShrine(Pen& pen, int frame) {
    const Colours& c = colours();
    const int ripple = frame % 4;
    pen.rimmedLine(0, 0, 0, -18, 8, c.stone);
    for (int k = -1; k <= 1; k += 2)
        pen.rimmedLine(5 * k, -30, 12 * k, -40 + ripple % 2, 2.5, c.bone);
    pen.rimmedEllipse(0, -27, 7, 8, c.woodDark);
    pen.ellipse(-3, -28, 1.4, 1.4, ripple % 2 ? c.gold : c.bone);
    pen.ellipse(3, -28, 1.4, 1.4, ripple % 2 ? c.gold : c.bone);
}

// A fountain with a statue weeping into its bowl.
void weepingFountain(Pen& pen, int frame) {
    const Colours& c = colours();
    const int ripple = frame % 4;
    pen.rimmedEllipse(0, -4, 15, 7, c.stone);
    pen.ellipse(0, -4, 12, 5, c.water);
    pen.rimmedLine(0, -6, 0, -24, 5, c.stoneLight);
    pen.rimmedEllipse(0, -28, 4, 4.5, c.stoneLight);
    for (int k = -1; k <= 1; k += 2)
        pen.line(2.5 * k, -27, 4 * k, -14 + 3 * (ripple % 2), 1.2, c.water);
}

// ---- flames -----------------------------------------------------------------------------

// A stand of three candles.
void candles(Pen& pen, int frame) {
    const Colours& c = colours();
    pen.rimmedLine(0, 0, 0, -24, 2.5, c.iron);
    pen.rimmedLine(-9, -24, 9, -24, 2.5, c.iron);
    pen.rimmedEllipse(0, 0, 7, 3, c.iron);
    for (int k = -1; k <= 1; ++k) {
        pen.rimmedLine(9 * k, -25, 9 * k, -31, 3, c.bone);
        flame(pen, 9 * k, -32, 2, frame + k);
    }
}

// A candle on its dish.
void candle(Pen& pen, int frame) {
    const Colours& c = colours();
    pen.rimmedEllipse(0, -1, 5, 2.5, c.iron);
    pen.rimmedLine(0, -2, 0, -13, 4, c.bone);
    flame(pen, 0, -15, 2.5, frame);
}

void burningCross(Pen& pen, int frame) {
    const Colours& c = colours();
    pen.rimmedLine(0, 0, 0, -26, 4, c.woodDark);
    pen.rimmedLine(-10, -19, 10, -19, 4, c.woodDark);
    flame(pen, -8, -20, 2.5, frame);
    flame(pen, 8, -20, 2.5, frame + 1);
    flame(pen, 0, -27, 3, frame + 2);
    flame(pen, 0, -3, 3.5, frame + 1);
}

// The brazier: a bowl of fire on three legs.
void brazier(Pen& pen, int frame) {
    const Colours& c = colours();
    for (int k = -1; k <= 1; ++k) pen.rimmedLine(0, -10, 7 * k, 0, 2, c.iron);
    pen.rimmedEllipse(0, -12, 9, 4, c.iron);
    flame(pen, 0, -14, 6, frame);
}

// A fire burning among skulls.
void skullFire(Pen& pen, int frame) {
    const Colours& c = colours();
    for (int k = -1; k <= 1; ++k) pen.rimmedEllipse(7 * k, -3, 4, 3.5, c.bone);
    flame(pen, 0, -6, 5, frame);
}

// The angel: a stone figure with wings and a blue light.
void angel(Pen& pen, int frame) {
    const Colours& c = colours();
    pen.triangle(-3, -26, -16, -40, -8, -14, c.stoneLight);
    pen.triangle(3, -26, 16, -40, 8, -14, c.stoneLight);
    pen.rimmedQuad({{-6, 0}, {6, 0}, {4, -26}, {-4, -26}}, c.stone);
    pen.rimmedEllipse(0, -31, 4, 4.5, c.stoneLight);
    pen.ellipse(0, -38, 5 + frame % 2, 1.5, c.water);
}

// A torch high on its wall, its middle y up from the cell's centre.
void wallTorch(Pen& pen, int frame, double y) {
    const Colours& c = colours();
    pen.rimmedLine(-3, y + 6, 0, y - 6, 3, c.woodDark);
    pen.rimmedLine(-6, y + 8, 2, y + 4, 2, c.iron);
    flame(pen, 0, y - 7, 3.5, frame);
}

// ---- blasts, vapour, falling dirt, the ghost, walls of fire -----------------------------

// How far through its frames a frame is, 0..1.
double through(int frame, int frames) {
    return frames > 1 ? double(frame) / (frames - 1) : 0;
}

// A blast that grows and turns to smoke.
void blast(Pen& pen, int frame, int frames) {
    const Colours& c = colours();
    const double t = through(frame, frames);
    pen.ellipse(0, -14, 6 + 12 * t, 5 + 9 * t, t < 0.7 ? c.gold : c.iron);
    pen.ellipse(0, -14, 3 + 9 * t, 2 + 7 * t, t < 0.4 ? c.bone : c.dark);
}

// Dirt falling from above.
void dirtFall(Pen& pen, int frame, int frames) {
    const Colours& c = colours();
    const double t = through(frame, frames);
    for (int k = 0; k < 6; ++k)
        pen.rimmedEllipse(-10 + 4 * k, -40 + 8 * t * 4 + (k % 3) * 5, 1.5, 1.5, c.woodDark);
}

// A ghost: a pale shape that wavers.
void ghost(Pen& pen, int frame) {
    const Colours& c = colours();
    pen.ellipse(0, -22 - 2 * (frame % 2), 8, 13, c.stoneLight);
    pen.triangle(-8, -18, 8, -18, 2 * (frame % 3) - 2, -2, c.stoneLight);
    pen.ellipse(-3, -26, 1.5, 2, c.dark);
    pen.ellipse(3, -26, 1.5, 2, c.dark);
}

void vapour(Pen& pen, int frame, int frames) {
    const Colours& c = colours();
    const double t = through(frame, frames);
    for (int k = 0; k < 3; ++k)
        pen.ellipse(-6 + 6 * k, -8 - 8 * k - 4 * t, 5 + 2 * t, 4, c.stoneLight);
}

// The flame vent: a grate, then fire rising from it.
void flameVent(Pen& pen, int frame, int frames) {
    const Colours& c = colours();
    const double t = through(frame, frames);
    pen.rimmedEllipse(0, 0, 10, 5, c.iron);
    for (int k = -1; k <= 1; ++k) pen.line(-8, 2.5 * k, 8, 2.5 * k, 1, c.dark);
    if (frame > 0) flame(pen, 0, 0, 2 + 6 * t, frame);
}

// Walls and sheets of fire.
void fireWall(Pen& pen, int frame) {
    flame(pen, -7, 0, 4, frame);
    flame(pen, 7, 0, 4, frame + 1);
    flame(pen, 0, 2, 5, frame + 2);
}

// ---- doors, levers, plates ---------------------------------------------------------------

// Doors: frames 0 and 1 closed in the two walls, 2 and 3 the same doors swung open.
void door(Pen& pen, bool firstAlongY, int frame) {
    const Colours& c = colours();
    const bool alongY = (frame % 2 == 0) == firstAlongY;
    const bool open = frame >= 2;
    // The doorway's two posts stay in the wall.
    const double ex = alongY ? -12 : 12, ey = 6, tall = 34;
    for (int k = -1; k <= 1; k += 2)
        pen.rimmedLine(ex * k, ey * k, ex * k, ey * k - tall, 4, c.stone);
    pen.rimmedLine(-ex, -ey - tall, ex, ey - tall, 4, c.stone);
    pen.rimmedLine(-ex, -ey, ex, ey, 2, c.stone);  // the sill
    if (open) {
        // Swung back against the wall's side, seen edge on.
        const double hx = -ex, hy = -ey;
        const double bx = alongY ? hx - 9 : hx + 9, by = hy - 4.5;
        const double leaf[4][2] = {
            {hx, hy - 2}, {bx, by - 2}, {bx, by - tall + 4}, {hx, hy - tall + 4}};
        pen.rimmedQuad(leaf, c.woodDark);
        return;
    }
    const double leaf[4][2] = {
        {-ex, -ey - 1}, {ex, ey - 1}, {ex, ey - tall + 3}, {-ex, -ey - tall + 3}};
    pen.rimmedQuad(leaf, c.wood);
    for (int k = 1; k < 4; ++k) {
        const double s = k / 4.0 * 2 - 1;
        pen.line(ex * s, ey * s - 2, ex * s, ey * s - tall + 4, 1, c.woodDark);
    }
    for (double y : {-8.0, -24.0}) pen.line(-ex, -ey + y, ex, ey + y, 2, c.iron);
    pen.rimmedEllipse(ex * 0.5, ey * 0.5 - 16, 1.8, 1.8, c.gold);
}

// Levers and switches on their posts: even frames up, odd frames thrown down; the lever's
// wooden handle is longer than a switch's iron one.
void lever(Pen& pen, int frame, bool wooden, bool boneKnob) {
    const Colours& c = colours();
    const bool down = frame % 2 == 1;
    Box base{0, 0, 5, 5, 6};
    drawBox(pen, base, c.stoneLight, c.stone, c.iron);
    const double px = 0, py = -10;
    pen.rimmedEllipse(px, py, 3.5, 3.5, c.iron);
    const double len = wooden ? 18 : 14;
    const double angle = down ? 0.85 * kPi : 0.15 * kPi;  // from straight up, clockwise
    const double hx = px + len * std::sin(angle), hy = py - len * std::cos(angle);
    pen.rimmedLine(px, py, hx, hy, 2.5, wooden ? c.woodDark : c.iron);
    pen.rimmedEllipse(hx, hy, 2.8, 2.8, boneKnob ? c.bone : c.gold);
}

// Crucified skeletons: whole, coming loose, fallen to a heap at the cross's foot; the cross's
// bar slanted, or level and lowered by `barDrop`.
void crucified(Pen& pen, int frame, bool slanted, double barDrop) {
    const Colours& c = colours();
    pen.rimmedLine(0, 0, 0, -42, 4, c.woodDark);
    if (slanted) {
        pen.rimmedLine(-11, -40, 11, -22, 3.5, c.woodDark);
    } else {
        pen.rimmedLine(-12, -32 + barDrop, 12, -32 + barDrop, 3.5, c.woodDark);
    }
    if (frame == 0) {
        const double arm = slanted ? -31 : -32;
        pen.rimmedLine(-10, arm - 1, 10, arm + (slanted ? 16 : 1), 1.8, c.bone);
        pen.rimmedEllipse(0, -26, 4, 6, c.bone);
        for (int k = 0; k < 3; ++k) pen.line(-3, -28 + 3 * k, 3, -28 + 3 * k, 1, c.dark);
        pen.rimmedLine(-2, -20, -3, -8, 1.8, c.bone);
        pen.rimmedLine(2, -20, 3, -8, 1.8, c.bone);
        pen.rimmedEllipse(0, -36, 3.5, 4, c.bone);
        pen.ellipse(-1.3, -36.5, 0.9, 1.1, c.dark);
        pen.ellipse(1.3, -36.5, 0.9, 1.1, c.dark);
        return;
    }
    // Coming loose, then a heap at the foot.
    const double fall = frame >= 2 ? 1 : 0.5;
    pen.rimmedEllipse(5, -16 + 12 * fall, 3.5, 4, c.bone);
    pen.rimmedLine(-8, -3 + 0 * fall, 4, 0, 1.8, c.bone);
    pen.rimmedLine(-6, 2, 7, -2, 1.8, c.bone);
    pen.rimmedEllipse(-3, -20 + 18 * fall, 3.5, 3, c.bone);
}

// A pedestal that takes up to three stones.
void pedestal(Pen& pen, int frame) {
    const Colours& c = colours();
    Box b{0, 0, 7, 7, 18};
    drawBox(pen, b, c.stoneLight, c.stone, c.iron);
    for (int k = 0; k < std::min(frame, 3); ++k)
        pen.rimmedEllipse(-5 + 5 * k, -20 - (k % 2), 2.2, 2, c.red);
}

// The pressure plate: raised on its resting frames, sunk when pressed.
void plate(Pen& pen, int frame) {
    const Colours& c = colours();
    const bool pressed = frame == 2 || frame == 5 || frame == 7 || frame == 9;
    Box b{0, 0, 9, 9, pressed ? 1.0 : 4.0};
    drawBox(pen, b, pressed ? c.iron : c.stoneLight, c.stone, c.iron);
}

// The wall trap: an arrow slit high in the wall, along either axis.
void trapSlit(Pen& pen, int frame) {
    const Colours& c = colours();
    const double dx = frame % 2 ? -6 : 6;
    pen.rimmedLine(-dx, -40 - 3, dx, -40 + 3, 3, c.iron);
    pen.line(-dx * 0.7, -40 - 2, dx * 0.7, -40 + 2, 1.5, c.dark);
}

// ---- books, anvils, the magic circle ----------------------------------------------------

// A book on a lectern: closed or opened, its covers in the colour of its kind.
void lectern(Pen& pen, bool open, std::uint8_t cover) {
    const Colours& c = colours();
    pen.rimmedLine(0, 0, 0, -16, 4, c.woodDark);
    pen.rimmedEllipse(0, 0, 7, 3, c.woodDark);
    const double top[4][2] = {{-10, -16}, {2, -12}, {10, -20}, {-2, -24}};
    pen.rimmedQuad(top, c.wood);
    if (open) {
        pen.rimmedQuad({{-8, -19}, {0, -16.5}, {1, -23}, {-7, -25.5}}, c.bone);
        pen.rimmedQuad({{0, -16.5}, {8, -20}, {7, -26}, {1, -23}}, c.bone);
        for (int k = 0; k < 3; ++k) pen.line(-6, -22 + 1.5 * k, -1, -20.5 + 1.5 * k, 0.8, c.dark);
    } else {
        pen.rimmedQuad({{-5, -18}, {3, -16}, {6, -21}, {-2, -23}}, cover);
        pen.line(-5, -18, -2, -23, 1.2, c.gold);
    }
}

// Three lore books, each closed and then open.
void loreBooks(Pen& pen, int frame) {
    const Colours& c = colours();
    lectern(pen, frame % 2 == 1, frame / 2 == 0 ? c.red : frame / 2 == 1 ? c.leaf : c.woodDark);
}

// A book by a candle: closed on frames 0 and 3, open on the next, spent after, its candle out.
void candleBook(Pen& pen, int frame, std::uint8_t cover) {
    const Colours& c = colours();
    const int step = frame % 3;
    lectern(pen, step != 0, cover);
    if (step == 2)
        pen.rimmedEllipse(6, -30, 1.5, 1.5, c.dark);  // its candle out
    else
        pen.rimmedEllipse(6, -30, 1.5, 1.5, c.gold);
}

void anvil(Pen& pen, bool hellforge, int frame) {
    const Colours& c = colours();
    Box block{0, 0, 7, 6, hellforge ? 12.0 : 8.0};
    drawBox(pen, block, c.woodLight, c.woodDark, c.woodDark);
    const double top = -block.h - 1;
    pen.rimmedQuad({{-12, top - 5}, {12, top - 3}, {8, top + 2}, {-8, top}}, c.iron);
    pen.triangle(12, top - 3, 17, top - 3, 12, top + 0.5, c.iron);
    pen.line(-11, top - 5, 12, top - 3, 1.5, c.stoneLight);
    if (hellforge || frame % 2 == 1) pen.ellipse(2, top - 6, 4, 2, c.gold);
}

// The magic circle: even frames dark, odd frames lit (the waypoint is lit with the hero on it).
void circle(Pen& pen, int frame) {
    const Colours& c = colours();
    const bool lit = frame % 2 == 1;
    pen.ellipse(0, 0, 27, 13.5, c.dark);
    pen.ellipse(0, 0, 25, 12, lit ? c.gold : c.stone);
    pen.ellipse(0, 0, 21, 9.5, c.dark);
    pen.ellipse(0, 0, 19, 8, lit ? c.bone : c.iron);
    pen.ellipse(0, 0, 16, 6.5, c.dark);
    for (int k = 0; k < 5; ++k) {
        const double a0 = 2 * kPi * k / 5, a1 = 2 * kPi * (k + 2) / 5;
        pen.line(15 * std::cos(a0), 6 * std::sin(a0), 15 * std::cos(a1), 6 * std::sin(a1), 1.5,
                 lit ? c.gold : c.stone);
    }
    if (lit) pen.ellipse(0, 0, 4 + frame % 3, 2, c.bone);
}

// ---- figures, keepsakes, stands, the mana orb -------------------------------------------

// A small figure of a person: standing, hanging, kneeling or lying on its back.
void person(Pen& pen, double x, double y, double size, std::uint8_t skin, std::uint8_t cloth,
            bool lying) {
    if (lying) {
        pen.rimmedEllipse(x, y - 3, 10 * size, 3.5 * size, cloth);
        pen.rimmedEllipse(x + 12 * size, y - 5, 3.5 * size, 3.5 * size, skin);
        return;
    }
    pen.rimmedLine(x - 2 * size, y, x - 2 * size, y - 10 * size, 2.5 * size, skin);
    pen.rimmedLine(x + 2 * size, y, x + 2 * size, y - 10 * size, 2.5 * size, skin);
    pen.rimmedEllipse(x, y - 15 * size, 4.5 * size, 6 * size, cloth);
    pen.rimmedEllipse(x, y - 24 * size, 3.5 * size, 3.5 * size, skin);
}

// An altar with a figure laid on it.
void altar(Pen& pen) {
    const Colours& c = colours();
    Box altar{-4, -2, 13, 6, 9};
    drawBox(pen, altar, c.stoneLight, c.stone, c.iron);
    person(pen, -8, -9, 0.8, c.bone, c.red, true);
}

// A headless body, lying one of eight ways, none straight along the frame.
void headlessBody(Pen& pen, int frame) {
    const Colours& c = colours();
    const double a = kPi * frame / 4 + kPi / 8;
    const double ux = 11 * std::cos(a), uy = 5.5 * std::sin(a);
    pen.rimmedLine(-ux, -uy - 2, ux, uy - 2, 7, c.woodDark);
    pen.rimmedLine(ux, uy - 2, ux * 1.25, uy * 1.25 - 2, 3, c.red);
    pen.ellipse(ux * 1.3, uy * 1.3, 4, 2, c.red);
}

// Tortured souls hanging from a post, each look bent another way. The soul's anchor lies near
// its frame's left edge: its post stands `post` right of it.
void tortured(Pen& pen, int frame, double post, std::uint8_t cloth) {
    const Colours& c = colours();
    pen.rimmedLine(post, 0, post, -29, 3, c.woodDark);
    pen.rimmedLine(post - 2, -27, post + 15, -27, 3, c.woodDark);
    pen.rimmedLine(post + 12, -27, post + 12, -23, 1, c.iron);
    person(pen, post + 12 + (frame % 3 - 1), -(frame % 2) * 2, 0.9, c.bone, cloth, false);
}

// A banner on its pole.
void banner(Pen& pen, int frame) {
    const Colours& c = colours();
    pen.rimmedEllipse(-2, 0, 4, 2, c.stone);
    pen.rimmedLine(-2, 0, -2, -46, 2.5, c.woodDark);
    pen.rimmedQuad({{-1, -44}, {15, -40}, {15.0 - frame % 3, -16}, {-1, -20}}, c.red);
    pen.rimmedEllipse(7, -31, 3, 3, c.gold);
}

// A heap of skulls.
void skullHeap(Pen& pen, int frame) {
    const Colours& c = colours();
    for (int k = 0; k < 3 + frame % 3; ++k)
        pen.rimmedEllipse(-7 + 5 * (k % 4), -3 - 5 * (k / 4) - 2 * (k % 2), 3.5, 3.2, c.bone);
}

// A skull on a stake.
void skullStake(Pen& pen, int frame) {
    const Colours& c = colours();
    pen.rimmedLine(0, 0, (frame % 5) - 2, -30, 2.5, c.woodDark);
    pen.rimmedEllipse((frame % 5) - 2, -33, 4.5, 4.5, c.bone);
    pen.ellipse((frame % 5) - 3.5, -33.5, 1.1, 1.3, c.dark);
    pen.ellipse((frame % 5) - 0.5, -33.5, 1.1, 1.3, c.dark);
}

// A stand with what it holds on it until taken: the stone stand's rock or the vile stand's
// staff.
void stand(Pen& pen, int frame, bool rock) {
    const Colours& c = colours();
    pen.rimmedLine(0, 0, 0, -16, 6, c.stone);
    pen.rimmedEllipse(0, -17, 8, 3.5, c.stoneLight);
    if (frame % 2 == 0) {
        if (rock)
            pen.rimmedEllipse(0, -22, 5, 4.5, c.iron);
        else
            pen.rimmedLine(-8, -21, 8, -25, 2.5, c.gold);
    }
}

// A patch of mushrooms; the big dark one is gone once picked.
void mushrooms(Pen& pen, int frame) {
    const Colours& c = colours();
    for (int k = 0; k < 4; ++k) {
        const double x = -9 + 6 * k, y = (k % 2) * 3;
        pen.rimmedLine(x, y, x, y - 5, 2, c.bone);
        pen.rimmedEllipse(x, y - 6, 3.5, 2.2, c.woodLight);
    }
    if (frame == 0) {
        pen.rimmedLine(0, 0, 0, -10, 3, c.bone);
        pen.rimmedEllipse(0, -12, 6, 3.5, c.dark);
    }
}

void jug(Pen& pen) {
    const Colours& c = colours();
    pen.rimmedEllipse(0, -8, 6, 8, c.woodLight);
    pen.rimmedLine(0, -15, 0, -20, 4, c.woodLight);
    pen.ellipse(0, -20, 1.5, 0.8, c.water);
}

// A pod that swells and bursts.
void pod(Pen& pen, int frame, std::uint8_t skin) {
    const Colours& c = colours();
    const double r = 6 + (frame % 4) * 0.8;
    pen.rimmedEllipse(0, -r, r * 0.8, r, skin);
    if (frame % 4 == 3) pen.ellipse(0, -r - 2, r * 0.3, r * 0.5, c.dark);
}

// A lamp on a post.
void lamp(Pen& pen) {
    const Colours& c = colours();
    pen.rimmedLine(0, 0, 0, -34, 3, c.iron);
    pen.rimmedEllipse(0, -37, 4, 4, c.gold);
}

// A tall urn, and the same urn bursting.
void tallUrn(Pen& pen, int frame, bool bursts) {
    const Colours& c = colours();
    if (bursts && frame > 0) {
        pen.ellipse(0, -12, 4 + 3 * frame, 3 + 2 * frame, c.gold);
        pen.rimmedLine(-8, 0, -3, -2, 2.5, c.stone);
        pen.rimmedLine(3, -1, 8, 1, 2.5, c.stone);
        return;
    }
    pen.rimmedEllipse(0, -12, 7, 11, c.stone);
    pen.rimmedEllipse(0, -24, 4, 2, c.stoneLight);
}

// The mana orb on its stand: shattered, resting dim, then charging brighter frame by frame.
void orb(Pen& pen, int frame) {
    const Colours& c = colours();
    pen.rimmedLine(0, 0, 0, -14, 5, c.iron);
    pen.rimmedEllipse(0, 0, 7, 3, c.iron);
    if (frame == 0) {
        pen.rimmedLine(-6, -16, -1, -19, 2, c.stoneLight);
        pen.rimmedLine(1, -18, 6, -15, 2, c.stoneLight);
        return;
    }
    const double charge = (frame - 1) / 8.0;
    pen.rimmedEllipse(0, -22, 7, 7, charge > 0.5 ? c.bone : c.water);
    if (charge > 0)
        for (int k = 0; k < 4; ++k) {
            const double a = kPi / 2 * k + frame;
            pen.line(7 * std::cos(a), -22 + 7 * std::sin(a), (8 + 6 * charge) * std::cos(a),
                     -22 + (8 + 6 * charge) * std::sin(a), 1.2, c.gold);
        }
}

// ---- the object graphics ----------------------------------------------------------------

using Drawing = void (*)(Pen& pen, int frame, int frames);

// A file of object graphics: its name under "objects\", how the kit draws it, the frames the
// file holds (as many as the objects' rules show) and how far down and across the class of
// the objects that show it moves its picture from the anchor.
struct ObjectLook {
    const char* file;
    Drawing draw;
    int frames = 4;
    FramePoint classOffset{0, 0};
};

// Every file the object graphics name, once.
const ObjectLook kObjectLooks[] = {
    {"altboy.cel", [](Pen& p, int, int) { altar(p); }},
    {"angel.cel", [](Pen& p, int f, int) { angel(p, f); }},
    {"armstand.cel", [](Pen& p, int f, int) { rack(p, false, f); }},
    {"banner.cel", [](Pen& p, int f, int) { banner(p, f); }},
    {"barrel.cel", [](Pen& p, int f, int n) { barrel(p, false, f, n); }},
    {"barrelex.cel", [](Pen& p, int f, int n) { barrel(p, true, f, n); }},
    {"bcase.cel", [](Pen& p, int f, int) { bookcase(p, f, 30); }},
    {"bkslbrnt.cel", [](Pen& p, int f, int) { loreBooks(p, f); }, 6},  // closed and open
    {"bkurns.cel", [](Pen& p, int f, int) { urns(p, f); }, 12},        // three looks, each breaking
    {"bloodfnt.cel", [](Pen& p, int f, int) { bloodFountain(p, f); }},
    {"book1.cel", [](Pen& p, int f, int) { candleBook(p, f, colours().red); }, 6},
    {"book2.cel", [](Pen& p, int f, int) { candleBook(p, f, colours().iron); }, 6},
    {"bshelf.cel", [](Pen& p, int f, int) { bookcase(p, f, 26); }},
    {"burncros.cel", [](Pen& p, int f, int) { burningCross(p, f); }},
    {"candlabr.cel", [](Pen& p, int f, int) { candles(p, f); }},
    {"candle.cel", [](Pen& p, int f, int) { candle(p, f); }, 10},  // it shows its ninth frame
    {"candle2.cel", [](Pen& p, int f, int) { candle(p, f); }},
    {"cauldren.cel", [](Pen& p, int f, int) { cauldron(p, f); }},
    // Either facing: closed, open, emptied.
    {"chest1.cel", [](Pen& p, int f, int) { chest(p, 0, f); }, 6},
    {"chest2.cel", [](Pen& p, int f, int) { chest(p, 1, f); }, 6},
    {"chest3.cel", [](Pen& p, int f, int) { chest(p, 2, f); }, 6},
    {"cruxsk1.cel", [](Pen& p, int f, int) { crucified(p, f, false, 0); }},
    {"cruxsk2.cel", [](Pen& p, int f, int) { crucified(p, f, true, 0); }},
    {"cruxsk3.cel", [](Pen& p, int f, int) { crucified(p, f, false, 6); }},
    {"decap.cel", [](Pen& p, int f, int) { headlessBody(p, f); }, 8},  // eight ways it lies
    {"dirtfall.cel", [](Pen& p, int f, int n) { dirtFall(p, f, n); }},
    {"explod1.cel", [](Pen& p, int f, int n) { blast(p, f, n); }},
    {"explod2.cel", [](Pen& p, int f, int n) { blast(p, f, n); }},
    {"firewal1.cel", [](Pen& p, int f, int) { fireWall(p, f); }},
    {"flame1.cel", [](Pen& p, int f, int n) { flameVent(p, f, n); }},
    {"flame3.cel", [](Pen& p, int f, int) { fireWall(p, f); }},
    {"ghost.cel", [](Pen& p, int f, int) { ghost(p, f); }},
    {"goatshrn.cel", [](Pen& p, int f, int) { goatShrine(p, f); }},
    {"l1braz.cel", [](Pen& p, int f, int) { brazier(p, f); }},
    {"l1doors.cel", [](Pen& p, int f, int) { door(p, false, f); }, 4, {0, 5}},
    {"l2doors.cel", [](Pen& p, int f, int) { door(p, false, f); }, 4, {0, 4}},
    {"l3doors.cel", [](Pen& p, int f, int) { door(p, true, f); }, 4, {0, 4}},
    {"lever.cel", [](Pen& p, int f, int) { lever(p, f, true, false); }},
    // The two runs of the shrines' kinds.
    {"lshrineg.cel", [](Pen& p, int f, int) { shrine(p, true, f); }, 22, {0, 16}},
    {"lzstand.cel", [](Pen& p, int f, int) { stand(p, f, false); }},
    {"mcirl.cel", [](Pen& p, int f, int) { circle(p, f); }, 4, {0, 18}},
    {"mfountn.cel", [](Pen& p, int f, int) { pool(p, f, Water::Murky); }},
    {"miniwatr.cel", [](Pen& p, int f, int) { pool(p, f, Water::Clear); }},
    {"mushptch.cel", [](Pen& p, int f, int) { mushrooms(p, f); }},
    {"nude2.cel",
     [](Pen& p, int, int) { person(p, 0, 0, 1.1, colours().stoneLight, colours().stone, false); },
     4,
     {-12, 16}},
    {"pedistl.cel", [](Pen& p, int f, int) { pedestal(p, f); }},
    {"pfountn.cel", [](Pen& p, int f, int) { pool(p, f, Water::Spring); }, 4, {0, 8}},
    {"prsrplt1.cel", [](Pen& p, int f, int) { plate(p, f); }, 10},  // the plate's looks
    {"rockstan.cel", [](Pen& p, int f, int) { stand(p, f, true); }},
    {"rshrineg.cel", [](Pen& p, int f, int) { shrine(p, false, f); }, 22, {0, 16}},
    {"sarc.cel", [](Pen& p, int f, int n) { sarcophagus(p, f, n, false); }},
    {"skulfire.cel", [](Pen& p, int f, int) { skullFire(p, f); }},
    {"skulpile.cel", [](Pen& p, int f, int) { skullHeap(p, f); }},
    {"skulstik.cel", [](Pen& p, int f, int) { skullStake(p, f); }},
    {"switch2.cel", [](Pen& p, int f, int) { lever(p, f, false, false); }},
    {"switch3.cel", [](Pen& p, int f, int) { lever(p, f, false, true); }},
    {"switch4.cel", [](Pen& p, int f, int) { lever(p, f, false, false); }},
    {"tfountn.cel", [](Pen& p, int f, int) { weepingFountain(p, f); }},
    {"tnudem.cel", [](Pen& p, int f, int) { tortured(p, f, -7, colours().woodDark); }},
    {"tnudew.cel", [](Pen& p, int f, int) { tortured(p, f, -7, colours().red); }},
    {"traphole.cel", [](Pen& p, int f, int) { trapSlit(p, f); }},
    {"tsoul.cel", [](Pen& p, int f, int) { tortured(p, f, 3, colours().woodDark); }, 6, {0, 12}},
    {"vapor1.cel", [](Pen& p, int f, int n) { vapour(p, f, n); }},
    {"water.cel", [](Pen& p, int f, int) { pool(p, f, Water::Clear); }},
    {"waterjug.cel", [](Pen& p, int, int) { jug(p); }},
    {"weapstnd.cel", [](Pen& p, int f, int) { rack(p, true, f); }},
    {"wtorch1.cel", [](Pen& p, int f, int) { wallTorch(p, f, -34); }},
    {"wtorch2.cel", [](Pen& p, int f, int) { wallTorch(p, f, -36); }},
    {"wtorch3.cel", [](Pen& p, int f, int) { wallTorch(p, f, -34); }},
    {"wtorch4.cel", [](Pen& p, int f, int) { wallTorch(p, f, -36); }},
    {"l5books.cel", [](Pen& p, int f, int) { bookcase(p, f, 26); }},
    {"l5door.cel", [](Pen& p, int f, int) { door(p, false, f); }},
    {"l5lever.cel", [](Pen& p, int f, int) { lever(p, f, false, false); }},
    {"l5light.cel", [](Pen& p, int, int) { lamp(p); }},
    {"l5sarco.cel", [](Pen& p, int f, int n) { sarcophagus(p, f, n, true); }},
    {"l6pod1.cel", [](Pen& p, int f, int) { pod(p, f, colours().leaf); }},
    {"l6pod2.cel", [](Pen& p, int f, int) { pod(p, f, colours().red); }},
    {"urn.cel", [](Pen& p, int f, int) { tallUrn(p, f, false); }},
    {"urnexpld.cel", [](Pen& p, int f, int) { tallUrn(p, f, true); }},
    {"tesla.cel", [](Pen& p, int f, int) { orb(p, f); }, 10},  // the orb's charge
    {"hfanv.cel", [](Pen& p, int f, int) { anvil(p, true, f); }},
    {"boy.cel",
     [](Pen& p, int, int) { person(p, 0, 0, 0.6, colours().stoneLight, colours().wood, false); }},
    {"craftanv.cel", [](Pen& p, int f, int) { anvil(p, false, f); }},
};

// The look of the file an object graphic id reads.
const ObjectLook& lookOf(int id) {
    const char* file = objectgfx::objectRow(id).name;
    for (const ObjectLook& look : kObjectLooks)
        if (std::strcmp(look.file, file) == 0) return look;
    throw std::logic_error(std::string("the kit draws no objects\\") + file);
}

// The first id reading the same file: ids that share a file share its figure.
int fileId(int id) {
    for (int k = 0; k < id; ++k)
        if (std::strcmp(objectgfx::objectRow(k).name, objectgfx::objectRow(id).name) == 0) return k;
    return id;
}

}  // namespace
}  // namespace kitobjects

int objectFrameCount(int id) {
    return kitobjects::lookOf(id).frames;
}

FrameSize objectFrameSize(int id) {
    return {64, id == objectgfx::kForcedSizeId ? 160 : 64};
}

FramePoint objectBase(int id) {
    const objectgfx::ObjectRow& row = objectgfx::objectRow(id);
    const int height = id == objectgfx::kForcedSizeId ? objectgfx::kForcedHeight : 64;
    const FramePoint offset = kitobjects::lookOf(id).classOffset;
    return {32 + row.adjustX - offset.x, height - 12 + row.adjustY - offset.y};
}

encoders::IndexedImage objectFigure(int id, int frame) {
    const int first = kitobjects::fileId(id);
    const kitobjects::ObjectLook& look = kitobjects::lookOf(first);
    const FrameSize size = objectFrameSize(first);
    const FramePoint base = objectBase(first);
    encoders::IndexedImage image(size.width, size.height);
    kitobjects::Pen pen(image, base.x, base.y);
    look.draw(pen, frame, look.frames);
    return image;
}

}  // namespace datakit
