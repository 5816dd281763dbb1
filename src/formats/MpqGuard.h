// Checks of an MPQ archive's structure, made before StormLib is let near a damaged archive.
//
// StormLib 9.22 trusts what an archive claims: it loops for ever on a damaged bzip2
// sector, aborts on a sector whose compression mask is LZMA's, overruns its buffers on
// sector and checksum tables of the wrong length, and allocates whatever table and file
// sizes the header and block table state. The guard reads the header, the hash and block
// tables and, before a file is read, that file's sector table and sector headers, and
// refuses what would reach those faults. Archives are read as version 1 with their header
// at the start of the file, which is how the game opens them. What it cannot see without
// decoding (a damaged Huffman stream inside a WAV-coded sector) stays StormLib's to handle.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace mpq {

// Files that claim more are refused; no file of the game comes near it.
constexpr std::uint32_t kLargestFile = 512u * 1024u * 1024u;

class ArchiveGuard {
  public:
    ArchiveGuard() = default;
    ~ArchiveGuard();
    ArchiveGuard(const ArchiveGuard&) = delete;
    ArchiveGuard& operator=(const ArchiveGuard&) = delete;

    // Reads the header and tables of the archive at the host path; false with the reason
    // when the archive must not be opened.
    bool load(const std::string& path, std::string& reason);

    // True when every stored copy of the name (any locale) can be read safely, or no
    // copy exists; false with the reason otherwise.
    bool fileIsSafe(const std::string& name, std::string& reason);

  private:
    struct HashEntry {
        std::uint32_t nameA, nameB;
        std::uint32_t blockIndex;
    };
    struct BlockEntry {
        std::uint32_t offset, storedSize, fileSize, flags;
    };

    bool readAt(std::uint64_t offset, void* buffer, std::size_t size);
    bool blockIsSafe(const std::string& name, const BlockEntry& block, std::string& reason);
    bool sectorsAreSafe(const BlockEntry& block, std::uint32_t key, std::string& reason);
    bool compressedDataIsSafe(std::uint64_t offset, std::uint32_t storedSize,
                              std::uint32_t expectedSize, bool encrypted, std::uint32_t key,
                              std::string& reason);

    std::FILE* file_ = nullptr;
    std::uint64_t fileLength_ = 0;
    std::uint32_t sectorSize_ = 0;
    std::vector<std::uint8_t> window_;
    std::uint64_t windowStart_ = 0;
    std::vector<HashEntry> hashTable_;
    std::vector<BlockEntry> blockTable_;
};

}  // namespace mpq
