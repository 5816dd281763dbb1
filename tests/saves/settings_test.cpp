// The settings file: its byte layout, refusals and what a damaged or odd file gives.
#include "saves/Settings.h"

#include <gtest/gtest.h>

#include "common/ByteBuffer.h"
#include "ports/GameOptions.h"
#include "support/TempDir.h"

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Checks how Settings writes a display mode to its file and reads it back, including files that
// are missing, damaged or too short. The tests save through Settings or write the file themselves,
// then call load(), which gathers the results in a Loaded. Each test starts with its own TempDir,
// so no file is left from the one before. The same file is spelled two ways: with backslashes for
// ByteBuffer and with slashes for the plain file helpers.
const char* const kGameFile = "Data\\game_data\\settings.chuj";
const char* const kHostFile = "Data/game_data/settings.chuj";

// The numbers start at -1, so a test can tell a value that was left alone from one that was read
// as 0.
struct Loaded {
    std::int32_t width = -1, height = -1, fps = -1;
    bool desktop = false, fullScreen = false;
    bool ok = false;
};

Loaded load() {
    Loaded l;
    l.ok = Settings::load(l.width, l.height, l.fps, l.desktop, l.fullScreen);
    return l;
}

// The reads below walk the layout in order: width at 0, height at 4, the full screen byte at 8,
// the desktop byte at 9 and the frame rate at 10. That makes 14 bytes, and the rest of the 100
// must be zero. The desktop flag comes from the chosen mode's last field, not from an argument.
TEST(SettingsTest, SavesTheCurrentModeAtItsOffsetsAndLoadsItBack) {
    TempDir dir;
    std::vector<DisplayMode> modes = {{1024, 768, 32, true}, {800, 600, 32, false}};
    ASSERT_TRUE(Settings::save(modes, 0, true, 45));
    ByteBuffer image(100, true);
    ASSERT_TRUE(image.loadFile(kGameFile));
    EXPECT_EQ(image.readInt32(), 1024);
    EXPECT_EQ(image.readInt32(), 768);
    EXPECT_EQ(image.readByte(), 1);  // full screen
    EXPECT_EQ(image.readByte(), 1);  // desktop size
    EXPECT_EQ(image.readInt32(), 45);
    EXPECT_TRUE(
        std::all_of(image.data() + 14, image.data() + 100, [](std::uint8_t b) { return b == 0; }));

    Loaded l = load();
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.width, 1024);
    EXPECT_EQ(l.height, 768);
    EXPECT_EQ(l.fps, 45);
    EXPECT_TRUE(l.desktop);
    EXPECT_TRUE(l.fullScreen);

    ASSERT_TRUE(Settings::save(modes, 1, false, 61));  // the file keeps what it is given
    l = load();
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.width, 800);
    EXPECT_FALSE(l.desktop);
    EXPECT_FALSE(l.fullScreen);
    EXPECT_EQ(l.fps, 61);
}

// An index equal to the list's size is already refused: 1 for one mode, 0 for none. The file is
// compared whole, so a refused save may not even touch it.
TEST(SettingsTest, IndexBeyondTheListWritesNothing) {
    TempDir dir;
    std::vector<DisplayMode> modes = {{640, 480, 32, false}};
    ASSERT_TRUE(Settings::save(modes, 0, false, 60));
    const std::string before = readFile(kHostFile);
    EXPECT_FALSE(Settings::save(modes, 1, true, 30));
    EXPECT_FALSE(Settings::save({}, 0, true, 30));
    EXPECT_EQ(readFile(kHostFile), before);
}

// Three ways to fail: no file, content that does not unpack, and an empty file. A width still at
// -1 shows that a failed load leaves the caller's values alone.
TEST(SettingsTest, MissingOrDamagedFilesLoadNothing) {
    TempDir dir;
    Loaded l = load();
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.width, -1);
    // Nothing has been saved in this directory yet, so the folders are made before the file is
    // written by hand.
    ASSERT_EQ(::system("mkdir -p Data/game_data"), 0);
    writeFile(kHostFile, "plain text, not a zlib stream");
    l = load();
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.width, -1);
    writeFile(kHostFile, "");
    EXPECT_FALSE(load().ok);
}

// The first load reads 50 frames per second. The 8-byte image that follows has no such field, so
// the result must be 0, neither the earlier 50 nor the initial -1.
TEST(SettingsTest, ShortImageReadsZerosNotAnEarlierFile) {
    TempDir dir;
    std::vector<DisplayMode> modes = {{1024, 768, 32, true}};
    ASSERT_TRUE(Settings::save(modes, 0, true, 50));
    ASSERT_TRUE(load().ok);
    ByteBuffer shortImage(8, true);  // width and height only
    shortImage.writeInt32(720);
    shortImage.writeInt32(480);
    ASSERT_TRUE(shortImage.saveFile(kGameFile));
    Loaded l = load();
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.width, 720);
    EXPECT_EQ(l.height, 480);
    EXPECT_FALSE(l.fullScreen);
    EXPECT_EQ(l.fps, 0);
}

TEST(SettingsTest, SaveWithoutArgumentsUsesTheOptionRecord) {
    TempDir dir;
    GameOptions& o = GameOptions::instance();
    GameOptions saved = o;
    o.displayModes = {{640, 480, 32, false}, {1280, 720, 32, false}};
    o.displayModeIndex = 1;
    o.fullScreen = true;
    o.framesPerSecond = 33;
    EXPECT_TRUE(Settings::save());
    // The record is shared by the whole process, so it is restored at once. Doing it before the
    // load also shows that the values come from the file.
    o = saved;
    Loaded l = load();
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.width, 1280);
    EXPECT_EQ(l.fps, 33);
    EXPECT_TRUE(l.fullScreen);
}

// A leftover is recognised by the settings file's own name in front of the .tmp part, so the one
// beside it that starts with data.mpq must survive.
TEST(SettingsTest, SaveClearsWhatKilledWritesLeftBesideTheFile) {
    TempDir dir;
    ASSERT_TRUE(Settings::save({{800, 600, 32, false}}, 0, false, 60));
    writeFile("Data/game_data/settings.chuj.tmpAbC123", "half");
    writeFile("Data/game_data/data.mpq.tmpAbC123", "not ours");
    ASSERT_TRUE(Settings::save({{1024, 768, 32, false}}, 0, true, 50));
    EXPECT_FALSE(testsupport::fileExists("Data/game_data/settings.chuj.tmpAbC123"));
    EXPECT_EQ(readFile("Data/game_data/data.mpq.tmpAbC123"), "not ours");
    EXPECT_EQ(load().width, 1024);
}

}  // namespace
