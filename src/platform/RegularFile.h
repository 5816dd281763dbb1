// What a name in a folder leads to, and whole reads of regular files that never wait on a named
// pipe or a device.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class EntryKind {
    Missing,  // no entry of that name (ENOENT, or ENOTDIR: a file on the way): no file yet
    Regular,  // a regular file, or a link that leads to one
    Folder,   // a folder, or a link to one
    Special,  // a named pipe, a socket or a device, or a link to one
    // There is something, but it cannot be followed or looked at: a link to itself, a link
    // whose target is gone (a drive not mounted), a folder on the way that may not be searched.
    Unreachable,
};

struct Entry {
    EntryKind kind = EntryKind::Missing;
    bool link = false;  // the name itself is a symbolic link
    int error = 0;      // errno of the look that failed (Unreachable)
    unsigned mode = 0;  // st_mode of what the name leads to
};

// lstat, then stat through a link: only "no such file" (or a file where a folder on the way
// should be) is Missing.
Entry lookAt(const std::string& hostPath);
// Why a link cannot be followed, when the player can mend it: what it leads to is gone (no
// such file there, or a file where a folder on its way should be), or it leads round in a
// circle (to itself, or through too many links). None for anything else.
enum class BrokenLink { None, LeadsToNothing, Circle };
BrokenLink brokenLink(const Entry& entry);
// What was found, for the log: "a named pipe", "a link that cannot be followed (Too many levels
// of symbolic links)", "a link to a folder".
std::string describeEntry(const Entry& entry);

enum class ReadResult {
    Read,
    Missing,     // the open found no file (a link whose target is gone among them)
    NotRegular,  // it opened as something else: refused unread
    CannotOpen,
    TooLarge,  // a regular file longer than the caller takes
    CannotRead,
};

// Opens without waiting (a plain open of a named pipe waits for a writer, for ever) and reads
// the whole file when it is a regular one of at most `largest` bytes; anything else is closed
// unread. The bytes are left as they were unless the answer is Read.
ReadResult readRegularFile(const std::string& hostPath, std::size_t largest,
                           std::vector<std::uint8_t>& bytes);

}  // namespace platform
