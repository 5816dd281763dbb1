// Whole-file writes that never leave a half-written file behind.
#pragma once
#include <cstddef>
#include <string>

namespace platform {

// The file a write in hostPath's place replaces: hostPath itself, or, when hostPath is a
// symbolic link to a regular file, the file it leads to (a full path, every link followed).
// The new file is made and renamed beside that file, in its own folder (a rename does not
// cross file systems), so that a link the player made stays and leads to the new bytes.
struct WritePlace {
    std::string path;   // the file replaced; empty when a link's file cannot be found
    bool link = false;  // hostPath is a link and path the file it leads to
    int error = 0;      // errno of the search when path is empty
};
WritePlace writePlace(const std::string& hostPath);

// Why a write put nothing in place.
enum class WriteStop {
    None,
    NotReplaceable,  // the name holds what is never written over (replaceable)
    CannotWrite,     // the new file could not be made, filled, flushed or renamed beside its place
    SharedPlace,     // (a set) a link leads to the file another file of the set is or leads to
};

struct WriteFailure {
    WriteStop stop = WriteStop::None;
    int error = 0;      // errno of the step that failed
    std::string place;  // the file that was to be replaced (writePlace)
    bool link = false;  // the name is a link and place the file it leads to
};

// Writes the bytes to a temporary file "<place>.tmpXXXXXX" beside the file it replaces
// (writePlace), flushes it to disk and renames it over that file. On any failure the old file
// is left as it was, the temporary file is removed and the answer is false (failure, when
// given, tells why); so it is, untouched, when hostPath holds what may not be replaced
// (replaceable). A process killed mid-write leaves the temporary file; removeWriteLeftovers
// (AtomicFileSet.h) clears it away later.
bool writeFileAtomically(const std::string& hostPath, const void* data, std::size_t size,
                         WriteFailure* failure = nullptr);

// Writes the bytes to a new file at hostPath (replacing a file of that name) and flushes
// them to disk; no rename.
bool writeFileDurably(const std::string& hostPath, const void* data, std::size_t size);

// Whether a write may put a file in hostPath's place: nothing is there, or a regular file or a
// link to one. A folder, a named pipe, a device, or a link that cannot be followed (to itself,
// or to a target that is gone) is never written over.
bool replaceable(const std::string& hostPath);

// Flushes the folder's entries (creations, renames) to disk.
void syncFolder(const std::string& folder);

// The folder part of a host path ("." for a bare name).
std::string folderOf(const std::string& hostPath);

// Whether writes wait for the disk (on by default). Tools that write throwaway files over
// and over (the save-file fuzz target) turn it off; the game never does.
void setDiskSync(bool on);

}  // namespace platform
