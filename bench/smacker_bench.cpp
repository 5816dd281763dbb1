// Decoding speed of the Smacker layer: in-process frame rates, and a command line that writes
// the comparison movies and decodes a file whole, for timing beside another decoder.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "encoders/SmackerPlaceholder.h"
#include "encoders/SmackerWriter.h"
#include "formats/smacker/Smacker.h"

namespace {

// Smooth colour waves moving over the whole frame, a static border and sound on track 0.
// Posterized (fine = false) the blocks are mostly one or two colours, as a lossy movie
// encoder leaves them (about 37 KB a frame); fine, nearly every block is full detail and
// changes each frame (about 160 KB a frame), the decoder's worst case.
std::vector<std::uint8_t> waveMovie(bool fine) {
    encoders::SmackerMovie m;
    m.version = 4;
    m.width = 640;
    m.height = 480;
    m.frameRate = -6667;
    m.tracks[0] = encoders::SmackerAudioTrack{22050, 1, 16, true};
    encoders::SmackerPalette palette;
    for (int i = 0; i < 256; ++i)
        palette[i] = {static_cast<std::uint8_t>(i / 4), static_cast<std::uint8_t>((i * 3) % 64),
                      static_cast<std::uint8_t>((i * 7) % 64)};
    for (int n = 0; n < 100; ++n) {
        encoders::SmackerFrame f;
        f.palette = palette;
        f.pixels.resize(640 * 480);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                bool border = x < 32 || x >= 608 || y < 24 || y >= 456;
                double wave = std::sin((x + 3 * n) / 23.0) + std::sin((y - 2 * n) / 17.0) +
                              std::sin((x + y + 5 * n) / 41.0);
                auto value = static_cast<std::uint8_t>(128 + 40 * wave);
                f.pixels[y * 640 + x] = border ? 0 : fine ? value : value & 0xF8;
            }
        f.audio[0].resize(2940);
        for (std::size_t i = 0; i < f.audio[0].size(); i += 2) {
            auto sample = static_cast<std::int16_t>(8000 * std::sin((n * 1470 + i / 2) / 9.0));
            f.audio[0][i] = static_cast<std::uint8_t>(sample & 0xFF);
            f.audio[0][i + 1] = static_cast<std::uint8_t>((sample >> 8) & 0xFF);
        }
        m.frames.push_back(std::move(f));
    }
    return encoders::writeSmacker(m);
}

// The kit's movie: coloured tiles, a sweeping bar and packed 8-bit mono sound, 45 frames.
std::vector<std::uint8_t> kitMovie(int variant) {
    encoders::SmackerPlaceholderOptions options;
    options.frames = 45;
    options.variant = variant;
    return encoders::writeSmacker(encoders::placeholderMovie(options));
}

struct SoundKind {
    const char* name;
    encoders::SmackerAudioTrack track;
};
const SoundKind kSoundKinds[] = {
    {"packed16_stereo", {44100, 2, 16, true}}, {"packed16_mono", {44100, 1, 16, true}},
    {"packed8_stereo", {22050, 2, 8, true}},   {"packed8_mono", {22050, 1, 8, true}},
    {"raw16_stereo", {44100, 2, 16, false}},   {"raw8_mono", {22050, 1, 8, false}},
};

// Ten seconds of a few drifting tones with a little noise over a small still picture: the
// sound is nearly all of the work.
std::vector<std::uint8_t> soundMovie(const encoders::SmackerAudioTrack& track) {
    encoders::SmackerMovie m;
    m.version = 4;
    m.width = 64;
    m.height = 48;
    m.frameRate = -6667;
    m.tracks[0] = track;
    encoders::SmackerPalette palette;
    for (int i = 0; i < 256; ++i) palette[i] = {static_cast<std::uint8_t>(i / 4), 0, 0};
    const int perFrame = static_cast<int>(track.rate / 15);
    std::uint32_t noise = 1;
    std::uint64_t at = 0;
    for (int n = 0; n < 150; ++n) {
        encoders::SmackerFrame f;
        f.palette = palette;
        f.pixels.resize(64 * 48);
        for (std::size_t i = 0; i < f.pixels.size(); ++i)
            f.pixels[i] = static_cast<std::uint8_t>((i % 64) / 4 + n % 16);
        for (int s = 0; s < perFrame; ++s, ++at) {
            for (int c = 0; c < track.channels; ++c) {
                noise = noise * 1103515245u + 12345u;
                const double t = static_cast<double>(at) / track.rate;
                const double v = 0.4 * std::sin(t * 2 * M_PI * (220 + 30 * c)) +
                                 0.25 * std::sin(t * 2 * M_PI * 331.0 * (1 + 0.1 * std::sin(t))) +
                                 0.1 * std::sin(t * 2 * M_PI * 1250.0) +
                                 0.02 * (static_cast<int>((noise >> 16) & 0xFF) - 128) / 128.0;
                if (track.bits == 16) {
                    const auto sample = static_cast<std::int16_t>(v * 30000);
                    f.audio[0].push_back(static_cast<std::uint8_t>(sample & 0xFF));
                    f.audio[0].push_back(static_cast<std::uint8_t>((sample >> 8) & 0xFF));
                } else {
                    f.audio[0].push_back(static_cast<std::uint8_t>(128 + v * 120));
                }
            }
        }
        m.frames.push_back(std::move(f));
    }
    return encoders::writeSmacker(m);
}

// One whole pass as a player makes it: open, every frame with picture and every track, close.
std::int64_t decodeWhole(const std::vector<std::uint8_t>& bytes) {
    smk s = smk_open_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    if (!s) return -1;
    std::uint8_t mask = 0;
    smk_info_audio(s, &mask, nullptr, nullptr, nullptr);
    smk_enable_video(s, true);
    for (std::uint8_t t = 0; t < 7; ++t) smk_enable_audio(s, t, (mask >> t) & 1);
    std::int64_t frames = 0;
    int result = smk_first(s);
    while (result == SMK_MORE || result == SMK_LAST) {
        ++frames;
        benchmark::DoNotOptimize(smk_get_video(s));
        benchmark::DoNotOptimize(smk_get_audio(s, 0));
        if (result == SMK_LAST) break;
        result = smk_next(s);
    }
    smk_close(s);
    return frames;
}

void BM_DecodeMovie640x480(benchmark::State& state) {
    const bool fine = state.range(0) != 0;
    static const std::vector<std::uint8_t> movies[2] = {waveMovie(false), waveMovie(true)};
    const auto& bytes = movies[fine];
    std::int64_t frames = 0;
    for (auto _ : state) frames += decodeWhole(bytes);
    state.SetLabel(fine ? "full detail" : "typical");
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // Real time plays 15 frames a second.
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / 15.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeMovie640x480)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DecodeKitMovie(benchmark::State& state) {
    static const std::vector<std::uint8_t> movie = kitMovie(0);
    std::int64_t frames = 0;
    for (auto _ : state) frames += decodeWhole(movie);
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeKitMovie)->Unit(benchmark::kMillisecond);

void BM_DecodeSound(benchmark::State& state) {
    const SoundKind& kind = kSoundKinds[state.range(0)];
    const std::vector<std::uint8_t> movie = soundMovie(kind.track);
    std::int64_t frames = 0;
    for (auto _ : state) frames += decodeWhole(movie);
    state.SetLabel(kind.name);
    // Each frame carries a fifteenth of a second.
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / 15.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeSound)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

int writeMovies(const std::string& folder) {
    bool ok = writeFile(folder + "/kit0.smk", kitMovie(0)) &&
              writeFile(folder + "/kit5.smk", kitMovie(5)) &&
              writeFile(folder + "/waves_typical.smk", waveMovie(false)) &&
              writeFile(folder + "/waves_fine.smk", waveMovie(true));
    for (const SoundKind& kind : kSoundKinds)
        ok = ok && writeFile(folder + "/sound_" + kind.name + ".smk", soundMovie(kind.track));
    if (!ok) std::fprintf(stderr, "cannot write the movies into %s\n", folder.c_str());
    return ok ? 0 : 1;
}

int decodePasses(const char* path, int passes) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::int64_t frames = 0;
    for (int n = 0; n < passes; ++n) {
        const std::int64_t decoded = decodeWhole(bytes);
        if (decoded < 0) {
            std::fprintf(stderr, "%s: not a movie this decoder plays\n", path);
            return 1;
        }
        frames += decoded;
    }
    std::printf("%lld frames\n", static_cast<long long>(frames));
    return 0;
}

}  // namespace

// "--write-movies FOLDER" writes the comparison movies; "--decode FILE PASSES" decodes a file
// whole that many times (what bench/smacker_vs_ffmpeg.sh times); anything else runs the
// benchmarks.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-movies") == 0) return writeMovies(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "--decode") == 0)
        return decodePasses(argv[2], std::atoi(argv[3]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
