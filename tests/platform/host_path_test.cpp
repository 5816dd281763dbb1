// Game paths with backslashes and any case resolve to what exists on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/AtomicFile.h"
#include "platform/HostPath.h"
#include "support/TempDir.h"

using testsupport::TempDir;

namespace {

TEST(HostPathTest, MatchesEachElementWithoutRegardToCase) {
    TempDir dir;
    // The relative names used here land inside dir.path(), as the last check shows, so the TempDir
    // has to be constructed before anything is created.
    ASSERT_EQ(::mkdir("Data", 0755), 0);
    ASSERT_EQ(::mkdir("Data/game_data", 0755), 0);
    testsupport::writeFile("Data/game_data/Icon.BMP", "x");
    EXPECT_EQ(platform::resolvePath("data\\game_data\\icon.bmp"), "Data/game_data/Icon.BMP");
    EXPECT_EQ(platform::resolvePath("DATA/GAME_DATA\\ICON.bmp"), "Data/game_data/Icon.BMP");
    // Elements that do not exist keep their spelling.
    EXPECT_EQ(platform::resolvePath("data\\player_save\\save1.chr"), "Data/player_save/save1.chr");
    EXPECT_EQ(platform::resolvePath("log.txt"), "log.txt");
    EXPECT_EQ(platform::resolvePath(dir.path() + "/DATA"), dir.path() + "/Data");
}

TEST(HostPathTest, ExactSpellingWinsOverAFoldedMatch) {
    TempDir dir;
    testsupport::writeFile("save.chr", "a");
    // Both spellings must exist side by side, which needs a case-sensitive file system; on another
    // kind this write would hit the first file.
    testsupport::writeFile("SAVE.chr", "b");
    EXPECT_EQ(platform::resolvePath("SAVE.chr"), "SAVE.chr");
    EXPECT_EQ(platform::resolvePath("save.chr"), "save.chr");
}

TEST(HostPathTest, MissingParentFoldersAreCreated) {
    TempDir dir;
    // The folder a/b/c has to exist before the write below, since writeFileAtomically makes no
    // folders itself: the next test expects false for no_such_folder/f.bin.
    ASSERT_TRUE(platform::ensureParentFolders("a/b/c/file.bin"));
    EXPECT_TRUE(testsupport::fileExists("a/b/c"));
    ASSERT_TRUE(platform::writeFileAtomically("a/b/c/file.bin", "abc", 3));
    EXPECT_EQ(testsupport::readFile("a/b/c/file.bin"), "abc");
    // A regular file in the place of a needed folder cannot be passed through, so the call must
    // report failure.
    testsupport::writeFile("plainfile", "");
    EXPECT_FALSE(platform::ensureParentFolders("plainfile/x/y.bin"));
}

TEST(AtomicFileTest, ReplacesTheFileAndLeavesNoTemporaryBehind) {
    TempDir dir;
    ASSERT_TRUE(platform::writeFileAtomically("f.bin", "old", 3));
    ASSERT_TRUE(platform::writeFileAtomically("f.bin", "newer", 5));
    EXPECT_EQ(testsupport::readFile("f.bin"), "newer");
    int entries = 0;
    // The bool adds 1 for each regular file, so a temporary left beside f.bin by either write
    // would push the count above 1.
    for (const auto& e : std::filesystem::directory_iterator(".")) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(platform::writeFileAtomically("no_such_folder/f.bin", "x", 1));
}

}  // namespace
