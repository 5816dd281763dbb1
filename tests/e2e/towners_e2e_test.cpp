// The real program on the data kit: in the town the town people stand and move in their
// frames, a click on the healer walks the hero to him and opens his dialog, TALK and GOSSIP
// scroll his line through the speech box while his voice plays (or, without a sound device,
// for as long as it would have), and LEAVE closes the dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "TownPoints.h"
#include "TownRun.h"
#include "Waits.h"
#include "mkdata/KitPictures.h"
#include "panels/TownerDialog.h"

namespace {

using e2e::Cell;

using e2e::kHealer;

class TownersRunTest : public e2e::TownRun {
  protected:
    // Every town person's cell as the log names it.
    std::vector<Cell> townPeople() const {
        const std::string text = log();
        const std::regex line("TOWNER: [A-Z' -]+ stands at ([0-9]+),([0-9]+)\\.");
        std::vector<Cell> cells;
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it)
            cells.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
        return cells;
    }
    // The colours down the middle of a figure standing on the cell (32 x 64, its feet 12
    // pixels above the cell's centre).
    std::vector<datakit::Rgb> figure(const e2e::WindowCapture& shot, Cell hero, Cell at) const {
        int x = 0, y = 0;
        windowPoint(hero, at, 0, x, y);
        std::vector<datakit::Rgb> colours;
        for (int dy = -36; dy < 12; ++dy)
            for (int dx = -6; dx <= 6; dx += 3) colours.push_back(shot.at(x + dx, y + dy));
        return colours;
    }
    // The colours of the speech box's middle, where the spoken lines pass.
    std::vector<datakit::Rgb> speechBox() const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        for (int y = 60 + 24 + 28; y < 60 + 24 + 303 - 49; y += 2)
            for (int x = 80 + 25 + 30; x < 80 + 25 + 330; x += 2) colours.push_back(shot.at(x, y));
        return colours;
    }
    // In the healer's open dialog, TALK TO DAZIZ, then GOSSIP: his line starts. The dialog
    // shows the talk page as it takes the first Return.
    void gossip() {
        run(e2e::keysInOrder({"Return", "Return"}));
        ASSERT_TRUE(waitForLog("DIALOG: town person 5 speaks line", 1, 5000)) << log();
    }

    // The speech box in the window: its picture ("data\textbox.cel", a fill crossed by grid
    // lines every 32 pixels) and the part of it where the lines of text start.
    static constexpr int kBoxLeft = 80 + 25, kBoxTop = 60 + 24, kBoxHeight = 303;
    static constexpr int kTextLeft = kBoxLeft + 30, kTextRight = kBoxLeft + 280;
    static bool onGridLine(int boxCoordinate) {
        const int m = boxCoordinate % 32;
        return m <= 1 || m == 31;
    }
    // Whether a point shows the picture's fill.
    static bool showsBoxFill(const e2e::WindowCapture& shot, int x, int y) {
        static const int fill = e2e::textBoxFill();
        static const datakit::Rgb town = datakit::townPaletteColour(fill);
        static const datakit::Rgb general = datakit::generalPaletteColour(fill);
        const datakit::Rgb seen = shot.at(x, y);
        return e2e::nearColour(seen, town) || e2e::nearColour(seen, general);
    }
    // Whether the speech page shows: the picture's fill covers most of the text's part.
    static bool speechPageShown(const e2e::WindowCapture& shot) {
        int points = 0, seen = 0;
        for (int y = kBoxTop + 4; y < kBoxTop + kBoxHeight - 4; y += 3) {
            for (int x = kTextLeft; x < kTextRight; x += 3) {
                if (onGridLine(x - kBoxLeft) || onGridLine(y - kBoxTop)) continue;
                ++points;
                seen += showsBoxFill(shot, x, y);
            }
        }
        return seen * 10 >= points * 7;
    }
    // Whether the speech page shows (or, with `shown` false, has gone), within the time a
    // screen takes to show.
    bool waitForSpeechPage(bool shown, const std::string& what) const {
        return e2e::waitUntil(
            [&] { return speechPageShown(e2e::WindowCapture(display->get(), window)) == shown; },
            e2e::kScreenShowsMs, what);
    }
    // The window rows of the text's part where something is written on the picture: points off
    // its grid lines and inside its rim that do not show its fill.
    static std::vector<int> writtenRows(const e2e::WindowCapture& shot) {
        std::vector<int> rows;
        for (int y = kBoxTop + 8; y < kBoxTop + kBoxHeight - 8; ++y) {
            if (onGridLine(y - kBoxTop)) continue;
            int ink = 0;
            for (int x = kTextLeft; x < kTextRight; ++x)
                ink += !onGridLine(x - kBoxLeft) && !showsBoxFill(shot, x, y);
            if (ink >= 3) rows.push_back(y);
        }
        return rows;
    }

    static int differences(const std::vector<datakit::Rgb>& a, const std::vector<datakit::Rgb>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            n += e2e::nearColour(a[i], b[i]) ? 0 : 1;
        return n;
    }
};

TEST_F(TownersRunTest, TheHealerTalksAndSaysGoodbye) {
    const Cell arrival = arriveInTown();
    ASSERT_GE(arrival.x, 0);
    EXPECT_EQ(townPeople().size(), 18u) << log();

    // Along the street to the healer: the people in view there move in their frames, read a
    // second apart; then a click on him.
    const Cell healer = lastCell(kHealer);
    ASSERT_GE(healer.x, 0);
    const Cell at = walkTowards(arrival, healer);
    ASSERT_GE(at.x, 0);
    std::vector<Cell> inView;
    for (const Cell& c : townPeople()) {
        int x = 0, y = 0;
        windowPoint(at, c, 0, x, y);
        if (x > 40 && x < 760 && y > 100 && y < 420) inView.push_back(c);
    }
    ASSERT_FALSE(inView.empty()) << "no town person in view near the healer";
    std::vector<std::vector<datakit::Rgb>> before;
    {
        e2e::WindowCapture shot(display->get(), window);
        for (const Cell& c : inView) before.push_back(figure(shot, at, c));
    }
    // Each one's figure changes as its frames run: every one has moved before long.
    std::vector<bool> moved(inView.size(), false);
    e2e::waitUntil(
        [&] {
            e2e::WindowCapture shot(display->get(), window);
            bool all = true;
            for (std::size_t i = 0; i < inView.size(); ++i) {
                moved[i] = moved[i] || differences(before[i], figure(shot, at, inView[i])) > 0;
                all = all && moved[i];
            }
            return all;
        },
        e2e::kScreenShowsMs, "every town person in view to move");
    for (std::size_t i = 0; i < inView.size(); ++i) {
        EXPECT_TRUE(moved[i]) << "the person at " << inView[i].x << "," << inView[i].y
                              << " stands still";
    }

    clickCell(at, healer, 24);
    ASSERT_TRUE(waitForLog("DIALOG: town person 5 talks.", 1, 15000)) << log();

    // TALK TO DAZIZ, then GOSSIP: the line scrolls up the speech box.
    gossip();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitForSpeechPage(true, "the speech page"));
    const std::vector<datakit::Rgb> early = speechBox();
    EXPECT_TRUE(e2e::waitUntil([&] { return differences(early, speechBox()) > 0; },
                               e2e::kScreenShowsMs, "the spoken line to scroll"))
        << "the spoken line scrolls";

    // The voice ends and the talk page is back; Escape to the main page and a click on its
    // leave option closes the dialog.
    ASSERT_TRUE(waitForLog("DIALOG: town person 5 ends his line.", 1, e2e::kScreenShowsMs))
        << log();
    // The dialog shows the main page as it takes the Escape, before the click that follows.
    key("Escape");
    const DialogLayout l =
        DialogLayout::compute(TownerDialog::kOptionFrameWidth, TownerDialog::kOptionFrameHeight,
                              TownerDialog::kSpeechFrameWidth, TownerDialog::kSpeechFrameHeight);
    click(l.optionRows[7].x + l.optionRows[7].width / 2, l.optionRows[7].y + 9);
    ASSERT_TRUE(waitForLog("DIALOG: town person 5 closes.", 1, 5000)) << log();
    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

// Sets a variable of the environment the program starts in, for the length of a test.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedVariable() {
        if (hadOld_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

// Without a sound device no voice plays, yet the healer's gossip is on screen for as long as
// his voice lasts (the kit's voices, three seconds, read from the voice's file), scrolling up
// the speech box; then the talk page is back.
TEST_F(TownersRunTest, WithoutASoundDeviceTheGossipIsOnScreenForItsVoicesLength) {
    // The sound library finds no output at all, as on a machine without a sound card.
    const ScopedVariable noDevice("ALSOFT_DRIVERS", "nonexistent");
    const Cell arrival = arriveInTown();
    ASSERT_GE(arrival.x, 0);
    const Cell healer = lastCell(kHealer);
    ASSERT_GE(healer.x, 0);
    const Cell at = walkTowards(arrival, healer);
    ASSERT_GE(at.x, 0);
    clickCell(at, healer, 24);
    ASSERT_TRUE(waitForLog("DIALOG: town person 5 talks.", 1, 15000)) << log();
    gossip();
    if (HasFatalFailure()) return;
    const e2e::Clock clock;
    // The line is logged as it starts; the frame that shows it may reach the window a little
    // later on a busy machine.
    ASSERT_TRUE(waitForSpeechPage(true, "the speech page"));

    // From then until the log says the line has ended, every capture shows the speech page
    // with the text on it, and the text moves up: each of three captures shows it higher than
    // the one before. A capture after which the log already says so may show the frame after
    // the end and is not looked at. The voice's three seconds are game time, which never runs
    // ahead of the clock.
    const std::string ended = "DIALOG: town person 5 ends his line.";
    int above = kBoxTop + kBoxHeight, higher = 0;
    std::string fault;
    e2e::waitUntil(
        [&] {
            const e2e::WindowCapture shot(display->get(), window);
            if (e2e::countOf(log(), ended) > 0) return true;
            if (!speechPageShown(shot)) fault = "no speech page";
            const std::vector<int> rows = writtenRows(shot);
            if (rows.empty()) fault = "no text on the speech page";
            if (!fault.empty()) {
                fault += " at " + std::to_string(clock.ms()) + " ms";
                return true;
            }
            if (rows.front() < above) ++higher;
            above = rows.front();
            return false;
        },
        e2e::kScreenShowsMs, "the line to end");
    EXPECT_EQ(fault, "") << log();
    EXPECT_GE(higher, 3) << "the text moves up while the line lasts";
    EXPECT_GE(e2e::countOf(log(), ended), 1) << log();
    EXPECT_GE(clock.ms(), 2000) << "the line lasts as long as its voice, three seconds";
    EXPECT_TRUE(waitForSpeechPage(false, "the talk page back"))
        << "the talk page comes back when the voice's time is over";
    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
