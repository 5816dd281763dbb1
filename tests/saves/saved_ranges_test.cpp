// Character files damaged where a checksum cannot tell (the options section signed again, the
// recipe flags outside every checksum): what lies out of its range loads as the default, says
// so in the log, and is saved as the default.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SaveFiles.h"
#include "SaveTestHero.h"
#include "common/Log.h"
#include "common/SaveLayout.h"
#include "render/base/ScreenOffsets.h"
#include "saves/SaveManager.h"
#include "support/TempDir.h"

using namespace savetest;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

// Saves a hero to slot 0, overwrites a few bytes of the character file, loads it into a fresh hero
// and saves that one again, then compares the new bytes and the log. SavedRangesTest supplies the
// two halves of that trip: savedHero makes the intact image, and loadAndSaveAgain runs after a
// test has written its damaged image back to the slot. Both work on the same file in the temporary
// directory, so a damaged image must be on disk before the load. The log stays open for a whole
// test, which is why one test counts lines before and after.
const char* const kSlotFile = "Data\\player_save\\save0.chr";
// The part of the log message that does not depend on the value; counting it tells how many values
// were replaced.
const char* const kPutBack = "is out of range";

// Offsets of the options section's values.
constexpr std::uint32_t kTradeTab = 24;    // tab, then its page
// Two int16 values take bytes 26 to 29, which is why the next offset is 30.
constexpr std::uint32_t kMessageBox = 26;  // int16 x, int16 y
constexpr std::uint32_t kTownWalk = 30;
constexpr std::uint32_t kRendererOption = 32;
constexpr std::uint32_t kPrivateTab = 33;  // tab, then its page

// Low byte first, as the section stores it. The cast to unsigned comes before the shift so that a
// negative value yields its plain bit pattern: -10000 is 0xD8F0 and gives F0, D8.
std::vector<std::uint8_t> int16Pair(std::int16_t a, std::int16_t b) {
    auto low = [](std::int16_t v) { return std::uint8_t(std::uint16_t(v) & 0xFF); };
    auto high = [](std::int16_t v) { return std::uint8_t(std::uint16_t(v) >> 8); };
    return {low(a), high(a), low(b), high(b)};
}

std::vector<std::uint8_t> int16Bytes(std::int16_t v) {
    return {std::uint8_t(std::uint16_t(v) & 0xFF), std::uint8_t(std::uint16_t(v) >> 8)};
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The temporary directory is a member, so it exists before SetUp opens the log and outlives
// TearDown, which closes the log first.
class SavedRangesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetGlobals();
        canvasWidth_ = ScreenOffsets::canvasWidth;
        // The message box cases are written for a canvas 800 wide, where x 799 is still inside.
        // The width is global, so TearDown puts the earlier one back.
        ScreenOffsets::canvasWidth = 800;
        Log::open();
    }
    void TearDown() override {
        Log::close();
        ScreenOffsets::canvasWidth = canvasWidth_;
        resetGlobals();
    }

    // A hero with every option in range saved to slot 0 (once: the slot is then taken); its
    // image.
    ByteBuffer savedHero() {
        TestHero hero;
        fillHero(hero, 7);
        SaveManager writer;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(writer.claimSlot(0));
        EXPECT_TRUE(writer.saveCharacter(hero, false));
        return characterImage(kSlotFile);
    }

    // Loads slot 0 into a fresh hero and saves it again; the new image.
    ByteBuffer loadAndSaveAgain(TestHero& hero) {
        // Clears what the previous save or load left in the globals, so that the values saved
        // below come from the file and not from memory.
        resetGlobals();
        SaveManager manager;
        // The order matters: the slots are scanned before one is selected, and the hero is loaded
        // from the selected slot before the same manager saves it.
        manager.scanSlots();
        EXPECT_TRUE(manager.selectSlot(0));
        EXPECT_TRUE(manager.loadCharacter(hero, false));
        EXPECT_TRUE(manager.saveCharacter(hero, false));
        return characterImage(kSlotFile);
    }

    std::string logText() { return readFile("log.txt"); }

    TempDir dir;
    std::int32_t canvasWidth_ = 0;
};

// Table-driven: the bytes of a case are put into a copy of one intact image, and after loading and
// saving the same place must hold the bytes the case expects. Cases on both sides of a limit pin
// it down, such as town walk 100, which is kept, and 101, which becomes 0.
TEST_F(SavedRangesTest, OptionsOutOfRangeComeBackAsTheirDefaults) {
    struct Case {
        const char* what;
        std::uint32_t at;  // in the options section
        std::vector<std::uint8_t> written;
        std::vector<std::uint8_t> saved;  // after loading and saving again
    };
    // A tab and its page are judged as a pair: tab 3 with page 127 loses the tab as well and comes
    // back as 0, 0.
    const std::vector<std::uint8_t> firstTab{0, 0};
    // The default position of the message box. It replaces both coordinates even if one is good:
    // (400, -32768) comes back as (-10000, -10000).
    const std::vector<std::uint8_t> notPlaced = int16Pair(-10000, -10000);
    const std::vector<Case> cases = {
        {"trade tab 100", kTradeTab, {100, 0}, firstTab},
        {"trade tab -50", kTradeTab, {std::uint8_t(-50), 0}, firstTab},
        {"trade page 127", kTradeTab, {3, 127}, firstTab},
        {"trade page -128", kTradeTab, {3, 0x80}, firstTab},
        {"trade tab 9, the last", kTradeTab, {9, 0}, {9, 0}},
        {"trade tab 10 on page 1, the first past the end", kTradeTab, {10, 1}, firstTab},
        {"private tab 49 on page 4, the last", kPrivateTab, {49, 4}, {49, 4}},
        {"private tab 50 on page 5", kPrivateTab, {50, 5}, firstTab},
        {"private tab 35 on page 0, not its own", kPrivateTab, {35, 0}, firstTab},
        {"private page -1", kPrivateTab, {4, 0xFF}, firstTab},
        {"message box x 32767", kMessageBox, int16Pair(32767, 300), notPlaced},
        {"message box y -32768", kMessageBox, int16Pair(400, -32768), notPlaced},
        {"message box at the canvas' edge", kMessageBox, int16Pair(0, 300), notPlaced},
        {"message box with only x not placed", kMessageBox, int16Pair(-10000, 300), notPlaced},
        {"message box inside the canvas' corner", kMessageBox, int16Pair(799, 599),
         int16Pair(799, 599)},
        {"message box not placed", kMessageBox, notPlaced, notPlaced},
        {"renderer option 255", kRendererOption, {255}, {0}},
        {"renderer option 1", kRendererOption, {1}, {0}},
        {"town walk increase 101", kTownWalk, int16Bytes(101), int16Bytes(0)},
        {"town walk increase -1", kTownWalk, int16Bytes(-1), int16Bytes(0)},
        {"town walk increase 100", kTownWalk, int16Bytes(100), int16Bytes(100)},
    };
    const std::uint32_t section = savelayout::sectionOffset(savelayout::kOptionsSection);
    const ByteBuffer saved = savedHero();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so that the damage of one does not reach the next.
        ByteBuffer image = saved;
        std::copy(c.written.begin(), c.written.end(), image.data() + section + c.at);
        // Has to follow the patch; otherwise the section would no longer match its checksum, and
        // the range checks would not be what is tested.
        signCharacterImage(image);
        ASSERT_TRUE(image.saveFile(kSlotFile));
        // The log grows through the loop, so only the difference from this count belongs to the
        // current case.
        const int linesBefore = occurrences(logText(), kPutBack);

        TestHero hero;
        const ByteBuffer again = loadAndSaveAgain(hero);
        // Equal bytes mean the value was accepted, so no line may be logged. That holds for the
        // unplaced message box too, where the default itself is written. A replaced pair logs one
        // line, not two.
        const bool putBack = c.saved != c.written;
        EXPECT_EQ(occurrences(logText(), kPutBack) - linesBefore, putBack ? 1 : 0);
        const std::uint8_t* at = again.data() + section + c.at;
        EXPECT_EQ(std::vector<std::uint8_t>(at, at + c.saved.size()), c.saved);
    }
    // Checks the full wording once, with the values from the first case.
    EXPECT_NE(logText().find("LOAD: The saved trade stash tab and page (100, 0) is out of range: "
                             "0, 0 is used."),
              std::string::npos);
}

// Flag 178 is the first past the table and 685 lies far beyond it. Neither may reach the hero or
// the new file, while flags 0 to 177 must survive unchanged. The image is written without signing
// it again.
TEST_F(SavedRangesTest, ARecipeFlagPastTheTableTeachesNothing) {
    ByteBuffer image = savedHero();
    const std::uint32_t flags = savelayout::sectionOffset(savelayout::kRecipeSection);
    image.data()[flags + 178] = 1;
    image.data()[flags + 685] = 1;
    ASSERT_TRUE(image.saveFile(kSlotFile));

    TestHero hero;
    const ByteBuffer again = loadAndSaveAgain(hero);
    EXPECT_FALSE(hero.crafting.knows(685));
    // Looks at the stored flag directly as well, since knows() alone could hide one that was set.
    EXPECT_FALSE(hero.crafting.recipeKnown[685]);
    std::vector<std::uint16_t> known;
    hero.crafting.knownRecipes(known);
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(known.empty());
    EXPECT_LT(known.back(), 178);
    EXPECT_EQ(again.data()[flags + 178], 0);
    EXPECT_EQ(again.data()[flags + 685], 0);
    // The table's own flags come back as they were saved.
    EXPECT_TRUE(std::equal(image.data() + flags, image.data() + flags + 178, again.data() + flags));
    // The 2 is the number of flags set above, reported together in one line.
    EXPECT_NE(logText().find("LOAD: Recipe flags set past the recipe table, not read: 2."),
              std::string::npos);
}

}  // namespace
