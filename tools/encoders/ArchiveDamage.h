// Deliberate damage to written archives, for tests of how the game reads bad data.
#pragma once
#include <cstdint>
#include <string>

namespace encoders {

// One entry of an archive's block table, as stored (decrypted).
struct BlockEntry {
    std::uint32_t offset = 0;
    std::uint32_t storedSize = 0;
    std::uint32_t fileSize = 0;
    std::uint32_t flags = 0;
};

// The block entry of the named file; throws std::runtime_error when the archive has no
// such name.
BlockEntry readBlockEntry(const std::string& archivePath, const std::string& name);
// Replaces it (the table is encrypted again).
void writeBlockEntry(const std::string& archivePath, const std::string& name,
                     const BlockEntry& entry);

// Overwrites bytes of any file in place; the file keeps its length unless the bytes run past it.
void overwriteBytes(const std::string& path, std::uint64_t offset, const std::string& bytes);
// Cuts the file to its first length bytes.
void truncateFile(const std::string& path, std::uint64_t length);

}  // namespace encoders
