// The real program on the data kit: a new warrior talks to the tavern owner, who hands out the
// first quest; the quest log panel then lists it and replays its line, and the next save holds
// it started. A saved hero carrying the stone that ends the game right-clicks it: the screen
// fades, the victory movies play, the credits follow, and the hero list shows the hero with one
// more completed difficulty; the stone ends the game as well for a hero who has won it before.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CarryRun.h"
#include "Waits.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "items/QuestItem.h"
#include "mkdata/KitMovies.h"
#include "panels/InventoryPanel.h"
#include "world/assets/UiArtTable.h"

namespace {

using e2e::Cell;

constexpr const char* kTavernOwner = "TOWNER: VUZEV THE TAVERN OWNER stands";
// The credits background is stretched over the window.
const e2e::Point kCreditPoints[] = {{20, 20}, {780, 20}, {20, 580}, {780, 580}};

class QuestsRunTest : public e2e::CarryRun {
  protected:
    // The quest's state, stage and line {place, level} in normal difficulty of the saved hero.
    std::array<std::int32_t, 6> savedQuest(int quest) const {
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        std::array<std::int32_t, 6> values{};
        if (!file.loadFile(dir.file(e2e::kHeroFile))) return values;
        file.setCursor(savelayout::sectionOffset(savelayout::kQuestSection) + 24 * quest);
        for (std::int32_t& v : values) v = file.readInt32();
        return values;
    }
    // The saved hero's count of completed difficulties, from its file's header.
    std::int32_t savedCompletedDifficulties() const {
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        if (!file.loadFile(dir.file(e2e::kHeroFile))) return -1;
        file.setCursor(savelayout::sectionOffset(savelayout::kHeaderSection) + 6 * 4);
        return file.readInt32();
    }
    // Whether most points of the movie's placeholder frame show its colours; the 640 x 480
    // frame fills the window.
    static bool showsMovie(int movie, const e2e::WindowCapture& shot) {
        return movieMatches(movie, shot) >= 56;
    }
    static int movieMatches(int movie, const e2e::WindowCapture& shot) {
        const int width = shot.width(), height = shot.height();
        int matching = 0;
        for (std::uint32_t y = 30; y < 480; y += 60) {
            for (std::uint32_t x = 40; x < 640; x += 80) {
                matching += e2e::nearColour(shot.at(int(x * width / 640), int(y * height / 480)),
                                            datakit::placeholderMovieColour(movie, x, y));
            }
        }
        return matching;
    }
    // A saved warrior with the stone that ends the game in his bag, its backpack slot; `alsoEdit`,
    // when given, changes his file further.
    int savedWarriorWithTheStone(const std::function<void(ByteBuffer&)>& alsoEdit = {}) {
        int stoneSlot = -1;
        savedWarriorChanged([&](ByteBuffer& file) {
            const std::uint32_t backpack = savelayout::sectionOffset(savelayout::kBackpackSection);
            // The last two free neighbours of a row, from the bottom row up.
            for (int s = 38; s >= 0 && stoneSlot < 0; --s) {
                if (s % 10 == 9) continue;
                if (file.data()[backpack + kItemSlotSize * s] == 0 &&
                    file.data()[backpack + kItemSlotSize * (s + 1)] == 0)
                    stoneSlot = s;
            }
            if (stoneSlot < 0) return false;
            const std::uint32_t slot = backpack + kItemSlotSize * std::uint32_t(stoneSlot);
            QuestItem stone(QuestItem::kSoulstone, ITM_BASE::kPlacedCarried);
            file.setCursor(slot);
            stone.saveRecord(file);
            if (alsoEdit) alsoEdit(file);
            return true;
        });
        return stoneSlot;
    }
    // The mean of the green and blue (0 to 510) of a grid of points over the window's middle.
    int greenAndBlueOfTheMiddle(const e2e::WindowCapture& shot) const {
        int sum = 0, n = 0;
        for (int y = 150; y < 450; y += 30) {
            for (int x = 150; x < 650; x += 50) {
                const datakit::Rgb c = shot.at(px(x), px(y));
                sum += c[1] + c[2];
                ++n;
            }
        }
        return sum / n;
    }
};

TEST_F(QuestsRunTest, TheStoneEndsTheGameWithTheVictoryMoviesAndTheCreditsAndCountsTheDifficulty) {
    const int stoneSlot = savedWarriorWithTheStone();
    if (HasFatalFailure()) return;
    EXPECT_EQ(savedCompletedDifficulties(), 0);

    const std::string bagOpens = panelLine(kInventoryPanel, true);
    ASSERT_TRUE(pressFor("i", bagOpens)) << log();
    const Rect cell = InventoryPanel::cellRect(stoneSlot / 10, stoneSlot % 10);
    // The bag closed again: the town in its colours.
    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, false))) << log();
    const int coloured = greenAndBlueOfTheMiddle(e2e::WindowCapture(display->get(), window));
    ASSERT_TRUE(pressFor("i", bagOpens)) << log();
    moveTo(e2e::kDockX + cell.x + cell.width / 2, e2e::kDockY + cell.y + cell.height / 2);
    run("xdotool click 3");
    ASSERT_TRUE(waitForLog("HERO: the game ends; the victory follows.", 1, 5000)) << log();

    // The stone strikes its bearer down: the world shows in red only (the fixed window the
    // runs play in has no fades) for the second and a half before the movies. Then the warrior's
    // victory movies play one after the other, the last looping. One capture a look, as a busy
    // machine takes a while over each.
    bool first = false, second = false, loop = false;
    int reddest = coloured;
    e2e::waitUntil(
        [&] {
            const e2e::WindowCapture shot(display->get(), window);
            if (!first) reddest = std::min(reddest, greenAndBlueOfTheMiddle(shot));
            first = first || showsMovie(6, shot);
            second = second || showsMovie(8, shot);
            return loop = showsMovie(9, shot);
        },
        20000, "the looping end");
    EXPECT_LT(reddest, coloured / 4) << "the town's green and blue were " << coloured;
    EXPECT_NE(log().find("SFX: movie sequence 5 starts."), std::string::npos);
    EXPECT_TRUE(first) << "the warrior's victory movie";
    EXPECT_TRUE(second) << "the ending movie";
    ASSERT_TRUE(loop) << "the looping end";

    // Keys skip the movies until the credits show, a key every second and a half.
    ASSERT_TRUE(e2e::repeatUntil([&] { key("space"); }, 1500,
                                 [&] { return showsBackground(uiart::kCredits, kCreditPoints); },
                                 12000, "keys to lead to the credits"))
        << "the credits follow the movies\n"
        << log();

    // The hero was saved with the difficulty counted; the hero list reads it.
    EXPECT_TRUE(e2e::waitUntil([&] { return savedCompletedDifficulties() == 1; },
                               e2e::kScreenShowsMs, "the save with the difficulty counted"));
    const int mains = inputTaken("main menu"), lists = inputTaken("hero selection");
    ASSERT_TRUE(waitForInput("credits")) << log();
    key("space");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, e2e::kMenuPoints, e2e::kScreenShowsMs))
        << errors();
    ASSERT_TRUE(waitForInput("main menu", mains + 1)) << log();
    key("Return");  // SINGLE PLAYER
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, e2e::kMenuPoints, e2e::kScreenShowsMs))
        << errors();
    ASSERT_TRUE(waitForInput("hero selection", lists + 1)) << log();
    const int loads = e2e::countOf(log(), e2e::kLoadingComplete);
    // The hero: its difficulty page shows as the list takes the Return, NIGHTMARE open now;
    // DOWN to it, ENTER.
    run(e2e::keysInOrder({"Return", "Down", "Return"}));
    ASSERT_TRUE(waitForLog(e2e::kLoadingComplete, loads + 1, e2e::kLevelLoadsMs)) << log();
    EXPECT_NE(log().find("APP: GameManager: level 0 on difficulty 1."), std::string::npos) << log();
}

TEST_F(QuestsRunTest, AWarriorWhoHasWonTheDifficultyEndsItAgainWithTheStone) {
    const int stoneSlot = savedWarriorWithTheStone([](ByteBuffer& file) {
        QuestLog quests;
        quests.load(file);
        quests.quests[0][QuestLog::kFinalQuest].state = QuestLog::kDone;
        quests.save(file);
        // The header's count, as the game writes it from the quests.
        file.setCursor(savelayout::sectionOffset(savelayout::kHeaderSection) +
                       e2e::kHeaderDifficultiesAt);
        file.writeInt32(1);
    });
    if (HasFatalFailure()) return;
    EXPECT_EQ(savedCompletedDifficulties(), 1);
    EXPECT_EQ(savedQuest(QuestLog::kFinalQuest)[0], QuestLog::kDone);

    ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, true))) << log();
    const Rect cell = InventoryPanel::cellRect(stoneSlot / 10, stoneSlot % 10);
    moveTo(e2e::kDockX + cell.x + cell.width / 2, e2e::kDockY + cell.y + cell.height / 2);
    run("xdotool click 3");
    ASSERT_TRUE(waitForLog("HERO: the game ends; the victory follows.", 1, 5000)) << log();
    EXPECT_TRUE(waitForLog("SFX: movie sequence 5 starts.", 1, 10000)) << log();
}

TEST_F(QuestsRunTest, TheTavernOwnerHandsOutTheFirstQuestAndTheQuestLogListsIt) {
    const Cell arrival = arriveInTown();
    ASSERT_GE(arrival.x, 0);
    const Cell owner = lastCell(kTavernOwner);
    ASSERT_GE(owner.x, 0) << log();
    const Cell at = walkTowards(arrival, owner);
    ASSERT_GE(at.x, 0);
    clickCell(at, owner, 24);
    ASSERT_TRUE(waitForLog("DIALOG: town person 9 has a quest step: line 0.", 1, 15000)) << log();
    // The first ESC ends the line; no step is left: the greeting and the main page, which the
    // dialog shows as it takes the key, and whose ESC closes it.
    run(e2e::keysInOrder({"Escape", "Escape"}));
    ASSERT_TRUE(waitForLog("DIALOG: town person 9 closes.", 1, 5000)) << log();

    key("q");
    ASSERT_TRUE(waitForLog("PANEL: the quest log lists INTRODUCTION.", 1, 5000)) << log();
    key("Return");
    ASSERT_TRUE(waitForLog("PANEL: the quest log replays line 0 of speaker 9.", 1, 5000)) << log();
    key("Return");  // the line's text closes as the panel takes the key, before the Q
    ASSERT_TRUE(pressFor("q", panelLine(kQuestLogPanel, false))) << log();

    exitThroughGameMenu();
    const std::array<std::int32_t, 6> intro = savedQuest(0);
    EXPECT_EQ(intro[0], 4) << "started";
    EXPECT_EQ(intro[1], 0) << "its stage";
    EXPECT_EQ(intro[3], 0) << "its line";
    EXPECT_EQ(intro[4], 9) << "the tavern owner's";
}

}  // namespace
