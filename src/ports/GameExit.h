// The game's delayed exit actions as the panels that end a game ask for them: the game installs
// itself while it exists.
#pragma once
#include <cstdint>

class GameExit {
  public:
    static constexpr std::int32_t kToHeroSelection = 0;
    static constexpr std::int32_t kEndingMovies = 1;
    static constexpr std::int32_t kQuit = 2;
    static constexpr std::int32_t kReviveInTown = 3;

    // The installed game; null while there is none.
    static GameExit* current();
    static void install(GameExit* game);

    virtual ~GameExit() = default;
    // Runs the action after delayMs of logic time, in place of any action still waiting.
    virtual void requestExit(std::int32_t action, std::int32_t delayMs) = 0;
    // True while an action waits for its delay to run out (the circles carry no one then).
    virtual bool exitPending() const { return false; }
};
