// Drawing the hero figures: a shadow, an arrow from the feet pointing the way the hero faces,
// legs, a body in the class's colour with the armour's marks, a head with a face mark, and the
// weapon and shield of the look; one body serves every mode, the mode's pose moving its arms
// and weapon, leaning it or laying it on the ground.
#include "KitHeroes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "KitPainter.h"
#include "KitPictures.h"
#include "encoders/Cl2Encoder.h"
#include "world/assets/MonsterGraphicsTable.h"

namespace datakit {
namespace kitheroes {
namespace {

namespace mg = monstergfx;
namespace pg = playergfx;
using encoders::IndexedImage;

struct FigureColours {
    std::uint8_t body[3], skin, legs, dark, arrow, steel, wood, shield;
    std::uint8_t glow[3], glowCore;  // a spell's light: magic, fire, lightning
};

// Bands clear of the cycled entries (1..31) and the dungeon tiles' own (200..205).
const FigureColours& colours() {
    static const FigureColours c = {
        {townIndexNear(210, 40, 40, 64, 110), townIndexNear(40, 190, 60, 120, 165),
         townIndexNear(70, 90, 230, 166, 199)},
        townIndexNear(235, 185, 145, 230, 240),
        townIndexNear(90, 70, 50, 44, 63),
        townIndexNear(15, 15, 15, 32, 43),
        townIndexNear(255, 0, 255, 241, 255),
        townIndexNear(70, 190, 200, 206, 229),
        townIndexNear(140, 90, 40, 44, 63),
        townIndexNear(170, 120, 40, 111, 119),
        {townIndexNear(190, 110, 255, 166, 199), townIndexNear(255, 130, 20, 64, 110),
         townIndexNear(190, 225, 255, 206, 229)},
        townIndexNear(255, 255, 220, 230, 240),
    };
    return c;
}

enum class Weapon { None, Sword, Mace, Axe, Staff, Bow };

// What a weapon look holds: the weapon in the right hand and whether a shield is on the left.
struct Gear {
    Weapon weapon;
    bool shield;
};

Gear gearOf(int weaponLook) {
    switch (weaponLook) {
        case 0:
            return {Weapon::None, false};
        case 1:
            return {Weapon::None, true};
        case 2:
            return {Weapon::Sword, true};
        case 3:
            return {Weapon::Mace, true};
        case 4:
            return {Weapon::Sword, false};
        case 5:
            return {Weapon::Mace, false};
        case 6:
            return {Weapon::Axe, false};
        case 7:
            return {Weapon::Staff, false};
        default:
            return {Weapon::Bow, false};
    }
}

bool isWalk(int mode) {
    return mode == pg::Walk || mode == pg::TownWalk;
}
bool isStand(int mode) {
    return mode == pg::Stand || mode == pg::TownStand;
}
bool isCast(int mode) {
    return mode == pg::CastQm || mode == pg::CastFm || mode == pg::CastLm;
}

// A pose of the figure in one frame; the action fields run 0..1 through the action.
struct Pose {
    double gx = 0, gy = 1;  // the way the hero faces, a unit step on the screen
    double side = 1;        // +1 facing the screen's right (or straight up or down), -1 its left
    double swing = 0;       // legs, -1..1
    double bob = 0;         // pixels up (negative)
    double strike = -1;     // through a blow, -1 when not striking
    double shoot = -1;      // the bow's draw, 1 full .. 0 loosed, -1 when not shooting
    double recoil = 0;      // thrown back by a blow
    double guard = 0;       // the shield raised
    double cast = 0;        // the arms raised and the spell's light grown
    int spell = 0;          // 0 magic, 1 fire, 2 lightning
    double fall = 0;        // 0 upright .. 1 lying on the ground
    int direction = 0;
};

Pose poseOf(const pg::AppearanceKey& key, int mode, int direction, int frame, int frames) {
    Pose p;
    p.direction = direction & 7;
    const std::array<int, 2>& step = kGroundSteps[static_cast<std::size_t>(direction & 7)];
    const double length = std::hypot(step[0], step[1]);
    p.gx = step[0] / length;
    p.gy = step[1] / length;
    p.side = p.gx < -0.1 ? -1 : 1;
    // How far through the action the frame is: the first frame already under way, the last
    // at its end.
    const double through = frames > 1 ? double(frame) / (frames - 1) : 1.0;
    if (isWalk(mode)) {
        p.swing = std::sin(2 * kPi * frame / frames);
        p.bob = -2.0 * std::abs(p.swing);
    } else if (isStand(mode)) {
        p.bob = -1.0 * (frame % 2);  // breathing
    } else if (mode == pg::Attack) {
        if (gearOf(key.weapon).weapon == Weapon::Bow)
            p.shoot = 1 - through;
        else
            p.strike = through;
    } else if (mode == pg::Hit) {
        p.recoil = 1 - 0.6 * through;
    } else if (mode == pg::Block) {
        p.guard = 0.7 + 0.3 * through;
    } else if (isCast(mode)) {
        p.cast = 0.5 + 0.5 * through;
        p.spell = mode - pg::CastQm;
    } else if (mode == pg::Death) {
        p.fall = double(frame + 1) / frames;
    }
    return p;
}

using Point = PenPoint;

Point lerp(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// How far the pose leans the hero about his feet: falling, he tips over backwards and comes to
// lie across his cell; a blow leans him back.
double leanOf(const Pose& p) {
    return -p.side * (kPi / 2 * p.fall + 0.3 * p.recoil);
}

// Painting in the figure's own units: points relative to the feet (y up the screen negative),
// leaned about the feet by the pose and moved with it: falling, a step aside as he lies down;
// a blow pushes him a step away; a strike carries him into it.
FigurePen penFor(IndexedImage& image, double feetX, double feetY, const Pose& p) {
    FigurePen pen(image,
                  feetX + p.side * 22 * p.fall - 3 * p.recoil * p.gx +
                      2 * std::max(0.0, std::sin(kPi * p.strike)) * p.gx,
                  feetY - 5 * p.fall - 4 * p.recoil * p.gy, 1.0, colours().dark);
    pen.lean(leanOf(p));
    return pen;
}

// The weapon in the hand at `hand`, pointing the way `angle` says (radians, clockwise from the
// screen's right).
void drawWeapon(FigurePen& pen, Weapon weapon, Point hand, double angle, double side) {
    const FigureColours& c = colours();
    const double ux = std::cos(angle), uy = std::sin(angle);
    auto along = [&](double d) { return Point{hand.x + d * ux, hand.y + d * uy}; };
    auto across = [&](Point p, double d) {
        return Point{p.x - d * uy * side, p.y + d * ux * side};
    };
    switch (weapon) {
        case Weapon::None:
        case Weapon::Bow:
            return;
        case Weapon::Sword:
            pen.line(along(0), along(24), 4.5, c.dark);
            pen.line(along(0), along(24), 3, c.steel);
            pen.line(across(along(2), -5), across(along(2), 5), 2.5, c.dark);
            return;
        case Weapon::Mace: {
            pen.line(along(-3), along(15), 3, c.wood);
            const Point head = along(17);
            pen.ellipse(head.x, head.y, 5.5, 5.5, c.dark);
            pen.ellipse(head.x, head.y, 4.2, 4.2, c.steel);
            return;
        }
        case Weapon::Axe:
            pen.line(along(-3), along(21), 3, c.wood);
            pen.triangle(along(11), along(23), across(along(17), 11), c.dark);
            pen.triangle(along(12.5), along(21.5), across(along(17), 9), c.steel);
            return;
        case Weapon::Staff: {
            pen.line(along(-16), along(27), 3, c.wood);
            const Point orb = along(30);
            pen.ellipse(orb.x, orb.y, 4, 4, c.arrow);
            return;
        }
    }
}

// The bow in the left hand at `grip`, its back toward `aim` (a unit step on the screen), the
// string drawn back by `draw` (0..1) with an arrow on it while drawn. Answers where the string
// is held.
Point drawBow(FigurePen& pen, Point grip, Point aim, double draw) {
    const FigureColours& c = colours();
    const Point across{-aim.y, aim.x};
    auto on = [&](double a, double b) {
        return Point{grip.x + a * aim.x + b * across.x, grip.y + a * aim.y + b * across.y};
    };
    for (int k = 0; k < 16; ++k) {
        const double t0 = kPi * (k / 16.0 - 0.5), t1 = kPi * ((k + 1) / 16.0 - 0.5);
        pen.line(on(7 * std::cos(t0) - 7, 16 * std::sin(t0)),
                 on(7 * std::cos(t1) - 7, 16 * std::sin(t1)), 3, c.wood);
    }
    const Point nock = on(-7 - 10 * draw, 0);
    pen.line(on(-7, -16), nock, 1, c.steel);
    pen.line(nock, on(-7, 16), 1, c.steel);
    if (draw > 0.05) {
        pen.line(nock, on(8, 0), 1.5, c.steel);
        pen.triangle(on(12, 0), on(7, -2.5), on(7, 2.5), c.steel);
    }
    return nock;
}

void drawShield(FigurePen& pen, Point at) {
    const FigureColours& c = colours();
    pen.ellipse(at.x, at.y, 8, 10, c.dark);
    pen.ellipse(at.x, at.y, 6.5, 8.5, c.shield);
    pen.ellipse(at.x, at.y, 2, 2, c.steel);
}

// The spell's light between the raised hands.
void drawGlow(FigurePen& pen, Point at, const Pose& p) {
    const FigureColours& c = colours();
    const double r = 2.5 + 4 * p.cast;
    pen.ellipse(at.x, at.y, r + 1.3, r + 1.3, c.dark);
    pen.ellipse(at.x, at.y, r, r, c.glow[std::clamp(p.spell, 0, 2)]);
    pen.ellipse(at.x, at.y, r * 0.4, r * 0.4, c.glowCore);
}

void drawHero(IndexedImage& image, const pg::AppearanceKey& key, double feetX, double feetY,
              const Pose& p) {
    const FigureColours& c = colours();
    const Gear gear = gearOf(key.weapon);
    FigurePen pen = penFor(image, feetX, feetY, p);
    Painter paint(image);
    const Point forward{p.gx, 0.5 * p.gy};

    // The shadow on the ground, under the middle of a fallen hero.
    paint.ellipse(pen.at(0, -25 * p.fall).x, pen.origin().y + 5 * std::abs(std::sin(leanOf(p))),
                  17 + 8 * p.fall, 6, c.dark);

    // Legs: the feet step along the ground step, the forward one lifted.
    for (int side = -1; side <= 1; side += 2) {
        const Point hip{4.0 * side, -20 + p.bob};
        const double reach = 8 * p.swing * side;
        const double lift = 3 * std::max(0.0, std::cos(kPi * p.swing) * side) * std::abs(p.swing);
        pen.line(hip, {reach * p.gx, -2 + reach * p.gy * 0.5 - lift}, 5, c.legs);
    }

    // The hands: hanging and swinging against the legs, then moved by the action.
    const double bodyY = -31 + p.bob;
    const Point rightShoulder{9, bodyY - 8}, leftShoulder{-9, bodyY - 8};
    const double armSwing = -6 * p.swing;
    Point right{13 + armSwing * p.gx, bodyY + 10 + armSwing * p.gy * 0.5};
    Point left{-13 - armSwing * p.gx, bodyY + 10 - armSwing * p.gy * 0.5};
    // The weapon stands up from the hand; a blow swings it from over the shoulder behind,
    // across the top, down in front.
    double weaponAngle = -kPi / 2 + 0.23;
    if (p.strike >= 0) {
        weaponAngle = -kPi / 2 - p.side * kPi / 6 + p.side * kPi * 8 / 9 * p.strike;
        const Point pivot{4, bodyY - 10};
        right = {pivot.x + 8 * std::cos(weaponAngle), pivot.y + 8 * std::sin(weaponAngle)};
    }
    if (p.recoil > 0) {  // arms flung up and out
        right = lerp(right, {16, bodyY - 12}, p.recoil);
        left = lerp(left, {-16, bodyY - 12}, p.recoil);
        weaponAngle -= 0.5 * p.recoil;
    }
    if (p.guard > 0)  // the shield up before the face
        left = lerp(left, {-6 + 9 * forward.x, bodyY - 8 + 9 * forward.y}, p.guard);
    if (p.cast > 0) {
        right = lerp(right, {12, bodyY - 20}, p.cast);
        left = lerp(left, {-12, bodyY - 20}, p.cast);
        weaponAngle = -kPi / 2 + 0.8 * p.cast;  // a staff held up and out
    }
    if (p.fall > 0) {  // arms along the sides
        right = lerp(right, {11, bodyY + 12}, p.fall);
        left = lerp(left, {-11, bodyY + 12}, p.fall);
    }
    Point aim{-1, 0};  // the bow at rest, its back outward
    Point bowGrip = left;
    if (p.shoot >= 0) {
        const double n = std::hypot(forward.x, forward.y);
        aim = {forward.x / n, forward.y / n};
        bowGrip = {aim.x * 16, bodyY - 6 + aim.y * 16};
        left = bowGrip;
    }

    pen.line(leftShoulder, left, 4, c.skin);
    // Body with its outline and the armour's marks, head and face mark.
    pen.ellipse(0, bodyY, 11, 14, c.dark);
    pen.ellipse(0, bodyY, 9.5, 12.5, c.body[std::clamp(key.heroClass, 0, 2)]);
    if (key.armour >= 1) {  // a mail shirt's band and belt
        pen.line({-8, bodyY - 3}, {8, bodyY - 3}, 3, c.steel);
        pen.line({-8.5, bodyY + 6}, {8.5, bodyY + 6}, 2, c.dark);
    }
    const Point headAt{0, bodyY - 20};
    pen.ellipse(headAt.x, headAt.y, 7.5, 7.5, c.dark);
    pen.ellipse(headAt.x, headAt.y, 6.5, 6.5, c.skin);
    if (key.armour >= 2)  // a helmet
        pen.ellipse(headAt.x, headAt.y - 3, 7, 4.5, c.steel);
    if (p.fall < 0.5) pen.ellipse(headAt.x + 5 * p.gx, headAt.y + 4 * p.gy, 2.5, 2.5, c.dark);

    if (gear.weapon == Weapon::Bow) {
        const Point nock = drawBow(pen, bowGrip, aim, std::max(0.0, p.shoot));
        if (p.shoot >= 0) right = nock;
    }
    pen.line(rightShoulder, right, 4, c.skin);
    drawWeapon(pen, gear.weapon, right, weaponAngle, p.side);
    if (gear.shield) drawShield(pen, {left.x - 2 * (1 - p.guard), left.y - 4});
    if (p.cast > 0) drawGlow(pen, {0, bodyY - 32}, p);

    // The arrow from the feet the way the hero faces, over the figure so that it shows
    // whichever way that is; a fallen hero faces nowhere.
    if (p.fall > 0) return;
    const std::array<int, 2>& step = kGroundSteps[static_cast<std::size_t>(p.direction)];
    const Point feet = pen.origin();
    const double tipX = feet.x + 0.45 * step[0], tipY = feet.y + 0.45 * step[1];
    paint.line(feet.x, feet.y, tipX - 6 * p.gx, tipY - 6 * p.gy, 3, c.arrow);
    const double arrowHead[3][2] = {{tipX, tipY},
                                    {tipX - 9 * p.gx - 6 * p.gy, tipY - 9 * p.gy + 6 * p.gx},
                                    {tipX - 9 * p.gx + 6 * p.gy, tipY - 9 * p.gy - 6 * p.gx}};
    paint.triangle(arrowHead, c.arrow);
}

// The looks a new hero shows. Warrior: short sword and buckler (either alone: sword 4, buckler
// 1, both 2); rogue: short bow (8); sorceror: short staff (7). Every look wears no armour (0).
const pg::AppearanceKey kStartingLooks[] = {
    {0, 0, 0}, {0, 0, 1}, {0, 0, 4}, {0, 0, 2}, {1, 0, 0}, {1, 0, 8}, {2, 0, 0}, {2, 0, 7},
};

}  // namespace
}  // namespace kitheroes

namespace {
namespace pg = playergfx;
namespace mg = monstergfx;
}  // namespace

int heroFrameHeight(const pg::AppearanceKey& key, int mode) {
    const bool fighter = key.heroClass == 0 || key.heroClass == 3;
    return mode == pg::Attack && fighter && key.weapon == 8 ? kHeroLargeAttackHeight
                                                            : kHeroFigureHeight;
}

int heroFramesPerDirection(const pg::AppearanceKey& key, int mode) {
    const std::string path = pg::filePath(key, mode);
    for (int column = 0; column < mg::kModeCount; ++column)
        if (mg::animationPath(mg::kWarriorKind, column) == path)
            return std::max<int>(1, mg::kindRow(mg::kWarriorKind).framesPerDirection[column]);
    if (kitheroes::isWalk(mode)) return kHeroWalkFrames;
    return kitheroes::isStand(mode) ? kHeroStandFrames : kHeroActionFrames;
}

bool heroHasMode(const pg::AppearanceKey& key, int mode) {
    if (mode == pg::Block) return pg::weaponBlocks(key.weapon);
    if (mode == pg::Death) return key.armour == 0 && key.weapon == 0;
    return mode >= 0 && mode < pg::kModeCount;
}

encoders::IndexedImage heroFigure(const pg::AppearanceKey& key, int mode, int direction,
                                  int frame) {
    encoders::IndexedImage image(kHeroFigureWidth, heroFrameHeight(key, mode));
    const int frames = heroFramesPerDirection(key, mode);
    kitheroes::drawHero(image, key, kHeroFigureWidth / 2, image.height - kHeroFeetAboveBottom,
                        kitheroes::poseOf(key, mode, direction, frame, frames));
    return image;
}

std::uint8_t heroBodyColour(int heroClass) {
    return kitheroes::colours().body[std::clamp(heroClass, 0, 2)];
}

std::uint8_t heroArrowColour() {
    return kitheroes::colours().arrow;
}

std::uint8_t heroPartColour(HeroPart part) {
    const kitheroes::FigureColours& c = kitheroes::colours();
    switch (part) {
        case HeroPart::Steel:
            return c.steel;
        case HeroPart::Wood:
            return c.wood;
        case HeroPart::Shield:
            break;
    }
    return c.shield;
}

std::uint8_t heroSpellColour(int castMode) {
    return kitheroes::colours().glow[std::clamp(castMode - pg::CastQm, 0, 2)];
}

void addHeroLook(DataKit& kit, const pg::AppearanceKey& key) {
    std::vector<encoders::Bytes> files(pg::kModeCount);
    for (int mode = 0; mode < pg::kModeCount; ++mode) {
        if (!heroHasMode(key, mode)) continue;
        const int frames = heroFramesPerDirection(key, mode);
        // The town's walk and stand are the dungeon's, where they have as many frames.
        const int dungeonMode = mode == pg::TownWalk    ? pg::Walk
                                : mode == pg::TownStand ? pg::Stand
                                                        : mode;
        if (dungeonMode != mode && heroFramesPerDirection(key, dungeonMode) == frames) {
            files[std::size_t(mode)] = files[std::size_t(dungeonMode)];
        } else {
            std::vector<std::vector<encoders::IndexedImage>> groups(8);
            for (int d = 0; d < 8; ++d)
                for (int f = 0; f < frames; ++f)
                    groups[static_cast<std::size_t>(d)].push_back(heroFigure(key, mode, d, f));
            files[std::size_t(mode)] = encoders::encodeGroupedCl2(groups, {true});
        }
        kit.add(KitArchive::Base, pg::filePath(key, mode), files[std::size_t(mode)]);
    }
}

void addHeroFigures(DataKit& kit) {
    for (const pg::AppearanceKey& key : kitheroes::kStartingLooks) addHeroLook(kit, key);
}

}  // namespace datakit
