// The HUD view: the panels of the manager's table drawn in their fixed order, empty entries
// skipped, with the item popup and the tooltip between them and the popup state cleared first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/HudView.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelManager.h"

namespace {

using paneltest::RecordingPanel;

class RecordingPanels : public PanelManager {
  public:
    explicit RecordingPanels(std::vector<std::string>& log) : log_(log) {}
    void drawItemPopup(RenderContext*) override {
        log_.push_back("item popup " + std::to_string(popup.itemPopupMode));
    }
    void drawTooltip(RenderContext*) override {
        log_.push_back("tooltip " + std::to_string(popup.tooltipMode));
    }

  private:
    std::vector<std::string>& log_;
};

TEST(HudViewTest, PanelsAreDrawnInTheirOrderAndEmptyEntriesSkipped) {
    std::vector<std::string> log;
    RecordingPanels panels(log);
    panels.setPanel(PanelManager::kHudSlot, std::make_unique<RecordingPanel>("hud", log));
    panels.setPanel(PanelManager::kActiveEffectsSlot,
                    std::make_unique<RecordingPanel>("effects", log));
    panels.setPanel(PanelManager::kTargetNameSlot, std::make_unique<RecordingPanel>("target", log));
    panels.setPanel(kCharacterPanel,
                    std::make_unique<RecordingPanel>("left", log, kCharacterPanel));
    panels.setPanel(kSpellBookPanel,
                    std::make_unique<RecordingPanel>("right", log, kSpellBookPanel));
    panels.setPanel(kGameMenuPanel,
                    std::make_unique<RecordingPanel>("centre", log, kGameMenuPanel));
    panels.setPanel(PanelManager::kFirstTownDialogSlot,
                    std::make_unique<RecordingPanel>("dialog", log));
    panels.togglePanel(kCharacterPanel);
    panels.togglePanel(kSpellBookPanel);
    panels.togglePanel(kGameMenuPanel);
    panels.openTownDialog(PanelManager::kFirstTownDialogSlot);
    log.clear();
    // The popup state of the previous frame.
    panels.popup.itemPopupMode = 3;
    panels.popup.tooltipMode = 7;
    panels.popup.anchorX = 40;
    panels.popup.flags = 1;

    HudView view(panels);
    view.draw(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"effects", "target", "hud", "right", "left", "hud 2",
                                             "dialog", "item popup 18", "centre", "tooltip -1",
                                             "right alpha", "left alpha", "hud alpha"}));
    EXPECT_EQ(panels.popup.anchorX, 0);
    EXPECT_EQ(panels.popup.flags, 0);
    EXPECT_EQ(panels.popup.hoveredItem, nullptr);
}

}  // namespace
