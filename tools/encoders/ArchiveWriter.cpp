// MPQ archives written through StormLib, so that what the game reads is what real archive tools
// write.
#include "encoders/ArchiveWriter.h"

#include <StormLib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace encoders {
namespace {

// Builds MPQ archives on disk and reports where a stored file's bytes lie in one. ArchiveWriter
// holds the open StormLib handle: the constructor creates the archive, add checks the flags, turns
// them into StormLib's own bits and writes one file, and finish closes the handle. A WAV takes a
// detour through a temporary file. writeArchive runs that sequence for a list of entries, while
// locateArchivedFile opens an existing archive by itself. StormLib errors become
// std::runtime_error through fail; rejected flags or sizes throw std::invalid_argument.
constexpr ArchiveFileFlags kCompressions =
    ArchiveFileFlags::Zlib | ArchiveFileFlags::Pkware | ArchiveFileFlags::Bzip2;

// The error code is read here, at the time of the throw, so it is the one set last, not
// necessarily by the step named.
[[noreturn]] void fail(const std::string& step, const std::string& what) {
    throw std::runtime_error("ArchiveWriter: " + step + " failed for " + what + " (error " +
                             std::to_string(GetLastError()) + ")");
}

// Runs before add touches the archive, so a rejected combination changes nothing in it.
// Zlib|Encrypted counts one method and passes; Zlib|Bzip2 counts two and throws.
void checkCombination(const std::string& name, ArchiveFileFlags flags) {
    int methods = 0;
    for (ArchiveFileFlags method :
         {ArchiveFileFlags::Imploded, ArchiveFileFlags::Zlib, ArchiveFileFlags::Pkware,
          ArchiveFileFlags::Bzip2, ArchiveFileFlags::Wave}) {
        if (hasFlag(flags, method)) ++methods;
    }
    // Zlib together with Bzip2 is the mask of LZMA, which StormLib refuses with an assertion
    // when reading; one method per file is all the game's archives use anyway.
    if (methods > 1) {
        throw std::invalid_argument("ArchiveWriter: " + name + ": choose one compression, not " +
                                    describe(flags));
    }
    // StormLib keeps checksums only for compressed files in sectors; it would drop the flag.
    if (hasFlag(flags, ArchiveFileFlags::SectorCrc) &&
        ((methods == 0 && !hasFlag(flags, ArchiveFileFlags::Huffman)) ||
         hasFlag(flags, ArchiveFileFlags::SingleUnit))) {
        throw std::invalid_argument("ArchiveWriter: " + name +
                                    ": sector checksums need a compressed file in sectors");
    }
    // Huffman is left out of the count above because it may accompany a method. hasFlag is true
    // when it finds any bit of a union, so either Imploded or Wave is enough to throw.
    if (hasFlag(flags, ArchiveFileFlags::Huffman) &&
        hasFlag(flags, ArchiveFileFlags::Imploded | ArchiveFileFlags::Wave)) {
        throw std::invalid_argument("ArchiveWriter: " + name +
                                    ": Huffman goes with no compression or with Zlib, Pkware or "
                                    "Bzip2");
    }
    // StormLib cannot add a WAV as a single unit.
    if (hasFlag(flags, ArchiveFileFlags::Wave) && hasFlag(flags, ArchiveFileFlags::SingleUnit)) {
        throw std::invalid_argument("ArchiveWriter: " + name + ": a WAV cannot be a single unit");
    }
}

// The replace bit is what lets a second add of the same name take the place of the first.
DWORD mpqFileFlags(ArchiveFileFlags flags) {
    DWORD result = MPQ_FILE_REPLACEEXISTING;
    // Implode and compress are separate storage modes; checkCombination has already ruled out
    // flags that would set both bits here.
    if (hasFlag(flags, ArchiveFileFlags::Imploded)) result |= MPQ_FILE_IMPLODE;
    if (hasFlag(flags, kCompressions | ArchiveFileFlags::Wave | ArchiveFileFlags::Huffman))
        result |= MPQ_FILE_COMPRESS;
    if (hasFlag(flags, ArchiveFileFlags::Encrypted)) result |= MPQ_FILE_ENCRYPTED;
    // Sets the encryption bit as well, so FixKey works without Encrypted being given.
    if (hasFlag(flags, ArchiveFileFlags::FixKey)) result |= MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY;
    if (hasFlag(flags, ArchiveFileFlags::SingleUnit)) result |= MPQ_FILE_SINGLE_UNIT;
    if (hasFlag(flags, ArchiveFileFlags::SectorCrc)) result |= MPQ_FILE_SECTOR_CRC;
    return result;
}

// The mask stays 0 for Stored and Imploded, which mpqFileFlags alone expresses. Zlib|Huffman
// yields both bits.
DWORD mpqCompression(ArchiveFileFlags flags) {
    DWORD result = 0;
    if (hasFlag(flags, ArchiveFileFlags::Zlib)) result |= MPQ_COMPRESSION_ZLIB;
    if (hasFlag(flags, ArchiveFileFlags::Pkware)) result |= MPQ_COMPRESSION_PKWARE;
    if (hasFlag(flags, ArchiveFileFlags::Bzip2)) result |= MPQ_COMPRESSION_BZIP2;
    if (hasFlag(flags, ArchiveFileFlags::Huffman)) result |= MPQ_COMPRESSION_HUFFMANN;
    return result;
}

// SFileAddWave reads from a file on disk; the bytes go through a private temporary one.
class TemporaryFile {
  public:
    TemporaryFile(const void* bytes, std::size_t size) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "korvanth-wave-XXXXXX").string();
        // mkstemp replaces the X's inside pattern with the unique name it chose, so path_ can be
        // copied only afterwards.
        int fd = ::mkstemp(&pattern[0]);
        if (fd < 0) throw std::runtime_error("ArchiveWriter: cannot create a temporary file");
        path_ = pattern;
        const char* cursor = static_cast<const char*>(bytes);
        std::size_t left = size;
        // write may accept fewer bytes than asked, so the loop goes on from where the last call
        // stopped.
        while (left > 0) {
            ssize_t written = ::write(fd, cursor, left);
            // The destructor does not run for an object whose constructor throws, so the file is
            // closed and removed here.
            if (written <= 0) {
                ::close(fd);
                ::unlink(path_.c_str());
                throw std::runtime_error("ArchiveWriter: cannot write a temporary file");
            }
            cursor += written;
            left -= static_cast<std::size_t>(written);
        }
        ::close(fd);
    }
    // The file exists only as long as this object, which must therefore outlive every use of
    // path().
    ~TemporaryFile() { ::unlink(path_.c_str()); }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

}  // namespace

std::string describe(ArchiveFileFlags flags) {
    static const std::pair<ArchiveFileFlags, const char*> kNames[] = {
        {ArchiveFileFlags::Imploded, "Imploded"},
        {ArchiveFileFlags::Zlib, "Zlib"},
        {ArchiveFileFlags::Pkware, "Pkware"},
        {ArchiveFileFlags::Bzip2, "Bzip2"},
        {ArchiveFileFlags::Encrypted, "Encrypted"},
        {ArchiveFileFlags::FixKey, "FixKey"},
        {ArchiveFileFlags::SingleUnit, "SingleUnit"},
        {ArchiveFileFlags::SectorCrc, "SectorCrc"},
        {ArchiveFileFlags::Wave, "Wave"},
        {ArchiveFileFlags::Huffman, "Huffman"},
    };
    std::string text;
    // Names come out in table order, whatever order the flags were combined in.
    for (const auto& entry : kNames) {
        if (!hasFlag(flags, entry.first)) continue;
        if (!text.empty()) text += '|';
        text += entry.second;
    }
    // Stored has no bit to test, so it shows up as an empty text.
    return text.empty() ? "Stored" : text;
}

ArchiveWriter::ArchiveWriter(const std::string& path, std::uint32_t maxFiles) : path_(path) {
    // StormLib closes descriptor 0 when the path does not exist yet (its failed open leaves
    // a handle of 0); an empty file in its place avoids that and is overwritten.
    std::FILE* empty = std::fopen(path.c_str(), "wb");
    if (!empty) fail("creating the file", path);
    std::fclose(empty);
    HANDLE archive = nullptr;
    if (!SFileCreateArchive(path.c_str(), MPQ_CREATE_ARCHIVE_V1 | MPQ_CREATE_LISTFILE, maxFiles,
                            &archive)) {
        fail("SFileCreateArchive", path);
    }
    // Set only after creation succeeded: a non-null archive_ means an open archive that still has
    // to be closed.
    archive_ = archive;
}

ArchiveWriter::~ArchiveWriter() {
    // The result is ignored because a destructor must not throw; call finish to learn of a failed
    // close.
    if (archive_) SFileCloseArchive(archive_);
}

void ArchiveWriter::add(const std::string& name, const void* bytes, std::size_t size,
                        ArchiveFileFlags flags) {
    if (!archive_) throw std::logic_error("ArchiveWriter: add after finish");
    // StormLib takes the size as a 32-bit DWORD, and the casts below would cut off a larger one.
    if (size > 0xFFFFFFFFu) throw std::invalid_argument("ArchiveWriter: " + name + " is too large");
    checkCombination(name, flags);
    if (hasFlag(flags, ArchiveFileFlags::Wave)) {
        addWave(name, bytes, size, flags);
        return;
    }
    HANDLE file = nullptr;
    if (!SFileCreateFile(archive_, name.c_str(), 0, static_cast<DWORD>(size), 0,
                         mpqFileFlags(flags), &file)) {
        fail("SFileCreateFile", name);
    }
    // An empty file has nothing to write, so creating and finishing the entry is enough.
    bool written =
        size == 0 || SFileWriteFile(file, bytes, static_cast<DWORD>(size), mpqCompression(flags));
    // Runs even after a failed write, because it also releases the file handle; both results are
    // checked only afterwards.
    bool finished = SFileFinishFile(file);
    if (!written) fail("SFileWriteFile", name);
    if (!finished) fail("SFileFinishFile", name);
}

void ArchiveWriter::addWave(const std::string& name, const void* bytes, std::size_t size,
                            ArchiveFileFlags flags) {
    // Must stay in scope until SFileAddWave returns, since the file is deleted with it.
    TemporaryFile source(bytes, size);
    if (!SFileAddWave(archive_, source.path().c_str(), name.c_str(), mpqFileFlags(flags),
                      MPQ_WAVE_QUALITY_MEDIUM)) {
        fail("SFileAddWave", name);
    }
}

void ArchiveWriter::finish() {
    if (!archive_) return;
    // archive_ is cleared before closing, so when the close fails and throws, the destructor does
    // not close the same handle again. A second finish does nothing.
    HANDLE archive = archive_;
    archive_ = nullptr;
    if (!SFileCloseArchive(archive)) fail("SFileCloseArchive", path_);
}

void writeArchive(const std::string& path, const std::vector<ArchiveEntry>& files,
                  ArchiveFileFlags defaultFlags) {
    // Room for the listfile and a hash table that stays sparse.
    std::uint32_t maxFiles = static_cast<std::uint32_t>(files.size()) * 2 + 16;
    // Three files give maxFiles = 3 * 2 + 16 = 22. If an add throws, the writer's destructor still
    // closes the archive.
    ArchiveWriter writer(path, maxFiles);
    for (const ArchiveEntry& entry : files) {
        // An entry whose own flags are Stored keeps them; only an entry with no flags at all takes
        // the default.
        writer.add(entry.name, entry.bytes, entry.flags.value_or(defaultFlags));
    }
    // Called explicitly so that a failed close throws instead of being lost in the destructor.
    writer.finish();
}

ArchivedFileSpan locateArchivedFile(const std::string& archivePath, const std::string& name) {
    HANDLE archive = nullptr;
    if (!SFileOpenArchive(archivePath.c_str(), 0, MPQ_OPEN_READ_ONLY, &archive)) {
        fail("SFileOpenArchive", archivePath);
    }
    HANDLE file = nullptr;
    ArchivedFileSpan span;
    bool ok = SFileOpenFileEx(archive, name.c_str(), SFILE_OPEN_FROM_MPQ, &file);
    if (ok) {
        ULONGLONG offset = 0;
        DWORD stored = 0;
        DWORD flags = 0;
        // The queries stop at the first failure. The span may then be partly filled, but it is not
        // returned, as the check of ok below throws.
        ok = SFileGetFileInfo(file, SFileInfoByteOffset, &offset, sizeof offset, nullptr) &&
             SFileGetFileInfo(file, SFileInfoCompressedSize, &stored, sizeof stored, nullptr) &&
             SFileGetFileInfo(file, SFileInfoFlags, &flags, sizeof flags, nullptr);
        span.offset = offset;
        span.storedSize = stored;
        span.mpqFlags = flags;
        SFileCloseFile(file);
    }
    // Both handles are closed before fail can throw, so no path leaves the archive open.
    SFileCloseArchive(archive);
    if (!ok) fail("locating a file", name + " in " + archivePath);
    return span;
}

}  // namespace encoders
