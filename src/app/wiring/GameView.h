// The container's view port: the screen offsets and the camera, and the in-game screen manager
// with the level renderer, the automap, the HUD, the loading screen and the movie view.
#pragma once
#include <functional>
#include <memory>

#include "ports/ManagerPorts.h"

class MovieManager;
class GameScreen;

class GameView : public ViewPort {
  public:
    using MenuDrawing = std::function<void(RenderContext*)>;

    // drawMenus draws the out-of-game screen under the loading screen; the roof hands it in.
    explicit GameView(MenuDrawing drawMenus = {});
    ~GameView() override;

    // The player and the screen the movie view binds to at each movie start (null, null when
    // the player goes).
    void attach(MovieManager* player, GameScreen* screen);

    void setUpScreenOffsets(std::int32_t originX, std::int32_t originY, std::int32_t canvasWidth,
                            std::int32_t canvasHeight, std::int32_t interfaceWidth,
                            std::int32_t interfaceHeight) override;
    void releaseScreenOffsets() override;
    void ensureCamera() override;
    void setCamera(std::int32_t x, std::int32_t y) override;
    void releaseResourceManager() override;
    void createRenderManager() override;
    bool showsGame() const override;
    void render(RenderContext* context) override;
    void bindMovieView() override;
    void startTransition(std::int32_t currentLevel, std::int32_t destination,
                         std::int32_t moveKind) override;
    void changeLevel(PlayLevel& level) override;
    void clearLevel() override;
    void onNewGame() override;
    void setLoadingProgress(std::int32_t percent) override;
    void advanceWorld() override;
    void drawWorld(RenderContext* context) override;
    void endFrame() override;
    void fitToScreen() override;
    void setRendererOption(std::uint8_t option) override;

  private:
    MenuDrawing drawMenus_;
    MovieManager* player_ = nullptr;
    GameScreen* screen_ = nullptr;
};
