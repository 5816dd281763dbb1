// The opened MPQ archives in search order: whole-file reads and numbered streams.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/FileData.h"

namespace mpq {
class ArchiveGuard;
}

// A file size as StormLib's size query answers it (low and high words) turned into the size
// the set allocates: false for a failed query (all bits set) and for sizes no game file
// reaches, so that a failed query never becomes a 4 GiB allocation.
bool usableArchiveFileSize(std::uint32_t low, std::uint32_t high, std::int32_t& size);

class ArchiveSet {
  public:
    // Created on first use.
    static ArchiveSet& instance();

    // Opens each archive of the list in order (first = searched first). Archives that
    // fail (missing, damaged, or a path longer than 99 characters) are skipped with a log
    // line; false when any failed.
    bool openAll(const std::vector<std::string>& paths);
    // Closes every open stream, then every archive.
    void closeAll();
    bool ready() const { return ready_; }

    // The whole file from the first archive that has it; empty when none has it, or
    // (with a log line) when it is damaged or its read fails.
    FileData readFile(const std::string& name);

    // Numbered streams for music and movies; numbers are never reused within a run.
    bool openStream(const std::string& name, std::int32_t& number);
    bool closeStream(std::int32_t number);
    std::int32_t streamSize(std::int32_t number) const;
    // Reads up to size bytes from offset of the file's start; the count read (0 for an unknown
    // number).
    std::int32_t readStream(std::int32_t number, std::int32_t offset, void* buffer,
                            std::int32_t size);

    ~ArchiveSet();

  private:
    ArchiveSet();
    // The index of the first archive holding the name, -1 for none.
    int findArchive(const std::string& name, bool acceptNoError) const;
    // Opens the name in archive index after checking it; null (with a log line) when damaged.
    void* openChecked(int index, const std::string& name);
    // Opens a checked name; null with a log line when StormLib cannot.
    void* openFile(int index, const std::string& name);

    std::vector<void*> archives_;
    std::vector<std::unique_ptr<mpq::ArchiveGuard>> guards_;  // one per archive, same order
    std::unordered_map<std::int32_t, void*> streams_;
    std::int32_t nextStream_ = 0;
    bool ready_ = false;
};
