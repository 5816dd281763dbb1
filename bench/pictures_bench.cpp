// Decoding speed of the picture formats: a 100-frame CL2 sheet and a 640 x 480 PCX picture.
#include <benchmark/benchmark.h>

#include <cstring>

#include "encoders/Cl2Encoder.h"
#include "encoders/PaletteFiles.h"
#include "encoders/PcxEncoder.h"
#include "gfx/Cl2Data.h"
#include "gfx/PcxImage.h"

namespace {

// Copies the encoded bytes into a buffer that the returned FileData owns, so one encoded file can
// be handed out again and again.
FileData fileOf(const encoders::Bytes& bytes) {
    FileData file;
    file.size = static_cast<std::int32_t>(bytes.size());
    file.data.reset(new std::uint8_t[bytes.size()]);
    std::memcpy(file.data.get(), bytes.data(), bytes.size());
    return file;
}

// 100 monster-sized frames (96 x 128) of one plain file, decoded one after the other.
void BM_DecodeCl2Sheet(benchmark::State& state) {
    std::vector<encoders::IndexedImage> frames;
    for (int i = 0; i < 100; ++i) frames.push_back(encoders::samplePicture(96, 128, i));
    encoders::Bytes file = encoders::encodeCl2(frames);
    Cl2Data data;
    // Loaded once, ahead of the loop: the times hold frame decoding alone.
    data.load(fileOf(file));
    DecodeBuffer buffer(128, 96);
    for (auto _ : state) {
        for (std::uint32_t f = 0; f < 100; ++f) {
            // One buffer serves all 100 frames, so it is reset before each of them.
            buffer.reset();
            data.decodeFrame(f, buffer);
        }
        benchmark::DoNotOptimize(buffer.cells());
    }
    state.SetItemsProcessed(state.iterations() * 100);
    // Bytes are counted at the encoded size of the file, not as decoded pixels.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations() * 100),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeCl2Sheet);

// Times the load of a grouped sheet, 8 groups of 13 frames. The copy made by fileOf falls inside
// the loop and is timed too.
void BM_LoadCl2Sheet(benchmark::State& state) {
    std::vector<std::vector<encoders::IndexedImage>> groups(8);
    for (int g = 0; g < 8; ++g)
        for (int i = 0; i < 13; ++i)
            groups[g].push_back(encoders::samplePicture(96, 128, 13 * g + i));
    encoders::Bytes file = encoders::encodeGroupedCl2(groups);
    for (auto _ : state) {
        Cl2Data data;
        benchmark::DoNotOptimize(data.load(fileOf(file)));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(BM_LoadCl2Sheet);

void BM_DecodePcx640x480(benchmark::State& state) {
    encoders::Bytes file = encoders::encodePcx(encoders::samplePicture(640, 480, 3, false),
                                               encoders::distinctPalette());
    PcxImage pcx;
    // The benchmark's argument switches keyed: 0 runs without it, 1 with it.
    pcx.keyed = state.range(0) != 0;
    for (auto _ : state) {
        pcx.decode(file.data(), file.size());
        benchmark::DoNotOptimize(pcx.pixels.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
    // One picture is 640 * 480 / 1e6 = 0.3072 megapixels; kIsRate divides the total by the
    // measured time, so 1000 pictures in 2 seconds give 153.6.
    state.counters["MPixels"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 640 * 480 / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodePcx640x480)->Arg(0)->Arg(1);

}  // namespace
