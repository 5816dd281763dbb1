// Temporary file, fsync, rename: a crash mid-save keeps the previous file whole.
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/RegularFile.h"

namespace platform {
namespace {

// One switch for the whole process: it governs the flush of file contents and of folder entries
// alike.
bool diskSync = true;

bool writeAll(int fd, const unsigned char* bytes, std::size_t size) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped; a signal
    // before any byte was taken just repeats the call. Size 0 succeeds at once.
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes, flushes and closes fd; false when any of it fails.
bool fillAndClose(int fd, const void* data, std::size_t size) {
    ::fchmod(fd, 0644);
    bool ok = writeAll(fd, static_cast<const unsigned char*>(data), size) &&
              (!diskSync || ::fsync(fd) == 0);
    // close comes first in the test so that the descriptor is released even after a failed write,
    // and its own error fails the save too.
    return (::close(fd) == 0) && ok;
}

}  // namespace

void setDiskSync(bool on) {
    diskSync = on;
}

std::string folderOf(const std::string& hostPath) {
    std::string::size_type slash = hostPath.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // "saves/a" gives "saves"; for "/a" the slash is at 0 and is kept, giving "/" and not an empty
    // path.
    return hostPath.substr(0, slash ? slash : 1);
}

void syncFolder(const std::string& folder) {
    if (!diskSync) return;
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool replaceable(const std::string& hostPath) {
    const EntryKind kind = lookAt(hostPath).kind;
    return kind == EntryKind::Missing || kind == EntryKind::Regular;
}

WritePlace writePlace(const std::string& hostPath) {
    WritePlace place;
    const Entry entry = lookAt(hostPath);
    if (!entry.link || entry.kind != EntryKind::Regular) {
        place.path = hostPath;
        return place;
    }
    place.link = true;
    char* target = ::realpath(hostPath.c_str(), nullptr);
    if (!target) {
        // path stays empty here, which is how callers tell that the link's file was not found.
        place.error = errno;
        return place;
    }
    place.path = target;
    std::free(target);
    return place;
}

bool writeFileAtomically(const std::string& hostPath, const void* data, std::size_t size,
                         WriteFailure* failure) {
    WriteFailure why;
    // The caller's failure is filled in only on this path; after a success it is left as it was.
    auto failed = [&](WriteStop stop, int error) {
        why.stop = stop;
        why.error = error;
        if (failure) *failure = why;
        return false;
    };
    why.place = hostPath;
    if (!replaceable(hostPath)) return failed(WriteStop::NotReplaceable, 0);
    const WritePlace place = writePlace(hostPath);
    why.link = place.link;
    if (place.path.empty()) return failed(WriteStop::CannotWrite, place.error);
    why.place = place.path;
    std::string temp = place.path + ".tmpXXXXXX";
    // mkstemp writes the chosen name over the X's in temp, so the rename and unlink below use the
    // real one. It creates the file private to its owner; fillAndClose widens that to 0644.
    int fd = ::mkstemp(&temp[0]);
    if (fd < 0) return failed(WriteStop::CannotWrite, errno);
    bool ok = fillAndClose(fd, data, size);
    // The rename waits until the bytes are flushed and closed, or a crash could leave the name on
    // an incomplete file.
    if (ok) ok = ::rename(temp.c_str(), place.path.c_str()) == 0;
    if (!ok) {
        // Kept before unlink, which may change errno.
        const int error = errno;
        ::unlink(temp.c_str());
        return failed(WriteStop::CannotWrite, error);
    }
    syncFolder(folderOf(place.path));
    return true;
}

bool writeFileDurably(const std::string& hostPath, const void* data, std::size_t size) {
    // A fresh file: whatever held the name (an old staged file, a link, a pipe) is not
    // written through.
    ::unlink(hostPath.c_str());
    // O_EXCL makes the open fail if something took the name again after the unlink. If filling
    // fails later, the partial file stays, and replaceFilesTogether removes it.
    int fd = ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    return fillAndClose(fd, data, size);
}

}  // namespace platform
