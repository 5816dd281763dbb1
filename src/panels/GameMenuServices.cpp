// The game menu's answers from the running program: the game container, the panel manager, the
// hero, the game's exit actions and the interface sound set.
#include <vector>

#include "hero/Player.h"
#include "panels/GameMenuPanel.h"
#include "ports/GameExit.h"
#include "ports/GameHost.h"
#include "render/base/ScreenOffsets.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

namespace {

// The screen's tint mode that fades the world to black.
constexpr int kFadeToBlack = 1;

}  // namespace

// A member of the panel, so that it plays the panels' interface sounds.
class GameMenuPanel::Services : public GameMenuHost {
  public:
    void setPaused(bool paused) override {
        // The host is looked up on every call and not kept, so the menu works with whichever one
        // is current; without one, requests are dropped and queries return defaults.
        if (GameHost* h = GameHost::current()) h->setPaused(paused);
    }
    void fadeToBlack() override {
        if (GameHost* h = GameHost::current()) h->setTintMode(kFadeToBlack);
    }
    void requestExit(std::int32_t action, std::int32_t delayMs) override {
        // Exits go through GameExit, which may be absent independently of GameHost and so has its
        // own check.
        if (GameExit* game = GameExit::current()) game->requestExit(action, delayMs);
    }
    bool heroDead() const override { return !Player::instance().isAlive(); }
    // This toggles the panel, so it relies on being called while the menu is open.
    void closeMenu() override { PanelManager::instance().togglePanel(kGameMenuPanel); }
    void closeAllPanels() override { PanelManager::instance().closeAll(); }
    void playSound(int itemSound) override { playInterfaceSound(itemSound); }

    bool soundEnabled() const override {
        MixerPort* m = mixer();
        // A missing mixer counts as sound switched off, so the panel shows its volumes at 0 and
        // refuses to move them.
        return m && m->enabled();
    }
    std::int32_t volumeStep(VolumeChannel channel) const override {
        MixerPort* m = mixer();
        return m ? m->volumeStep(channel) : 0;
    }
    void setVolume(VolumeChannel channel, std::int32_t step) override {
        if (MixerPort* m = mixer()) m->setVolume(channel, step);
    }

    std::int32_t gammaLevel() const override {
        GameHost* h = GameHost::current();
        return h ? h->gammaLevel() : 0;
    }
    void setGamma(std::int32_t level) override {
        if (GameHost* h = GameHost::current()) h->setGamma(level);
    }
    std::int32_t zoomLevel() const override {
        GameHost* h = GameHost::current();
        return h ? h->zoomLevel() : 0;
    }
    void setZoomLevel(std::int32_t level) override {
        if (GameHost* h = GameHost::current()) h->setZoomLevel(level);
    }
    std::vector<DisplayMode> displayModes() const override {
        GameHost* h = GameHost::current();
        // An empty list makes the panel's label read "RESOLUTION: ERROR" and keeps the mode from
        // being cycled.
        return h ? h->displayModes() : std::vector<DisplayMode>{};
    }
    std::int32_t displayModeIndex() const override {
        GameHost* h = GameHost::current();
        return h ? h->displayModeIndex() : 0;
    }
    bool fullScreen() const override {
        GameHost* h = GameHost::current();
        return h && h->fullScreen();
    }
    std::int32_t framesPerSecond() const override {
        GameHost* h = GameHost::current();
        // The fallback lies within the panel's 30..60 cycle and equals the initial value of
        // frameRate_.
        return h ? h->framesPerSecond() : kMaxFramesPerSecond;
    }
    void applyVideo(std::int32_t modeIndex, bool full, std::int32_t fps) override {
        // The class name is needed: this override hides the panel's static method of the same
        // name. The result of the save is dropped, so a failed write is not reported to the menu.
        if (GameHost* h = GameHost::current()) GameMenuPanel::applyVideo(*h, modeIndex, full, fps);
    }

    std::int32_t canvasWidth() const override { return ScreenOffsets::canvasWidth; }
    std::int32_t canvasHeight() const override { return ScreenOffsets::canvasHeight; }

  private:
    // Two things can be missing, the host or its mixer. Both come back as null, so the sound
    // methods above need only one test.
    static MixerPort* mixer() {
        GameHost* h = GameHost::current();
        return h ? h->mixer() : nullptr;
    }
};

GameMenuHost& GameMenuPanel::host() const {
    // Made on the first call that needs it, and only if the constructor was given no host; host_
    // is mutable because const methods such as label() also come through here. It must stay in
    // this file, where Services is defined.
    if (!host_) host_ = std::make_unique<Services>();
    return *host_;
}
