// Small Smacker movies for the movie player's tests, with sound that tells its frame apart.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "encoders/SmackerWriter.h"

namespace movietest {

struct MovieSpec {
    MovieSpec(int frames, std::int32_t frameRate, std::uint32_t width = 8,
              std::optional<encoders::SmackerAudioTrack> sound = std::nullopt, int soundTrack = 0)
        : frames(frames),
          frameRate(frameRate),
          width(width),
          sound(sound),
          soundTrack(soundTrack) {}

    int frames;
    std::int32_t frameRate;  // the header field: > 0 milliseconds a frame
    std::uint32_t width;     // tells movies apart on screen
    std::optional<encoders::SmackerAudioTrack> sound;
    int soundTrack;
};

// The sound bytes of frame n: a whole number of sample frames, every byte n + 1.
inline std::vector<std::uint8_t> frameSound(const encoders::SmackerAudioTrack& t, int n) {
    std::size_t frameBytes = static_cast<std::size_t>(t.channels * (t.bits / 8));
    return std::vector<std::uint8_t>(frameBytes * static_cast<std::size_t>(12 + n % 5),
                                     static_cast<std::uint8_t>(n + 1));
}

// Frame n shows colour n everywhere, so the current picture names its frame.
inline std::string movie(const MovieSpec& spec) {
    encoders::SmackerMovie m;
    m.width = spec.width;
    m.height = 8;
    m.frameRate = spec.frameRate;
    if (spec.sound) m.tracks[spec.soundTrack] = spec.sound;
    for (int n = 0; n < spec.frames; ++n) {
        encoders::SmackerFrame f;
        f.pixels.assign(spec.width * 8, static_cast<std::uint8_t>(n));
        for (int i = 0; i < 256; ++i)
            f.palette[i] = {static_cast<std::uint8_t>(i % 64), static_cast<std::uint8_t>(n % 64),
                            9};
        if (spec.sound) f.audio[spec.soundTrack] = frameSound(*spec.sound, n);
        m.frames.push_back(std::move(f));
    }
    auto bytes = encoders::writeSmacker(m);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace movietest
