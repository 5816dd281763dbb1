// MPQ version 1 structure checks: header, hash and block tables, sector tables and sector headers.
#include "formats/MpqGuard.h"

#include <bzlib.h>

#include <cstring>
#include <memory>

#include "formats/MpqCrypt.h"

namespace mpq {
namespace {

constexpr std::uint32_t kSignature = 0x1A51504D;  // "MPQ\x1A"
constexpr std::uint32_t kHeaderSize = 32;
constexpr std::uint32_t kEntrySize = 16;
constexpr std::uint16_t kLargestSectorShift = 15;
constexpr std::uint32_t kFreeEntry = 0xFFFFFFFF;
constexpr std::uint32_t kDeletedEntry = 0xFFFFFFFE;

constexpr std::uint32_t kImplode = 0x00000100;
constexpr std::uint32_t kCompress = 0x00000200;
constexpr std::uint32_t kEncrypted = 0x00010000;
constexpr std::uint32_t kFixKey = 0x00020000;
constexpr std::uint32_t kSingleUnit = 0x01000000;
constexpr std::uint32_t kSectorCrc = 0x04000000;
constexpr std::uint32_t kExists = 0x80000000;
constexpr std::uint32_t kKnownFlags =
    kImplode | kCompress | kEncrypted | kFixKey | kSingleUnit | kSectorCrc | kExists;

constexpr std::uint8_t kBzip2 = 0x10;
constexpr std::size_t kWindowSize = 64 * 1024;

// The compression masks archive tools write: zlib, PKWARE, bzip2, and the WAV coding
// (ADPCM mono or stereo, then Huffman). Others reach StormLib decoders that fail badly on
// damaged data (LZMA's mask, 0x12, aborts the program) and are refused.
bool knownMask(std::uint8_t mask) {
    switch (mask) {
        case 0x02:
        case 0x08:
        case kBzip2:
        case 0x41:
        case 0x81:
            return true;
        default:
            return false;
    }
}

std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The name after the last folder separator: what the file key is made from.
std::string plainName(const std::string& name) {
    std::string::size_type cut = name.find_last_of("\\/");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// True when the bzip2 stream ends within expectedSize bytes of output. StormLib keeps
// calling the decoder until it reports the stream's end, so anything else would hang it.
bool bzip2Ends(const std::uint8_t* data, std::uint32_t size, std::uint32_t expectedSize) {
    bz_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) return false;
    stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(data));
    stream.avail_in = size;
    std::unique_ptr<char[]> out(new char[64 * 1024]);
    std::uint64_t produced = 0;
    bool ended = false;
    for (;;) {
        unsigned inBefore = stream.avail_in;
        stream.next_out = out.get();
        stream.avail_out = 64 * 1024;
        int result = BZ2_bzDecompress(&stream);
        std::uint32_t made = 64 * 1024 - stream.avail_out;
        produced += made;
        if (produced > expectedSize) break;
        if (result == BZ_STREAM_END) {
            ended = true;
            break;
        }
        if (result != BZ_OK) break;
        if (made == 0 && stream.avail_in == inBefore) break;  // no progress: truncated stream
    }
    BZ2_bzDecompressEnd(&stream);
    return ended;
}

}  // namespace

ArchiveGuard::~ArchiveGuard() {
    if (file_) std::fclose(file_);
}

// Reads go through a window of the file: sector tables and sector heads of one file lie
// close together, and most of them then need no call to the system.
bool ArchiveGuard::readAt(std::uint64_t offset, void* buffer, std::size_t size) {
    if (offset > fileLength_ || size > fileLength_ - offset) return false;
    if (offset < windowStart_ || offset + size > windowStart_ + window_.size()) {
        std::size_t span = static_cast<std::size_t>(std::min<std::uint64_t>(
            std::max<std::size_t>(size, kWindowSize), fileLength_ - offset));
        window_.resize(span);
        windowStart_ = offset;
        if (::fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0 ||
            std::fread(window_.data(), 1, span, file_) != span) {
            window_.clear();
            return false;
        }
    }
    std::memcpy(buffer, window_.data() + (offset - windowStart_), size);
    return true;
}

bool ArchiveGuard::load(const std::string& path, std::string& reason) {
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) {
        reason = "cannot open the file";
        return false;
    }
    if (::fseeko(file_, 0, SEEK_END) != 0) {
        reason = "cannot read the file";
        return false;
    }
    fileLength_ = static_cast<std::uint64_t>(::ftello(file_));

    std::uint8_t header[kHeaderSize];
    if (!readAt(0, header, sizeof header) || le32(header) != kSignature) {
        reason = "no archive header at the start of the file";
        return false;
    }
    std::uint32_t headerSize = le32(header + 4);
    std::uint16_t sectorShift = static_cast<std::uint16_t>(header[14] | (header[15] << 8));
    std::uint32_t hashPos = le32(header + 16);
    std::uint32_t blockPos = le32(header + 20);
    std::uint32_t hashCount = le32(header + 24);
    std::uint32_t blockCount = le32(header + 28);
    if (headerSize < kHeaderSize || sectorShift > kLargestSectorShift) {
        reason = "damaged archive header";
        return false;
    }
    sectorSize_ = 512u << sectorShift;
    auto fits = [this](std::uint32_t pos, std::uint32_t count) {
        return static_cast<std::uint64_t>(pos) + static_cast<std::uint64_t>(count) * kEntrySize <=
               fileLength_;
    };
    if (hashCount == 0 || !fits(hashPos, hashCount) || !fits(blockPos, blockCount)) {
        reason = "hash or block table outside the file";
        return false;
    }

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(hashCount) * kEntrySize);
    if (!readAt(hashPos, bytes.data(), bytes.size())) {
        reason = "cannot read the hash table";
        return false;
    }
    decryptBlock(bytes.data(), bytes.size(), hashString("(hash table)", kHashFileKey));
    hashTable_.resize(hashCount);
    for (std::uint32_t i = 0; i < hashCount; ++i) {
        const std::uint8_t* entry = bytes.data() + i * kEntrySize;
        hashTable_[i] = {le32(entry), le32(entry + 4), le32(entry + 12)};
    }

    bytes.assign(static_cast<std::size_t>(blockCount) * kEntrySize, 0);
    if (!readAt(blockPos, bytes.data(), bytes.size())) {
        reason = "cannot read the block table";
        return false;
    }
    decryptBlock(bytes.data(), bytes.size(), hashString("(block table)", kHashFileKey));
    blockTable_.resize(blockCount);
    for (std::uint32_t i = 0; i < blockCount; ++i) {
        const std::uint8_t* entry = bytes.data() + i * kEntrySize;
        blockTable_[i] = {le32(entry), le32(entry + 4), le32(entry + 8), le32(entry + 12)};
    }
    return true;
}

bool ArchiveGuard::fileIsSafe(const std::string& name, std::string& reason) {
    if (!file_) {
        reason = "archive not checked";
        return false;
    }
    for (unsigned char c : name) {
        // Other bytes may hash differently in StormLib; the game's names are plain ASCII.
        if (c < 0x20 || c >= 0x80) {
            reason = "name outside printable ASCII";
            return false;
        }
    }
    const std::uint32_t nameA = hashString(name, kHashNameA);
    const std::uint32_t nameB = hashString(name, kHashNameB);
    for (const HashEntry& entry : hashTable_) {
        if (entry.nameA != nameA || entry.nameB != nameB) continue;
        if (entry.blockIndex == kFreeEntry || entry.blockIndex == kDeletedEntry) continue;
        if (entry.blockIndex >= blockTable_.size()) {
            reason = "hash entry beyond the block table";
            return false;
        }
        if (!blockIsSafe(name, blockTable_[entry.blockIndex], reason)) return false;
    }
    return true;
}

bool ArchiveGuard::blockIsSafe(const std::string& name, const BlockEntry& block,
                               std::string& reason) {
    if (!(block.flags & kExists)) return true;
    if (block.flags & ~kKnownFlags) {
        reason = "unknown file flags";
        return false;
    }
    if (block.fileSize > kLargestFile) {
        reason = "file size out of range";
        return false;
    }
    if (static_cast<std::uint64_t>(block.offset) + block.storedSize > fileLength_) {
        reason = "stored bytes beyond the end of the archive";
        return false;
    }
    std::uint32_t key = hashString(plainName(name), kHashFileKey);
    if (block.flags & kFixKey) key = (key + block.offset) ^ block.fileSize;

    if (!(block.flags & (kImplode | kCompress))) return true;
    if (block.flags & kSingleUnit) {
        if (!(block.flags & kCompress) || block.storedSize >= block.fileSize) return true;
        return compressedDataIsSafe(block.offset, block.storedSize, block.fileSize,
                                    (block.flags & kEncrypted) != 0, key, reason);
    }
    return sectorsAreSafe(block, key, reason);
}

bool ArchiveGuard::sectorsAreSafe(const BlockEntry& block, std::uint32_t key, std::string& reason) {
    const std::uint32_t sectors = static_cast<std::uint32_t>(
        (static_cast<std::uint64_t>(block.fileSize) + sectorSize_ - 1) / sectorSize_);
    if (sectors == 0) return true;
    const std::uint32_t entries = sectors + 1 + ((block.flags & kSectorCrc) ? 1 : 0);
    const std::uint64_t tableBytes = static_cast<std::uint64_t>(entries) * 4;
    if (tableBytes > block.storedSize) {
        reason = "sector table larger than the stored file";
        return false;
    }
    std::vector<std::uint8_t> table(static_cast<std::size_t>(tableBytes));
    if (!readAt(block.offset, table.data(), table.size())) {
        reason = "cannot read the sector table";
        return false;
    }
    const bool encrypted = (block.flags & kEncrypted) != 0;
    if (encrypted) decryptBlock(table.data(), table.size(), key - 1);
    std::vector<std::uint32_t> offsets(entries);
    for (std::uint32_t i = 0; i < entries; ++i) {
        offsets[i] = le32(table.data() + 4 * i);
        if (offsets[i] > block.storedSize || (i > 0 && offsets[i] < offsets[i - 1])) {
            reason = "damaged sector table";
            return false;
        }
    }
    // StormLib reads a table of the first offset's length into one of the expected length.
    if (offsets[0] != tableBytes) {
        reason = "damaged sector table";
        return false;
    }
    if (block.flags & kSectorCrc) {
        // The checksums: one word per sector, compressed when that saves room. StormLib
        // reads them into a buffer of their unpacked size.
        std::uint32_t stored = offsets[sectors + 1] - offsets[sectors];
        std::uint32_t unpacked = sectors * 4;
        if (stored > unpacked) {
            reason = "damaged sector checksums";
            return false;
        }
        if (stored < unpacked &&
            !compressedDataIsSafe(static_cast<std::uint64_t>(block.offset) + offsets[sectors],
                                  stored, unpacked, false, 0, reason)) {
            return false;
        }
    }
    if (!(block.flags & kCompress)) return true;
    for (std::uint32_t i = 0; i < sectors; ++i) {
        std::uint32_t stored = offsets[i + 1] - offsets[i];
        std::uint64_t start = static_cast<std::uint64_t>(i) * sectorSize_;
        std::uint32_t expected = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(sectorSize_, block.fileSize - start));
        if (stored >= expected) continue;
        if (!compressedDataIsSafe(static_cast<std::uint64_t>(block.offset) + offsets[i], stored,
                                  expected, encrypted, key + i, reason)) {
            return false;
        }
    }
    return true;
}

bool ArchiveGuard::compressedDataIsSafe(std::uint64_t offset, std::uint32_t storedSize,
                                        std::uint32_t expectedSize, bool encrypted,
                                        std::uint32_t key, std::string& reason) {
    if (storedSize == 0) return true;
    std::uint8_t head[4] = {0, 0, 0, 0};
    std::size_t headSize = std::min<std::uint32_t>(storedSize, 4);
    if (!readAt(offset, head, headSize)) {
        reason = "cannot read a sector";
        return false;
    }
    if (encrypted) decryptBlock(head, headSize, key);
    const std::uint8_t mask = head[0];
    if (!knownMask(mask)) {
        reason = "unsupported compression mask";
        return false;
    }
    if (mask != kBzip2) return true;
    std::vector<std::uint8_t> data(storedSize);
    if (!readAt(offset, data.data(), data.size())) {
        reason = "cannot read a sector";
        return false;
    }
    if (encrypted) decryptBlock(data.data(), data.size(), key);
    if (!bzip2Ends(data.data() + 1, storedSize - 1, expectedSize)) {
        reason = "damaged bzip2 data";
        return false;
    }
    return true;
}

}  // namespace mpq
