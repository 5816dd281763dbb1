/*
 * Checks what is shown between levels and how the render manager enters and leaves them. The
 * loading picture is chosen from the direction, destination and kind of a transition, and its
 * layout is computed from the canvas width, the progress and the bar's place. The manager gets its
 * level renderer from a factory, here one that logs the family asked for and all it is told, so no
 * window is needed. Floating texts, map labels and the entity under the pointer live in shared
 * instances that outlast a manager, so tests that fill them also check that they are emptied.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/EntityId.h"
#include "render/Automap.h"
#include "render/FloatingTexts.h"
#include "render/LoadingPictures.h"
#include "render/LoadingScreen.h"
#include "render/MapLabels.h"
#include "render/RenderManager.h"
#include "render/base/ScreenOffsets.h"
#include "support/GridTables.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "world/Level.h"
#include "world/TileGrid.h"

namespace {

// Kind 0 goes by the destination, and for some destinations also by whether a dungeon is being
// left. The other kinds ignore both: kind 1 gives picture 9, kinds 2 and 3 give picture 10.
TEST(LoadingPicturesTest, TransitionsChooseTheirPicture) {
    struct Case {
        bool leaving;
        int destination, kind, picture;
    } cases[] = {
        {false, 1, 0, 1},  // town to level 1
        {true, 1, 0, 2},   // level 2 to level 1
        {true, 17, 0, 2},   {false, 24, 0, 1},  {false, 0, 0, 0},   {true, 25, 0, 0},
        {true, 31, 0, 0},   {false, 5, 0, 3},   {false, 23, 0, 3},  {false, 9, 0, 4},
        {false, 27, 0, 4},  {false, 16, 0, 5},  {false, 19, 0, 9},  {false, 30, 0, 8},
        {false, 18, 0, 10}, {false, 22, 0, 10}, {false, 28, 0, 10}, {false, 32, 0, 10},
        {false, 1, 1, 9},  // a portal, whatever the level
        {true, 0, 1, 9},    {false, 5, 2, 10},  {false, 0, 3, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(loadingpictures::forTransition(c.leaving, c.destination, c.kind), c.picture)
            << "to " << c.destination << " kind " << c.kind << (c.leaving ? " leaving" : "");
    }
    EXPECT_TRUE(loadingpictures::picture(2).barAtTop);
    EXPECT_TRUE(loadingpictures::picture(6).barAtTop);
    EXPECT_FALSE(loadingpictures::picture(1).barAtTop);
    EXPECT_STREQ(loadingpictures::picture(6).picture, "Nlevels\\cutl6.cel");
    EXPECT_STREQ(loadingpictures::picture(6).palette, "gendata\\cutl6.pal");
    // Numbers outside 0 to 11 fall back to the files of picture 10, both below the range and just
    // past its end.
    EXPECT_STREQ(loadingpictures::picture(-1).picture, "gendata\\cutportr.cel");
    EXPECT_STREQ(loadingpictures::picture(12).picture, "gendata\\cutportr.cel");
}

// A row's place in the table is its picture number, so the order matters.
TEST(LoadingPicturesTest, EveryPictureHasItsFilesAndBar) {
    const LoadingPicture pictures[] = {
        {"gendata\\cutstart.cel", "gendata\\cutstart.pal", false},
        {"gendata\\cuttt.cel", "gendata\\cuttt.pal", false},
        {"gendata\\cutl1d.cel", "gendata\\cutl1d.pal", true},
        {"gendata\\cut2.cel", "gendata\\cut2.pal", true},
        {"gendata\\cut3.cel", "gendata\\cut3.pal", false},
        {"gendata\\cut4.cel", "gendata\\cut4.pal", false},
        {"Nlevels\\cutl6.cel", "gendata\\cutl6.pal", true},
        {"Nlevels\\cutl5.cel", "gendata\\cutl5.pal", false},
        {"gendata\\cutgate.cel", "gendata\\cutgate.pal", false},
        {"gendata\\cutportl.cel", "gendata\\cutportl.pal", false},
        {"gendata\\cutportr.cel", "gendata\\cutportr.pal", false},
        {"gendata\\quotes.cel", "gendata\\quotes.pal", false},
    };
    // An assertion that ends the test, because the loop runs to kCount and would read past this
    // table if the counts differed.
    ASSERT_EQ(std::size(pictures), static_cast<std::size_t>(loadingpictures::kCount));
    for (int n = 0; n < loadingpictures::kCount; ++n) {
        const LoadingPicture& row = loadingpictures::picture(n);
        EXPECT_STREQ(row.picture, pictures[n].picture) << "picture " << n;
        EXPECT_STREQ(row.palette, pictures[n].palette) << "picture " << n;
        EXPECT_EQ(row.barAtTop, pictures[n].barAtTop) << "picture " << n;
    }
}

// Every destination level of a stairs transition, 0..33, from the town and from a dungeon.
TEST(LoadingPicturesTest, EveryDestinationLevelShowsItsPicture) {
    // -1: picture 2 leaving a dungeon, else 1.
    const int byDestination[] = {0,  -1, -1, -1, -1, 3,  3,  3,  3,  4,  4,  4,
                                 4,  5,  5,  5,  5,  -1, 10, 9,  -1, -1, 10, 3,
                                 -1, 0,  4,  4,  10, 10, 8,  0,  10, 10};
    for (int destination = 0; destination < static_cast<int>(std::size(byDestination));
         ++destination) {
        for (bool leaving : {false, true}) {
            // Destination 17 holds -1, so it wants picture 2 from a dungeon and 1 from the town;
            // destination 25 holds 0, a real picture number, and wants it both ways.
            const int want = byDestination[destination] >= 0 ? byDestination[destination]
                                                             : (leaving ? 2 : 1);
            EXPECT_EQ(loadingpictures::forTransition(leaving, destination, 0), want)
                << "to " << destination << (leaving ? " leaving a dungeon" : "");
        }
    }
}

// A 640x480 picture centred on 800x600 starts at ((800 - 640) / 2, (600 - 480) / 2) = (80, 60).
// The frame lies 3 pixels outside it, which gives 77 to 723 across and 57 to 543 down, so 646 by
// 486.
TEST(LoadingLayoutTest, PictureFrameAndBarSitAroundTheCentredPicture) {
    const LoadingLayout l = LoadingLayout::compute(800, 100, false);
    EXPECT_EQ(l.pictureX, 80);
    EXPECT_EQ(l.pictureY, 60);
    // The frame runs from (77, 57) to (723, 543).
    const auto& top = l.frame[0];
    const auto& bottom = l.frame[1];
    const auto& left = l.frame[2];
    const auto& right = l.frame[3];
    EXPECT_TRUE(top.horizontal && bottom.horizontal);
    EXPECT_FALSE(left.horizontal || right.horizontal);
    EXPECT_EQ(top.x, 77);
    EXPECT_EQ(top.y, 57);
    EXPECT_EQ(top.x + top.width, 723);
    EXPECT_EQ(bottom.y + bottom.height, 543);
    // The bottom and right strips are cut from their source 3 pixels further on, the thickness of
    // the border.
    EXPECT_EQ(bottom.sourceY, 3);
    EXPECT_EQ(left.y + left.height, 543);
    EXPECT_EQ(right.x + right.width, 723);
    EXPECT_EQ(right.sourceX, 3);
    EXPECT_EQ(top.width, 646);
    EXPECT_EQ(left.height, 486);

    struct Case {
        int progress;
        bool top;
        int width, y;
    } cases[] = {{100, false, 537, 479}, {1, false, 5, 479}, {0, true, 0, 95}, {50, true, 268, 95}};
    // The full bar is 537 wide and fractions are dropped: 50 percent is 268.5 and gives 268, 1
    // percent is 5.37 and gives 5. It starts 51 pixels into the picture, and 419 rows down it, or
    // 35 when the bar is at the top.
    for (const Case& c : cases) {
        const LoadingLayout b = LoadingLayout::compute(800, c.progress, c.top);
        EXPECT_EQ(b.barWidth, c.width) << c.progress;
        EXPECT_EQ(b.barX, 80 + 51);
        EXPECT_EQ(b.barY, c.y);
    }
    // A wider canvas only moves the picture: (1066 - 640) / 2 = 213.
    EXPECT_EQ(LoadingLayout::compute(1066, 0, false).pictureX, 213);
}

// Records which renderer family was made and what it was told.
struct DrawingLog {
    // One entry for each renderer made, so an empty list means the factory was never called.
    std::vector<int> families;
    int canvasWidth = 0;
    int canvasHeight = 0;
    // -1 means no option was passed on; setOption takes an unsigned byte and cannot log it.
    int option = -1;
    int advanced = 0;
};

// Stands in for a level renderer: it draws nothing and writes what it is told into a log it does
// not own, so the log must outlive it.
class RecordingDrawing : public LevelDrawing {
  public:
    explicit RecordingDrawing(DrawingLog& log) : log_(log) {}
    void drawWorld(RenderContext*) override {}
    void fitToScreen(std::int32_t w, std::int32_t h) override {
        log_.canvasWidth = w;
        log_.canvasHeight = h;
    }
    void advance(std::int32_t ms) override { log_.advanced += ms; }
    void setOption(std::uint8_t option) override { log_.option = option; }

  private:
    DrawingLog& log_;
};

class NoInterface : public InterfaceLayer {
  public:
    void draw(RenderContext*) override {}
};

class RenderManagerTest : public ::testing::Test {
  protected:
    // The screen sizes are set before the manager is made and released only after it is gone. The
    // factory writes to the fixture's log, which is declared before the manager and so outlives it
    // and its renderers.
    void SetUp() override {
        ScreenOffsets::setUp(1066, 600, 1066, 600);
        manager = std::make_unique<RenderManager>([this](Level&, std::int32_t family) {
            drawings.families.push_back(family);
            return std::make_unique<RecordingDrawing>(drawings);
        });
        manager->setHeroSource([] { return AutomapHero{}; });
        manager->setInterfaceFactory([] { return std::make_unique<NoInterface>(); });
    }
    void TearDown() override {
        manager.reset();
        ScreenOffsets::release();
    }

    // A bare 4x4 level without tile tables, enough because nothing is drawn. The caller owns it;
    // the manager is only handed a reference.
    std::unique_ptr<Level> level(int dungeonType) {
        auto grid = std::make_unique<TileGrid>(nullptr, nullptr, nullptr, 4, 4);
        auto l = std::make_unique<Level>(std::move(grid));
        l->number = 3;
        l->dungeonType = static_cast<std::uint32_t>(dungeonType);
        return l;
    }

    DrawingLog drawings;
    std::unique_ptr<RenderManager> manager;
};

// Types 5 and 6 share the renderers of types 1 and 3; the others up to 4 have their own.
TEST_F(RenderManagerTest, DungeonTypesGetTheirRendererFamily) {
    struct Case {
        int type, family;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {6, 3}};
    for (const Case& c : cases) {
        auto l = level(c.type);
        ASSERT_TRUE(manager->changeLevel(*l)) << c.type;
        EXPECT_EQ(drawings.families.back(), c.family) << c.type;
        // Lets go of the level before it is destroyed at the end of this turn.
        manager->clearLevel();
    }
}

TEST_F(RenderManagerTest, ChangingLevelTurnsTheWorldViewOnWithItsLayers) {
    EXPECT_EQ(manager->mode(), RenderManager::kStart);
    EXPECT_TRUE(manager->loadingScreen().menuFlag());
    EXPECT_EQ(manager->canvasWidth(), 1066);
    // Set before any renderer exists, so the 3 logged below shows that changeLevel hands the
    // option to the renderer it makes.
    manager->rendererOption = 3;
    auto l = level(1);
    ASSERT_TRUE(manager->changeLevel(*l));
    EXPECT_EQ(manager->mode(), RenderManager::kPlaying);
    EXPECT_TRUE(manager->worldView());
    EXPECT_NE(manager->automap(), nullptr);
    EXPECT_NE(manager->hudView(), nullptr);
    EXPECT_TRUE(manager->loadingScreen().menuFlag());
    EXPECT_EQ(drawings.canvasWidth, 1066);
    EXPECT_EQ(drawings.canvasHeight, 600);
    EXPECT_EQ(drawings.option, 3);

    // Gives the shared list a text, so that its being empty after clearLevel means something.
    FloatingTextList::instance().add("12", 1, 0, 0, 0);
    manager->advanceWorld(40);
    EXPECT_EQ(drawings.advanced, 40);
    manager->clearLevel();
    EXPECT_EQ(manager->mode(), RenderManager::kStart);
    EXPECT_FALSE(manager->worldView());
    EXPECT_EQ(manager->automap(), nullptr);
    EXPECT_EQ(manager->hudView(), nullptr);
    EXPECT_EQ(manager->levelDrawing(), nullptr);
    EXPECT_EQ(FloatingTextList::instance().size(), 0u);
}

TEST_F(RenderManagerTest, ARendererOptionSetInPlayReachesTheRendererAndTheNextOnes) {
    manager->setRendererOption(4);  // no level yet: kept for the first renderer
    auto first = level(1);
    ASSERT_TRUE(manager->changeLevel(*first));
    EXPECT_EQ(drawings.option, 4);
    manager->setRendererOption(9);
    EXPECT_EQ(drawings.option, 9) << "the renderer in play";
    manager->clearLevel();
    // Wipes the 9 logged by the first renderer; the 9 read below can then come only from the
    // second one being told.
    drawings.option = -1;
    auto second = level(2);
    ASSERT_TRUE(manager->changeLevel(*second));
    EXPECT_EQ(drawings.option, 9) << "the next renderer";
    EXPECT_EQ(manager->rendererOption, 9);
}

// An unknown type is refused before the factory is called and before anything of the current view
// is touched, so a failed change leaves a level in play with the very same automap object.
TEST_F(RenderManagerTest, DungeonTypeWithoutRendererLeavesTheViewAsItWas) {
    testsupport::TempDir dir;
    testsupport::LogCapture capture;
    auto l = level(7);
    EXPECT_FALSE(manager->changeLevel(*l));
    EXPECT_EQ(manager->mode(), RenderManager::kStart);
    EXPECT_FALSE(manager->worldView());
    EXPECT_EQ(manager->automap(), nullptr);
    EXPECT_TRUE(drawings.families.empty());
    EXPECT_NE(capture.text().find("no renderer for dungeon type 7"), std::string::npos);

    // A level in play stays in play.
    auto good = level(2);
    ASSERT_TRUE(manager->changeLevel(*good));
    Automap* shown = manager->automap();
    EXPECT_FALSE(manager->changeLevel(*l));
    EXPECT_EQ(manager->mode(), RenderManager::kPlaying);
    EXPECT_EQ(manager->automap(), shown);
    EXPECT_TRUE(manager->worldView());
}

// A larger scale shows more of the map. Each step doubles or halves it between 2 and 8, and a step
// past either end does nothing. The kept scale follows each step and is what the next level's
// automap starts with.
TEST_F(RenderManagerTest, AutomapZoomIsKeptAcrossLevels) {
    manager->zoomOutAutomap();  // no automap: nothing
    EXPECT_EQ(manager->keptAutomapScale(), 4.0f);

    auto first = level(1);
    ASSERT_TRUE(manager->changeLevel(*first));
    EXPECT_EQ(manager->automap()->scale, 4.0f);
    manager->zoomOutAutomap();
    EXPECT_EQ(manager->automap()->scale, 8.0f);
    manager->zoomOutAutomap();
    EXPECT_EQ(manager->automap()->scale, 8.0f);
    EXPECT_EQ(manager->keptAutomapScale(), 8.0f);

    auto second = level(2);
    ASSERT_TRUE(manager->changeLevel(*second));
    EXPECT_EQ(manager->automap()->scale, 8.0f);
    // Two steps, 8 to 4 to 2; the third below stays at 2.
    manager->zoomInAutomap();
    manager->zoomInAutomap();
    EXPECT_EQ(manager->automap()->scale, 2.0f);
    manager->zoomInAutomap();
    EXPECT_EQ(manager->automap()->scale, 2.0f);

    manager->automap()->pan(1, 1);
    // Written straight into the automap, past the manager's zoom steps. The reset drops this 8 and
    // returns to 2, the scale last reached by zooming, not to the 4 of a first level.
    manager->automap()->scale = 8.0f;
    manager->resetAutomap();
    EXPECT_EQ(manager->automap()->panX, 0.0f);
    EXPECT_EQ(manager->automap()->panY, 0.0f);
    EXPECT_EQ(manager->automap()->scale, 2.0f);
}

// The zoom is kept across the levels of one game, not into the next game.
TEST_F(RenderManagerTest, ANewGameHidesTheAutomapAtItsFirstZoomAndForgetsThePointersThings) {
    auto first = level(1);
    ASSERT_TRUE(manager->changeLevel(*first));
    manager->automapShown = true;
    manager->zoomOutAutomap();
    EntityId::instance().underPointer = EntityRef{3, 1234, 0};
    MapLabels::instance().boxes.append(LabelBox{});
    // Clearing a level empties the floating texts itself, so the next text is added afterwards;
    // only onNewGame can then account for the empty list. The kept scale is still 8 here, since
    // leaving a level does not reset it.
    manager->clearLevel();  // the last game is left
    FloatingTextList::instance().add("+ 12 EXP", 1, 1, 0, 0);

    manager->onNewGame();
    EXPECT_FALSE(manager->automapShown);
    EXPECT_EQ(manager->keptAutomapScale(), Automap::kStartScale);
    EXPECT_EQ(EntityId::instance().underPointer, EntityRef{});
    EXPECT_EQ(MapLabels::instance().boxes.count(), 0);
    EXPECT_EQ(FloatingTextList::instance().size(), 0u);
    auto next = level(1);
    ASSERT_TRUE(manager->changeLevel(*next));
    EXPECT_EQ(manager->automap()->scale, Automap::kStartScale);
}

// The kept scale changes with the step itself, without waiting for a change of level.
TEST_F(RenderManagerTest, ZoomInFromFourReachesTwoInOneStep) {
    auto l = level(4);
    ASSERT_TRUE(manager->changeLevel(*l));
    manager->zoomInAutomap();
    EXPECT_EQ(manager->automap()->scale, 2.0f);
    EXPECT_EQ(manager->keptAutomapScale(), 2.0f);
}

}  // namespace
