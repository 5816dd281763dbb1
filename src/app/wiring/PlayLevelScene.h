// The level in play as the level renderers read it: its tile grid, light and sight maps, the
// camera, the hero and the world's visible lists, each entity read through the world's
// interfaces.
#pragma once
#include "render/LevelScene.h"

class Level;
class MapHero;
class World;
struct Camera;

class PlayLevelScene : public LevelScene {
  public:
    // The level must have its grid; light, sight and world may come later (each answers
    // nothing until then). The world is the given one, else the level's own; the hero the one
    // bound to that world, else the given one.
    PlayLevelScene(Level& level, Camera& camera, MapHero* hero = nullptr, World* world = nullptr);

    int dungeonType() const override;
    int levelNumber() const override;
    int mapWidth() const override;
    int mapHeight() const override;
    bool cellAt(int x, int y, SceneCell& out) const override;
    std::uint8_t ampType(int tile) const override;
    std::uint8_t ampFlags(int tile) const override;
    bool isAutomapMarked(int x, int y) const override;
    bool isAutomapMarkedEmpty(int x, int y) const override;
    int automapNeighbourShape(int x, int y) const override;
    bool isCellFree(int x, int y, std::uint32_t mask) const override;

    void updateLight(int x, int y) override;
    Color light(int x, int y) const override;
    std::uint8_t visionBits(int x, int y) const override;
    bool isWallFacingSightArea(int wallType, int x, int y) const override;
    bool isHalfWallFacingSightArea(int ampType, int x, int y) const override;
    bool isNeighbourInSightArea(int direction, int x, int y) const override;

    int cameraX() const override;
    int cameraY() const override;
    int heroCellX() const override;
    int heroCellY() const override;
    bool heroDead() const override;
    bool worldSlowed() const override;
    // The level's first animated-tile sheet as it stands: the level events turn the sheets.
    ImageSheet* animatedSheet() const override;
    void entities(SceneList list, std::vector<SceneEntity>& out) const override;

  private:
    MapHero* hero() const;
    World* world() const;

    Level& level_;
    Camera& camera_;
    MapHero* hero_;
    World* world_;
};
