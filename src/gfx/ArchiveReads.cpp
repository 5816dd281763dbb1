// Archive reads for the graphics over the archive set.
#include "gfx/ArchiveReads.h"

#include <cstdio>

#include "app/ArchiveSet.h"
#include "app/Errors.h"
#include "gfx/ColourMix.h"

namespace gfxfiles {

FileData read(const std::string& path) {
    return ArchiveSet::instance().readFile(path);
}

FileData readRequired(const std::string& kindWord, const std::string& path) {
    FileData file = read(path);
    if (file.empty()) {
        char message[128];
        std::snprintf(message, sizeof message, "Cannot read or locate %s file %s: %s.",
                      kindWord.c_str(), "in mpq archive", path.c_str());
        throw fileerror::fileError(message);
    }
    return file;
}

std::unique_ptr<DataBuffer> readColourMix(const std::string& path) {
    FileData file = read(path);
    if (file.empty()) return nullptr;
    auto table = std::make_unique<DataBuffer>(std::move(file));
    // A short table would be read past its end by the higher colour indexes.
    if (!colourmix::isTable(*table)) return nullptr;
    return table;
}

}  // namespace gfxfiles
