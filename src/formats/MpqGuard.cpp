// MPQ version 1 structure checks: header, hash and block tables, sector tables and sector headers.
#include "formats/MpqGuard.h"

#include <bzlib.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "formats/IsolatedDecode.h"
#include "formats/MpqCrypt.h"

namespace mpq {
namespace {

constexpr std::uint32_t kSignature = 0x1A51504D;          // "MPQ\x1A"
constexpr std::uint32_t kUserDataSignature = 0x1B51504D;  // "MPQ\x1B": a header further on
constexpr std::uint64_t kHeaderStep = 512;
constexpr std::uint32_t kHeaderSize = 32;
constexpr std::uint32_t kEntrySize = 16;
// 512 << 15 is 16 MiB, the largest sector load accepts.
constexpr std::uint16_t kLargestSectorShift = 15;
// A Huffman file decodes in a few milliseconds; a decoder still busy after this is stuck.
constexpr int kHuffmanTrialMs = 5000;
constexpr std::uint32_t kFreeEntry = 0xFFFFFFFF;
constexpr std::uint32_t kDeletedEntry = 0xFFFFFFFE;

constexpr std::uint32_t kImplode = 0x00000100;
constexpr std::uint32_t kCompress = 0x00000200;
constexpr std::uint32_t kEncrypted = 0x00010000;
constexpr std::uint32_t kFixKey = 0x00020000;
constexpr std::uint32_t kSingleUnit = 0x01000000;
constexpr std::uint32_t kSectorCrc = 0x04000000;
constexpr std::uint32_t kExists = 0x80000000;
// A block with a flag outside this set is refused by blockIsSafe.
constexpr std::uint32_t kKnownFlags =
    kImplode | kCompress | kEncrypted | kFixKey | kSingleUnit | kSectorCrc | kExists;

constexpr std::uint8_t kHuffman = 0x01;
constexpr std::uint8_t kBzip2 = 0x10;
// Its bits are those of bzip2 and 0x02 together, so a test by bits alone would let it through;
// decodableMask compares the whole value.
constexpr std::uint8_t kLzma = 0x12;
// Huffman, zlib, PKWARE, bzip2, sparse, ADPCM mono and stereo; 0x04 names no method.
constexpr std::uint8_t kMethods = kHuffman | 0x02 | 0x08 | kBzip2 | 0x20 | 0x40 | 0x80;

std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// The name after the last folder separator: what the file key is made from.
std::string plainName(const std::string& name) {
    std::string::size_type cut = name.find_last_of("\\/");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

// Decodes a bzip2 stream into out (room for expectedSize bytes); the count made, or -1 when
// the stream does not end within that room. StormLib keeps calling the decoder until it
// reports the stream's end, so anything else would hang it.
std::int64_t bzip2Decode(const std::uint8_t* data, std::uint32_t size, std::uint8_t* out,
                         std::uint32_t expectedSize) {
    bz_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK) return -1;
    stream.next_in = const_cast<char*>(reinterpret_cast<const char*>(data));
    stream.avail_in = size;
    stream.next_out = reinterpret_cast<char*>(out);
    stream.avail_out = expectedSize;
    std::int64_t made = -1;
    for (;;) {
        // Remembered for each call, because BZ_OK alone does not show that the decoder moved on.
        const unsigned inBefore = stream.avail_in, outBefore = stream.avail_out;
        int result = BZ2_bzDecompress(&stream);
        if (result == BZ_STREAM_END) {
            // May be less than expectedSize: decodeFile insists on the exact count, while
            // bzip2Ends accepts a shorter stream that ends.
            made = expectedSize - stream.avail_out;
            break;
        }
        if (result != BZ_OK) break;
        // No progress: the input ended early, or the output has no room left.
        if (stream.avail_in == inBefore && stream.avail_out == outBefore) break;
    }
    // Reached from every exit of the loop, so the decoder's memory is released after an error too.
    BZ2_bzDecompressEnd(&stream);
    return made;
}

}  // namespace

bool decodableMask(std::uint8_t mask) {
    return mask != kLzma && (mask & ~kMethods) == 0;
}

// fileLength_ is also the length of the mapping and must not change while map_ is set.
ArchiveGuard::~ArchiveGuard() {
    if (map_) ::munmap(const_cast<std::uint8_t*>(map_), static_cast<std::size_t>(fileLength_));
}

// All reads of the mapping go through this range check. Comparing size with the bytes left, after
// offset has been checked, avoids a sum that could wrap. A size of 0 at the very end still gives a
// pointer, not null.
const std::uint8_t* ArchiveGuard::at(std::uint64_t offset, std::uint64_t size) const {
    if (offset > fileLength_ || size > fileLength_ - offset) return nullptr;
    return map_ + offset;
}

// Maps the file, finds the archive header and then builds the sorted names, the block table and
// the per-block results that check works with. Each failure sets reason.
bool ArchiveGuard::load(const std::string& path, std::string& reason) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = "cannot open the file";
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        reason = "cannot read the file";
        return false;
    }
    fileLength_ = static_cast<std::uint64_t>(info.st_size);
    if (fileLength_ > 0) {
        void* mapped =
            ::mmap(nullptr, static_cast<std::size_t>(fileLength_), PROT_READ, MAP_PRIVATE, fd, 0);
        // The mapping stays valid after the descriptor is closed below.
        if (mapped != MAP_FAILED) map_ = static_cast<const std::uint8_t*>(mapped);
    }
    ::close(fd);
    // An empty file is never mapped and ends here as well.
    if (!map_) {
        fileLength_ = 0;
        reason = "no archive header in the file";
        return false;
    }

    // The first header at a multiple of 512 bytes, directly or through a user data block.
    const std::uint8_t* header = nullptr;
    for (std::uint64_t offset = 0; offset < fileLength_ && !header; offset += kHeaderStep) {
        const std::uint8_t* p = at(offset, kHeaderSize);
        // Fewer than 32 bytes are left, so no later offset can hold a header either.
        if (!p) break;
        if (le32(p) == kSignature) {
            archiveStart_ = offset;
            header = p;
        } else if (le32(p) == kUserDataSignature) {
            // The target counts from the user data block and need not be a multiple of 512. If no
            // header is there, the search goes on at the next step.
            const std::uint64_t target = offset + le32(p + 8);
            const std::uint8_t* q = at(target, kHeaderSize);
            if (q && le32(q) == kSignature) {
                archiveStart_ = target;
                header = q;
            }
        }
    }
    if (!header) {
        reason = "no archive header in the file";
        return false;
    }
    const std::uint32_t headerSize = le32(header + 4);
    const std::uint16_t sectorShift = static_cast<std::uint16_t>(header[14] | (header[15] << 8));
    const std::uint32_t hashPos = le32(header + 16);
    const std::uint32_t blockPos = le32(header + 20);
    const std::uint32_t hashCount = le32(header + 24);
    const std::uint32_t blockCount = le32(header + 28);
    // The shift is checked before it is used; a large one would shift past the width of
    // sectorSize_.
    if (headerSize < kHeaderSize || sectorShift > kLargestSectorShift) {
        reason = "damaged archive header";
        return false;
    }
    // A shift of 3 gives sectors of 4096 bytes.
    sectorSize_ = 512u << sectorShift;
    // Table positions count from the archive's start, not the file's. The sizes are worked out in
    // 64 bits, so a huge count cannot wrap to a small one.
    auto table = [this](std::uint32_t pos, std::uint32_t count) {
        return at(archiveStart_ + pos, static_cast<std::uint64_t>(count) * kEntrySize);
    };
    const std::uint8_t* hashBytes = table(hashPos, hashCount);
    const std::uint8_t* blockBytes = table(blockPos, blockCount);
    // An archive without hash entries is refused, while an empty block table within the file is
    // accepted.
    if (hashCount == 0 || !hashBytes || !blockBytes) {
        reason = "hash or block table outside the file";
        return false;
    }

    // A copy, because decryptBlock works in place and the mapping is read-only.
    std::vector<std::uint8_t> bytes(hashBytes, hashBytes + std::size_t{hashCount} * kEntrySize);
    decryptBlock(bytes.data(), bytes.size(), hashString("(hash table)", kHashFileKey));
    names_.clear();
    for (std::uint32_t i = 0; i < hashCount; ++i) {
        const std::uint8_t* entry = bytes.data() + i * kEntrySize;
        const std::uint32_t blockIndex = le32(entry + 12);
        if (blockIndex == kFreeEntry || blockIndex == kDeletedEntry) continue;
        // The first name hash becomes the high half, as in check; the two must agree or no name is
        // found. The entry's locale is left out, so copies of a name in several languages share
        // one value.
        names_.emplace_back(static_cast<std::uint64_t>(le32(entry)) << 32 | le32(entry + 4),
                            blockIndex);
    }
    // check finds names with lower_bound, which needs this order; it also puts the copies of one
    // name side by side.
    std::sort(names_.begin(), names_.end());

    bytes.assign(blockBytes, blockBytes + std::size_t{blockCount} * kEntrySize);
    decryptBlock(bytes.data(), bytes.size(), hashString("(block table)", kHashFileKey));
    blockTable_.resize(blockCount);
    for (std::uint32_t i = 0; i < blockCount; ++i) {
        const std::uint8_t* entry = bytes.data() + i * kEntrySize;
        blockTable_[i] = {le32(entry), le32(entry + 4), le32(entry + 8), le32(entry + 12)};
    }
    // Runs parallel to blockTable_: the same index serves both.
    known_.assign(blockCount, Known{});
    return true;
}

// Passes no buffer, so a bzip2 file is decoded on trial and the result dropped.
bool ArchiveGuard::fileIsSafe(const std::string& name, std::string& reason) {
    return check(name, nullptr, nullptr, reason) != Verdict::Unsafe;
}

// bytes and size are filled only with Verdict::Decoded; after Verdict::Safe the caller still has
// to read the file.
ArchiveGuard::Verdict ArchiveGuard::checkFile(const std::string& name,
                                              std::unique_ptr<std::uint8_t[]>& bytes,
                                              std::uint32_t& size, std::string& reason) {
    return check(name, &bytes, &size, reason);
}

// Checks every copy of the name and stops at the first refusal. A name without a hash entry gives
// Verdict::Safe, as there is no block to refuse.
ArchiveGuard::Verdict ArchiveGuard::check(const std::string& name,
                                          std::unique_ptr<std::uint8_t[]>* bytes,
                                          std::uint32_t* size, std::string& reason) {
    if (!map_) {
        reason = "archive not checked";
        return Verdict::Unsafe;
    }
    for (unsigned char c : name) {
        // Other bytes may hash differently in StormLib; the game's names are plain ASCII.
        if (c < 0x20 || c >= 0x80) {
            reason = "name outside printable ASCII";
            return Verdict::Unsafe;
        }
    }
    const std::uint64_t hash = static_cast<std::uint64_t>(hashString(name, kHashNameA)) << 32 |
                               hashString(name, kHashNameB);
    // Block index 0 sorts before or equal to every entry with this hash, so the search lands on
    // the first copy.
    auto first = std::lower_bound(names_.begin(), names_.end(), std::make_pair(hash, 0u));
    auto last = first;
    while (last != names_.end() && last->first == hash) ++last;

    const std::uint32_t nameKey = hashString(plainName(name), kHashFileKey);
    for (auto it = first; it != last; ++it) {
        const std::uint32_t index = it->second;
        // Checked before fileKey and blockIsSafe use the index on the tables.
        if (index >= blockTable_.size()) {
            reason = "hash entry beyond the block table";
            return Verdict::Unsafe;
        }
        const std::uint32_t key = fileKey(index, nameKey);
        if (!blockIsSafe(index, key, reason)) return Verdict::Unsafe;
        // Known::Bzip2 means the structure passed but the bzip2 sectors have not been decoded yet.
        if (known_[index].state != Known::Bzip2) continue;
        // The one copy a whole-file read asks for is decoded here, once.
        if (bytes && last - first == 1) {
            // The state stays Known::Bzip2 here, so the next whole-file read decodes the block
            // again and gets its bytes.
            if (!decodeFile(index, key, *bytes, *size, reason)) return Verdict::Unsafe;
            return Verdict::Decoded;
        }
        // StormLib will decode it: each bzip2 sector must be seen to end first.
        if (!bzip2SectorsEnd(index, key, reason)) return Verdict::Unsafe;
        // Later calls with the same key then skip the trial.
        known_[index].state = Known::Safe;
    }
    return Verdict::Safe;
}

// With kFixKey the key depends on the place and size of the file: name key 0x100, offset 0x20 and
// size 0x10 give 0x120 ^ 0x10 = 0x130.
std::uint32_t ArchiveGuard::fileKey(std::uint32_t index, std::uint32_t nameKey) const {
    const BlockEntry& block = blockTable_[index];
    return (block.flags & kFixKey) ? (nameKey + block.offset) ^ block.fileSize : nameKey;
}

// Lists the sectors of a block with their place, sizes and key, and refuses a sector table that
// does not fit the block. A file stored without compression gives an empty list and true.
bool ArchiveGuard::sectorsOf(const BlockEntry& block, std::uint32_t key, std::vector<Sector>& out,
                             std::string& reason) const {
    out.clear();
    if (!(block.flags & (kImplode | kCompress))) return true;
    const std::uint64_t start = archiveStart_ + block.offset;
    const bool encrypted = (block.flags & kEncrypted) != 0;
    const bool compressed = (block.flags & kCompress) != 0;
    if (block.flags & kSingleUnit) {
        // The whole file is one sector with the file key itself. If it is not smaller than its
        // data, it is stored raw and nothing is listed.
        if (compressed && block.storedSize < block.fileSize)
            out.push_back({start, block.storedSize, block.fileSize, key, encrypted, true, false});
        return true;
    }
    // Rounds up: 10000 bytes in sectors of 4096 make 3.
    const std::uint32_t sectors = static_cast<std::uint32_t>(
        (static_cast<std::uint64_t>(block.fileSize) + sectorSize_ - 1) / sectorSize_);
    if (sectors == 0) return true;
    // Each sector ends where the next begins, so 3 sectors need 4 offsets, or 5 with checksums: 16
    // or 20 bytes.
    const std::uint32_t entries = sectors + 1 + ((block.flags & kSectorCrc) ? 1 : 0);
    const std::uint64_t tableBytes = static_cast<std::uint64_t>(entries) * 4;
    const std::uint8_t* stored = at(start, tableBytes);
    if (tableBytes > block.storedSize || !stored) {
        reason = "sector table larger than the stored file";
        return false;
    }
    std::vector<std::uint8_t> table(stored, stored + tableBytes);
    // The table uses the key just below the file key; sector i uses key + i.
    if (encrypted) decryptBlock(table.data(), table.size(), key - 1);
    std::vector<std::uint32_t> offsets(entries);
    for (std::uint32_t i = 0; i < entries; ++i) {
        offsets[i] = le32(table.data() + 4 * i);
        // Offsets that never fall keep the differences taken below from wrapping.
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
    for (std::uint32_t i = 0; i < sectors; ++i) {
        const std::uint32_t size = offsets[i + 1] - offsets[i];
        const std::uint64_t first = static_cast<std::uint64_t>(i) * sectorSize_;
        // Full sectors except perhaps the last: 10000 bytes leave 1808 for the third.
        const std::uint32_t expected = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(sectorSize_, block.fileSize - first));
        // A sector as long as its data is stored raw, so it is not marked compressed. Files with
        // kImplode alone are not marked either, as their sectors have no mask byte.
        out.push_back({start + offsets[i], size, expected, key + i, encrypted,
                       compressed && size < expected, false});
    }
    if (block.flags & kSectorCrc) {
        // The checksums: one word per sector, compressed when that saves room. StormLib
        // reads them into a buffer of their unpacked size.
        const std::uint32_t crcStored = offsets[sectors + 1] - offsets[sectors];
        const std::uint32_t unpacked = sectors * 4;
        if (crcStored > unpacked) {
            reason = "damaged sector checksums";
            return false;
        }
        if (crcStored < unpacked)
            out.push_back({start + offsets[sectors], crcStored, unpacked, 0, false, true, true});
    }
    return true;
}

// Returns a pointer into the mapping, or into copy when the sector is encrypted. It holds only
// until copy is used again or destroyed; null means the sector lies outside the file.
const std::uint8_t* ArchiveGuard::sectorBytes(const Sector& sector,
                                              std::vector<std::uint8_t>& copy) const {
    const std::uint8_t* data = at(sector.offset, sector.stored);
    if (!data || !sector.encrypted) return data;
    copy.assign(data, data + sector.stored);
    decryptBlock(copy.data(), copy.size(), sector.key);
    return copy.data();
}

// Checks flags, sizes, sector table and compression masks, and remembers a pass in known_. Plain
// bzip2 data is left for check to decode, so that a whole-file read need not decode it twice.
bool ArchiveGuard::blockIsSafe(std::uint32_t index, std::uint32_t key, std::string& reason) {
    Known& known = known_[index];
    // The result holds for one key: another name leading to the same block may give another key
    // and so other decrypted bytes.
    if (known.state != Known::Unchecked && known.key == key) return true;
    const BlockEntry& block = blockTable_[index];
    // Passed without being remembered, so the state stays unchecked and check goes on to the next
    // copy.
    if (!(block.flags & kExists)) return true;
    if (block.flags & ~kKnownFlags) {
        reason = "unknown file flags";
        return false;
    }
    if (block.fileSize > kLargestFile) {
        reason = "file size out of range";
        return false;
    }
    // The sum is made in 64 bits, so 32-bit fields cannot wrap it back into the file.
    if (archiveStart_ + block.offset + block.storedSize > fileLength_) {
        reason = "stored bytes beyond the end of the archive";
        return false;
    }
    std::vector<Sector> sectors;
    if (!sectorsOf(block, key, sectors, reason)) return false;
    // Whether every compressed sector of the data is bzip2 alone, which the guard can then
    // decode itself; other uses of bzip2 are tried at once.
    bool onlyBzip2 = !(block.flags & kImplode);
    bool anyBzip2 = false;
    std::vector<std::uint8_t> copy;
    std::vector<IsolatedInput> huffman;
    for (const Sector& sector : sectors) {
        // Raw and empty sectors have no mask byte and reach no decoder.
        if (!sector.compressed || sector.stored == 0) continue;
        const std::uint8_t* data = at(sector.offset, sector.stored);
        if (!data) {
            reason = "cannot read a sector";
            return false;
        }
        std::uint8_t mask = data[0];
        if (sector.encrypted) {
            std::uint8_t word[4] = {0, 0, 0, 0};
            // The first word depends on the sector key alone, so four bytes are enough to see the
            // mask. A sector shorter than that is left as it is by the cipher.
            const std::size_t head = std::min<std::uint32_t>(sector.stored, 4);
            std::memcpy(word, data, head);
            decryptBlock(word, head, sector.key);
            mask = word[0];
        }
        if (!decodableMask(mask)) {
            reason = "unsupported compression mask";
            return false;
        }
        if (mask & kHuffman) {
            const std::uint8_t* bytes = sectorBytes(sector, copy);
            // Collected here and tried together after the loop, which takes one child process per
            // block instead of one per sector.
            huffman.push_back(
                {std::vector<std::uint8_t>(bytes, bytes + sector.stored), sector.expected});
        }
        if (!(mask & kBzip2)) {
            // Checksum sectors do not count, because decodeFile skips them.
            if (!sector.checksums) onlyBzip2 = false;
            continue;
        }
        if (mask == kBzip2 && !sector.checksums) {
            anyBzip2 = true;
            continue;
        }
        // Reached by bzip2 mixed with another method and by bzip2 checksums. Both are tried at
        // once, but only the mixed data rules out decodeFile.
        onlyBzip2 = onlyBzip2 && sector.checksums;
        std::vector<std::uint8_t> out(sector.expected);
        if (!bzip2Ends(sector, out.data(), reason)) return false;
    }
    // StormLib's Huffman decoder can crash on a damaged stream, and the guard has no decoder
    // of that coding of its own: the sectors are decoded once, apart from the game.
    if (!decodesIsolated(huffman, stormSectorDecoder, kHuffmanTrialMs, reason)) return false;
    // Only a file whose compressed data sectors are all plain bzip2 is left for later; for a mixed
    // file the deferred sectors are decoded on the next line.
    known = {anyBzip2 && onlyBzip2 ? Known::Bzip2 : Known::Safe, key};
    if (anyBzip2 && !onlyBzip2 && !bzip2SectorsEnd(index, key, reason)) {
        // Takes back the state set above; otherwise the next call would find the refused block
        // marked as passed.
        known = {};
        return false;
    }
    return true;
}

// Only asks whether the stream ends within the expected room, not whether it fills it. The sector
// must hold at least its mask byte; the callers skip empty ones.
bool ArchiveGuard::bzip2Ends(const Sector& sector, std::uint8_t* out, std::string& reason) const {
    std::vector<std::uint8_t> copy;
    const std::uint8_t* data = sectorBytes(sector, copy);
    if (!data) {
        reason = "cannot read a sector";
        return false;
    }
    // The stream begins after the mask byte.
    if (bzip2Decode(data + 1, sector.stored - 1, out, sector.expected) < 0) {
        reason = "damaged bzip2 data";
        return false;
    }
    return true;
}

// Decodes every sector whose mask includes bzip2, checksums too, and drops the output.
bool ArchiveGuard::bzip2SectorsEnd(std::uint32_t index, std::uint32_t key, std::string& reason) {
    std::vector<Sector> sectors;
    if (!sectorsOf(blockTable_[index], key, sectors, reason)) return false;
    std::vector<std::uint8_t> out(sectorSize_);
    std::vector<std::uint8_t> copy;
    for (const Sector& sector : sectors) {
        if (!sector.compressed || sector.stored == 0) continue;
        const std::uint8_t* data = sectorBytes(sector, copy);
        if (!data) {
            reason = "cannot read a sector";
            return false;
        }
        if (!(data[0] & kBzip2)) continue;
        // A file in a single unit may expect more than sectorSize_ bytes, so the buffer follows
        // each sector.
        out.resize(sector.expected);
        if (!bzip2Ends(sector, out.data(), reason)) return false;
    }
    return true;
}

// Meant for blocks that blockIsSafe left as Known::Bzip2: it handles raw and plain bzip2 sectors
// and refuses others. bytes and size change only on success.
bool ArchiveGuard::decodeFile(std::uint32_t index, std::uint32_t key,
                              std::unique_ptr<std::uint8_t[]>& bytes, std::uint32_t& size,
                              std::string& reason) const {
    const BlockEntry& block = blockTable_[index];
    std::vector<Sector> sectors;
    if (!sectorsOf(block, key, sectors, reason)) return false;
    std::unique_ptr<std::uint8_t[]> out(new (std::nothrow) std::uint8_t[block.fileSize]);
    if (!out) {
        reason = "no memory for the file";
        return false;
    }
    std::vector<std::uint8_t> copy;
    std::uint64_t written = 0;
    for (const Sector& sector : sectors) {
        if (sector.checksums) continue;
        const std::uint8_t* data = sectorBytes(sector, copy);
        if (!data) {
            reason = "cannot read a sector";
            return false;
        }
        std::uint8_t* target = out.get() + written;
        if (!sector.compressed) {
            // Checked first, because the copy below reads expected bytes from the stored ones.
            if (sector.stored < sector.expected) {
                reason = "sector shorter than its data";
                return false;
            }
            std::memcpy(target, data, sector.expected);
        } else if (sector.stored == 0 || data[0] != kBzip2 ||
                   bzip2Decode(data + 1, sector.stored - 1, target, sector.expected) !=
                       sector.expected) {
            reason = "damaged bzip2 data";
            return false;
        }
        // Each sector has filled exactly its expected size by now, so the next one starts without
        // a gap.
        written += sector.expected;
    }
    // Catches a sector list that does not cover the file, which would leave part of the buffer
    // unset.
    if (written != block.fileSize) {
        reason = "damaged sector table";
        return false;
    }
    bytes = std::move(out);
    size = block.fileSize;
    return true;
}

}  // namespace mpq
