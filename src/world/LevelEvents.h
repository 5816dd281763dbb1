// The level's events, kept by id: map pieces a quest, an object, a monster or a dialog fires,
// or the hero walks into. Firing one writes its block of tiles and things into the running
// level, works the objects on its cell, plays a speech or a movie, or switches the state of
// the animated tiles; three ordered-switch puzzles fire their reward when worked in order.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "world/MapPiece.h"

class Level;

class LevelEventManager {
  public:
    // Event ids with rules of their own.
    static constexpr std::int32_t kSwitchDurationMs = 2175;
    static constexpr std::int32_t kRestartAnimationMarker = -1337;

    explicit LevelEventManager(Level& level);
    ~LevelEventManager();
    LevelEventManager(const LevelEventManager&) = delete;
    LevelEventManager& operator=(const LevelEventManager&) = delete;

    // A later piece with an id already present takes its place.
    void insert(std::unique_ptr<MapPiece> piece);
    bool fire(std::int32_t id);
    // The area events under the hero (one per frame) and the state-switch timer.
    void update(std::int32_t ms);
    std::int32_t contains(std::int32_t id) const {
        return static_cast<std::int32_t>(events_.count(id));
    }
    MapPiece* find(std::int32_t id) const;
    void applyMapPiece(const MapPiece& piece);
    // The animated-tile sheets turn one step in the stored direction.
    void rotateSheets();

    // The hero's half-cell, written by the game manager every frame before update.
    std::uint16_t heroX = 0xFFFF;
    std::uint16_t heroY = 0xFFFF;
    std::int32_t timerState = 0;
    std::int32_t timerElapsed = 0;
    bool reverse = false;
    std::deque<std::int32_t> sequenceA, sequenceB, sequenceC;

  private:
    bool fireNextOfChain();
    bool pushSequence(std::deque<std::int32_t>& sequence, std::size_t length, std::int32_t id,
                      std::int32_t first, std::int32_t reward);
    bool pushSequence103(std::int32_t id);
    bool fireEvent(std::int32_t id);
    void act(MapPiece& piece);
    void switchState(const MapPiece& piece);
    void runOwnAction(const MapPiece& piece);
    void playEventMovie(const MapPiece& piece);
    void remove(std::int32_t id);

    Level& level_;
    // Walked in id order by the area test.
    std::map<std::int32_t, std::unique_ptr<MapPiece>> events_;
};
