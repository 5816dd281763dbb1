// Drawing the monster figures from a look per kind: a build, a head, what the figure holds, its
// size and breadth, and a colour of its own; every part has a dark rim so that the figure reads
// on any floor, and the space around it stays clear.
#include "KitMonsters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>

#include "KitEntities.h"
#include "KitInterface.h"
#include "KitPainter.h"
#include "KitPictures.h"
#include "world/assets/MonsterGraphicsTable.h"

namespace datakit {
namespace kitmonsters {
namespace {

namespace mg = monstergfx;
using encoders::IndexedImage;

// Not every build paints every head: a heap looks only for Flame, and None on two legs puts the
// eyes on a larger body instead.
enum class Head { Round, Horned, Skull, Crowned, Hood, Flame, Beak, Helm, None };
enum class Held { Nothing, Blade, Axe, Bow, Staff, Spear, Mace, Claws };

// Proportions that stay the same in every frame. Size scales the whole figure through the pen,
// while girth is applied by each build to chosen widths, so a broad figure is not taller.
struct Look {
    MonsterBuild build;
    Head head;
    Held held;
    double size;   // 1 is a man's height
    double girth;  // 1 is a man's breadth
};

using B = MonsterBuild;
// By kind; the warrior's row (37) reads the hero's files and is never drawn here.
const Look kLooks[mg::kKindCount] = {
    {B::Heap, Head::None, Held::Nothing, 1.0, 1.1},        // 0
    {B::Coils, Head::Beak, Held::Nothing, 1.15, 1.2},      // 1
    {B::TwoLegs, Head::Horned, Held::Claws, 1.25, 1.3},    // 2
    {B::Wings, Head::Round, Held::Nothing, 0.85, 0.8},     // 3
    {B::TwoLegs, Head::Horned, Held::Claws, 0.95, 1.4},    // 4
    {B::TwoLegs, Head::Skull, Held::Claws, 1.1, 1.1},      // 5
    {B::TwoLegs, Head::Horned, Held::Staff, 1.3, 1.2},     // 6
    {B::TwoLegs, Head::Round, Held::Blade, 1.0, 1.0},      // 7
    {B::TwoLegs, Head::Round, Held::Spear, 0.8, 0.9},      // 8
    {B::TwoLegs, Head::Round, Held::Blade, 0.8, 0.9},      // 9
    {B::TwoLegs, Head::Flame, Held::Nothing, 1.0, 1.0},    // 10
    {B::Wings, Head::Horned, Held::Claws, 1.1, 1.1},       // 11
    {B::TwoLegs, Head::Horned, Held::Bow, 1.0, 1.0},       // 12
    {B::TwoLegs, Head::Horned, Held::Mace, 1.2, 1.2},      // 13
    {B::TwoLegs, Head::Horned, Held::Mace, 1.0, 1.0},      // 14
    {B::TwoLegs, Head::None, Held::Nothing, 1.05, 1.25},   // 15
    {B::TwoLegs, Head::Helm, Held::Blade, 1.1, 1.15},      // 16
    {B::TwoLegs, Head::Hood, Held::Staff, 1.0, 0.9},       // 17
    {B::TwoLegs, Head::Hood, Held::Staff, 1.15, 1.05},     // 18
    {B::Heap, Head::Flame, Held::Nothing, 1.1, 1.3},       // 19
    {B::TwoLegs, Head::Round, Held::Axe, 1.1, 1.5},        // 20
    {B::FourLegs, Head::Horned, Held::Nothing, 1.2, 1.2},  // 21
    {B::FourLegs, Head::Beak, Held::Nothing, 0.9, 0.9},    // 22
    {B::TwoLegs, Head::Skull, Held::Axe, 1.0, 0.8},        // 23
    {B::TwoLegs, Head::Skull, Held::Bow, 1.0, 0.8},        // 24
    {B::TwoLegs, Head::Skull, Held::Blade, 1.0, 0.8},      // 25
    {B::TwoLegs, Head::Crowned, Held::Blade, 1.25, 1.0},   // 26
    {B::Coils, Head::Round, Held::Nothing, 1.0, 1.0},      // 27
    {B::TwoLegs, Head::Hood, Held::Claws, 0.95, 0.8},      // 28
    {B::TwoLegs, Head::Hood, Held::Blade, 0.95, 0.8},      // 29
    {B::TwoLegs, Head::Round, Held::Mace, 1.3, 1.5},       // 30
    {B::TwoLegs, Head::Beak, Held::Claws, 1.2, 0.7},       // 31
    {B::Wings, Head::Round, Held::Staff, 1.1, 1.0},        // 32
    {B::TwoLegs, Head::Hood, Held::Spear, 1.05, 0.9},      // 33
    {B::TwoLegs, Head::Hood, Held::Staff, 1.2, 0.7},       // 34
    {B::TwoLegs, Head::Round, Held::Claws, 1.0, 1.0},      // 35
    {B::Coils, Head::Round, Held::Nothing, 1.0, 1.0},      // 36
    {B::TwoLegs, Head::Round, Held::Blade, 1.0, 1.0},      // 37
    {B::TwoLegs, Head::Horned, Held::Claws, 1.25, 1.3},    // 38
};

// The first kind reading the same files: kinds that share files share their look and colour.
int fileKind(int kind) {
    // The search runs upward and stops at the first match, so the result is never above the given
    // kind. The colour table relies on this, since it copies from an entry that must already be
    // filled.
    for (int k = 0; k < kind; ++k) {
        if (std::strcmp(mg::kindRow(k).folder, mg::kindRow(kind).folder) == 0 &&
            std::strcmp(mg::kindRow(k).filePattern, mg::kindRow(kind).filePattern) == 0)
            return k;
    }
    return kind;
}

// The kinds' body colours: hues spread round the wheel, each from the next of three bands of
// indexes (so that in the dungeon's grey palettes neighbouring kinds differ in brightness too),
// no two kinds with files of their own on one index.
const std::array<std::uint8_t, mg::kKindCount>& bodyColours() {
    // Built once, on first use, in kind order. The order matters: adding a kind with files of its
    // own in the middle shifts the ordinal, and so the colour, of the kinds after it.
    static const std::array<std::uint8_t, mg::kKindCount> colours = [] {
        static const int kBands[3][2] = {{64, 110}, {120, 165}, {166, 199}};
        std::array<std::uint8_t, mg::kKindCount> out{};
        std::set<int> used;
        int ordinal = 0;
        for (int kind = 0; kind < mg::kKindCount; ++kind) {
            // A kind that shares files takes the finished colour of the first one and does not
            // advance the ordinal, so the sequence of hues and bands has no gaps.
            if (fileKind(kind) != kind) {
                out[std::size_t(kind)] = out[std::size_t(fileKind(kind))];
                continue;
            }
            // Steps of 137.508 degrees keep successive hues far apart: ordinals 0 to 3 ask for 0,
            // 137.5, 275 and 412.5, the last only 52.5 degrees past the first.
            const Rgb want = hsv(ordinal * 137.508, 0.75 / 0.95, 0.95);
            const int* band = kBands[ordinal % 3];
            // The smallest band has 34 indexes and a band serves every third ordinal, so the 39
            // kinds take at most 13 from each and a free index is found each time. Many more kinds
            // could leave best at -1, which the cast would turn into 255.
            int best = -1;
            long bestDistance = 0;
            for (int i = band[0]; i <= band[1]; ++i) {
                if (used.count(i)) continue;
                const std::array<std::uint8_t, 3> c = townPaletteColour(i);
                long d = 0;
                for (int k = 0; k < 3; ++k)
                    d += long(c[std::size_t(k)] - want[std::size_t(k)]) *
                         long(c[std::size_t(k)] - want[std::size_t(k)]);
                // A tie keeps the lower index, so the choice is the same on every run.
                if (best < 0 || d < bestDistance) {
                    best = i;
                    bestDistance = d;
                }
            }
            used.insert(best);
            out[std::size_t(kind)] = static_cast<std::uint8_t>(best);
            ++ordinal;
        }
        return out;
    }();
    return colours;
}

// Palette indexes shared by all figures; only the body colour differs from kind to kind.
struct Palette {
    std::uint8_t dark, limb, bone, eye, steel, wood, gold;
};

// Bands clear of the cycled entries (1..31), the dungeon tiles' own (200..205) and the hero's
// arrow (241..255).
const Palette& palette() {
    // Chosen once against the town palette and then kept, so the same indexes serve on every
    // level, whatever colours that level's palette gives them.
    static const Palette p = {
        townIndexNear(15, 15, 15, 32, 43),      townIndexNear(70, 55, 45, 44, 63),
        townIndexNear(230, 220, 190, 230, 240), townIndexNear(255, 230, 60, 206, 229),
        townIndexNear(150, 170, 190, 206, 229), townIndexNear(140, 90, 40, 44, 63),
        townIndexNear(230, 180, 30, 111, 119),
    };
    return p;
}

// A pose of the figure in one frame.
struct Pose {
    double gx, gy;  // the way it faces, a unit step on the screen
    double swing;   // legs and wings, -1..1
    double bob;     // pixels up (negative) or down
    double strike;  // 0..1: how far the striking arm reaches out
    double raise;   // 0..1: both arms raised (a spell)
    double recoil;  // pixels back against the way it faces
    double fall;    // 0..1: lying down
    // The raw frame number, for motions with their own rhythm: flames flicker by it and coils wave
    // by it.
    int frame;
};

// Turns a mode and a frame into amounts of movement that the builds then apply to their own limbs.
// Fields a mode does not set stay zero, which means at rest.
Pose poseOf(int column, int direction, int frame, int frames) {
    Pose p{};
    // The mask wraps the direction to 0..7, and dividing by the length makes diagonal steps as
    // long as straight ones, so reaches do not depend on the way faced.
    const std::array<int, 2>& step = kGroundSteps[std::size_t(direction & 7)];
    const double length = std::hypot(step[0], step[1]);
    p.gx = step[0] / length;
    p.gy = step[1] / length;
    p.frame = frame;
    // Divides by the frame count, so a looping mode runs from its last frame into its first
    // without showing one pose twice: frame 2 of 8 is a quarter turn, where the sine is 1.
    const double phase = 2 * kPi * frame / std::max(1, frames);
    // Divides by one less than the count, so the last frame reaches exactly 1. Of 9 frames, frame
    // 4 gives 0.5, the peak of a strike, and frames 0 and 8 are at rest. A single frame counts as
    // the end, which leaves a dead figure lying down.
    const double once = frames > 1 ? double(frame) / (frames - 1) : 1.0;  // 0..1 through it
    switch (column) {
        case mg::Walk:
            p.swing = std::sin(phase);
            // The body rises with either stride, so it bobs twice in each walking cycle.
            p.bob = -1.5 * std::abs(p.swing);
            break;
        case mg::Attack:
            p.strike = std::sin(kPi * once);
            p.swing = 0.3 * p.strike;
            break;
        case mg::Special:
            p.raise = std::sin(kPi * once);
            break;
        case mg::Hit:
            p.recoil = 4 * std::sin(kPi * once);
            break;
        case mg::Death:
            p.fall = once;
            // Unlike the strike and the recoil this does not come back: the last frame stays down.
            break;
        default:  // standing breathes, and hovering wings beat
            p.swing = 0.6 * std::sin(phase);
            p.bob = -0.5 + 0.5 * std::cos(phase);
            break;
    }
    return p;
}

using Pen = FigurePen;

// Painting relative to the feet, scaled, and squashed down onto the ground as the figure falls;
// its rim grows with the figure.
Pen penFor(IndexedImage& image, double feetX, double feetY, double scale, const Pose& pose) {
    // Recoil moves the feet themselves, so the whole figure shifts against its facing. The
    // vertical part is halved because depth on the ground looks shorter on the screen.
    Pen pen(image, feetX - pose.recoil * pose.gx * scale,
            feetY - pose.recoil * pose.gy * 0.5 * scale, scale,
            Rim{palette().dark, 1.3, 2.2, true});
    // A fully fallen figure is 1.35 times as wide and 0.3 times as tall as a standing one. Since
    // this works on the pen, no build needs drawing code for lying down.
    pen.stretch(1 + 0.35 * pose.fall, 1 - 0.7 * pose.fall);
    return pen;
}

// Holds references to the caller's pen and pose, so it must not outlive the draw call that makes
// it.
struct Figure {
    Pen& pen;
    const Look& look;
    const Pose& pose;
    std::uint8_t body;
};

// Two glowing eyes on a head at (x, y) of radius r, looking the way the figure faces; a figure
// facing up the screen shows the back of its head.
void eyes(Figure& f, double x, double y, double r, std::uint8_t colour) {
    if (f.pose.gy < -0.5) return;
    // The facing turned by a quarter. Facing down the screen gives (-1, 0), so the eyes sit side
    // by side; facing sideways gives no horizontal part, so they move close together.
    const double px = -f.pose.gy, py = f.pose.gx;  // across the face
    const double ex = x + 0.55 * r * f.pose.gx, ey = y + 0.35 * r * f.pose.gy;
    for (int side = -1; side <= 1; side += 2) {
        // With r = 5.5 each eye stands 2.09 from the middle when seen from the front and 0.84 from
        // the side. It never reaches zero, so a profile still shows two eyes.
        const double spread = 0.38 * r * (0.4 + 0.6 * std::abs(px));
        // The sign of px ties the horizontal offset to the vertical one, so the pair tilts along
        // the line across the face and not against it.
        f.pen.ellipse(ex + side * spread * (px < 0 ? -1 : 1), ey + side * 0.3 * py, 1.3, 1.3,
                      colour);
    }
}

// Paints in layers, so order matters: horns, beak and plume go down before the skull that hides
// their roots, and eyes come last.
void head(Figure& f, double x, double y, double r) {
    const Palette& c = palette();
    Pen& pen = f.pen;
    switch (f.look.head) {
        case Head::None:
            return;
        case Head::Round:
            pen.rimmedEllipse(x, y, r, r, f.body);
            return eyes(f, x, y, r, c.eye);
        case Head::Horned:
            for (int side = -1; side <= 1; side += 2)
                pen.rimmedLine(x + side * 0.6 * r, y - 0.6 * r, x + side * 1.5 * r, y - 1.7 * r,
                               2.4, c.bone);
            pen.rimmedEllipse(x, y, r, r, f.body);
            return eyes(f, x, y, r, c.eye);
        case Head::Skull:
            // Bone takes the place of the body colour here, so the eyes must be dark to show, and
            // the kind's own colour is left to the body.
            pen.rimmedEllipse(x, y, r, r * 1.05, c.bone);
            return eyes(f, x, y, r, c.dark);
        case Head::Crowned:
            pen.rimmedEllipse(x, y, r, r * 1.05, c.bone);
            pen.line(x - r, y - 0.8 * r, x + r, y - 0.8 * r, 2.5, c.gold);
            for (int k = -1; k <= 1; ++k)
                pen.triangle(x + k * 0.7 * r - 1.8, y - 0.8 * r, x + k * 0.7 * r + 1.8, y - 0.8 * r,
                             x + k * 0.7 * r, y - 1.9 * r, c.gold);
            return eyes(f, x, y, r, c.eye);
        case Head::Hood:
            // A plain triangle has no rim, so a larger dark one is painted first and shows as an
            // outline round the coloured one.
            pen.triangle(x - r - 2.2, y + r + 1.2, x + r + 2.2, y + r + 1.2, x, y - 2 * r - 2.5,
                         c.dark);
            pen.triangle(x - r, y + r, x + r, y + r, x, y - 2 * r, f.body);
            // The same limit as in eyes(), so a hood seen from behind is plain cloth with neither
            // face opening nor eyes.
            if (f.pose.gy >= -0.5)
                pen.ellipse(x + 0.3 * r * f.pose.gx, y, 0.6 * r, 0.6 * r, c.dark);
            return eyes(f, x, y, r * 0.8, c.eye);
        case Head::Flame: {
            // Runs through -1, 0 and 1 with the frame number, moving only the tips of the flames
            // while their bases stay on the head.
            const double flicker = (f.pose.frame % 3) - 1.0;
            for (int k = -1; k <= 1; ++k)
                pen.triangle(x + k * 0.8 * r - 2.5, y - 0.3 * r, x + k * 0.8 * r + 2.5, y - 0.3 * r,
                             x + k * 0.8 * r + flicker, y - (k == 0 ? 2.4 : 1.8) * r, c.gold);
            pen.rimmedEllipse(x, y, r, r, c.eye);
            return eyes(f, x, y, r, c.dark);
        }
        case Head::Beak: {
            // The tip follows the facing and hangs 0.4 r lower: at r = 5.5, facing right, it lies
            // 12.1 across and 2.2 down from the head's centre.
            const double tipX = x + 2.2 * r * f.pose.gx, tipY = y + 1.3 * r * f.pose.gy + 0.4 * r;
            const double px = -f.pose.gy * 0.6 * r, py = f.pose.gx * 0.6 * r;
            pen.triangle(x + px, y + py, x - px, y - py, tipX, tipY, c.dark);
            pen.triangle(x + 0.7 * px, y + 0.7 * py, x - 0.7 * px, y - 0.7 * py, tipX, tipY,
                         c.bone);
            pen.rimmedEllipse(x, y, r, r, f.body);
            return eyes(f, x, y, r, c.eye);
        }
        case Head::Helm:
            // The plume leans away from the facing, and the helmet painted next covers its root.
            pen.line(x, y - r, x - 0.8 * r * f.pose.gx, y - 2 * r, 2.5, c.gold);
            pen.rimmedEllipse(x, y, r, r * 1.1, c.steel);
            // A helmet shows a dark slit in place of eyes, under the same facing limit.
            if (f.pose.gy >= -0.5) {
                const double vx = x + 0.4 * r * f.pose.gx, vy = y + 0.35 * r * f.pose.gy;
                pen.line(vx - 0.6 * r, vy, vx + 0.6 * r, vy, 1.6, c.dark);
            }
            return;
    }
}

// What the figure holds, in the hand at (hx, hy); the other hand is at (ox, oy).
void held(Figure& f, double hx, double hy, double ox, double oy) {
    const Palette& c = palette();
    Pen& pen = f.pen;
    const double gx = f.pose.gx, gy = f.pose.gy;
    switch (f.look.held) {
        case Held::Nothing:
            return;
        case Held::Blade:
            pen.rimmedLine(hx, hy, hx + 5 + 4 * f.pose.strike * gx, hy - 19, 2.4, c.steel);
            pen.line(hx - 3.5, hy - 3, hx + 3.5, hy - 2, 2, c.dark);
            return;
        case Held::Axe:
            pen.rimmedLine(hx, hy + 4, hx + 3, hy - 18, 2.2, c.wood);
            pen.triangle(hx + 2, hy - 19, hx + 10, hy - 23, hx + 10, hy - 11, c.dark);
            pen.triangle(hx + 3, hy - 18, hx + 9, hy - 21, hx + 9, hy - 13, c.steel);
            return;
        case Held::Bow:
            for (int k = 0; k < 12; ++k) {
                // Twelve short lines from -90 to 90 degrees make half an ellipse bulging left of
                // the other hand. Its ends lie 13 above and below that hand, just where the two
                // halves of the string begin.
                const double a0 = kPi * (k / 12.0 - 0.5), a1 = kPi * ((k + 1) / 12.0 - 0.5);
                pen.line(ox - 6 * std::cos(a0), oy + 13 * std::sin(a0), ox - 6 * std::cos(a1),
                         oy + 13 * std::sin(a1), 2.4, c.wood);
            }
            // The string's middle is pulled up to 5 to the right as the strike grows and is
            // straight at rest.
            pen.line(ox, oy - 13, ox + 5 * f.pose.strike, oy, 1, c.bone);
            pen.line(ox + 5 * f.pose.strike, oy, ox, oy + 13, 1, c.bone);
            return;
        case Held::Staff:
            pen.rimmedLine(hx - 1, hy + 12, hx + 2, hy - 26, 2.2, c.wood);
            pen.rimmedEllipse(hx + 2, hy - 28, 2.8, 2.8, c.eye);
            return;
        case Held::Spear: {
            const double reach = 4 + 8 * f.pose.strike;
            const double tipX = hx + reach * gx + 4, tipY = hy - 20 + reach * gy * 0.5;
            pen.rimmedLine(hx - 2 - 2 * gx, hy + 10, tipX, tipY, 2, c.wood);
            pen.triangle(tipX - 2.5, tipY + 2, tipX + 2.5, tipY + 2, tipX + 0.6 * gx, tipY - 6,
                         c.steel);
            return;
        }
        case Held::Mace:
            pen.rimmedLine(hx, hy + 2, hx + 4, hy - 14, 2.2, c.wood);
            pen.rimmedEllipse(hx + 4, hy - 16, 3.6, 3.6, c.steel);
            return;
        case Held::Claws:
            for (double x : {hx, ox}) {
                // Comparing doubles exactly works here because x is an unchanged copy of one of
                // the two values.
                const double y = x == hx ? hy : oy;
                for (int k = -1; k <= 1; ++k) pen.line(x, y, x + 2 * k, y + 4, 1.2, c.bone);
            }
            return;
    }
}

// Coordinates start between the feet with up negative. The shadow is painted first and the held
// thing last, so each part covers those behind it.
void twoLegs(Figure& f) {
    const Palette& c = palette();
    Pen& pen = f.pen;
    const Pose& p = f.pose;
    const double g = f.look.girth, b = p.bob;
    const bool bulky = f.look.head == Head::None;  // a body with no head stands taller
    pen.ellipse(0, 0, 12 * g, 4, c.dark);
    for (int side = -1; side <= 1; side += 2) {
        const double hipX = 4 * g * side, hipY = -12 + b;
        // The legs move in opposite ways: at a swing of 1 one foot is 6 ahead and the other 6
        // behind.
        const double reach = 6 * p.swing * side;
        // Only one foot leaves the ground at a time: the cosine changes sign at a swing of 0.5,
        // which hands the lift from one side to the other, and the last factor keeps both feet
        // down when standing.
        const double lift = 2.5 * std::max(0.0, std::cos(kPi * p.swing) * side) * std::abs(p.swing);
        // The hip carries the bob but the foot does not, so feet stay on the ground while the body
        // rises. Limb width stops growing at a girth of 1.3.
        pen.rimmedLine(hipX, hipY, hipX + reach * p.gx, -1 + reach * p.gy * 0.5 - lift,
                       4.0 * std::min(1.3, g), c.limb);
    }
    const double bodyY = (bulky ? -24 : -22) + b, rx = 8 * g, ry = bulky ? 13 : 10;
    // The arms: the right one strikes the way the figure faces, both rise for a spell.
    const double shoulderY = bodyY - ry * 0.55;
    // The negative sign makes each arm swing against the leg on its own side.
    const double swing = -4 * p.swing;
    double hx = rx + 3 + swing * p.gx, hy = bodyY + 6 + swing * p.gy * 0.5;
    double ox = -rx - 3 - swing * p.gx, oy = bodyY + 6 - swing * p.gy * 0.5;
    hx += p.strike * 9 * p.gx;
    // The striking hand also rises by 6, so facing down the screen it ends 1.5 higher, not lower:
    // 4.5 down less 6 up.
    hy += p.strike * (9 * p.gy * 0.5 - 6);
    if (f.look.held == Held::Claws && f.look.head == Head::Round) {  // arms held out in front
        hx += 4 * p.gx, ox += 4 * p.gx, hy -= 4, oy -= 4;
    }
    hy -= 12 * p.raise, oy -= 12 * p.raise;
    const double armWidth = 3.2 * std::min(1.3, g);
    // The arms are painted twice. This pass lays the rims, the body then covers their inner ends,
    // and the plain second pass brings the arms back to the front without a dark line across the
    // body.
    pen.rimmedLine(-rx + 1, shoulderY, ox, oy, armWidth, c.limb);
    pen.rimmedLine(rx - 1, shoulderY, hx, hy, armWidth, c.limb);
    pen.rimmedEllipse(0, bodyY, rx, ry, f.body);
    if (bulky) {
        eyes(f, 0, bodyY - ry * 0.5, rx * 0.8, c.eye);
    } else {
        head(f, 0, bodyY - ry - 5, 5.5);
    }
    pen.line(-rx + 1, shoulderY, ox, oy, armWidth, c.limb);
    pen.line(rx - 1, shoulderY, hx, hy, armWidth, c.limb);
    held(f, hx, hy, ox, oy);
}

// The body lies along the facing, so the legs, the trunk and the head are all placed from the one
// unit vector and no direction needs a drawing of its own.
void fourLegs(Figure& f) {
    const Palette& c = palette();
    Pen& pen = f.pen;
    const Pose& p = f.pose;
    const double g = f.look.girth, length = 10, height = -13 + p.bob;
    const double ux = p.gx, uy = p.gy;
    pen.ellipse(0, 0, 14 * g, 4.5, c.dark);
    for (int end = -1; end <= 1; end += 2) {
        for (int side = -1; side <= 1; side += 2) {
            // Legs stand 7 before or behind the middle along the facing and 3 to either side of
            // it, using the facing and its quarter turn as axes.
            const double ax = 0.7 * length * end * ux - 3 * side * uy;
            const double ay = 0.7 * length * end * uy + 3 * side * ux;
            // The product of side and end is equal for diagonally opposite legs, so those pairs
            // step together, as in a trot.
            const double reach = 4 * p.swing * side * end;
            pen.rimmedLine(ax, ay + height + 4, ax + reach * ux, ay + reach * uy * 0.5, 3.4,
                           c.limb);
        }
    }
    const double fx = length * ux, fy = length * uy + height;
    // The trunk is one very thick line. The dark line beneath is 2.6 wider, which leaves a rim of
    // 1.3 along each side.
    pen.line(-length * ux, -length * uy + height, fx, fy, 14 * g + 2.6, c.dark);
    pen.line(-length * ux, -length * uy + height, fx, fy, 14 * g, f.body);
    const double reach = 6 + 5 * p.strike;
    head(f, fx + reach * ux, fy + reach * uy * 0.5 - 3, 5.5 * g);
}

// The body hangs about 20 above the feet point while the shadow stays on the ground, and that gap
// is what makes it seem to fly. Kinds smaller than a man get a slighter body and head.
void wings(Figure& f) {
    const Palette& c = palette();
    Pen& pen = f.pen;
    const Pose& p = f.pose;
    const double g = f.look.girth, y = -20 + 2 * p.swing + p.bob, small = f.look.size < 1;
    const double rx = (small ? 6 : 7) * g, ry = small ? 7 : 10;
    pen.ellipse(0, 0, 9 * g, 3, c.dark);
    // Wing tips travel 9 either way, from 17 above the body's centre to 1 below it, while the wing
    // roots stay fixed to the body.
    const double flap = 9 * p.swing;
    for (int side = -1; side <= 1; side += 2) {
        const double sx = side * rx * 0.6, sy = y - ry * 0.4;
        const double tipX = side * (rx + 15), tipY = y - 8 + flap;
        pen.triangle(sx, sy - 2, tipX + side * 1.5, tipY - 1.5, side * (rx + 7), y + 8, c.dark);
        pen.triangle(sx, sy, tipX, tipY, side * (rx + 6), y + 6.5, c.limb);
    }
    pen.rimmedEllipse(0, y, rx, ry, f.body);
    // Only this hand takes part in a strike; a spell raises both by 8.
    const double hx = rx + 2 + 7 * p.strike * p.gx, hy = y + 3 + p.strike * 4 * p.gy - 8 * p.raise;
    if (f.look.held != Held::Nothing) held(f, hx, hy, -rx - 2, y + 3 - 8 * p.raise);
    head(f, 0, y - ry - 4, small ? 4.5 : 5.5);
}

void heap(Figure& f) {
    const Palette& c = palette();
    Pen& pen = f.pen;
    const Pose& p = f.pose;
    // It creeps by stretching and gathering itself the way it goes.
    const double g = f.look.girth, pulse = 0.12 * p.swing + 0.05 * p.bob;
    const double cx = 3 * p.strike * p.gx + 2 * p.swing * p.gx;
    const double cy = -11 + 2 * p.strike * p.gy + p.swing * p.gy;
    pen.ellipse(0, 0, 15 * g, 4.5, c.dark);
    // Painted before the body, so the lunging arm seems to grow out of it, and a very short arm
    // near the end of the strike is hidden.
    if (p.strike > 0)
        pen.rimmedLine(cx, cy + 4, cx + 16 * p.strike * p.gx, cy + 4 + 8 * p.strike * p.gy, 5,
                       f.body);
    // A spell flattens the heap by up to 4, since it has no arms to raise.
    pen.rimmedEllipse(cx, cy, 13 * g * (1 + pulse), 12 * (1 - pulse) - 4 * p.raise, f.body);
    pen.ellipse(cx - 4 * g, cy - 5, 3, 2, c.bone);  // its sheen
    if (f.look.head == Head::Flame) {
        const double flicker = (p.frame % 3) - 1.0;
        for (int k = -1; k <= 1; ++k)
            pen.triangle(cx + 5 * k - 3, cy - 8, cx + 5 * k + 3, cy - 8, cx + 5 * k + flicker,
                         cy - (k == 0 ? 22 : 17), c.gold);
    }
    eyes(f, cx, cy - 2, 9, c.eye);
}

// Built from tail to head: trailing segments, the upright coil, the neck and last the head, each
// painted over the one before.
void coils(Figure& f) {
    const Palette& c = palette();
    Pen& pen = f.pen;
    const Pose& p = f.pose;
    const double g = f.look.girth, ux = p.gx, uy = p.gy;
    const double px = -uy, py = ux;  // across the body
    pen.ellipse(-4.5 * ux, -4.5 * uy * 0.5, 15 * g, 6, c.dark);
    // Counts down so that the thin tail is painted first and each segment nearer the body overlaps
    // the one behind it.
    for (int k = 5; k >= 1; --k) {
        // Each segment is one radian out of step with the next, so the wave travels along the
        // body, and it repeats every 8 frames whatever the mode's length. It dies away as the
        // figure falls.
        const double wave = 3 * std::sin(2 * kPi * p.frame / 8.0 + k) * (1 - p.fall);
        const double x = -4.5 * k * ux + wave * px, y = -4.5 * k * uy * 0.5 + wave * py * 0.5 - 3;
        pen.rimmedEllipse(x, y, (5.2 - 0.5 * k) * g, (4.6 - 0.4 * k) * g, f.body);
    }
    // The coil it rears from, over its cell's centre.
    pen.rimmedEllipse(0, -13, 5.5 * g, 10.5, f.body);
    const double rise = f.look.head == Head::Beak ? 24 : 20;
    // The head leans 3 ahead at rest and darts to 11 at the peak of a strike; the neck is drawn to
    // wherever it ends up.
    const double reach = 3 + 8 * p.strike;
    const double hx = reach * ux, hy = -rise + reach * uy * 0.5 + p.bob;
    pen.rimmedLine(0, -3, hx, hy + 4, 6.5 * g, f.body);
    head(f, hx, hy, 5.5 * g);
}

void draw(IndexedImage& image, int kind, double feetX, double feetY, double scale,
          const Pose& pose) {
    // The look goes through fileKind so that sharing kinds are drawn alike, whatever their own row
    // says. The colour table below is indexed directly because it already holds the shared
    // colours.
    const Look& look = kLooks[fileKind(kind)];
    Pen pen = penFor(image, feetX, feetY, scale * look.size, pose);
    Figure f{pen, look, pose, bodyColours()[std::size_t(kind)]};
    switch (look.build) {
        case MonsterBuild::TwoLegs:
            return twoLegs(f);
        case MonsterBuild::FourLegs:
            return fourLegs(f);
        case MonsterBuild::Wings:
            return wings(f);
        case MonsterBuild::Heap:
            return heap(f);
        case MonsterBuild::Coils:
            return coils(f);
    }
}

// At least one, so a mode without frames still gives a pose and later divisions by the count are
// never by zero.
int framesOf(int kind, int column) {
    return std::max<int>(1, mg::kindRow(kind).framesPerDirection[column]);
}

bool hasMode(int kind, int column) {
    return (mg::modeFlags(kind) & mg::codeOfColumn(column)) != 0;
}

// How far the kind's figure reaches from its feet at full size in any frame of a mode: left,
// right, up, down.
std::array<double, 4> reachOf(int kind, int column) {
    // Feet in the middle of a canvas this large leave about 100 pixels each way. A figure reaching
    // further could not be measured properly, so larger looks need a larger canvas.
    constexpr int kSide = 200, kFeet = 100;
    std::array<double, 4> reach{};
    const int frames = framesOf(kind, column);
    for (int direction = 0; direction < 8; ++direction) {
        for (int frame = 0; frame < frames; ++frame) {
            IndexedImage image(kSide, kSide);
            draw(image, kind, kFeet, kFeet, 1.0, poseOf(column, direction, frame, frames));
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    if (image.at(x, y) == encoders::kTransparentPixel) continue;
                    // The added 1 counts the pixel itself: with the feet at 100, a pixel at 90
                    // gives a reach of 11 to the left.
                    reach[0] = std::max(reach[0], kFeet - x + 1.0);
                    reach[1] = std::max(reach[1], x - kFeet + 1.0);
                    reach[2] = std::max(reach[2], kFeet - y + 1.0);
                    reach[3] = std::max(reach[3], y - kFeet + 1.0);
                }
            }
        }
    }
    return reach;
}

// The largest size at which every frame of the mode keeps a pixel of clear space around the
// figure.
double fitOf(int kind, int column) {
    // Measures the figure at full size by painting it, then shrinks it to the tightest of the four
    // sides. One measurement is enough because the rim scales along with the figure.
    const std::array<double, 4> reach = reachOf(kind, column);
    const FrameSize size = monsterFrameSize(kind, column);
    const FramePoint feet = monsterFeet(kind, column);
    // For a 96 by 128 frame with feet at (48, 116) the room is 47 left, 46 right, 115 up and 10
    // down. A reach of 50 to the right would then give 46 / 50 = 0.92.
    const double room[4] = {double(feet.x - 1), double(size.width - 2 - feet.x), double(feet.y - 1),
                            double(size.height - 2 - feet.y)};
    double scale = 1.0;
    for (std::size_t k = 0; k < 4; ++k)
        if (reach[k] > 0) scale = std::min(scale, room[k] / reach[k]);
    // The floor keeps the figure visible, and its scale positive, even when the feet lie at or
    // beyond the frame's edge; there it takes precedence over the clear border.
    return std::max(scale, 0.2);
}

// One size for a kind standing, moving and striking; a mode whose frames leave less room
// (some kinds flinch or fall far from their cell's centre) draws it smaller.
double scaleOf(int kind, int column) {
    // Measuring paints every frame in eight directions, so results are kept. Zero can mark an
    // entry not yet measured because a fit is never below 0.2 and a mode the kind lacks is stored
    // as 1.
    static std::array<std::array<double, mg::kModeCount>, mg::kKindCount> fits{};
    auto fit = [&](int c) {
        double& f = fits[std::size_t(kind)][std::size_t(c)];
        if (f == 0) f = hasMode(kind, c) ? fitOf(kind, c) : 1.0;
        return f;
    };
    double scale = 1.0;
    for (int c : {int(mg::Stand), int(mg::Walk), int(mg::Attack), int(mg::Special)})
        scale = std::min(scale, fit(c));
    // With fits of 0.9 standing, 0.8 striking and 0.6 falling, the figure stands and strikes at
    // 0.8 and falls at 0.6.
    return std::min(scale, fit(column));
}

}  // namespace
}  // namespace kitmonsters

FrameSize monsterFrameSize(int kind, int column) {
    // The fire kind's attack is read 96 x 128.
    if (kind == 10 && column == monstergfx::Attack) return {96, 128};
    return {kMonsterFrameSide, kMonsterFrameSide};
}

// The feet stand at the middle of the frame, 12 above its bottom, moved by the kind's anchor
// adjustment. Fitting and drawing both ask here, so the measured room matches the painted
// position.
FramePoint monsterFeet(int kind, int column) {
    const FrameSize size = monsterFrameSize(kind, column);
    return {size.width / 2 + monstergfx::anchorAdjustX(kind, column),
            size.height - 12 + monstergfx::anchorAdjustY(kind, column)};
}

MonsterBuild monsterBuild(int kind) {
    return kitmonsters::kLooks[kitmonsters::fileKind(kind)].build;
}

std::uint8_t monsterBodyColour(int kind) {
    return kitmonsters::bodyColours()[std::size_t(kind)];
}

// Kind and column index tables directly and must be in range, and frame should be below the mode's
// frame count; only direction is wrapped. The first call for a kind is slow because its size is
// measured then.
encoders::IndexedImage monsterFigure(int kind, int column, int direction, int frame) {
    using namespace kitmonsters;
    const FrameSize size = monsterFrameSize(kind, column);
    const FramePoint feet = monsterFeet(kind, column);
    IndexedImage image(size.width, size.height);
    draw(image, kind, feet.x, feet.y, scaleOf(kind, column),
         poseOf(column, direction, frame, framesOf(kind, column)));
    return image;
}

}  // namespace datakit
