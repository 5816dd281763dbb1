// Checks of an MPQ archive's structure, made before StormLib is let near a damaged archive.
//
// StormLib 9.22 trusts what an archive claims: it loops for ever on a damaged bzip2
// sector, aborts on a sector whose compression mask is LZMA's, overruns its buffers on
// sector and checksum tables of the wrong length, and allocates whatever table and file
// sizes the header and block table state. The guard finds the header as StormLib does (at
// the start of the file or at any later multiple of 512 bytes), reads it, the hash and block
// tables and, before a file is read, that file's sector table and sector headers, and refuses
// what would reach those faults. The tables are read as version 1, as the game's archives
// are; StormLib reads every later version it writes the same way. What it cannot see without
// decoding (a damaged Huffman stream inside a WAV-coded sector) stays StormLib's to handle.
//
// A bzip2 sector cannot be vouched for without decoding it, so the guard decodes files whose
// compressed sectors are all bzip2 itself and hands their bytes over: each file is decoded
// once. The archive is mapped into memory, and each file's verdict is kept, so that checks
// of files read again cost a table look-up.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mpq {

// Files that claim more are refused; no file of the game comes near it.
constexpr std::uint32_t kLargestFile = 512u * 1024u * 1024u;

// Whether StormLib can decode a sector of the compression mask without failing badly: every
// combination of the methods it knows, except LZMA's value (which aborts the program).
bool decodableMask(std::uint8_t mask);

class ArchiveGuard {
  public:
    enum class Verdict {
        Unsafe,   // must not be read (reason says why)
        Safe,     // StormLib may read it
        Decoded,  // safe, and its bytes were decoded here
    };

    ArchiveGuard() = default;
    ~ArchiveGuard();
    ArchiveGuard(const ArchiveGuard&) = delete;
    ArchiveGuard& operator=(const ArchiveGuard&) = delete;

    // Finds and reads the header and tables of the archive at the host path; false with the
    // reason when the archive must not be opened.
    bool load(const std::string& path, std::string& reason);
    // Where the header was found: StormLib must have opened the archive there.
    std::uint64_t headerOffset() const { return archiveStart_; }

    // True when every stored copy of the name (any locale) can be read safely, or no
    // copy exists; false with the reason otherwise.
    bool fileIsSafe(const std::string& name, std::string& reason);

    // As fileIsSafe; when the name has a single stored copy whose compressed sectors are all
    // bzip2, that copy is decoded into bytes (size bytes, none for an empty file) and the
    // answer is Decoded.
    Verdict checkFile(const std::string& name, std::unique_ptr<std::uint8_t[]>& bytes,
                      std::uint32_t& size, std::string& reason);

  private:
    struct BlockEntry {
        std::uint32_t offset, storedSize, fileSize, flags;
    };
    // What a stored file needs, learnt by its first check under the key it was checked with.
    struct Known {
        enum State : std::uint8_t {
            Unchecked,
            Safe,   // StormLib may read it
            Bzip2,  // its compressed sectors are bzip2 alone, not yet decoded
        };
        State state = Unchecked;
        std::uint32_t key = 0;
    };
    // Where the stored bytes of one sector lie and what they decode to.
    struct Sector {
        std::uint64_t offset;  // from the start of the file
        std::uint32_t stored;
        std::uint32_t expected;
        std::uint32_t key;
        bool encrypted;
        bool compressed;  // begins with a compression mask
        bool checksums;   // the sector checksums, not file data
    };

    Verdict check(const std::string& name, std::unique_ptr<std::uint8_t[]>* bytes,
                  std::uint32_t* size, std::string& reason);
    std::uint32_t fileKey(std::uint32_t index, std::uint32_t nameKey) const;
    // The file's sectors as StormLib will read them; false with the reason when its tables
    // are damaged.
    bool sectorsOf(const BlockEntry& block, std::uint32_t key, std::vector<Sector>& out,
                   std::string& reason) const;
    // The sector's stored bytes, decrypted into copy when they are encrypted.
    const std::uint8_t* sectorBytes(const Sector& sector, std::vector<std::uint8_t>& copy) const;
    bool blockIsSafe(std::uint32_t index, std::uint32_t key, std::string& reason);
    // Whether the sector's bzip2 stream ends within its expected size (decoded into out).
    bool bzip2Ends(const Sector& sector, std::uint8_t* out, std::string& reason) const;
    // The same for every sector of the file whose mask holds bzip2.
    bool bzip2SectorsEnd(std::uint32_t index, std::uint32_t key, std::string& reason);
    bool decodeFile(std::uint32_t index, std::uint32_t key, std::unique_ptr<std::uint8_t[]>& bytes,
                    std::uint32_t& size, std::string& reason) const;
    // The bytes at offset from the file's start, or null when they lie outside it.
    const std::uint8_t* at(std::uint64_t offset, std::uint64_t size) const;

    const std::uint8_t* map_ = nullptr;
    std::uint64_t fileLength_ = 0;
    std::uint64_t archiveStart_ = 0;
    std::uint32_t sectorSize_ = 0;
    // (name hash A << 32 | name hash B, block index) of every used hash entry, sorted.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> names_;
    std::vector<BlockEntry> blockTable_;
    std::vector<Known> known_;  // one per block
};

}  // namespace mpq
