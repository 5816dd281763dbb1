// The game manager with the program's own level builders on the data kit's level files: a
// request for a level builds its map, loads it step by step to "LOADING COMPLETE" and plays
// it, without a window.
#include <algorithm>
#include <stdexcept>

#include "actors/WaypointObject.h"
#include "app/ContainerFixture.h"
#include "app/wiring/GameLevelBuilders.h"
#include "app/wiring/LevelInPlay.h"
#include "common/LoaderError.h"
#include "encoders/ArchiveWriter.h"
#include "gfx/ImageLoader.h"
#include "hero/Player.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitEntities.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"
#include "render/KitTiles.h"
#include "render/base/TileSheets.h"
#include "render/base/TilesetTables.h"
#include "support/ArchiveFixture.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "world/Level.h"
#include "world/PlayerCommand.h"
#include "world/World.h"
#include "world/assets/ResourceManager.h"

namespace {

// The program's services without the entities' graphics, which need a window.
class WindowlessServices : public GameLevelServices {
  public:
    void loadItemGraphics(std::int32_t) override {}
    void loadMissileGraphics(std::int32_t) override {}
    void loadObjectGraphics(std::int32_t id) override { ++graphicsAsked; }
    void loadMonsterGraphics(std::int32_t type) override { ++graphicsAsked; }
    int graphicsAsked = 0;
};

// The program's builders over those services.
class WindowlessBuilders : public GameLevelBuilders {
  public:
    WindowlessServices windowless;
    // What the fixed levels' maps fail with while set: a missing file, or an error naming none.
    std::string missingLayout;
    bool failWithoutFile = false;

  protected:
    LevelServices& services() override { return windowless; }
    LevelMap* fixedMap(std::int32_t levelNumber, std::int32_t difficulty) override {
        if (!missingLayout.empty()) raiseCannotRead("level dundata", missingLayout);
        if (failWithoutFile) throw std::out_of_range("vector::_M_range_check");
        return GameLevelBuilders::fixedMap(levelNumber, difficulty);
    }
};

class LevelEntryTest : public ContainerFixture {
  protected:
    static void SetUpTestSuite() {
        kitDir_ = new testsupport::TempDir(false);
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addLevelPalettes(kit);
        datakit::addLevelTiles(kit);
        datakit::addLevelLayouts(kit);
        // A random level holds objects, items and monsters: their figures load with it.
        datakit::addColourMixes(kit);
        datakit::addObjectGraphics(kit);
        datakit::addItemGraphics(kit);
        datakit::addMonsterGraphics(kit);
        datakit::addMonsterSounds(kit);
        ASSERT_TRUE(kit.write(kitDir_->path()));
    }
    static void TearDownTestSuite() {
        delete kitDir_;
        kitDir_ = nullptr;
    }
    void SetUp() override {
        ContainerFixture::SetUp();
        useSpies();
        factory.realBuilders = &builders;
        startAtTitle();
        game = &GameManager::instance();
        archives = std::make_unique<testsupport::OpenArchives>(std::vector<std::string>{
            kitDir_->path() + "/Data/game_data/data.mpq", kitDir_->path() + "/zarvdat.mpq"});
        ResourceManager::instance().setTilePageSink(&tilePages);
    }
    void TearDown() override {
        if (game) game->reset();
        archives.reset();
        ContainerFixture::TearDown();
    }

    // Frames until the game plays (or the limit).
    int framesToPlay(int limit = 300) {
        for (int i = 0; i < limit; ++i) {
            container->update(16);
            if (game->state == GameManager::Playing) return i + 1;
        }
        return -1;
    }

    static testsupport::TempDir* kitDir_;
    std::unique_ptr<testsupport::OpenArchives> archives;
    WindowlessBuilders builders;
    // The tile pages stay in memory: no window here.
    rendertest::KeepingPageSink tilePages;
    GameManager* game = nullptr;
};

testsupport::TempDir* LevelEntryTest::kitDir_ = nullptr;

TEST_F(LevelEntryTest, ARequestForADungeonLevelBuildsLoadsAndPlaysIt) {
    ASSERT_TRUE(archives->allOpened());
    game->reset();
    game->startNewHero(0, 0, "TESTER");
    game->requestLevel(1, 0, 0, 0, 4242);
    ASSERT_GT(framesToPlay(), 0);

    EXPECT_EQ(game->currentLevelNumber, 1);
    auto* played = dynamic_cast<LevelInPlay*>(game->currentLevel());
    ASSERT_NE(played, nullptr);
    Level& level = played->level();
    EXPECT_TRUE(level.isLoaded());
    EXPECT_EQ(level.hero(), &Player::instance().presence);
    EXPECT_EQ(level.world()->hero(), &Player::instance().presence);
    EXPECT_THAT(factory.journal, ::testing::Contains("view changeLevel"));
    EXPECT_EQ(factory.viewDouble.progress.back(), 100);
    // The level's palette went to the rendering context with its tiles.
    EXPECT_THAT(factory.journal,
                ::testing::Contains("screen palette " +
                                    tileset::levelPaletteFile(1, level.paletteVariant)));

    const auto lines = logLines("");
    const auto started =
        std::find(lines.begin(), lines.end(), "LOADING OF 1 LEVEL STARTED. SEED = 4242");
    const auto complete = std::find(lines.begin(), lines.end(), "LOADING COMPLETE");
    ASSERT_NE(started, lines.end());
    ASSERT_NE(complete, lines.end());
    EXPECT_LT(started, complete);

    // A few playing frames run the level's events and world with the hero on it.
    for (int i = 0; i < 5; ++i) container->update(16);
    EXPECT_EQ(game->state, GameManager::Playing);

    // Leaving unloads the level and keeps it for the next visit.
    game->leaveGame();
    EXPECT_FALSE(level.isLoaded());
    const auto after = logLines("UNLOADING COMPLETE");
    EXPECT_EQ(after.size(), 1u);
}

TEST_F(LevelEntryTest, ARequestForTheTownBuildsItFromTheCacheAndLoadsIt) {
    ASSERT_TRUE(archives->allOpened());
    game->reset();
    game->startNewHero(0, 0, "TESTER");
    game->requestLevel(0, GameManager::kArrivalNewGame, 0, 0, 99);
    ASSERT_GT(framesToPlay(), 0);
    auto* played = dynamic_cast<LevelInPlay*>(game->currentLevel());
    ASSERT_NE(played, nullptr);
    Level& town = played->level();
    EXPECT_TRUE(town.isTown);
    EXPECT_TRUE(town.isLoaded());
    EXPECT_GT(town.world()->towners().count(), 0);
    EXPECT_GT(builders.windowless.graphicsAsked, 0);
    // The hero stands on the arrival transition of a new game.
    const LevelTransition arrival = town.findTransition(GameManager::kArrivalNewGame);
    EXPECT_EQ(Player::instance().cell, (TilePoint{arrival.x, arrival.y}));
    EXPECT_EQ(logLines("LOADING OF 0 LEVEL STARTED. SEED = 99").size(), 1u);
    EXPECT_EQ(logLines("LOADING COMPLETE").size(), 1u);
    // Its tiles are the resource manager's sheets of the town's type and palette, and the
    // tileset's level palette is no longer the image loader's.
    TileSheets* sheets = ResourceManager::instance().getTilesetTexture(0, town.paletteVariant);
    ASSERT_NE(sheets, nullptr);
    EXPECT_EQ(town.tileTextures, sheets);
    EXPECT_EQ(sheets->dungeonType, 0);
    EXPECT_EQ(ImageLoader::instance().currentPalette(), ImageLoader::instance().generalPalette());
    // Leaving the town lets its tiles go.
    game->leaveGame();
    EXPECT_EQ(ResourceManager::instance().getTilesetTexture(0, town.paletteVariant), nullptr);
}

TEST_F(LevelEntryTest, AHeroWhoWalksOntoALevelsWaypointFindsItInTheGamesDifficulty) {
    ASSERT_TRUE(archives->allOpened());
    game->reset();
    game->chooseDifficulty(1);
    game->startNewHero(0, 0, "TESTER");
    game->requestLevel(2, 0, 0, 0, 777);
    ASSERT_GT(framesToPlay(), 0);
    Level& level = dynamic_cast<LevelInPlay&>(*game->currentLevel()).level();
    // Level 2 always has its waypoint room, and the level's population made its circle.
    WaypointObject* circle = nullptr;
    for (MapObject* o : level.world()->objects())
        if (auto* w = dynamic_cast<WaypointObject*>(o)) circle = w;
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->levelNumber, 2);
    Player& hero = Player::instance();
    const int index = WaypointList::indexOfLevel(2);
    ASSERT_FALSE(hero.waypoints.isFound(index));

    // From the cell beside it the hero walks onto it and uses it (without a window nothing is
    // drawn, so the world's pointer pick and its interaction, which go by what shows, are left
    // to the end-to-end run: the circle is operated here as they would).
    const TilePoint on = circle->location;
    const TilePoint beside{std::uint16_t(on.x + 1), on.y};
    auto walkTo = [&](TilePoint to) {
        PlayerCommand walk;
        walk.kind = PlayerCommand::kWalk;
        walk.cellX = std::int16_t(to.x);
        walk.cellY = std::int16_t(to.y);
        hero.queueCommand(walk);
        for (int i = 0; i < 200 && !(hero.cell == to && hero.actionKind == Player::kIdle); ++i)
            container->update(16);
        ASSERT_EQ(hero.cell, to);
    };
    hero.placeAt(beside);
    container->update(16);
    EXPECT_FALSE(circle->operate(&hero.presence)) << "beside it the circle refuses";
    walkTo(on);
    EXPECT_TRUE(circle->operate(&hero.presence));
    EXPECT_TRUE(hero.waypoints.found[1][std::size_t(index)]) << "found on nightmare";
    EXPECT_FALSE(hero.waypoints.found[0][std::size_t(index)]) << "and on that difficulty alone";
    PanelManager& panels = PanelManager::instance();
    EXPECT_EQ(panels.leftPanelId(), kWaypointPanel);

    // A step off the circle closes its panel.
    walkTo(beside);
    EXPECT_NE(panels.leftPanelId(), kWaypointPanel);
    game->leaveGame();
}

TEST_F(LevelEntryTest, AnimatedTileRequestsReachTheTilesetInItsOwnOrder) {
    ASSERT_TRUE(archives->allOpened());
    GameLevelServices services;
    // Two variants of a type-3 pair: a swap of the arguments would build another sheet, or none.
    void* sheet = services.loadBlockTexture(2, 3, 3, 8, 1, 1);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet, ResourceManager::instance().getBlockTexture(2, 3, 8, 3, 1, true));
    EXPECT_EQ(ResourceManager::instance().getBlockTexture(2, 3, 1, 3, 8, true), nullptr);
    EXPECT_EQ(services.loadBlockTexture(2, 3, 3, 8, 1, 1), sheet) << "cached";
}

TEST_F(LevelEntryTest, ALevelNoBuilderMakesIsRefusedAsNotPartOfTheGame) {
    ASSERT_TRUE(archives->allOpened());
    game->reset();
    game->startNewHero(0, 0, "TESTER");
    // 6 has a random builder of its own in the level rules, 23 a fixed one; this program has
    // neither.
    for (std::int32_t level : {6, 23}) {
        SCOPED_TRACE(level);
        const std::string number = std::to_string(level);
        game->requestLevel(level, 0, 0, 0, 5);
        ASSERT_GT(framesToPlay(), 0);
        EXPECT_EQ(game->currentLevelNumber, 0);
        EXPECT_EQ(game->builtLevel(level), nullptr);
        EXPECT_EQ(logLines("APP: GameManager: level " + number +
                           " is not part of this game, returning to town.")
                      .size(),
                  1u);
        EXPECT_TRUE(logLines("LEVEL: level " + number).empty()) << "nothing was built";
        EXPECT_EQ(noticeShown(), "THE LEVEL CANNOT BE ENTERED: IT IS NOT PART OF THIS GAME.");
        game->leaveGame();
    }
}

TEST_F(LevelEntryTest, ALevelWhoseTilePiecesAreDamagedIsRefusedNamingTheFile) {
    // An archive searched before the kit's holds level 1's tile pieces cut short.
    const std::string damaged = dir.path() + "/damaged.mpq";
    encoders::writeArchive(damaged, {{"levels\\l1data\\l1.min", std::string("cut")}});
    archives.reset();
    archives = std::make_unique<testsupport::OpenArchives>(std::vector<std::string>{
        damaged, kitDir_->path() + "/Data/game_data/data.mpq", kitDir_->path() + "/zarvdat.mpq"});
    ASSERT_TRUE(archives->allOpened());
    game->reset();
    game->startNewHero(0, 0, "TESTER");
    game->requestLevel(1, 0, 0, 0, 7);
    ASSERT_GT(framesToPlay(), 0);
    EXPECT_EQ(game->currentLevelNumber, 0) << "back in the town";
    EXPECT_EQ(game->builtLevel(1), nullptr);
    // The log names the file and its damage; the notice names the file.
    EXPECT_EQ(logLines("LEVEL: level 1 not built: Cannot read or locate level mindata file in "
                       "mpq archive: levels\\l1data\\l1.min.")
                  .size(),
              1u);
    EXPECT_EQ(logLines("APP: GameManager: level 1 cannot be built, returning to town.").size(), 1u);
    EXPECT_EQ(noticeShown(),
              "THE LEVEL CANNOT BE ENTERED: ITS GAME DATA IS DAMAGED OR MISSING "
              "(LEVELS\\L1DATA\\L1.MIN).");
}

TEST_F(LevelEntryTest, ALevelWhoseTablesDoNotReadIsRefused) {
    archives.reset();  // the level tables are nowhere
    game->reset();
    game->startNewHero(0, 0, "TESTER");
    game->requestLevel(1, 0, 0, 0, 1);
    for (int i = 0; i < 5; ++i) container->update(16);
    const auto refused = logLines("LEVEL: level 1 not built");
    EXPECT_EQ(refused.size(), 1u);
    EXPECT_EQ(logLines("APP: GameManager: level 1 cannot be built, returning to town.").size(), 1u);
}

// Each build answers for itself: the file that refused it comes whole with its result, however
// long, and a later build, made or refused without a file, names none.
TEST_F(LevelEntryTest, EachBuildNamesTheWholeFileThatRefusedIt) {
    ASSERT_TRUE(archives->allOpened());
    const std::string longPath = "levels\\towndata\\" + std::string(110, 'q') + ".dun";
    builders.missingLayout = longPath;
    LevelBuild refused = builders.buildFixed(0, 0);
    EXPECT_EQ(refused.level, nullptr);
    EXPECT_EQ(refused.refusedFile, longPath);
    EXPECT_EQ(logLines("LEVEL: level 0 not built: Cannot read or locate level dundata file").size(),
              1u);

    builders.missingLayout.clear();
    builders.failWithoutFile = true;
    LevelBuild unnamed = builders.buildFixed(0, 0);
    EXPECT_EQ(unnamed.level, nullptr);
    EXPECT_EQ(unnamed.refusedFile, "");

    builders.failWithoutFile = false;
    LevelBuild made = builders.buildFixed(0, 0);
    EXPECT_NE(made.level, nullptr);
    EXPECT_EQ(made.refusedFile, "");
    builders.clearFixedCache();
}

}  // namespace
