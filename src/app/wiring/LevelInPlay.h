// A built level as the game manager holds it: the level with its world, loaded step by step,
// fed the hero's cell and the logic time while it is played.
#pragma once
#include <memory>

#include "ports/ManagerPorts.h"

class Level;

class LevelInPlay : public PlayLevel {
  public:
    explicit LevelInPlay(std::unique_ptr<Level> level);
    ~LevelInPlay() override;

    void beginLoading(std::int32_t levelNumber, Player& hero, std::uint32_t seed) override;
    std::int32_t loadStep() override;
    TilePoint findTransitionCell(std::int32_t id) override;
    void unload() override;
    std::int32_t musicTrack() const override;
    bool hasHero() const override;
    void update(TilePoint heroCell) override;
    void setMonsterPower(std::int32_t power) override;

    Level* playedLevel() override { return level_.get(); }

    Level& level() { return *level_; }

  private:
    std::unique_ptr<Level> level_;
};
