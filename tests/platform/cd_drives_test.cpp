// A CD drive's device turned into the folder it is mounted on, from a /proc/mounts table; the
// drive query of a start without drives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "SDL.h"
#include "platform/CdDrives.h"
#include "support/TempDir.h"

namespace {

TEST(MountPointTest, FindsTheDevicesMountPoint) {
    const std::string table =
        "proc /proc proc rw,nosuid 0 0\n"
        "/dev/sda1 / ext4 rw,relatime 0 0\n"
        "/dev/sr0 /media/cdrom0 iso9660 ro,nosuid 0 0\n"
        "/dev/sr1 /media/My\\040Disc udf ro 0 0\n"
        "garbage\n";
    EXPECT_EQ(platform::mountPointOf("/dev/sr0", table), "/media/cdrom0");
    EXPECT_EQ(platform::mountPointOf("/dev/sr1", table), "/media/My Disc");
    EXPECT_EQ(platform::mountPointOf("/dev/sr2", table), "");
    EXPECT_EQ(platform::mountPointOf("/dev/sr", table), "");
    EXPECT_EQ(platform::mountPointOf("/dev/sr0", ""), "");
}

TEST(MountPointTest, ADeviceNamedThroughALinkFindsItsTarget) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("sr0"), "");
    std::filesystem::create_symlink(dir.file("sr0"), dir.file("cdrom"));
    const std::string table = dir.file("sr0") + " /media/cdrom iso9660 ro 0 0\n";
    EXPECT_EQ(platform::mountPointOf(dir.file("cdrom"), table), "/media/cdrom");
}

// sdl12-compat answers no drives unless a fake one is named, and notes so on standard error
// when asked: a normal start must say nothing there.
TEST(DiscFoldersTest, WithoutDrivesAnswersNoneAndPrintsNothing) {
    unsetenv("SDL12COMPAT_FAKE_CDROM_PATH");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_CDROM), 0) << SDL_GetError();
    ::testing::internal::CaptureStderr();
    const std::vector<std::string> folders = platform::discFolders();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    SDL_QuitSubSystem(SDL_INIT_CDROM);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_TRUE(folders.empty());
    EXPECT_EQ(printed, "");
}

}  // namespace
