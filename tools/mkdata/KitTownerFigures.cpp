// Drawing the town people from a look per type: build, clothes, head and what the hand holds,
// each part with a dark rim; the cow and the wounded townsman, who lies on the ground, have
// drawings of their own.
#include "KitTownerFigures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "KitEntities.h"
#include "KitPainter.h"
#include "KitPictures.h"
#include "world/assets/TownerGraphicsTable.h"

namespace datakit {
namespace kittownerfigures {
namespace {

using encoders::IndexedImage;

constexpr int kCow = 2;
constexpr int kWoundedTownsman = 3;
// The cow's feet stand this much higher in its frames than a person's.
constexpr int kCowLift = 22;

enum class Dress { Trousers, Gown, Robe };
enum class Head { Hair, Bald, Cap, Hood, Pointed, Mitre, Brim };
enum class Held { Nothing, Hammer, Staff, Mug, Bottle, Book, Stick, Broom, Pack };

struct Rgb3 {
    int r, g, b;
};

struct Look {
    double size, girth;
    Dress dress;
    Head head;
    Held held;
    Rgb3 cloth, trim;  // the clothes, and the apron, hood, hat or beard
    bool apron, beard, pegLeg;
};

// By type; the cow's and the townsman's rows give their colours only.
// clang-format off
const Look kLooks[townergfx::kTypeCount] = {
    // size girth dress          head          held           clothes          trim             apron  beard  peg leg
    {0.95, 0.9,  Dress::Gown,     Head::Hair,    Held::Mug,    {185, 35, 60},   {240, 240, 230}, true,  false, false},  // barmaid
    {1.0,  1.2,  Dress::Trousers, Head::Bald,    Held::Hammer, {70, 90, 150},   {95, 60, 30},    true,  true,  false},  // blacksmith
    {1.0,  1.0,  Dress::Trousers, Head::Bald,    Held::Nothing, {235, 230, 220}, {40, 30, 25},   false, false, false},  // cow
    {1.0,  1.0,  Dress::Trousers, Head::Hair,    Held::Nothing, {130, 105, 60}, {170, 20, 20},   false, false, false},  // wounded townsman
    {0.95, 1.1,  Dress::Trousers, Head::Cap,     Held::Bottle, {110, 140, 40},  {120, 30, 30},   false, true,  false},  // drunk
    {1.0,  0.95, Dress::Robe,     Head::Hood,    Held::Staff,  {160, 200, 235}, {50, 150, 90},   false, false, false},  // healer
    {0.72, 0.85, Dress::Trousers, Head::Hair,    Held::Nothing, {60, 120, 210}, {150, 90, 40},   false, false, true},   // boy
    {1.05, 1.0,  Dress::Robe,     Head::Mitre,   Held::Book,   {120, 30, 150},  {240, 200, 60},  false, false, false},  // priest
    {0.95, 0.95, Dress::Robe,     Head::Bald,    Held::Stick,  {125, 125, 135}, {250, 250, 250}, false, true,  false},  // elder
    {0.95, 1.25, Dress::Trousers, Head::Bald,    Held::Mug,    {170, 70, 25},   {240, 240, 230}, true,  false, false},  // tavern keeper
    {0.95, 0.9,  Dress::Robe,     Head::Pointed, Held::Broom,  {40, 110, 50},   {30, 25, 35},    false, false, false},  // witch
    {1.0,  1.05, Dress::Trousers, Head::Brim,    Held::Pack,   {40, 150, 150},  {120, 80, 40},   false, false, false},  // trader
};
// clang-format on

std::uint8_t near(const Rgb3& c) {
    // The town palette's only white and skin tones are the letters' own entries, which stay
    // as they are; the rest clear of the cycled entries and the hero's arrow.
    if (c.r > 220 && c.g > 220 && c.b > 200) return kPlainTextIndex;
    if (c.r > 200 && c.g > 150 && c.g < 200 && c.b > 110 && c.b < 170) return kRedTextIndex;
    return townIndexNear(c.r, c.g, c.b, 44, 240);
}

struct Colours {
    std::uint8_t dark, skin, hair, wood, iron, gold, white, red;
};

const Colours& colours() {
    static const Colours c = {
        townIndexNear(15, 15, 15, 32, 43),
        near({230, 180, 140}),
        near({110, 60, 25}),
        near({140, 90, 40}),
        near({150, 155, 165}),
        near({245, 200, 50}),
        near({245, 245, 240}),
        near({180, 20, 20}),
    };
    return c;
}

// Painting relative to the feet, scaled by the person's size.
class Pen : public FigurePen {
  public:
    Pen(IndexedImage& image, double x, double y, double scale)
        : FigurePen(image, x, y, scale, colours().dark) {}
};

struct Pose {
    double gx, gy;   // the way the person faces, a unit step on the screen
    double swing;    // legs and arms, -1..1
    double bob;      // up (negative) or down
    double gesture;  // 0..1: the hand's idle movement
};

Pose poseOf(int file, int direction, int frame, int frames) {
    Pose p{};
    const std::array<int, 2>& step = kGroundSteps[std::size_t(direction & 7)];
    const double length = std::hypot(step[0], step[1]);
    p.gx = step[0] / length;
    p.gy = step[1] / length;
    const double phase = 2 * kPi * frame / std::max(1, frames);
    if (file == 1) {
        p.swing = std::sin(phase);
        p.bob = -1.5 * std::abs(p.swing);
    } else {
        p.gesture = 0.5 - 0.5 * std::cos(phase);
        p.bob = p.gesture > 0.5 ? -1 : 0;
    }
    return p;
}

void heldItem(Pen& pen, const Look& look, const Pose& pose, double hx, double hy) {
    const Colours& c = colours();
    const double lift = 6 * pose.gesture;
    switch (look.held) {
        case Held::Nothing:
        case Held::Pack:
            return;
        case Held::Hammer:
            pen.rimmedLine(hx, hy + 3 - lift, hx, hy - 11 - lift, 2, c.wood);
            pen.rimmedLine(hx - 3.5, hy - 12 - lift, hx + 3, hy - 12 - lift, 4, c.iron);
            return;
        case Held::Staff:
            pen.rimmedLine(hx, hy + 14, hx + 1, hy - 24 - 2 * pose.gesture, 2, c.wood);
            pen.rimmedEllipse(hx + 1, hy - 26 - 2 * pose.gesture, 2.3, 2.3, near(look.trim));
            return;
        case Held::Stick:
            pen.rimmedLine(hx + 2, hy + 14, hx, hy - 4, 2, c.wood);
            return;
        case Held::Broom:
            pen.rimmedLine(hx - 1, hy - 16, hx + 1, hy + 10, 1.8, c.wood);
            pen.rimmedTriangle(hx - 3, hy + 15, hx + 5, hy + 15, hx + 1, hy + 7,
                               near({200, 160, 60}));
            return;
        case Held::Mug:
            pen.rimmedEllipse(hx, hy - 2 - lift, 2.2, 2.8, near({200, 150, 60}));
            pen.ellipse(hx, hy - 4.5 - lift, 2, 0.8, c.white);
            return;
        case Held::Bottle:
            pen.rimmedLine(hx, hy - lift, hx + 1, hy - 6 - lift, 2.4, near({60, 140, 60}));
            return;
        case Held::Book:
            pen.rimmedEllipse(hx, hy - 2 - lift * 0.5, 3.2, 3.8, near({120, 20, 20}));
            pen.line(hx - 1.5, hy - 2 - lift * 0.5, hx + 1.5, hy - 2 - lift * 0.5, 1, c.gold);
            return;
    }
}

void head(Pen& pen, const Look& look, const Pose& pose, double x, double y) {
    const Colours& c = colours();
    const bool away = pose.gy < -0.5;
    const double r = 4.3;
    const std::uint8_t trim = near(look.trim);
    if (look.head == Head::Hood) pen.rimmedEllipse(x, y + 0.5, r + 1.8, r + 2, trim);
    if (look.head == Head::Hair) pen.rimmedEllipse(x, y + 1.5, r + 0.8, r + 2.5, c.hair);
    pen.rimmedEllipse(x, y, r, r, c.skin);
    if (!away) {
        const double ex = x + 1.8 * pose.gx, ey = y + 0.3 + 0.8 * pose.gy;
        pen.ellipse(ex - 1.5, ey, 0.8, 0.9, c.dark);
        pen.ellipse(ex + 1.5, ey, 0.8, 0.9, c.dark);
        if (look.beard) pen.rimmedEllipse(x + pose.gx, y + 3.5, 3, 2.5, trim);
    }
    switch (look.head) {
        case Head::Hair:
        case Head::Bald:
            if (look.head == Head::Hair || away)
                pen.ellipse(x, y - 1.8, r * 0.9, r * 0.55,
                            look.head == Head::Hair ? c.hair : c.skin);
            return;
        case Head::Cap:
            pen.rimmedEllipse(x, y - 2.5, r + 0.3, 2.3, trim);
            return;
        case Head::Hood:
            pen.ellipse(x, y - 2.5, r + 0.5, 2.2, trim);
            return;
        case Head::Pointed:
            pen.rimmedTriangle(x - 4, y - 2, x + 4, y - 2, x + 1.5, y - 14, trim);
            pen.rimmedLine(x - 7, y - 2, x + 7, y - 2, 1.6, trim);
            return;
        case Head::Mitre:
            pen.rimmedTriangle(x - 3.8, y - 2.5, x + 3.8, y - 2.5, x, y - 11.5, c.white);
            pen.line(x, y - 3, x, y - 10, 1.2, near(look.trim));
            return;
        case Head::Brim:
            pen.rimmedEllipse(x, y - 2.5, r + 3.2, 1.5, trim);
            pen.rimmedEllipse(x, y - 4.2, r - 0.8, 2.3, trim);
            return;
    }
}

void person(Pen& pen, const Look& look, const Pose& p) {
    const Colours& c = colours();
    const std::uint8_t cloth = near(look.cloth), trim = near(look.trim);
    const double g = look.girth, b = p.bob;
    const bool away = p.gy < -0.5;
    const double side = p.gx < -0.1 ? -1 : 1;  // the hand that holds faces the way they look
    pen.ellipse(0, 0, 8 * g, 2.8, c.dark);
    const double bodyY = -21 + b, rx = 5.5 * g, ry = 7.5;
    // Legs, or the long skirt of a gown or a robe.
    if (look.dress == Dress::Trousers) {
        for (int k = -1; k <= 1; k += 2) {
            const double reach = 4 * p.swing * k;
            const bool peg = look.pegLeg && k == 1;
            pen.rimmedLine(2.2 * g * k, bodyY + 5, 2.2 * g * k + reach * p.gx,
                           -0.5 + reach * p.gy * 0.5, peg ? 1.5 : 3.2, peg ? c.wood : cloth);
        }
    } else {
        const double hem = look.dress == Dress::Robe ? 0 : -2;
        const double flare = 7.5 * g + 1.5 * std::abs(p.swing);
        pen.rimmedTriangle(-flare, hem, flare, hem, 0, bodyY - 6, cloth);
        if (look.dress == Dress::Gown)
            for (int k = -1; k <= 1; k += 2)
                pen.rimmedLine(2 * k + 2 * p.swing * k * p.gx, hem, 2 * k, 0, 2.4, c.skin);
    }
    if (look.held == Held::Pack && !away) pen.rimmedEllipse(-4 * side, bodyY - 3, 5, 6, trim);
    // Arms swing against the legs; the holding hand lifts with the idle gesture.
    const double swing = -3 * p.swing;
    // The holding hand stays within the frame's narrow width whatever it carries.
    const double hx = std::clamp(side * (rx + 1.5) + swing * p.gx, -8.5, 8.5);
    const double hy = bodyY + 5 + swing * p.gy * 0.5 - 2 * p.gesture;
    const double ox = -side * (rx + 1.5) - swing * p.gx, oy = bodyY + 5 - swing * p.gy * 0.5;
    pen.rimmedLine(-side * (rx - 1), bodyY - 4, ox, oy, 2.6, cloth);
    pen.rimmedEllipse(0, bodyY, rx, ry, cloth);
    if (look.apron && !away) {
        pen.ellipse(0, bodyY + 2.5, rx * 0.75, ry * 0.8, trim);
        pen.line(-rx * 0.6, bodyY - 3, rx * 0.6, bodyY - 3, 1, c.dark);
    }
    if (look.held == Held::Pack && away) pen.rimmedEllipse(0, bodyY - 1, 5.5, 6.5, trim);
    pen.rimmedLine(side * (rx - 1), bodyY - 4, hx, hy, 2.6, cloth);
    pen.ellipse(hx, hy, 1.5, 1.5, c.skin);
    head(pen, look, p, 0.5 * p.gx, bodyY - ry - 4.5);
    heldItem(pen, look, p, hx, hy);
}

// The cow grazes: its head dips and rises while it stands.
void cow(Pen& pen, const Look& look, const Pose& p) {
    const Colours& c = colours();
    const std::uint8_t hide = near(look.cloth), patch = near(look.trim);
    const double ux = p.gx, uy = p.gy * 0.5;
    pen.ellipse(0, 0, 10, 3.5, c.dark);
    for (int end = -1; end <= 1; end += 2)
        for (int k = -1; k <= 1; k += 2) {
            const double ax = 5 * end * ux - 2.5 * k * uy * 2, ay = 5 * end * uy + 1.2 * k * ux;
            pen.rimmedLine(ax, ay - 5, ax, ay, 2.2, hide);
        }
    // It breathes: its back rises a little while its head goes down.
    const double y = -9 - (p.gesture > 0.5 ? 1.5 : 0);
    pen.line(-6 * ux, y - 6 * uy, 6 * ux, y + 6 * uy, 11, c.dark);
    pen.line(-6 * ux, y - 6 * uy, 6 * ux, y + 6 * uy, 9, hide);
    pen.ellipse(-2 * ux, y - 1 - 2 * uy, 3, 2.2, patch);
    const double dip = 5 * p.gesture;
    const double hx = 10 * ux, hy = -12 + 10 * uy + dip;
    for (int k = -1; k <= 1; k += 2)
        pen.rimmedLine(hx + 2 * k, hy - 2, hx + 3.5 * k, hy - 5, 1.2, c.white);
    pen.rimmedEllipse(hx, hy, 3.2, 3, hide);
    pen.ellipse(hx + 1.5 * ux, hy + 1.5, 1.8, 1.2, near({230, 150, 150}));
}

// The wounded townsman lies in his blood; his chest rises and falls, his hand twitches.
void lying(Pen& pen, const Look& look, const Pose& p) {
    const Colours& c = colours();
    const std::uint8_t cloth = near(look.cloth);
    pen.ellipse(-1, -1, 12, 4.5, near(look.trim));
    pen.rimmedLine(-10, 1, -3, -1, 3.2, near({80, 70, 60}));
    pen.rimmedEllipse(1, -3, 6.5, 3.5 + 0.8 * p.gesture, cloth);
    pen.rimmedLine(3, -5, 7 + 2 * p.gesture, -9 - 2 * p.gesture, 2.2, cloth);
    // He turns his head toward whoever comes near.
    pen.rimmedEllipse(8.5 + 0.8 * p.gx, -4 + 0.8 * p.gy, 3.5, 3.2, c.skin);
    pen.ellipse(9.5 - 0.8 * p.gx, -5.5 - 0.8 * p.gy, 2.8, 1.5, c.hair);
}

IndexedImage figure(int type, int file, int direction, int frame) {
    const Look& look = kLooks[type];
    const FramePoint feet = townerFeet(type, file);
    IndexedImage image(kTownerFrameWidth, kTownerFrameHeight);
    Pen pen(image, feet.x, feet.y, type == kCow ? 1.0 : 0.9 * look.size);
    const int frames = townergfx::townerRow(type).framesPerDirection[file == 1 ? 1 : 0];
    const Pose pose = poseOf(file, direction, frame, frames);
    if (type == kCow) {
        cow(pen, look, pose);
    } else if (type == kWoundedTownsman) {
        lying(pen, look, pose);
    } else {
        person(pen, look, pose);
    }
    return image;
}

}  // namespace
}  // namespace kittownerfigures

FramePoint townerFeet(int type, int file) {
    const int lift = type == kittownerfigures::kCow && file == 0 ? kittownerfigures::kCowLift : 0;
    return {kTownerFrameWidth / 2, kTownerFrameHeight - 12 - lift};
}

std::uint8_t townerColour(int type) {
    return kittownerfigures::near(
        kittownerfigures::kLooks[townergfx::validType(type) ? type : 0].cloth);
}

encoders::IndexedImage townerFigure(int type, int file, int direction, int frame) {
    return kittownerfigures::figure(townergfx::validType(type) ? type : 0, file, direction, frame);
}

}  // namespace datakit
