// Finding archives in the working directory and on CD drives, and the size test of disk files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SDL.h"
#include "common/FileLocator.h"
#include "support/TempDir.h"

using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// A few silent MPEG-1 layer III frames: enough for sdl12-compat's fake drive to report a disc.
void writeSilentTrack(const std::string& path) {
    std::string frame(417, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    frame[3] = '\x64';
    std::string track;
    for (int i = 0; i < 10; ++i) track += frame;
    writeFile(path, track);
}

// sdl12-compat's fake CD drive over a folder, open for the length of a test.
class FakeCdDrive {
  public:
    // The track file and both environment variables must be in place before SDL_InitSubSystem
    // runs, because the setup reads them there. A failed start doesn't throw; it only leaves ok_
    // false, so each test asserts ok() before it looks up a file.
    FakeCdDrive(const std::string& folder, bool withDisc) {
        if (withDisc) writeSilentTrack(folder + "/track01.mp3");
        setenv("SDL12COMPAT_FAKE_CDROM_PATH", folder.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ok_ = SDL_InitSubSystem(SDL_INIT_CDROM) == 0;
    }
    // The subsystem is shut down while its variables are still set. Then both are removed, so that
    // a later test in the same process doesn't inherit a drive over a deleted folder.
    ~FakeCdDrive() {
        SDL_QuitSubSystem(SDL_INIT_CDROM);
        unsetenv("SDL12COMPAT_FAKE_CDROM_PATH");
        unsetenv("SDL_AUDIODRIVER");
    }
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

TEST(LocateFileTest, FindsGamePathsInTheWorkingDirectoryWithoutRegardToCase) {
    TempDir dir;
    std::filesystem::create_directories("Data/Game_Data");
    writeFile("Data/Game_Data/Data.MPQ", "mpq");
    writeFile("zarvdat.mpq", "mpq");
    std::string path;
    // The request differs from the disk in letter case and uses backslashes; the answer must carry
    // the spelling found on disk with forward slashes, so that it can be opened on a
    // case-sensitive file system.
    ASSERT_TRUE(locateFile("Data\\game_data\\data.mpq", path));
    EXPECT_EQ(path, "Data/Game_Data/Data.MPQ");
    ASSERT_TRUE(locateFile("zarvdat.mpq", path));
    EXPECT_EQ(path, "zarvdat.mpq");

    // A folder takes the archive's name here, and the nested request matches nothing at all. Both
    // lookups must fail and leave the caller's string alone, which the marker text shows.
    std::filesystem::create_directories("patch.mpq");
    path = "unchanged";
    EXPECT_FALSE(locateFile("Data\\game_data\\patch.mpq", path));
    EXPECT_FALSE(locateFile("patch.mpq", path)) << "a folder is not the archive";
    EXPECT_EQ(path, "unchanged");
}

TEST(LocateFileTest, LooksOnADriveHoldingADiscAfterTheWorkingDirectory) {
    TempDir dir;
    // The second folder stands for the disc and is reached through cd.file, while bare names go to
    // the working directory.
    TempDir cd(false);
    std::filesystem::create_directories(cd.file("DATA/game_data"));
    writeFile(cd.file("zarvdat.mpq"), "on disc");
    writeFile(cd.file("DATA/game_data/music.mpq"), "on disc");
    writeFile("music.mpq", "here");
    FakeCdDrive drive(cd.path(), true);
    ASSERT_TRUE(drive.ok()) << SDL_GetError();

    std::string path;
    ASSERT_TRUE(locateFile("zarvdat.mpq", path));
    EXPECT_EQ(path, cd.file("zarvdat.mpq"));
    ASSERT_TRUE(locateFile("Data\\game_data\\music.mpq", path));
    EXPECT_EQ(path, cd.file("DATA/game_data/music.mpq"));
    // Only the working directory has this file at its top level, since the disc keeps its own copy
    // under DATA/game_data. A local hit comes back as a relative path, a disc hit with the drive's
    // folder in front.
    ASSERT_TRUE(locateFile("music.mpq", path));
    EXPECT_EQ(path, "music.mpq");
    EXPECT_FALSE(locateFile("vothrane.mpq", path));
}

TEST(LocateFileTest, ADriveWithoutADiscIsNotSearched) {
    TempDir dir;
    TempDir cd(false);
    writeFile(cd.file("zarvdat.mpq"), "on disc");
    // Without the track the drive still opens, so ok() holds, but it reports no disc. The archive
    // does lie in the folder, so a hit would mean the disc check had been skipped.
    FakeCdDrive drive(cd.path(), false);
    ASSERT_TRUE(drive.ok()) << SDL_GetError();
    std::string path;
    EXPECT_FALSE(locateFile("zarvdat.mpq", path));
}

TEST(FileHasSizeTest, ComparesTheDiskSizeOrOnlyTestsExistence) {
    TempDir dir;
    std::filesystem::create_directories("Data/Player_Save/folder.chr");
    writeFile("Data/Player_Save/save0.chr", "12345");
    writeFile("Data/Player_Save/empty.chr", "");
    // An expected size of -1 asks only whether a regular file exists, so it accepts the empty file
    // and rejects the folder. Zero is a real size: it matches empty.chr but not the missing
    // save1.chr.
    struct Case {
        const char* path;
        std::int64_t expected;
        bool result;
    };
    const Case cases[] = {
        {"Data\\player_save\\save0.chr", 5, true},  {"Data\\player_save\\save0.chr", 4, false},
        {"Data\\player_save\\save0.chr", -1, true}, {"Data\\player_save\\empty.chr", 0, true},
        {"Data\\player_save\\empty.chr", -1, true}, {"Data\\player_save\\save1.chr", -1, false},
        {"Data\\player_save\\save1.chr", 0, false}, {"Data\\player_save\\folder.chr", -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileHasSize(c.path, c.expected), c.result) << c.path << " " << c.expected;
    }
}

}  // namespace
