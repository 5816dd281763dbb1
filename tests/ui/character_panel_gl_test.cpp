// What the character sheet writes when it is drawn in its dock: every text of the page centred
// in its cell, five pixels above the cell's middle, the name and the hero's values among them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundSet.h"
#include "gfx/RenderContext.h"
#include "hero/CharacterStats.h"
#include "hero/Player.h"
#include "panels/GamePanels.h"
#include "support/GfxArchive.h"
#include "support/GlWindow.h"
#include "ui/CharacterPanel.h"
#include "ui/PanelDoubles.h"
#include "ui/PanelIds.h"
#include "ui/RecordingFont.h"

namespace {

using S = CharacterStats;
using testsupport::RecordingFont;

// Draws a real character sheet into a GL window with a recording font in place of the real one, so
// the test can compare texts and positions instead of pixels.
class CharacterPanelGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(800, 600);
        archive_ = std::make_unique<testsupport::GfxArchive>(std::vector<encoders::ArchiveEntry>{});
        town_ = testsupport::GfxArchive::townPalette();
        context_ = std::make_unique<RenderContext>(town_.get());
        auto font = std::make_unique<RecordingFont>();
        // The plain pointer is taken before the move below, which leaves font empty.
        log_ = font.get();
        context_->setFont(std::move(font));
        Player::instance().stats.initForClass(0, "ARAN");
        // The maker is set before the toggle so that the manager has a way to make the sheet, and
        // the cast below relies on it making a CharacterPanel for this id.
        panels_.setPanelMaker(makeGamePanel);
        panels_.togglePanel(kCharacterPanel);
        sheet_ = static_cast<CharacterPanel*>(panels_.panel(kCharacterPanel));
    }

    // Text and both coordinates must match exactly, so the same text in another cell does not
    // count. The result points into calls and is lost once that list is cleared or grows.
    const RecordingFont::Call* drawn(const std::string& text, int x, int y) const {
        for (const RecordingFont::Call& c : log_->calls) {
            if (c.text == text && c.x == x && c.y == y) return &c;
        }
        return nullptr;
    }

    // Members are destroyed in reverse order, so the context, which was given a plain pointer to
    // the palette, goes before town_.
    std::unique_ptr<testsupport::GfxArchive> archive_;
    std::unique_ptr<Palette> town_;
    std::unique_ptr<RenderContext> context_;
    RecordingFont* log_ = nullptr;
    paneltest::Panels panels_;
    CharacterPanel* sheet_ = nullptr;
};

TEST_F(CharacterPanelGlTest, EveryTextOfThePageIsWrittenCentredInItsCell) {
    S& stats = Player::instance().stats;
    stats.base[S::Level].value = 7;
    stats.base[S::FreePoints].value = 5;
    ASSERT_NE(sheet_, nullptr);
    const std::int32_t ox = sheet_->originX(), oy = sheet_->originY();
    for (std::int32_t page = 0; page < CharacterPanel::kPageCount; ++page) {
        // Cleared for each page, so a text left over from the page before cannot satisfy this one.
        log_->calls.clear();
        const std::int32_t tab = CharacterPanel::kFirstTabCell + page;
        MouseEvent press;
        // The press is given in cell coordinates without the sheet's origin, while drawn texts are
        // looked up with the origin added.
        press.x = CharacterPanel::cell(tab).x + 5;
        press.y = CharacterPanel::cell(tab).y + 5;
        sheet_->onMouseDown(press);
        sheet_->onMouseUp();
        sheet_->render(context_.get());
        for (const CharacterPanel::CellText& t : sheet_->pageTexts(page)) {
            const CharacterPanel::Cell& c = CharacterPanel::cell(t.cell);
            // For a cell centred at 100,40 the text is expected at ox + 100, oy + 35.
            EXPECT_NE(drawn(t.text.text, ox + c.centreX, oy + c.centreY - 5), nullptr)
                << "page " << page << " cell " << t.cell << " \"" << t.text.text << "\"";
        }
    }
    // The loop ends on the last tab, so cell 1 is pressed before the sheet is drawn again.
    log_->calls.clear();
    sheet_->onMouseDown(
        {0, false, false, false, CharacterPanel::cell(1).x + 5, CharacterPanel::cell(1).y + 5});
    sheet_->render(context_.get());
    const CharacterPanel::Cell& level = CharacterPanel::cell(7);
    // The loop compares the drawing with the sheet's own pageTexts; these literals tie it to the
    // values set at the start.
    EXPECT_NE(drawn("7", ox + level.centreX, oy + level.centreY - 5), nullptr);
    const CharacterPanel::Cell& points = CharacterPanel::cell(20);
    EXPECT_NE(drawn("5", ox + points.centreX, oy + points.centreY - 5), nullptr);
    const CharacterPanel::Cell& name = CharacterPanel::cell(CharacterPanel::kNameCell);
    EXPECT_NE(drawn("ARAN", ox + name.centreX, oy + name.centreY - 5), nullptr);
}

}  // namespace
