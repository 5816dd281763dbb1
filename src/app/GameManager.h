// One game: the difficulty, the hero, the levels built so far and the level in play; the
// state machine (out of game, loading, playing, paused), level requests and exit actions.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "common/Singletons.h"
#include "common/TilePoint.h"
#include "ports/GameExit.h"
#include "ports/GameInPlay.h"
#include "ports/GameStart.h"
#include "ports/ManagerPorts.h"
#include "saves/ProgressTable.h"

class Player;
class PlayLevel;
class GameHost;

class GameManager : public GameStart, public GameExit, public GameInPlay {
  public:
    enum State : std::int32_t { Loading = 1, Playing = 2, OutOfGame = 3, Paused = 5 };
    enum ExitAction : std::int32_t {
        ToHeroSelection = 0,
        EndingMovies = 1,
        Quit = 2,
        ReviveInTown = 3
    };
    static constexpr std::int32_t kNoLevel = 34;
    static constexpr std::int32_t kArrivalNewGame = 14;
    static constexpr std::int32_t kTransitionDelayMs = 1000;

    // Created on first use, deleted at exit.
    static GameManager& instance();
    static GameManager* existing();
    ~GameManager() override;

    // GameStart
    void reset() override;
    void chooseDifficulty(std::int32_t chosen) override { difficulty = chosen; }
    bool startNewHero(std::int32_t slot, std::int32_t classIndex, const std::string& name) override;
    bool startSavedHero(std::int32_t slot, std::int32_t classIndex) override;
    void requestFirstLevel() override;
    bool takeTownRefusal() override;

    // Builds the level when this game has not built it yet, then begins loading it.
    void enterLevel(std::int32_t level, std::int32_t arrivalKind, std::int32_t moveKind,
                    std::uint32_t seed);
    // Saves the hero, empties the stores and leaves the level in play.
    void leaveGame();
    // The program is to end (its window closed, or asked to end): a game on is left as the game
    // menu's EXIT GAME leaves it, the hero and the shared stash saved; nothing out of a game.
    // False when the program must not end yet: the hero could not be saved, and the game goes
    // on with the message box saying so (leaveAllowed).
    bool leaveForQuit();
    // Once per logic tick.
    void update();
    void setMonsterPower(std::int32_t power) override;
    std::int32_t currentMonsterPower() const override { return monsterPower; }
    std::int32_t levelInPlayNumber() const override { return currentLevelNumber; }

    // What a transition, a portal or the hero selection writes for a level change.
    void requestLevel(std::int32_t level, std::int32_t arrivalKind, std::int32_t extraValue,
                      std::int32_t moveKind, std::uint32_t seed) override;
    // Sets an exit action to run after delayMs of logic time.
    void requestExit(std::int32_t action, std::int32_t delayMs) override;
    bool exitPending() const override { return exitDelay != 0; }
    // The permutation's field at the position; 0 outside 0..2.
    std::int32_t loreBookAt(std::int32_t position) const override;

    PlayLevel* currentLevel() const { return current_; }
    PlayLevel* builtLevel(std::int32_t level) const;
    ProgressTable& progress() override { return progress_; }
    std::int32_t gameDifficulty() const override { return difficulty; }
    Player& hero() { return hero_; }

    std::int32_t state = OutOfGame;
    std::int32_t difficulty = 0;
    std::int32_t currentLevelNumber = 0;
    TilePoint arrivalCell;
    std::int32_t exitAction = ToHeroSelection;
    std::int32_t exitDelay = 0;
    std::int32_t exitTimer = 0;
    std::int32_t pendingLevel = kNoLevel;
    std::int32_t arrivalKind = 0;
    std::int32_t extraValue = 0;
    std::int32_t moveKind = 0;
    std::uint32_t seed = 0;  // of the level last requested or built; its loading is handed it
    bool transitionShown = false;
    std::int32_t monsterPower = 0;
    std::array<std::int32_t, 3> permutation{};

  protected:
    friend class singletons::Holder<GameManager>;
    GameManager();

  private:
    // Whether this program has the builder of level L (true when it cannot tell).
    bool partOfTheGame(std::int32_t level) const;
    // Builds level L with the game's difficulty: no level when its builder made no map, with
    // the damaged or missing file that stopped it when the builders know it.
    LevelBuild createLevel(std::int32_t level);
    enum class Refusal { NotInGame, NotBuilt };
    // An entry whose level cannot be built: back to the town with a notice that says why, or
    // to the hero selection when the town itself cannot be built.
    void refuseEntry(std::int32_t level, Refusal why, const std::string& refusedFile = {});
    void updateOutOfGame();
    void updatePlaying();
    void updateLoading();
    void runExitAction();
    // Leaves the level in play; with saveHero the hero is saved first.
    void leave(bool saveHero);
    // Whether the exit action leaves the game for the menus or the program's end: not a level
    // move (a pending level) nor the revival in town, which play the same game on.
    bool exitLeavesTheGame() const;
    // The save before the game is left by a way out (the exit action that leaves it; Quit for
    // the program's end): true when it may be left, the hero saved or his save kept to be put
    // in place at the next start. A save that fails keeps the game on once, the player told
    // what was not saved and what to do in the words of that way; the next try leaves all the
    // same, the save tried again.
    bool leaveAllowed(std::int32_t way);
    // The player was told that the hero could not be saved at a way out, and no save has
    // succeeded since: the next way out leaves unsaved if the save still fails.
    bool unsavedExitTold() const;

    ProgressTable progress_;
    std::unordered_map<std::int32_t, std::unique_ptr<PlayLevel>> levels_;
    Player& hero_;
    PlayLevel* current_ = nullptr;
    bool townRefused_ = false;
    // The refusal of a way out was told, when the hero had made savesWhenTold_ saves: a save
    // that succeeds after it ends that run of failures, and the next refusal is told again.
    bool unsavedExitTold_ = false;
    std::uint32_t savesWhenTold_ = 0;
    // That message box said it already: the one of the failed save does not follow it.
    bool unsavedBoxTold_ = false;
};
