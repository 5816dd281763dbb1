// The game menu in the centre dock: it pauses the game and offers resuming, the sound and video
// options, the revival in town after death, leaving for the hero selection and leaving the
// program, on three pages of entries under a keyboard cursor.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "panels/GameMenuHost.h"
#include "ui/OptionCursor.h"
#include "ui/Panel.h"
#include "ui/Rect.h"

class GameHost;

class GameMenuPanel : public Panel {
  public:
    enum Page : std::int32_t { kMainPage = 0, kSoundPage = 1, kVideoPage = 2 };
    enum MainEntry : std::int32_t {
        kResume = 0,
        kSoundOptions = 1,
        kVideoOptions = 2,
        kRestartInTown = 3,
        kNewGame = 4,
        kExitGame = 5
    };
    enum SoundEntry : std::int32_t { kGlobal = 0, kMusic = 1, kSound = 2, kSoundBack = 3 };
    enum VideoEntry : std::int32_t {
        kGamma = 0,
        kZoom = 1,
        kFrameRate = 2,
        kResolution = 3,
        kFullScreen = 4,
        kAccept = 5,
        kVideoBack = 6
    };
    static constexpr std::int32_t kMinFramesPerSecond = 30;
    static constexpr std::int32_t kMaxFramesPerSecond = 60;
    static constexpr std::int32_t kSliderSteps = 20;
    // The delay between the fade's start and an exit action.
    static constexpr std::int32_t kExitDelayMs = 1000;
    // The slider step without a knob picture: half the width of the kit's knob.
    static constexpr std::int32_t kDefaultSliderStep = 13;

    // Without a host the menu reaches the running game (GameMenuServices), made on first use.
    explicit GameMenuPanel(std::unique_ptr<GameMenuHost> host = nullptr);
    ~GameMenuPanel() override;

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent& event) override;
    bool onKeyDown(const KeyEvent& event) override;
    bool onMouseUp() override;
    void update(std::int32_t elapsedMs) override;
    void render(RenderContext* context) override;
    void onOpen() override;
    void onClose() override;
    void onNewGame() override;
    void setPosition(std::int32_t x, std::int32_t y) override;

    std::int32_t page() const { return page_; }
    // The cursor's entry on the shown page.
    std::int32_t entry() const;
    // The label of an entry of a page as it is drawn now.
    std::string label(std::int32_t page, std::int32_t entry) const;
    bool enabled(std::int32_t page, std::int32_t entry) const;
    // A slider's value: on the sound page the three volumes, on the video page gamma and zoom.
    std::int32_t sliderValue(std::int32_t page, std::int32_t entry) const;
    // The video page's choices, applied together by "ACCEPT CHANGES".
    bool chosenFullScreen() const { return fullScreen_; }
    std::int32_t chosenModeIndex() const { return modeIndex_; }
    std::int32_t chosenFrameRate() const { return frameRate_; }
    // An entry's rectangle in the panel's own coordinates; a slider's track.
    Rect entryRect(std::int32_t page, std::int32_t entry) const;
    static Rect sliderRect(std::int32_t entry);
    // Half the knob picture's width; the default without the picture.
    static std::int32_t sliderStep();

    // The next frame rate of the page's cycle: 30..60, 61 wraps to 30.
    static std::int32_t nextFrameRate(std::int32_t fps);
    // The next display mode of the page's cycle, wrapping to 0 past the last.
    static std::int32_t nextModeIndex(std::int32_t index, std::int32_t modeCount);

    // Switches the window, keeps the frame rate and writes the settings file; false when the
    // file could not be written.
    static bool applyVideo(GameHost& host, std::int32_t modeIndex, bool fullScreen,
                           std::int32_t framesPerSecond);

  private:
    // The running game's answers (GameMenuServices.cpp).
    class Services;

    GameMenuHost& host() const;
    OptionCursor& cursor(std::int32_t page);
    static std::int32_t entryCount(std::int32_t page);
    // The slider index (into values_) of a page's entry; -1 for an entry that is no slider.
    static std::int32_t sliderOf(std::int32_t page, std::int32_t entry);
    // The enabled entry of the shown page under a point; -1 for none.
    std::int32_t entryAt(std::int32_t x, std::int32_t y) const;
    // The slider entry of the shown page whose track holds the point; -1 for none.
    std::int32_t sliderAt(std::int32_t x, std::int32_t y) const;

    void activateMain(std::int32_t entry);
    void enterVideo(std::int32_t entry);
    void showPage(std::int32_t page);
    void leave(std::int32_t exitAction);
    void loadValues(std::int32_t page);
    // Sets a slider, clamped to its steps, and applies it at once.
    void setSlider(std::int32_t page, std::int32_t entry, std::int32_t value);
    void setSliderFromPoint(std::int32_t entry, std::int32_t x);
    // LEFT (-1) and RIGHT (+1) on the video page's value entries.
    void stepVideoValue(std::int32_t entry, std::int32_t direction);
    bool pageKey(const KeyEvent& event);

    void drawPage(RenderContext* context) const;
    void drawSlider(std::int32_t entry, std::int32_t value) const;
    void drawMarkers(const Rect& row) const;

    mutable std::unique_ptr<GameMenuHost> host_;
    std::int32_t page_ = kMainPage;
    std::array<std::uint8_t, 6> mainEnabled_{1, 1, 1, 0, 1, 1};
    std::array<std::uint8_t, 4> soundEnabled_{1, 1, 1, 1};
    std::array<std::uint8_t, 7> videoEnabled_{1, 1, 1, 1, 1, 1, 1};
    std::array<OptionCursor, 3> cursors_;
    // Global, music and sound volume; gamma; zoom.
    std::array<std::int32_t, 5> values_{};
    // The slider entry being dragged on the shown page; -1 for none.
    std::int32_t dragged_ = -1;
    bool fullScreen_ = false;
    std::int32_t modeIndex_ = 0;
    std::int32_t frameRate_ = kMaxFramesPerSecond;
    Rect backdrop_{0, 0, 0, 0};
};
