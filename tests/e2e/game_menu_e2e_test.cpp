// The real program on the data kit: in the town ESC opens the game menu over the whole window;
// NEW GAME saves the hero and leaves for the hero list; after a restart the loaded hero stands in
// the town again, and EXIT GAME from the menu saves it and ends the program, its equipment as
// it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuRun.h"
#include "app/base/ByteBuffer.h"
#include "app/base/SaveLayout.h"

namespace {

using e2e::kMenuPoints;

const char* const kHeroFile = "Data/player_save/save0.chr";
const char* const kLoadingComplete = "\nLOADING COMPLETE";

class GameMenuRunTest : public e2e::MenuRun {
  protected:
    bool waitForLog(const std::string& text, int count, int timeoutMs) const {
        for (e2e::Clock clock; clock.ms() < timeoutMs; e2e::pause(50)) {
            if (e2e::countOf(log(), text) >= count) return true;
            if (!e2e::running(pid)) return false;
        }
        return false;
    }

    // How many points of the window's left strip, which the menu's frame and labels leave
    // alone, are black; and how many there are.
    std::pair<int, int> blackInLeftStrip() const {
        e2e::WindowCapture shot(display->get(), window);
        int black = 0, all = 0;
        for (int y = 8; y < 592; y += 16) {
            for (int x = 8; x < 150; x += 16) {
                const datakit::Rgb c = shot.at(x, y);
                black += c[0] < 8 && c[1] < 8 && c[2] < 8;
                ++all;
            }
        }
        return {black, all};
    }
    // Points of the menu's column that show anything but black: its frame and labels.
    int drawnInMenuColumn() const {
        e2e::WindowCapture shot(display->get(), window);
        int drawn = 0;
        for (int y = 0; y < 420; y += 4) {
            for (int x = 250; x < 560; x += 4) {
                const datakit::Rgb c = shot.at(x, y);
                drawn += c[0] > 30 || c[1] > 30 || c[2] > 30;
            }
        }
        return drawn;
    }
    bool waitForMenuShown(bool shown, int timeoutMs) const {
        for (e2e::Clock clock; clock.ms() < timeoutMs; e2e::pause(50)) {
            const std::pair<int, int> strip = blackInLeftStrip();
            if (shown ? strip.first == strip.second : strip.first < strip.second / 2) return true;
        }
        return false;
    }

    // The equipment section of the hero's character file as the game reads it; empty when
    // the file does not read.
    std::vector<std::uint8_t> equipment() const {
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        if (!file.loadFile(dir.file(kHeroFile))) return {};
        const std::uint8_t* start =
            file.data() + savelayout::sectionOffset(savelayout::kEquipmentSection);
        return {start, start + savelayout::kCharacterSectionSizes[savelayout::kEquipmentSection]};
    }

    void expectExitZero() {
        EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
        pid = -1;
    }
};

TEST_F(GameMenuRunTest, NewGameSavesAndLeavesAndExitGameEndsTheProgramWithTheHeroAsItWas) {
    toHeroList();
    ASSERT_FALSE(HasFatalFailure());
    newWarrior("kai");
    ASSERT_TRUE(waitForLog(kLoadingComplete, 1, 20000)) << "no town\n" << log() << errors();
    e2e::pause(800);
    key("Escape");  // a new hero's help ends
    e2e::pause(500);
    ASSERT_TRUE(waitForMenuShown(false, 3000)) << "the town shows";

    key("Escape");
    ASSERT_TRUE(waitForMenuShown(true, 3000)) << "the game menu covers the window";
    EXPECT_GT(drawnInMenuColumn(), 100) << "its frame and entries";
    key("Return");  // RESUME GAME
    ASSERT_TRUE(waitForMenuShown(false, 3000)) << "the town again";

    // NEW GAME: RESTART IN TOWN is skipped while the hero lives.
    key("Escape");
    ASSERT_TRUE(waitForMenuShown(true, 3000));
    for (int i = 0; i < 3; ++i) {
        key("Down");
        e2e::pause(100);
    }
    key("Return");
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, 8000))
        << "back at the hero list\n"
        << log();
    EXPECT_THAT(log(), ::testing::HasSubstr("HERO: Player: leaves level 0"));
    const std::vector<std::uint8_t> saved = equipment();
    ASSERT_FALSE(saved.empty()) << "the hero is saved";

    // The hero list's ESC leads to the main menu, whose EXIT GAME ends the program.
    e2e::pause(500);
    key("Escape");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, 5000));
    e2e::pause(400);
    key("Up");  // EXIT GAME
    e2e::pause(200);
    key("Return");
    expectExitZero();
    EXPECT_EQ(equipment(), saved);

    // The next run loads the hero into the town; the menu's EXIT GAME saves it and ends.
    toHeroList();
    ASSERT_FALSE(HasFatalFailure());
    key("Return");  // the hero: its difficulty page
    e2e::pause(300);
    key("Return");  // NORMAL
    ASSERT_TRUE(waitForLog(kLoadingComplete, 1, 20000)) << "no town\n" << log() << errors();
    EXPECT_THAT(log(), ::testing::HasSubstr("HERO: Player: enters level 0"));
    e2e::pause(800);
    key("Escape");
    ASSERT_TRUE(waitForMenuShown(true, 3000));
    key("Up");  // EXIT GAME
    e2e::pause(200);
    key("Return");
    expectExitZero();
    EXPECT_THAT(log(), ::testing::HasSubstr("HERO: Player: leaves level 0"));
    EXPECT_THAT(log(), ::testing::Not(::testing::HasSubstr("could not be saved")));
    EXPECT_EQ(equipment(), saved) << "the equipment section, byte for byte";
}

}  // namespace
