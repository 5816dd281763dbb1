// What the game container and the game manager use of the managers other subsystems own:
// the screen, the mixer, the movie player, the cursor, the image loader, the in-game view
// and the level builders. Each real manager joins through a small adapter; tests use doubles.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/TilePoint.h"
#include "gfx/Color.h"

class RenderContext;
class Level;
class Player;
class GameHost;

// The OpenGL screen with its two render targets and its rendering context.
class ScreenPort {
  public:
    virtual ~ScreenPort() = default;
    virtual RenderContext* context() = 0;

    virtual float canvasWidth() const = 0;
    virtual float canvasHeight() const = 0;
    virtual float interfaceCanvasWidth() const = 0;
    virtual float interfaceCanvasHeight() const = 0;
    // 0, or 1 / 2 to shift the world position under the pointer by a quarter canvas right / left.
    virtual std::int32_t viewShift() const = 0;

    virtual float zoom() const = 0;
    virtual void setZoom(float zoom) = 0;
    // Sets the tint mode (0 off, 1 fade to black, 2 fade in, 3 black, 4 own colour) and
    // restarts the fade timer.
    virtual void setTintMode(std::int32_t mode) = 0;
    virtual void setFadeTint(float red, float green, float blue, float alpha) = 0;
    // A running shake stops and one of the amplitude (pixels) and decay starts.
    virtual void startShake(float amplitude, float decay) = 0;
    virtual void update(std::int32_t milliseconds) = 0;

    virtual void beginWorld() = 0;
    virtual void endWorld() = 0;
    virtual void presentWorld() = 0;
    virtual void beginInterface() = 0;
    virtual void endInterface() = 0;
    virtual void presentInterface() = 0;
    // A frame of the interface alone over a world with nothing drawn; false when the window
    // needs no swap: the screen found it the same as the last such frame and drew nothing, or
    // showed it by copying its back buffer, which then keeps it for the next to build on.
    virtual bool drawStillFrame(const std::function<void()>& drawInterface) = 0;
    // The next still frame is drawn whole.
    virtual void forgetStillFrame() {}
    // A frame of the game: the interface kept from frame to frame and drawn again where it
    // changed, then the world under it (a null world keeps the last one), then both shown.
    virtual void drawGameFrame(const std::function<void()>& drawWorld,
                               const std::function<void()>& drawInterface) = 0;

    virtual void deleteTargets() = 0;
    // Geometry and render targets for a new window size.
    virtual void rebuildTargets(std::int32_t windowWidth, std::int32_t windowHeight) = 0;
    // Captures the window and writes the screenshot file.
    virtual void saveScreenshot() = 0;

    // The rendering context's palette and colour cycling.
    virtual void setPalette(const std::string& paletteFile) = 0;
    virtual void cyclePalette() = 0;
    virtual void drawText(std::int32_t font, std::int32_t colour, std::int32_t x, std::int32_t y,
                          const std::string& text) = 0;
};

// The cursor manager: the pointer position and the cursor drawing.
class CursorPort {
  public:
    virtual ~CursorPort() = default;
    virtual void setPointer(std::int32_t x, std::int32_t y) = 0;
    virtual void drawCursor() = 0;
    // Item icon n with its top-left at (x, y), untinted and without an outline.
    virtual void drawIcon(std::int32_t n, std::int32_t x, std::int32_t y) = 0;
    // Item icon n as the item panels draw it: tinted, outlined when asked, through a
    // colour-mix table (-1 none).
    virtual void drawItemIcon(std::int32_t n, std::int32_t x, std::int32_t y, bool outline,
                              const Color& tint, const Color& outlineColour,
                              std::int32_t colourMixId) {
        drawIcon(n, x, y);
    }
    // The held item's icon becomes the pointer, with its tint, outline and colour mix.
    virtual void holdIcon(std::int32_t n, const Color& tint, bool outline,
                          const Color& outlineColour, std::int32_t colourMixId) {}
    // The default pointer again.
    virtual void resetState() {}
};

// The mixer's three volumes.
enum class VolumeChannel { Master, Music, Sound };

// The mixer with its music stream and the interface sound set.
class MixerPort {
  public:
    virtual ~MixerPort() = default;
    virtual void initialize(bool enabled) = 0;
    virtual void setVolumeSteps(std::int32_t steps) = 0;
    virtual bool enabled() const = 0;
    // Listener, music and sound gains to the top step.
    virtual void resetVolumes() = 0;
    // trunc((steps - 1) * gain) of the channel; 0 while the mixer is disabled.
    virtual std::int32_t volumeStep(VolumeChannel channel) const = 0;
    // Ignored unless the mixer is enabled and the step gives a gain in 0..1.
    virtual void setVolume(VolumeChannel channel, std::int32_t step) = 0;
    virtual void continueSfx() = 0;
    virtual void setListenerPosition(float x, float y) = 0;

    virtual std::int32_t currentTrack() const = 0;
    virtual void playMusic(std::int32_t track) = 0;
    virtual bool hasMusicStream() const = 0;
    virtual void updateMusic(std::int32_t milliseconds) = 0;
    virtual bool musicPlaying() const = 0;  // stream state 2
    virtual void playMusicStream() = 0;
    virtual void pauseMusicStream() = 0;
    virtual void stopMusicStream() = 0;
    virtual bool musicFading() const = 0;
    virtual bool musicFadedOut() const = 0;
    virtual void fadeOutMusic(float step) = 0;
    virtual void fadeInMusic() = 0;

    virtual void updateInterfaceSounds() = 0;
    // A misc sound of the interface set, not placed on the map; nothing while the set is muted.
    virtual void playInterfaceSound(std::int32_t sound, float pitch) = 0;
    virtual void setInterfaceMuted(bool muted) = 0;
    virtual void pauseInterfaceVoice() = 0;
};

// The movie player.
class MoviePort {
  public:
    virtual ~MoviePort() = default;
    virtual void queue(std::int32_t movie, bool loop) = 0;
    virtual void clearQueue() = 0;
    // Opens the movie at the queue's front; false when there is none or it does not open.
    virtual bool startNext() = 0;
    virtual void stop() = 0;
    virtual void update(std::int32_t milliseconds) = 0;
    // After frame 16 of a playing movie with more than 500 ms left: 500 ms left, no looping.
    virtual void skip() = 0;
};

// The image loader's palettes.
class ImageLoaderPort {
  public:
    virtual ~ImageLoaderPort() = default;
    virtual void resetPalette() = 0;
    virtual void resetCurrentPalette() = 0;
};

class PlayLevel;

// The in-game view: screen offsets and camera, the resource manager's teardown, the render
// manager with its level renderer and floating texts.
class ViewPort {
  public:
    virtual ~ViewPort() = default;
    virtual void setUpScreenOffsets(std::int32_t originX, std::int32_t originY,
                                    std::int32_t canvasWidth, std::int32_t canvasHeight,
                                    std::int32_t interfaceWidth, std::int32_t interfaceHeight) = 0;
    virtual void releaseScreenOffsets() = 0;
    virtual void ensureCamera() = 0;
    virtual void setCamera(std::int32_t x, std::int32_t y) = 0;
    virtual void releaseResourceManager() = 0;

    // Creates the render manager when absent.
    virtual void createRenderManager() = 0;
    virtual bool showsGame() const = 0;  // the render manager's mode 2
    virtual void render(RenderContext* context) = 0;
    virtual void bindMovieView() = 0;
    virtual void startTransition(std::int32_t currentLevel, std::int32_t destination,
                                 std::int32_t moveKind) = 0;
    virtual void changeLevel(PlayLevel& level) = 0;
    virtual void clearLevel() = 0;
    // A new game: the view keeps nothing of the last one.
    virtual void onNewGame() = 0;
    virtual void setLoadingProgress(std::int32_t percent) = 0;

    // The level renderer's animation advance and the floating texts' update.
    virtual void advanceWorld() = 0;
    // The level renderer's world drawing and the floating texts.
    virtual void drawWorld(RenderContext* context) = 0;
    virtual void fitToScreen() = 0;
    // The level-renderer option a saved hero brings: kept for each new level renderer and
    // given to the current one.
    virtual void setRendererOption(std::uint8_t option) = 0;
    // A frame of the game was drawn whole (its passes may run in either order, the interface's
    // more than once).
    virtual void endFrame() {}
};

// A built level as the game manager holds it.
class PlayLevel {
  public:
    virtual ~PlayLevel() = default;
    // Starts the step-by-step loading; seed: the one the level was built from.
    virtual void beginLoading(std::int32_t levelNumber, Player& hero, std::uint32_t seed) = 0;
    // One loading step; the progress 0..100.
    virtual std::int32_t loadStep() = 0;
    // The cell of the transition with that id; (0, 0) when the level has none.
    virtual TilePoint findTransitionCell(std::int32_t id) = 0;
    virtual void unload() = 0;
    virtual std::int32_t musicTrack() const = 0;
    virtual bool hasHero() const = 0;
    // One playing tick: the level events get the hero's cell, then the world updates.
    virtual void update(TilePoint heroCell) = 0;
    virtual void setMonsterPower(std::int32_t power) = 0;
    // The level as the screen draws it; null when there is none to draw.
    virtual Level* playedLevel() { return nullptr; }
};

// What one build of a level gave: the level, or none and the file that refused it.
struct LevelBuild {
    std::unique_ptr<PlayLevel> level;
    // The damaged or missing file that stopped the build; empty when the level was made, or
    // when its failure names no file.
    std::string refusedFile;
};

// The builders of level numbers: the random dungeon generator and the cache of fixed levels.
class LevelBuilders {
  public:
    virtual ~LevelBuilders() = default;
    // A level from the random generator; no level when no map is built.
    virtual LevelBuild buildRandom(std::int32_t builderIndex, std::int32_t levelNumber,
                                   std::int32_t difficulty) = 0;
    // A fixed level from the cache; no level when the cache does not build that number.
    virtual LevelBuild buildFixed(std::int32_t levelNumber, std::int32_t difficulty) = 0;
    // Whether this program has the random builder of that index, and the fixed builder of that
    // level number: a level without its builder is not part of the game.
    virtual bool hasRandomBuilder(std::int32_t builderIndex) const = 0;
    virtual bool hasFixedBuilder(std::int32_t levelNumber) const = 0;
    virtual void clearFixedCache() = 0;
    virtual void bindTownPortals(PlayLevel& town) = 0;
    virtual void closeTownPortal(std::int32_t ownerId) = 0;
};

// Creates the managers the game container owns or starts, step by step.
class ManagerFactory {
  public:
    virtual ~ManagerFactory() = default;
    // The archive file on disk or on a CD drive.
    virtual bool locateFile(const std::string& name, std::string& path) = 0;
    // Opens the archives in search order; answers the paths that did not open.
    virtual std::vector<std::string> openArchives(const std::vector<std::string>& paths) = 0;
    virtual bool archivesReady() const = 0;
    virtual void closeArchives() = 0;

    virtual MixerPort* mixer() = 0;
    // Starts what the mixer can make ready on its own (its device) while the window opens; the
    // mixer's initialize waits for it. Nothing by default.
    virtual void prepareMixer() {}
    virtual ImageLoaderPort* imageLoader() = 0;
    virtual ViewPort* view() = 0;
    virtual LevelBuilders* levelBuilders() = 0;
    virtual void createTextManager() = 0;

    virtual std::unique_ptr<ScreenPort> createScreen(std::int32_t windowWidth,
                                                     std::int32_t windowHeight,
                                                     bool noRenderTargets) = 0;
    virtual std::unique_ptr<CursorPort> createCursor(ScreenPort* screen) = 0;
    virtual std::unique_ptr<MoviePort> createMovies(GameHost& host) = 0;
};
