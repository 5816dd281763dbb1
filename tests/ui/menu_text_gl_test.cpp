// What the menu screens write through the rendering context's fonts: every exact text of the
// title, main menu, credits and hero selection screens page by page, the main menu's labels in
// the big font with the disabled one dimmed, the title lines, and the credits lines cut at the
// edges of their box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/PaletteFile.h"
#include "encoders/PaletteFiles.h"
#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "support/GfxArchive.h"
#include "support/GlWindow.h"
#include "ui/HeroSelectScreen.h"
#include "ui/HeroSelectDoubles.h"
#include "ui/MenuScreens.h"
#include "ui/RecordingFont.h"
#include "ui/SwitcherDouble.h"
#include "world/assets/ResourceManager.h"
#include "world/assets/UiArtCache.h"

namespace {

using testsupport::RecordingFont;

// Runs screens without their pictures and checks the words, fonts, colours and places they hand to
// the font. A test makes a screen on a SwitcherDouble, calls onEnter and then render, and reads
// the calls that the RecordingFont kept. SetUp builds the palette, context and font in that order,
// because each is handed to the next. The origin (80, 60) centres a 640 x 480 area on the 800 x
// 600 canvas, so 80 + 320 is the middle column.
class MenuTextGlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        KORVANTH_REQUIRE_GL_WINDOW(800, 600);
        archive_ = std::make_unique<testsupport::GfxArchive>(std::vector<encoders::ArchiveEntry>{});
        // The context is given only a raw pointer to this palette, so town_ has to outlive
        // context_.
        town_ = testsupport::GfxArchive::townPalette();
        context_ = std::make_unique<RenderContext>(town_.get());
        auto font = std::make_unique<RecordingFont>();
        // The pointer must be taken before the move, which leaves the local unique_ptr empty.
        font_ = font.get();
        context_->setFont(std::move(font));
        // The screens' pictures are left out: only their text is looked at.
        ResourceManager::instance().setUiArtCache(std::make_unique<UiArtCache>(
            [](const std::string&, bool) { return std::unique_ptr<Image>(); }));
    }
    // Google Test calls this even when SetUp stopped early, so the members may still be null;
    // reset on an empty unique_ptr does nothing. Dropping the singleton keeps the picture cache
    // set up here from reaching the next test.
    void TearDown() override {
        context_.reset();
        ResourceManager::destroyInstance();
        archive_.reset();
    }

    // Members are destroyed in reverse order, so the context goes before the palette and the
    // archive even without TearDown.
    std::unique_ptr<testsupport::GfxArchive> archive_;
    std::unique_ptr<Palette> town_;
    std::unique_ptr<RenderContext> context_;
    // Not owned: the font belongs to context_, and this pointer dangles once the context is reset.
    RecordingFont* font_ = nullptr;
};

TEST_F(MenuTextGlTest, MainMenuLabelsAreBigAndCentredWithTheDisabledOneDimmed) {
    SwitcherDouble menus;
    MainMenuScreen menu(80, 60, menus);
    menu.onEnter();
    menu.render(context_.get());
    // The y values are relative to the origin and 45 apart; EXIT GAME at 350 is expected at canvas
    // row 60 + 350 = 410. Variant 5 is the dimmed look, 0 the normal one.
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
        // A fatal check, since the lines below dereference the call.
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
    // Unlike x, this row is written as a plain canvas value, matching the title's line at 570 in
    // the main menu.
    EXPECT_EQ(line->y, 524);
}

TEST_F(MenuTextGlTest, CreditsLinesAreCutAtTheBoxEdgesOneLineAtATime) {
    SwitcherDouble menus;
    CreditsScreen credits(80, 60, menus);
    // The roll starts at 460 and rises 0.018 pixels per ms, so 17800 ms lift the first line by
    // 320.4 to about 139.6. That is between 134 and 146, where the box's top cuts it.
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

    // The box is 400 rows high on the canvas. A line is whole from y = 146 to y = 472 and loses
    // rows outside that range.
    const int top = 120, bottom = 520;
    int cutAtTop = 0, cutAtBottom = 0, whole = 0;
    for (const RecordingFont::Call& c : font_->calls) {
        // The heading is told apart by address, not by text. This works because find returns a
        // pointer into calls and the loop takes references; a copy, or a render in between that
        // regrows the vector, would break it.
        if (&c == heading) continue;
        SCOPED_TRACE(c.text + " at " + std::to_string(c.y));
        EXPECT_EQ(c.font, 0);
        EXPECT_EQ(c.variant, 0);
        EXPECT_EQ(c.x, 80 + 320);
        if (c.cutTop > 0) {
            ++cutAtTop;
            EXPECT_TRUE(top + 14 < c.y && c.y < top + 28);
            // The rows lost are the distance to 146: a line at y = 140 loses 6.
            EXPECT_EQ(c.cutTop, top + 26 - c.y);
            EXPECT_EQ(c.cutBottom, 0);
        } else if (c.cutBottom > 0) {
            ++cutAtBottom;
            EXPECT_TRUE(bottom - 50 < c.y && c.y < bottom - 36);
            // The same at the lower edge, counted from 472: a line at y = 480 loses 8.
            EXPECT_EQ(c.cutBottom, c.y - bottom + 48);
        } else {
            ++whole;
            EXPECT_TRUE(top + 26 <= c.y && c.y <= bottom - 48);
        }
    }
    // Cut lines lie within 11 rows at each edge while lines are 14 apart, so no edge can cut two
    // at once. The time passed to update was picked so that both edges cut one.
    EXPECT_EQ(cutAtTop, 1);
    EXPECT_EQ(cutAtBottom, 1);
    EXPECT_GT(whole, 5);  // empty lines draw nothing
}

TEST_F(MenuTextGlTest, EveryScreenWritesExactlyItsOwnTexts) {
    SwitcherDouble menus;
    NoGameStart game;
    OneHeroSlots slots;
    // One screen serves all the hero cases, so each of them first opens its own page and does not
    // rely on what the case before left behind.
    HeroSelectScreen heroes(80, 60, menus, game, &slots);
    heroes.onEnter();

    const std::vector<std::string> info = {
        "LEVEL :", "STRENGTH :", "MAGIC :", "DEXTERITY :", "VITALITY :"};
    // Takes its list by value, so the labels are appended to a copy. The confirmation and message
    // pages don't use it, as they show no hero panel.
    auto with = [&info](std::vector<std::string> texts) {
        texts.insert(texts.end(), info.begin(), info.end());
        return texts;
    };
    // The draw function is stored here and run later by the loop, after the recorded calls have
    // been cleared.
    struct Case {
        const char* what;
        std::function<void()> draw;
        std::vector<std::string> texts;
        int onlyFont;  // -1: the texts of every font
    };
    const Case cases[] = {
        {"title screen",
         [&] {
             TitleScreen title(80, 60, menus);
             title.onEnter();
             title.render(context_.get());
         },
         {"LIBSMACKER"},
         -1},
        {"main menu",
         [&] {
             MainMenuScreen menu(80, 60, menus);
             menu.onEnter();
             menu.render(context_.get());
         },
         {"SINGLE PLAYER", "MULTI PLAYER", "SHOW INTRO", "SHOW CREDITS", "EXIT GAME",
          "KORVANTH SINGLE PLAYER BETA : V 1.00 - DEMO"},
         -1},
        // The roll's wording is the credits text's own; the title stands above it.
        {"credits",
         [&] {
             // The roll's lines use font 0 and the heading font 1, so limiting this case to font 1
             // leaves the heading alone.
             CreditsScreen credits(80, 60, menus);
             credits.onEnter();
             credits.render(context_.get());
         },
         {"KORVANTH MOD SINGLE PLAYER BETA V 1.00 - DEMO"},
         1},
        {"hero list",
         [&] {
             heroes.showHeroList();
             heroes.render(context_.get());
         },
         with({"SINGLE PLAYER CHARACTERS", "SELECT HERO", "ABEL", "NEW HERO", "OK", "DELETE",
               "CANCEL"}),
         -1},
        {"hero list on NEW HERO",
         [&] {
             // Differs from the case before by five "--" entries, one for each info label, because
             // a hero not yet made has no numbers. They are not digits, so the number filter keeps
             // them.
             heroes.showHeroList();
             heroes.activate(1, 0, true);  // a click on a row other than ABEL's selects it
             heroes.render(context_.get());
         },
         with({"SINGLE PLAYER CHARACTERS", "SELECT HERO", "ABEL", "NEW HERO", "OK", "DELETE",
               "CANCEL", "--", "--", "--", "--", "--"}),
         -1},
        {"class page",
         [&] {
             heroes.showClassPage();
             heroes.render(context_.get());
         },
         with({"NEW SINGLE PLAYER HERO", "CHOOSE CLASS", "WARRIOR", "ROGUE", "SORCEROR",
               "BARBARIAN", "NECROMANCER", "ASSASSIN", "OK", "CANCEL"}),
         -1},
        {"name page",
         [&] {
             heroes.showNamePage();
             heroes.render(context_.get());
         },
         with({"NEW SINGLE PLAYER HERO", "CHOOSE NAME", "OK", "CANCEL"}), -1},
        {"difficulty page",
         [&] {
             // ABEL's row is already selected after showHeroList, so this one activation goes on
             // to the difficulty page, whereas activating the other row only moved the selection.
             heroes.showHeroList();
             heroes.activate(0, 0, true);  // ABEL
             heroes.render(context_.get());
         },
         with({"SINGLE PLAYER GAME", "SELECT DIFFICULTY", "NORMAL", "NIGHTMARE", "HELL", "DOOM",
               "OK", "CANCEL"}),
         -1},
        {"delete confirmation",
         [&] {
             // Opening the list first makes ABEL the selected hero, whose name the question then
             // quotes.
             heroes.showHeroList();
             heroes.showDeleteConfirmation();
             heroes.render(context_.get());
         },
         {"DELETE SINGLE PLAYER HERO", "ARE YOU SURE YOU WANT TO DELETE", "THE CHARACTER \"ABEL\"?",
          "YES", "NO"},
         -1},
        {"message: nightmare locked",
         [&] {
             // Each line of a message is a write of its own, so the sentence is expected in
             // pieces.
             heroes.showMessage(heroselect::kNightmareLocked);
             heroes.render(context_.get());
         },
         {"CHARACTER DOES NOT MEET", "REQUIREMENTS FOR NIGHTMARE DIFFICULTY.",
          "REQUIRES COMPLETED NORMAL DIFFICULTY.", "OK"},
         -1},
        {"message: hell locked",
         [&] {
             heroes.showMessage(heroselect::kHellLocked);
             heroes.render(context_.get());
         },
         {"CHARACTER DOES NOT MEET", "REQUIREMENTS FOR HELL DIFFICULTY.",
          "REQUIRES COMPLETED NIGHTMARE DIFFICULTY.", "OK"},
         -1},
        {"message: doom locked",
         [&] {
             heroes.showMessage(heroselect::kDoomLocked);
             heroes.render(context_.get());
         },
         {"CHARACTER DOES NOT MEET", "REQUIREMENTS FOR DOOM DIFFICULTY.",
          "REQUIRES COMPLETED HELL DIFFICULTY.", "OK"},
         -1},
        {"message: delete failed",
         [&] {
             heroes.showMessage(heroselect::kDeleteFailed);
             heroes.render(context_.get());
         },
         {"FAILED TO DELETE HERO", "CANNOT DELETE SELECTED HERO DUE TO",
          "GAME SAVE FILE MANAGER PROBLEM", "OK"},
         -1},
        {"message: no free slot",
         [&] {
             heroes.showMessage(heroselect::kNoFreeSlot);
             heroes.render(context_.get());
         },
         {"FAILED TO CREATE HERO", "CANNOT CREATE MORE CHARACTERS BECAUSE",
          "ALL SLOTS ARE TAKEN. DELETE ONE OF YOUR", "HEROES AND TRY AGAIN.", "OK"},
         -1},
    };
    // A hero's or a class's numbers are the record's, not fixed texts.
    auto number = [](const std::string& text) {
        // The empty string is not a number, so a stray empty write would stay in the list and fail
        // the comparison. The unsigned char parameter matters because isdigit is undefined for
        // negative values.
        return !text.empty() && std::all_of(text.begin(), text.end(),
                                            [](unsigned char c) { return std::isdigit(c) != 0; });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the texts of earlier cases would be counted again.
        font_->calls.clear();
        c.draw();
        std::vector<std::string> drawn;
        for (const RecordingFont::Call& call : font_->calls) {
            if (c.onlyFont >= 0 && call.font != c.onlyFont) continue;
            if (!number(call.text)) drawn.push_back(call.text);
        }
        std::vector<std::string> expected = c.texts;
        // Sorting both sides makes the order of drawing irrelevant but keeps duplicates, so a
        // label written twice or left out still fails.
        std::sort(drawn.begin(), drawn.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(drawn, expected);
    }
}

}  // namespace
