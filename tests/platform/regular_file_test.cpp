// What a name leads to, reads that never wait on a named pipe, and writes that never put a file
// in the place of a pipe or of a link that cannot be followed.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/AtomicFileSet.h"
#include "platform/RegularFile.h"
#include "support/HangGuard.h"
#include "support/TempDir.h"

using platform::EntryKind;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// A unix socket bound at the path, closed again: the socket file stays.
void placeSocket(const char* path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

struct Place {
    const char* what;
    std::function<void()> make;  // puts it at "x"
    EntryKind kind;
    const char* told;  // describeEntry
};

// Every kind of thing a save file's name can lead to.
std::vector<Place> places() {
    return {
        {"nothing", [] {}, EntryKind::Missing, "no file"},
        {"a regular file", [] { writeFile("x", "bytes"); }, EntryKind::Regular, "a regular file"},
        {"a link to a regular file",
         [] {
             writeFile("target", "bytes");
             ASSERT_EQ(::symlink("target", "x"), 0);
         },
         EntryKind::Regular, "a link to a regular file"},
        {"a folder", [] { ASSERT_EQ(::mkdir("x", 0755), 0); }, EntryKind::Folder, "a folder"},
        {"a named pipe", [] { ASSERT_EQ(::mkfifo("x", 0644), 0); }, EntryKind::Special,
         "a named pipe"},
        {"a link to a named pipe",
         [] {
             ASSERT_EQ(::mkfifo("target", 0644), 0);
             ASSERT_EQ(::symlink("target", "x"), 0);
         },
         EntryKind::Special, "a link to a named pipe"},
        {"a socket", [] { placeSocket("x"); }, EntryKind::Special, "a socket"},
        {"a link to itself", [] { ASSERT_EQ(::symlink("x", "x"), 0); }, EntryKind::Unreachable,
         "a link that cannot be followed (Too many levels of symbolic links)"},
        {"a link whose target is gone",
         [] { ASSERT_EQ(::symlink("/nonexistent/drive/x", "x"), 0); }, EntryKind::Unreachable,
         "a link that cannot be followed (No such file or directory)"},
    };
}

std::string linkTarget(const char* path) {
    char target[256] = {};
    return ::readlink(path, target, sizeof(target) - 1) < 0 ? "" : target;
}

TEST(RegularFileTest, OnlyNoSuchFileIsMissingAndEachKindIsToldAsWhatItIs) {
    for (const Place& place : places()) {
        SCOPED_TRACE(place.what);
        TempDir dir;
        place.make();
        const platform::Entry entry = platform::lookAt("x");
        EXPECT_EQ(entry.kind, place.kind);
        EXPECT_EQ(platform::describeEntry(entry), place.told);
    }
    // A file where the save folder should be: no save file is there, and none can be written,
    // which the save that fails tells; nothing under it stands in a hero's way.
    TempDir dir;
    writeFile("file", "");
    EXPECT_EQ(platform::lookAt("file/x").kind, EntryKind::Missing) << "a file on the way";
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(platform::readRegularFile("file/x", 1000, bytes), platform::ReadResult::Missing);
}

// A link that cannot be followed is told by what the player can mend: what it leads to is gone,
// or it leads round in a circle; a link that can be followed is no broken one.
TEST(RegularFileTest, ABrokenLinkLeadsToNothingOrRoundInACircle) {
    using platform::BrokenLink;
    const struct {
        const char* name;
        const char* target;
        BrokenLink broken;
    } links[] = {
        {"itself", "itself", BrokenLink::Circle},
        {"there", "back", BrokenLink::Circle},
        {"back", "there", BrokenLink::Circle},
        {"gone", "/nonexistent/drive/x", BrokenLink::LeadsToNothing},
        {"through-a-file", "file/x", BrokenLink::LeadsToNothing},
        {"to-a-file", "file", BrokenLink::None},
    };
    TempDir dir;
    writeFile("file", "");
    for (const auto& link : links) ASSERT_EQ(::symlink(link.target, link.name), 0);
    for (const auto& link : links) {
        SCOPED_TRACE(link.name);
        EXPECT_EQ(platform::brokenLink(platform::lookAt(link.name)), link.broken);
    }
    EXPECT_EQ(platform::brokenLink(platform::lookAt("file")), BrokenLink::None);
    EXPECT_EQ(platform::brokenLink(platform::lookAt("nothing")), BrokenLink::None);
}

// Nothing but a regular file is read, and nothing is waited on: a pipe with no writer would
// hold a plain open for ever.
TEST(RegularFileTest, OnlyARegularFileIsReadAndNoPipeIsWaitedOn) {
    using platform::ReadResult;
    const ReadResult expected[] = {
        ReadResult::Missing,    ReadResult::Read,       ReadResult::Read,
        ReadResult::NotRegular,  // a folder opens, and is closed unread
        ReadResult::NotRegular, ReadResult::NotRegular, ReadResult::CannotOpen,
        ReadResult::CannotOpen, ReadResult::Missing,
    };
    const std::vector<Place> all = places();
    ASSERT_EQ(all.size(), std::size(expected));
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].what);
        TempDir dir;
        all[i].make();
        std::vector<std::uint8_t> bytes = {9};
        testsupport::HangGuard guard({"x", "target"});
        const ReadResult read = platform::readRegularFile("x", 1000, bytes);
        EXPECT_FALSE(guard.stop()) << "the read waited";
        EXPECT_EQ(read, expected[i]);
        const std::vector<std::uint8_t> kept = {9};
        if (read == ReadResult::Read) {
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "bytes");
        } else {
            EXPECT_EQ(bytes, kept) << "a refused read leaves the bytes";
        }
    }
    TempDir dir;
    writeFile("x", std::string(1001, 'a'));
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(platform::readRegularFile("x", 1000, bytes), platform::ReadResult::TooLarge);
    writeFile("x", std::string(1000, 'a'));
    EXPECT_EQ(platform::readRegularFile("x", 1000, bytes), platform::ReadResult::Read);
    EXPECT_EQ(bytes.size(), 1000u);
}

// A write puts a file where nothing was, a regular file was or a link to one was; never in the
// place of a pipe, a folder or a link that cannot be followed, which all stay as they were.
TEST(RegularFileTest, WritesReplaceOnlyRegularFilesAndLinksThatLeadToOne) {
    for (const Place& place : places()) {
        SCOPED_TRACE(place.what);
        const bool replaceable =
            place.kind == EntryKind::Missing || place.kind == EntryKind::Regular;
        for (int set = 0; set < 2; ++set) {
            SCOPED_TRACE(set ? "a set of files" : "one file");
            TempDir dir;
            place.make();
            struct stat before {};
            ::lstat("x", &before);
            const std::string target = linkTarget("x");
            EXPECT_EQ(platform::replaceable("x"), replaceable);
            testsupport::HangGuard guard({"x", "target"});
            const std::string text = "new";
            const bool written =
                set ? platform::replaceFilesTogether("set.journal", {{"x", text.data(), 3}}).ok
                    : platform::writeFileAtomically("x", text.data(), 3);
            EXPECT_FALSE(guard.stop()) << "the write waited";
            EXPECT_EQ(written, replaceable);
            if (replaceable) {
                EXPECT_EQ(readFile("x"), "new");
                continue;
            }
            struct stat after {};
            ASSERT_EQ(::lstat("x", &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(linkTarget("x"), target);
        }
    }
}

// A named pipe in the journal's place holds no save: it is dropped as a damaged journal would
// be, without waiting for a writer.
TEST(RegularFileTest, APipeForTheJournalIsNotWaitedOn) {
    TempDir dir;
    ASSERT_EQ(::mkfifo("set.journal", 0644), 0);
    testsupport::HangGuard guard({"set.journal"});
    EXPECT_FALSE(platform::fileSetWaits("set.journal"));
    EXPECT_EQ(platform::finishFileSet("set.journal"), platform::PendingSet::Damaged);
    EXPECT_FALSE(guard.stop()) << "the journal's read waited";
}

}  // namespace
