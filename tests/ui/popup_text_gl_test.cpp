// What the popups and the panels' helpers write through the fonts: the help's title, lines and
// footer where its box is drawn, a message's lines in its colour, the tooltip's lines, the
// quantity dialog's question, and the cooldown box's hotkey and time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/PaletteFile.h"
#include "encoders/PaletteFiles.h"
#include "gfx/Font.h"
#include "gfx/RenderContext.h"
#include "panels/QuantityDialog.h"
#include "ports/GameOptions.h"
#include "render/base/ScreenOffsets.h"
#include "support/GfxArchive.h"
#include "support/GlWindow.h"
#include "ui/HelpPanel.h"
#include "ui/MessagePanel.h"
#include "ui/Panel.h"
#include "ui/PanelPopups.h"
#include "ui/RecordingFont.h"

namespace {

using testsupport::RecordingFont;

// The fixture hands its context a recording font, so each test renders a popup and then looks up
// by text what was written, and where.
class PopupTextGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(800, 600);
        ScreenOffsets::setUp(800, 600, 800, 600);
        // The message box's place is kept in the global options and outlives a panel, so it is
        // cleared here and in TearDown. A place left by another test would move the box off the
        // canvas's middle.
        GameOptions::instance().messageBoxX = GameOptions::kMessageBoxNotPlaced;
        GameOptions::instance().messageBoxY = GameOptions::kMessageBoxNotPlaced;
        archive_ = std::make_unique<testsupport::GfxArchive>(std::vector<encoders::ArchiveEntry>{});
        town_ = testsupport::GfxArchive::townPalette();
        context_ = std::make_unique<RenderContext>(town_.get());
        auto font = std::make_unique<RecordingFont>();
        // The raw pointer is taken before the move empties font. The context owns the font from
        // then on, so font_ must not be used after context_ is reset.
        font_ = font.get();
        context_->setFont(std::move(font));
    }
    void TearDown() override {
        // The context goes first, because it was built on a plain pointer to town_'s palette,
        // which is still alive here.
        context_.reset();
        archive_.reset();
        GameOptions::instance().messageBoxX = GameOptions::kMessageBoxNotPlaced;
        GameOptions::instance().messageBoxY = GameOptions::kMessageBoxNotPlaced;
        Tooltip::global().clear();
        ScreenOffsets::release();
    }
    void expectCall(const std::string& text, int x, int y, int variant, bool centred) {
        const RecordingFont::Call* call = font_->find(text);
        // A failed ASSERT leaves only this helper, so the test goes on to its next expected call.
        // The text is streamed to tell which one failed.
        ASSERT_NE(call, nullptr) << text;
        EXPECT_EQ(call->x, x) << text;
        EXPECT_EQ(call->y, y) << text;
        EXPECT_EQ(call->variant, variant) << text;
        EXPECT_EQ(call->font, 0) << text;
        EXPECT_EQ(call->centred, centred) << text;
    }

    std::unique_ptr<testsupport::GfxArchive> archive_;
    std::unique_ptr<Palette> town_;
    std::unique_ptr<RenderContext> context_;
    RecordingFont* font_ = nullptr;
};

TEST_F(PopupTextGlTest, TheHelpWritesFifteenLinesUnderItsTitleInTheirColours) {
    // The box (no picture: 460 x 300) is drawn from (170, 82).
    HelpPanel help(80, 60);
    help.render(context_.get());
    // Offsets run from the drawn corner (170, 82): the title is 28 rows down, the lines start 12
    // columns in and 68 rows down, and they stand 13 rows apart.
    expectCall("ZARVEK HELP", 400, 110, 4, true);
    expectCall("PRESS ESC TO END OR ARROW KEYS TO SCROLL", 400, 362, 4, true);
    expectCall("KEYBOARD SHORTCUTS", 182, 150, 2, false);
    expectCall("ESC:   DISPLAY MAIN MENU", 182, 163, 0, false);
    expectCall("X", 172, 84, 4, false);
    // Fifteen lines, plus the title, the footer and the close mark.
    EXPECT_EQ(font_->calls.size(), 15u + 3u);

    // Button 4 scrolls down one line a notch. With 92 lines and 15 on a page, 77 notches reach the
    // last page.
    for (int i = 0; i < 77; ++i) help.onMouseWheel(MouseEvent{4, false, false, false, 0, 0});
    // The panel takes x relative to its origin at 80 but y as on the screen, so only x is shifted:
    // 172 - 80 = 92.
    MouseEvent overClose{0, false, false, false, 172 - 80, 84};
    help.onMouseMove(overClose);
    // Without this the first render's X, written in variant 4, would still be among the calls when
    // the hovered one is looked up.
    font_->calls.clear();
    help.render(context_.get());
    // The last line, number 91, is the page's fifteenth, so it lies 14 steps down: 150 + 182 =
    // 332.
    expectCall("RAISE THE SPELL'S LEVEL.", 182, 150 + 13 * 14, 0, false);
    expectCall("X", 172, 84, 2, false);
}

TEST_F(PopupTextGlTest, AMessageWritesItsLinesCentredInItsColour) {
    MessagePanel message(80, 60, "you do not have enough gold", 2500, 2);
    message.render(context_.get());
    const Rect& box = message.box();
    // The box is stored 60 rows above where it is drawn. One line makes it 48 high around row 172,
    // so box.y is 148 and the text lands on row 226.
    expectCall("YOU DO NOT HAVE ENOUGH GOLD", 400, box.y + 60 + 18, 2, true);
    expectCall("X", box.x + 2, box.y + 62, 4, false);
}

TEST_F(PopupTextGlTest, TheTooltipWritesItsLinesInItsBox) {
    Tooltip& tooltip = Tooltip::global();
    tooltip.clear();
    tooltip.addLine("CLOSE PANEL");
    tooltip.addLine("HOT KEY : 'ESC'");
    tooltip.setAnchor(Rect{165, 414, 72, 21});
    tooltip.draw(context_.get());
    // Two lines make a box 37 rows high: too low to open below the button, it opens above.
    const std::int32_t width = Font::markupTextWidth("HOT KEY : 'ESC'", 0) + 12;
    // The expected place comes from placePopup itself, so the row is also checked against a worked
    // number: 414 - 37 - 2 = 375, a gap of two rows above the button.
    const PopupPlace place = placePopup(width, 37, tooltip.anchor(), 800);
    EXPECT_EQ(place.box.y, 414 - 37 - 2);
    // The tooltip centres each line itself by taking off half its width, so the font is called
    // with centred false.
    expectCall("CLOSE PANEL", place.centreX - Font::textWidth("CLOSE PANEL", 0) / 2,
               place.box.y + 5, 0, false);
    expectCall("HOT KEY : 'ESC'", place.centreX - Font::textWidth("HOT KEY : 'ESC'", 0) / 2,
               place.box.y + 21, 0, false);
}

TEST_F(PopupTextGlTest, TheQuantityDialogAsksAndShowsTheDigits) {
    QuantityDialog& dialog = QuantityDialog::instance();
    dialog.open(0, 0, nullptr, 400, 60);
    KeyEvent digit;
    digit.key = '4';
    dialog.onKeyDown(digit);  // no stack here: refused
    dialog.render(context_.get());
    expectCall("HOW MANY DO YOU", 400, 220, 4, true);
    expectCall("WANT TO REMOVE?", 400, 236, 4, true);
    expectCall("", 400, 252, 0, true);
    // The dialog is one shared instance, so it is closed here rather than left open for a later
    // test.
    dialog.close();
}

TEST_F(PopupTextGlTest, TheCooldownBoxLabelsItsHotkeyAndTheTimeLeft) {
    Panel::drawCooldown(context_.get(), 1003, 47, 12400, 100, 200);
    // Key code 1003 is labelled F3, and 12400 milliseconds are written as seconds with one
    // decimal.
    expectCall("F3", 133, 202, 2, false);
    expectCall("12.4", 102, 202, 2, false);
    font_->calls.clear();
    // With neither a hotkey nor time left, nothing is written at all.
    Panel::drawCooldown(context_.get(), 0, 47, 0, 100, 200);
    EXPECT_TRUE(font_->calls.empty());
}

}  // namespace
