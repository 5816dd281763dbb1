// The console's lines, chat format, text entry, history and key routing.
#include "ui/Console.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/KeyCodes.h"
#include "gfx/Font.h"
#include "gfx/FontTables.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/ConsoleDouble.h"

namespace {

using consoletest::GameDouble;
using consoletest::GameRecord;

struct ConsoleRig {
    GameRecord record;
    Console console{std::make_unique<GameDouble>(record)};

    // Goes straight to the text editing, past the routing that turns Enter into a submission, so
    // no entry has to be open.
    void press(std::int32_t key) { console.onTextKey(KeyEvent{key}); }
    void type(const std::string& text) {
        // A plain char may be signed; without the cast, a byte above 127 would arrive as a
        // negative key.
        for (char c : text) press(static_cast<unsigned char>(c));
    }
    void submit(const std::string& text) {
        console.setInput(text);
        console.submit();
    }
};

TEST(ConsoleTest, TypedChatIsUpperCasedAndSaidByTheHero) {
    ConsoleRig rig;
    rig.console.openEntry();
    rig.type("hello, town 1!");
    EXPECT_EQ(rig.console.input(), "HELLO, TOWN 1!");
    rig.console.submit();
    EXPECT_FALSE(rig.console.entryActive());
    EXPECT_EQ(rig.console.input(), "");
    ASSERT_EQ(rig.console.lines().size(), 1u);
    EXPECT_EQ(rig.console.lines()[0].text, "HERO (LVL 7): HELLO, TOWN 1!");
    EXPECT_EQ(rig.console.lines()[0].kind, 0);

    // Typed text is only ever text: format directives stay as typed.
    rig.submit("%S%N%X");
    // The text must never serve as a format string, or its percent signs would be read as
    // directives.
    EXPECT_EQ(rig.console.lines().back().text, "HERO (LVL 7): %S%N%X");
    rig.console.say("FOLLOW ME.");
    EXPECT_EQ(rig.console.lines().back().text, "HERO (LVL 7): FOLLOW ME.");
}

TEST(ConsoleTest, AnEmptyInputClosesTheEntryAndAddsNothing) {
    ConsoleRig rig;
    rig.console.openEntry();
    rig.console.submit();
    EXPECT_FALSE(rig.console.entryActive());
    EXPECT_TRUE(rig.console.lines().empty());
    // An empty line is not remembered either, so it cannot push a real input out of the history.
    EXPECT_EQ(rig.console.history()[0], "");
}

TEST(ConsoleTest, TheLastNineLinesLiveTenSecondsEach) {
    ConsoleRig rig;
    for (int i = 0; i < 10; ++i) rig.console.say(std::to_string(i));
    // Ten lines were said and nine fit, so the oldest, "0", has gone and "1" is in front.
    ASSERT_EQ(rig.console.lines().size(), 9u);
    EXPECT_EQ(rig.console.lines().front().text, "HERO (LVL 7): 1");

    rig.console.update(4000);
    rig.console.say("LATE");
    // LATE pushed out one more old line. The eight older ones have now lived 4000 + 5999 = 9999
    // ms; one more millisecond removes them together, while LATE still has 4000 ms left.
    rig.console.update(5999);
    EXPECT_EQ(rig.console.lines().size(), 9u);
    rig.console.update(1);
    ASSERT_EQ(rig.console.lines().size(), 1u);
    EXPECT_EQ(rig.console.lines()[0].text, "HERO (LVL 7): LATE");
    rig.console.update(4000);
    EXPECT_TRUE(rig.console.lines().empty());
}

TEST(ConsoleTest, EveryLineGoesToTheLog) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    ConsoleRig rig;
    rig.submit("@ATM");
    EXPECT_TRUE(log.contains("CONSOLE: SYS: HERO AT MIN 31,45"));
}

TEST(ConsoleTest, HistoryKeepsFiveInputsAndRecallsTheNewestFirst) {
    ConsoleRig rig;
    for (const char* text : {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX"}) rig.submit(text);
    EXPECT_EQ(rig.console.history()[0], "SIX");
    // The history is a ring of five slots: SIX has overwritten ONE in slot 0, so slot 1 holds the
    // oldest input. Down from the newest therefore wraps round to TWO.
    EXPECT_EQ(rig.console.history()[1], "TWO");

    rig.press(keycode::Up);
    EXPECT_EQ(rig.console.input(), "SIX");
    rig.press(keycode::Up);
    EXPECT_EQ(rig.console.input(), "FIVE");
    rig.press(keycode::Down);
    EXPECT_EQ(rig.console.input(), "SIX");
    rig.press(keycode::Down);
    EXPECT_EQ(rig.console.input(), "TWO");
}

TEST(ConsoleTest, HistoryStepsOverEmptySlots) {
    ConsoleRig rig;
    rig.press(keycode::Up);
    // With nothing in any slot, the search for a filled one has to end and leave the input empty.
    EXPECT_EQ(rig.console.input(), "");
    rig.submit("ONE");
    rig.submit("TWO");
    rig.press(keycode::Up);
    rig.press(keycode::Up);
    EXPECT_EQ(rig.console.input(), "ONE");
    // Up from the oldest wraps past the three empty slots to the newest.
    rig.press(keycode::Up);
    EXPECT_EQ(rig.console.input(), "TWO");
}

TEST(ConsoleTest, EditingKeys) {
    ConsoleRig rig;
    rig.type("AB");
    rig.press(keycode::Backspace);
    EXPECT_EQ(rig.console.input(), "A");
    rig.press(keycode::Backspace);
    rig.press(keycode::Backspace);
    EXPECT_EQ(rig.console.input(), "");

    rig.type("XY");
    // 127 empties the whole entry at once, just as the Delete key does below, unlike Backspace,
    // which takes one character.
    rig.press(127);
    EXPECT_EQ(rig.console.input(), "");
    rig.type("XY");
    rig.press(keycode::Delete);
    EXPECT_EQ(rig.console.input(), "");

    // Keys without a glyph, game key codes and wide characters add nothing.
    for (std::int32_t key : {13, 27, int(keycode::F1), int(keycode::Left), 0xE9, 0x141, -3}) {
        rig.press(key);
    }
    EXPECT_EQ(rig.console.input(), "");
}

TEST(ConsoleTest, TabStopsAtFortyEightCharacters) {
    ConsoleRig rig;
    // A tab adds four blanks if the text is still shorter than 48: 47 becomes 51, and the next tab
    // is ignored.
    rig.console.setInput(std::string(47, 'A'));
    rig.press('\t');
    EXPECT_EQ(rig.console.input().size(), 51u);
    rig.press('\t');
    EXPECT_EQ(rig.console.input().size(), 51u);
}

TEST(ConsoleTest, TypingStopsAtAThousandPixels) {
    ConsoleRig rig;
    for (int i = 0; i < 2000; ++i) rig.press('W');
    const std::size_t full = rig.console.input().size();
    ASSERT_GT(full, 1u);
    ASSERT_LT(full, 2000u);
    EXPECT_GE(Font::textWidth(rig.console.input(), fonts::kSmall), 1000);
    // The width is checked before a letter is added, so the letter that crosses 1000 pixels stays.
    // As all letters are the same, dropping the first is as good as dropping the last and brings
    // the width back under the limit.
    EXPECT_LT(Font::textWidth(rig.console.input().substr(1), fonts::kSmall), 1000);
}

TEST(ConsoleTest, TheOpenEntryTakesEveryKeyAndEnterSubmits) {
    ConsoleRig rig;
    Console& console = rig.console;
    EXPECT_FALSE(console.takeEntryKey(KeyEvent{'a'}));
    EXPECT_FALSE(console.openOnEnter(KeyEvent{'a'}));
    EXPECT_TRUE(console.openOnEnter(KeyEvent{Console::kEnterKey}));
    EXPECT_TRUE(console.entryActive());
    // Enter opens only a closed entry; once it is open, the key is left for takeEntryKey.
    EXPECT_FALSE(console.openOnEnter(KeyEvent{Console::kEnterKey}));

    for (std::int32_t key :
         {int('@'), int('a'), int('t'), int('m'), 27, int('\t'), int(keycode::Up)}) {
        EXPECT_TRUE(console.takeEntryKey(KeyEvent{key})) << key;
    }
    // Letters come out upper-cased, 27 adds nothing but is still taken, the tab gives the four
    // blanks, and Up finds no history and leaves the text alone.
    EXPECT_EQ(console.input(), "@ATM    ");
    EXPECT_TRUE(console.entryActive());
    EXPECT_TRUE(console.takeEntryKey(KeyEvent{Console::kEnterKey}));
    EXPECT_FALSE(console.entryActive());
    // The trailing blanks do no harm, as this command ignores further words.
    EXPECT_EQ(console.lines().back().text, "SYS: HERO AT MIN 31,45");
}

}  // namespace
