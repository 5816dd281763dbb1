// Reading speed of the archive set: every file of a 50 MB archive of imploded and zlib files
// beside a plain read of the same bytes from disk, and a music stream read in 256 KB pieces.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/base/ArchiveSet.h"
#include "app/base/Random.h"
#include "encoders/ArchiveWriter.h"

namespace {

using encoders::ArchiveFileFlags;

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
    while (bytes.size() < size) {
        int run = crt::rand() % 64;
        bytes.append(static_cast<std::size_t>(run), static_cast<char>(crt::rand()));
        int noise = crt::rand() % 48;
        for (int i = 0; i < noise; ++i) bytes += static_cast<char>(crt::rand());
    }
    bytes.resize(size);
    return bytes;
}

std::string fileName(int i) {
    return "monsters\\set" + std::to_string(i / 50) + "\\f" + std::to_string(i) + ".cl2";
}

// The archive and the same bytes as one plain file, made once in a temporary folder.
class Fixture {
  public:
    static Fixture& get() {
        static Fixture fixture;
        return fixture;
    }
    const std::string& plainPath() const { return plainPath_; }
    std::size_t totalBytes() const { return kFileCount * kFileSize; }

    ~Fixture() {
        ArchiveSet::instance().closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

  private:
    Fixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "korvanth-bench-XXXXXX").string();
        folder_ = ::mkdtemp(&pattern[0]) ? pattern : "/tmp";
        const std::string archivePath = folder_ + "/data.mpq";
        plainPath_ = folder_ + "/plain.bin";
        crt::srand(1);
        encoders::ArchiveWriter writer(archivePath, kFileCount * 2 + 16);
        std::ofstream plain(plainPath_, std::ios::binary);
        for (int i = 0; i < kFileCount; ++i) {
            std::string bytes = gameLikeBytes(kFileSize);
            writer.add(fileName(i), bytes,
                       i % 2 ? ArchiveFileFlags::Zlib : ArchiveFileFlags::Imploded);
            plain << bytes;
        }
        writer.add(kMusicName, gameLikeBytes(kMusicSize), ArchiveFileFlags::Zlib);
        writer.finish();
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
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture.totalBytes()));
}
BENCHMARK(BM_ReadEveryFileThroughArchiveSet)->Unit(benchmark::kMillisecond);

void BM_ReadSameBytesPlainFromDisk(benchmark::State& state) {
    Fixture& fixture = Fixture::get();
    std::vector<char> buffer(kFileSize);
    for (auto _ : state) {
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
    Fixture::get();
    ArchiveSet& archives = ArchiveSet::instance();
    std::int32_t stream = -1;
    if (!archives.openStream(kMusicName, stream)) {
        state.SkipWithError("no music stream");
        return;
    }
    std::vector<char> buffer(kChunk);
    crt::srand(7);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::int32_t offset = (crt::rand() * 32768 + crt::rand()) % (kMusicSize - kChunk);
        bytes += archives.readStream(stream, offset, buffer.data(), kChunk);
        benchmark::DoNotOptimize(buffer.data());
    }
    archives.closeStream(stream);
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_StreamChunksAtRandomOffsets)->Unit(benchmark::kMicrosecond);

}  // namespace
