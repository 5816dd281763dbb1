// Writes MPQ archives with StormLib's own create and add calls, for tests, benchmarks and the data
// kit.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace encoders {

// How one file is stored: at most one of Imploded, Zlib, Pkware, Bzip2 and Wave, combined
// with the others; Huffman codes the sectors alone or before Zlib, Pkware or Bzip2. SectorCrc needs
// a compression method and no SingleUnit (StormLib keeps checksums only there). FixKey implies
// Encrypted. Wave adds the file as StormLib adds a WAV (not as a single unit): the first sector
// PKWARE, the others ADPCM and Huffman, which is lossy for the samples.
enum class ArchiveFileFlags : std::uint32_t {
    Stored = 0,
    Imploded = 1u << 0,
    Zlib = 1u << 1,
    Pkware = 1u << 2,
    Bzip2 = 1u << 3,
    Encrypted = 1u << 4,
    FixKey = 1u << 5,
    SingleUnit = 1u << 6,
    SectorCrc = 1u << 7,
    Wave = 1u << 8,
    Huffman = 1u << 9,
};

constexpr ArchiveFileFlags operator|(ArchiveFileFlags a, ArchiveFileFlags b) {
    return static_cast<ArchiveFileFlags>(static_cast<std::uint32_t>(a) |
                                         static_cast<std::uint32_t>(b));
}
constexpr bool hasFlag(ArchiveFileFlags set, ArchiveFileFlags flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}
// "Zlib|Encrypted|SingleUnit": for test names and messages.
std::string describe(ArchiveFileFlags flags);

// One file of an archive: its name inside the archive ("levels\\towndata\\town.pal"), its
// bytes, and its own flags when they differ from the archive's.
struct ArchiveEntry {
    std::string name;
    std::string bytes;
    std::optional<ArchiveFileFlags> flags;

    ArchiveEntry(std::string entryName, std::string entryBytes)
        : name(std::move(entryName)), bytes(std::move(entryBytes)) {}
    ArchiveEntry(std::string entryName, std::string entryBytes, ArchiveFileFlags entryFlags)
        : name(std::move(entryName)), bytes(std::move(entryBytes)), flags(entryFlags) {}
    ArchiveEntry(std::string entryName, const std::vector<std::uint8_t>& entryBytes)
        : name(std::move(entryName)), bytes(entryBytes.begin(), entryBytes.end()) {}
    ArchiveEntry(std::string entryName, const std::vector<std::uint8_t>& entryBytes,
                 ArchiveFileFlags entryFlags)
        : name(std::move(entryName)),
          bytes(entryBytes.begin(), entryBytes.end()),
          flags(entryFlags) {}
};

// An archive being written; files are added one by one (for archives too large to hold
// in memory at once). Every failure throws std::runtime_error naming the step.
class ArchiveWriter {
  public:
    // Creates (replaces) the archive at the host path. maxFiles sizes the hash table.
    explicit ArchiveWriter(const std::string& path, std::uint32_t maxFiles = 1024);
    // Finishes the archive when finish was not called (errors are then swallowed).
    ~ArchiveWriter();
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    // A file of the same name added before is replaced.
    void add(const std::string& name, const void* bytes, std::size_t size, ArchiveFileFlags flags);
    void add(const std::string& name, const std::string& bytes, ArchiveFileFlags flags) {
        add(name, bytes.data(), bytes.size(), flags);
    }
    // Writes the tables and closes the archive.
    void finish();

  private:
    void addWave(const std::string& name, const void* bytes, std::size_t size,
                 ArchiveFileFlags flags);

    std::string path_;
    void* archive_ = nullptr;
};

// The whole archive in one call; each entry without flags of its own gets defaultFlags.
void writeArchive(const std::string& path, const std::vector<ArchiveEntry>& files,
                  ArchiveFileFlags defaultFlags = ArchiveFileFlags::Zlib);

// Where a file's stored bytes lie inside an archive and how it is stored (StormLib's
// MPQ_FILE_* bits), to check the writer and to damage files on purpose in tests.
struct ArchivedFileSpan {
    std::uint64_t offset = 0;
    std::uint32_t storedSize = 0;
    std::uint32_t mpqFlags = 0;
};
ArchivedFileSpan locateArchivedFile(const std::string& archivePath, const std::string& name);

}  // namespace encoders
