// The application core object: opens the archives, creates the managers in their fixed and
// logged order, runs the frame (update, logic tick, render) and routes every input by the
// game state.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/InputEvents.h"
#include "platform/DisplayMode.h"
#include "ports/GameHost.h"

class WindowControl;
class ManagerFactory;
class ScreenPort;
class CursorPort;
class MixerPort;
class MoviePort;
class ImageLoaderPort;
class ViewPort;
class LevelBuilders;
class GameManager;
class MenuController;

class GameContainer : public GameHost,
                      public virtual KeyboardListener,
                      public virtual MouseListener {
  public:
    static constexpr std::int32_t kGammaSteps = 20;
    static constexpr std::int32_t kZoomSteps = 20;
    static constexpr std::int32_t kDefaultGammaLevel = 10;
    static constexpr std::int32_t kRepeatFirstDelayMs = 750;
    static constexpr std::int32_t kRepeatNextDelayMs = 125;
    static constexpr std::int32_t kPaletteStepMs = 50;
    static constexpr float kMaxZoom = 0.35f;

    // Logs its creation, gamma level 10, options on, seeds the run-time generator.
    GameContainer(WindowControl& window, ManagerFactory& factory);
    // Runs finalize; nothing leaves the destructor.
    ~GameContainer() override;

    // The Application's display settings, before initialize.
    void setDisplaySettings(const std::vector<DisplayMode>& modes, std::int32_t index,
                            bool fullScreen, std::int32_t framesPerSecond);
    // Locates and opens the archives and creates every manager; error::zarvekError when a
    // required archive is missing.
    bool initialize();
    void finalize();

    // One frame: music, screen effects, palette cycling, the logic tick and key repeat.
    void update(std::int32_t elapsedMs);
    void tick(std::int32_t logicDeltaMs);
    // False when the frame drew nothing because it would show what the window holds already
    // (a still menu): the window then needs no buffer swap.
    bool render(float fps);
    // The same in one pass, for a screen without render targets; a still frame is drawn
    // whole or, when nothing changed, not at all.
    bool renderSinglePass(float fps);

    void onKeyDown(const KeyEvent& event) override;
    void onKeyUp(const KeyEvent& event) override;
    void onMouseDown(const MouseEvent& event) override;
    void onMouseUp(const MouseEvent& event) override;
    void onMouseMove(const MouseEvent& event) override;
    void onMouseWheel(const MouseEvent& event) override;
    // The window closed or the process was asked to end: a game in play is left as through
    // the game menu's EXIT GAME, the hero and the shared stash saved. False when the program
    // must not end yet: the hero could not be saved, and the game goes on telling so once.
    bool onQuitEvent();
    // Keys and clicks that came while a level was on its way (its loading screen showing),
    // held for the level in their order; they reach it once it is in play.
    std::size_t heldInputCount() const { return heldInput_.size(); }
    void onFocusLost();
    void onFocusRegained();
    // The window lost what it showed (uncovered, restored): the next frame is drawn whole.
    void onWindowExposed();

    // Key repeat, armed by a press and disarmed by any release. The holding is timed from the
    // frame after the press: the elapsed time the press's own frame reports went by before it.
    void armKeyRepeat(std::int32_t key);
    void disarmKeyRepeat();
    bool shift = false;
    bool alt = false;
    bool ctrl = false;

    // GameHost
    ScreenPort* screen() override { return screen_.get(); }
    CursorPort* cursor() override { return cursor_.get(); }
    MixerPort* mixer() override { return mixer_; }
    ViewPort* view() override { return view_; }
    LevelBuilders* levelBuilders() override { return builders_; }
    void onNewGame() override;
    void applyLoadedOptions() override;
    void playMovieSequence(std::int32_t sequence) override;
    void onMovieFinished() override;
    void requestQuit() override { quitRequest_ = true; }
    void setPaused(bool paused) override;
    void setTintMode(int mode) override;
    void setInterfacePass(bool on) override { interfacePass_ = on; }
    void setCursorShown(bool shown) override { cursorShown_ = shown; }
    void resetDisplayAndVolume() override;
    void resetCurrentPalette() override;
    void toggleMusicPause() override;
    void setZoomLevel(std::int32_t level) override;
    std::int32_t zoomLevel() const override;
    void setGamma(std::int32_t level) override;
    std::int32_t gammaLevel() const override;
    bool applyResolution(std::int32_t index, bool fullScreen) override;
    const std::vector<DisplayMode>& displayModes() const override;
    std::int32_t displayModeIndex() const override;
    bool fullScreen() const override;
    std::int32_t framesPerSecond() const override;
    void setFramesPerSecond(std::int32_t fps) override;
    GameOptions& options() override;

    void queueMovie(std::int32_t movie, bool loop);
    void startMoviePlayback();
    // The world position under the pointer at the current zoom.
    MouseEvent toWorldPoint(const MouseEvent& event) const;

    bool quitRequested() const { return quitRequest_; }
    bool initialised() const { return initialised_; }
    bool paused() const { return paused_; }
    bool moviePlaying() const { return moviePlaying_; }
    bool cursorShown() const { return cursorShown_; }
    bool interfacePass() const { return interfacePass_; }
    bool fpsOverlay() const { return fpsOverlay_; }
    bool screenshotRequested() const { return screenshotRequested_; }
    std::int32_t movieSequence() const { return movieSequence_; }
    const MouseEvent& lastMouseEvent() const { return lastMouse_; }
    float gammaValue() const { return gammaRed_; }
    bool keyHeld() const { return keyHeld_; }
    std::int32_t repeatDelay() const { return repeatDelay_; }

    static const char* const kProgramName;

  private:
    // The archives found, in search order, and of them the ones the game cannot run without.
    void locateArchives(std::vector<std::string>& searchList, std::vector<std::string>& required);
    void computeScales();
    void setUpScreenOffsets();
    std::int32_t gameState() const;
    bool inGame() const;  // playing or paused
    // Between the start of a level's entry and its first playing frame: no screen takes input.
    bool levelOnItsWay() const;
    // Hands the held input over once no level is on its way any more.
    void releaseHeldInput();
    MouseEvent interfacePoint(const MouseEvent& event) const;
    MouseEvent worldPoint(const MouseEvent& event) const;
    void skipMovie();
    void showScreenAfterSequence(std::int32_t sequence);
    void drawWorldPass();
    void drawInterfaceLayer();
    void finishFrame(float fps);
    // Whether this frame draws only the interface over an empty world, with nothing of its
    // own on top: the screen may then draw only what changed.
    bool stillFrame() const;
    std::int32_t windowWidth() const;
    std::int32_t windowHeight() const;

    WindowControl& window_;
    ManagerFactory& factory_;

    std::unique_ptr<ScreenPort> screen_;
    MixerPort* mixer_ = nullptr;
    std::unique_ptr<CursorPort> cursor_;
    ImageLoaderPort* images_ = nullptr;
    ViewPort* view_ = nullptr;
    LevelBuilders* builders_ = nullptr;
    std::unique_ptr<MoviePort> movies_;
    GameManager* game_ = nullptr;
    MenuController* menus_ = nullptr;

    // Gamma and zoom levels, the option bytes and the display settings live in GameOptions.
    float gammaRed_ = 1.0f;
    float gammaGreen_ = 1.0f;
    float gammaBlue_ = 1.0f;

    bool interfacePass_ = false;
    bool moviePlaying_ = false;
    bool screenshotRequested_ = false;
    bool fpsOverlay_ = false;
    bool cursorShown_ = true;

    float worldScaleX_ = 1.0f;
    float worldScaleY_ = 1.0f;
    float interfaceScaleX_ = 1.0f;
    float interfaceScaleY_ = 1.0f;

    bool paused_ = false;
    bool quitRequest_ = false;
    bool expansionArchives_ = false;
    bool initialised_ = false;
    bool musicWasPlaying_ = false;
    bool keyHeld_ = false;
    bool keyJustPressed_ = false;

    MouseEvent lastMouse_;
    struct HeldInput {
        enum Kind { KeyDown, KeyUp, MouseDown, MouseUp, Wheel } kind;
        KeyEvent key;
        MouseEvent mouse;
    };
    std::vector<HeldInput> heldInput_;
    // Real time of the updates since the last logic tick: the menus count it whole, however
    // slow a frame.
    std::int32_t untickedMs_ = 0;
    // The menu screens counted from (see update), and whether the next menu step counts nothing.
    std::uint32_t menuScreensCounted_ = 0;
    bool menuTimeDiscarded_ = false;
    KeyEvent repeatEvent_;
    std::int32_t repeatTimer_ = 0;
    std::int32_t repeatDelay_ = kRepeatFirstDelayMs;

    std::int32_t tickPeriod_ = 0;
    std::int32_t worldRenderPeriod_ = 1;
    std::int32_t worldFrameCounter_ = 0;
    std::int32_t tickAccumulator_ = 0;
    std::int32_t paletteAccumulator_ = 0;

    std::int32_t movieSequence_ = 0;
};
