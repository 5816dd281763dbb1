// Reading files out of MPQ archives through StormLib.
#include "app/ArchiveSet.h"

#include <StormLib.h>

#include "app/Log.h"

namespace {

// Archive names are copied into a 100-byte field; longer paths would open truncated.
constexpr std::size_t kMaxArchivePath = 99;
// No file of the game comes near this; a larger answer is a damaged table.
constexpr DWORD kLargestFile = 512u * 1024u * 1024u;

}  // namespace

// One set serves the whole process. It is built on the first call, and its destructor closes
// whatever is still open when the program ends.
ArchiveSet& ArchiveSet::instance() {
    static ArchiveSet set;
    return set;
}

ArchiveSet::~ArchiveSet() { closeAll(); }

// Handles are kept in the order of paths, and findArchive() walks them in that order, so the
// earlier path wins where two archives hold the same name. A path that fails is logged and
// skipped; the others are still tried, and one failure is enough for a false result.
bool ArchiveSet::openAll(const std::vector<std::string>& paths) {
    bool allOpened = true;
    for (const std::string& path : paths) {
        if (path.size() > kMaxArchivePath) {
            Log::writeLine("APP: Archive path too long, not opened: " + path);
            allOpened = false;
            continue;
        }
        HANDLE archive = nullptr;
        if (SFileOpenArchive(path.c_str(), 0, MPQ_OPEN_READ_ONLY, &archive)) {
            archives_.push_back(archive);
        } else {
            Log::writeLine("APP: Cannot open archive " + path);
            allOpened = false;
        }
    }
    // Set even if an archive failed to open: it says that opening has been gone through, so a
    // caller who needs to know about failures must look at the result.
    ready_ = true;
    return allOpened;
}

void ArchiveSet::closeAll() {
    // Streams go first, because their file handles were opened from the archives that are closed
    // next.
    for (auto& entry : streams_) SFileCloseFile(entry.second);
    streams_.clear();
    for (void* archive : archives_) SFileCloseArchive(archive);
    archives_.clear();
    ready_ = false;
}

void* ArchiveSet::findArchive(const std::string& name, bool acceptNoError) const {
    for (void* archive : archives_) {
        // Clears an error left by an earlier call, which would otherwise be taken below for the
        // answer of this archive.
        SetLastError(ERROR_SUCCESS);
        if (SFileHasFile(archive, name.c_str())) return archive;
        // With acceptNoError, a "no" that sets no error still picks this archive, and the open
        // that follows in readFile() decides. openStream() accepts only a plain "yes".
        if (acceptNoError && GetLastError() == ERROR_SUCCESS) return archive;
    }
    return nullptr;
}

// Failure returns a FileData without bytes. An empty file differs from that: one byte is allocated
// for it, so data is set while size is 0.
FileData ArchiveSet::readFile(const std::string& name) {
    FileData file;
    void* archive = findArchive(name, true);
    if (!archive) return file;
    HANDLE handle = nullptr;
    if (!SFileOpenFileEx(archive, name.c_str(), SFILE_OPEN_FROM_MPQ, &handle) || !handle) {
        return file;
    }
    DWORD high = 0;
    DWORD size = SFileGetFileSize(handle, &high);
    // The limit also keeps the size within the signed 32-bit field: 512 MiB is 536870912, well
    // below 2147483647.
    if (size == SFILE_INVALID_SIZE || high != 0 || size > kLargestFile) {
        Log::writeLine("APP: Cannot read the size of " + name);
        SFileCloseFile(handle);
        return file;
    }
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size ? size : 1]);
    DWORD read = 0;
    bool ok = size == 0 || SFileReadFile(handle, bytes.get(), size, &read, nullptr);
    SFileCloseFile(handle);
    if (!ok || read != size) {
        Log::writeLine("APP: Cannot read " + name + " from its archive");
        return file;
    }
    file.data = std::move(bytes);
    file.size = static_cast<std::int32_t>(size);
    return file;
}

bool ArchiveSet::openStream(const std::string& name, std::int32_t& number) {
    void* archive = findArchive(name, false);
    if (!archive) return false;
    HANDLE handle = nullptr;
    if (!SFileOpenFileEx(archive, name.c_str(), SFILE_OPEN_FROM_MPQ, &handle) || !handle) {
        return false;
    }
    // Numbers only count up here and closing does not give them back, so a number kept after
    // closeStream() finds nothing instead of another file.
    number = nextStream_++;
    streams_[number] = handle;
    return true;
}

bool ArchiveSet::closeStream(std::int32_t number) {
    auto it = streams_.find(number);
    if (it == streams_.end()) return false;
    SFileCloseFile(it->second);
    streams_.erase(it);
    return true;
}

// An unknown number and an unreadable or oversized file give 0, the same answer as an empty
// stream.
std::int32_t ArchiveSet::streamSize(std::int32_t number) const {
    auto it = streams_.find(number);
    if (it == streams_.end()) return 0;
    DWORD high = 0;
    DWORD size = SFileGetFileSize(it->second, &high);
    if (size == SFILE_INVALID_SIZE || high != 0 || size > kLargestFile) return 0;
    return static_cast<std::int32_t>(size);
}

std::int32_t ArchiveSet::readStream(std::int32_t number, std::int32_t offset, void* buffer,
                                    std::int32_t size) {
    auto it = streams_.find(number);
    if (it == streams_.end() || offset < 0 || size <= 0) return 0;
    if (SFileSetFilePointer(it->second, offset, nullptr, FILE_BEGIN) == SFILE_INVALID_SIZE) return 0;
    DWORD read = 0;
    // The count is used and not the call's result, since StormLib reports failure for a read cut
    // short by the end of the file. With 100 bytes in the stream, 20 asked for at offset 90 give
    // 10.
    SFileReadFile(it->second, buffer, static_cast<DWORD>(size), &read, nullptr);
    return static_cast<std::int32_t>(read);
}
