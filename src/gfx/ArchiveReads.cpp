// Archive reads for the graphics over the archive set.
#include "gfx/ArchiveReads.h"

#include "common/ArchiveSet.h"
#include "common/ResourceLoaders.h"
#include "formats/ColourMix.h"

namespace gfxfiles {

FileData read(const std::string& path) {
    return ArchiveSet::instance().readFile(path);
}

std::unique_ptr<DataBuffer> readColourMix(const std::string& path) {
    std::unique_ptr<DataBuffer> table;
    loadResourceFile(path, 0, ResourceKind::ColorMix, table);
    // A short table would be read past its end by the higher colour indexes.
    if (!table || !colourmix::isTable(table->data(), table->size())) return nullptr;
    return table;
}

}  // namespace gfxfiles
