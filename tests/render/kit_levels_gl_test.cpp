// The kit's town, a random cathedral level and a level of every other dungeon type drawn for
// real through the resource manager's tile sheets, the level-in-play scene and the renderer of
// their type: wherever the map has a floor or a wall and nothing drawn later can cover it, the
// window shows the kit's colour of that piece.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/wiring/PlayLevelScene.h"
#include "common/CalculationModule.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/NamedColors.h"
#include "hero/Player.h"
#include "mkdata/KitLevels.h"
#include "render/KitLevelPlay.h"
#include "render/KitTiles.h"
#include "render/TypeRenderers.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "render/base/TilePageSink.h"
#include "render/base/TilesetTables.h"
#include "support/GlWindow.h"
#include "world/LightMap.h"
#include "world/VisionMap.h"
#include "world/assets/ResourceManager.h"

namespace {

using rendertest::KitLevelArchive;
using testsupport::Pixel;

using testsupport::kWindowHeight;
using testsupport::kWindowWidth;
// The kit's pieces and the palette entries of their pictures.
using rendertest::kFloorPiece;
using rendertest::kWallPiece;
constexpr int kStreetPiece = 2;

// A street or wall top of -1: the map has none to look for.
struct KitColours {
    int floor, street, wallTop, wallEdge;
};

class KitLevelsGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        ASSERT_TRUE(KitLevelArchive::open());
        ScreenOffsets::setUp(kWindowWidth, kWindowHeight, kWindowWidth, kWindowHeight);
        ResourceManager::destroyInstance();
        ResourceManager::instance().setTilePageSink(&sink);
    }
    void TearDown() override {
        ResourceManager::destroyInstance();
        ScreenOffsets::release();
        KitLevelArchive::close();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    // The tile pages go to OpenGL; the kept copies tell what each texel should look like.
    rendertest::KeepingPageSink sink{&glTilePageSink()};

    // Draws the level with the hero near the wall nearest the map's middle, and checks every floor
    // and wall cell whose sample pixel no later wall can reach.
    void drawAndReadBack(Level& level, int variant, const KitColours& colours, bool lit) {
        const std::string palette =
            tileset::levelPaletteFile(static_cast<int>(level.dungeonType), variant);
        const int type = static_cast<int>(level.dungeonType);
        ResourceManager& manager = ResourceManager::instance();
        ASSERT_TRUE(manager.loadTilesetTexture(type, variant));
        const TileSheets& sheets = *manager.getTilesetTexture(type, variant);
        const TileGrid& grid = level.grid();
        Player& hero = Player::instance();
        const TilePoint wall = rendertest::nearestCellOf(grid, kWallPiece, grid.widthCells() / 2,
                                                         grid.heightCells() / 2);
        // Behind it, so that the wall stands in the lower half of the canvas with its top on it.
        hero.cell = rendertest::nearestCellOf(grid, kFloorPiece, wall.x - 6, wall.y - 6);
        Camera camera;
        camera.centreOn(TileGrid::centreX(hero.cell), TileGrid::centreY(hero.cell), kWindowWidth,
                        kWindowHeight);
        PlayLevelScene scene(level, camera, &hero.presence);
        std::unique_ptr<LevelRenderer> renderer = makeLevelRenderer(scene, sheets, glTileDrawer());
        ASSERT_TRUE(renderer);
        renderer->fitToScreen(kWindowWidth, kWindowHeight);
        if (!lit) renderer->setLighting(false);
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        renderer->drawWorld();
        resetColor();

        const int yOffset = renderer->wallYOffset(), wallHeight = renderer->wallHeight();
        struct Wall {
            int key, left, top;
        };
        std::vector<Wall> walls;
        for (int x = 0; x < grid.widthCells(); ++x)
            for (int y = 0; y < grid.heightCells(); ++y) {
                const TileCell* c = grid.cellAt(x, y);
                if (c->tile != 0 && c->piece == kWallPiece)
                    walls.push_back({x * renderer->sortStride() + y * 8, c->left - camera.x,
                                     c->top - camera.y - yOffset});
            }
        // Whether a wall after `key` has (px, py) inside its frame.
        auto coveredAfter = [&](int key, int px, int py) {
            for (const Wall& w : walls)
                if (w.key > key && px >= w.left && px < w.left + 64 && py >= w.top &&
                    py < w.top + wallHeight)
                    return true;
            return false;
        };
        auto inside = [](int px, int py) {
            return px >= 16 && px < kWindowWidth - 16 && py >= 16 && py < kWindowHeight - 16;
        };
        int floors = 0, streets = 0, wallsSeen = 0;
        for (int x = 0; x < grid.widthCells(); ++x) {
            for (int y = 0; y < grid.heightCells(); ++y) {
                const TileCell* c = grid.cellAt(x, y);
                if (c->tile == 0) continue;
                const int left = c->left - camera.x, top = c->top - camera.y;
                if (c->piece == kFloorPiece || c->piece == kStreetPiece) {
                    const int px = left + 32, py = top + 16;
                    if (!inside(px, py) || coveredAfter(-1, px, py)) continue;
                    const bool street = c->piece == kStreetPiece;
                    const Pixel want = KitLevelArchive::paletteEntry(
                        palette, street ? colours.street : colours.floor);
                    ASSERT_EQ(testsupport::windowPixel(px, py), want)
                        << (street ? "street" : "floor") << " of cell " << x << "," << y;
                    ++(street ? streets : floors);
                } else if (c->piece == kWallPiece && colours.wallTop >= 0 &&
                           inside(left + 32, top + 16)) {
                    // The top 16 rows of a wall lie above every wall drawn after it (a later
                    // cell stands at least 16 pixels lower): the first opaque texel there shows
                    // in the window. Only cells on the canvas are sure to be in the view.
                    const int frame = sheets.wholeFrameOfPiece[kWallPiece];
                    auto rowShows = [&](int ty) {
                        for (int tx = 0; tx < 64; ++tx)
                            if (sink.texel(*sheets.wholeSheet, frame, tx, ty)[3] == 255) return true;
                        return false;
                    };
                    int wallTop = 0;
                    while (wallTop < wallHeight && !rowShows(wallTop)) ++wallTop;
                    for (int ty = wallTop; ty < wallTop + 16; ++ty) {
                        int tx = 0;
                        while (tx < 64 && sink.texel(*sheets.wholeSheet, frame, tx, ty)[3] != 255)
                            ++tx;
                        if (tx == 64) continue;
                        const int px = left + tx, py = top - yOffset + ty;
                        if (!inside(px, py) ||
                            coveredAfter(x * renderer->sortStride() + y * 8, px, py))
                            break;
                        const Pixel want = sink.texel(*sheets.wholeSheet, frame, tx, ty);
                        ASSERT_EQ(testsupport::windowPixel(px, py), want)
                            << "wall of cell " << x << "," << y;
                        if (want == KitLevelArchive::paletteEntry(palette, colours.wallTop) ||
                            want == KitLevelArchive::paletteEntry(palette, colours.wallEdge))
                            ++wallsSeen;
                        break;
                    }
                }
            }
        }
        EXPECT_GT(floors, 20);
        if (colours.wallTop >= 0) {
            EXPECT_GT(wallsSeen, 5);
        }
        if (colours.street >= 0) {
            EXPECT_GT(streets, 5);
        }
    }
};

TEST_F(KitLevelsGlTest, TheTownShowsItsFloorsStreetsAndHousesWhereTheLayoutHasThem) {
    std::unique_ptr<LevelMap> map = rendertest::kitTownMap();
    std::unique_ptr<Level> level = rendertest::levelFromMap(*map, 0);
    ASSERT_TRUE(level);
    // The town is drawn unlit on level 0: the colours are the palette's own.
    drawAndReadBack(*level, map->paletteVariant(), {42, 114, 164, 66}, true);
}

TEST_F(KitLevelsGlTest, ARandomCathedralLevelShowsItsFloorsAndWalls) {
    std::unique_ptr<LevelMap> map = rendertest::randomCathedralMap(1234, 2);
    ASSERT_TRUE(map);
    std::unique_ptr<Level> level = rendertest::levelFromMap(*map, 2);
    ASSERT_TRUE(level);
    level->createLightAndSight();
    drawAndReadBack(*level, map->paletteVariant(), {200, -1, 204, 203}, false);
}

// The hero as one opaque rectangle standing on its anchor, (anchorX, anchorY) from the
// position the renderer hands over; every other entity is left out.
class HeroBox : public SpriteDrawer {
  public:
    static constexpr int kWidth = 40, kHeight = 80;
    static constexpr Pixel kColour{250, 40, 220, 255};

    void drawSprite(const DrawItem& item) override {
        if (item.kind != kDrawHero) return;
        left = item.screenX + anchorX - kWidth / 2;
        top = item.screenY + anchorY - kHeight;
        glTileDrawer().flush();  // the parts queued before it go under it
        applyColor(Color{kColour[0] / 255.0f, kColour[1] / 255.0f, kColour[2] / 255.0f, 1.0f});
        drawFilledRect(static_cast<float>(left), static_cast<float>(top), kWidth, kHeight);
        resetColor();
        drawn = true;
    }
    int anchorX = 0, anchorY = 0;
    int left = 0, top = 0;
    bool drawn = false;
};

// Level 1 of a fixed seed with the hero standing somewhere on it: which walls cover the hero's
// rectangle, and what the window shows there once the level is drawn.
class HeroBehindWallsGlTest : public KitLevelsGlTest {
  protected:
    // A pixel of the hero's rectangle (map pixels) and the walls drawn over it, in drawing order.
    struct Covered {
        int px, py;
        std::vector<TilePoint> walls;
    };

    void SetUp() override {
        KitLevelsGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(rendertest::cathedralLevelWithSheets(1234, 1, map_, level_, sheets_));
        frame_ = sheets_->wholeFrameOfPiece[kWallPiece];
    }
    void TearDown() override {
        level_.reset();
        map_.reset();
        KitLevelsGlTest::TearDown();
    }

    const TileGrid& grid() const { return level_->grid(); }
    bool isPiece(int x, int y, int piece) const {
        const TileCell* c = grid().cellAt(x, y);
        return c && c->tile != 0 && c->piece == piece;
    }
    static TilePoint cell(int x, int y) {
        return {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
    }

    // The texel of the wall of cell `wall` at map pixel (px, py); alpha 0 off the frame.
    Pixel wallTexel(TilePoint wall, int px, int py) {
        const TileCell* c = grid().cellAt(wall.x, wall.y);
        const int tx = px - c->left, ty = py - (c->top - kWallYOffset);
        if (tx < 0 || tx >= 64 || ty < 0 || ty >= sheets_->wholeSheet->height()) return {};
        return sink.texel(*sheets_->wholeSheet, frame_, tx, ty);
    }

    // The pixels of the hero's rectangle on `at` that walls drawn after the hero cover, all of
    // those walls among `seeThrough`; with `hidden`, also how many of its pixels other walls
    // drawn after the hero cover.
    std::vector<Covered> coveredOnlyBy(TilePoint at, const std::vector<TilePoint>& seeThrough,
                                       std::size_t* hidden = nullptr) {
        const int stride = 8 * grid().heightCells();
        const int heroKey = at.x * stride + at.y * 8 + 3;
        const int left = TileGrid::centreX(at) - HeroBox::kWidth / 2;
        const int top = TileGrid::centreY(at) - HeroBox::kHeight;
        // Those whose frame reaches the rectangle, sorted as the draw queue sorts them: by x,
        // then by y.
        std::vector<TilePoint> after;
        for (int x = at.x; x <= at.x + 8; ++x)
            for (int y = at.y; y <= at.y + 8; ++y) {
                if (!isPiece(x, y, kWallPiece) || x * stride + y * 8 + 1 <= heroKey) continue;
                const TileCell* c = grid().cellAt(x, y);
                const int frameTop = c->top - kWallYOffset;
                if (c->left < left + HeroBox::kWidth && c->left + 64 > left &&
                    frameTop < top + HeroBox::kHeight &&
                    frameTop + sheets_->wholeSheet->height() > top)
                    after.push_back(cell(x, y));
            }
        auto listed = [&](TilePoint w) {
            return std::any_of(seeThrough.begin(), seeThrough.end(),
                               [&](TilePoint s) { return s.x == w.x && s.y == w.y; });
        };
        std::vector<Covered> pixels;
        for (int py = top; py < top + HeroBox::kHeight; ++py)
            for (int px = left; px < left + HeroBox::kWidth; ++px) {
                Covered c{px, py, {}};
                bool other = false;
                for (TilePoint w : after) {
                    if (wallTexel(w, px, py)[3] != 255) continue;
                    c.walls.push_back(w);
                    other = other || !listed(w);
                }
                if (!c.walls.empty() && !other) pixels.push_back(std::move(c));
                if (other && hidden) ++*hidden;
            }
        return pixels;
    }

    // Draws the level unlit with the hero on `at` and checks every pixel of its rectangle that
    // only walls of `seeThrough` cover: each of them lays its texel at alpha 0.7 over what was
    // there, the hero's colour first.
    void expectHeroShowsThrough(TilePoint at, const std::vector<TilePoint>& seeThrough) {
        const std::vector<Covered> pixels = coveredOnlyBy(at, seeThrough);
        ASSERT_GT(pixels.size(), 200u)
            << "walls hide little of the hero on " << at.x << "," << at.y;
        Player& hero = Player::instance();
        hero.cell = at;
        hero.pixelX = TileGrid::centreX(at);
        hero.pixelY = TileGrid::centreY(at);
        HeroBox box;
        box.anchorX = hero.pixelX - hero.presence.screenX();
        box.anchorY = hero.pixelY - hero.presence.screenY();
        level_->sight()->update(at);
        Camera camera;
        camera.centreOn(hero.pixelX, hero.pixelY, kWindowWidth, kWindowHeight);
        PlayLevelScene scene(*level_, camera, &hero.presence);
        std::unique_ptr<LevelRenderer> renderer =
            makeLevelRenderer(scene, *sheets_, glTileDrawer());
        ASSERT_TRUE(renderer);
        ASSERT_EQ(renderer->wallYOffset(), kWallYOffset);
        renderer->fitToScreen(kWindowWidth, kWindowHeight);
        renderer->setLighting(false);
        renderer->setSpriteDrawer(&box);
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        renderer->drawWorld();
        resetColor();
        ASSERT_TRUE(box.drawn);
        ASSERT_EQ(box.left + camera.x, hero.pixelX - HeroBox::kWidth / 2);
        ASSERT_EQ(box.top + camera.y, hero.pixelY - HeroBox::kHeight);

        const std::vector<std::uint8_t> shown =
            testsupport::windowPixels(kWindowWidth, kWindowHeight);
        int checked = 0;
        for (const Covered& c : pixels) {
            const int wx = c.px - camera.x, wy = c.py - camera.y;
            if (wx < 0 || wy < 0 || wx >= kWindowWidth || wy >= kWindowHeight) continue;
            double want[3] = {HeroBox::kColour[0], HeroBox::kColour[1], HeroBox::kColour[2]};
            for (TilePoint w : c.walls) {
                const Pixel wall = wallTexel(w, c.px, c.py);
                for (int k = 0; k < 3; ++k) want[k] = 0.7 * wall[k] + 0.3 * want[k];
            }
            const std::size_t i =
                (static_cast<std::size_t>(kWindowHeight - 1 - wy) * kWindowWidth + wx) * 4;
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(shown[i + k], want[k], 2.0)
                    << "channel " << k << " at window (" << wx << ", " << wy << ") under "
                    << c.walls.size() << " wall(s), the nearest on " << c.walls.back().x << ","
                    << c.walls.back().y << "; hero on " << at.x << "," << at.y;
            ++checked;
        }
        EXPECT_GT(checked, 200);
    }

    static constexpr int kWallYOffset = 128;
    std::unique_ptr<LevelMap> map_;
    std::unique_ptr<Level> level_;
    const TileSheets* sheets_ = nullptr;
    int frame_ = -1;
};

// The hero standing behind a wall that faces the sight area shows through it: wherever that
// wall is the one thing drawn over the hero, the window shows the wall at 0.7 over the hero.
TEST_F(HeroBehindWallsGlTest, TheHeroShowsThroughAWallInFrontOfIt) {
    // A floor cell whose wall one step nearer the viewer faces the sight area seen from it,
    // with the most of the hero's rectangle behind that wall alone.
    TilePoint best{0, 0}, bestFront{0, 0};
    std::size_t bestCount = 0;
    for (int x = 1; x + 1 < grid().widthCells(); ++x)
        for (int y = 1; y + 1 < grid().heightCells(); ++y) {
            if (!isPiece(x, y, kFloorPiece) || !isPiece(x + 1, y + 1, kWallPiece)) continue;
            const TilePoint front = cell(x + 1, y + 1);
            const int amp = grid().automapType(grid().cellAt(front.x, front.y)->tile);
            if (amp < 1 || amp > 12) continue;
            const std::size_t count = coveredOnlyBy(cell(x, y), {front}).size();
            if (count <= bestCount) continue;
            level_->sight()->update(cell(x, y));
            if (level_->isWallFacingSightArea(amp - 1, front.x, front.y)) {
                bestCount = count;
                best = cell(x, y);
                bestFront = front;
            }
        }
    ASSERT_GT(bestCount, 200u) << "no wall of level 1 hides the hero alone";
    expectHeroShowsThrough(best, {bestFront});
}

// Behind a long straight wall, of either direction, between two rooms or at a room's front
// with the rock beyond it, the hero shows through every part of the wall drawn over it, and
// nothing else covers him: each part stands with floor in sight behind it, so each draws at
// 0.7.
TEST_F(HeroBehindWallsGlTest, TheHeroShowsThroughAStraightWallOfEitherDirection) {
    struct Case {
        const char* name;
        int alongX, alongY;  // one step along the wall
        bool floorInFront;
    };
    const Case cases[] = {
        {"along x between rooms", 1, 0, true},
        {"along y between rooms", 0, 1, true},
        {"along x at a room's front", 1, 0, false},
        {"along y at a room's front", 0, 1, false},
    };
    // One case at a time, so that each reports on its own.
    auto showsThrough = [&](const Case& d) {
        // Behind the wall is the side of smaller y for a wall along x, of smaller x for one
        // along y: the side the view looks at it from.
        const int backX = -d.alongY, backY = -d.alongX;
        // A floor cell with, one step nearer the viewer, a run of five wall cells with floor
        // behind them; the hero stands on the floor behind its second cell. Of those that no
        // other wall covers, the one with the most of the hero behind the run.
        TilePoint best{0, 0};
        std::vector<TilePoint> bestWall;
        std::size_t bestCount = 0;
        int candidates = 0;
        for (int x = 4; x + 4 < grid().widthCells(); ++x)
            for (int y = 4; y + 4 < grid().heightCells(); ++y) {
                if (!isPiece(x, y, kFloorPiece)) continue;
                std::vector<TilePoint> wall;
                bool straight = true;
                for (int k = -2; k <= 2 && straight; ++k) {
                    const int wx = x + 1 + k * d.alongX, wy = y + 1 + k * d.alongY;
                    straight = isPiece(wx, wy, kWallPiece) &&
                               isPiece(wx + backX, wy + backY, kFloorPiece) &&
                               isPiece(wx - backX, wy - backY, kFloorPiece) == d.floorInFront;
                    wall.push_back(cell(wx, wy));
                }
                if (!straight) continue;
                ++candidates;
                std::size_t hidden = 0;
                const std::size_t count = coveredOnlyBy(cell(x, y), wall, &hidden).size();
                if (hidden == 0 && count > bestCount) {
                    bestCount = count;
                    best = cell(x, y);
                    bestWall = wall;
                }
            }
        ASSERT_GT(candidates, 0) << "no such wall on level 1";
        ASSERT_GT(bestCount, 1000u)
            << "behind each of " << candidates << " such walls more than the wall hides the hero";
        expectHeroShowsThrough(best, bestWall);
    };
    for (const Case& d : cases) {
        SCOPED_TRACE(d.name);
        showsThrough(d);
    }
}

// Walls are drawn lower than the hero: wherever he stands on level 1, however many walls stand
// in front of him, none drawn after him covers his head and shoulders (the figure's top 18 of
// its about 58 rows, 16 pixels either side of his middle), see-through or not.
TEST_F(HeroBehindWallsGlTest, NoWallCoversTheHerosHeadAndShouldersWhereverHeStands) {
    const int stride = 8 * grid().heightCells();
    int floors = 0;
    for (int x = 1; x + 1 < grid().widthCells(); ++x)
        for (int y = 1; y + 1 < grid().heightCells(); ++y) {
            if (!isPiece(x, y, kFloorPiece)) continue;
            ++floors;
            const int heroKey = x * stride + y * 8 + 3;
            const int feetX = TileGrid::centreX(cell(x, y)), feetY = TileGrid::centreY(cell(x, y));
            for (int wx = x; wx <= x + 8 && wx < grid().widthCells(); ++wx)
                for (int wy = y - 8; wy <= y + 8 && wy < grid().heightCells(); ++wy) {
                    if (wy < 0 || !isPiece(wx, wy, kWallPiece)) continue;
                    if (wx * stride + wy * 8 + 1 <= heroKey) continue;  // drawn under him
                    for (int py = feetY - 58; py <= feetY - 41; ++py)
                        for (int px = feetX - 16; px <= feetX + 16; ++px)
                            ASSERT_NE(wallTexel(cell(wx, wy), px, py)[3], 255)
                                << "the wall on " << wx << "," << wy << " covers the hero on "
                                << x << "," << y << " " << feetY - py << " rows above his feet";
                }
        }
    EXPECT_GT(floors, 500);
}

// Draws every part the moment the renderer hands it over, so nothing is left out.
class AtOnceDrawer : public TileDrawer {
  public:
    void drawPart(ImageSheet& sheet, int frame, int x, int y, int sx, int sy, int w, int h,
                  const CornerLight& light) override {
        glTileDrawer().drawPart(sheet, frame, x, y, sx, sy, w, h, light);
    }
    void drawPoint(float x, float y, float size) override { glTileDrawer().drawPoint(x, y, size); }
    void setColourMask(bool red, bool green, bool blue) override {
        glTileDrawer().setColourMask(red, green, blue);
    }
};

// Entities as plain rectangles, drawn between the walls in the queue's order.
class BoxSprites : public SpriteDrawer {
  public:
    void drawSprite(const DrawItem& item) override {
        applyColor(colorParchmentVeil);
        drawFilledRect(static_cast<float>(item.screenX - 20), static_cast<float>(item.screenY - 70),
                       40, 80);
        resetColor();
    }
};

// The rows and columns the drawer leaves out (hidden under later opaque parts, or showing
// nothing) and the floors it draws as diamonds change no pixel: lit levels with the hero's
// light (floors lit unevenly and floors in one colour), the town in one light, see-through
// walls and a sprite between the walls read back byte for byte as with every part drawn whole
// at once.
TEST_F(KitLevelsGlTest, LeavingOutHiddenRowsChangesNoPixel) {
    CalculationModule::buildTables();
    struct Case {
        const char* what;
        std::unique_ptr<LevelMap> map;
        int number;
    };
    Case cases[] = {
        {"cathedral", rendertest::randomCathedralMap(1234, 2), 2},
        {"town", rendertest::kitTownMap(), 0},
        {"catacombs", rendertest::kitFixedMap(22), 22},
    };
    BoxSprites sprites;
    AtOnceDrawer atOnce;
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.map);
        std::unique_ptr<Level> level = rendertest::levelFromMap(*c.map, c.number);
        ASSERT_TRUE(level);
        level->createLightAndSight();
        const int type = static_cast<int>(c.map->dungeonType());
        ResourceManager& manager = ResourceManager::instance();
        ASSERT_TRUE(manager.loadTilesetTexture(type, c.map->paletteVariant()));
        const TileSheets& sheets = *manager.getTilesetTexture(type, c.map->paletteVariant());
        Player& hero = Player::instance();
        const TileGrid& grid = level->grid();
        const TilePoint wall = rendertest::nearestCellOf(grid, kWallPiece, grid.widthCells() / 2,
                                                         grid.heightCells() / 2);
        hero.cell = rendertest::nearestCellOf(grid, kFloorPiece, wall.x - 3, wall.y - 3);
        level->sight()->update(hero.cell);
        LightSource light;
        light.initAt({1.0f, 0.8f, 0.6f}, 8, TileGrid::centreX(hero.cell),
                     TileGrid::centreY(hero.cell), hero.cell.x, hero.cell.y, 0);
        level->lights()->addFixedLight(light);
        Camera camera;
        camera.centreOn(TileGrid::centreX(hero.cell), TileGrid::centreY(hero.cell), kWindowWidth,
                        kWindowHeight);
        PlayLevelScene scene(*level, camera, &hero.presence);
        // A cell's light is brought up to date as the frame reaches it, and its neighbours'
        // are read as the last frame left them: one frame first, so both draws see the same.
        {
            std::unique_ptr<LevelRenderer> renderer = makeLevelRenderer(scene, sheets, atOnce);
            ASSERT_TRUE(renderer);
            renderer->fitToScreen(kWindowWidth, kWindowHeight);
            renderer->drawWorld();
        }
        std::vector<std::uint8_t> shown[2];
        for (int kept = 0; kept < 2; ++kept) {
            std::unique_ptr<LevelRenderer> renderer =
                makeLevelRenderer(scene, sheets, kept ? glTileDrawer() : atOnce);
            ASSERT_TRUE(renderer);
            renderer->fitToScreen(kWindowWidth, kWindowHeight);
            renderer->setSpriteDrawer(&sprites);
            testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
            renderer->drawWorld();
            resetColor();
            shown[kept] = testsupport::windowPixels(kWindowWidth, kWindowHeight);
        }
        std::size_t differing = 0, first = 0, lit = 0;
        for (std::size_t i = 0; i < shown[0].size(); ++i) {
            if (shown[0][i] != shown[1][i] && differing++ == 0) first = i;
            if (i % 4 != 3 && shown[0][i] > 40) ++lit;
        }
        EXPECT_GT(lit, 1000u) << "the level shows";
        EXPECT_EQ(differing, 0u) << "first at window (" << (first / 4) % kWindowWidth << ", "
                                 << kWindowHeight - 1 - (first / 4) / kWindowWidth << ")";
        manager.clearTilesetTextures();
    }
}

// Only the cathedral has a generator: the other dungeon types are drawn from the fixed levels of
// their type, or from the kit's rooms laid out in the type's own floor and wall tiles.
TEST_F(KitLevelsGlTest, EveryOtherDungeonTypeShowsItsFloorsAndWalls) {
    auto highestTile = [](int type) {
        for (const datakit::KitLevelType& t : datakit::kitLevelTypes())
            if (t.type == type) return t.highestTile;
        return 0;
    };
    struct Case {
        int type;
        int fixedLevel;  // 0: the kit's rooms
        int levelNumber;
        int variant;
    };
    const Case cases[] = {
        {2, 22, 22, 0}, {3, 25, 25, 0}, {4, 0, 13, 1}, {5, 0, 22, 1}, {6, 0, 18, 1},
    };
    // In types 3 and 6 the kit's wall piece is one of the pieces drawn only as left and right
    // halves sorted with the cell behind, and the kit gives it no halves: only its floors show.
    auto wallsShow = [](int type) { return type != 3 && type != 6; };
    for (const Case& c : cases) {
        SCOPED_TRACE("dungeon type " + std::to_string(c.type));
        std::unique_ptr<LevelMap> map =
            c.fixedLevel ? rendertest::kitFixedMap(c.fixedLevel)
                         : rendertest::kitRoomsMap(c.type, c.variant, highestTile(c.type));
        ASSERT_TRUE(map);
        ASSERT_EQ(static_cast<int>(map->dungeonType()), c.type);
        std::unique_ptr<Level> level = rendertest::levelFromMap(*map, c.levelNumber);
        ASSERT_TRUE(level);
        level->createLightAndSight();
        drawAndReadBack(*level, map->paletteVariant(), {200, -1, wallsShow(c.type) ? 204 : -1, 203},
                        false);
        ResourceManager::instance().clearTilesetTextures();
    }
}

}  // namespace
