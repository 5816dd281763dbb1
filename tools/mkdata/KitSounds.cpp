// Tones in the real WAV layout for every sound the game's tables name at start.
#include "KitSounds.h"

#include "audio/SoundTables.h"
#include "encoders/WavWriter.h"

namespace datakit {
namespace {

// The music stream plays whole chunks of this many bytes after the 44-byte header.
constexpr std::uint32_t kStreamChunk = 262144;

std::string tone(double hertz, std::uint32_t frames) {
    encoders::WavFormat format;
    format.channels = 1;
    format.sampleRate = 22050;
    format.bitsPerSample = 16;
    return encoders::wavFile(format, encoders::toneSamples(format, frames, hertz));
}

}  // namespace

void addSoundEffects(DataKit& kit) {
    for (int id = 0; id < soundtables::kMiscSoundCount; ++id) {
        kit.add(KitArchive::Base, soundtables::miscSoundPath(id), tone(220.0 + 7 * id, 2205));
    }
    for (int id = 0; id < soundtables::kItemSoundCount; ++id) {
        kit.add(KitArchive::Base, soundtables::itemSoundPath(id), tone(440.0 + 5 * id, 2205));
    }
}

void addMusic(DataKit& kit) {
    encoders::WavFormat format;
    format.channels = 1;
    format.sampleRate = 22050;
    format.bitsPerSample = 8;
    const std::uint32_t frames = 2 * kStreamChunk;  // 8-bit mono: one byte a frame
    for (int track = 0; track < soundtables::kMusicTrackCount; ++track) {
        std::string samples = encoders::toneSamples(format, frames, 110.0 * (track + 1));
        kit.add(KitArchive::Music, soundtables::musicTrackFile(track),
                encoders::wavFile(format, samples));
    }
}

}  // namespace datakit
