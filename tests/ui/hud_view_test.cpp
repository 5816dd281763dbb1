// The HUD view: the panels of the manager's table drawn in their fixed order, empty entries
// skipped, with the item popup and the tooltip between them and the popup state cleared first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/HudView.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"

namespace {

using paneltest::RecordingPanel;

// Replaces the manager's two popup draws with log entries, which puts them in one sequence with
// the panels' own. The log is held by reference and must outlive this object.
class RecordingPanels : public PanelManager {
  public:
    explicit RecordingPanels(std::vector<std::string>& log) : log_(log) {}
    void drawItemPopup(RenderContext*) override {
        // The owner is read at the moment of drawing, so the entry also shows what the popup state
        // held by then.
        log_.push_back("item popup " + std::to_string(ItemPopupState::current().ownerPanelId));
    }
    void drawTooltip(RenderContext*) override {
        log_.push_back("tooltip " + std::to_string(Tooltip::global().lineCount()));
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
    // Filling a slot doesn't open its panel; the docks, the centre and the town dialog have to be
    // opened before the view draws them.
    panels.togglePanel(kCharacterPanel);
    panels.togglePanel(kSpellBookPanel);
    panels.togglePanel(kGameMenuPanel);
    panels.openTownDialog(PanelManager::kFirstTownDialogSlot);
    // Forgets the calls made by opening the panels, leaving the frame's own.
    log.clear();
    // The popup state of the previous frame.
    ItemPopupState& popup = ItemPopupState::current();
    popup.ownerPanelId = 3;
    popup.anchor = Rect{40, 50, 29, 29};
    popup.explicitPrice = 100;
    popup.inShopPage = true;
    popup.shopOpen = true;

    HudView view(panels);
    view.draw(nullptr);
    // The HUD is drawn in two passes, with the side panels between them, and the alpha passes come
    // last. The popup's owner is 18, no longer the 3 set above, so the state was rewritten before
    // the popup was drawn.
    EXPECT_EQ(log, (std::vector<std::string>{"effects", "target", "hud", "right", "left", "hud 2",
                                             "dialog", "item popup 18", "centre", "tooltip 0",
                                             "right alpha", "left alpha", "hud alpha"}));
    EXPECT_EQ(popup.anchor.x, 0);
    EXPECT_EQ(popup.anchor.width, 0);
    // -1 stands for no explicit price; 0 would be a real one.
    EXPECT_EQ(popup.explicitPrice, -1);
    EXPECT_FALSE(popup.inShopPage);
    EXPECT_EQ(popup.item, nullptr);
    EXPECT_TRUE(popup.shopOpen) << "the shop's own flag outlives the frame";
    // The state is shared, so the flag is put back for later tests.
    popup.shopOpen = false;
}

}  // namespace
