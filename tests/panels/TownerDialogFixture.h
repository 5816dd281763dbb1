// The town dialogs in a panel manager of their own, with a speech box whose voice a test
// controls: talking to a person, keys and presses in the dialog's own coordinates.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "hero/Player.h"
#include "panels/SpeechDoubles.h"
#include "panels/TownPersonDialog.h"
#include "render/base/ScreenOffsets.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelManager.h"

namespace paneltest {

constexpr std::int32_t kHealer = 5;
constexpr std::int32_t kHealerSlot = PanelManager::kFirstTownDialogSlot + kHealer;

class TownerDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ScreenOffsets::setUp(800, 600, 800, 600);
        panels = std::make_unique<Panels>();
        texts = std::make_unique<TextManager>(textsWith());
        box = std::make_unique<SpeechTextBox>(makeVoice(), texts.get());
        TownerDialog::useBox(box.get());
        makePanels();
        TownerDialog::initLayout();
        panels->layout();
        Player::instance().quests = QuestLog{};
    }
    // The voice the box speaks with; by default one the test controls through `voice`.
    virtual std::unique_ptr<SpeechVoice> makeVoice() {
        return std::make_unique<RecordingVoice>(voice);
    }
    // The dialogs of every town person; a test of more panels makes those too.
    virtual void makePanels() {
        for (std::int32_t kind : {0, 1, 4, 5, 6, 7, 8, 9, 10, 11})
            panels->setPanel(PanelManager::kFirstTownDialogSlot + kind,
                             std::make_unique<TownPersonDialog>(kind));
        panels->setPanel(PanelManager::kFirstTownDialogSlot + 3,
                         std::make_unique<TownsmanDialog>());
    }
    void TearDown() override {
        DialogQuestTopics::install(nullptr);
        TownerDialog::useBox(nullptr);
        panels.reset();
        ScreenOffsets::release();
        Player::instance().quests = QuestLog{};
    }

    TownerDialog& talkTo(std::int32_t kind) {
        const std::int32_t slot = PanelManager::kFirstTownDialogSlot + kind;
        panels->closeAll();
        panels->openTownDialog(slot);
        auto& dialog = static_cast<TownerDialog&>(*panels->panel(slot));
        dialog.talkTo(nullptr);
        return dialog;
    }
    bool open() const { return panels->panel(PanelManager::kTownDialogSlot) != nullptr; }
    std::int32_t mode() const { return TownerDialog::page().pageMode; }
    void key(std::int32_t code) {
        KeyEvent event;
        event.key = code;
        panels->onKeyDown(event);
    }
    // A press at a point of the dialog's own coordinates.
    void press(std::int32_t x, std::int32_t y) {
        MouseEvent event;
        event.button = 1;
        event.x = x + 80;
        event.y = y + PanelManager::kDockY;
        panels->onMouseDown(event);
    }
    void pressRect(const Rect& r) { press(r.x + r.width / 2, r.y + r.height / 2); }

    std::unique_ptr<Panels> panels;
    VoiceLog voice;
    std::unique_ptr<TextManager> texts;
    std::unique_ptr<SpeechTextBox> box;
};

}  // namespace paneltest
