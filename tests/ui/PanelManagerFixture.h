// A panel manager of its own for each test on a canvas of 800 (margin 80), with recording
// panels put into its entries and events made at points.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "render/base/ScreenOffsets.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelManager.h"

namespace paneltest {

class PanelManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A canvas of 800: the interface margin is 80.
        ScreenOffsets::setUp(800, 600, 800, 600);
        panels = std::make_unique<Panels>();
    }
    void TearDown() override {
        panels.reset();
        ScreenOffsets::release();
    }

    RecordingPanel& add(std::int32_t slot, const std::string& name, std::int32_t id = kNoPanel,
                        Side side = Side::Centre) {
        auto panel = std::make_unique<RecordingPanel>(name, log, id, side);
        RecordingPanel& placed = *panel;
        panels->setPanel(slot, std::move(panel));
        return placed;
    }
    RecordingPanel& add(PanelId id, const std::string& name, Side side = Side::Centre) {
        return add(id, name, id, side);
    }
    RecordingPanel& panel(std::int32_t slot) {
        return static_cast<RecordingPanel&>(*panels->panel(slot));
    }
    // The HUD, the active effects, the popup text and a panel of each dock, all docked.
    void fill() {
        add(PanelManager::kHudSlot, "hud");
        add(PanelManager::kActiveEffectsSlot, "effects", kActiveEffectsPanel);
        add(PanelManager::kPopupTextSlot, "popup");
        add(kCharacterPanel, "left", Side::Left);
        add(kSpellBookPanel, "right", Side::Right);
        add(kGameMenuPanel, "centre");
        panels->togglePanel(kCharacterPanel);
        panels->togglePanel(kSpellBookPanel);
        panels->togglePanel(kGameMenuPanel);
        log.clear();
    }
    static MouseEvent at(std::int32_t x, std::int32_t y) {
        MouseEvent event;
        event.x = x;
        event.y = y;
        return event;
    }
    static KeyEvent key(std::int32_t code) {
        KeyEvent event;
        event.key = code;
        return event;
    }

    CallLog log;
    std::unique_ptr<Panels> panels;
};

}  // namespace paneltest
