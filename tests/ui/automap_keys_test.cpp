// The automap keys of the in-game panels: Tab shows and hides the map (a fresh showing starts
// unpanned at the kept zoom), '+' and '-' zoom it, the arrows pan it within their bounds and
// space hides it without taking the key; none of them is taken while the map is hidden.
#include <gtest/gtest.h>

#include <memory>

#include "common/KeyCodes.h"
#include "common/Singletons.h"
#include "render/Automap.h"
#include "render/RenderManager.h"
#include "render/base/ScreenOffsets.h"
#include "ui/PanelManager.h"
#include "world/Level.h"
#include "world/TileGrid.h"

namespace {

class NoDrawing : public LevelDrawing {
  public:
    void drawWorld(RenderContext*) override {}
    void fitToScreen(std::int32_t, std::int32_t) override {}
    void advance(std::int32_t) override {}
    void setOption(std::uint8_t) override {}
};

class AutomapKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ScreenOffsets::setUp(1066, 600, 1066, 600);
        screen =
            new RenderManager([](Level&, std::int32_t) { return std::make_unique<NoDrawing>(); });
        screen->setHeroSource([] { return AutomapHero{}; });
        singletons::Holder<RenderManager>::install(screen);
        level =
            std::make_unique<Level>(std::make_unique<TileGrid>(nullptr, nullptr, nullptr, 4, 4));
        level->dungeonType = 1;
        ASSERT_TRUE(screen->changeLevel(*level));
    }
    void TearDown() override {
        singletons::Holder<RenderManager>::install(nullptr);
        level.reset();
        ScreenOffsets::release();
    }

    bool press(std::int32_t key) {
        KeyEvent event;
        event.key = key;
        return PanelManager::instance().onKeyDown(event);
    }
    Automap& map() { return *screen->automap(); }

    RenderManager* screen = nullptr;
    std::unique_ptr<Level> level;
};

TEST_F(AutomapKeysTest, TabShowsAndHidesTheMapAndAShowingStartsUnpannedAtTheKeptZoom) {
    EXPECT_TRUE(press('\t'));
    EXPECT_TRUE(screen->automapShown);
    EXPECT_TRUE(press('-'));
    EXPECT_TRUE(press(keycode::Up));
    EXPECT_EQ(map().scale, 8.0f);
    EXPECT_NE(map().panY, 0.0f);

    EXPECT_TRUE(press('\t'));
    EXPECT_FALSE(screen->automapShown);
    map().scale = 2.0f;  // anything the hidden map was left at
    EXPECT_TRUE(press('\t'));
    EXPECT_EQ(map().panX, 0.0f);
    EXPECT_EQ(map().panY, 0.0f);
    EXPECT_EQ(map().scale, 8.0f) << "the kept zoom";
}

TEST_F(AutomapKeysTest, ShownMapZoomsAndPansEachKeyTaken) {
    press('\t');
    struct Case {
        std::int32_t key;
        float scale, panX, panY;
    } cases[] = {
        // At scale 4 a step is 16 map units.
        {keycode::Up, 4.0f, 0.0f, 16.0f},     {keycode::Down, 4.0f, 0.0f, 0.0f},
        {keycode::Down, 4.0f, 0.0f, -16.0f},  {keycode::Left, 4.0f, 16.0f, -16.0f},
        {keycode::Right, 4.0f, 0.0f, -16.0f}, {keycode::Right, 4.0f, -16.0f, -16.0f},
        {'+', 2.0f, -16.0f, -16.0f},          {'+', 2.0f, -16.0f, -16.0f},
        {keycode::Up, 2.0f, -16.0f, 16.0f},   {'-', 4.0f, -16.0f, 16.0f},
        {'-', 8.0f, -16.0f, 16.0f},           {'-', 8.0f, -16.0f, 16.0f},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(press(c.key)) << c.key;
        EXPECT_EQ(map().scale, c.scale) << c.key;
        EXPECT_EQ(map().panX, c.panX) << c.key;
        EXPECT_EQ(map().panY, c.panY) << c.key;
    }
}

TEST_F(AutomapKeysTest, PanStopsAtItsBounds) {
    press('\t');
    // At scale 4: y within 2048 / 4 = 512 and x within 4096 / 4 = 1024, in steps of 16.
    for (int i = 0; i < 100; ++i) press(keycode::Up);
    for (int i = 0; i < 100; ++i) press(keycode::Left);
    EXPECT_EQ(map().panY, 512.0f);
    EXPECT_EQ(map().panX, 1024.0f);
    for (int i = 0; i < 200; ++i) press(keycode::Down);
    for (int i = 0; i < 200; ++i) press(keycode::Right);
    EXPECT_EQ(map().panY, -512.0f);
    EXPECT_EQ(map().panX, -1024.0f);
}

TEST_F(AutomapKeysTest, HiddenMapTakesNoKeyAndSpaceHidesItButGoesOn) {
    for (std::int32_t key : {std::int32_t('+'), std::int32_t('-'), keycode::Up, keycode::Down,
                             keycode::Left, keycode::Right, std::int32_t(' ')}) {
        EXPECT_FALSE(press(key)) << key;
    }
    EXPECT_EQ(map().scale, 4.0f);
    EXPECT_EQ(map().panX, 0.0f);
    EXPECT_EQ(map().panY, 0.0f);

    press('\t');
    EXPECT_FALSE(press(' '));
    EXPECT_FALSE(screen->automapShown);
    EXPECT_FALSE(press('a')) << "other keys are the hero's";
}

// Without a level the keys find no map: the flag still switches, the keys change nothing.
TEST_F(AutomapKeysTest, KeysWithoutALevelChangeNothing) {
    screen->clearLevel();
    ASSERT_EQ(screen->automap(), nullptr);
    EXPECT_TRUE(press('\t'));
    EXPECT_TRUE(press(keycode::Up));
    EXPECT_TRUE(press('+'));
    EXPECT_EQ(screen->keptAutomapScale(), 4.0f);
}

}  // namespace
