// The console's link to the running game: the hero, the level he stands on, the level
// renderer and the save files. The monster power belongs to the game manager above this
// layer; the application installs a link that adds it.
#pragma once
#include "ui/ConsoleGame.h"

class Level;
class Player;
class SaveManager;

class ConsoleLiveGame : public ConsoleGame {
  public:
    // The game's own hero and save files, looked up at each command so that making the
    // console creates neither.
    ConsoleLiveGame() = default;
    ConsoleLiveGame(Player& hero, SaveManager& saves) : hero_(&hero), saves_(&saves) {}

    std::string heroName() const override;
    std::int32_t heroLevel() const override;
    TilePoint heroCell() const override;
    std::int32_t heroTileId() const override;

    void setPathDebug(bool on) override;
    void setDebugView(bool on) override;
    void setDevView(bool on) override;

    std::int32_t questState(std::int32_t id) const override;
    std::int32_t questStage(std::int32_t id) const override;

    void spawnEffect(std::int32_t kind, std::int32_t x, std::int32_t y) override;
    bool effectKindKnown(std::int32_t kind) const override;

    bool saveHero() override;
    SaveProblem saveFailure() const override;
    bool loadHero() override;
    void resetAttributePoints() override;

  private:
    // The level the hero is bound to; null out of play.
    Level* heroLevelInPlay() const;

    Player& hero() const;
    SaveManager& saves() const;

    Player* hero_ = nullptr;
    SaveManager* saves_ = nullptr;
};
