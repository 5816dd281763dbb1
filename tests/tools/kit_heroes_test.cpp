// The data kit's hero figures: every look a new hero shows loads through the hero's graphics in
// the town and the dungeon with eight directions, and a figure shows its class, the way it
// faces and its steps, standing on the point the loader anchors on the cell's centre.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/ArchiveSet.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitHeroes.h"
#include "support/TempDir.h"
#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/PlayerGraphics.h"

namespace {

namespace pg = playergfx;
using encoders::IndexedImage;

class KitHeroesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datakit::DataKit kit;
        datakit::addHeroFigures(kit);
        ASSERT_TRUE(kit.write(dir_.path()));
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll({dir_.file("zarvdat.mpq")}));
    }
    void TearDown() override { ArchiveSet::instance().closeAll(); }

    testsupport::TempDir dir_{false};
};

void expectModeLoaded(PlayerGraphics& hero, int mode, const pg::AppearanceKey& key) {
    const std::string path = pg::filePath(key, mode);
    ASSERT_NE(hero.file(mode), nullptr) << path;
    EXPECT_EQ(hero.framesPerDirection(mode), datakit::heroFigureFrames(mode)) << path;
    EXPECT_EQ(hero.anchorX(mode), datakit::kHeroFigureFeetX) << path;
    EXPECT_EQ(hero.anchorY(mode), datakit::kHeroFigureFeetY) << path;
    for (int d = 0; d < 8; ++d) {
        for (int f = 0; f < hero.framesPerDirection(mode); ++f) {
            const FrameInfo* frame = hero.frameRect(mode, d, f);
            ASSERT_NE(frame, nullptr) << path << " " << d << " " << f;
            EXPECT_EQ(frame->width, datakit::kHeroFigureWidth);
            EXPECT_EQ(frame->height, datakit::kHeroFigureHeight);
        }
    }
}

TEST_F(KitHeroesTest, EveryStartingLookStandsAndWalksInTownAndDungeon) {
    // Bare, the warrior's sword and buckler alone and together, the rogue's bow and the
    // sorceror's staff.
    ASSERT_EQ(datakit::startingLooks().size(), 8u);
    for (const pg::AppearanceKey& key : datakit::startingLooks()) {
        PlayerGraphics hero(key, true, loaderGraphicsSource());
        for (int mode : {pg::Walk, pg::Stand}) expectModeLoaded(hero, mode, key);
        hero.setAppearance(key, false);
        for (int mode : {pg::TownWalk, pg::TownStand}) expectModeLoaded(hero, mode, key);
    }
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
            c.y += y - datakit::kHeroFigureFeetY;
            ++c.count;
        }
    }
    if (c.count > 0) {
        c.x /= c.count;
        c.y /= c.count;
    }
    return c;
}

TEST(KitHeroFigureTest, TheArrowPointsTheWayTheHeroFacesOnTheScreen) {
    // Direction 0 faces down the screen, 2 left, 4 up, 6 right; the odd ones between.
    const double expected[8][2] = {{0, 1},  {-2, 1}, {-1, 0}, {-2, -1},
                                   {0, -1}, {2, -1}, {1, 0},  {2, 1}};
    for (int d = 0; d < 8; ++d) {
        const Centre arrow =
            centreOf(datakit::heroFigure({0, 0, 0}, pg::Stand, d, 0), datakit::heroArrowColour());
        ASSERT_GT(arrow.count, 0) << d;
        const double ex = expected[d][0], ey = expected[d][1];
        const double cosine =
            (arrow.x * ex + arrow.y * ey) / (std::hypot(arrow.x, arrow.y) * std::hypot(ex, ey));
        EXPECT_GT(cosine, 0.95) << "direction " << d << " arrow at " << arrow.x << "," << arrow.y;
    }
}

TEST(KitHeroFigureTest, ClassesWearTheirColourAndWalkingFramesStep) {
    std::set<int> bodies;
    for (int heroClass = 0; heroClass < 3; ++heroClass) {
        const std::uint8_t body = datakit::heroBodyColour(heroClass);
        bodies.insert(body);
        EXPECT_GT(centreOf(datakit::heroFigure({heroClass, 0, 0}, pg::Walk, 0, 0), body).count,
                  200);
    }
    EXPECT_EQ(bodies.size(), 3u);
    EXPECT_NE(datakit::heroArrowColour(), datakit::heroBodyColour(0));

    // Every frame of a walk differs from the one before; the stand's two frames differ too.
    for (int f = 0; f < datakit::kHeroWalkFrames; ++f)
        EXPECT_FALSE(datakit::heroFigure({1, 0, 8}, pg::Walk, 6, f) ==
                     datakit::heroFigure({1, 0, 8}, pg::Walk, 6, (f + 1) % 8))
            << f;
    EXPECT_FALSE(datakit::heroFigure({2, 0, 7}, pg::TownStand, 3, 0) ==
                 datakit::heroFigure({2, 0, 7}, pg::TownStand, 3, 1));
    // Looks differ by what the hero carries.
    EXPECT_FALSE(datakit::heroFigure({0, 0, 1}, pg::Stand, 0, 0) ==
                 datakit::heroFigure({0, 0, 4}, pg::Stand, 0, 0));
}

TEST(KitHeroFigureTest, TheFeetStandOnTheAnchorAndTheFigureRisesAboveIt) {
    for (int d = 0; d < 8; ++d) {
        const IndexedImage figure = datakit::heroFigure({0, 0, 2}, pg::Walk, d, 0);
        // The body stands above the feet's point, and the frame's top rows stay free.
        const Centre body = centreOf(figure, datakit::heroBodyColour(0));
        EXPECT_NEAR(body.x, 0, 1.5) << d;
        EXPECT_LT(body.y, -20) << d;
        EXPECT_NE(figure.at(datakit::kHeroFigureFeetX, datakit::kHeroFigureFeetY),
                  encoders::kTransparentPixel);
        for (int x = 0; x < figure.width; ++x)
            EXPECT_EQ(figure.at(x, 0), encoders::kTransparentPixel) << d << " " << x;
    }
}

}  // namespace
