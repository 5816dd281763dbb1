// The real program on the data kit: a new warrior talks to the tavern owner, who hands out the
// first quest; the quest log panel then lists it and replays its line, and the next save holds
// it started. A saved hero carrying the stone that ends the game right-clicks it: the screen
// fades, the victory movies play, the credits follow, and the hero list shows the hero with one
// more completed difficulty.
#include <gtest/gtest.h>

#include <string>

#include "SavedHeroRun.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"

namespace {

using e2e::Cell;

constexpr const char* kTavernOwner = "TOWNER: VUZEV THE TAVERN OWNER stands";

class QuestsRunTest : public e2e::SavedHeroRun {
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
};

TEST_F(QuestsRunTest, TheTavernOwnerHandsOutTheFirstQuestAndTheQuestLogListsIt) {
    const Cell arrival = arriveInTown();
    ASSERT_GE(arrival.x, 0);
    const Cell owner = lastCell(kTavernOwner);
    ASSERT_GE(owner.x, 0) << log();
    const Cell at = walkTowards(arrival, owner);
    ASSERT_GE(at.x, 0);
    clickCell(at, owner, 24);
    ASSERT_TRUE(waitForLog("DIALOG: town person 9 has a quest step: line 0.", 1, 15000)) << log();
    e2e::pause(500);
    key("Escape");  // the line ends; no step is left: the greeting and the main page
    e2e::pause(400);
    key("Escape");
    ASSERT_TRUE(waitForLog("DIALOG: town person 9 closes.", 1, 5000)) << log();
    e2e::pause(300);

    key("q");
    ASSERT_TRUE(waitForLog("PANEL: the quest log lists INTRODUCTION.", 1, 5000)) << log();
    e2e::pause(300);
    key("Return");
    ASSERT_TRUE(waitForLog("PANEL: the quest log replays line 0 of speaker 9.", 1, 5000)) << log();
    e2e::pause(300);
    key("Return");
    e2e::pause(200);
    key("q");
    e2e::pause(300);

    exitThroughGameMenu();
    const std::array<std::int32_t, 6> intro = savedQuest(0);
    EXPECT_EQ(intro[0], 4) << "started";
    EXPECT_EQ(intro[1], 0) << "its stage";
    EXPECT_EQ(intro[3], 0) << "its line";
    EXPECT_EQ(intro[4], 9) << "the tavern owner's";
}

}  // namespace
