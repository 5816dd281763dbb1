// Feeds damaged archives through the archive set, its streams and every typed loader.
#include <dirent.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "common/ArchiveSet.h"
#include "common/DataBuffer.h"
#include "common/ResourceLoaders.h"
#include "encoders/ArchiveWriter.h"

using encoders::ArchiveFileFlags;

namespace {

// The names the seed archives hold; damaged hash tables lose some of them.
const char* const kNames[] = {"levels\\l1data\\l1.min", "levels\\l1data\\l1.til",
                              "levels\\l1data\\l1.dun", "levels\\l1data\\l1.amp",
                              "loc\\eng_qstsp_0.loc",   "music\\dtowne.wav",
                              "gendata\\cutstart.cel",  "empty.bin"};

// The process id in the name keeps fuzzers running side by side from overwriting each other's
// archive. The string is built on the first call and stays the same afterwards.
std::string archivePath() {
    static const std::string path = "/tmp/korvanth-fuzz-" + std::to_string(::getpid()) + ".mpq";
    return path;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lays out a block as little-endian 16-bit words: width, height, then one word per cell. dun(4, 3)
// gives 14 words, 28 bytes, with cell values 0, 7, 14 up to 77.
std::string dun(int width, int height) {
    std::string bytes;
    auto word = [&bytes](int value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>((value >> 8) & 0xFF);
    };
    word(width);
    word(height);
    for (int i = 0; i < width * height; ++i) word(i * 7);
    return bytes;
}

// The low byte of i * 13 repeats after 256 bytes; the i >> 5 term shifts each 32-byte stretch so
// that the blocks differ. Byte 0 is 0, while byte 256 is 8.
std::string pattern(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>((i * 13) ^ (i >> 5));
    return bytes;
}

// Small valid archives, one per way of storing files, so that mutation starts deep.
void writeSeeds(const std::string& corpus) {
    const ArchiveFileFlags storages[] = {
        ArchiveFileFlags::Imploded,
        ArchiveFileFlags::Zlib | ArchiveFileFlags::SectorCrc,
        ArchiveFileFlags::Pkware | ArchiveFileFlags::Encrypted,
        ArchiveFileFlags::Bzip2 | ArchiveFileFlags::FixKey | ArchiveFileFlags::SingleUnit,
        ArchiveFileFlags::Stored,
    };
    int index = 0;
    for (ArchiveFileFlags storage : storages) {
        // The loc text needs its explicit length of 20: built from the bare literal it would end
        // at the first NUL, after 7 characters. The last of kNames, empty.bin, is not stored, so
        // reading a seed also covers a name the archive lacks.
        encoders::writeArchive(archivePath(),
                               {{kNames[0], pattern(5000)},
                                {kNames[1], pattern(64)},
                                {kNames[2], dun(4, 3)},
                                {kNames[3], pattern(10)},
                                {kNames[4], std::string("\r\nFirst\0Second\0\0Last", 20)},
                                {kNames[5], pattern(6000)},
                                {kNames[6], pattern(300)}},
                               storage);
        // The temporary stream closes at the end of this statement, so each seed is complete
        // before the next storage overwrites the shared archive path.
        std::ofstream(corpus + "/seed" + std::to_string(index++), std::ios::binary)
            << slurp(archivePath());
    }
    std::remove(archivePath().c_str());
}

// A path that cannot be opened as a folder, such as a single input file given for replay, counts
// as not empty and so gets no seeds.
bool isEmptyFolder(const std::string& path) {
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return false;
    bool empty = true;
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") empty = false;
    }
    ::closedir(dir);
    return empty;
}

// The ranges ignore the buffer's real size and start at -1, so the accessors have to cope with
// indices outside it. The volatile sink stops the compiler from dropping the reads.
void touchBuffer(const DataBuffer& buffer) {
    volatile std::int64_t sink = buffer.gridWidth();
    for (int y = -1; y < 5; ++y) {
        for (int x = -1; x < 6; ++x) sink = sink + buffer.gridCell(x, y);
    }
    for (int id = -1; id < 40; ++id) sink = sink + buffer.pairByte0(id) + buffer.pairByte1(id);
    if (!buffer.empty()) sink = sink + buffer.data()[buffer.size() - 1];
}

// Needs the archive set opened first. Every name goes through each way of reading, whether or not
// the damaged archive still holds it.
void readEverything() {
    ArchiveSet& archives = ArchiveSet::instance();
    for (const char* name : kNames) {
        FileData whole = archives.readFile(name);
        if (!whole.empty()) {
            // Touching the last byte checks that the reported size is backed by memory.
            volatile std::uint8_t last = whole.data[whole.size - 1];
            (void)last;
        }
        FileData raw = loadRawFile(name);
        // Each kind is tried on each name regardless of its extension, so a loader also meets
        // contents meant for another. A new slot per kind keeps an earlier result from being taken
        // for this one.
        for (int kind = 0; kind <= 7; ++kind) {
            std::unique_ptr<DataBuffer> slot;
            loadResourceFile(name, 10, static_cast<ResourceKind>(kind), slot);
            if (slot) touchBuffer(*slot);
        }
        std::vector<std::string> lines;
        loadTextLines(name, lines);

        std::int32_t stream = -1;
        if (archives.openStream(name, stream)) {
            std::int32_t size = archives.streamSize(stream);
            std::vector<std::uint8_t> chunk(4096);
            // A 300-byte stream is read at 0, 150, 290, 300 and 400, each time asking for 4096
            // bytes; a stream shorter than 10 bytes also yields a negative offset.
            for (std::int32_t offset : {0, size / 2, size - 10, size, size + 100}) {
                archives.readStream(stream, offset, chunk.data(),
                                    static_cast<std::int32_t>(chunk.size()));
            }
            archives.closeStream(stream);
        }
    }
}

void removeArchive() {
    std::remove(archivePath().c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    archivePath();  // made before the exit handler, so still alive when it runs
    std::atexit(removeArchive);
    for (int i = 1; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        // Arguments that start with a dash are fuzzer options. Only an empty folder is seeded, so
        // an existing corpus stays as it is.
        if (!arg.empty() && arg[0] != '-' && isEmptyFolder(arg)) writeSeeds(arg);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        // The inner scope closes the stream, which flushes it, before the archive set opens the
        // same path.
        std::ofstream out(archivePath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ArchiveSet::instance().openAll({archivePath()});
    readEverything();
    // Closes the archive before the next input truncates and rewrites its file.
    ArchiveSet::instance().closeAll();
    return 0;
}
