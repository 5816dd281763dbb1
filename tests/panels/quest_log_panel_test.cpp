// The quest log panel: the rows it lists for a set of quest states, moving through them by
// keys, wheel and presses, and replaying a quest's line in the speech box.
#include <gtest/gtest.h>

#include <memory>

#include "audio/TextManager.h"
#include "common/KeyCodes.h"
#include "hero/Player.h"
#include "panels/GamePanels.h"
#include "panels/QuestLogPanel.h"
#include "panels/SpeechDoubles.h"
#include "panels/SpeechTextBox.h"
#include "ui/PanelIds.h"

namespace {

using paneltest::RecordingVoice;
using paneltest::VoiceLog;

class QuestLogPanelTest : public ::testing::Test {
  protected:
    QuestLogPanelTest()
        : texts(paneltest::textsWith()),
          box(std::make_unique<RecordingVoice>(voice), &texts),
          panel(log, &box) {}

    void openWithQuests(std::int32_t count) {
        // Quests 0, 1, 2 ... started, each with its line.
        for (std::int32_t id = 0; id < count; ++id) {
            log.setState(id, 4);
            log.setPlace(id, 9, id);
        }
        panel.onOpen();
    }
    bool key(std::int32_t code) {
        KeyEvent event;
        event.key = code;
        return panel.onKeyDown(event);
    }
    bool press(std::int32_t x, std::int32_t y) {
        MouseEvent event;
        event.button = 1;
        event.x = x;
        event.y = y;
        return panel.onMouseDown(event);
    }
    bool wheel(std::int32_t button) {
        MouseEvent event;
        event.button = button;
        return panel.onMouseWheel(event);
    }

    VoiceLog voice;
    TextManager texts;
    SpeechTextBox box;
    QuestLog log;
    QuestLogPanel panel;
};

TEST_F(QuestLogPanelTest, TheListHoldsTheStartedAndAdvancedQuestsWithALine) {
    log.setState(0, 4);   // listed
    log.setState(3, 8);   // listed
    log.setState(5, 2);   // only available
    log.setState(9, 16);  // done
    log.setState(16, 4);  // no line at its stage
    log.currentDifficulty = 0;
    panel.onOpen();
    ASSERT_EQ(panel.list().size(), 2u);
    EXPECT_STREQ(panel.list()[0].name, "INTRODUCTION");
    EXPECT_STREQ(panel.list()[1].name, "THE BUTCHER");
    EXPECT_EQ(panel.index(), 0);
    EXPECT_FALSE(panel.textShown());

    QuestLog other;
    QuestLogPanel empty(other, &box);
    empty.onOpen();
    EXPECT_TRUE(empty.list().empty());
    EXPECT_EQ(empty.index(), QuestLogPanel::kNoSelection);
    KeyEvent enter;
    enter.key = 13;
    EXPECT_TRUE(empty.onKeyDown(enter));
    EXPECT_FALSE(empty.textShown()) << "nothing to replay";
}

TEST_F(QuestLogPanelTest, UpAndDownScrollTheNineRowsAndWrap) {
    openWithQuests(12);
    for (int i = 0; i < 9; ++i) key(keycode::Down);
    EXPECT_EQ(panel.index(), 9);
    EXPECT_EQ(panel.firstRow(), 1);
    for (int i = 0; i < 9; ++i) key(keycode::Up);
    EXPECT_EQ(panel.index(), 0);
    key(keycode::Up);
    EXPECT_EQ(panel.index(), 11);
    EXPECT_EQ(panel.firstRow(), 3);
    key(keycode::Down);
    EXPECT_EQ(panel.index(), 0);
    EXPECT_EQ(panel.firstRow(), 0);
    EXPECT_FALSE(key(keycode::Left));
}

TEST_F(QuestLogPanelTest, EnterReplaysTheQuestsLineAndEnterOrEscapeEndsIt) {
    log.setState(6, 4);
    log.setPlaceKind1(6, 13);  // the unique monster's words
    panel.onOpen();
    EXPECT_TRUE(key(13));
    EXPECT_TRUE(panel.textShown());
    EXPECT_EQ(box.textNumber(), 13);
    EXPECT_EQ(box.speaker(), 12);
    EXPECT_EQ(box.state(), SpeechTextBox::kPlaying);
    EXPECT_FALSE(wheel(3)) << "the wheel passes while the line shows";
    EXPECT_TRUE(key(32));
    EXPECT_EQ(box.state(), SpeechTextBox::kPaused);
    EXPECT_TRUE(key(32));
    EXPECT_EQ(box.state(), SpeechTextBox::kPlaying);
    EXPECT_TRUE(key(27));
    EXPECT_FALSE(panel.textShown());
    EXPECT_EQ(box.state(), SpeechTextBox::kIdle);

    key(13);
    voice.playing = false;
    panel.update(16);
    EXPECT_FALSE(panel.textShown()) << "the voice ended";
}

// Without a voice that plays, the replayed line stays for as long as its voice would have
// spoken (here its file gives none: three seconds a line), paused time not counted.
TEST_F(QuestLogPanelTest, AReplayedLineWhoseVoiceCannotPlayStaysItsTime) {
    voice.canPlay = false;
    voice.seconds = 0;
    log.setState(6, 4);
    log.setPlaceKind1(6, 13);
    panel.onOpen();
    key(13);
    ASSERT_TRUE(panel.textShown());
    const auto ms = static_cast<std::int32_t>(box.lines().size()) * 3000;
    ASSERT_GT(ms, 0);
    panel.update(ms / 2);
    key(32);
    panel.update(60000);
    key(32);
    panel.update(ms - ms / 2 - 1);
    EXPECT_TRUE(panel.textShown());
    EXPECT_FALSE(box.lines().empty());
    panel.update(1);
    EXPECT_FALSE(panel.textShown()) << "its time is over";
}

TEST_F(QuestLogPanelTest, APressOnARowPlaysItAndTheStripClearsTheSelection) {
    openWithQuests(3);
    const Rect row2 = panel.rowRect(2);
    EXPECT_TRUE(press(row2.x + 5, row2.y + 5));
    EXPECT_EQ(panel.index(), 2);
    EXPECT_TRUE(panel.textShown());
    EXPECT_EQ(box.textNumber(), 2);
    // A press while the line shows ends it; outside the dock it is passed on.
    EXPECT_FALSE(press(400, 100));
    EXPECT_FALSE(panel.textShown());
    EXPECT_TRUE(press(60, 305));
    EXPECT_EQ(panel.index(), QuestLogPanel::kNoSelection);
    EXPECT_FALSE(panel.textShown());
    EXPECT_TRUE(wheel(4));
    EXPECT_EQ(panel.index(), 0) << "the wheel steps like DOWN";
}

TEST(QuestLogPanelGameTest, TheGamesPanelOfIdOneIsTheQuestLog) {
    std::unique_ptr<Panel> made = makeGamePanel(kQuestLogPanel);
    ASSERT_NE(dynamic_cast<QuestLogPanel*>(made.get()), nullptr);
    EXPECT_EQ(made->id(), kQuestLogPanel);
}

}  // namespace
