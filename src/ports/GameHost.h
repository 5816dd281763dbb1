// The game container as the rest of the game sees it: its managers, its display settings and
// options, and the requests that menus, panels, the movie player and the game manager make.
#pragma once
#include <cstdint>
#include <vector>

#include "audio/MovieHost.h"
#include "platform/DisplayMode.h"

class ScreenPort;
class CursorPort;
class MixerPort;
class ViewPort;
class LevelBuilders;
struct GameOptions;

class GameHost : public MovieHost {
  public:
    // The process-wide game container (null before it is made and after it is gone).
    static GameHost* current();

    virtual ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Managers; null while one is not there.
    virtual ScreenPort* screen() = 0;
    virtual CursorPort* cursor() = 0;
    virtual MixerPort* mixer() = 0;
    virtual ViewPort* view() = 0;
    virtual LevelBuilders* levelBuilders() = 0;

    virtual void onNewGame() = 0;
    // After a hero's options were loaded: those the view keeps of its own reach it.
    virtual void applyLoadedOptions() = 0;
    virtual void playMovieSequence(std::int32_t sequence) = 0;
    void onMovieFinished() override = 0;
    virtual void requestQuit() = 0;
    virtual void setPaused(bool paused) = 0;
    void setTintMode(int mode) override = 0;
    virtual void setInterfacePass(bool on) = 0;
    virtual void setCursorShown(bool shown) = 0;
    virtual void resetDisplayAndVolume() = 0;
    virtual void resetCurrentPalette() = 0;
    virtual void toggleMusicPause() = 0;

    virtual void setZoomLevel(std::int32_t level) = 0;
    virtual std::int32_t zoomLevel() const = 0;
    virtual void setGamma(std::int32_t level) = 0;
    virtual std::int32_t gammaLevel() const = 0;
    virtual bool applyResolution(std::int32_t index, bool fullScreen) = 0;

    virtual const std::vector<DisplayMode>& displayModes() const = 0;
    virtual std::int32_t displayModeIndex() const = 0;
    virtual bool fullScreen() const = 0;
    virtual std::int32_t framesPerSecond() const = 0;
    virtual void setFramesPerSecond(std::int32_t fps) = 0;

    // The options saved with each hero and the display settings, in their one record.
    virtual GameOptions& options() = 0;

  protected:
    // The newest host becomes the current one for its lifetime.
    GameHost();

  private:
    GameHost* previous_;
};
