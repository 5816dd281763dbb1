// What the menu screens write through the rendering context's fonts: the main menu's labels in
// the big font with the disabled one dimmed, the title lines, and the credits lines cut at the
// edges of their box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/base/PaletteFile.h"
#include "encoders/PaletteFiles.h"
#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "support/GfxArchive.h"
#include "support/GlWindow.h"
#include "ui/MenuScreens.h"
#include "ui/SwitcherDouble.h"
#include "world/assets/ResourceManager.h"
#include "world/assets/UiArtCache.h"

namespace {

// Records every line asked of the fonts with the clip set for it; the clip holds for one line.
class RecordingFont : public TextPainter {
  public:
    struct Call {
        std::string text;
        int x, y, variant, font;
        bool centred;
        int cutTop, cutBottom;
    };
    void drawText(const std::string& text, int x, int y, int variant, int font,
                  bool centred) override {
        calls.push_back({text, x, y, variant, font, centred, top_, bottom_});
        top_ = bottom_ = 0;
    }
    void setVerticalClip(int, int top, int bottom) override {
        top_ = top;
        bottom_ = bottom;
    }
    const Call* find(const std::string& text) const {
        for (const Call& c : calls) {
            if (c.text == text) return &c;
        }
        return nullptr;
    }
    std::vector<Call> calls;

  private:
    int top_ = 0;
    int bottom_ = 0;
};

class MenuTextGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(800, 600);
        archive_ = std::make_unique<testsupport::GfxArchive>(std::vector<encoders::ArchiveEntry>{});
        FileData townFile;
        std::vector<std::uint8_t> bytes =
            encoders::encodePal(testsupport::GfxArchive::townPaletteBytes());
        townFile.size = static_cast<std::int32_t>(bytes.size());
        townFile.data.reset(new std::uint8_t[bytes.size()]);
        std::copy(bytes.begin(), bytes.end(), townFile.data.get());
        town_ = paletteFromFile(townFile);
        context_ = std::make_unique<RenderContext>(town_.get());
        auto font = std::make_unique<RecordingFont>();
        font_ = font.get();
        context_->setFont(std::move(font));
        // The screens' pictures are left out: only their text is looked at.
        ResourceManager::instance().setUiArtCache(std::make_unique<UiArtCache>(
            [](const std::string&, bool) { return std::unique_ptr<Image>(); }));
    }
    void TearDown() override {
        context_.reset();
        ResourceManager::destroyInstance();
        archive_.reset();
    }

    std::unique_ptr<testsupport::GfxArchive> archive_;
    std::unique_ptr<Palette> town_;
    std::unique_ptr<RenderContext> context_;
    RecordingFont* font_ = nullptr;
};

TEST_F(MenuTextGlTest, MainMenuLabelsAreBigAndCentredWithTheDisabledOneDimmed) {
    SwitcherDouble menus;
    MainMenuScreen menu(80, 60, menus);
    menu.onEnter();
    menu.render(context_.get());
    struct Row {
        const char* label;
        int y;
        int variant;
    } rows[] = {{"SINGLE PLAYER", 170, 0},
                {"MULTI PLAYER", 215, 5},
                {"SHOW INTRO", 260, 0},
                {"SHOW CREDITS", 305, 0},
                {"EXIT GAME", 350, 0}};
    for (const Row& row : rows) {
        const RecordingFont::Call* call = font_->find(row.label);
        ASSERT_NE(call, nullptr) << row.label;
        EXPECT_EQ(call->font, 2) << row.label;
        EXPECT_EQ(call->variant, row.variant) << row.label;
        EXPECT_TRUE(call->centred);
        EXPECT_EQ(call->x, 80 + 320);
        EXPECT_EQ(call->y, 60 + row.y);
    }
    const RecordingFont::Call* title = font_->find("KORVANTH SINGLE PLAYER BETA : V 1.00 - DEMO");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font, 0);
    EXPECT_EQ(title->variant, 4);
    EXPECT_FALSE(title->centred);
    EXPECT_EQ(title->x, 20) << "a canvas position, not moved by the origin";
    EXPECT_EQ(title->y, 570);
}

TEST_F(MenuTextGlTest, TitleWritesItsCreditLineOnTheCanvas) {
    SwitcherDouble menus;
    TitleScreen title(80, 60, menus);
    title.onEnter();
    title.render(context_.get());
    const RecordingFont::Call* line = font_->find("LIBSMACKER");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->font, 0);
    EXPECT_EQ(line->variant, 0);
    EXPECT_TRUE(line->centred);
    EXPECT_EQ(line->x, 80 + 320);
    EXPECT_EQ(line->y, 524);
}

TEST_F(MenuTextGlTest, CreditsLinesAreCutAtTheBoxEdgesOneLineAtATime) {
    SwitcherDouble menus;
    CreditsScreen credits(80, 60, menus);
    credits.onEnter();
    // The first line near the box's top (canvas 120), so that lines stand cut at both edges.
    credits.update(17800);
    credits.render(context_.get());

    const RecordingFont::Call* heading =
        font_->find("KORVANTH MOD SINGLE PLAYER BETA V 1.00 - DEMO");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->font, 1);
    EXPECT_EQ(heading->x, 80 + 320);
    EXPECT_EQ(heading->y, 60 + 20);

    const int top = 120, bottom = 520;
    int cutAtTop = 0, cutAtBottom = 0, whole = 0;
    for (const RecordingFont::Call& c : font_->calls) {
        if (&c == heading) continue;
        SCOPED_TRACE(c.text + " at " + std::to_string(c.y));
        EXPECT_EQ(c.font, 0);
        EXPECT_EQ(c.variant, 0);
        EXPECT_EQ(c.x, 80 + 320);
        if (c.cutTop > 0) {
            ++cutAtTop;
            EXPECT_TRUE(top + 14 < c.y && c.y < top + 28);
            EXPECT_EQ(c.cutTop, top + 26 - c.y);
            EXPECT_EQ(c.cutBottom, 0);
        } else if (c.cutBottom > 0) {
            ++cutAtBottom;
            EXPECT_TRUE(bottom - 50 < c.y && c.y < bottom - 36);
            EXPECT_EQ(c.cutBottom, c.y - bottom + 48);
        } else {
            ++whole;
            EXPECT_TRUE(top + 26 <= c.y && c.y <= bottom - 48);
        }
    }
    EXPECT_EQ(cutAtTop, 1);
    EXPECT_EQ(cutAtBottom, 1);
    EXPECT_GT(whole, 5);  // empty lines draw nothing
}

}  // namespace
