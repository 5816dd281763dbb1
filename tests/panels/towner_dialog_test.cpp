// The town dialogs in a panel manager of their own: the page transitions by keys, presses and
// the voice's end, the close squares of the frame on the screen only, scrolling the options,
// quest topics and the healer's healing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "audio/AudioRig.h"
#include "audio/SoundSet.h"
#include "audio/SoundTables.h"
#include "common/KeyCodes.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "hero/QuestLogEffects.h"
#include "hero/QuestSteps.h"
#include "panels/GamePanels.h"
#include "panels/TownerDialogFixture.h"

namespace {

using paneltest::kHealer;
using paneltest::kHealerSlot;
using paneltest::TownerDialogTest;

// Ten quests for everyone to be asked about, lines 100 and on.
struct TenTopics : DialogQuestTopics {
    std::vector<Topic> listForNpc(std::int32_t) const override {
        std::vector<Topic> topics;
        for (int i = 0; i < 10; ++i) topics.push_back({"QUEST " + std::to_string(i), 100 + i});
        return topics;
    }
};

TEST_F(TownerDialogTest, TheHealersPagesFollowEachOther) {
    const DialogLayout& l = TownerDialog::layout();
    struct Step {
        const char* what;
        std::function<void()> act;
        std::int32_t mode;
        bool open;
    };
    const std::vector<Step> steps = {
        {"talk", [&] { talkTo(kHealer); }, kMainPage, true},
        {"Enter on TALK", [&] { key(TownerDialog::kEnterKey); }, kTalkPage, true},
        {"Enter on GOSSIP", [&] { key(TownerDialog::kEnterKey); }, kSpeechPage, true},
        {"the voice plays", [&] { panels->update(100); }, kSpeechPage, true},
        {"the voice ends",
         [&] {
             voice.playing = false;
             panels->update(16);
         },
         kTalkPage, true},
        {"Escape on the talk page", [&] { key(TownerDialog::kEscapeKey); }, kMainPage, true},
        {"a press on TALK", [&] { pressRect(l.optionRows[0]); }, kTalkPage, true},
        {"a press on GOSSIP", [&] { pressRect(l.optionRows[0]); }, kSpeechPage, true},
        {"a press anywhere", [&] { press(5, 5); }, kTalkPage, true},
        {"a press on BACK", [&] { pressRect(l.optionRows[7]); }, kMainPage, true},
        {"Down, Down, Up",
         [&] {
             key(keycode::Down);
             key(keycode::Down);
             key(keycode::Up);
         },
         kMainPage, true},
        {"a press on a row without an option", [&] { pressRect(l.optionRows[4]); }, kMainPage,
         true},
        {"a press outside the frames", [&] { press(5, 5); }, kMainPage, true},
        {"Enter on TALK",
         [&] {
             key(keycode::Up);
             key(TownerDialog::kEnterKey);
         },
         kTalkPage, true},
        {"Enter on GOSSIP", [&] { key(TownerDialog::kEnterKey); }, kSpeechPage, true},
        {"Escape on the speech", [&] { key(TownerDialog::kEscapeKey); }, kTalkPage, true},
        {"Escape, Escape",
         [&] {
             key(TownerDialog::kEscapeKey);
             key(TownerDialog::kEscapeKey);
         },
         kMainPage, false},
        {"talk again", [&] { talkTo(kHealer); }, kMainPage, true},
        {"a press on LEAVE", [&] { pressRect(l.optionRows[7]); }, kMainPage, false},
        {"talk again", [&] { talkTo(kHealer); }, kMainPage, true},
        {"the close square", [&] { pressRect(l.optionClose); }, kMainPage, false},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(mode(), step.mode) << step.what;
        EXPECT_EQ(open(), step.open) << step.what;
    }
}

TEST_F(TownerDialogTest, TheMainAndTalkPagesOfTheHealer) {
    TownerDialog& dialog = talkTo(kHealer);
    const DialogPageBlock& p = TownerDialog::page();
    EXPECT_EQ(p.placeLine1, "WELCOME TO THE");
    EXPECT_EQ(p.placeLine2, "HEALER'S HOUSE");
    EXPECT_EQ(p.title, "WOULD YOU LIKE TO");
    EXPECT_EQ(p.labels[0], "TALK TO DAZIZ");
    EXPECT_EQ(p.labels[1], "RECEIVE HEALING");
    EXPECT_EQ(p.labels[2], "TRADE ITEMS");
    EXPECT_EQ(p.labels[31], "LEAVE HEALER'S HOUSE");
    EXPECT_EQ(TownerDialog::countEnabledOptions(), 4);
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(p.title, "TALK TO DAZIZ");
    EXPECT_EQ(p.placeLine1, "WELCOME TO THE");
    EXPECT_EQ(p.placeLine2, "HEALER'S HOUSE");
    EXPECT_EQ(p.labels[0], "GOSSIP");
    EXPECT_EQ(p.labels[31], "BACK");
    key(TownerDialog::kEnterKey);
    const auto& healer = static_cast<TownPersonDialog&>(dialog);
    EXPECT_GE(healer.gossip(), 17);
    EXPECT_LE(healer.gossip(), 26);
    // The gossip line is spoken in the healer's voice.
    EXPECT_EQ(voice.calls.back(),
              "play 0 " + std::to_string(texts->speechSoundId(healer.gossip(), kHealer)) + " 5");
    EXPECT_EQ(box->state(), SpeechTextBox::kPlaying);
}

TEST_F(TownerDialogTest, EachPersonAsksAboutQuestsInItsOwnColumnOfTheQuestTable) {
    struct ColumnRecorder : DialogQuestTopics {
        std::vector<Topic> listForNpc(std::int32_t column) const override {
            columns.push_back(column);
            return {};
        }
        mutable std::vector<std::int32_t> columns;
    } recorder;
    DialogQuestTopics::install(&recorder);
    const std::pair<std::int32_t, std::int32_t> kindColumns[] = {
        {0, 0}, {1, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7}, {10, 8}};
    for (auto [kind, column] : kindColumns) {
        recorder.columns.clear();
        talkTo(kind);
        key(TownerDialog::kEnterKey);  // the first option talks
        ASSERT_EQ(mode(), 1) << "kind " << kind;
        ASSERT_FALSE(recorder.columns.empty()) << "kind " << kind;
        EXPECT_EQ(recorder.columns.back(), column) << "kind " << kind;
    }
}

TEST_F(TownerDialogTest, SpacePausesTheSpeechAndResumesIt) {
    talkTo(kHealer);
    key(TownerDialog::kEnterKey);
    key(TownerDialog::kEnterKey);
    panels->update(500);
    const float at = box->scrollY();
    key(TownerDialog::kSpaceKey);
    EXPECT_EQ(box->state(), SpeechTextBox::kPaused);
    panels->update(500);
    EXPECT_EQ(box->scrollY(), at) << "a paused box does not move";
    key(TownerDialog::kSpaceKey);
    EXPECT_EQ(box->state(), SpeechTextBox::kPlaying);
    EXPECT_EQ(mode(), kSpeechPage);
}

// Only the frame on the screen answers at its close square: the speech page's press at the
// option frame's square ends the speech, and the main page ignores the speech frame's square.
TEST_F(TownerDialogTest, AFrameNotShownDoesNotAnswerAtItsCloseSquare) {
    const DialogLayout& l = TownerDialog::layout();
    talkTo(kHealer);
    pressRect(l.speechClose);
    EXPECT_TRUE(open());
    EXPECT_EQ(mode(), kMainPage);
    key(TownerDialog::kEnterKey);
    key(TownerDialog::kEnterKey);
    ASSERT_EQ(mode(), kSpeechPage);
    pressRect(l.optionClose);
    EXPECT_TRUE(open());
    EXPECT_EQ(mode(), kTalkPage);
    key(TownerDialog::kEnterKey);
    pressRect(l.speechClose);
    EXPECT_FALSE(open());
}

TEST_F(TownerDialogTest, TheOptionListScrollsWithTheCursorAndItsWraps) {
    TenTopics topics;
    DialogQuestTopics::install(&topics);
    talkTo(kHealer);
    key(TownerDialog::kEnterKey);
    DialogPageBlock& p = TownerDialog::page();
    ASSERT_EQ(TownerDialog::countEnabledOptions(), 12);
    EXPECT_EQ(p.labels[1], "QUEST 0");
    struct Case {
        std::int32_t key;
        std::int32_t cursor;
        std::int32_t scroll;
    };
    const Case cases[] = {
        {keycode::Down, 1, 0}, {keycode::Down, 2, 0}, {keycode::Down, 3, 0}, {keycode::Down, 4, 0},
        {keycode::Down, 5, 0}, {keycode::Down, 6, 1}, {keycode::Down, 7, 2}, {keycode::Up, 6, 2},
        {keycode::Up, 5, 2},   {keycode::Up, 4, 2},   {keycode::Up, 3, 2},   {keycode::Up, 2, 2},
        {keycode::Up, 1, 1},   {keycode::Up, 0, 0},   {keycode::Up, 31, 5},  {keycode::Down, 0, 0},
    };
    TownerDialog& dialog = static_cast<TownerDialog&>(*panels->panel(kHealerSlot));
    for (const Case& c : cases) {
        key(c.key);
        EXPECT_EQ(dialog.cursor().index(), c.cursor);
        EXPECT_EQ(p.optionScroll, c.scroll) << "cursor " << c.cursor;
    }
    // A quest topic speaks its line; the talk page comes back on it.
    key(keycode::Down);
    key(keycode::Down);
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(box->textNumber(), 101);
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(mode(), kTalkPage);
    EXPECT_EQ(dialog.cursor().index(), 2);
}

TEST_F(TownerDialogTest, UpAndDownNeedTwoOptions) {
    talkTo(0);
    key(TownerDialog::kEnterKey);
    TownerDialog& dialog =
        static_cast<TownerDialog&>(*panels->panel(PanelManager::kFirstTownDialogSlot));
    EXPECT_EQ(TownerDialog::countEnabledOptions(), 2) << "GOSSIP and BACK still move";
    key(keycode::Down);
    EXPECT_EQ(dialog.cursor().index(), 31);
}

TEST_F(TownerDialogTest, HealingIsFreeAndThePageStays) {
    Player& hero = Player::instance();
    hero.stats.life = 1;
    talkTo(kHealer);
    key(keycode::Down);
    key(TownerDialog::kEnterKey);
    EXPECT_EQ(hero.stats.life, hero.stats.maxLife());
    EXPECT_EQ(mode(), kMainPage);
    EXPECT_TRUE(open());
}

// The dialogs as the game's own panel maker builds them.
class GameTownDialogTest : public TownerDialogTest {
  protected:
    void makePanels() override { panels->setPanelMaker(makeGamePanel); }
    void TearDown() override {
        QuestLogEffects::install(nullptr);
        TownerDialogTest::TearDown();
    }
};

// The game's dialogs speaking through the sound set of a mixer that never opened a device, as
// on a machine without a sound card; the voices' files are in memory.
class SilentTownDialogTest : public GameTownDialogTest {
  protected:
    std::unique_ptr<SpeechVoice> makeVoice() override {
        return std::make_unique<SoundSetVoice>(&sounds);
    }
    void TearDown() override {
        GameTownDialogTest::TearDown();
        box.reset();
    }
    audiotest::AudioRig rig{16, false};
    SoundSet sounds{rig.mixer};
};

// The gossip stays on the speech page for as long as its voice would have spoken: its file's
// length, or three seconds a line when the file is missing or damaged. Its text scrolls up
// meanwhile, Space holds it, and at its end the talk page is back.
TEST_F(SilentTownDialogTest, TheGossipStaysForItsVoicesLengthWithoutASoundDevice) {
    std::map<int, std::string> gossip;
    for (int line = 17; line <= 26; ++line)
        gossip[line] = "WORDS OF THE HEALER THAT TAKE MORE THAN ONE LINE OF THE SPEECH BOX TO "
                       "SAY, AS HIS GOSSIP DOES";
    *texts = paneltest::textsWith(gossip);
    struct Case {
        const char* what;
        std::string file;  // empty: none
        std::int32_t ms;   // 0: three seconds a line
    };
    const Case cases[] = {
        {"its file", encoders::wavFile({}, std::string(44100 * 4 + 300, 'x')), 4000},
        {"no file", "", 0},
        {"a damaged file", "RIFF A CUT WAVE", 0},
    };
    ASSERT_FALSE(rig.mixer.enabled());
    for (const Case& c : cases) {
        auto& healer = static_cast<TownPersonDialog&>(talkTo(kHealer));
        key(TownerDialog::kEnterKey);
        const std::string path = soundtables::townerSpeechPath(
            kHealer, texts->speechSoundId(healer.gossip(), kHealer));
        rig.files.files.clear();
        if (!c.file.empty()) rig.files.files[path] = c.file;
        key(TownerDialog::kEnterKey);
        ASSERT_EQ(mode(), kSpeechPage) << c.what;
        const auto lines = static_cast<std::int32_t>(box->lines().size());
        ASSERT_GT(lines, 2) << c.what;
        const std::int32_t ms = c.ms > 0 ? c.ms : lines * 3000;

        float last = box->scrollY();
        for (std::int32_t t = 100; t < ms; t += 100) {
            panels->update(100);
            ASSERT_EQ(mode(), kSpeechPage) << c.what << " at " << t << " ms";
            EXPECT_LT(box->scrollY(), last) << c.what << " at " << t << " ms";
            last = box->scrollY();
            if (t == ms / 2) {
                key(TownerDialog::kSpaceKey);
                panels->update(60000);
                EXPECT_EQ(box->scrollY(), last) << c.what << ": held";
                key(TownerDialog::kSpaceKey);
            }
        }
        EXPECT_NEAR(box->scrollY(), 345.0f - lines * 32.0f * (ms - 100) / ms, 0.5f) << c.what;
        panels->update(100);
        EXPECT_EQ(mode(), kTalkPage) << c.what;
        EXPECT_TRUE(box->lines().empty()) << c.what;
        panels->closeAll();
    }
}

class HeardQuestSteps : public QuestLogEffects {
  public:
    void playStep(const QuestStepSound& sound, std::int32_t) override { heard.push_back(sound.id); }
    bool dropReward(TilePoint, std::int32_t, std::int32_t) override { return false; }
    std::vector<std::int32_t> heard;
};

TEST_F(GameTownDialogTest, TheWoundedTownsmanWarnsOnceAndEachCloseStartsQuestThreeWithHisLine) {
    constexpr std::int32_t kTownsman = 3;
    ASSERT_NE(dynamic_cast<TownsmanDialog*>(
                  panels->panel(PanelManager::kFirstTownDialogSlot + kTownsman)),
              nullptr);
    HeardQuestSteps steps;
    QuestLogEffects::install(&steps);
    QuestLog& quests = Player::instance().quests;
    quests.currentDifficulty = 2;
    quests.setPlace(kTownsman, 9, 9);  // a line of another: the close records his own
    const auto lineOf = [&] {
        const QuestState q = quests.quest(kTownsman);
        return std::tuple{q.place, q.level, q.placeKind};
    };

    talkTo(kTownsman);
    EXPECT_EQ(mode(), kSpeechPage);
    EXPECT_EQ(voice.calls.back(), "play 0 1 3");
    EXPECT_EQ(quests.quest(kTownsman).state, 0) << "the quest waits for the end of his words";
    voice.playing = false;
    panels->update(16);
    EXPECT_FALSE(open()) << "the end of the warning closes the dialog";
    EXPECT_EQ(quests.quest(kTownsman).state, 0x04);
    // His first line of the quest table: text 0, spoken by him (3), a town person's (0).
    EXPECT_EQ(lineOf(), std::tuple(0, 3, 0));
    EXPECT_EQ(steps.heard, std::vector<std::int32_t>{8}) << "the hero's words on the quest";
    quests.currentDifficulty = 0;
    EXPECT_EQ(quests.quest(kTownsman).state, 0) << "only the difficulty in play";
    quests.currentDifficulty = 2;

    // A second talk closes at once; the close starts the quest again, which lowers nothing,
    // and records his line again.
    quests.setState(kTownsman, 0x08);
    quests.setPlace(kTownsman, 9, 9);
    talkTo(kTownsman);
    EXPECT_FALSE(open()) << "a second talk closes at once";
    EXPECT_EQ(quests.quest(kTownsman).state, 0x08);
    EXPECT_EQ(lineOf(), std::tuple(0, 3, 0));

    // A town load reads the warning back from the quest: a new hero hears it again.
    quests = QuestLog{};
    panels->onLevelLoad(0);
    talkTo(kTownsman);
    EXPECT_TRUE(open());
    EXPECT_EQ(mode(), kSpeechPage);
}

TEST_F(TownerDialogTest, GossipIsRolledAgainWhenTheTownLoads) {
    auto& priest =
        static_cast<TownPersonDialog&>(*panels->panel(PanelManager::kFirstTownDialogSlot + 7));
    EXPECT_EQ(priest.gossip(), 7);
    auto& witch =
        static_cast<TownPersonDialog&>(*panels->panel(PanelManager::kFirstTownDialogSlot + 10));
    // One draw a dialog in entry order: the barmaid, smith, drunk, healer, boy, elder and
    // tavern keeper before the witch.
    crt::ScriptedDraws draws({0, 0, 0, 0, 0, 0, 0, 11});
    panels->onLevelLoad(1);
    EXPECT_EQ(draws.remaining(), 8u) << "only the town rolls the gossip";
    panels->onLevelLoad(0);
    EXPECT_EQ(draws.remaining(), 0u);
    EXPECT_EQ(witch.gossip(), 31);
    EXPECT_EQ(priest.gossip(), 7);
}

}  // namespace
