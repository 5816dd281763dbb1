// What the menus ask of the game to start one: a fresh game in a difficulty, the hero to play
// it with, and the first level.
#pragma once
#include <cstdint>
#include <string>

class GameStart {
  public:
    virtual ~GameStart() = default;

    // A fresh game: no levels, out of game, difficulty 0, nothing pending.
    virtual void reset() = 0;
    virtual void chooseDifficulty(std::int32_t difficulty) = 0;
    // A new hero of the class (0..5) in the slot, on disk with its starting items at once.
    virtual bool startNewHero(std::int32_t slot, std::int32_t classIndex,
                              const std::string& name) = 0;
    // The hero saved in the slot, loaded at its first save.
    virtual bool startSavedHero(std::int32_t slot, std::int32_t classIndex) = 0;
    // The town, entered as a new game enters it, on the next update out of game.
    virtual void requestFirstLevel() = 0;
    // Whether the last game ended because its town could not be built; answered once.
    virtual bool takeTownRefusal() { return false; }
};
