// A mixer on the recording OpenAL stand-in with sound files in memory, and WAV fixtures for it.
#pragma once
#include <string>

#include "audio/Mixer.h"
#include "encoders/WavWriter.h"
#include "support/FakeOpenAl.h"
#include "support/MemoryAudioFiles.h"

namespace audiotest {

struct AudioRig {
    testsupport::FakeOpenAl al;
    testsupport::MemoryAudioFiles files;
    Mixer mixer{al, files};

    explicit AudioRig(int monoSources = 16, bool start = true) {
        al.monoSources = monoSources;
        if (start) {
            mixer.initialize(true);
            mixer.volumeSteps = 20;
        }
    }

    // A 16-bit mono sound of the given sample bytes at 22,050 Hz.
    void addSound(const std::string& name, std::size_t sampleBytes = 4410) {
        encoders::WavFormat format;
        files.files[name] = encoders::wavFile(format, std::string(sampleBytes, '\x10'));
    }
};

// A 16-bit stereo 44.1 kHz track (1,486 ms per chunk) of whole chunks plus extra bytes, each
// chunk's samples filled with its own number so uploads can be traced back to chunks.
inline std::string musicTrack(int chunks, int extraBytes = 0) {
    encoders::WavFormat format;
    format.channels = 2;
    format.sampleRate = 44100;
    std::string samples;
    for (int i = 0; i < chunks; ++i) samples += std::string(262144, static_cast<char>(i + 1));
    samples += std::string(extraBytes, '\x7f');
    return encoders::wavFile(format, samples);
}

}  // namespace audiotest
