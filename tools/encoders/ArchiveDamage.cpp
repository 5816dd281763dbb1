// Rewrites parts of an MPQ archive in place: block entries, raw bytes, its length.
#include "encoders/ArchiveDamage.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "encoders/FrameFile.h"
#include "formats/MpqCrypt.h"

namespace encoders {
namespace {

// Reads a little-endian 32-bit value; the caller guarantees four bytes from the given position.
// The top byte is widened to unsigned before the shift, because a value of 0x80 or more would
// otherwise reach the sign bit of an int.
std::uint32_t word(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// Returns exactly the requested size or throws. A failed open, a bad seek and a short read all
// leave the stream in a failed state, so one check at the end covers them.
std::vector<std::uint8_t> readBytes(const std::string& path, std::uint64_t offset,
                                    std::size_t size) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::vector<std::uint8_t> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!in) throw std::runtime_error("ArchiveDamage: cannot read " + path);
    return bytes;
}

// Position and length of the block table, plus the index of one name's entry within it.
struct Tables {
    std::uint32_t blockPos = 0;
    std::uint32_t blockCount = 0;
    std::uint32_t blockIndex = 0;
};

// Finds the name's block index through the decrypted hash table of a version 1 archive.
Tables findBlock(const std::string& archivePath, const std::string& name) {
    // The header is read at offset 0, so the archive must begin where the file begins.
    std::vector<std::uint8_t> header = readBytes(archivePath, 0, 32);
    std::uint32_t hashPos = word(header, 16);
    std::uint32_t hashCount = word(header, 24);
    Tables tables;
    tables.blockPos = word(header, 20);
    tables.blockCount = word(header, 28);
    std::vector<std::uint8_t> hash = readBytes(archivePath, hashPos, hashCount * 16u);
    mpq::decryptBlock(hash.data(), hash.size(), mpq::hashString("(hash table)", mpq::kHashFileKey));
    const std::uint32_t nameA = mpq::hashString(name, mpq::kHashNameA);
    const std::uint32_t nameB = mpq::hashString(name, mpq::kHashNameB);
    for (std::uint32_t i = 0; i < hashCount; ++i) {
        // Hash entries are 16 bytes: two name hashes, then the block index at offset 12. The range
        // check also passes over free and deleted slots, whose markers are far larger than any
        // real block index. The scan is linear from slot 0, and the first match wins.
        if (word(hash, i * 16) == nameA && word(hash, i * 16 + 4) == nameB &&
            word(hash, i * 16 + 12) < tables.blockCount) {
            tables.blockIndex = word(hash, i * 16 + 12);
            return tables;
        }
    }
    throw std::runtime_error("ArchiveDamage: no " + name + " in " + archivePath);
}

std::vector<std::uint8_t> readBlockTable(const std::string& archivePath, const Tables& tables) {
    std::vector<std::uint8_t> block =
        readBytes(archivePath, tables.blockPos, tables.blockCount * 16u);
    mpq::decryptBlock(block.data(), block.size(),
                      mpq::hashString("(block table)", mpq::kHashFileKey));
    return block;
}

}  // namespace

BlockEntry readBlockEntry(const std::string& archivePath, const std::string& name) {
    Tables tables = findBlock(archivePath, name);
    std::vector<std::uint8_t> block = readBlockTable(archivePath, tables);
    std::size_t at = tables.blockIndex * 16u;
    return {word(block, at), word(block, at + 4), word(block, at + 8), word(block, at + 12)};
}

// Replaces one entry but rewrites the whole table. The MPQ cipher makes each word depend on those
// before it, so the table is decrypted, changed and encrypted again as a unit. Its size stays the
// same, so it fits back into its old place.
void writeBlockEntry(const std::string& archivePath, const std::string& name,
                     const BlockEntry& entry) {
    Tables tables = findBlock(archivePath, name);
    std::vector<std::uint8_t> block = readBlockTable(archivePath, tables);
    std::size_t at = tables.blockIndex * 16u;
    putWord(block, at, entry.offset);
    putWord(block, at + 4, entry.storedSize);
    putWord(block, at + 8, entry.fileSize);
    putWord(block, at + 12, entry.flags);
    mpq::encryptBlock(block.data(), block.size(),
                      mpq::hashString("(block table)", mpq::kHashFileKey));
    overwriteBytes(archivePath, tables.blockPos, std::string(block.begin(), block.end()));
}

void overwriteBytes(const std::string& path, std::uint64_t offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the existing content and does not create a
    // missing file; that case ends in the exception below.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("ArchiveDamage: cannot write " + path);
}

// A length beyond the current end would grow the file with zeros, and a failure is thrown as a
// filesystem error.
void truncateFile(const std::string& path, std::uint64_t length) {
    std::filesystem::resize_file(path, length);
}

}  // namespace encoders
