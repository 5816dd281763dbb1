// The warrior striking, hit, blocking, casting and lying dead on a cathedral level of the data
// kit with monsters standing around him, drawn by the game's drawing of the level in play: the
// hero shows the kit's figure of the pose where it stands, the monsters their own figures, and
// every pose a picture of its own. Each frame is kept in the test build's gallery folder.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/Monster.h"
#include "actors/MonsterTables.h"
#include "app/wiring/PlayLevelScene.h"
#include "common/ArchiveSet.h"
#include "common/CalculationModule.h"
#include "encoders/PngEncoder.h"
#include "formats/Palette.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/ImageLoader.h"
#include "gfx/PictureLoaders.h"
#include "gfx/RenderContext.h"
#include "hero/Player.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitHeroes.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitMonsters.h"
#include "mkdata/KitPictures.h"
#include "render/KitLevelPlay.h"
#include "render/KitTiles.h"
#include "render/PlayLevelDrawing.h"
#include "render/TileDrawer.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"
#include "support/KeptPicture.h"
#include "support/TempDir.h"
#include "world/LightMap.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/assets/MonsterGraphics.h"
#include "world/assets/PlayerGraphics.h"
#include "world/assets/ResourceManager.h"

namespace {

namespace pg = playergfx;
namespace mg = monstergfx;
using testsupport::kWindowHeight;
using testsupport::kWindowWidth;

// Next to the gallery run's pictures, in a folder of their own that its clearing leaves.
std::string posesFolder() {
    return std::string(KORVANTH_TOOLS_DIR) + "/gallery/poses";
}

// The window's pixels, top row first, opaque.
std::vector<std::uint8_t> topDown(const std::vector<std::uint8_t>& bottomUp) {
    std::vector<std::uint8_t> rows(bottomUp.size());
    const std::size_t stride = static_cast<std::size_t>(kWindowWidth) * 4;
    for (int y = 0; y < kWindowHeight; ++y)
        std::copy_n(&bottomUp[static_cast<std::size_t>(kWindowHeight - 1 - y) * stride], stride,
                    &rows[static_cast<std::size_t>(y) * stride]);
    for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    return rows;
}

// A window picture, top row first.
struct Shot {
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * kWindowWidth + x) * 4];
    }
    bool sameAt(const Shot& other, int x, int y) const {
        const std::uint8_t *a = at(x, y), *b = other.at(x, y);
        return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
    }
};

// A monster standing around the hero: the type, its cell from the hero's and the way it faces
// (0 down the screen, then clockwise), toward the hero.
struct Around {
    int type;
    int dx, dy;
    int facing;
};
// A zombie to the hero's right, a fallen one to his left, a skeleton behind him and a scavenger
// in front on his left; none of their frames reaches his.
constexpr Around kAround[] = {
    {18, 2, -2, 2},
    {26, -2, 2, 6},
    {0, -3, -3, 0},
    {22, 2, 4, 5},
};

// The warrior with sword and shield, facing the zombie on his right.
constexpr pg::AppearanceKey kWarrior{0, 0, 2};
constexpr pg::AppearanceKey kBareWarrior{0, 0, 0};
constexpr int kFacing = 6;

struct Pose {
    const char* picture;
    int mode;
    // The look whose file the mode is drawn from: the dead lie in the bare look's.
    pg::AppearanceKey look;
};
const Pose kPoses[] = {
    {"hero-striking", pg::Attack, kWarrior}, {"hero-hit", pg::Hit, kWarrior},
    {"hero-blocking", pg::Block, kWarrior},  {"hero-casting", pg::CastFm, kWarrior},
    {"hero-dead", pg::Death, kBareWarrior},
};

// The kit's palettes, colour mixes, level files, monster figures and the warrior's looks as the
// archive set, written once per test program. It has no interface pictures: the level drawing
// goes on without its marker pictures.
std::string archiveFolder() {
    static testsupport::TempDir dir(false);
    static const std::string folder = [] {
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addColourMixes(kit);
        datakit::addFonts(kit);
        datakit::addLevelPalettes(kit);
        datakit::addLevelTiles(kit);
        datakit::addLevelLayouts(kit);
        for (const Around& a : kAround)
            datakit::addMonsterKind(kit, actors::monsterType(a.type).graphicsId);
        datakit::addHeroLook(kit, kWarrior);
        datakit::addHeroLook(kit, kBareWarrior);
        EXPECT_TRUE(kit.write(dir.path()));
        return dir.path();
    }();
    return folder;
}

class HeroPosesGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(kWindowWidth, kWindowHeight);
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll(
            {archiveFolder() + "/Data/game_data/data.mpq", archiveFolder() + "/zarvdat.mpq"}));
        CalculationModule::buildTables();
        ScreenOffsets::setUp(kWindowWidth, kWindowHeight, kWindowWidth, kWindowHeight);
        ResourceManager::destroyInstance();

        ASSERT_TRUE(rendertest::cathedralLevelWithSheets(1234, 1, map_, level_, sheets_));
        ResourceManager& manager = ResourceManager::instance();

        Player& hero = Player::instance();
        hero.cell = openFloor();
        ASSERT_NE(hero.cell.x, 0) << "level 1 has no open floor";
        hero.pixelX = TileGrid::centreX(hero.cell);
        hero.pixelY = TileGrid::centreY(hero.cell);
        hero.direction = kFacing;
        hero.graphics = manager.playerGraphics(manager.loadPlayerGraphics(kWarrior, true));
        ASSERT_TRUE(hero.graphics);
        level_->sight()->update(hero.cell);
        LightSource light;
        light.initAt({1.0f, 0.9f, 0.8f}, 8, hero.pixelX, hero.pixelY, hero.cell.x, hero.cell.y, 0);
        level_->lights()->addFixedLight(light);

        // The monsters join the world as the level's own do: bound to the level with their
        // type's graphics loaded, and listed as seen by a monster update.
        world_ = std::make_unique<World>(*level_);
        world_->bindHero(hero.presence);
        for (const Around& a : kAround) {
            const actors::MonsterType& row = actors::monsterType(a.type);
            ASSERT_TRUE(manager.loadMonsterGraphics(row.graphicsId));
            ASSERT_TRUE(manager.loadMonsterColourVariant(row.graphicsId, row.colourTranslation));
            monsters_.push_back(new Monster(a.type, cellFromHero(a.dx, a.dy)));
            world_->add(World::kBind, monsters_.back());
        }
        world_->updateMonsters(0);
        ASSERT_EQ(world_->monsters().visible().count(), static_cast<int>(std::size(kAround)));
        for (std::size_t i = 0; i < monsters_.size(); ++i) {
            Monster& m = *monsters_[i];
            m.mode = Monster::kStandMode;
            m.facing = kAround[i].facing;
            m.frame = m.graphics->framesPerDirection(mg::StandCode) / 2;
            m.pixelX = TileGrid::centreX(m.location);
            m.pixelY = TileGrid::centreY(m.location);
        }
        // The hero's feet a little below the window's middle.
        camera_.centreOn(hero.pixelX, hero.pixelY - 40, kWindowWidth, kWindowHeight);
    }
    void TearDown() override {
        Player& hero = Player::instance();
        hero.graphics = nullptr;
        hero.animationMode = pg::Stand;
        hero.clock = {};
        hero.direction = 0;
        if (world_) world_->unbindHero();
        world_.reset();
        level_.reset();
        map_.reset();
        ResourceManager::destroyInstance();
        ScreenOffsets::release();
        rendertest::KitLevelArchive::close();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    TilePoint cellFromHero(int dx, int dy) const {
        const TilePoint h = Player::instance().cell;
        return {static_cast<std::uint16_t>(h.x + dx), static_cast<std::uint16_t>(h.y + dy)};
    }

    // The floor cell nearest the map's middle with floor all around it, from three cells
    // behind to five in front; (0, 0) when there is none.
    TilePoint openFloor() const {
        const TileGrid& grid = level_->grid();
        TilePoint best{0, 0};
        long bestDistance = -1;
        for (int x = 3; x + 5 < grid.widthCells(); ++x)
            for (int y = 3; y + 5 < grid.heightCells(); ++y) {
                bool open = true;
                for (int dx = -3; dx <= 5 && open; ++dx)
                    for (int dy = -3; dy <= 5 && open; ++dy) {
                        const TileCell* c = grid.cellAt(x + dx, y + dy);
                        open = c->tile != 0 && c->piece == rendertest::kFloorPiece;
                    }
                if (!open) continue;
                const long mx = x - grid.widthCells() / 2, my = y - grid.heightCells() / 2;
                if (bestDistance >= 0 && mx * mx + my * my >= bestDistance) continue;
                bestDistance = mx * mx + my * my;
                best = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
            }
        return best;
    }

    // One frame of the world through the level drawing of the level in play, the monsters
    // left out without `withMonsters`.
    Shot draw(bool withMonsters) {
        Player& hero = Player::instance();
        PlayLevelDrawing drawing(
            *level_,
            std::make_unique<PlayLevelScene>(*level_, camera_, &hero.presence,
                                             withMonsters ? world_.get() : nullptr),
            *sheets_, glTileDrawer());
        drawing.drawSprites({});
        drawing.fitToScreen(kWindowWidth, kWindowHeight);
        RenderContext context(ImageLoader::instance().townPalette());
        testsupport::prepare2dWindow(kWindowWidth, kWindowHeight);
        drawing.drawWorld(&context);
        resetColor();
        return {topDown(testsupport::windowPixels(kWindowWidth, kWindowHeight))};
    }

    // Puts the hero in the mode at the frame: the middle of its animation, the last when dead.
    int takePose(int mode) {
        Player& hero = Player::instance();
        hero.animationMode = mode;
        const int frames = hero.graphics->framesPerDirection(mode);
        hero.clock.frame = mode == pg::Death ? frames - 1 : frames / 2;
        return hero.clock.frame;
    }

    // The window position of the top-left of the hero's frame of the look and mode.
    struct Corner {
        int x, y;
    };
    Corner heroCorner(const encoders::IndexedImage& figure) const {
        const Player& hero = Player::instance();
        return {hero.pixelX - camera_.x - datakit::kHeroFigureFeetX,
                hero.pixelY - camera_.y - (figure.height - datakit::kHeroFeetAboveBottom)};
    }

    std::unique_ptr<LevelMap> map_;
    std::unique_ptr<Level> level_;
    const TileSheets* sheets_ = nullptr;
    std::unique_ptr<World> world_;
    std::vector<Monster*> monsters_;  // the world owns them
    Camera camera_;
};

void keep(const std::string& name, const Shot& shot) {
    ASSERT_TRUE(testsupport::keepPng(posesFolder(), name, kWindowWidth, kWindowHeight, shot.rgba))
        << posesFolder();
}

TEST_F(HeroPosesGlTest, EachPoseShowsTheKitFigureAmongTheMonsters) {
    // The hero's points take their colours from the general palette.
    const std::unique_ptr<Palette> palette = requirePalette(kGeneralPaletteFile);
    // The hero standing first: the poses must each differ from it and from one another.
    std::vector<Shot> heroShots;
    takePose(pg::Stand);
    heroShots.push_back(draw(true));
    const Corner box = heroCorner(datakit::heroFigure(kWarrior, pg::Stand, kFacing, 0));

    for (const Pose& pose : kPoses) {
        SCOPED_TRACE(pose.picture);
        const int frame = takePose(pose.mode);
        const Shot shot = draw(true);
        const Shot bare = draw(false);
        keep(pose.picture, shot);
        heroShots.push_back(shot);
        // Dead, the world is drawn in its red alone.
        const bool dead = pose.mode == pg::Death;

        // The hero: each opaque texel of the kit's figure in the palette's colour.
        const encoders::IndexedImage figure =
            datakit::heroFigure(pose.look, pose.mode, kFacing, frame);
        const Corner corner = heroCorner(figure);
        int opaque = 0, shown = 0;
        for (int y = 0; y < figure.height; ++y)
            for (int x = 0; x < figure.width; ++x) {
                if (figure.at(x, y) == encoders::kTransparentPixel) continue;
                ++opaque;
                const Rgb want = palette->entry(figure.at(x, y));
                const std::uint8_t* got = shot.at(corner.x + x, corner.y + y);
                shown += dead ? got[0] == want.r && got[1] == 0 && got[2] == 0
                              : got[0] == want.r && got[1] == want.g && got[2] == want.b;
            }
        EXPECT_GT(opaque, 300);
        EXPECT_EQ(shown, opaque) << "of the hero's texels in the kit's colours";

        // Each monster: where its kit figure is opaque the window differs from the level drawn
        // without monsters, and nowhere else in its frame.
        for (std::size_t i = 0; i < monsters_.size(); ++i) {
            const Monster& m = *monsters_[i];
            SCOPED_TRACE("monster type " + std::to_string(m.type));
            const encoders::IndexedImage body =
                datakit::monsterFigure(m.graphicsId, mg::Stand, m.facing, m.frame);
            const datakit::FramePoint feet = datakit::monsterFeet(m.graphicsId, mg::Stand);
            const int left = m.pixelX - camera_.x - feet.x, top = m.pixelY - camera_.y - feet.y;
            int bodyTexels = 0, bodyShown = 0, clearChanged = 0;
            for (int y = 0; y < body.height; ++y)
                for (int x = 0; x < body.width; ++x) {
                    const bool changed = !shot.sameAt(bare, left + x, top + y);
                    if (body.at(x, y) == encoders::kTransparentPixel) {
                        clearChanged += changed;
                    } else {
                        ++bodyTexels;
                        bodyShown += changed;
                    }
                }
            EXPECT_GT(bodyTexels, 100);
            EXPECT_GE(bodyShown * 10, bodyTexels * 9) << bodyShown << " of " << bodyTexels;
            EXPECT_EQ(clearChanged, 0);
        }
    }

    // Every picture of the hero's frame differs from every other in many pixels (the red of
    // each, as the dead hero's world has no other).
    for (std::size_t a = 0; a < heroShots.size(); ++a)
        for (std::size_t b = a + 1; b < heroShots.size(); ++b) {
            int differing = 0;
            for (int y = 0; y < datakit::kHeroFigureHeight; ++y)
                for (int x = 0; x < datakit::kHeroFigureWidth; ++x)
                    differing += heroShots[a].at(box.x + x, box.y + y)[0] !=
                                 heroShots[b].at(box.x + x, box.y + y)[0];
            EXPECT_GT(differing, 100)
                << "pictures " << a << " and " << b << " (0 standing, then the poses in order)";
        }
}

}  // namespace
