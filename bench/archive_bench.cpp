// Reading speed of the archive set: every file of a 50 MB archive of imploded and zlib files
// beside a plain read of the same bytes from disk, a music stream read in 256 KB pieces, and
// the set beside bare StormLib calls reading the same files of an archive stored as the
// game's are (many small files, every storage choice, some bzip2).
#include <StormLib.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/ArchiveSet.h"
#include "common/Random.h"
#include "encoders/ArchiveWriter.h"

namespace {

using encoders::ArchiveFileFlags;

// Count and size fix the layout that the archive, the plain file and the byte totals share.
// plain.bin holds kFileCount blocks of kFileSize back to back, so a change to either constant
// changes both sides of the comparison together.
constexpr int kFileCount = 400;
constexpr std::size_t kFileSize = 128 * 1024;  // 400 x 128 KB = 50 MB
constexpr std::size_t kMusicSize = 16 * 1024 * 1024;
constexpr std::int32_t kChunk = 256 * 1024;
const char* const kMusicName = "music\\dlvla.wav";

// Bytes that compress about as well as the game's sprites: runs of one value between
// stretches of noise.
std::string gameLikeBytes(std::size_t size) {
    std::string bytes;
    bytes.reserve(size);
    // A pass adds a run of 0 to 63 equal bytes, then 0 to 47 separate ones, so 110 at most. Both
    // lengths can be 0, in which case the loop simply goes round again.
    while (bytes.size() < size) {
        int run = crt::rand() % 64;
        bytes.append(static_cast<std::size_t>(run), static_cast<char>(crt::rand()));
        int noise = crt::rand() % 48;
        for (int i = 0; i < noise; ++i) bytes += static_cast<char>(crt::rand());
    }
    // The last pass may overshoot, and cutting back gives exactly the size asked for; the plain
    // file's fixed-size reads depend on that.
    bytes.resize(size);
    return bytes;
}

// Fifty files share a folder: 123 gives monsters\set2\f123.cl2. The fixture writes and the
// benchmark reads through this one function, so the names cannot drift apart.
std::string fileName(int i) {
    return "monsters\\set" + std::to_string(i / 50) + "\\f" + std::to_string(i) + ".cl2";
}

// The archive and the same bytes as one plain file, made once in a temporary folder.
class Fixture {
  public:
    // Built on the first call and kept until the process ends. Benchmarks call it before their
    // timed loop, which keeps the writing of the archive out of the figures.
    static Fixture& get() {
        static Fixture fixture;
        return fixture;
    }
    const std::string& plainPath() const { return plainPath_; }
    // Unpacked bytes of the numbered files, 400 x 131072 = 52428800. The music file is in the
    // archive too but is left out here, as the plain file does not hold it.
    std::size_t totalBytes() const { return kFileCount * kFileSize; }

    ~Fixture() {
        // The set lets go of the archive before its file is deleted. The error_code overload below
        // reports a failed removal without throwing from a destructor.
        ArchiveSet::instance().closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

  private:
    Fixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "korvanth-bench-XXXXXX").string();
        // mkdtemp writes the real folder name over the X characters in place, so pattern must be a
        // writable string and holds the finished path afterwards.
        folder_ = ::mkdtemp(&pattern[0]) ? pattern : "/tmp";
        const std::string archivePath = folder_ + "/data.mpq";
        plainPath_ = folder_ + "/plain.bin";
        // A fixed seed gives the same contents on each run, so timings of two builds are taken
        // over equal bytes.
        crt::srand(1);
        encoders::ArchiveWriter writer(archivePath, kFileCount * 2 + 16);
        std::ofstream plain(plainPath_, std::ios::binary);
        for (int i = 0; i < kFileCount; ++i) {
            std::string bytes = gameLikeBytes(kFileSize);
            // Even numbers are imploded and odd ones zlib, 200 files of each.
            writer.add(fileName(i), bytes,
                       i % 2 ? ArchiveFileFlags::Zlib : ArchiveFileFlags::Imploded);
            plain << bytes;
        }
        writer.add(kMusicName, gameLikeBytes(kMusicSize), ArchiveFileFlags::Zlib);
        writer.finish();
        // The set is opened here and not again by the benchmarks that use this fixture. They must
        // therefore run before the mixed ones, which close the set; registration order sees to
        // that.
        ArchiveSet::instance().openAll({archivePath});
    }

    std::string folder_;
    std::string plainPath_;
};

void BM_ReadEveryFileThroughArchiveSet(benchmark::State& state) {
    Fixture& fixture = Fixture::get();
    for (auto _ : state) {
        for (int i = 0; i < kFileCount; ++i) {
            FileData file = ArchiveSet::instance().readFile(fileName(i));
            if (file.empty()) state.SkipWithError("a file read as missing");
            benchmark::DoNotOptimize(file.data.get());
        }
    }
    // The rate counts unpacked bytes, not the smaller amount stored in the archive, which makes it
    // comparable with the plain read below.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture.totalBytes()));
}
BENCHMARK(BM_ReadEveryFileThroughArchiveSet)->Unit(benchmark::kMillisecond);

void BM_ReadSameBytesPlainFromDisk(benchmark::State& state) {
    Fixture& fixture = Fixture::get();
    std::vector<char> buffer(kFileSize);
    for (auto _ : state) {
        // Opening and closing the file are part of the timed work, once per iteration against 400
        // lookups through the set.
        std::FILE* file = std::fopen(fixture.plainPath().c_str(), "rb");
        for (int i = 0; i < kFileCount; ++i) {
            if (std::fread(buffer.data(), 1, kFileSize, file) != kFileSize)
                state.SkipWithError("short read");
            benchmark::DoNotOptimize(buffer.data());
        }
        std::fclose(file);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture.totalBytes()));
}
BENCHMARK(BM_ReadSameBytesPlainFromDisk)->Unit(benchmark::kMillisecond);

// Music as the stream reads it: 256 KB at a time, at offsets in a fixed random order.
void BM_StreamChunksAtRandomOffsets(benchmark::State& state) {
    // Called for its effect alone: the first call writes the archive and opens the set that the
    // stream comes from.
    Fixture::get();
    ArchiveSet& archives = ArchiveSet::instance();
    std::int32_t stream = -1;
    if (!archives.openStream(kMusicName, stream)) {
        state.SkipWithError("no music stream");
        return;
    }
    std::vector<char> buffer(kChunk);
    // Seeded anew on each call of this function, because the library may call it several times
    // while it settles the iteration count.
    crt::srand(7);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        // The remainder is below 16777216 - 262144 = 16515072, so a whole chunk from any offset
        // ends inside the music file.
        std::int32_t offset = (crt::rand() * 32768 + crt::rand()) % (kMusicSize - kChunk);
        // Sums what readStream returns, not the size requested, so the rate below follows the
        // reads' own results.
        bytes += archives.readStream(stream, offset, buffer.data(), kChunk);
        benchmark::DoNotOptimize(buffer.data());
    }
    archives.closeStream(stream);
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_StreamChunksAtRandomOffsets)->Unit(benchmark::kMicrosecond);

// Files of 300 bytes to 96 KB, in the storage choices archive tools make; bzip2 for one file
// in eleven (about a tenth of the bytes).
class MixedFixture {
  public:
    static MixedFixture& get() {
        static MixedFixture fixture;
        return fixture;
    }
    const std::string& archivePath() const { return archivePath_; }
    const std::vector<std::string>& names() const { return names_; }
    std::int64_t totalBytes() const { return totalBytes_; }

    ~MixedFixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

  private:
    MixedFixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "korvanth-bench-XXXXXX").string();
        folder_ = ::mkdtemp(&pattern[0]) ? pattern : "/tmp";
        archivePath_ = folder_ + "/mixed.mpq";
        const ArchiveFileFlags storages[] = {
            ArchiveFileFlags::Imploded, ArchiveFileFlags::Imploded | ArchiveFileFlags::Encrypted,
            ArchiveFileFlags::Zlib,     ArchiveFileFlags::Pkware | ArchiveFileFlags::FixKey,
            ArchiveFileFlags::Stored,
        };
        crt::srand(3);
        constexpr int kMixedCount = 1100;
        encoders::ArchiveWriter writer(archivePath_, kMixedCount * 2 + 16);
        for (int i = 0; i < kMixedCount; ++i) {
            // Every fourth file is large, 300 to 97580 bytes; the others have 300 to 6299. As 4, 5
            // and 11 share no factor, large and small files fall on all the storage choices.
            std::size_t size = i % 4 == 0 ? 300 + static_cast<std::size_t>(crt::rand() % 96) * 1024
                                          : 300 + static_cast<std::size_t>(crt::rand() % 6000);
            // Bzip2 takes precedence over the rotation: file 16 would be imploded and encrypted by
            // 16 % 5 = 1, but 16 % 11 = 5 makes it bzip2. That is 100 of the 1100 files.
            ArchiveFileFlags flags = i % 11 == 5 ? ArchiveFileFlags::Bzip2 : storages[i % 5];
            // Replaces the size drawn above with 20 to 27 KB. It must come before the bytes are
            // made and the total is added up.
            if (i % 11 == 5) size = 20 * 1024 + static_cast<std::size_t>(crt::rand() % 8) * 1024;
            names_.push_back("data\\set" + std::to_string(i / 100) + "\\file" + std::to_string(i) +
                             ".bin");
            writer.add(names_.back(), gameLikeBytes(size), flags);
            totalBytes_ += static_cast<std::int64_t>(size);
        }
        writer.finish();
    }

    std::string folder_;
    std::string archivePath_;
    std::vector<std::string> names_;
    std::int64_t totalBytes_ = 0;
};

// Each file once, as a start-up reads them: the archive opened afresh in every iteration, so
// no check has been made before.
void BM_MixedArchiveThroughArchiveSet(benchmark::State& state) {
    MixedFixture& fixture = MixedFixture::get();
    ArchiveSet& archives = ArchiveSet::instance();
    // Drops whatever an earlier benchmark left open, so that the names are looked up in the mixed
    // archive alone.
    archives.closeAll();
    for (auto _ : state) {
        if (!archives.openAll({fixture.archivePath()})) {
            state.SkipWithError("the archive did not open");
            break;
        }
        for (const std::string& name : fixture.names()) {
            FileData file = archives.readFile(name);
            if (file.empty()) state.SkipWithError("a file read as missing");
            benchmark::DoNotOptimize(file.data.get());
        }
        // Closing inside the loop is what makes the next iteration open the archive afresh; both
        // steps count in the time.
        archives.closeAll();
    }
    state.SetBytesProcessed(state.iterations() * fixture.totalBytes());
}
BENCHMARK(BM_MixedArchiveThroughArchiveSet)->Unit(benchmark::kMillisecond);

// The same with the archive kept open: files read again, as levels and sounds are.
void BM_MixedArchiveAgainThroughArchiveSet(benchmark::State& state) {
    MixedFixture& fixture = MixedFixture::get();
    ArchiveSet& archives = ArchiveSet::instance();
    archives.closeAll();
    // Opened ahead of the loop, so the opening is not timed. The first pass over the files is, and
    // its cost is spread over the iterations.
    if (!archives.openAll({fixture.archivePath()})) {
        state.SkipWithError("the archive did not open");
        return;
    }
    for (auto _ : state) {
        for (const std::string& name : fixture.names()) {
            FileData file = archives.readFile(name);
            if (file.empty()) state.SkipWithError("a file read as missing");
            benchmark::DoNotOptimize(file.data.get());
        }
    }
    archives.closeAll();
    state.SetBytesProcessed(state.iterations() * fixture.totalBytes());
}
BENCHMARK(BM_MixedArchiveAgainThroughArchiveSet)->Unit(benchmark::kMillisecond);

// The same files through StormLib alone: open, size, read, close; no checks.
bool readAllBare(HANDLE archive, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        HANDLE file = nullptr;
        if (!SFileOpenFileEx(archive, name.c_str(), SFILE_OPEN_FROM_MPQ, &file)) return false;
        DWORD size = SFileGetFileSize(file, nullptr);
        // Plain new leaves the bytes uninitialised, so no time goes into clearing a buffer that
        // the read fills.
        std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
        DWORD read = 0;
        bool ok = SFileReadFile(file, bytes.get(), size, &read, nullptr) && read == size;
        // Closed before the result is tested, so a failed or short read does not leave the file
        // handle open.
        SFileCloseFile(file);
        benchmark::DoNotOptimize(bytes.get());
        if (!ok) return false;
    }
    return true;
}

// Files are looked up by names already known, so the archive's internal list of names and its
// attributes need not be loaded on opening.
constexpr DWORD kBareOpenFlags = MPQ_OPEN_READ_ONLY | MPQ_OPEN_NO_LISTFILE | MPQ_OPEN_NO_ATTRIBUTES;

void BM_MixedArchiveThroughBareStormLib(benchmark::State& state) {
    MixedFixture& fixture = MixedFixture::get();
    for (auto _ : state) {
        HANDLE archive = nullptr;
        // The order matters: readAllBare runs only once the open has succeeded. If the open fails,
        // archive is still null and the close below is passed over.
        if (!SFileOpenArchive(fixture.archivePath().c_str(), 0, kBareOpenFlags, &archive) ||
            !readAllBare(archive, fixture.names())) {
            state.SkipWithError("the archive or a file did not read");
        }
        if (archive) SFileCloseArchive(archive);
    }
    state.SetBytesProcessed(state.iterations() * fixture.totalBytes());
}
BENCHMARK(BM_MixedArchiveThroughBareStormLib)->Unit(benchmark::kMillisecond);

void BM_MixedArchiveAgainThroughBareStormLib(benchmark::State& state) {
    MixedFixture& fixture = MixedFixture::get();
    HANDLE archive = nullptr;
    // Counterpart of the kept-open run through the set: one handle serves all iterations, and
    // opening and closing stay outside the timing.
    if (!SFileOpenArchive(fixture.archivePath().c_str(), 0, kBareOpenFlags, &archive)) {
        state.SkipWithError("the archive did not open");
        return;
    }
    for (auto _ : state) {
        if (!readAllBare(archive, fixture.names())) state.SkipWithError("a file did not read");
    }
    SFileCloseArchive(archive);
    state.SetBytesProcessed(state.iterations() * fixture.totalBytes());
}
BENCHMARK(BM_MixedArchiveAgainThroughBareStormLib)->Unit(benchmark::kMillisecond);

}  // namespace
