// What the roof's adapters ask of the game in play: its progress table, its difficulty, its
// monster power and a level change. The game installs itself while it exists.
#pragma once
#include <cstdint>

class ProgressTable;

class GameInPlay {
  public:
    // The installed game; null while there is none.
    static GameInPlay* current();
    static void install(GameInPlay* game);

    virtual ~GameInPlay() = default;
    virtual ProgressTable& progress() = 0;
    // The difficulty 0..3 chosen for this game.
    virtual std::int32_t gameDifficulty() const = 0;
    virtual std::int32_t currentMonsterPower() const = 0;
    virtual void setMonsterPower(std::int32_t power) = 0;
    // The number of the level in play (0 the town).
    virtual std::int32_t levelInPlayNumber() const = 0;
    // What a transition, a portal or the hero selection writes for a level change.
    virtual void requestLevel(std::int32_t level, std::int32_t arrivalKind, std::int32_t extraValue,
                              std::int32_t moveKind, std::uint32_t seed) = 0;
    // The lore book 1..3 at position 0..2 of this game's order, drawn when the game begins.
    virtual std::int32_t loreBookAt(std::int32_t position) const { return position + 1; }
};
