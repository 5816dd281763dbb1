// The real program on the data kit: the text a new player reads first stands out from what it
// is written on. The title shows the game's name; the class page writes the classes a hero can
// take clearly and the others dimmer; in the town the sword's popup, the HUD's tooltips and a
// town person's name label read, and after a kill the HUD's message lines do. Each picture is
// kept in the build's gallery folder and each text measured there: its letters' body against
// the box it stands on at 4.5:1 or better.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CarryRun.h"
#include "Waits.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitPictures.h"
#include "support/KeptPicture.h"
#include "support/TextReading.h"
#include "ui/HeroSelectTables.h"
#include "world/assets/UiArtTable.h"

namespace {

using testsupport::readText;

constexpr int kReadsWithinMs = 10000;
constexpr const char* kSmithStands = "TOWNER: VADUDIRE THE BLACKSMITH stands";
// The HUD's message box and its first row (the HUD stands 80 right and 120 down).
constexpr Rect kHudMessageBox{80 + 170, 120 + 392, 304, 69};
constexpr int kHudMessageRow = 11;
// The CHAR button of the HUD, whose tooltip rises above it.
constexpr int kCharTipX = 203, kCharTipY = 488;

std::string textGalleryFolder() {
    return std::string(KORVANTH_TOOLS_DIR) + "/gallery/text";
}

// The rectangle around every point that differs from `before` (sampled at each point of
// `area`) and now shows colour `now`; empty when none does.
Rect newlyDrawn(const e2e::WindowCapture& shot, const std::vector<datakit::Rgb>& before,
                const Rect& area, const datakit::Rgb& now) {
    int left = area.x + area.width, top = area.y + area.height, right = -1, bottom = -1;
    std::size_t i = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x, ++i) {
            const datakit::Rgb c = shot.at(x, y);
            if (c == before[i] || !e2e::nearColour(c, now)) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The rectangle around every point of `area` that the window shows at least a little darker
// than `before` did (a shade drawn over it), leaving out the points in `skip`; empty when none.
Rect shadedBox(const e2e::WindowCapture& shot, const std::vector<datakit::Rgb>& before,
               const Rect& area, const std::vector<Rect>& skip) {
    int left = area.x + area.width, top = area.y + area.height, right = -1, bottom = -1;
    std::size_t i = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x < area.x + area.width; ++x, ++i) {
            const datakit::Rgb c = shot.at(x, y), b = before[i];
            if (c[0] + c[1] + c[2] + 60 > b[0] + b[1] + b[2]) continue;
            bool skipped = false;
            for (const Rect& r : skip) skipped = skipped || r.contains(x, y);
            if (skipped) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 0, 0};
    return {left, top, right - left + 1, bottom - top + 1};
}

class ReadableTextRunTest : public e2e::CarryRun {
  protected:
    using Check = std::function<std::string(const e2e::WindowCapture&)>;

    // Waits until the window passes the check, then keeps it as name.png in the gallery; a
    // failure (with what the check saw last) when it does not in time.
    void picture(const std::string& name, const Check& check) {
        std::string failure = "no capture";
        e2e::waitUntil(
            [&] {
                e2e::WindowCapture shot(display->get(), window);
                if (!shot.valid()) return false;
                failure = check(shot);
                return failure.empty();
            },
            kReadsWithinMs, name + " to pass its check", [&] { return failure; });
        save(name);
        EXPECT_EQ(failure, "") << name;
    }
    void save(const std::string& name) const {
        e2e::WindowCapture shot(display->get(), window);
        ASSERT_TRUE(testsupport::keepPng(textGalleryFolder(), name, shot.width(), shot.height(),
                                         shot.rgba()))
            << textGalleryFolder();
    }
    std::vector<datakit::Rgb> colours(const Rect& r) const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> list;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) list.push_back(shot.at(x, y));
        return list;
    }
    // Waits until the rectangle shows something other than `old` and then holds still; what it
    // shows then.
    std::vector<datakit::Rgb> settledAfter(const Rect& r, const std::vector<datakit::Rgb>& old) {
        std::vector<datakit::Rgb> now;
        e2e::waitForStill([&] { return colours(r); }, now, kReadsWithinMs,
                          "the rectangle at " + std::to_string(r.x) + "," + std::to_string(r.y),
                          [&](const std::vector<datakit::Rgb>& still) {
                              return int(old.size()) - sameColours(old, still) >
                                     int(old.size()) / 20;
                          });
        return now;
    }
    static std::function<datakit::Rgb(int, int)> reader(const e2e::WindowCapture& shot) {
        return [&shot](int x, int y) { return shot.at(x, y); };
    }
    // A check that a box of colour `box` newly drawn in `area` holds text that reads.
    Check boxReads(const std::string& what, const Rect& area, const datakit::Rgb& box) const {
        std::vector<datakit::Rgb> before = colours(area);
        return [what, area, box, before](const e2e::WindowCapture& shot) -> std::string {
            const Rect r = newlyDrawn(shot, before, area, box);
            if (r.width < 20 || r.height < 8) return what + ": no box";
            return readText(reader(shot), r).fault(what);
        };
    }
};

TEST_F(ReadableTextRunTest, TheTitleShowsTheNameAndTheClassPageDimsTheClassesThatAreLocked) {
    start();
    ASSERT_TRUE(skipIntroToTitle()) << "the title never showed\n" << errors();
    picture("title", [](const e2e::WindowCapture& shot) -> std::string {
        // The name in the title's upper part, and on the logo over its middle.
        const std::string title =
            readText(reader(shot), {e2e::kOriginX + 100, e2e::kOriginY + 40, 440, 120})
                .fault("title");
        if (!title.empty()) return title;
        return readText(reader(shot), {e2e::kOriginX + 56, e2e::kOriginY + 212, 420, 76})
            .fault("logo");
    });
    ASSERT_TRUE(waitForInput("title")) << log();
    key("Return");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, e2e::kMenuPoints, e2e::kScreenShowsMs));
    ASSERT_TRUE(waitForInput("main menu")) << log();
    key("Return");  // SINGLE PLAYER
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, e2e::kMenuPoints, e2e::kScreenShowsMs));
    ASSERT_TRUE(waitForInput("hero selection")) << log();
    key("Return");  // NEW HERO
    picture("class-page", [](const e2e::WindowCapture& shot) -> std::string {
        double dimmest = 1;
        for (int row = 0; row < 6; ++row) {
            const Rect r = heroselect::listRow(row);
            const testsupport::TextReading reading = readText(
                reader(shot), {e2e::kOriginX + r.x, e2e::kOriginY + r.y, r.width, r.height});
            const std::string name = "class row " + std::to_string(row);
            const std::string fault = reading.fault(name);
            if (!fault.empty()) return fault;
            const double light = datakit::relativeLuminance(reading.body);
            if (row < 3) {
                dimmest = std::min(dimmest, light);
            } else if (light >= 0.6 * dimmest) {
                return name + " is not dimmer than the classes that can be chosen";
            }
        }
        return "";
    });
}

TEST_F(ReadableTextRunTest, InTownTheSwordsPopupTheTooltipsAndTheNameLabelsRead) {
    const e2e::Cell arrival = arriveInTown();
    if (HasFatalFailure()) return;

    // The blacksmith's name label, in a black box over the town.
    const e2e::Cell smith = lastCell(kSmithStands);
    ASSERT_GE(smith.x, 0) << log();
    const e2e::Cell at = walkTowards(arrival, smith);
    ASSERT_GE(at.x, 0) << log();
    {
        int x = 0, y = 0;
        windowPoint(at, smith, 24, x, y);
        const Rect view{0, 0, 800, 440};
        const Check label = boxReads("name label", view, {0, 0, 0});
        pressWindow(x, y, 0);
        picture("name-label", label);
    }

    // The sword's popup beside the main hand, on the game's shade.
    moveTo(40, 300);
    {
        const int handX = e2e::kDockX + mainHand().x + mainHand().width / 2;
        const int handY = e2e::kDockY + mainHand().y + mainHand().height / 2;
        const Rect area{handX - 200, std::max(0, handY - 100), 500, 300};
        const std::vector<datakit::Rgb> town = colours(area);
        key("i");
        const std::vector<datakit::Rgb> before = settledAfter(area, town);
        moveTo(handX, handY);
        picture("item-popup", [=](const e2e::WindowCapture& shot) -> std::string {
            const Rect box = shadedBox(shot, before, area, {{handX - 40, handY - 40, 80, 80}});
            if (box.width < 60 || box.height < 30) return "no popup";
            // Its first line, the sword's name.
            return readText(reader(shot), {box.x + 4, box.y + 4, box.width - 8, 18})
                .fault("item popup");
        });
    }
    key("i");
    moveTo(40, 300);

    // The tooltip of the HUD's CHAR button, on the game's shade above it.
    {
        // Near the button only: a town person walking by changes the world further off.
        const Rect area{kCharTipX - 200, 410, 400, 80};
        const std::vector<datakit::Rgb> before = colours(area);
        moveTo(kCharTipX, kCharTipY);
        picture("hud-tooltip", [=](const e2e::WindowCapture& shot) -> std::string {
            const Rect box =
                shadedBox(shot, before, area, {{kCharTipX - 40, kCharTipY - 14, 80, 40}});
            if (box.width < 60 || box.height < 20) return "no tooltip";
            return readText(reader(shot), {box.x + 2, box.y + 2, box.width - 4, 14})
                .fault("HUD tooltip");
        });
    }
    moveTo(40, 300);
}

// A first-level warrior's kill on level 1 writes its experience in the HUD's message lines; the
// pointer on them clears their shade, and they read.
TEST_F(ReadableTextRunTest, AfterAKillTheMessageLinesRead) {
    // A warrior of the first level, who gains experience from a monster there, with life to
    // outlast the fight, on a level 1 with a pack of zombies near the arrival.
    constexpr std::int32_t kVitality = 200;
    choosesTime = true;
    const e2e::Cell hero =
        sturdyHeroOnLevelOne(e2e::kWarrior, kVitality, {}, e2e::kZombiePackSeeds);
    ASSERT_GE(hero.x, 0) << log();
    const e2e::Foe foe = meetMonster(hero);
    ASSERT_FALSE(foe.name.empty()) << log();
    ASSERT_GE(killMonster(foe).x, 0);
    moveTo(kHudMessageBox.x + kHudMessageBox.width / 2,
           kHudMessageBox.y + kHudMessageBox.height / 2);
    picture("message-lines", [](const e2e::WindowCapture& shot) -> std::string {
        int lines = 0;
        for (int row = 0; row < 6; ++row) {
            const Rect r{kHudMessageBox.x + 2, kHudMessageBox.y + 1 + kHudMessageRow * row,
                         kHudMessageBox.width - 12, kHudMessageRow};
            const testsupport::TextReading reading = readText(reader(shot), r);
            if (reading.letterPoints < testsupport::TextReading::kFewestLetterPoints) continue;
            ++lines;
            const std::string fault = reading.fault("message row " + std::to_string(row));
            if (!fault.empty()) return fault;
        }
        return lines > 0 ? "" : "no message line";
    });
}

// The rectangles round the groups of points of `colour` in `area`, each the letters of one text:
// a point within three pixels of a point of a group belongs to it.
std::vector<Rect> colourGroups(const e2e::WindowCapture& shot, const Rect& area,
                               const datakit::Rgb& colour) {
    constexpr int kReach = 3;
    const std::size_t count = std::size_t(area.width * area.height);
    std::vector<char> ofColour(count), seen(count);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            ofColour[std::size_t(y * area.width + x)] =
                e2e::nearColour(shot.at(area.x + x, area.y + y), colour);
    std::vector<Rect> groups;
    for (std::size_t start = 0; start < count; ++start) {
        if (!ofColour[start] || seen[start]) continue;
        int left = area.width, top = area.height, right = -1, bottom = -1;
        std::vector<std::size_t> open = {start};
        seen[start] = 1;
        while (!open.empty()) {
            const int px = int(open.back() % std::size_t(area.width));
            const int py = int(open.back() / std::size_t(area.width));
            open.pop_back();
            left = std::min(left, px), right = std::max(right, px);
            top = std::min(top, py), bottom = std::max(bottom, py);
            for (int y = std::max(0, py - kReach); y <= std::min(area.height - 1, py + kReach); ++y)
                for (int x = std::max(0, px - kReach); x <= std::min(area.width - 1, px + kReach);
                     ++x) {
                    const std::size_t i = std::size_t(y * area.width + x);
                    if (ofColour[i] && !seen[i]) seen[i] = 1, open.push_back(i);
                }
        }
        groups.push_back({area.x + left, area.y + top, right - left + 1, bottom - top + 1});
    }
    return groups;
}

// A monster's blow writes the hero's loss ("-5") over him, rising over the lit floor of level 1
// (and over the walls, the monsters and the hero) in the small font's red: each loss reads in
// each of the first captures that show one, whatever it rises over then; the worst is kept.
TEST_F(ReadableTextRunTest, TheHerosLossRisingOverTheLitFloorReads) {
    constexpr std::int32_t kVitality = 200;
    constexpr int kLossTextColour = 2;  // the small font's colour the hero's losses are written in
    constexpr int kLossCaptures = 12;
    constexpr int kLossesShowWithinMs = 40000;
    choosesTime = true;
    const e2e::Cell hero =
        sturdyHeroOnLevelOne(e2e::kWarrior, kVitality, {}, e2e::kZombiePackSeeds);
    ASSERT_GE(hero.x, 0) << log();
    ASSERT_FALSE(meetMonster(hero).name.empty()) << log();
    // Where a loss rises: from over the hero's head, some 130 pixels up and up to 40 aside.
    int x = 0, y = 0;
    windowPoint(heroCell(), heroCell(), 0, x, y);
    const Rect area{x - 100, std::max(0, y - 180), 200, 200};
    const datakit::Rgb loss = datakit::generalPaletteColour(datakit::textIndex(0, kLossTextColour));
    int captures = 0;
    testsupport::TextReading worst;
    worst.contrast = 21;
    std::vector<std::uint8_t> worstShot;
    int shotWidth = 0, shotHeight = 0;
    const bool shown = e2e::waitUntil(
        [&] {
            e2e::WindowCapture shot(display->get(), window);
            if (!shot.valid()) return false;
            bool any = false;
            for (const Rect& letters : colourGroups(shot, area, loss)) {
                if (letters.width < 3 || letters.height < 5) continue;
                const Rect around{letters.x - 2, letters.y - 2, letters.width + 4,
                                  letters.height + 4};
                const testsupport::TextReading reading = readText(reader(shot), around);
                if (reading.letterPoints < testsupport::TextReading::kFewestLetterPoints) continue;
                any = true;
                std::printf("the hero's loss reads at %.2f:1, letters %s on %s\n", reading.contrast,
                            testsupport::TextReading::describe(reading.body).c_str(),
                            testsupport::TextReading::describe(reading.box).c_str());
                if (reading.contrast < worst.contrast) {
                    worst = reading;
                    worstShot = shot.rgba();
                    shotWidth = shot.width(), shotHeight = shot.height();
                }
            }
            return any && ++captures == kLossCaptures;
        },
        kLossesShowWithinMs,
        "the hero's loss over him in " + std::to_string(kLossCaptures) + " captures");
    ASSERT_TRUE(shown) << captures << " captures showed it\n" << log();
    EXPECT_TRUE(
        testsupport::keepPng(textGalleryFolder(), "hero-loss", shotWidth, shotHeight, worstShot));
    EXPECT_EQ(worst.fault("the hero's loss"), "");
}

}  // namespace
