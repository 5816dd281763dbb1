// Drawing the hero figures: a shadow, an arrow from the feet pointing the way the hero faces,
// stepping legs, a body in the class's colour, a head with a face mark, and the weapon and
// shield of the look.
#include "KitHeroes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "KitPainter.h"
#include "KitPictures.h"
#include "encoders/Cl2Encoder.h"

namespace datakit {
namespace {

namespace pg = playergfx;
using encoders::IndexedImage;

struct FigureColours {
    std::uint8_t body[3], skin, legs, dark, arrow, steel, wood, shield;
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
    };
    return c;
}

bool isWalk(int mode) {
    return mode == pg::Walk || mode == pg::TownWalk;
}

bool carriesSword(int weapon) {
    return weapon == 2 || weapon == 4;
}
bool carriesShield(int weapon) {
    return weapon >= 1 && weapon <= 3;
}

// The weapon in the right hand and the shield or bow in the left, at the hands' places.
void drawEquipment(Painter& paint, int weapon, double rightX, double rightY, double leftX,
                   double leftY) {
    const FigureColours& c = colours();
    if (carriesSword(weapon)) {
        paint.line(rightX, rightY, rightX + 7, rightY - 30, 3, c.steel);
        paint.line(rightX - 4, rightY - 5, rightX + 5, rightY - 3, 2, c.dark);
    }
    if (weapon == 7) {  // the staff, its orb above the head
        paint.line(rightX - 1, rightY + 14, rightX + 2, rightY - 38, 3, c.wood);
        paint.ellipse(rightX + 2, rightY - 40, 4, 4, c.arrow);
    }
    if (carriesShield(weapon)) {
        paint.ellipse(leftX - 2, leftY - 4, 8, 10, c.dark);
        paint.ellipse(leftX - 2, leftY - 4, 6.5, 8.5, c.shield);
        paint.ellipse(leftX - 2, leftY - 4, 2, 2, c.steel);
    }
    if (weapon == 8) {  // the bow: an arc held at the left hand, and its string
        for (int k = 0; k < 16; ++k) {
            const double a0 = kPi * (k / 16.0 - 0.5), a1 = kPi * ((k + 1) / 16.0 - 0.5);
            paint.line(leftX - 2 - 8 * std::cos(a0), leftY - 4 + 18 * std::sin(a0),
                       leftX - 2 - 8 * std::cos(a1), leftY - 4 + 18 * std::sin(a1), 3, c.wood);
        }
        paint.line(leftX - 2, leftY - 22, leftX - 2, leftY + 14, 1, c.steel);
    }
}

}  // namespace

const std::vector<pg::AppearanceKey>& startingLooks() {
    // Warrior: short sword and buckler (either alone: sword 4, buckler 1, both 2); rogue: short
    // bow (8); sorceror: short staff (7). Every look wears no armour (0).
    static const std::vector<pg::AppearanceKey> looks = {
        {0, 0, 0}, {0, 0, 1}, {0, 0, 4}, {0, 0, 2}, {1, 0, 0}, {1, 0, 8}, {2, 0, 0}, {2, 0, 7},
    };
    return looks;
}

bool isHeroFigure(const pg::AppearanceKey& key, int mode) {
    if (mode != pg::Walk && mode != pg::Stand && mode != pg::TownWalk && mode != pg::TownStand)
        return false;
    const std::vector<pg::AppearanceKey>& looks = startingLooks();
    return std::find(looks.begin(), looks.end(), key) != looks.end();
}

int heroFigureFrames(int mode) {
    return isWalk(mode) ? kHeroWalkFrames : kHeroStandFrames;
}

std::uint8_t heroBodyColour(int heroClass) {
    return colours().body[std::clamp(heroClass, 0, 2)];
}

std::uint8_t heroArrowColour() {
    return colours().arrow;
}

IndexedImage heroFigure(const pg::AppearanceKey& key, int mode, int direction, int frame) {
    const FigureColours& c = colours();
    IndexedImage image(kHeroFigureWidth, kHeroFigureHeight);
    Painter paint(image);
    const double feetX = kHeroFigureFeetX, feetY = kHeroFigureFeetY;
    const std::array<int, 2>& step = kGroundSteps[static_cast<std::size_t>(direction & 7)];
    const double stepLength = std::hypot(step[0], step[1]);
    const double gx = step[0] / stepLength, gy = step[1] / stepLength;

    // A walk cycle swings each leg forward and back once; standing breathes.
    const bool walking = isWalk(mode);
    const double phase = 2 * kPi * frame / heroFigureFrames(mode);
    const double swing = walking ? std::sin(phase) : 0.0;
    const double bob = walking ? -2.0 * std::abs(swing) : -1.0 * (frame % 2);

    paint.ellipse(feetX, feetY, 17, 6, c.dark);

    // Legs: the feet step along the ground step, the forward one lifted.
    for (int side = -1; side <= 1; side += 2) {
        const double hipX = feetX + 4 * side, hipY = feetY - 20 + bob;
        const double reach = 8 * swing * side;
        const double lift = walking ? 3 * std::max(0.0, std::cos(phase) * side) : 0.0;
        paint.line(hipX, hipY, hipX + reach * gx, feetY - 2 + reach * gy * 0.5 - lift, 5, c.legs);
    }
    // Body with its outline, arms swinging against the legs, head and face mark.
    const double bodyY = feetY - 31 + bob;
    const double armSwing = -6 * swing;
    const double rightX = feetX + 13 + armSwing * gx, rightY = bodyY + 10 + armSwing * gy * 0.5;
    const double leftX = feetX - 13 - armSwing * gx, leftY = bodyY + 10 - armSwing * gy * 0.5;
    paint.line(feetX - 9, bodyY - 8, leftX, leftY, 4, c.skin);
    paint.line(feetX + 9, bodyY - 8, rightX, rightY, 4, c.skin);
    paint.ellipse(feetX, bodyY, 11, 14, c.dark);
    paint.ellipse(feetX, bodyY, 9.5, 12.5, c.body[std::clamp(key.heroClass, 0, 2)]);
    const double headX = feetX, headY = bodyY - 20;
    paint.ellipse(headX, headY, 7.5, 7.5, c.dark);
    paint.ellipse(headX, headY, 6.5, 6.5, c.skin);
    paint.ellipse(headX + 5 * gx, headY + 4 * gy, 2.5, 2.5, c.dark);

    drawEquipment(paint, key.weapon, rightX, rightY, leftX, leftY);

    // The arrow from the feet the way the hero faces, over the figure so that it shows
    // whichever way that is.
    const double tipX = feetX + 0.45 * step[0], tipY = feetY + 0.45 * step[1];
    paint.line(feetX, feetY, tipX - 6 * gx, tipY - 6 * gy, 3, c.arrow);
    const double arrowHead[3][2] = {{tipX, tipY},
                                    {tipX - 9 * gx - 6 * gy, tipY - 9 * gy + 6 * gx},
                                    {tipX - 9 * gx + 6 * gy, tipY - 9 * gy - 6 * gx}};
    paint.triangle(arrowHead, c.arrow);
    return image;
}

void addHeroFigures(DataKit& kit) {
    for (const pg::AppearanceKey& key : startingLooks()) {
        // The town's modes show the same figures as the dungeon's.
        for (int mode : {pg::Walk, pg::Stand}) {
            std::vector<std::vector<IndexedImage>> groups(8);
            for (int d = 0; d < 8; ++d)
                for (int f = 0; f < heroFigureFrames(mode); ++f)
                    groups[static_cast<std::size_t>(d)].push_back(heroFigure(key, mode, d, f));
            const encoders::Bytes file = encoders::encodeGroupedCl2(groups, {true});
            kit.add(KitArchive::Base, pg::filePath(key, mode), file);
            kit.add(KitArchive::Base,
                    pg::filePath(key, mode == pg::Walk ? pg::TownWalk : pg::TownStand), file);
        }
    }
}

}  // namespace datakit
