// Smacker test movies that exercise every block kind, palette operation and sound format.
#pragma once
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "encoders/SmackerMovie.h"

namespace smackerfixtures {

using encoders::SmackerAudioTrack;
using encoders::SmackerMovie;

// Fills a block of the picture in one of six styles: one colour, two colours, anything,
// 2x2 squares, doubled rows, or (in later frames) a copy of the block before.
inline void fillBlock(std::vector<std::uint8_t>& px, std::uint32_t width, std::uint32_t bx,
                      std::uint32_t by, int style, std::mt19937& rng) {
    auto at = [&](int r, int c) -> std::uint8_t& { return px[(by * 4 + r) * width + bx * 4 + c]; };
    std::uniform_int_distribution<int> any(0, 255);
    std::uint8_t a = static_cast<std::uint8_t>(any(rng)), b = static_cast<std::uint8_t>(a ^ 0x5A);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            switch (style) {
                case 0:
                    at(r, c) = a;
                    break;
                case 1:
                    at(r, c) = ((r + c) & 1) ? a : b;
                    break;
                case 2:
                    at(r, c) = static_cast<std::uint8_t>(any(rng));
                    break;
                case 3:
                    at(r, c) = r < 2 && c < 2 ? a : r < 2 ? b : c < 2 ? a ^ 1 : b ^ 1;
                    break;
                case 4:
                    at(r, c) = r % 2 ? at(r - 1, c) : static_cast<std::uint8_t>(any(rng));
                    break;
                default:
                    break;  // keeps what the previous frame had
            }
        }
}

// Sound bytes for one frame: a whole number of sample frames, sometimes none.
inline std::vector<std::uint8_t> chunk(const SmackerAudioTrack& t, std::mt19937& rng, bool smooth) {
    int frameBytes = t.channels * (t.bits / 8);
    int frames = std::uniform_int_distribution<int>(0, 40)(rng);
    if (frames < 4) return {};
    std::vector<std::uint8_t> out(static_cast<std::size_t>(frames * frameBytes));
    std::uniform_int_distribution<int> any(0, 255), small(-3, 3);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = smooth && i >= static_cast<std::size_t>(frameBytes)
                     ? static_cast<std::uint8_t>(out[i - frameBytes] + small(rng))
                     : static_cast<std::uint8_t>(any(rng));
    return out;
}

// A movie whose palette changes every frame (entries kept, copied from elsewhere and set
// anew) and whose blocks take every kind; sound on the given tracks.
inline SmackerMovie mixedMovie(int version, std::uint32_t width, std::uint32_t height, int frames,
                               const std::vector<std::pair<int, SmackerAudioTrack>>& tracks,
                               unsigned seed = 1) {
    std::mt19937 rng(seed);
    SmackerMovie m;
    m.version = version;
    m.width = width;
    m.height = height;
    for (const auto& [index, track] : tracks) m.tracks[index] = track;
    encoders::SmackerPalette palette;
    std::uniform_int_distribution<int> six(0, 63);
    for (auto& c : palette)
        c = {static_cast<std::uint8_t>(six(rng)), static_cast<std::uint8_t>(six(rng)),
             static_cast<std::uint8_t>(six(rng))};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height, 0);
    for (int n = 0; n < frames; ++n) {
        if (n > 0) {
            encoders::SmackerPalette before = palette;
            for (int i = 0; i < 32; ++i) palette[100 + i] = before[10 + i];  // a copied run
            for (int i = 0; i < 5; ++i)
                palette[(n * 37 + i * 51) % 256] = {static_cast<std::uint8_t>(six(rng)),
                                                    static_cast<std::uint8_t>(six(rng)),
                                                    static_cast<std::uint8_t>(six(rng))};
        }
        for (std::uint32_t by = 0; by < height / 4; ++by)
            for (std::uint32_t bx = 0; bx < width / 4; ++bx) {
                int style = static_cast<int>((bx + by * 3 + static_cast<std::uint32_t>(n)) % 7);
                if (n == 0 && style > 4) style = 2;
                fillBlock(pixels, width, bx, by, style, rng);
            }
        if (n % 3 == 2)  // one colour over the lower half: the long runs of the run table
            std::fill(pixels.begin() + pixels.size() / 2, pixels.end(),
                      static_cast<std::uint8_t>(n));
        encoders::SmackerFrame f;
        f.pixels = pixels;
        f.palette = palette;
        for (const auto& [index, track] : tracks) f.audio[index] = chunk(track, rng, track.packed);
        m.frames.push_back(std::move(f));
    }
    return m;
}

}  // namespace smackerfixtures
