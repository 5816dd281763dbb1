// A game for the console's commands to reach: a hero on a known cell, a quest log, switches and
// save results that a test sets, and a record of what the commands did.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/ConsoleGame.h"

namespace consoletest {

struct GameRecord {
    std::int32_t monsterPower = 3;
    std::vector<std::int32_t> powersSet;
    int pathDebug = -1;  // -1 never set
    int debugView = -1;
    int devView = -1;
    std::vector<std::vector<std::int32_t>> effects;  // {kind, x, y}
    bool saveWorks = true;
    bool loadWorks = true;
    SaveProblem saveFailure;  // what the save files tell of a failed save
    int saves = 0;
    int loads = 0;
    int resets = 0;
};

class GameDouble : public ConsoleGame {
  public:
    explicit GameDouble(GameRecord& record) : record_(record) {}

    std::string heroName() const override { return "HERO"; }
    std::int32_t heroLevel() const override { return 7; }
    TilePoint heroCell() const override { return {31, 45}; }
    std::int32_t heroTileId() const override { return 212; }
    std::int32_t monsterPower() const override { return record_.monsterPower; }
    void setMonsterPower(std::int32_t power) override {
        record_.monsterPower = power;
        record_.powersSet.push_back(power);
    }
    void setPathDebug(bool on) override { record_.pathDebug = on; }
    void setDebugView(bool on) override { record_.debugView = on; }
    void setDevView(bool on) override { record_.devView = on; }
    // Quest 4 started at stage 6, quest 2 done; every other quest not yet available.
    std::int32_t questState(std::int32_t id) const override {
        return id == 4 ? 4 : id == 2 ? 16 : 0;
    }
    std::int32_t questStage(std::int32_t id) const override { return id == 4 ? 6 : 0; }
    void spawnEffect(std::int32_t kind, std::int32_t x, std::int32_t y) override {
        record_.effects.push_back({kind, x, y});
    }
    bool effectKindKnown(std::int32_t kind) const override { return kind >= 0 && kind <= 50; }
    bool saveHero() override {
        ++record_.saves;
        return record_.saveWorks;
    }
    bool loadHero() override {
        ++record_.loads;
        return record_.loadWorks;
    }
    SaveProblem saveFailure() const override { return record_.saveFailure; }
    void resetAttributePoints() override { ++record_.resets; }

  private:
    GameRecord& record_;
};

}  // namespace consoletest
