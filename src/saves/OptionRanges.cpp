// Holding loaded options to their ranges.
#include "saves/OptionRanges.h"

#include <string>

#include "common/Log.h"
#include "common/SaveLayout.h"
#include "ports/GameOptions.h"
#include "render/base/ScreenOffsets.h"

namespace {

constexpr std::int16_t kMostTownWalkIncrease = 100;

std::string pairText(std::int32_t a, std::int32_t b) {
    return std::to_string(a) + ", " + std::to_string(b);
}

void logPutBack(const std::string& option, const std::string& found, const std::string& used) {
    Log::writeLine("LOAD: The saved " + option + " (" + found + ") is out of range: " + used +
                   " is used.");
}

// The tab is one of the stash's and the page is the tab's own page of ten.
void checkStashPlace(const char* stash, std::int8_t& tab, std::int8_t& page, int tabCount,
                     std::int8_t defaultTab, std::int8_t defaultPage) {
    if (tab >= 0 && tab < tabCount && page == tab / GameOptions::kStashTabsPerPage) return;
    logPutBack(std::string(stash) + " tab and page", pairText(tab, page),
               pairText(defaultTab, defaultPage));
    tab = defaultTab;
    page = defaultPage;
}

}  // namespace

void putOptionsInRange(GameOptions& o, std::int16_t& townWalkIncrease) {
    const GameOptions defaults;
    checkStashPlace("trade stash", o.tradeStashTab, o.tradeStashGroup, savelayout::kStashPageCount,
                    defaults.tradeStashTab, defaults.tradeStashGroup);
    checkStashPlace("private stash", o.privateStashTab, o.privateStashGroup,
                    savelayout::kPrivateStashPageCount, defaults.privateStashTab,
                    defaults.privateStashGroup);

    // Not placed yet, or where a message box can stand: on the canvas.
    const bool notPlaced = o.messageBoxX == GameOptions::kMessageBoxNotPlaced &&
                           o.messageBoxY == GameOptions::kMessageBoxNotPlaced;
    if (!notPlaced && !ScreenOffsets::onCanvas(o.messageBoxX, o.messageBoxY)) {
        logPutBack("message box place", pairText(o.messageBoxX, o.messageBoxY),
                   pairText(defaults.messageBoxX, defaults.messageBoxY));
        o.messageBoxX = defaults.messageBoxX;
        o.messageBoxY = defaults.messageBoxY;
    }

    if (townWalkIncrease < 0 || townWalkIncrease > kMostTownWalkIncrease) {
        logPutBack("town walk increase", std::to_string(townWalkIncrease), "0");
        townWalkIncrease = 0;
    }

    // The render manager starts it at 0 and nothing in the game changes it.
    if (o.rendererOption != defaults.rendererOption) {
        logPutBack("level renderer option", std::to_string(o.rendererOption),
                   std::to_string(defaults.rendererOption));
        o.rendererOption = defaults.rendererOption;
    }
}
