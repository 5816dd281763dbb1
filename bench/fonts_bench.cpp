// Text measuring and wrapping as the panels do them every frame: label widths, markup lines,
// message popups and speech boxes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gfx/Font.h"

namespace {

const std::string kLine = "Damage: 12-24  Armor: 35  Durability: 40/60  Required Strength: 80";
const std::string kMarkup = "[6]Grand Sword of the [2]Whale[1] (Unique)  [8]+30% damage";

std::string longText() {
    std::string text;
    // Pieces 3, 7, 11 and 15 end in "*" and the others in a space, so the text is four groups of
    // four copies: 16 x (66 + 1) = 1072 characters, with "*" as the last one.
    for (int i = 0; i < 16; ++i) text += kLine + (i % 4 == 3 ? "*" : " ");
    return text;
}

void BM_TextWidth(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Font::textWidth(kLine, 0));
}
BENCHMARK(BM_TextWidth);

void BM_MarkupTextWidth(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Font::markupTextWidth(kMarkup, 0));
}
BENCHMARK(BM_MarkupTextWidth);

void BM_WrapTextUpper(benchmark::State& state) {
    // Built ahead of the loop, so that joining the string is not part of the measured time.
    const std::string text = longText();
    std::vector<std::string> lines;
    for (auto _ : state)
        benchmark::DoNotOptimize(Font::wrapTextUpper(lines, text, 0, 440, ' ', false));
}
BENCHMARK(BM_WrapTextUpper);

void BM_WrapText(benchmark::State& state) {
    const std::string text = longText();
    std::vector<std::string> lines;
    for (auto _ : state) {
        // Each pass starts from an empty list, unlike in BM_WrapTextUpper, which hands over the
        // previous pass's lines. The clear is timed too, but it keeps the vector's capacity.
        lines.clear();
        benchmark::DoNotOptimize(Font::wrapText(lines, text, 1, 520, ' '));
    }
}
BENCHMARK(BM_WrapText);

void BM_LayoutQuads(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Font::layoutQuads(kLine, 10, 10, 0, true, {}));
}
BENCHMARK(BM_LayoutQuads);

}  // namespace
