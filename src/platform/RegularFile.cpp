// lstat and stat for what a name leads to; open with O_NONBLOCK and fstat before any read.
#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

EntryKind kindOf(unsigned mode) {
    if (S_ISREG(mode)) return EntryKind::Regular;
    if (S_ISDIR(mode)) return EntryKind::Folder;
    return EntryKind::Special;
}

const char* specialName(unsigned mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "no regular file";
}

}  // namespace

Entry lookAt(const std::string& hostPath) {
    Entry entry;
    struct stat st;
    if (::lstat(hostPath.c_str(), &st) != 0) {
        entry.error = errno;
        // A file where a folder on the way should be holds no file under it either.
        entry.kind = errno == ENOENT || errno == ENOTDIR ? EntryKind::Missing
                                                         : EntryKind::Unreachable;
        return entry;
    }
    // Taken from lstat's answer before stat overwrites st with what the link leads to.
    entry.link = S_ISLNK(st.st_mode);
    if (entry.link && ::stat(hostPath.c_str(), &st) != 0) {
        // The link is there: whatever stops it being followed, it is not "no file".
        entry.error = errno;
        // A dangling link thus becomes Unreachable with ENOENT, never Missing; brokenLink relies
        // on that pair to recognise it.
        entry.kind = EntryKind::Unreachable;
        return entry;
    }
    entry.mode = st.st_mode;
    entry.kind = kindOf(st.st_mode);
    return entry;
}

// Works from the recorded errno alone. Errors such as EACCES give None, since they do not show
// that the target is absent.
BrokenLink brokenLink(const Entry& entry) {
    if (!entry.link || entry.kind != EntryKind::Unreachable) return BrokenLink::None;
    if (entry.error == ENOENT || entry.error == ENOTDIR) return BrokenLink::LeadsToNothing;
    return entry.error == ELOOP ? BrokenLink::Circle : BrokenLink::None;
}

std::string describeEntry(const Entry& entry) {
    const std::string through = entry.link ? "a link to " : "";
    switch (entry.kind) {
        case EntryKind::Missing:
            return "no file";
        case EntryKind::Regular:
            return through + "a regular file";
        case EntryKind::Folder:
            return through + "a folder";
        case EntryKind::Special:
            return through + specialName(entry.mode);
        case EntryKind::Unreachable:
            return std::string(entry.link ? "a link that cannot be followed ("
                                          : "an entry that cannot be looked at (") +
                   std::strerror(entry.error) + ")";
    }
    return "";
}

ReadResult readRegularFile(const std::string& hostPath, std::size_t largest,
                           std::vector<std::uint8_t>& bytes) {
    // Opening a named pipe for reading would otherwise wait for a writer, before fstat could tell
    // that it is no regular file.
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? ReadResult::Missing : ReadResult::CannotOpen;
    }
    auto closed = [fd](ReadResult result) {
        ::close(fd);
        return result;
    };
    struct stat st;
    // Asks about the descriptor, not the name, so the answer holds for the file being read even if
    // the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) return closed(ReadResult::CannotRead);
    if (!S_ISREG(st.st_mode)) return closed(ReadResult::NotRegular);
    // The sign is tested first, as a negative size would turn into a huge number in the cast.
    if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > largest) {
        return closed(ReadResult::TooLarge);
    }
    // Read to the end, not to the size fstat gave: the file may have changed since.
    std::vector<std::uint8_t> read(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t length = 0;
    for (;;) {
        // The buffer starts one byte larger than the file, so an unchanged file never fills it: 10
        // bytes go into 11, and the next read returns 0 without growing it.
        if (length == read.size()) {
            // A full buffer already larger than the limit proves the file is too large, which also
            // bounds the growth for a file that keeps being written.
            if (read.size() > largest) return closed(ReadResult::TooLarge);
            read.resize(read.size() * 2);
        }
        const ssize_t n = ::read(fd, read.data() + length, read.size() - length);
        if (n < 0) {
            // A signal interrupted the read before any byte arrived, so it is simply tried again.
            if (errno == EINTR) continue;
            return closed(ReadResult::CannotRead);
        }
        if (n == 0) break;
        length += static_cast<std::size_t>(n);
    }
    // The buffer can be larger than the limit: with largest 8 it may grow from 4 to 8 to 16, and a
    // length of 9 to 15 is caught only here.
    if (length > largest) return closed(ReadResult::TooLarge);
    read.resize(length);
    // The caller's vector changes only on success; every earlier return leaves it as it was.
    bytes.swap(read);
    return closed(ReadResult::Read);
}

}  // namespace platform
