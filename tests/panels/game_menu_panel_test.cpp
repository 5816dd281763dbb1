// The game menu: its pages, keys, pointer and sliders against a recording game, and applying a
// video mode that the next start reads back.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "GameMenuHostDouble.h"
#include "app/ContainerFixture.h"
#include "common/KeyCodes.h"
#include "gfx/Font.h"
#include "panels/GameMenuPanel.h"
#include "saves/Settings.h"

namespace {

// Heard when the cursor moves and when a slider is pressed; the next one is heard when an entry is
// chosen.
constexpr int kMoveSound = 65;
constexpr int kSelectSound = 66;

using Calls = std::vector<std::string>;

TEST(GameMenuCyclesTest, FrameRateAndModeWrap) {
    // The rate goes up by one, returns to 30 after 60, and a value below the range, such as 12,
    // also leads to 30. A mode index wraps at the number of modes: after 1 of 2 comes 0.
    EXPECT_EQ(GameMenuPanel::nextFrameRate(30), 31);
    EXPECT_EQ(GameMenuPanel::nextFrameRate(60), 30);
    EXPECT_EQ(GameMenuPanel::nextFrameRate(12), 30);
    EXPECT_EQ(GameMenuPanel::nextModeIndex(0, 2), 1);
    EXPECT_EQ(GameMenuPanel::nextModeIndex(1, 2), 0);
}

class GameMenuTest : public ::testing::Test {
  protected:
    GameMenuTest() {
        auto made = std::make_unique<GameMenuHostDouble>();
        // The pointer is taken before the host moves into the menu, which owns it from then on.
        // Tests use it to set the game's state and to read the recorded calls and sounds.
        game = made.get();
        menu = std::make_unique<GameMenuPanel>(std::move(made));
        menu->setPosition(80, 60);
    }

    // Tells whether the menu took the key; keys() below drops that answer.
    bool press(int key) { return menu->onKeyDown(KeyEvent{key}); }
    void keys(std::initializer_list<int> list) {
        for (int key : list) press(key);
    }
    MouseEvent at(int x, int y, int button = 1) const {
        MouseEvent event;
        event.button = button;
        event.x = x;
        event.y = y;
        return event;
    }
    // A press in the middle of an entry's label, left of any slider track.
    bool clickEntry(int entry) {
        // The rectangle depends on the page shown, so the press is worked out anew each time. Four
        // pixels from the left edge is on the label, where a slider page does not read it as a
        // slider value.
        const Rect row = menu->entryRect(menu->page(), entry);
        return menu->onMouseDown(at(row.x + 4, row.y + row.height / 2));
    }
    // A press on slider track `entry` at the step `value`.
    bool clickSlider(int entry, int value) {
        // One pixel past the start of the step, so that dividing by the step width gives the value
        // itself and not the one before it.
        const Rect track = GameMenuPanel::sliderRect(entry);
        return menu->onMouseDown(
            at(track.x + value * GameMenuPanel::sliderStep() + 1, track.y + 8));
    }
    // From the first page to the page by a press on its entry there.
    void openPage(int page) {
        ASSERT_EQ(menu->page(), GameMenuPanel::kMainPage);
        // The page number doubles as the index of the first page's entry that leads there, so one
        // argument serves for both. That is why the menu must be on the first page when this is
        // called.
        clickEntry(page);
        ASSERT_EQ(menu->page(), page);
        // The click that opened the page has left its own records; they are cleared so that a test
        // sees just what it causes itself.
        game->calls.clear();
        game->sounds.clear();
    }

    // Valid only as long as menu lives, since the menu owns the host.
    GameMenuHostDouble* game = nullptr;
    std::unique_ptr<GameMenuPanel> menu;
};

// Every entry of the three pages under its label; the video page's values follow their prefix.
TEST_F(GameMenuTest, EveryPageListsItsEntriesUnderTheirLabels) {
    const std::vector<std::string> main = {"RESUME GAME",     "SOUND OPTIONS", "VIDEO OPTIONS",
                                           "RESTART IN TOWN", "NEW GAME",      "EXIT GAME"};
    const std::vector<std::string> sound = {"GLOBAL", "MUSIC ", "SOUND ", "PREVIOUS MENU"};
    const std::vector<std::string> video = {"GAMMA",           "ZOOM ",
                                            "FRAMES PER SECOND: ", "RESOLUTION: ",
                                            "FULLSCREEN MODE: ", "ACCEPT CHANGES",
                                            "PREVIOUS MENU"};
    // Holds references to the lists above, which outlive the loop. Only the video page has entries
    // whose text goes on after the label.
    const struct {
        std::int32_t page;
        const std::vector<std::string>& labels;
        bool prefixes;
    } pages[] = {{GameMenuPanel::kMainPage, main, false},
                 {GameMenuPanel::kSoundPage, sound, false},
                 {GameMenuPanel::kVideoPage, video, true}};
    for (const auto& p : pages) {
        // No entry after the last.
        EXPECT_EQ(menu->label(p.page, static_cast<std::int32_t>(p.labels.size())), "")
            << "page " << p.page;
        for (std::size_t i = 0; i < p.labels.size(); ++i) {
            const std::string label = menu->label(p.page, static_cast<std::int32_t>(i));
            // Entries 2 to 4 of the video page, the frame rate, resolution and full screen, add
            // their current value, so only the label's own length is compared. Every other label
            // must match whole, trailing blanks included.
            const bool value = p.prefixes && i >= 2 && i <= 4;
            EXPECT_EQ(value ? label.substr(0, p.labels[i].size()) : label, p.labels[i])
                << "page " << p.page << " entry " << i;
        }
    }
}

TEST_F(GameMenuTest, TheCursorSkipsRestartInTownWhileTheHeroLives) {
    struct Case {
        bool dead;
        std::vector<int> keys;
        int entry;
    } cases[] = {
        {false, {keycode::Down, keycode::Down, keycode::Down}, GameMenuPanel::kNewGame},
        {false,
         {keycode::Down, keycode::Down, keycode::Down, keycode::Up},
         GameMenuPanel::kVideoOptions},
        {false, {keycode::Up}, GameMenuPanel::kExitGame},
        {true, {keycode::Down, keycode::Down, keycode::Down}, GameMenuPanel::kRestartInTown},
        {true, {keycode::Up, keycode::Up, keycode::Up}, GameMenuPanel::kRestartInTown},
    };
    // Closing puts the menu back on the first page with the cursor at 0, so that the cases do not
    // depend on each other. The update after it lets the menu follow the changed state of the
    // hero. Alive, three presses of Down go 1, 2, 4, and Up leads back from 4 to 2; dead, they go
    // 1, 2, 3, and three of Up go 5, 4, 3.
    for (const Case& c : cases) {
        menu->onClose();
        game->dead = c.dead;
        menu->update(16);
        game->sounds.clear();
        for (int key : c.keys) EXPECT_TRUE(press(key));
        EXPECT_EQ(menu->entry(), c.entry) << "dead " << c.dead;
        EXPECT_EQ(menu->enabled(GameMenuPanel::kMainPage, GameMenuPanel::kRestartInTown), c.dead);
        // One sound for each key, also for the step that passes over the disabled entry.
        EXPECT_EQ(game->sounds, std::vector<int>(c.keys.size(), kMoveSound));
    }
}

TEST_F(GameMenuTest, MainEntriesActByEnterAndByClick) {
    struct Case {
        int entry;
        int page;
        Calls calls;
    } cases[] = {
        {GameMenuPanel::kResume, GameMenuPanel::kMainPage, {"close menu"}},
        {GameMenuPanel::kSoundOptions, GameMenuPanel::kSoundPage, {}},
        {GameMenuPanel::kVideoOptions, GameMenuPanel::kVideoPage, {}},
        {GameMenuPanel::kRestartInTown,
         GameMenuPanel::kMainPage,
         {"close all", "fade", "exit 3 1000"}},
        {GameMenuPanel::kNewGame, GameMenuPanel::kMainPage, {"fade", "exit 0 1000"}},
        {GameMenuPanel::kExitGame, GameMenuPanel::kMainPage, {"fade", "exit 2 1000"}},
    };
    // Only with a dead hero can the town entry be chosen; it also means that n presses of Down
    // reach entry n, with none skipped.
    game->dead = true;
    for (bool byClick : {false, true}) {
        for (const Case& c : cases) {
            menu->onClose();
            menu->update(16);
            // Cleared after closing and updating, so the comparison below holds only what choosing
            // the entry did. It covers the order of the calls too: the fade comes before the exit,
            // and for the town entry all panels close first.
            game->calls.clear();
            game->sounds.clear();
            if (byClick) {
                EXPECT_TRUE(clickEntry(c.entry));
            } else {
                for (int i = 0; i < c.entry; ++i) press(keycode::Down);
                // The cursor's own move sounds are dropped here, so that both ways of choosing
                // leave exactly one select sound.
                game->sounds.clear();
                EXPECT_TRUE(press(keycode::Enter));
            }
            EXPECT_EQ(menu->page(), c.page) << c.entry << (byClick ? " clicked" : " entered");
            EXPECT_EQ(game->calls, c.calls) << c.entry << (byClick ? " clicked" : " entered");
            EXPECT_EQ(game->sounds, std::vector<int>{kSelectSound});
        }
    }
}

TEST_F(GameMenuTest, RestartInTownIsDeadWhileTheHeroLives) {
    menu->update(16);
    EXPECT_TRUE(clickEntry(GameMenuPanel::kRestartInTown));  // the press is taken all the same
    // The hero got up while the cursor stood on it.
    game->dead = true;
    menu->update(16);
    // Three wheel steps bring the cursor to entry 3, which is possible only while the hero is
    // dead.
    for (int i = 0; i < GameMenuPanel::kRestartInTown; ++i) menu->onMouseWheel(at(0, 0, 4));
    game->dead = false;
    menu->update(16);
    // The cursor is not pushed off an entry that becomes disabled under it, so choosing the entry
    // has to check the state again: Enter does nothing.
    EXPECT_EQ(menu->entry(), GameMenuPanel::kRestartInTown);
    press(keycode::Enter);
    EXPECT_TRUE(game->calls.empty());
    // The menu takes every press, even one far from its entries, so that it does not reach the
    // game behind.
    EXPECT_TRUE(menu->onMouseDown(at(5, 5)));  // nothing there, still the menu's
}

TEST_F(GameMenuTest, OpeningPausesAndClosingResumesOnTheFirstPage) {
    menu->onOpen();
    EXPECT_TRUE(game->paused);
    // Opening a page clears the records, so the empty call list below proves that ESC on the sound
    // page did not close the menu.
    openPage(GameMenuPanel::kSoundPage);
    press(keycode::Down);
    EXPECT_EQ(menu->entry(), GameMenuPanel::kMusic);
    EXPECT_TRUE(press(keycode::Escape));  // the sound page's ESC leads back, the menu stays
    EXPECT_EQ(menu->page(), GameMenuPanel::kMainPage);
    EXPECT_TRUE(game->calls.empty());
    // On the first page ESC asks the game to close the menu. The host only records this, so the
    // menu itself is still there and on its first page for the next step.
    EXPECT_TRUE(press(keycode::Escape));
    EXPECT_EQ(game->calls, Calls{"close menu"});

    openPage(GameMenuPanel::kVideoPage);
    // Closed from the video page this time: the game runs on, and the next opening starts at the
    // first page, first entry.
    menu->onClose();
    EXPECT_FALSE(game->paused);
    EXPECT_EQ(menu->page(), GameMenuPanel::kMainPage);
    EXPECT_EQ(menu->entry(), 0);
    openPage(GameMenuPanel::kSoundPage);
    EXPECT_EQ(menu->entry(), 0) << "every page's cursor starts over";
}

TEST_F(GameMenuTest, OtherKeysAreLeftToTheGame) {
    // Checked on each page, as each handles its own keys. A refused key returns false and is left
    // for others to use.
    for (int page :
         {GameMenuPanel::kMainPage, GameMenuPanel::kSoundPage, GameMenuPanel::kVideoPage}) {
        menu->onClose();
        if (page != GameMenuPanel::kMainPage) openPage(page);
        EXPECT_FALSE(press('a')) << page;
        EXPECT_FALSE(press(' ')) << page;
    }
}

TEST_F(GameMenuTest, VolumeSlidersStepWithinTheirEnds) {
    openPage(GameMenuPanel::kSoundPage);
    // The game's starting volumes cover both ends, 19 and 0, and a value between them.
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kGlobal), 19);
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kMusic), 10);
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kSound), 0);
    // Traced: Right leaves the global volume at 19, Left takes music from 10 to 9, Left leaves
    // sound at 0 and Right raises it to 1. The two presses at the ends change nothing and so make
    // no call.
    keys({keycode::Right, keycode::Down, keycode::Left, keycode::Down, keycode::Left,
          keycode::Right});
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kGlobal), 19);
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kMusic), 9);
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kSound), 1);
    // Only changes reach the mixer.
    EXPECT_EQ(game->calls, (Calls{"volume 1 9", "volume 2 1"}));

    // LEFT and RIGHT on PREVIOUS MENU are taken and change nothing; Enter there leads back.
    keys({keycode::Down, keycode::Left});
    EXPECT_EQ(game->calls.size(), 2u);
    game->sounds.clear();
    press(keycode::Enter);
    EXPECT_EQ(menu->page(), GameMenuPanel::kMainPage);
    EXPECT_EQ(game->sounds, std::vector<int>{kSelectSound});
}

TEST_F(GameMenuTest, WithoutSoundEveryVolumeShowsAndStaysZero) {
    // Without a mixer the sliders show 0 whatever the volumes are, and neither keys, a press on
    // the track nor a drag may change them or reach the game.
    game->mixerOn = false;
    openPage(GameMenuPanel::kSoundPage);
    for (int entry : {GameMenuPanel::kGlobal, GameMenuPanel::kMusic, GameMenuPanel::kSound}) {
        EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, entry), 0);
    }
    keys({keycode::Right, keycode::Right});
    clickSlider(GameMenuPanel::kMusic, 12);
    menu->onMouseMove(at(1000, 0));
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kGlobal), 0);
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kMusic), 0);
    EXPECT_TRUE(game->calls.empty());
}

TEST_F(GameMenuTest, ADraggedSliderFollowsThePointerAndStopsAtItsEnds) {
    openPage(GameMenuPanel::kSoundPage);
    const Rect track = GameMenuPanel::sliderRect(GameMenuPanel::kMusic);
    EXPECT_TRUE(clickSlider(GameMenuPanel::kMusic, 5));
    // The press does three things: it moves the cursor to the slider, sets the value under the
    // pointer and starts the drag.
    EXPECT_EQ(menu->entry(), GameMenuPanel::kMusic);
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kMusic), 5);
    EXPECT_EQ(game->sounds, std::vector<int>{kMoveSound});
    // The pointer is far left of the track and at y 0, off its row: during a drag only x counts,
    // and the value is held between 0 and 19.
    menu->onMouseMove(at(track.x - 200, 0));
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kMusic), 0);
    menu->onMouseMove(at(track.x + 2000, 0));
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kMusic), 19);
    EXPECT_TRUE(menu->onMouseUp());
    EXPECT_FALSE(menu->onMouseUp()) << "a release is taken only after a drag";
    // The drag has ended, so this move over the start of the track must leave the value at 19.
    menu->onMouseMove(at(track.x, 0));
    EXPECT_EQ(menu->sliderValue(GameMenuPanel::kSoundPage, GameMenuPanel::kMusic), 19);
    // One call for each changed value, in order; the move after the release adds none.
    EXPECT_EQ(game->calls, (Calls{"volume 1 5", "volume 1 0", "volume 1 19"}));

    // A press beside the tracks on PREVIOUS MENU leads back.
    EXPECT_TRUE(clickEntry(GameMenuPanel::kSoundBack));
    EXPECT_EQ(menu->page(), GameMenuPanel::kMainPage);
}

TEST_F(GameMenuTest, VideoValuesCycleAndWrap) {
    struct Case {
        int fps;
        int key;
        int expected;
    } rates[] = {{60, keycode::Enter, 30},
                 {60, keycode::Right, 30},
                 {30, keycode::Left, 60},
                 {45, keycode::Right, 46},
                 {45, keycode::Left, 44}};
    for (const Case& c : rates) {
        // The page takes the rate from the game when it opens, so the value has to be set before
        // openPage. Closing first brings the cursor back to 0, from where two presses of Down
        // reach the frame rate.
        game->fps = c.fps;
        menu->onClose();
        openPage(GameMenuPanel::kVideoPage);
        keys({keycode::Down, keycode::Down});
        // Enter steps forward just as Right does, and both wrap: 60 goes to 30, while Left from 30
        // goes to 60.
        EXPECT_TRUE(press(c.key));
        EXPECT_EQ(menu->chosenFrameRate(), c.expected) << c.fps << " key " << c.key;
        EXPECT_EQ(menu->label(GameMenuPanel::kVideoPage, GameMenuPanel::kFrameRate),
                  "FRAMES PER SECOND: " + std::to_string(c.expected));
    }

    struct ModeCase {
        int modes;
        int index;
        int key;
        int expected;
    } modes[] = {{2, 1, keycode::Enter, 0}, {2, 0, keycode::Right, 1}, {3, 0, keycode::Left, 2},
                 {3, 2, keycode::Right, 0}, {1, 0, keycode::Enter, 0}, {1, 0, keycode::Left, 0}};
    for (const ModeCase& c : modes) {
        game->modes = {{1024, 768, 32, true}, {800, 600, 32, false}, {640, 480, 32, false}};
        // The list is cut to the case's length: with three modes Left from 0 gives 2, and with a
        // single one every step returns to 0.
        game->modes.resize(std::size_t(c.modes));
        game->modeIndex = c.index;
        menu->onClose();
        openPage(GameMenuPanel::kVideoPage);
        keys({keycode::Down, keycode::Down, keycode::Down});
        EXPECT_TRUE(press(c.key));
        EXPECT_EQ(menu->chosenModeIndex(), c.expected) << c.modes << " modes, key " << c.key;
    }
}

TEST_F(GameMenuTest, TheResolutionShowsTheChosenMode) {
    struct Case {
        int index;
        const char* label;
    } cases[] = {{0, "RESOLUTION: SCALED MODE"},
                 {1, "RESOLUTION: 800 X 600"},
                 {2, "RESOLUTION: ERROR"},
                 {-1, "RESOLUTION: ERROR"}};
    // The scaled mode is shown by name, not by its size. An index outside the list, past its end
    // or negative, must give a label and not read beyond the modes.
    for (const Case& c : cases) {
        game->modeIndex = c.index;
        menu->onClose();
        openPage(GameMenuPanel::kVideoPage);
        EXPECT_EQ(menu->label(GameMenuPanel::kVideoPage, GameMenuPanel::kResolution), c.label);
    }
}

TEST_F(GameMenuTest, VideoChoicesApplyOnlyWithAcceptChanges) {
    openPage(GameMenuPanel::kVideoPage);
    // Gamma and zoom take effect at once.
    keys({keycode::Right, keycode::Down, keycode::Left});
    EXPECT_EQ(game->calls, (Calls{"gamma 11", "zoom 12"}));
    game->calls.clear();
    // Traced: Down and Right change the rate, Down and Right the resolution, Down and Enter switch
    // full screen on. All three are only remembered by the page, so nothing reaches the game yet.
    keys({keycode::Down, keycode::Right, keycode::Down, keycode::Right, keycode::Down,
          keycode::Enter});
    EXPECT_EQ(menu->label(GameMenuPanel::kVideoPage, GameMenuPanel::kFullScreen),
              "FULLSCREEN MODE: ON");
    EXPECT_TRUE(game->calls.empty());
    // Leaving by ESC drops the three choices; the next opening reads the window's settings again.
    press(keycode::Escape);  // nothing applied
    EXPECT_EQ(menu->page(), GameMenuPanel::kMainPage);
    EXPECT_TRUE(game->calls.empty());

    openPage(GameMenuPanel::kVideoPage);
    EXPECT_FALSE(menu->chosenFullScreen()) << "the page starts from the window's settings";
    // The cursor keeps its place because the page was left, not the whole menu closed; only
    // closing sets it back to 0. So the Enter that follows works on full screen without any Down.
    EXPECT_EQ(menu->entry(), GameMenuPanel::kFullScreen) << "the page's cursor stays";
    press(keycode::Enter);
    EXPECT_TRUE(clickEntry(GameMenuPanel::kAccept));
    // Mode 1, full screen and 60 frames: full screen is the only choice made since the page was
    // reopened, so the rate raised earlier has not survived. Accepting applies all three together
    // and stays on the page.
    EXPECT_EQ(game->calls, Calls{"video 1 full 60"});
    EXPECT_EQ(menu->page(), GameMenuPanel::kVideoPage);
    EXPECT_TRUE(clickEntry(GameMenuPanel::kVideoBack));
    EXPECT_EQ(menu->page(), GameMenuPanel::kMainPage);
}

TEST_F(GameMenuTest, TheWheelMovesTheCursorOfThePage) {
    // Button 4 moves the cursor down and 3 up, going round past the first entry: 0, 1, 0, 5.
    EXPECT_TRUE(menu->onMouseWheel(at(0, 0, 4)));
    EXPECT_EQ(menu->entry(), GameMenuPanel::kSoundOptions);
    EXPECT_TRUE(menu->onMouseWheel(at(0, 0, 3)));
    EXPECT_TRUE(menu->onMouseWheel(at(0, 0, 3)));
    EXPECT_EQ(menu->entry(), GameMenuPanel::kExitGame);
    // A button that is no wheel step is left alone: the cursor stays and there is no fourth sound.
    EXPECT_FALSE(menu->onMouseWheel(at(0, 0, 1)));
    EXPECT_EQ(game->sounds, (std::vector<int>{kMoveSound, kMoveSound, kMoveSound}));
}

TEST_F(GameMenuTest, EntriesStandInTheirRows) {
    const Rect resume = menu->entryRect(GameMenuPanel::kMainPage, GameMenuPanel::kResume);
    EXPECT_EQ(resume.y, 60);
    EXPECT_EQ(resume.height, 45);
    // Centred on 320, the middle of a width of 640; one pixel is allowed for halving an odd width.
    EXPECT_NEAR(resume.x + resume.width / 2, 320, 1);
    const Rect exit = menu->entryRect(GameMenuPanel::kMainPage, GameMenuPanel::kExitGame);
    // Rows are 45 high and start at the panel's y of 60, so entry 5 stands at 285. The track of
    // entry 2 follows the same rule: 60 + 2 * 45 = 150.
    EXPECT_EQ(exit.y, 60 + 45 * 5);
    const Rect global = menu->entryRect(GameMenuPanel::kSoundPage, GameMenuPanel::kGlobal);
    // A slider's row covers the label and its track, not the text alone, so a press on the track
    // falls within the entry too.
    EXPECT_EQ(global.width, Font::textWidth("GLOBAL", 2) + 310);
    const Rect track = GameMenuPanel::sliderRect(2);
    EXPECT_EQ(track.x, 270);
    EXPECT_EQ(track.y, 150);
    EXPECT_EQ(track.width, 287);
    EXPECT_EQ(track.height, 32);
}

using GameMenuVideoTest = ContainerFixture;

TEST_F(GameMenuVideoTest, AppliedVideoOptionsAreWhatTheNextStartReads) {
    startAtTitle();  // modes: 1024x768 desktop, 800x600
    // Mode 1 is 800x600. A true result means the options were applied, and the checks below read
    // them back from the saved settings.
    ASSERT_TRUE(GameMenuPanel::applyVideo(*container, 1, true, 45));
    EXPECT_EQ(window.changes, std::vector<std::string>{"800x600 full"});
    std::int32_t width = 0, height = 0, fps = 0;
    // These start as the opposite of what is expected, so the test passes only if load really
    // writes them.
    bool desktop = true, full = false;
    ASSERT_TRUE(Settings::load(width, height, fps, desktop, full));
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    EXPECT_EQ(fps, 45);
    EXPECT_FALSE(desktop);
    EXPECT_TRUE(full);

    // Only the frame rate changes: the window stays, the file follows.
    ASSERT_TRUE(GameMenuPanel::applyVideo(*container, 1, true, 31));
    // Mode and full screen are as before, so there is still just the one window change; the new
    // rate must reach the settings all the same.
    EXPECT_EQ(window.changes.size(), 1u);
    ASSERT_TRUE(Settings::load(width, height, fps, desktop, full));
    EXPECT_EQ(fps, 31);
}

}  // namespace
