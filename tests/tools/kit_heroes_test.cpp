// The data kit's hero figures: every look of every class loads through the hero's graphics in
// the town and the dungeon with eight directions, its feet on the loader's anchor; every frame
// of every mode is a figure with clear space around it, never a filled block; and the modes'
// poses show what the hero does: a blow swung, a bow drawn, a spell's light, a shield raised,
// a flinch, a fall that ends lying on the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "KitFigureChecks.h"
#include "common/ArchiveSet.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitHeroes.h"
#include "support/TempDir.h"
#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/PlayerGraphics.h"

namespace {

namespace pg = playergfx;
using datakit::HeroPart;
using encoders::IndexedImage;

constexpr int kLooksClasses = 3;  // classes 3, 4 and 5 wear the pictures of 0, 2 and 1
constexpr int kArmourLooks = 3;
constexpr int kWeaponLooks = 9;

int feetY(const IndexedImage& image) {
    return image.height - datakit::kHeroFeetAboveBottom;
}

// The centre of the pixels of a colour, relative to the feet.
struct Centre {
    double x = 0, y = 0;
    int count = 0;
};
Centre centreOf(const IndexedImage& image, std::uint16_t colour) {
    Centre c;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) != colour) continue;
            c.x += x - datakit::kHeroFigureFeetX;
            c.y += y - feetY(image);
            ++c.count;
        }
    }
    if (c.count > 0) {
        c.x /= c.count;
        c.y /= c.count;
    }
    return c;
}

// The box round every drawn pixel, relative to the feet, and how many there are.
struct Extent {
    int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
    int drawn = 0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};
Extent extentOf(const IndexedImage& image) {
    Extent e;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!kitchecks::opaque(image, x, y)) continue;
            const int fx = x - datakit::kHeroFigureFeetX, fy = y - feetY(image);
            e.left = std::min(e.left, fx);
            e.right = std::max(e.right, fx);
            e.top = std::min(e.top, fy);
            e.bottom = std::max(e.bottom, fy);
            ++e.drawn;
        }
    }
    return e;
}

// What is wrong with a frame as a figure, or "" when nothing is: a few per cent of the frame
// and never more than a third, a shape rather than a filled block, a clear pixel all round,
// and (upright) something on the anchor with the body above it.
std::string figureFault(const IndexedImage& image, int heroClass, bool upright) {
    const Extent e = extentOf(image);
    const double cover = double(e.drawn) / (image.width * image.height);
    if (cover < 0.01 || cover > 0.30) return "covers " + std::to_string(cover);
    if (e.drawn > 0.85 * e.width() * e.height()) return "fills its box";
    if (!kitchecks::edgesClear(image)) return "touches an edge of its frame";
    const Centre body = centreOf(image, datakit::heroBodyColour(heroClass));
    if (body.count < 100) return "shows little of its body";
    if (!upright) return "";
    if (!kitchecks::opaque(image, datakit::kHeroFigureFeetX, feetY(image)))
        return "has nothing on the anchor";
    if (std::abs(body.x) > 16 || body.y > -18) return "stands off its feet";
    return "";
}

class KitHeroesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datakit::DataKit kit;
        datakit::addHeroGraphics(kit);
        ASSERT_TRUE(kit.write(dir_.path()));
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll({dir_.file("zarvdat.mpq")}));
    }
    void TearDown() override { ArchiveSet::instance().closeAll(); }

    testsupport::TempDir dir_{false};
};

void expectModeLoaded(PlayerGraphics& hero, int mode) {
    // The block and the death may come from another look's file: the one the hero loaded.
    const pg::AppearanceKey key = hero.modeKey(mode);
    const std::string path = pg::filePath(key, mode);
    ASSERT_NE(hero.file(mode), nullptr) << path;
    const int height = datakit::heroFrameHeight(key, mode);
    EXPECT_EQ(hero.framesPerDirection(mode), datakit::heroFramesPerDirection(key, mode)) << path;
    EXPECT_EQ(hero.anchorX(mode), datakit::kHeroFigureFeetX) << path;
    EXPECT_EQ(hero.anchorY(mode), height - datakit::kHeroFeetAboveBottom) << path;
    for (int d : {0, 7}) {
        const FrameInfo* frame = hero.frameRect(mode, d, hero.framesPerDirection(mode) - 1);
        ASSERT_NE(frame, nullptr) << path << " " << d;
        EXPECT_EQ(frame->width, datakit::kHeroFigureWidth) << path;
        EXPECT_EQ(frame->height, height) << path;
    }
}

TEST_F(KitHeroesTest, EveryLookLoadsEveryModeInTownAndDungeonOnItsAnchor) {
    for (int heroClass = 0; heroClass < pg::kClassCount; ++heroClass) {
        for (int armour = 0; armour < kArmourLooks; ++armour) {
            for (int weapon = 0; weapon < kWeaponLooks; ++weapon) {
                const pg::AppearanceKey key{heroClass, armour, weapon};
                PlayerGraphics hero(key, true, loaderGraphicsSource());
                for (int mode : {pg::Walk, pg::Stand, pg::Attack, pg::Hit, pg::CastQm, pg::CastFm,
                                 pg::CastLm, pg::Block, pg::Death})
                    expectModeLoaded(hero, mode);
                hero.setAppearance(key, false);
                for (int mode : {pg::TownWalk, pg::TownStand}) expectModeLoaded(hero, mode);
            }
        }
    }
    // The fighting classes' bow attack is read 128 rows high, its feet as far above the bottom.
    PlayerGraphics warrior({3, 2, 8}, true, loaderGraphicsSource());
    EXPECT_EQ(warrior.frameRect(pg::Attack, 2, 1)->height, datakit::kHeroLargeAttackHeight);
    EXPECT_EQ(warrior.anchorY(pg::Attack), datakit::kHeroLargeAttackHeight - 16);
}

TEST(KitHeroFigureTest, EveryFrameOfEveryModeOfEveryLookIsAFigureThatMoves) {
    std::vector<std::string> faults;
    for (int heroClass = 0; heroClass < kLooksClasses; ++heroClass) {
        for (int armour = 0; armour < kArmourLooks; ++armour) {
            for (int weapon = 0; weapon < kWeaponLooks; ++weapon) {
                const pg::AppearanceKey key{heroClass, armour, weapon};
                for (int mode = 0; mode < pg::kModeCount; ++mode) {
                    if (!datakit::heroHasMode(key, mode)) continue;
                    const int frames = datakit::heroFramesPerDirection(key, mode);
                    for (int d = 0; d < 8; ++d) {
                        IndexedImage before;
                        for (int f = 0; f < frames; ++f) {
                            const IndexedImage image = datakit::heroFigure(key, mode, d, f);
                            std::string fault = figureFault(image, heroClass, mode != pg::Death);
                            if (fault.empty() && f > 0 && image == before)
                                fault = "repeats the frame before";
                            if (!fault.empty() && faults.size() < 20)
                                faults.push_back(pg::filePath(key, mode) + " direction " +
                                                 std::to_string(d) + " frame " + std::to_string(f) +
                                                 ": " + fault);
                            before = image;
                        }
                    }
                }
            }
        }
    }
    std::ostringstream all;
    for (const std::string& fault : faults) all << fault << "\n";
    EXPECT_TRUE(faults.empty()) << all.str();
}

TEST(KitHeroFigureTest, TheArrowPointsTheWayTheHeroFacesOnTheScreen) {
    // Direction 0 faces down the screen, 2 left, 4 up, 6 right; the odd ones between.
    const double expected[8][2] = {{0, 1},  {-2, 1}, {-1, 0}, {-2, -1},
                                   {0, -1}, {2, -1}, {1, 0},  {2, 1}};
    for (int mode : {pg::Stand, pg::Attack, pg::Hit}) {
        for (int d = 0; d < 8; ++d) {
            const Centre arrow =
                centreOf(datakit::heroFigure({0, 0, 0}, mode, d, 0), datakit::heroArrowColour());
            ASSERT_GT(arrow.count, 0) << d;
            const double ex = expected[d][0], ey = expected[d][1];
            const double cosine =
                (arrow.x * ex + arrow.y * ey) / (std::hypot(arrow.x, arrow.y) * std::hypot(ex, ey));
            EXPECT_GT(cosine, 0.9) << "mode " << mode << " direction " << d << " arrow at "
                                   << arrow.x << "," << arrow.y;
        }
    }
}

TEST(KitHeroFigureTest, ClassesWearTheirColourAndEveryLookShowsWhatItCarriesAndWears) {
    std::set<int> bodies;
    for (int heroClass = 0; heroClass < kLooksClasses; ++heroClass) {
        const std::uint8_t body = datakit::heroBodyColour(heroClass);
        bodies.insert(body);
        EXPECT_GT(centreOf(datakit::heroFigure({heroClass, 0, 0}, pg::Walk, 0, 0), body).count,
                  200);
    }
    EXPECT_EQ(bodies.size(), 3u);
    const std::set<int> parts = {datakit::heroArrowColour(),
                                 datakit::heroPartColour(HeroPart::Steel),
                                 datakit::heroPartColour(HeroPart::Wood),
                                 datakit::heroPartColour(HeroPart::Shield),
                                 datakit::heroSpellColour(pg::CastQm),
                                 datakit::heroSpellColour(pg::CastFm),
                                 datakit::heroSpellColour(pg::CastLm)};
    EXPECT_EQ(parts.size(), 7u);
    for (int part : parts) EXPECT_EQ(bodies.count(part), 0u) << part;

    // Every weapon look in every armour look stands apart from every other.
    for (int heroClass = 0; heroClass < kLooksClasses; ++heroClass) {
        std::vector<IndexedImage> looks;
        for (int armour = 0; armour < kArmourLooks; ++armour)
            for (int weapon = 0; weapon < kWeaponLooks; ++weapon)
                looks.push_back(datakit::heroFigure({heroClass, armour, weapon}, pg::Stand, 1, 0));
        for (std::size_t a = 0; a < looks.size(); ++a)
            for (std::size_t b = a + 1; b < looks.size(); ++b)
                EXPECT_FALSE(looks[a] == looks[b]) << heroClass << ": looks " << a << ", " << b;
    }
    // A shield shows its face, a sword or mace its steel, an axe, staff or bow its wood.
    const struct {
        int weapon;
        HeroPart part;
    } carried[] = {{1, HeroPart::Shield}, {2, HeroPart::Steel}, {3, HeroPart::Steel},
                   {3, HeroPart::Shield}, {4, HeroPart::Steel}, {5, HeroPart::Steel},
                   {6, HeroPart::Wood},   {6, HeroPart::Steel}, {7, HeroPart::Wood},
                   {8, HeroPart::Wood}};
    for (const auto& c : carried) {
        const IndexedImage bare = datakit::heroFigure({0, 0, 0}, pg::Stand, 0, 0);
        const IndexedImage armed = datakit::heroFigure({0, 0, c.weapon}, pg::Stand, 0, 0);
        const std::uint8_t colour = datakit::heroPartColour(c.part);
        EXPECT_GT(centreOf(armed, colour).count, centreOf(bare, colour).count + 15) << c.weapon;
    }
}

// The way a direction faces on the screen, a unit step with the ground's depth halved.
std::array<double, 2> facing(int direction) {
    const double steps[8][2] = {{0, 1},  {-1, 0.5}, {-1, 0}, {-1, -0.5},
                                {0, -1}, {1, -0.5}, {1, 0},  {1, 0.5}};
    const double n = std::hypot(steps[direction][0], steps[direction][1]);
    return {steps[direction][0] / n, steps[direction][1] / n};
}

TEST(KitHeroFigureTest, EachModeIsPosedForWhatTheHeroDoes) {
    const std::uint8_t steel = datakit::heroPartColour(HeroPart::Steel);
    const std::uint8_t wood = datakit::heroPartColour(HeroPart::Wood);
    const std::uint8_t shield = datakit::heroPartColour(HeroPart::Shield);
    for (int heroClass = 0; heroClass < kLooksClasses; ++heroClass) {
        const std::uint8_t body = datakit::heroBodyColour(heroClass);
        const int deathFrames = datakit::heroFramesPerDirection({heroClass, 0, 0}, pg::Death);
        for (int d = 0; d < 8; ++d) {
            const std::string at =
                "class " + std::to_string(heroClass) + " direction " + std::to_string(d);
            const IndexedImage stand = datakit::heroFigure({heroClass, 0, 0}, pg::Stand, d, 0);
            const Extent standing = extentOf(stand);
            const Centre standingBody = centreOf(stand, body);

            // Dead, he lies low and wide on his cell; falling, he is on the way down.
            const IndexedImage dead =
                datakit::heroFigure({heroClass, 0, 0}, pg::Death, d, deathFrames - 1);
            const Extent lying = extentOf(dead);
            EXPECT_GT(lying.width(), 2 * lying.height()) << at;
            EXPECT_GT(lying.top, standing.top + 30) << at;
            EXPECT_LT(std::abs(lying.left + lying.right), 30) << at;
            const Centre falling = centreOf(
                datakit::heroFigure({heroClass, 0, 0}, pg::Death, d, deathFrames / 2 - 1), body);
            EXPECT_GT(falling.y, standingBody.y + 3) << at;
            EXPECT_LT(falling.y, centreOf(dead, body).y - 3) << at;

            // A blow swings the sword from high behind to low in front.
            const int strikeFrames = datakit::heroFramesPerDirection({heroClass, 0, 4}, pg::Attack);
            const Centre raised =
                centreOf(datakit::heroFigure({heroClass, 0, 4}, pg::Attack, d, 0), steel);
            const Centre swung = centreOf(
                datakit::heroFigure({heroClass, 0, 4}, pg::Attack, d, strikeFrames - 1), steel);
            EXPECT_LT(raised.y, swung.y - 15) << at;
            EXPECT_LT(
                raised.y,
                centreOf(datakit::heroFigure({heroClass, 0, 4}, pg::Stand, d, 0), steel).y - 10)
                << at;

            // Struck, he is thrown back against the way he faces.
            const Centre flinch =
                centreOf(datakit::heroFigure({heroClass, 0, 0}, pg::Hit, d, 0), body);
            const std::array<double, 2> g = facing(d);
            EXPECT_LT((flinch.x - standingBody.x) * g[0] + (flinch.y - standingBody.y) * g[1], -1)
                << at;

            // Blocking, the shield comes up before him.
            const Centre guard =
                centreOf(datakit::heroFigure({heroClass, 0, 1}, pg::Block, d, 1), shield);
            const Centre low =
                centreOf(datakit::heroFigure({heroClass, 0, 1}, pg::Stand, d, 0), shield);
            EXPECT_LT(guard.y, low.y - 4) << at;

            // Shooting, the bow is held out the way he faces.
            const Centre bow =
                centreOf(datakit::heroFigure({heroClass, 0, 8}, pg::Attack, d, 0), wood);
            EXPECT_GT(bow.x * g[0] + (bow.y + 37) * g[1], 8) << at;

            // Casting, the hands go up with the spell's light above the head, a light of its
            // own for each kind of spell.
            for (int mode : {pg::CastQm, pg::CastFm, pg::CastLm}) {
                const IndexedImage cast = datakit::heroFigure({heroClass, 0, 0}, mode, d, 1);
                const Centre light = centreOf(cast, datakit::heroSpellColour(mode));
                EXPECT_GT(light.count, 40) << at << " mode " << mode;
                EXPECT_LT(light.y, standing.top) << at << " mode " << mode;
                EXPECT_EQ(centreOf(stand, datakit::heroSpellColour(mode)).count, 0) << at;
            }
        }
    }
}

}  // namespace
