// Archives opened in the process-wide archive set for the length of one test.
#pragma once
#include <string>
#include <vector>

#include "common/ArchiveSet.h"
#include "common/FileData.h"

namespace testsupport {

class OpenArchives {
  public:
    explicit OpenArchives(const std::vector<std::string>& paths)
        : allOpened_(ArchiveSet::instance().openAll(paths)) {}
    ~OpenArchives() { ArchiveSet::instance().closeAll(); }
    OpenArchives(const OpenArchives&) = delete;
    OpenArchives& operator=(const OpenArchives&) = delete;

    bool allOpened() const { return allOpened_; }

  private:
    bool allOpened_;
};

// The bytes of a read file as a string, for comparisons.
inline std::string bytesOf(const FileData& file) {
    if (file.empty()) return std::string();
    return std::string(reinterpret_cast<const char*>(file.data.get()),
                       static_cast<std::size_t>(file.size));
}

}  // namespace testsupport
