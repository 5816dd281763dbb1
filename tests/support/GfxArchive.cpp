// Writes and opens the graphics test archive.
#include "support/GfxArchive.h"

#include "common/ArchiveSet.h"
#include "gfx/ImageLoader.h"
#include "support/FontIconArchive.h"

namespace testsupport {

// Red falls as blue rises, with green at half of blue: entry 10 is (245, 5, 10). Blue equals the
// index, so each colour names its entry.
encoders::PaletteBytes GfxArchive::townPaletteBytes() {
    encoders::PaletteBytes p{};
    for (int i = 0; i < 256; ++i) {
        p[3 * i] = static_cast<std::uint8_t>(255 - i);
        p[3 * i + 1] = static_cast<std::uint8_t>(i / 2);
        p[3 * i + 2] = static_cast<std::uint8_t>(i);
    }
    return p;
}

encoders::ColourMixBytes GfxArchive::stoneMix() {
    encoders::ColourMixBytes t{};
    t.fill(200);
    return t;
}

GfxArchive::GfxArchive(const std::vector<encoders::ArchiveEntry>& files, bool basics)
    : dir_(false) {
    std::vector<encoders::ArchiveEntry> all;
    if (basics) {
        all.emplace_back("palette\\general.pal", encoders::encodePal(encoders::distinctPalette()));
        all.emplace_back("levels\\towndata\\town.pal", encoders::encodePal(townPaletteBytes()));
        all.emplace_back("monsters\\monsters\\default.trn",
                         encoders::encodeTrn(encoders::identityMix()));
        all.emplace_back("plrgfx\\stone.trn", encoders::encodeTrn(stoneMix()));
        const std::vector<encoders::ArchiveEntry> fonts = fontFiles();
        all.insert(all.end(), fonts.begin(), fonts.end());
    }
    all.insert(all.end(), files.begin(), files.end());
    const std::string path = dir_.file("gfx.mpq");
    encoders::writeArchive(path, all);
    // The archive set is shared by the whole process, so whatever an earlier user left open is
    // closed first. Building a second GfxArchive therefore closes the first one's archive too, and
    // only one can be in use at a time.
    ArchiveSet::instance().closeAll();
    ArchiveSet::instance().openAll({path});
}

// The loader goes first, while its archives are still open. This body runs before dir_ is
// destroyed, so the archive is closed before its folder's object ends.
GfxArchive::~GfxArchive() {
    ImageLoader::destroyInstance();
    ArchiveSet::instance().closeAll();
}

}  // namespace testsupport
