// Coloured tiles with a bar sweeping across them; the tone rises a little each frame.
#include "encoders/SmackerPlaceholder.h"

#include <cmath>

namespace encoders {

// A rate of 100 gives 100000 microseconds and -6667 gives 66670; 0 counts as 100000, ten frames a
// second.
double smackerMicrosecondsPerFrame(std::int32_t frameRate) {
    if (frameRate > 0) return frameRate * 1000.0;
    if (frameRate < 0) return -static_cast<double>(frameRate) * 10.0;
    return 100000.0;
}

// Each variant step moves the hue by 40. Index 1 of variant 0 has hue 7, which gives (21, 56, 55);
// the remainders keep components within 6 bits.
SmackerPalette placeholderPalette(int variant) {
    SmackerPalette palette;
    for (int i = 0; i < 256; ++i) {
        int hue = (i * 7 + variant * 40) % 256;
        palette[i] = {static_cast<std::uint8_t>((hue * 3) % 64),
                      static_cast<std::uint8_t>((hue * 5 + 21) % 64),
                      static_cast<std::uint8_t>((hue * 11 + 42) % 64)};
    }
    // The bar's index is white in every variant.
    palette[255] = {63, 63, 63};
    return palette;
}

// Counts eight tiles to a row: pixel (100, 70) is in tile 9 and gets index 28. At 640 x 480 the
// highest index is 190, so no tile shares the bar's 255.
std::uint8_t placeholderTileIndex(std::uint32_t x, std::uint32_t y) {
    return static_cast<std::uint8_t>(((x / 80) + (y / 60) * 8) * 3 + 1);
}

SmackerMovie placeholderMovie(const SmackerPlaceholderOptions& o) {
    SmackerMovie m;
    m.width = o.width;
    m.height = o.height;
    m.frameRate = o.frameRate;
    const SmackerPalette palette = placeholderPalette(o.variant);
    if (o.sound) m.tracks[0] = SmackerAudioTrack{22050, 1, 8, true};

    const double secondsPerFrame = smackerMicrosecondsPerFrame(o.frameRate) / 1e6;
    std::uint64_t samplesSoFar = 0;
    double phase = 0;
    for (int n = 0; n < o.frames; ++n) {
        SmackerFrame f;
        f.palette = palette;
        f.pixels.resize(static_cast<std::size_t>(o.width) * o.height);
        // The bar moves 16 pixels a frame and starts again at the left edge after passing the
        // width.
        std::uint32_t bar = (static_cast<std::uint32_t>(n) * 16) % o.width;
        for (std::uint32_t y = 0; y < o.height; ++y)
            for (std::uint32_t x = 0; x < o.width; ++x) {
                std::uint8_t tile = placeholderTileIndex(x, y);
                bool onBar = x >= bar && x < bar + 16;
                f.pixels[y * o.width + x] = onBar ? 255 : tile;
            }
        if (o.sound) {
            // The target is counted from the movie's start, so fractions of a sample don't add up
            // to drift. At the default rate a frame gets 1470 samples, and now and then 1471.
            std::uint64_t until = static_cast<std::uint64_t>((n + 1) * secondsPerFrame * 22050);
            double step = 2 * M_PI * (220.0 + 10.0 * n) / 22050;
            for (; samplesSoFar < until; ++samplesSoFar) {
                // Unsigned samples centred on 128. The phase carries over between frames, so the
                // wave has no jump where the pitch changes.
                f.audio[0].push_back(static_cast<std::uint8_t>(128 + 60 * std::sin(phase)));
                phase += step;
            }
        }
        m.frames.push_back(std::move(f));
    }
    return m;
}

}  // namespace encoders
