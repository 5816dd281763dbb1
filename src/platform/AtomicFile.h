// Whole-file writes that never leave a half-written file behind.
#pragma once
#include <cstddef>
#include <string>

namespace platform {

// Writes the bytes to a temporary file "<hostPath>.tmpXXXXXX" in the same folder, flushes
// it to disk and renames it over hostPath. On any failure the old file is left as it was,
// the temporary file is removed and the answer is false; so it is, untouched, when hostPath
// holds what may not be replaced (replaceable). A process killed mid-write leaves
// the temporary file; removeWriteLeftovers (AtomicFileSet.h) clears it away later.
bool writeFileAtomically(const std::string& hostPath, const void* data, std::size_t size);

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
