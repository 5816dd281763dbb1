// Decoding speed of the Smacker layer: 640x480 movies of 100 frames, frames per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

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

void BM_DecodeMovie640x480(benchmark::State& state) {
    const bool fine = state.range(0) != 0;
    static const std::vector<std::uint8_t> movies[2] = {waveMovie(false), waveMovie(true)};
    const auto& bytes = movies[fine];
    std::int64_t frames = 0;
    for (auto _ : state) {
        smk s = smk_open_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        smk_enable_video(s, true);
        smk_enable_audio(s, 0, true);
        int result = smk_first(s);
        ++frames;
        while (result == SMK_MORE) {
            result = smk_next(s);
            benchmark::DoNotOptimize(smk_get_video(s));
            ++frames;
        }
        smk_close(s);
    }
    state.SetLabel(fine ? "full detail" : "typical");
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // Real time plays 15 frames a second.
    state.counters["times_real_time"] =
        benchmark::Counter(static_cast<double>(frames) / 15.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeMovie640x480)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
