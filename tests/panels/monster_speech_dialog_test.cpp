// The talking monster's dialog: it opens alone over every panel, speaks the source's line in
// the speech box, and closing it tells the source once.
#include <gtest/gtest.h>

#include "TownerDialogFixture.h"
#include "actors/QuestBookObject.h"
#include "panels/GamePanels.h"
#include "panels/MonsterSpeechDialog.h"

namespace {

// Checks that a speech source's line reaches the speech box through the dialog and that closing
// the dialog reports back to the source. The source here returns fixed numbers that the tests look
// for in the box, and counts how often it is told. The fixture adds the dialog to the town panels;
// the tests then find it through the installed host, as a level object would, and end the talk by
// silence or Escape.
struct CountingSource : SpeechSource {
    void onTalkEnded() override { ++ended; }
    std::int32_t category() const override { return 1; }
    std::int32_t textNumber() const override { return 14; }
    std::int32_t heroSpeechExtra() const override { return 3; }
    int ended = 0;
};

class MonsterSpeechDialogTest : public paneltest::TownerDialogTest {
  protected:
    void makePanels() override {
        // The base sets up its panels first, and the dialog is then added to the same manager.
        paneltest::TownerDialogTest::makePanels();
        panels->setPanel(PanelManager::kFirstTownDialogSlot + MonsterSpeechDialog::kKind,
                         std::make_unique<MonsterSpeechDialog>());
    }
};

TEST_F(MonsterSpeechDialogTest, ItSpeaksTheSourcesLineAndTellsItWhenItCloses) {
    MonsterSpeechHost* host = MonsterSpeechHost::installed();
    ASSERT_NE(host, nullptr) << "the dialog is the monsters' host";
    CountingSource source;
    host->speak(source);
    EXPECT_TRUE(open());
    EXPECT_EQ(mode(), kSpeechPage);
    EXPECT_EQ(box->textNumber(), 14);
    EXPECT_EQ(box->speaker(), 12);
    EXPECT_EQ(box->heroSpeechExtra, 3);
    EXPECT_EQ(source.ended, 0);
    // Silence alone closes nothing; the following update notices that the voice has stopped and
    // closes the dialog.
    voice.playing = false;
    panels->update(16);
    EXPECT_FALSE(open()) << "the end of the line closes it";
    EXPECT_EQ(source.ended, 1);
    // Closing again with the dialog already shut must not report a second time, so the count stays
    // at 1.
    panels->closeAll();
    EXPECT_EQ(source.ended, 1) << "told once";

    // The same source can speak again after it was told, and closing by key reports just as the
    // end of the voice does: 1 becomes 2.
    host->speak(source);
    key(TownerDialog::kEscapeKey);
    EXPECT_FALSE(open());
    EXPECT_EQ(source.ended, 2);
}

TEST_F(MonsterSpeechDialogTest, ALoreBookReadsThroughTheDialogAndClosesWithIt) {
    // A lore book as a level binds it: book number 2 standing as volume 3.
    QuestBookObject book({5, 5}, 7);
    book.params[0] = 2;
    book.params[1] = 3;
    book.bookIndex = 1;
    book.frame = 2;
    ASSERT_TRUE(book.operate(nullptr));
    EXPECT_TRUE(open());
    EXPECT_EQ(box->textNumber(), 6);
    EXPECT_EQ(box->heroSpeechExtra, 0);
    EXPECT_EQ(book.frame, 3);
    // Closing undoes what operating did to the book: the frame goes from 3 back to 2.
    key(TownerDialog::kEscapeKey);
    EXPECT_FALSE(open());
    EXPECT_EQ(book.opened, 0) << "the book closes with the dialog";
    EXPECT_EQ(book.frame, 2);
}

TEST(MonsterSpeechDialogGameTest, TheGamesDialogOfKindTwelveIsTheMonstersHost) {
    std::unique_ptr<Panel> made = makeGamePanel(PanelManager::kFirstTownDialogSlot + 12);
    ASSERT_NE(dynamic_cast<MonsterSpeechDialog*>(made.get()), nullptr);
    EXPECT_EQ(MonsterSpeechHost::installed(), dynamic_cast<MonsterSpeechHost*>(made.get()));
    // The panel is the host itself, so destroying it has to clear the installed pointer, which
    // would otherwise dangle.
    made.reset();
    EXPECT_EQ(MonsterSpeechHost::installed(), nullptr);
}

}  // namespace
