// A data kit written into a test's folder and opened as the game's archives.
#pragma once
#include "common/ArchiveSet.h"
#include "mkdata/DataKit.h"
#include "support/TempDir.h"

namespace testsupport {

// Writes kit into dir and opens its two archives in place of those open; false when either
// fails.
inline bool openKitArchives(const datakit::DataKit& kit, const TempDir& dir) {
    if (!kit.write(dir.path())) return false;
    ArchiveSet::instance().closeAll();
    return ArchiveSet::instance().openAll(
        {dir.file("Data/game_data/data.mpq"), dir.file("zarvdat.mpq")});
}

}  // namespace testsupport
