// A monster, a hero, an object and a missile from the data kit, loaded through the resource
// manager and drawn where their anchors say: the monster's, the hero's and the object's figures
// show exactly where the kit drew them, and the missile's body, direction stripe and frame band
// are read back from the window.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "common/ArchiveSet.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/ImageLoader.h"
#include "gfx/ImageSheet.h"
#include "gfx/RenderContext.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitHeroes.h"
#include "mkdata/KitMonsters.h"
#include "mkdata/KitObjects.h"
#include "mkdata/KitPictures.h"
#include "mkdata/KitSprites.h"
#include "support/GlWindow.h"
#include "support/KitFiguresGlTest.h"
#include "support/TempDir.h"
#include "world/assets/ResourceManager.h"

namespace {

namespace mg = monstergfx;
namespace pg = playergfx;
using testsupport::Pixel;

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;

using testsupport::black;

bool same(const Pixel& a, const Pixel& b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// The kit's figure of a w x h frame drawn with its top-left at (left, top): a body with the
// direction's stripe and the frame's band, nothing left of it.
void expectFigure(const char* what, int left, int top, int w, int h, int direction, int frame) {
    const datakit::SpriteLayout l = datakit::spriteLayout(w, h);
    const int stripe = left + l.stripeLeft(direction);
    const int band = top + l.bandTop(frame);
    // A body pixel clear of both marks.
    int x = left + l.bodyRight - 1;
    if (x >= stripe && x < stripe + 2) x = left + l.bodyLeft;
    int y = top + l.bodyBottom - 1;
    if (y >= band && y < band + 2) y = top + l.bodyTop;
    const Pixel body = testsupport::windowPixel(x, y);
    EXPECT_FALSE(black(body)) << what;
    EXPECT_FALSE(same(testsupport::windowPixel(x, band), body)) << what << ": frame band";
    EXPECT_FALSE(same(testsupport::windowPixel(stripe, y), body)) << what << ": direction stripe";
    EXPECT_TRUE(black(testsupport::windowPixel(left + l.bodyLeft - 1, y))) << what;
    EXPECT_TRUE(black(testsupport::windowPixel(x, top + l.bodyTop - 1))) << what;
}

// The kit's monster, hero or object figure drawn with its top-left at (left, top): its own pixels
// coloured, the clear space around it left black.
void expectKitFigure(const char* what, int left, int top, const encoders::IndexedImage& figure) {
    int wrong = 0, coloured = 0;
    for (int y = 0; y < figure.height; ++y) {
        for (int x = 0; x < figure.width; ++x) {
            const bool drawn = !black(testsupport::windowPixel(left + x, top + y));
            const bool opaque = figure.at(x, y) != encoders::kTransparentPixel;
            wrong += drawn != opaque;
            coloured += drawn;
        }
    }
    EXPECT_EQ(wrong, 0) << what;
    EXPECT_GT(coloured, 100) << what;
}

class EntityGraphicsGlTest : public testsupport::KitFiguresGlTest {};

TEST_F(EntityGraphicsGlTest, KitFiguresDrawAtTheirAnchors) {
    ResourceManager& manager = ResourceManager::instance();
    resetColor();

    // A monster's stand frame from its colour variant's sheet.
    ASSERT_TRUE(manager.loadMonsterGraphics(0));
    ASSERT_TRUE(manager.loadMonsterColourVariant(0, 109));
    MonsterGraphics* acid = manager.getMonsterGraphics(0);
    ImageSheet* stand = acid->variantTexture(mg::StandCode, 109);
    ASSERT_NE(stand, nullptr);
    const int perDirection = acid->framesPerDirection(mg::StandCode);
    EXPECT_EQ(stand->frameCount(), 8 * perDirection);
    const int mx = 150 - acid->anchorX(mg::StandCode);
    const int my = 200 - acid->anchorY(mg::StandCode);
    stand->drawFrame(perDirection * 2 + 3, mx, my, false);
    // The death sheet holds the last frame of each direction.
    ImageSheet* death = acid->variantTexture(mg::DeathCode, 109);
    ASSERT_NE(death, nullptr);
    death->drawFrame(5, 250, 100, false);

    // A hero's stand frame drawn as points.
    const int slot = manager.loadPlayerGraphics({1, 1, 2}, true);
    ASSERT_GE(slot, 0);
    PlayerGraphics* rogue = manager.playerGraphics(slot);
    const FrameInfo* frame = rogue->frameRect(pg::Stand, 5, 1);
    ASSERT_NE(frame, nullptr);
    RenderContext context(ImageLoader::instance().townPalette());
    const int hx = 400 - rogue->anchorX(pg::Stand);
    const int hy = 200 - rogue->anchorY(pg::Stand);
    context.drawCl2Points(*frame, hx, hy, 0, 0, 1, 1, 1, 1);
    resetColor();

    // An object's sheet and a missile row.
    ASSERT_TRUE(manager.loadObjectGraphics(4));
    ObjectGraphics* barrel = manager.getObjectGraphics(4);
    ASSERT_NE(barrel->sheet(), nullptr);
    const int ox = 550 - barrel->anchorX();
    const int oy = 400 - barrel->anchorY();
    barrel->sheet()->drawFrame(2, ox, oy, false);
    ASSERT_TRUE(manager.loadMissileGraphics(1));
    MissileGraphics* arrows = manager.getMissileGraphics(1);
    ASSERT_EQ(arrows->rowCount(), 1);
    const int ax = 150 - arrows->anchorX(0);
    const int ay = 450 - arrows->anchorY(0);
    arrows->sheet(0)->drawFrame(5, ax, ay, false);

    expectKitFigure("monster", mx, my, datakit::monsterFigure(0, mg::Stand, 2, 3));
    expectKitFigure(
        "monster death", 250, 100,
        datakit::monsterFigure(0, mg::Death, 5, acid->framesPerDirection(mg::DeathCode) - 1));
    expectKitFigure("hero", hx, hy, datakit::heroFigure({1, 1, 2}, pg::Stand, 5, 1));
    expectKitFigure("object", ox, oy, datakit::objectFigure(4, 2));
    expectFigure("missile", ax, ay, datakit::kMissileFrameSide, datakit::kMissileFrameSide, 0, 5);
}

}  // namespace
