// The real program on the data kit: a warrior whose save holds five free points opens the
// character sheet with C, spends one on strength with its button, and the skill panel (F) puts
// the class's first skill on the right mouse button; the next save holds both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasPoints.h"
#include "SavedHeroRun.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/CharacterRecord.h"

namespace {

using e2e::kHeroFile;

class CharacterPanelRunTest : public e2e::SavedHeroRun {
  protected:
    // The window point of a point of a left-docked panel (its origin 60 pixels down).
    void leftDockPoint(int panelX, int panelY, int& x, int& y) const {
        e2e::canvasToWindow(*display, window, e2e::leftDockOriginX(*display, window) + panelX,
                            60 + panelY, x, y);
    }
    void clickLeftDock(int panelX, int panelY) {
        int x = 0, y = 0;
        leftDockPoint(panelX, panelY, x, y);
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + " click 1");
    }
    // Colours over a cell of the left dock, one point in four.
    std::vector<datakit::Rgb> cellArea(int cx, int cy, int w, int h) const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        for (int py = cy; py < cy + h; py += 2) {
            for (int px = cx; px < cx + w; px += 2) {
                int x = 0, y = 0;
                leftDockPoint(px, py, x, y);
                colours.push_back(shot.at(x, y));
            }
        }
        return colours;
    }
    static int changed(const std::vector<datakit::Rgb>& a, const std::vector<datakit::Rgb>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            n += e2e::nearColour(a[i], b[i]) ? 0 : 1;
        }
        return n;
    }
    CharacterRecord savedRecord() const {
        ByteBuffer save(savelayout::kCharacterFileSize, true);
        if (!save.loadFile(dir.file(kHeroFile))) return {};
        save.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        return CharacterRecord::read(save);
    }
    // The secondary action's record of the quick-slot section: id, type.
    std::pair<int, int> savedSecondary() const {
        ByteBuffer save(savelayout::kCharacterFileSize, true);
        if (!save.loadFile(dir.file(kHeroFile))) return {-1, -1};
        save.setCursor(savelayout::sectionOffset(savelayout::kQuickSlotSection) + 4);
        const int id = save.readInt16();
        const int type = save.readByte();
        return {id, type};
    }
};

TEST_F(CharacterPanelRunTest, AWarriorSpendsAPointOnStrengthAndBindsItsFirstSkill) {
    std::int32_t strength = 0;
    savedWarriorChanged([&](ByteBuffer& file) {
        file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        CharacterRecord record = CharacterRecord::read(file);
        record.freePoints = 5;
        strength = record.strength;
        file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        record.write(file);
        return true;
    });
    if (HasFatalFailure()) return;

    // Cell 13, strength's total with its button, and cell 20, the free points.
    const std::vector<datakit::Rgb> closed = cellArea(0, 0, 320, 352);
    const auto docked = [&] {
        return changed(closed, cellArea(0, 0, 320, 352)) > int(closed.size()) / 4;
    };
    key("c");
    ASSERT_TRUE(e2e::waitUntil(docked, e2e::kScreenShowsMs, "the sheet on the left dock"))
        << "the sheet covers the left dock";
    const std::vector<datakit::Rgb> strengthBefore = cellArea(137, 138, 42, 24);
    const std::vector<datakit::Rgb> pointsBefore = cellArea(91, 250, 42, 24);
    clickLeftDock(137 + 21, 138 + 12);
    EXPECT_TRUE(
        e2e::waitUntil([&] { return changed(strengthBefore, cellArea(137, 138, 42, 24)) > 0; },
                       e2e::kScreenShowsMs, "strength's new total"))
        << "strength's text";
    EXPECT_TRUE(e2e::waitUntil([&] { return changed(pointsBefore, cellArea(91, 250, 42, 24)) > 0; },
                               e2e::kScreenShowsMs, "the free points' new count"))
        << "the free points' text";
    key("c");
    ASSERT_TRUE(e2e::waitUntil([&] { return !docked(); }, e2e::kScreenShowsMs,
                               "the left dock without the sheet"));

    // The skill panel: slot 0, the warrior's first skill, goes to the right button.
    key("f");
    ASSERT_TRUE(e2e::waitUntil(docked, e2e::kScreenShowsMs, "the skill panel on the left dock"));
    clickLeftDock(9 + 20, 29 + 20);
    ASSERT_TRUE(pressFor("f", panelLine(kSkillPanel, false))) << log();

    exitThroughGameMenu();
    const CharacterRecord record = savedRecord();
    EXPECT_EQ(record.strength, strength + 1);
    EXPECT_EQ(record.freePoints, 4);
    const std::pair<int, int> secondary = savedSecondary();
    EXPECT_EQ(secondary.first, 0) << "ITEM REPAIR, skill 0";
    EXPECT_EQ(secondary.second, 0) << "a skill";
}

}  // namespace
