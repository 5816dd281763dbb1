// The real program on the data kit: a new sorceror opens the spell book with B, which covers
// the right dock with the book, clicks the fire bolt it starts with, which becomes its
// secondary action, closes the book with B, and the hero's next save holds the binding.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CanvasPoints.h"
#include "HudPoints.h"
#include "MenuRun.h"
#include "Waits.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/AbilityIds.h"

namespace {

using e2e::kHeroFile;
using e2e::kLoadingComplete;
using spellid::kFireBolt;

class SpellBookRunTest : public e2e::MenuRun {
  protected:
    // On the hero list: NEW HERO, two down to SORCEROR, a name, into the town.
    void newSorcerorIntoTown() {
        toHeroList();
        if (HasFatalFailure()) return;
        // The hero selection takes its keys in order, each page shown as the key before it is
        // taken: NEW HERO, two down to SORCEROR, the name, ENTER.
        run(e2e::keysInOrder({"Return", "Down", "Down", "Return"}));
        run("xdotool type --delay 120 ida");
        key("Return");
        ASSERT_TRUE(
            e2e::waitForText(dir.file("log.txt"), kLoadingComplete, pid, e2e::kLevelLoadsMs))
            << "no town\n"
            << log() << errors();
        ASSERT_TRUE(e2e::waitForHudShown(*display, window, e2e::kScreenShowsMs))
            << "the town under the HUD";
        key("Escape");  // a new hero's help ends
    }

    // Waits until the book's area shows more than `points` points changed from `before`
    // (the town, to see it open; the open book, to see it closed).
    bool waitForChange(const std::vector<datakit::Rgb>& before, int points,
                       const std::string& what) {
        int seen = 0;
        return e2e::waitUntil([&] { return (seen = changed(before, bookArea())) > points; },
                              e2e::kScreenShowsMs, what,
                              [&] { return std::to_string(seen) + " points changed last"; });
    }

    void toWindow(int canvasX, int canvasY, int& x, int& y) const {
        e2e::canvasToWindow(*display, window, canvasX, canvasY, x, y);
    }
    int dockOriginX() const { return e2e::dockOriginX(*display, window); }

    // The colours of points over the book's picture in the right dock, clear of its grid.
    std::vector<datakit::Rgb> bookArea() const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        for (int cy = 60 + 4; cy < 60 + 320; cy += 32) {
            for (int cx = 16; cx < 320; cx += 32) {
                int x = 0, y = 0;
                toWindow(dockOriginX() + 320 + cx, cy, x, y);
                colours.push_back(shot.at(x, y));
            }
        }
        return colours;
    }

    // The share of the points in the most common colour.
    static double commonShare(const std::vector<datakit::Rgb>& colours) {
        std::map<datakit::Rgb, int> counts;
        int most = 0;
        for (const datakit::Rgb& c : colours) most = std::max(most, ++counts[c]);
        return colours.empty() ? 0 : double(most) / colours.size();
    }
    // Waits until the hero's file holds the spell in its secondary quick slot: the records
    // of the quick-slot section are the primary action, then the secondary one (id, type,
    // side).
    bool savedSecondary(int spellId, int timeoutMs) const {
        return e2e::waitUntil(
            [&] {
                ByteBuffer save(savelayout::kCharacterFileSize, true);
                if (!save.loadFile(dir.file(kHeroFile))) return false;
                save.setCursor(savelayout::sectionOffset(savelayout::kQuickSlotSection) + 4);
                const int id = save.readInt16();
                const int type = save.readByte();
                const int side = save.readByte();
                return id == spellId && type == 1 && side == 1;
            },
            timeoutMs, "the saved secondary action to be spell " + std::to_string(spellId));
    }
    static int changed(const std::vector<datakit::Rgb>& a, const std::vector<datakit::Rgb>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            n += e2e::nearColour(a[i], b[i]) ? 0 : 1;
        }
        return n;
    }
};

TEST_F(SpellBookRunTest, ANewSorcerorOpensTheBookBindsItsFireBoltAndTheNextSaveKeepsIt) {
    newSorcerorIntoTown();
    if (HasFatalFailure()) return;
    const std::vector<datakit::Rgb> town = bookArea();

    key("b");
    EXPECT_TRUE(waitForChange(town, int(town.size()) / 2, "the book to open"))
        << "the book covers the right dock";
    const std::vector<datakit::Rgb> open = bookArea();
    EXPECT_GT(commonShare(open), 0.6) << "the book's picture fills the dock";

    // Page 0, slot 1: the fire bolt every sorceror starts with.
    int cx = 0, cy = 0, x = 0, y = 0;
    e2e::spellSlotPoint(*display, window, kFireBolt, cx, cy);
    toWindow(cx, cy, x, y);
    run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
        std::to_string(y) + " click 1");
    key("b");  // taken after the click, which binds the spell as the book takes it
    EXPECT_TRUE(waitForChange(open, int(open.size()) / 2, "the book to close"))
        << "the book closed again";

    // The next save holds the binding: the hero saves itself every 30 seconds in play.
    EXPECT_TRUE(savedSecondary(kFireBolt, 40000)) << log();
    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
