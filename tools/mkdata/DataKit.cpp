// Gathering placeholder files and writing the archives of the kit.
#include "DataKit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>

#include "encoders/ArchiveWriter.h"
#include "platform/HostPath.h"

namespace datakit {
namespace {

// Gathers named byte strings per archive in memory, then writes each group as one archive file.
// add drops names on the left-out list, so leaveOut has to come before the add it should stop; it
// does not remove a file already held. Names are folded only for that comparison, and the archives
// get them as they were added.
std::string folded(std::string name) {
    for (char& c : name) {
        // std::tolower is undefined for negative values, hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c == '/') c = '\\';
    }
    return name;
}

const char* archivePath(KitArchive archive) {
    switch (archive) {
        case KitArchive::Base: return "zarvdat.mpq";
        case KitArchive::Data: return "Data/game_data/data.mpq";
        case KitArchive::Music: return "Data/game_data/music.mpq";
    }
    return "";
}

// A mix of imploded and zlib files, as in real archives. The archive's WAV compression is
// lossy, so sounds stay lossless here and what the game plays is what the kit wrote.
encoders::ArchiveFileFlags storageFor(const std::string& name) {
    using encoders::ArchiveFileFlags;
    // A name of 12 characters is imploded and one of 13 uses zlib; the contents play no part.
    if (name.size() % 3 == 0) return ArchiveFileFlags::Imploded;
    return ArchiveFileFlags::Zlib;
}

}  // namespace

void DataKit::leaveOut(const std::string& name) { leftOut_.insert(folded(name)); }

bool DataKit::leftOut(const std::string& name) const { return leftOut_.count(folded(name)) > 0; }

void DataKit::add(KitArchive archive, const std::string& name, std::vector<std::uint8_t> bytes) {
    add(archive, name, std::string(bytes.begin(), bytes.end()));
}

void DataKit::add(KitArchive archive, const std::string& name, const std::string& bytes) {
    if (leftOut(name)) return;
    // A second add under the same spelling replaces the first.
    files_[archive][name] = bytes;
}

std::size_t DataKit::fileCount() const {
    std::size_t count = 0;
    for (const auto& archive : files_) count += archive.second.size();
    return count;
}

bool DataKit::write(const std::string& folder) const {
    try {
        for (const auto& archive : files_) {
            if (archive.second.empty()) continue;
            std::string path = folder + "/" + archivePath(archive.first);
            if (!platform::ensureParentFolders(path)) {
                std::fprintf(stderr, "mkdata: cannot create the folder of %s\n", path.c_str());
                return false;
            }
            // Doubles from 64 until there are at least two slots per file, staying a power of two:
            // 32 files keep 64, 33 need 128.
            std::uint32_t slots = 64;
            while (slots < archive.second.size() * 2) slots *= 2;
            encoders::ArchiveWriter writer(path, slots);
            for (const auto& file : archive.second) {
                writer.add(file.first, file.second, storageFor(file.first));
            }
            writer.finish();
        }
    } catch (const std::exception& e) {
        // Archives finished before the failure stay on disk.
        std::fprintf(stderr, "mkdata: %s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace datakit
