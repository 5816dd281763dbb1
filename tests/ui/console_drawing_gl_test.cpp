// Where the console writes its lines and its entry: each row over a black shadow, a slot of 42
// pixels per line from the top, long lines wrapped at 640 pixels, the entry upper-cased in its
// box above the HUD's chat area.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/PaletteFile.h"
#include "encoders/PaletteFiles.h"
#include "gfx/Font.h"
#include "gfx/FontTables.h"
#include "gfx/RenderContext.h"
#include "support/GfxArchive.h"
#include "support/GlWindow.h"
#include "ui/Console.h"
#include "ui/RecordingFont.h"

namespace {

using testsupport::RecordingFont;

class ConsoleDrawingGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(800, 600);
        archive_ = std::make_unique<testsupport::GfxArchive>(std::vector<encoders::ArchiveEntry>{});
        town_ = testsupport::GfxArchive::townPalette();
        context_ = std::make_unique<RenderContext>(town_.get());
        auto font = std::make_unique<RecordingFont>();
        log_ = font.get();
        context_->setFont(std::move(font));
    }

    std::unique_ptr<testsupport::GfxArchive> archive_;
    std::unique_ptr<Palette> town_;
    std::unique_ptr<RenderContext> context_;
    RecordingFont* log_ = nullptr;
    Console console_{std::make_unique<ConsoleGame>()};
};

TEST_F(ConsoleDrawingGlTest, LinesStandInSlotsOverTheirShadows) {
    ConsoleLine empty;
    empty.text = "";
    console_.addLine(Console::kFromPlayerCommand, empty);
    ConsoleLine reply;
    reply.text = "OK";
    console_.addLine(Console::kFromDebugCommand, reply);
    std::string longText;
    while (Font::textWidth(longText, fonts::kSmall) < 700) longText += "WORD ";
    ConsoleLine chat;
    chat.text = longText;
    console_.addLine(Console::kFromPlayerCommand, chat);

    console_.drawLines(*context_);
    // The rows of the wrap keep its trailing blanks; only rows with ink are looked at here.
    std::vector<RecordingFont::Call> shadows, rows;
    for (const RecordingFont::Call& call : log_->calls) {
        if (call.text.find_first_not_of(' ') == std::string::npos) continue;
        (call.x == 14 ? shadows : rows).push_back(call);
        EXPECT_LE(Font::textWidth(call.text, fonts::kSmall), 640) << call.text;
    }
    // The empty line keeps slot 0; "SYS: OK" fills slot 1 in colour 2 over a black shadow.
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(shadows.size(), 3u);
    EXPECT_EQ(rows[0].text, "SYS: OK ");
    EXPECT_EQ(rows[0].y, 32 + 42);
    EXPECT_EQ(rows[0].variant, 2);
    EXPECT_EQ(shadows[0].text, "SYS: OK ");
    EXPECT_EQ(shadows[0].y, 32 + 42 + 2);
    EXPECT_EQ(shadows[0].variant, 0);
    // The long line wraps into rows 14 pixels apart in slot 2.
    EXPECT_EQ(rows[1].y, 32 + 84);
    EXPECT_EQ(rows[2].y, 32 + 84 + 14);
    EXPECT_EQ(rows[2].variant, 4);
    EXPECT_EQ(rows[1].text + rows[2].text, longText);
}

TEST_F(ConsoleDrawingGlTest, TheEntryIsWrittenUpperCasedInItsBox) {
    console_.setEntryOrigin(80, 120);
    console_.setInput("hello");
    console_.drawEntry(*context_);
    ASSERT_GE(log_->calls.size(), 2u);
    EXPECT_EQ(log_->calls[0].text, "HELLO ");
    EXPECT_EQ(log_->calls[0].x, 80 + 155 - 2);
    EXPECT_EQ(log_->calls[0].y, 120 + 310 + 2);
    EXPECT_EQ(log_->calls[1].x, 80 + 155);
    EXPECT_EQ(log_->calls[1].y, 120 + 310);

    log_->calls.clear();
    console_.setInput("");
    console_.drawEntry(*context_);
    EXPECT_TRUE(log_->calls.empty());
}

TEST_F(ConsoleDrawingGlTest, TheTextCursorBlinksAfterTheLastLetterOrAtTheCorner) {
    console_.setEntryOrigin(80, 120);
    int x = 0, y = 0;
    console_.entryCursorPoint(x, y);
    EXPECT_EQ(x, 80 + 155);
    EXPECT_EQ(y, 120 + 310) << "the corner while nothing is typed";
    // After the last row with letters, whatever blank rows the wrap leaves behind it.
    const auto lastInked = [&](std::size_t& index) {
        const std::vector<std::string> rows = console_.entryRows();
        index = rows.size();
        while (index > 0 && rows[index - 1].find_first_not_of(' ') == std::string::npos) --index;
        return index > 0 ? rows[index - 1] : std::string();
    };
    console_.setInput("hi");
    std::size_t row = 0;
    std::string last = lastInked(row);
    ASSERT_EQ(row, 1u);
    EXPECT_EQ(last.substr(0, 2), "HI");
    console_.entryCursorPoint(x, y);
    EXPECT_EQ(x, 80 + 155 + Font::textWidth(last, fonts::kSmall));
    EXPECT_EQ(y, 120 + 310);
    std::string longLine;
    while (Font::textWidth(longLine, fonts::kSmall) < 400) longLine += "WORD ";
    console_.setInput(longLine + "END");
    last = lastInked(row);
    ASSERT_GE(row, 2u);
    console_.entryCursorPoint(x, y);
    EXPECT_EQ(y, 120 + 310 + 14 * static_cast<int>(row - 1)) << "on the last row with letters";
    EXPECT_EQ(x, 80 + 155 + Font::textWidth(last, fonts::kSmall));
}

}  // namespace
