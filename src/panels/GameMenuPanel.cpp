// The video page of the game menu.
#include "panels/GameMenuPanel.h"

#include "app/ports/GameHost.h"
#include "app/services/Settings.h"
#include "ui/PanelIds.h"

GameMenuPanel::GameMenuPanel() : Panel(kGameMenuPanel) {}

std::int32_t GameMenuPanel::nextFrameRate(std::int32_t fps) {
    std::int32_t next = fps + 1;
    return next > kMaxFramesPerSecond || next < kMinFramesPerSecond ? kMinFramesPerSecond : next;
}

std::int32_t GameMenuPanel::nextModeIndex(std::int32_t index, std::int32_t modeCount) {
    std::int32_t next = index + 1;
    return next >= modeCount || next < 0 ? 0 : next;
}

bool GameMenuPanel::applyVideo(GameHost& host, std::int32_t modeIndex, bool fullScreen,
                               std::int32_t framesPerSecond) {
    host.applyResolution(modeIndex, fullScreen);
    host.setFramesPerSecond(framesPerSecond);
    return Settings::save();
}
