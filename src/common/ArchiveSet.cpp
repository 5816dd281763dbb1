// Reading files out of MPQ archives through StormLib.
#include "common/ArchiveSet.h"

#include <StormLib.h>

#include <limits>
#include <new>

#include "common/Log.h"
#include "formats/MpqGuard.h"

namespace {

// Archive names are copied into a 100-byte field; longer paths would open truncated.
constexpr std::size_t kMaxArchivePath = 99;

// Read-only with the library's header search, tables read as version 1 (as the guard checks
// them), and none of the internal name and attribute files, which the game never reads and
// which the library would decode unchecked.
constexpr DWORD kOpenFlags =
    MPQ_OPEN_READ_ONLY | MPQ_OPEN_NO_LISTFILE | MPQ_OPEN_NO_ATTRIBUTES | MPQ_OPEN_FORCE_MPQ_V1;

// Where StormLib found the archive's header.
bool headerOffsetOf(HANDLE archive, std::uint64_t& offset) {
    // StormLib fills a 64-bit value for this query, so the size passed along has to match the
    // variable's.
    ULONGLONG value = 0;
    if (!SFileGetFileInfo(archive, SFileMpqHeaderOffset, &value, sizeof value, nullptr))
        return false;
    // Written only after the query succeeded; on failure the caller's offset keeps its old value.
    offset = value;
    return true;
}

// The size of an open file; false for a failed query or a size the game cannot hold.
bool fileSizeOf(HANDLE handle, std::int32_t& size) {
    // The high word comes back through this variable, and it starts at 0 so that a call that
    // leaves it alone does not add a stray high part.
    DWORD high = 0;
    DWORD low = SFileGetFileSize(handle, &high);
    return usableArchiveFileSize(low, high, size);
}

}  // namespace

// A size of 0 is usable, so callers handle empty files themselves. Low 4096 with high 0 gives
// 4096; low 0 with high 1 means 4 GiB and is refused although the low word looks harmless. On
// false, size is left as it was.
bool usableArchiveFileSize(std::uint32_t low, std::uint32_t high, std::int32_t& size) {
    // The int32 limit keeps the cast below from turning a large size negative, whatever the value
    // of kLargestFile.
    if (low == SFILE_INVALID_SIZE || high != 0 || low > mpq::kLargestFile ||
        low > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    size = static_cast<std::int32_t>(low);
    return true;
}

ArchiveSet& ArchiveSet::instance() {
    // A function-local static is built on the first call and destroyed at program exit, where its
    // destructor closes whatever is still open.
    static ArchiveSet set;
    return set;
}

// Defined here because the header only declares ArchiveGuard, and the vector of unique_ptr needs
// the complete type.
ArchiveSet::ArchiveSet() = default;

ArchiveSet::~ArchiveSet() {
    // The handles are plain pointers, which the vectors would drop without closing.
    closeAll();
}

// Adds to the archives already open instead of replacing them, so a second call without closeAll
// searches the new ones last. A failing archive is skipped and the others keep their relative
// order.
bool ArchiveSet::openAll(const std::vector<std::string>& paths) {
    bool allOpened = true;
    for (const std::string& path : paths) {
        if (path.size() > kMaxArchivePath) {
            Log::writeLine("APP: Archive path too long, not opened: " + path);
            allOpened = false;
            continue;
        }
        auto guard = std::make_unique<mpq::ArchiveGuard>();
        std::string reason;
        // The guard reads the archive before StormLib does, so one it rejects is never handed to
        // the library.
        if (!guard->load(path, reason)) {
            Log::writeLine("APP: Cannot open archive " + path + ": " + reason);
            allOpened = false;
            continue;
        }
        HANDLE archive = nullptr;
        // The priority stays 0 because the search order comes from the position in archives_, not
        // from StormLib.
        if (!SFileOpenArchive(path.c_str(), 0, kOpenFlags, &archive)) {
            Log::writeLine("APP: Cannot open archive " + path);
            allOpened = false;
            continue;
        }
        // The checks hold only for the header they read.
        std::uint64_t offset = 0;
        if (!headerOffsetOf(archive, offset) || offset != guard->headerOffset()) {
            // This handle is not in archives_ yet, so closeAll would never reach it.
            SFileCloseArchive(archive);
            Log::writeLine("APP: Cannot open archive " + path +
                           ": the header found differs from the one checked");
            allOpened = false;
            continue;
        }
        // Both lists grow together and only after every check has passed, so one index names an
        // archive and its guard.
        archives_.push_back(archive);
        guards_.push_back(std::move(guard));
    }
    // Set even when some or all archives failed; the return value alone tells about failures.
    ready_ = true;
    return allOpened;
}

void ArchiveSet::closeAll() {
    // Streams go first because their handles belong to the archives closed next. Clearing each
    // list makes a second call, such as the destructor's, do nothing. nextStream_ is not reset, so
    // an old number cannot match a stream opened later.
    for (auto& entry : streams_) SFileCloseFile(entry.second);
    streams_.clear();
    for (void* archive : archives_) SFileCloseArchive(archive);
    archives_.clear();
    guards_.clear();
    ready_ = false;
}

int ArchiveSet::findArchive(const std::string& name, bool acceptNoError) const {
    for (std::size_t i = 0; i < archives_.size(); ++i) {
        // Clears an error left by an earlier call; otherwise the test below could not tell whether
        // this lookup set one.
        SetLastError(ERROR_SUCCESS);
        if (SFileHasFile(archives_[i], name.c_str())) return static_cast<int>(i);
        // With acceptNoError, a lookup that says no but records no error counts as found. readFile
        // searches this way, openStream does not.
        if (acceptNoError && GetLastError() == ERROR_SUCCESS) return static_cast<int>(i);
    }
    return -1;
}

void* ArchiveSet::openChecked(int index, const std::string& name) {
    std::string reason;
    // A stream is read piece by piece later, so the whole check has to happen before the handle is
    // given out.
    if (!guards_[index]->fileIsSafe(name, reason)) {
        Log::writeLine("APP: Damaged file " + name + " not read: " + reason);
        return nullptr;
    }
    return openFile(index, name);
}

// The index must come from findArchive, and the caller has to close the returned handle.
void* ArchiveSet::openFile(int index, const std::string& name) {
    HANDLE handle = nullptr;
    if (!SFileOpenFileEx(archives_[index], name.c_str(), SFILE_OPEN_FROM_MPQ, &handle) || !handle) {
        if (handle) SFileCloseFile(handle);
        Log::writeLine("APP: Cannot open " + name + " in its archive");
        return nullptr;
    }
    return handle;
}

// Every failure returns the still empty file. A damaged copy in the first matching archive ends
// the search; later archives are not tried.
FileData ArchiveSet::readFile(const std::string& name) {
    FileData file;
    int index = findArchive(name, true);
    if (index < 0) return file;
    std::string reason;
    std::unique_ptr<std::uint8_t[]> decoded;
    std::uint32_t decodedSize = 0;
    switch (guards_[index]->checkFile(name, decoded, decodedSize, reason)) {
        case mpq::ArchiveGuard::Verdict::Unsafe:
            Log::writeLine("APP: Damaged file " + name + " not read: " + reason);
            return file;
        case mpq::ArchiveGuard::Verdict::Decoded:
            // Checking it meant decoding it: those are its bytes.
            if (decodedSize > 0) {
                file.data = std::move(decoded);
                file.size = static_cast<std::int32_t>(decodedSize);
            }
            return file;
        case mpq::ArchiveGuard::Verdict::Safe:
            break;
    }
    HANDLE handle = openFile(index, name);
    if (!handle) return file;
    std::int32_t size = 0;
    if (!fileSizeOf(handle, size)) {
        Log::writeLine("APP: Cannot read the size of " + name);
        SFileCloseFile(handle);
        return file;
    }
    // An empty file is no error, so it returns without a log line.
    if (size == 0) {
        SFileCloseFile(handle);
        return file;
    }
    // The nothrow form yields null when memory runs out, so that case joins the failed reads below
    // and the handle is still closed.
    std::unique_ptr<std::uint8_t[]> bytes(new (std::nothrow) std::uint8_t[size]);
    DWORD read = 0;
    bool ok = bytes && SFileReadFile(handle, bytes.get(), static_cast<DWORD>(size), &read, nullptr);
    SFileCloseFile(handle);
    // A short read counts as failure, because the rest of the buffer was never initialised.
    if (!ok || read != static_cast<DWORD>(size)) {
        Log::writeLine("APP: Cannot read " + name + " from its archive");
        return file;
    }
    file.data = std::move(bytes);
    file.size = size;
    return file;
}

bool ArchiveSet::openStream(const std::string& name, std::int32_t& number) {
    int index = findArchive(name, false);
    if (index < 0) return false;
    HANDLE handle = openChecked(index, name);
    if (!handle) return false;
    // A number is used up only once the stream is open. The first is 0, so 0 is a valid stream
    // number.
    number = nextStream_++;
    streams_[number] = handle;
    return true;
}

bool ArchiveSet::closeStream(std::int32_t number) {
    auto it = streams_.find(number);
    // Closing twice is harmless: the number is gone from the map and never goes to another stream.
    if (it == streams_.end()) return false;
    SFileCloseFile(it->second);
    streams_.erase(it);
    return true;
}

std::int32_t ArchiveSet::streamSize(std::int32_t number) const {
    auto it = streams_.find(number);
    std::int32_t size = 0;
    // An unknown number, a failed query and an empty file all answer 0.
    if (it == streams_.end() || !fileSizeOf(it->second, size)) return 0;
    return size;
}

std::int32_t ArchiveSet::readStream(std::int32_t number, std::int32_t offset, void* buffer,
                                    std::int32_t size) {
    auto it = streams_.find(number);
    // A negative size would become a huge count in the unsigned cast below.
    if (it == streams_.end() || offset < 0 || size <= 0) return 0;
    // Each read seeks from the file's start, so calls do not depend on one another's position.
    if (SFileSetFilePointer(it->second, offset, nullptr, FILE_BEGIN) == SFILE_INVALID_SIZE)
        return 0;
    DWORD read = 0;
    // At the end of the file the call reports failure with the bytes it did read.
    SFileReadFile(it->second, buffer, static_cast<DWORD>(size), &read, nullptr);
    // Can be less than size: 4096 bytes asked at offset 9000 of a 10000-byte file give 1000.
    return static_cast<std::int32_t>(read);
}
