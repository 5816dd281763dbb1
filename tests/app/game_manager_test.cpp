// The game manager: from a level request to play, the builders of each level number, reuse of
// built levels, refusals of levels that cannot be built, the exit actions and the first step.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/ContainerFixture.h"
#include "app/MenuController.h"
#include "common/Geometry.h"
#include "common/Random.h"
#include "hero/HeroMapDouble.h"
#include "hero/HeroSaver.h"
#include "hero/Player.h"
#include "hero/shop/ShopManager.h"
#include "items/LootManager.h"
#include "items/RecordItem.h"
#include "ports/GameExit.h"
#include "ports/GameInPlay.h"
#include "saves/SaveManager.h"
#include "support/GridTables.h"
#include "ui/Console.h"
#include "ui/ConsoleLiveGame.h"
#include "ui/MessagePanel.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "world/Level.h"
#include "world/TownPortalManager.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

class Watcher : public PlayerObserver {
  public:
    void onPlayerEvent(std::int32_t kind, std::int32_t value) override {
        events.push_back({kind, value});
    }
    std::vector<std::pair<std::int32_t, std::int32_t>> events;
};

// The hero's save while the game is left: it fails until told otherwise, saying why; a failed
// save may be kept to be put in place at the next start. Installed for its life.
struct ExitSaver : HeroSaver {
    ExitSaver() { HeroSaver::install(this); }
    ~ExitSaver() override { HeroSaver::install(&SaveManager::instance()); }
    ExitSaver(const ExitSaver&) = delete;
    ExitSaver& operator=(const ExitSaver&) = delete;
    // As the save files do, the hero's code is 0 afterwards.
    bool saveHero(Player& hero) override {
        hero.heroCode = 0;
        ++saves;
        return !fails;
    }
    std::string failureNotice() const override { return reason; }
    bool saveKept() const override { return kept; }
    bool fails = true;
    bool kept = false;
    std::string reason = "SAVE3.CHR CANNOT BE WRITTEN. MAKE THE FILE AND ITS FOLDER WRITABLE.";
    int saves = 0;
};

// The ways a game is left for the menus or the program's end, and the words of a refusal when
// the hero cannot be saved.
struct WayOut {
    const char* name;
    std::int32_t exitAction;  // the game's exit action; -1 the window's close
    const char* boxEnd;       // the message box, after what was not saved and why
    std::string keptOn;       // the log, the game kept on
    std::string leftUnsaved;  // the log, the game left unsaved all the same
};
const char* const kProgramEndsBox =
    " WHAT WAS PLAYED SINCE THE LAST SAVE IS NOT SAVED, SO THE GAME GOES ON. EXIT GAME OR CLOSE "
    "THE WINDOW AGAIN TO LEAVE ALL THE SAME: WHAT IS STILL UNSAVED THEN IS LOST.";
const char* const kProgramKeptOn = "the program does not end until the player leaves again.";
const char* const kProgramEndsUnsaved =
    "the program ends unsaved, as the message box said it would.";
const WayOut kWaysOut[] = {
    {"the window's close", -1, kProgramEndsBox, kProgramKeptOn, kProgramEndsUnsaved},
    {"EXIT GAME", GameManager::Quit, kProgramEndsBox, kProgramKeptOn, kProgramEndsUnsaved},
    {"NEW GAME", GameManager::ToHeroSelection,
     " WHAT WAS PLAYED SINCE THE LAST SAVE IS NOT SAVED, SO THE GAME GOES ON. CHOOSE NEW GAME "
     "AGAIN TO LEAVE FOR THE HERO LIST ALL THE SAME: WHAT IS STILL UNSAVED THEN IS LOST.",
     "the game is not left for the hero list until the player leaves again.",
     "the game is left for the hero list unsaved, as the message box said it would."},
    {"the exit before the ending", GameManager::EndingMovies,
     " WHAT WAS PLAYED SINCE THE LAST SAVE IS NOT SAVED, SO THE GAME GOES ON AND THE ENDING IS "
     "NOT SHOWN. NEW GAME OR EXIT GAME IN THE GAME MENU LEAVES IT ALL THE SAME: WHAT IS STILL "
     "UNSAVED THEN IS LOST.",
     "the game does not end for the ending until the player leaves again.",
     "the game ends unsaved for the ending, as the message box said it would."},
};

class GameManagerTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        useSpies();
        factory.buildersDouble.arrivals = {
            {14, {20, 30}}, {0, {40, 40}}, {3, {10, 12}}, {9, {50, 52}}, {22, {60, 60}}};
        startAtTitle();
        game = &GameManager::instance();
    }

    void frames(int count, std::int32_t ms = 16) {
        for (int i = 0; i < count; ++i) container->update(ms);
    }

    // The hero selection's start of a new hero into the town.
    void startNewGameInTown() {
        game->reset();
        game->startNewHero(0, 0, "TESTER");
        game->requestLevel(0, GameManager::kArrivalNewGame, 0, 0, 0);
        frames(3);  // transition, entry, the load's single step
        ASSERT_EQ(game->state, GameManager::Playing);
    }

    // Frames of 75 ms (the longest tick) until the pending exit action has run.
    void runExit() {
        for (int i = 0; i < 100 && game->exitDelay != 0; ++i) frames(1, 75);
        ASSERT_EQ(game->exitDelay, 0);
    }

    // Leaves the game by the way (its exit action after the delay, or the window's close): true
    // when the game was left.
    bool leaveBy(const WayOut& way) {
        if (way.exitAction < 0) return container->onQuitEvent();
        game->requestExit(way.exitAction, 1000);
        runExit();
        return game->state == GameManager::OutOfGame;
    }

    // The game was left where the way leads: the program's end, the hero list or the ending.
    void expectLeftBy(const WayOut& way) {
        EXPECT_EQ(game->state, GameManager::OutOfGame);
        EXPECT_EQ(game->currentLevel(), nullptr);
        if (way.exitAction == GameManager::Quit) {
            EXPECT_TRUE(container->quitRequested());
        }
        if (way.exitAction == GameManager::ToHeroSelection) {
            EXPECT_EQ(MenuController::instance().screenNumber(), MenuController::kHeroSelection);
        }
        if (way.exitAction == GameManager::EndingMovies) {
            EXPECT_EQ(container->movieSequence(), 5) << "the warrior's ending";
            container->onMovieFinished();
        }
    }

    // A transition to another level, as a transition area asks for it.
    void travel(std::int32_t level, std::int32_t arrival) {
        game->requestLevel(level, arrival, 0, 0, 0);
        game->requestExit(GameManager::ToHeroSelection, GameManager::kTransitionDelayMs);
        runExit();
    }

    std::int32_t entries(const std::string& text) const {
        return std::int32_t(std::count(factory.journal.begin(), factory.journal.end(), text));
    }

    GameManager* game = nullptr;
};

TEST_F(GameManagerTest, RequestShowsTheTransitionThenBuildsLoadsAndPlays) {
    game->reset();
    game->startNewHero(3, 1, "ROGUE");
    game->requestLevel(0, GameManager::kArrivalNewGame, 0, 0, 0);
    factory.journal.clear();

    frames(1);
    EXPECT_THAT(factory.journal,
                ElementsAre("mixer interfaceSounds", "mixer mute", "view transition 0->0 kind 0"));
    EXPECT_EQ(game->state, GameManager::OutOfGame);
    EXPECT_TRUE(game->transitionShown);

    factory.journal.clear();
    frames(1);
    EXPECT_THAT(factory.journal, Contains("build fixed level 0 difficulty 0"));
    EXPECT_THAT(factory.journal, Contains("clear fixed cache"));
    EXPECT_THAT(factory.journal, Contains("bind town portals"));
    EXPECT_THAT(factory.journal, Contains("level 0 beginLoading"));
    EXPECT_THAT(factory.journal, Contains("mixer playMusic 1"));
    EXPECT_EQ(game->state, GameManager::Loading);
    EXPECT_EQ(game->pendingLevel, GameManager::kNoLevel);
    EXPECT_NE(ShopManager::instance().witchPage(1)->itemAt(0, 9), nullptr) << "the town restocks";
    EXPECT_EQ(Player::instance().cell, (TilePoint{20, 30}));

    doubles::Level& town = *factory.buildersDouble.built[0];
    town.steps = {30, 29, 100};
    factory.journal.clear();
    frames(3);
    EXPECT_THAT(factory.viewDouble.progress, ElementsAre(30, 28, 100));
    EXPECT_EQ(game->state, GameManager::Playing);
    EXPECT_EQ(town.monsterPower, 0);
    auto unmute = std::find(factory.journal.begin(), factory.journal.end(), "mixer unmute");
    ASSERT_NE(unmute, factory.journal.end());
    EXPECT_THAT(std::vector<std::string>(unmute, unmute + 4),
                ElementsAre("mixer unmute", "view changeLevel", "screen tint 3", "screen tint 2"));
}

TEST_F(GameManagerTest, BuilderOfEachLevelNumber) {
    for (std::int32_t level = 0; level <= 33; ++level) {
        game->reset();
        factory.journal.clear();
        game->enterLevel(level, 0, 0, 7);
        std::string expected;
        if (level >= 1 && level <= 4) expected = "build random 1 level " + std::to_string(level);
        if (level >= 5 && level <= 8) expected = "build random 2 level " + std::to_string(level);
        if (level >= 9 && level <= 12) expected = "build random 3 level " + std::to_string(level);
        if ((level >= 13 && level <= 16) || level == 30) {
            expected = "build random 4 level " + std::to_string(level);
        }
        if (expected.empty()) expected = "build fixed level " + std::to_string(level);
        EXPECT_THAT(factory.journal, Contains(expected + " difficulty 0")) << level;
        EXPECT_EQ(game->currentLevelNumber, level);
    }
}

TEST_F(GameManagerTest, LevelOfTheSameGameIsReusedWithoutReseeding) {
    startNewGameInTown();
    game->leaveGame();
    game->enterLevel(1, 0, 0, 77);
    EXPECT_EQ(crt::randState(), 77u);
    EXPECT_EQ(game->seed, 77u);
    PlayLevel* first = game->currentLevel();

    game->leaveGame();
    crt::srand(5);
    game->enterLevel(1, 0, 0, 99);
    EXPECT_EQ(crt::randState(), 5u) << "no srand for a level already built";
    EXPECT_EQ(game->currentLevel(), first);
    EXPECT_EQ(entries("build random 1 level 1 difficulty 0"), 1);

    game->leaveGame();
    game->reset();
    game->enterLevel(1, 0, 0, 0);
    EXPECT_EQ(entries("build random 1 level 1 difficulty 0"), 2) << "a new game builds anew";
    std::uint32_t now = static_cast<std::uint32_t>(std::time(nullptr));
    EXPECT_LE(now - game->seed, 5u) << "seed 0 takes the time";
}

TEST_F(GameManagerTest, RequestKeepsTheLevelRunningUntilTheDelayHasPassed) {
    startNewGameInTown();
    doubles::Level& town = *factory.buildersDouble.built[0];
    game->requestLevel(1, 0, 0, 0, 0);
    game->requestExit(GameManager::ToHeroSelection, GameManager::kTransitionDelayMs);
    int before = town.updates;
    frames(62);  // 992 ms
    EXPECT_EQ(game->state, GameManager::Playing);
    EXPECT_EQ(town.updates - before, 62);
    frames(1);
    EXPECT_EQ(game->state, GameManager::OutOfGame);
    EXPECT_THAT(factory.journal, Contains("level 0 unload"));
    EXPECT_NE(MenuController::instance().screenNumber(), MenuController::kHeroSelection)
        << "a pending level goes on to that level, not to the hero selection";
    frames(2);
    EXPECT_EQ(game->currentLevelNumber, 1);
    EXPECT_EQ(game->state, GameManager::Loading);
}

TEST_F(GameManagerTest, TheGameInPlayAnswersItsLoreBookOrderAndItsWaitingExit) {
    startNewGameInTown();
    GameInPlay* inPlay = GameInPlay::current();
    GameExit* exits = GameExit::current();
    ASSERT_EQ(inPlay, static_cast<GameInPlay*>(game));
    ASSERT_EQ(exits, static_cast<GameExit*>(game));
    std::vector<std::int32_t> order;
    for (std::int32_t position = 0; position < 3; ++position) {
        order.push_back(inPlay->loreBookAt(position));
        EXPECT_EQ(order.back(), game->permutation[static_cast<std::size_t>(position)]);
    }
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 2, 3})) << "each book once";
    EXPECT_EQ(inPlay->loreBookAt(3), 0);
    EXPECT_EQ(inPlay->loreBookAt(-1), 0);

    EXPECT_FALSE(exits->exitPending());
    game->requestLevel(1, 0, 0, 0, 0);
    game->requestExit(GameManager::ToHeroSelection, GameManager::kTransitionDelayMs);
    EXPECT_TRUE(exits->exitPending()) << "counting down";
    runExit();
    EXPECT_FALSE(exits->exitPending());
}

TEST_F(GameManagerTest, LevelNumberWithoutBuilderIsDroppedAndPlayGoesOn) {
    startNewGameInTown();
    PlayLevel* town = game->currentLevel();
    travel(40, 0);
    EXPECT_EQ(game->state, GameManager::Playing);
    EXPECT_EQ(game->currentLevel(), town);
    EXPECT_EQ(game->pendingLevel, GameManager::kNoLevel);
    EXPECT_EQ(factory.screen->tintMode, 2) << "the fade to black is undone";
    EXPECT_THAT(logLines("APP: GameManager"),
                Contains("APP: GameManager: no level 40 to go to, request dropped."));
}

TEST_F(GameManagerTest, ALevelRefusedSendsTheHeroToTownAndTellsWhy) {
    struct Case {
        const char* what;
        std::vector<std::int32_t> failing, missingRandom, missingFixed;
        std::string file;
        std::int32_t level;
        const char* logLine;
        const char* notice;
    };
    const Case cases[] = {
        {"damaged data",
         {5},
         {},
         {},
         "levels\\l2data\\l2.min",
         5,
         "APP: GameManager: level 5 cannot be built, returning to town.",
         "THE LEVEL CANNOT BE ENTERED: ITS GAME DATA IS DAMAGED OR MISSING "
         "(LEVELS\\L2DATA\\L2.MIN)."},
        {"no map, no file named",
         {5},
         {},
         {},
         "",
         5,
         "APP: GameManager: level 5 cannot be built, returning to town.",
         "THE LEVEL CANNOT BE ENTERED: IT COULD NOT BE BUILT. THE LOG FILE SAYS WHY."},
        {"no random builder",
         {},
         {2},
         {},
         "",
         5,
         "APP: GameManager: level 5 is not part of this game, returning to town.",
         "THE LEVEL CANNOT BE ENTERED: IT IS NOT PART OF THIS GAME."},
        {"no fixed builder",
         {},
         {},
         {23},
         "",
         23,
         "APP: GameManager: level 23 is not part of this game, returning to town.",
         "THE LEVEL CANNOT BE ENTERED: IT IS NOT PART OF THIS GAME."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        factory.buildersDouble.failing = c.failing;
        factory.buildersDouble.failingFile = c.file;
        factory.buildersDouble.missingRandom = c.missingRandom;
        factory.buildersDouble.missingFixed = c.missingFixed;
        factory.journal.clear();
        startNewGameInTown();
        travel(c.level, 0);
        frames(2);
        EXPECT_EQ(game->currentLevelNumber, 0);
        EXPECT_EQ(game->state, GameManager::Loading);
        EXPECT_EQ(game->builtLevel(c.level), nullptr);
        EXPECT_THAT(logLines("APP: GameManager"), Contains(c.logLine));
        // The player is told why, over the town.
        EXPECT_EQ(noticeShown(), c.notice);
        EXPECT_FALSE(game->takeTownRefusal()) << "the town itself was entered";
        // A level not in the game is never handed to a builder, nor given a seed.
        const std::string seeded = "LEVEL: level " + std::to_string(c.level) + " is built";
        const bool built = std::any_of(
            factory.journal.begin(), factory.journal.end(), [&](const std::string& line) {
                return line.rfind("build", 0) == 0 &&
                       line.find(" level " + std::to_string(c.level) + " ") != std::string::npos;
            });
        EXPECT_EQ(built, c.failing.size() == 1u);
        EXPECT_EQ(logLines(seeded).empty(), c.failing.empty());
        Log::close();  // each case reads a log of its own
        Log::open();
    }
}

TEST_F(GameManagerTest, TownThatCannotBeBuiltReturnsToTheHeroSelection) {
    factory.buildersDouble.failing = {0};
    game->reset();
    game->startNewHero(0, 0, "TESTER");
    game->requestLevel(0, GameManager::kArrivalNewGame, 0, 0, 0);
    frames(2);
    EXPECT_EQ(game->state, GameManager::OutOfGame);
    EXPECT_EQ(MenuController::instance().screenNumber(), MenuController::kHeroSelection);
    EXPECT_EQ(game->currentLevel(), nullptr);
    EXPECT_THAT(factory.journal, Contains("view clearLevel")) << "the loading picture goes";
    EXPECT_THAT(logLines("APP: GameManager"),
                Contains("APP: GameManager: the town cannot be built, back to hero selection."));
    // The hero selection asks once why the game ended.
    EXPECT_TRUE(game->takeTownRefusal());
    EXPECT_FALSE(game->takeTownRefusal());
}

TEST_F(GameManagerTest, ExitToHeroSelectionSavesAndLeavesTheGame) {
    startNewGameInTown();
    Watcher watcher;
    Player& hero = Player::instance();
    hero.addObserver(&watcher);
    ShopManager::instance().boyPage(0)->place(std::make_unique<RecordItem>(2, RecordItem::Body{}),
                                              0, 0);
    Console::instance().levelNumber = 3;
    TilePoint cell = hero.cell;
    factory.journal.clear();

    game->requestExit(GameManager::ToHeroSelection, 500);
    runExit();
    hero.removeObserver(&watcher);

    EXPECT_THAT(watcher.events, ElementsAre(std::make_pair(5, 2), std::make_pair(5, 4)));
    EXPECT_TRUE(ShopManager::instance().boyPage(0)->empty());
    EXPECT_EQ(Console::instance().levelNumber, 0);
    EXPECT_EQ(game->state, GameManager::OutOfGame);
    EXPECT_EQ(game->currentLevel(), nullptr);
    EXPECT_EQ(hero.previousCell, cell);
    EXPECT_EQ(hero.cell, (TilePoint{0, 0}));
    EXPECT_EQ(MenuController::instance().screenNumber(), MenuController::kHeroSelection);
    for (const char* step : {"mixer pauseVoice", "mixer mute", "view clearLevel", "level 0 unload",
                             "mixer stopStream", "screen tint 3"}) {
        EXPECT_THAT(factory.journal, Contains(step));
    }
    EXPECT_NE(game->builtLevel(0), nullptr) << "built levels stay until the next reset";
}

// The merchants keep their stock between town visits of one game; leaving the game empties it.
TEST_F(GameManagerTest, MerchantsKeepTheirStockUntilTheGameIsLeft) {
    startNewGameInTown();
    ShopManager& shops = ShopManager::instance();
    ItemGrid& page = *shops.boyPage(2);
    page.clear();
    page.place(std::make_unique<RecordItem>(2, RecordItem::Body{}), 8, 0);
    const ITM_BASE* kept = page.itemAt(8, 0);

    travel(1, 0);
    EXPECT_EQ(page.itemAt(8, 0), kept) << "a level change keeps the stock";
    frames(3);
    travel(0, 0);
    frames(3);
    EXPECT_EQ(page.itemAt(8, 0), kept) << "back in town the restock only adds";

    game->requestExit(GameManager::ReviveInTown, 100);
    runExit();
    EXPECT_EQ(page.itemAt(8, 0), kept) << "a revived hero plays the same game on";

    game->requestExit(GameManager::ToHeroSelection, 100);
    runExit();
    EXPECT_EQ(page.itemAt(8, 0), nullptr) << "leaving the game empties the stores";
}

TEST_F(GameManagerTest, EndingMoviesFollowTheHeroClass) {
    struct Case {
        std::int32_t heroClass, sequence;
    } cases[] = {{0, 5}, {1, 6}, {2, 7}, {3, 5}, {5, 5}};
    for (const Case& c : cases) {
        startNewGameInTown();
        Player::instance().heroClass = c.heroClass;
        game->requestExit(GameManager::EndingMovies, 100);
        runExit();
        EXPECT_EQ(container->movieSequence(), c.sequence) << c.heroClass;
        container->onMovieFinished();
    }
}

TEST_F(GameManagerTest, QuitAndReviveInTown) {
    SaveManager::instance().scanSlots();  // as the hero selection has done before: saves work
    startNewGameInTown();
    Player& hero = Player::instance();
    hero.stats.life = 0;
    hero.animationMode = Player::kDeadState;
    hero.dead = true;
    game->requestExit(GameManager::ReviveInTown, 100);
    runExit();
    EXPECT_TRUE(hero.revived);
    EXPECT_TRUE(hero.isAlive());
    EXPECT_EQ(hero.stats.life, hero.stats.maxLife());
    EXPECT_EQ(game->state, GameManager::Loading);
    EXPECT_EQ(game->currentLevelNumber, 0);
    EXPECT_FALSE(container->quitRequested());

    frames(1);
    game->requestExit(GameManager::Quit, 100);
    runExit();
    EXPECT_TRUE(container->quitRequested());
}

// The window closed (or the process asked to end) during a game: the hero and the shared stash
// are saved as a pair and the game is left as EXIT GAME leaves it; out of a game nothing is
// written.
TEST_F(GameManagerTest, AQuitEventDuringAGameSavesTheHeroAndTheStash) {
    SaveManager::instance().scanSlots();  // as the hero selection has done before
    startNewGameInTown();
    const std::string hero =
        "Data/player_save/save" + std::to_string(SaveManager::instance().currentSlot()) + ".chr";
    const std::string stash = "Data/player_save/shared.box";
    ASSERT_TRUE(testsupport::fileExists(hero)) << "the new hero's first save";
    ASSERT_EQ(std::remove(hero.c_str()), 0);
    std::remove(stash.c_str());
    ShopManager::instance().boyPage(0)->place(std::make_unique<RecordItem>(2, RecordItem::Body{}),
                                              0, 0);

    container->onQuitEvent();
    EXPECT_TRUE(testsupport::fileExists(hero));
    EXPECT_TRUE(testsupport::fileExists(stash));
    EXPECT_EQ(game->state, GameManager::OutOfGame);
    EXPECT_EQ(game->currentLevel(), nullptr);
    EXPECT_TRUE(ShopManager::instance().boyPage(0)->empty()) << "the game is over";

    ASSERT_EQ(std::remove(hero.c_str()), 0);
    container->onQuitEvent();
    EXPECT_FALSE(testsupport::fileExists(hero)) << "no game, no save";
}

TEST_F(GameManagerTest, FirstStepAfterArrival) {
    struct Case {
        std::int32_t level, arrival;
        std::int32_t direction;  // -1: no step
        std::int32_t speech;
        bool portal;
    } cases[] = {
        {0, 14, -1, -1, false}, {0, 3, 1, -1, false},   {0, 22, -1, -1, false},
        {1, 0, 0, 97, false},   {5, 9, 0, 96, true},    {9, 22, 7, 98, false},
        {31, 0, 7, -1, false},  {32, 0, -1, -1, false}, {19, 9, 0, 92, true},
        {17, 3, 0, -1, false},  {24, 22, 7, -1, false},
    };
    Player& hero = Player::instance();
    for (const Case& c : cases) {
        game->reset();
        hero.commands.clear();
        factory.journal.clear();
        game->enterLevel(c.level, c.arrival, 0, 1);
        std::string what =
            "level " + std::to_string(c.level) + " arrival " + std::to_string(c.arrival);
        EXPECT_EQ(entries("close portal " + std::to_string(hero.entityId)), c.portal ? 1 : 0)
            << what;
        if (c.direction < 0) {
            EXPECT_TRUE(hero.commands.empty()) << what;
            continue;
        }
        ASSERT_FALSE(hero.commands.empty()) << what;
        TilePoint target = stepPoint(game->arrivalCell, c.direction);
        EXPECT_EQ(hero.commands[0].kind, PlayerCommand::kWalk) << what;
        EXPECT_EQ(hero.commands[0].cellX, target.x) << what;
        EXPECT_EQ(hero.commands[0].cellY, target.y) << what;
        if (c.speech < 0) {
            EXPECT_EQ(hero.commands.size(), 1u) << what;
        } else {
            ASSERT_EQ(hero.commands.size(), 2u) << what;
            EXPECT_EQ(hero.commands[1].speechId, c.speech) << what;
        }
    }
}

TEST_F(GameManagerTest, HeroClassCodes) {
    struct Case {
        std::int32_t index, newCode, savedCode;
    } cases[] = {{0, 1, 7},  {1, 2, 8},  {2, 3, 9}, {3, 4, 10},
                 {4, 5, 11}, {5, 6, 12}, {6, 3, 9}, {-1, 3, 9}};
    Player& hero = Player::instance();
    for (const Case& c : cases) {
        game->startNewHero(1, c.index, "NEW");
        EXPECT_EQ(hero.heroClass, c.newCode - 1) << c.index;
        EXPECT_EQ(hero.heroCode, 0) << "the new hero is saved at once";
        EXPECT_EQ(hero.name, "NEW");
        EXPECT_TRUE(PanelManager::instance().helpShown) << "a new hero opens the help";
        game->startSavedHero(2, c.index);
        EXPECT_EQ(hero.heroCode, c.savedCode) << c.index;
        EXPECT_EQ(hero.name, "LOAD");
        EXPECT_EQ(hero.slot, 2);
        EXPECT_FALSE(PanelManager::instance().helpShown);
    }
}

TEST_F(GameManagerTest, NewHeroIsSavedWhenItStartsAndASavedHeroIsNotWritten) {
    SaveManager& saves = SaveManager::instance();
    saves.scanSlots();  // as the hero selection has done before
    game->reset();
    game->startNewHero(3, 1, "ROGUE");
    saves.scanSlots();
    std::vector<HeroSummary> present = saves.presentSlots();
    ASSERT_EQ(present.size(), 1u);
    EXPECT_EQ(present[0].slot, 3);
    EXPECT_EQ(present[0].name, "ROGUE");
    EXPECT_EQ(present[0].heroClass, 1);
    EXPECT_EQ(present[0].dexterity, 30);
    EXPECT_EQ(Player::instance().heroCode, 0);
    const std::string image = testsupport::readFile("Data/player_save/save3.chr");

    game->reset();
    game->startSavedHero(3, 1);
    EXPECT_EQ(Player::instance().heroCode, 8) << "loaded at its first level entry";
    EXPECT_EQ(testsupport::readFile("Data/player_save/save3.chr"), image);
}

TEST_F(GameManagerTest, AHeroThatCannotBeSavedPlaysOnAndTheMessageBoxSaysSo) {
    startNewGameInTown();
    // The save a level entry makes fails (the saving itself is the save manager's tests'); the
    // save files may say what is wrong and what the player can do, and the box says it too.
    struct FailingSaver : HeroSaver {
        bool saveHero(Player&) override { return false; }
        std::string failureNotice() const override { return reason; }
        bool saveKept() const override { return kept; }
        std::string reason;
        bool kept = false;
    } saver;
    const struct {
        const char* reason;
        const char* told;
        bool kept = false;
    } cases[] = {
        {"", "THE HERO COULD NOT BE SAVED. THE GAME GOES ON UNSAVED; THE LOG FILE NAMES THE FILE."},
        {"SAVE3.CHR CANNOT BE WRITTEN. MAKE THE FILE AND ITS FOLDER WRITABLE.",
         "THE HERO COULD NOT BE SAVED: SAVE3.CHR CANNOT BE WRITTEN. MAKE THE FILE AND ITS FOLDER "
         "WRITABLE. THE GAME GOES ON UNSAVED."},
        // The save went into the journal and waits for its file: kept, not lost.
        {"IT WAITS FOR SAVE3.CHR, WHICH CANNOT BE WRITTEN. MAKE THE FILE WRITABLE: THE NEXT START "
         "OR SAVE FINISHES IT, AND NO HERO LOADS OR SAVES UNTIL THEN.",
         "THE SAVE IS KEPT: IT WAITS FOR SAVE3.CHR, WHICH CANNOT BE WRITTEN. MAKE THE FILE "
         "WRITABLE: THE NEXT START OR SAVE FINISHES IT, AND NO HERO LOADS OR SAVES UNTIL THEN.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        saver.reason = c.reason;
        saver.kept = c.kept;
        HeroSaver::install(&saver);
        EXPECT_FALSE(Player::instance().save());
        testsupport::HeroMapDouble map;  // the level double has no map of its own
        Player::instance().bindMap(&map);
        frames(2);
        Player::instance().bindMap(nullptr);
        HeroSaver::install(&SaveManager::instance());
        EXPECT_EQ(game->state, GameManager::Playing);
        auto* notice = dynamic_cast<MessagePanel*>(
            PanelManager::instance().panel(PanelManager::kPopupTextSlot));
        ASSERT_NE(notice, nullptr) << "the message box takes the help's place";
        std::string told;
        for (const std::string& line : notice->lines()) told += line;  // a line keeps its space
        EXPECT_EQ(told, c.told);
        EXPECT_TRUE(Player::instance().unsavedNotice().empty()) << "shown once";
    }
}

// The program asked to end (EXIT GAME, the window's close), the game left for the hero list (NEW
// GAME) or for the ending, while the hero cannot be saved: the game goes on, the message box
// saying what was not saved, what to do and that leaving again leaves unsaved, in the words of
// the way taken; the next exit leaves, the save tried again.
TEST_F(GameManagerTest, AWayOutWhoseSaveFailsKeepsTheGameOnOnceAndTellsWhy) {
    Player& hero = Player::instance();
    for (const WayOut& way : kWaysOut) {
        SCOPED_TRACE(way.name);
        startNewGameInTown();
        ExitSaver saver;
        Watcher watcher;
        hero.addObserver(&watcher);
        PanelManager& manager = PanelManager::instance();
        manager.togglePanel(kGameMenuPanel);  // where EXIT GAME and NEW GAME are chosen
        std::int32_t centre = -1;
        ASSERT_TRUE(manager.centrePanelId(centre) && centre == kGameMenuPanel);
        const std::size_t toldBefore = logLines("APP: GameManager: the message box says").size();
        const std::size_t refusedBefore =
            logLines("APP: GameManager: the hero could not be saved").size();
        factory.journal.clear();
        const std::string told = "THE HERO COULD NOT BE SAVED: " + saver.reason + way.boxEnd;

        EXPECT_FALSE(leaveBy(way));
        EXPECT_EQ(saver.saves, 1);
        EXPECT_EQ(game->state, GameManager::Playing) << "the menu closed, the game goes on";
        EXPECT_FALSE(manager.centrePanelId(centre));
        EXPECT_NE(game->currentLevel(), nullptr);
        EXPECT_TRUE(watcher.events.empty()) << "nothing is left: the golem stays";
        EXPECT_EQ(noticeShown(), told);
        std::vector<std::string> lines = logLines("APP: GameManager: the message box says");
        lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(toldBefore));
        EXPECT_THAT(lines, ElementsAre("APP: GameManager: the message box says: " + told));
        if (way.exitAction >= 0) {
            EXPECT_THAT(factory.journal, Contains("screen tint 2")) << "the world fades back in";
            EXPECT_THAT(factory.journal, Not(Contains("mixer mute")));
        }
        // Play goes on under the box; the failed save's own box does not take its place.
        testsupport::HeroMapDouble map;
        hero.bindMap(&map);
        frames(2);
        hero.bindMap(nullptr);
        EXPECT_EQ(noticeShown(), told);
        EXPECT_TRUE(hero.unsavedNotice().empty()) << "shown over the hero";

        EXPECT_TRUE(leaveBy(way)) << "the second exit leaves";
        EXPECT_EQ(saver.saves, 2) << "tried once more";
        expectLeftBy(way);
        EXPECT_THAT(watcher.events, ElementsAre(std::make_pair(5, 2), std::make_pair(5, 4)));
        lines = logLines("APP: GameManager: the hero could not be saved");
        lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(refusedBefore));
        EXPECT_THAT(
            lines,
            ElementsAre("APP: GameManager: the hero could not be saved; " + way.keptOn,
                        "APP: GameManager: the hero could not be saved; " + way.leftUnsaved));
        hero.removeObserver(&watcher);
    }
}

// After a refused exit the save may work again (the folder made writable): the next exit saves
// and leaves, nothing said of an unsaved game. A save kept to be put in place at the next start
// is no lost one: every way leaves at once; a new game is told again.
TEST_F(GameManagerTest, TheNextExitSavesOnceTheSaveWorksAndAKeptSaveLeavesAtOnce) {
    for (const WayOut& way : kWaysOut) {
        SCOPED_TRACE(way.name);
        {
            startNewGameInTown();
            ExitSaver saver;
            EXPECT_FALSE(leaveBy(way));
            const std::size_t refused =
                logLines("APP: GameManager: the hero could not be saved").size();
            saver.fails = false;
            EXPECT_TRUE(leaveBy(way));
            EXPECT_EQ(saver.saves, 2);
            expectLeftBy(way);
            EXPECT_EQ(logLines("APP: GameManager: the hero could not be saved").size(), refused)
                << "saved, not left unsaved";
        }
        startNewGameInTown();
        ExitSaver saver;
        saver.kept = true;
        const std::size_t told = logLines("APP: GameManager: the message box says").size();
        EXPECT_TRUE(leaveBy(way)) << "the kept save leaves at once";
        expectLeftBy(way);
        EXPECT_EQ(logLines("APP: GameManager: the message box says").size(), told);
    }
    {
        startNewGameInTown();
        ExitSaver saver;
        EXPECT_FALSE(container->onQuitEvent());
    }
    startNewGameInTown();
    ExitSaver saver;
    EXPECT_FALSE(container->onQuitEvent()) << "a new game is told again";
}

// Each run of failed saves is told once: after a refused exit a save that succeeds (the 30 s
// save of a folder writable for a while) ends the run, and an exit whose save fails later is
// refused and told again before the one after it leaves unsaved.
TEST_F(GameManagerTest, ARefusedExitIsToldAgainAfterASaveThatSucceededSince) {
    Player& hero = Player::instance();
    for (const WayOut& way : kWaysOut) {
        SCOPED_TRACE(way.name);
        startNewGameInTown();
        ExitSaver saver;
        const std::size_t toldBefore = logLines("APP: GameManager: the message box says").size();
        EXPECT_FALSE(leaveBy(way));
        saver.fails = false;
        EXPECT_TRUE(hero.save());
        saver.fails = true;
        EXPECT_FALSE(hero.save());

        EXPECT_FALSE(leaveBy(way)) << "refused again, not left without a word";
        EXPECT_EQ(game->state, GameManager::Playing);
        EXPECT_EQ(logLines("APP: GameManager: the message box says").size(), toldBefore + 2);
        EXPECT_TRUE(leaveBy(way));
        expectLeftBy(way);
        EXPECT_EQ(saver.saves, 5);
    }
}

TEST_F(GameManagerTest, TheMessageBoxPlaceAndTheRendererOptionComeBackWithTheSavedHero) {
    SaveManager::instance().scanSlots();  // as the hero selection has done before
    startNewGameInTown();
    const std::int32_t slot = Player::instance().slot;
    PanelManager& panels = PanelManager::instance();
    panels.showMessage("MOVED", 5000, 0);
    auto* message = dynamic_cast<MessagePanel*>(panels.panel(PanelManager::kPopupTextSlot));
    ASSERT_NE(message, nullptr);
    // The player drags the box 30 pixels right and 20 down.
    const Rect box = message->box();
    const std::int32_t startX = message->centreX();
    const std::int32_t startY = message->centreY();
    MouseEvent at;
    at.button = 1;
    at.x = box.x + 30 - message->originX();
    at.y = box.y + 60 + 10;
    ASSERT_TRUE(message->onMouseDown(at));
    ASSERT_TRUE(message->onMouseMove(at));
    at.x += 30;
    at.y += 20;
    ASSERT_TRUE(message->onMouseMove(at));
    message->onMouseUp();
    ASSERT_EQ(message->centreX(), startX + 30);
    ASSERT_TRUE(Player::instance().save());

    // The same hero started again, with the options of this run forgotten: his save brings the
    // box's place back for the next message, and the level-renderer option reaches the view.
    GameOptions::instance() = GameOptions{};
    factory.journal.clear();
    SaveManager::instance().scanSlots();
    game->reset();
    game->startSavedHero(slot, 0);
    game->requestLevel(0, GameManager::kArrivalNewGame, 0, 0, 0);
    frames(3);
    ASSERT_EQ(Player::instance().name, "TESTER") << "loaded at the town's entry";
    EXPECT_EQ(GameOptions::instance().messageBoxX, startX + 30);
    EXPECT_EQ(GameOptions::instance().messageBoxY, startY + 20);
    EXPECT_THAT(factory.journal, Contains("view rendererOption 0"));
    panels.showMessage("HERE AGAIN", 5000, 0);
    auto* again = dynamic_cast<MessagePanel*>(panels.panel(PanelManager::kPopupTextSlot));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->centreX(), startX + 30);
    EXPECT_EQ(again->centreY(), startY + 20);
}

// Reading a hero's file leaves the view alone; the game hands the view its option once the load
// is done, at the level entry (above) and after the console's load.
TEST_F(GameManagerTest, ALoadLeavesTheViewAloneAndTheConsolesLoadHandsItTheOptionAfter) {
    SaveManager::instance().scanSlots();
    startNewGameInTown();
    ASSERT_TRUE(Player::instance().save());
    factory.journal.clear();
    ASSERT_TRUE(SaveManager::instance().loadCharacter(Player::instance(), false));
    EXPECT_THAT(factory.journal, Not(Contains("view rendererOption 0")));
    ConsoleLiveGame console(Player::instance(), SaveManager::instance());
    ASSERT_TRUE(console.loadHero());
    EXPECT_THAT(factory.journal, Contains("view rendererOption 0"));
}

TEST_F(GameManagerTest, ANewGameForgetsTheUniquesAndSetPiecesDroppedInTheLastOne) {
    LootManager& loot = LootManager::instance();
    loot.droppedUniques.insert(75);
    loot.droppedSetItems.insert(3);
    game->startSavedHero(2, 0);
    EXPECT_TRUE(loot.droppedUniques.empty());
    EXPECT_TRUE(loot.droppedSetItems.empty());
}

TEST_F(GameManagerTest, EveryLevelEntryOffersTheDroppedUniquesAndSetPiecesAgain) {
    startNewGameInTown();
    LootManager& loot = LootManager::instance();
    for (std::int32_t level : {1, 0}) {
        loot.droppedUniques.insert(75);
        loot.droppedSetItems.insert(3);
        travel(level, 0);
        frames(3);
        ASSERT_EQ(game->currentLevelNumber, level);
        EXPECT_TRUE(loot.droppedUniques.empty()) << level;
        EXPECT_TRUE(loot.droppedSetItems.empty()) << level;
    }
}

TEST_F(GameManagerTest, MonsterPowerReachesTheLevelInPlay) {
    startNewGameInTown();
    game->setMonsterPower(6);
    EXPECT_EQ(factory.buildersDouble.built[0]->monsterPower, 6);
    game->reset();
    EXPECT_EQ(game->monsterPower, 0);
}

TEST_F(GameManagerTest, ResetLeavesNoTownPortalSlotOnALevelOfTheLastGame) {
    // The levels a reset deletes, as the town and a dungeon level of the last game.
    auto floor = [] {
        return std::make_unique<Level>(testsupport::makeGrid(testsupport::floorMap(10, 10)));
    };
    std::unique_ptr<Level> town = floor();
    std::unique_ptr<Level> dungeon = floor();
    dungeon->number = 3;
    TownPortalManager& portals = TownPortalManager::instance();
    portals.bindTown(*town);
    ASSERT_TRUE(portals.open(500, *dungeon, {4, 4}));
    ASSERT_EQ(portals.slot(0).level, dungeon.get());

    game->reset();
    EXPECT_EQ(portals.town(), nullptr);
    for (std::int32_t k = 0; k < TownPortalManager::kSlotCount; ++k) {
        const TownPortalManager::Slot& slot = portals.slot(k);
        SCOPED_TRACE(k);
        EXPECT_EQ(slot.level, nullptr);
        EXPECT_EQ(slot.levelWorld, nullptr);
        EXPECT_EQ(slot.townWorld, nullptr);
        EXPECT_FALSE(slot.inUse);
        EXPECT_EQ(slot.portalId, -1);
    }
    EXPECT_FALSE(portals.close(500)) << "no slot is left to the portal of the last game";
}

}  // namespace
