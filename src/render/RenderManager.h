// The in-game screen manager: the layers above the world. It switches between the loading
// screen (before the game and between levels) and the world view with the automap and the
// HUD, owns the renderer of the level in play, and gives way to the movie view while a movie
// plays.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "render/Automap.h"
#include "render/InterfaceLayer.h"
#include "render/LevelDrawing.h"

class EntityId;
class FloatingTextList;
class GameScreen;
class Level;
class LoadingScreen;
class MovieManager;
class MovieView;
class RenderContext;

class RenderManager {
  public:
    enum Mode : std::int32_t { kStart = 1, kPlaying = 2, kTransition = 4 };

    // Created on first use, kept for the whole run.
    static RenderManager& instance();
    static RenderManager* existing();

    explicit RenderManager(LevelDrawingFactory factory = {});
    ~RenderManager();
    RenderManager(const RenderManager&) = delete;
    RenderManager& operator=(const RenderManager&) = delete;

    // The factory of level renderers (the game installs the real one at start-up).
    void setLevelDrawingFactory(LevelDrawingFactory factory) { factory_ = std::move(factory); }
    // The screen whose tint a transition resets and whose view shift the automap follows.
    void setScreen(GameScreen* screen) { screen_ = screen; }
    // Where the automap finds the hero (at the map's origin when not set).
    void setHeroSource(std::function<AutomapHero()> source) { heroSource_ = std::move(source); }
    // The maker of the interface over the world, called at each level change (no interface
    // when not set).
    void setInterfaceFactory(InterfaceLayerFactory factory) {
        interfaceFactory_ = std::move(factory);
    }
    // At each movie start: the player to show and the screen its frames fill.
    void bindMovieView(const MovieManager* player, const GameScreen* screen);

    // The interface layer of one frame.
    void render(RenderContext* context);
    // The world pass: the level's renderer and the floating texts, while the world view is on.
    void drawWorld(RenderContext* context);
    // A frame was drawn whole: the held loading screen has been shown once more.
    void endFrame();
    // The level renderer's animation and the floating texts, once per logic tick.
    void advanceWorld(std::int32_t milliseconds);
    // The level renderer's animation alone: the level events' restart marker reaches it here.
    void advanceLevelAnimation(std::int32_t value);
    void fitToScreen();

    // leavingDungeon: the hero leaves a level other than the town.
    void startTransition(bool leavingDungeon, std::int32_t destination, std::int32_t kind);
    // The loaded level; false, the view left as it was, for a dungeon type no renderer draws.
    bool changeLevel(Level& level);
    void clearLevel();
    // A new game: the automap hidden at its first zoom, nothing under the pointer or labelled,
    // no text in flight.
    void onNewGame();

    void zoomInAutomap();
    void zoomOutAutomap();
    void resetAutomap();

    void setLoadingProgress(std::int32_t percent);

    Mode mode() const { return mode_; }
    bool worldView() const { return worldView_; }
    bool automapShown = false;
    // Handed to each new level renderer; a change reaches the current one too.
    std::uint8_t rendererOption = 0;
    void setRendererOption(std::uint8_t option);
    float keptAutomapScale() const { return keptScale_; }
    // The picture the last transition chose.
    std::int32_t loadingPicture() const { return loadingPicture_; }
    Automap* automap() const { return automap_.get(); }
    LevelDrawing* levelDrawing() const { return drawing_.get(); }
    // The interface layer (the game's HUD view) of the level in play.
    InterfaceLayer* hudView() const { return hud_.get(); }
    LoadingScreen& loadingScreen() const { return *loading_; }
    std::int32_t canvasWidth() const { return canvasWidth_; }
    std::int32_t canvasHeight() const { return canvasHeight_; }

  private:
    bool moviePlaying() const;
    // Draws the new level's first frame and HUD into the screen's targets, unseen; false
    // without a screen to draw into.
    bool rehearseFirstFrame();

    LevelDrawingFactory factory_;
    std::function<AutomapHero()> heroSource_;
    InterfaceLayerFactory interfaceFactory_;
    GameScreen* screen_ = nullptr;
    const MovieManager* player_ = nullptr;
    EntityId* entityUnderCursor_;
    FloatingTextList* floatingTexts_;
    std::unique_ptr<LevelDrawing> drawing_;
    std::unique_ptr<Automap> automap_;
    std::unique_ptr<InterfaceLayer> hud_;
    std::unique_ptr<LoadingScreen> loading_;
    std::unique_ptr<MovieView> movieView_;
    Mode mode_ = kStart;
    bool worldView_ = false;
    // The level is rehearsed: the frames show the loading screen until one ends (endFrame).
    bool loadingHeld_ = false;
    std::int32_t canvasWidth_ = 0;
    std::int32_t canvasHeight_ = 0;
    float keptScale_ = Automap::kStartScale;
    std::int32_t loadingPicture_ = -1;
};
