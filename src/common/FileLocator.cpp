// Locates archives and save files on the host's disks.
#include "common/FileLocator.h"

#include <filesystem>
#include <fstream>

#include "platform/CdDrives.h"
#include "platform/HostPath.h"

namespace {

// Opened as a regular file; a folder of that name is not the file.
bool opensForReading(const std::string& hostPath, std::int64_t* size) {
    std::error_code error;
    // The error_code form reports a missing or unreachable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(hostPath, error)) return false;
    std::ifstream file(hostPath, std::ios::binary);
    if (!file) return false;
    if (size) {
        // The position at the end of a binary stream is the file's length in bytes.
        file.seekg(0, std::ios::end);
        *size = static_cast<std::int64_t>(file.tellg());
    }
    return true;
}

}  // namespace

bool locateFile(const std::string& name, std::string& fullPath) {
    std::string local = platform::resolvePath(name);
    if (opensForReading(local, nullptr)) {
        // fullPath is written only on success, so a failed search leaves the caller's string as it
        // was.
        fullPath = local;
        return true;
    }
    // Folders are tried in the order discFolders gives them, and the first one with the file wins.
    for (const std::string& folder : platform::discFolders()) {
        std::string candidate = platform::resolvePath(folder + "/" + name);
        if (opensForReading(candidate, nullptr)) {
            fullPath = candidate;
            return true;
        }
    }
    return false;
}

bool fileHasSize(const std::string& path, std::int64_t expectedSize) {
    std::int64_t size = 0;
    // This test comes first, so even an expected size of -1 needs a file that opens.
    if (!opensForReading(platform::resolvePath(path), &size)) return false;
    return expectedSize == -1 || size == expectedSize;
}
