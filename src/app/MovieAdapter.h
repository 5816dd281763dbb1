// The movie player behind the container's movie port, and the view that shows its frames
// until the in-game screen manager takes that over.
#pragma once
#include <functional>
#include <memory>

#include "app/ManagerPorts.h"

class MovieManager;
class MovieView;
class GameScreen;

class MovieAdapter : public MoviePort {
  public:
    // onRelease runs when the player goes, before it is deleted.
    MovieAdapter(std::unique_ptr<MovieManager> player, std::function<void()> onRelease = {});
    ~MovieAdapter() override;

    MovieManager& player() { return *player_; }

    void queue(std::int32_t movie, bool loop) override;
    void clearQueue() override;
    bool startNext() override;
    void stop() override;
    void update(std::int32_t milliseconds) override;
    void skip() override;

  private:
    std::unique_ptr<MovieManager> player_;
    std::function<void()> onRelease_;
};

// The view port of a program without the in-game screen manager: it shows the playing movie
// over the canvas, and the current menu screen while no movie plays.
class MovieOnlyView : public ViewPort {
  public:
    MovieOnlyView();
    ~MovieOnlyView() override;

    // The player and the screen the movie view binds to at each movie start.
    void attach(MovieManager* player, GameScreen* screen);

    void setUpScreenOffsets(std::int32_t originX, std::int32_t originY, std::int32_t canvasWidth,
                            std::int32_t canvasHeight, std::int32_t interfaceWidth,
                            std::int32_t interfaceHeight) override;
    void releaseScreenOffsets() override;
    void ensureCamera() override;
    void setCamera(std::int32_t x, std::int32_t y) override;
    void releaseResourceManager() override;
    void createRenderManager() override {}
    bool showsGame() const override { return false; }
    void render(RenderContext* context) override;
    void bindMovieView() override;
    void startTransition(std::int32_t, std::int32_t, std::int32_t) override {}
    void changeLevel(PlayLevel&) override {}
    void clearLevel() override {}
    void setLoadingProgress(std::int32_t) override {}
    void advanceWorld() override {}
    void drawWorld(RenderContext*) override {}
    void fitToScreen() override {}

  private:
    MovieManager* player_ = nullptr;
    GameScreen* screen_ = nullptr;
    std::unique_ptr<MovieView> view_;
    bool bound_ = false;
};
