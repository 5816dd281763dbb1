// A monster, a map effect and a portal with the data kit's pictures, queued by the level renderer
// at their cells and drawn by the sprite drawing for real: each shows its kit figure (the
// monster's figure exactly, the others' frame bands) where the cell's centre less the graphics'
// anchors puts it, texel for texel as the sheet itself draws it there, and nothing of it spills
// past the frame.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <iterator>

#include "actors/Monster.h"
#include "common/ArchiveSet.h"
#include "common/EntityId.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/ImageLoader.h"
#include "gfx/ImageSheet.h"
#include "gfx/RenderContext.h"
#include "gfx/SheetQueue.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitMonsters.h"
#include "mkdata/KitPictures.h"
#include "mkdata/KitSprites.h"
#include "render/MapLabels.h"
#include "render/SceneDoubles.h"
#include "render/SpriteDoubles.h"
#include "render/SpriteDrawing.h"
#include "render/TypeRenderers.h"
#include "support/GlWindow.h"
#include "support/KitFiguresGlTest.h"
#include "support/TempDir.h"
#include "world/MapEffect.h"
#include "world/Portal.h"
#include "world/assets/ResourceManager.h"

namespace {

namespace mg = monstergfx;
using testsupport::Pixel;

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;
constexpr int kPortalGraphics = 25;
constexpr int kEffectGraphics = 1;

// The window's pixels of a rectangle, top row first.
std::vector<Pixel> windowRegion(int x, int y, int w, int h) {
    std::vector<Pixel> bottomUp(static_cast<std::size_t>(w * h));
    testsupport::bindWindowFramebuffer();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, kWindowHeight - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<Pixel> rows(bottomUp.size());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            rows[static_cast<std::size_t>(r * w + c)] =
                bottomUp[static_cast<std::size_t>((h - 1 - r) * w + c)];
    return rows;
}

using testsupport::black;

class SpriteDrawingGlTest : public testsupport::KitFiguresGlTest {};

struct Expected {
    const char* what;
    ImageSheet* sheet;
    int frame;
    int x, y;  // the frame's top-left on the canvas
    int w, h;
};

TEST_F(SpriteDrawingGlTest, KitMonsterEffectAndPortalAreDrawnAtTheirCells) {
    ResourceManager& manager = ResourceManager::instance();
    ASSERT_TRUE(manager.loadMonsterGraphics(0));
    ASSERT_TRUE(manager.loadMonsterColourVariant(0, kPlainColourMix));
    MonsterGraphics* monsterGfx = manager.getMonsterGraphics(0);
    ImageSheet* stand = monsterGfx->variantTexture(mg::StandCode, kPlainColourMix);
    ASSERT_NE(stand, nullptr);
    ASSERT_TRUE(manager.loadMissileGraphics(kPortalGraphics));
    const MissileGraphics* portalGfx = manager.getMissileGraphics(kPortalGraphics);
    ASSERT_GT(portalGfx->rowCount(), 1);
    ASSERT_TRUE(manager.loadMissileGraphics(kEffectGraphics));
    const MissileGraphics* effectGfx = manager.getMissileGraphics(kEffectGraphics);
    ASSERT_GE(effectGfx->rowCount(), 1);

    rendertest::FakeScene scene(1, 2, 40, 40);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y) scene.setTile(x, y, 5, 0);
    scene.camX = -300;
    scene.camY = 100;
    // The centre of a cell's box in map pixels.
    auto centre = [&](int x, int y) {
        SceneCell c;
        scene.cellAt(x, y, c);
        return std::pair<int, int>{c.left + 32, c.top + 16};
    };
    auto sceneEntity = [&](Entity& e, int id, TilePoint cell, int layer) {
        SceneEntity s;
        s.entity = &e;
        s.id = id;
        s.cellX = cell.x;
        s.cellY = cell.y;
        s.screenX = e.screenX();
        s.screenY = e.screenY();
        s.layer = layer;
        s.splitWidth = e.splitWidth();
        return s;
    };

    const TilePoint monsterCell{10, 14}, effectCell{12, 12}, portalCell{14, 10};
    const int perDirection = monsterGfx->framesPerDirection(mg::StandCode);
    // The kit's graphics kind 0 in its plain colours, standing and facing direction 2.
    struct PlainMonster : Monster {
        using Monster::Monster;
        ImageSheet* plain = nullptr;
        ImageSheet* texture() const override { return plain; }
    };
    PlainMonster monster(0, monsterCell);
    monster.plain = stand;
    monster.setGraphics(monsterGfx);
    monster.mode = Monster::kStandMode;
    monster.facing = 2;
    monster.frame = 3;
    monster.pixelX = centre(10, 14).first;
    monster.pixelY = centre(10, 14).second;

    MapEffect effect;
    effect.graphics = effectGfx;
    effect.graphicKind = kEffectGraphics;
    effect.location = effectCell;
    effect.setPart(0, 0);
    effect.frame = 4;
    effect.pixelX = centre(12, 12).first;
    effect.pixelY = centre(12, 12).second;

    Portal portal;
    portal.graphics = portalGfx;
    portal.location = portalCell;
    portal.state = Portal::kOpen;
    portal.row = 1;
    portal.frame = 2;
    portal.pixelX = centre(14, 10).first;
    portal.pixelY = centre(14, 10).second;

    scene.lists[SceneList::Monsters] = {sceneEntity(monster, 7, monsterCell, 3)};
    scene.lists[SceneList::Effects] = {sceneEntity(effect, 8, effectCell, effect.layer)};
    scene.lists[SceneList::Portals] = {sceneEntity(portal, 9, portalCell, 3)};

    // Floors go to a recording drawer: only the sprites reach the window.
    TileSheets sheets = rendertest::sizedSheets(4, 160, {});
    rendertest::RecordingDrawer tiles;
    std::unique_ptr<LevelRenderer> renderer = makeLevelRenderer(scene, sheets, tiles);
    ASSERT_TRUE(renderer);
    renderer->fitToScreen(kWindowWidth, kWindowHeight);
    renderer->setLighting(false);
    GlSpriteCanvas canvas;
    SpriteDrawing sprites(*renderer, scene, canvas);
    EntityId pointer;
    sprites.setEntityId(&pointer);
    MapLabels labels;
    sprites.setMapLabels(&labels);
    renderer->setSpriteDrawer(&sprites);

    testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
    renderer->drawWorld();
    resetColor();
    EXPECT_EQ(sprites.spritesDrawn(), 3);

    const int side = datakit::kMonsterFrameSide, missile = datakit::kMissileFrameSide;
    const Expected expected[] = {
        {"monster", stand, perDirection * 2 + 3,
         centre(10, 14).first - monsterGfx->anchorX(mg::StandCode) + 300,
         centre(10, 14).second - monsterGfx->anchorY(mg::StandCode) - 100, side, side},
        {"effect", effectGfx->sheet(0), 4, centre(12, 12).first - effectGfx->anchorX(0) + 300,
         centre(12, 12).second - effectGfx->anchorY(0) - 100, missile, missile},
        {"portal", portalGfx->sheet(1), 2, centre(14, 10).first - portalGfx->anchorX(1) + 300,
         centre(14, 10).second - portalGfx->anchorY(1) - 100, missile, missile},
    };
    // A margin of 4 pixels around each frame: the frame's own texels inside, nothing outside.
    constexpr int m = 4;
    std::vector<std::vector<Pixel>> drawn;
    for (const Expected& e : expected) {
        ASSERT_GE(e.x - m, 0) << e.what;
        ASSERT_LE(e.x + e.w + m, kWindowWidth) << e.what;
        drawn.push_back(windowRegion(e.x - m, e.y - m, e.w + 2 * m, e.h + 2 * m));
    }

    // The monster: the kit's figure standing, facing direction 2, in frame 3, its clear space
    // around it black.
    {
        const encoders::IndexedImage figure = datakit::monsterFigure(0, mg::Stand, 2, 3);
        const int stride = side + 2 * m;
        int wrong = 0;
        for (int fy = -m; fy < side + m; ++fy) {
            for (int fx = -m; fx < side + m; ++fx) {
                const bool inFrame = fx >= 0 && fy >= 0 && fx < side && fy < side;
                const bool opaque = inFrame && figure.at(fx, fy) != encoders::kTransparentPixel;
                wrong +=
                    opaque == black(drawn[0][static_cast<std::size_t>((fy + m) * stride + fx + m)]);
            }
        }
        EXPECT_EQ(wrong, 0) << "monster figure";
    }
    // The others' figures: a coloured body whose direction stripe and frame band differ from it.
    const int frames[] = {3, 4, 2};
    const int directions[] = {2, 0, 0};
    for (std::size_t i = 1; i < 3; ++i) {
        const Expected& e = expected[i];
        const datakit::SpriteLayout l = datakit::spriteLayout(e.w, e.h);
        const int stride = e.w + 2 * m;
        auto at = [&](int fx, int fy) {
            return drawn[i][static_cast<std::size_t>((fy + m) * stride + fx + m)];
        };
        const int stripe = l.stripeLeft(directions[i]);
        const int band = l.bandTop(frames[i]);
        int x = l.bodyRight - 1;
        if (x >= stripe && x < stripe + 2) x = l.bodyLeft;
        int y = l.bodyBottom - 1;
        if (y >= band && y < band + 2) y = l.bodyTop;
        const Pixel body = at(x, y);
        EXPECT_FALSE(black(body)) << e.what << " body";
        EXPECT_NE(at(x, band), body) << e.what << " frame band";
        EXPECT_NE(at(stripe, y), body) << e.what << " direction stripe";
        EXPECT_TRUE(black(at(l.bodyLeft - 1, y))) << e.what;
    }

    // The same frames drawn by their sheets at the expected places give the same pixels.
    testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
    for (const Expected& e : expected) e.sheet->drawFrame(e.frame, e.x, e.y, false);
    resetColor();
    for (std::size_t i = 0; i < 3; ++i) {
        const Expected& e = expected[i];
        const std::vector<Pixel> reference =
            windowRegion(e.x - m, e.y - m, e.w + 2 * m, e.h + 2 * m);
        int differing = 0, coloured = 0;
        for (std::size_t p = 0; p < reference.size(); ++p) {
            if (reference[p] != drawn[i][p]) ++differing;
            if (!black(reference[p])) ++coloured;
        }
        EXPECT_EQ(differing, 0) << e.what;
        // The monster is a figure with clear space around it; the others fill half their frame.
        EXPECT_GT(coloured, i == 0 ? e.w * e.h / 20 : e.w * e.h / 4) << e.what;
    }
}

// One decoded frame handed out for every frame number.
class OneFrame : public ImageData {
  public:
    explicit OneFrame(const FrameInfo& frame) : frame_(frame) {}
    bool frameInfo(std::uint32_t, FrameInfo& out, bool) const override {
        out = frame_;
        return true;
    }

  private:
    FrameInfo frame_;
};

// A CL2 point sprite cut by the canvas's left and right edges shows exactly the columns the
// whole frame drawn there would show.
TEST_F(SpriteDrawingGlTest, PointSpritesCutAtTheCanvasEdgesKeepTheirOwnColumns) {
    ResourceManager& manager = ResourceManager::instance();
    const int slot = manager.loadPlayerGraphics({1, 1, 2}, true);
    ASSERT_GE(slot, 0);
    const FrameInfo* frame = manager.playerGraphics(slot)->frameRect(playergfx::Stand, 5, 1);
    ASSERT_NE(frame, nullptr);
    OneFrame image(*frame);
    RenderContext context(ImageLoader::instance().townPalette());

    rendertest::FakeScene scene(1, 2, 40, 40);
    TileSheets sheets = rendertest::sizedSheets(4, 160, {});
    rendertest::RecordingDrawer tiles;
    std::unique_ptr<LevelRenderer> renderer = makeLevelRenderer(scene, sheets, tiles);
    renderer->fitToScreen(kWindowWidth, kWindowHeight);
    renderer->setLighting(false);
    GlSpriteCanvas canvas(&context);
    SpriteDrawing sprites(*renderer, scene, canvas);
    EntityId pointer;
    sprites.setEntityId(&pointer);

    const int w = frame->width, h = frame->height;
    const int cut = w / 3;
    const int places[][2] = {{-cut, 100}, {kWindowWidth - w + cut, 300}};
    rendertest::FakeSprite sprite;
    sprite.kind = kCl2Points;
    sprite.image = &image;
    testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
    sprites.beginFrame();
    for (const auto& place : places) {
        DrawItem item;
        item.object = &sprite;
        item.kind = kDrawMonster;
        item.frame = 1;
        item.screenX = place[0];
        item.screenY = place[1];
        sprites.drawSprite(item);
    }
    resetColor();
    EXPECT_EQ(sprites.pointSpritesDrawn(), 2);
    const std::vector<Pixel> left = windowRegion(0, 100, w - cut, h);
    const std::vector<Pixel> right = windowRegion(kWindowWidth - w + cut, 300, w - cut, h);

    testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
    for (const auto& place : places)
        context.drawCl2Points(*frame, place[0], place[1], 0, 0, 1, 1, 1, 1);
    resetColor();
    int coloured = 0;
    const std::vector<Pixel> leftWant = windowRegion(0, 100, w - cut, h);
    const std::vector<Pixel> rightWant = windowRegion(kWindowWidth - w + cut, 300, w - cut, h);
    for (std::size_t p = 0; p < left.size(); ++p) {
        ASSERT_EQ(left[p], leftWant[p]) << "left edge, pixel " << p;
        ASSERT_EQ(right[p], rightWant[p]) << "right edge, pixel " << p;
        coloured += black(leftWant[p]) ? 0 : 1;
        coloured += black(rightWant[p]) ? 0 : 1;
    }
    EXPECT_GT(coloured, 100);
}

}  // namespace

namespace {

// The point path's frame drawn by the game's canvas as points and as its baked sheet, over a
// grey ground, in the world queue as the world pass draws: the window's pixels are the same for
// every tint the sprites use (shaded, brightened past 1, a faded hero's alpha), cut at the
// canvas's edges or whole; and a frame drawn again in the same colours is not baked again.
TEST_F(SpriteDrawingGlTest, BakedPointFramesGiveThePointsPixels) {
    ResourceManager& manager = ResourceManager::instance();
    const int slot = manager.loadPlayerGraphics({1, 1, 2}, true);
    ASSERT_GE(slot, 0);
    const FrameInfo frame = *manager.playerGraphics(slot)->frameRect(playergfx::Stand, 5, 1);
    RenderContext context(ImageLoader::instance().townPalette());
    const int w = frame.width, h = frame.height, cut = w / 3;

    struct Case {
        const char* what;
        Rgba factors;
        int x, y;
        PixelRect clip;
    } const cases[] = {
        {"plain", {1, 1, 1, 1}, 100, 100, {0, 0, w, h}},
        {"shaded", {0.6f, 0.8f, 0.4f, 1}, 200, 100, {0, 0, w, h}},
        {"brightened", {1.07f, 1.07f, 1.07f, 1}, 300, 100, {0, 0, w, h}},
        {"slowed", {0, 0, 1.1f, 1}, 400, 100, {0, 0, w, h}},
        {"faded", {1, 0.5f, 0.5f, 0.35f}, 500, 100, {0, 0, w, h}},
        {"cut on the left", {0.9f, 0.9f, 0.9f, 1}, -cut, 300, {cut, 0, w - cut, h}},
        {"cut on the right", {1, 1, 1, 1}, kWindowWidth - w + cut, 300, {0, 0, w - cut, h}},
        {"cut at the top", {1, 1, 1, 1}, 300, -h / 2, {0, h / 2, w, h - h / 2}},
    };
    auto draw = [&](bool baked) {
        GlSpriteCanvas canvas(&context);
        canvas.bakeFrames(baked);
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        canvas.fillBox(0, 0, kWindowWidth, kWindowHeight, Rgba{0.3f, 0.35f, 0.4f, 1});
        worldSheets().beginFrame(kWindowWidth, kWindowHeight);
        for (const Case& c : cases)
            canvas.drawCl2Points(frame, c.x, c.y, c.clip, c.factors, kPlainColourMix,
                                 kPlainColourMix);
        worldSheets().endFrame();
        resetColor();
        std::vector<std::vector<Pixel>> shown;
        for (const Case& c : cases)
            shown.push_back(windowRegion(c.x + c.clip.x, c.y + c.clip.y, c.clip.w, c.clip.h));
        EXPECT_EQ(canvas.bakedDrawn(), baked ? static_cast<long>(std::size(cases)) : 0);
        return shown;
    };
    const auto points = draw(false);
    const auto baked = draw(true);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        int differing = 0, changed = 0;
        const Pixel ground = points[i][0];
        for (std::size_t p = 0; p < points[i].size(); ++p) {
            differing += points[i][p] != baked[i][p];
            changed += points[i][p] != ground;
        }
        EXPECT_EQ(differing, 0) << cases[i].what;
        EXPECT_GT(changed, 100) << cases[i].what << ": the figure shows";
    }
    // Each case's colours baked once; drawing them all again bakes nothing new.
    const std::uint64_t bakes = context.frameSheets().bakes();
    EXPECT_LE(bakes, std::size(cases));
    draw(true);
    EXPECT_EQ(context.frameSheets().bakes(), bakes);
}

}  // namespace
