// The real program on the data kit: in the town the town people stand and move in their
// frames, a click on the healer walks the hero to him and opens his dialog, TALK and GOSSIP
// scroll his line through the speech box while his voice plays, and LEAVE closes the dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "TownRun.h"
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
    e2e::pause(1000);
    {
        e2e::WindowCapture shot(display->get(), window);
        for (std::size_t i = 0; i < inView.size(); ++i) {
            EXPECT_GT(differences(before[i], figure(shot, at, inView[i])), 0)
                << "the person at " << inView[i].x << "," << inView[i].y << " stands still";
        }
    }

    clickCell(at, healer, 24);
    ASSERT_TRUE(waitForLog("DIALOG: town person 5 talks.", 1, 15000)) << log();
    e2e::pause(500);

    // TALK TO DAZIZ, then GOSSIP: the line scrolls up the speech box.
    key("Return");
    e2e::pause(300);
    key("Return");
    ASSERT_TRUE(waitForLog("DIALOG: town person 5 speaks line", 1, 5000)) << log();
    e2e::pause(600);
    const std::vector<datakit::Rgb> early = speechBox();
    e2e::pause(1000);
    const std::vector<datakit::Rgb> later = speechBox();
    EXPECT_GT(differences(early, later), 0) << "the spoken line scrolls";

    // The voice ends and the talk page is back; Escape to the main page and a click on its
    // leave option closes the dialog.
    e2e::pause(3000);
    key("Escape");
    e2e::pause(300);
    const DialogLayout l =
        DialogLayout::compute(TownerDialog::kOptionFrameWidth, TownerDialog::kOptionFrameHeight,
                              TownerDialog::kSpeechFrameWidth, TownerDialog::kSpeechFrameHeight);
    click(l.optionRows[7].x + l.optionRows[7].width / 2, l.optionRows[7].y + 9);
    ASSERT_TRUE(waitForLog("DIALOG: town person 5 closes.", 1, 5000)) << log();
    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
