// Feeds arbitrary bytes as a sound and as a music track through the mixer on the recording OpenAL
// stand-in: only "Unsupported audio format." may be raised.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "audio/AudioStream.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "common/Errors.h"
#include "support/FakeOpenAl.h"
#include "support/MemoryAudioFiles.h"

namespace {

bool isFormatRefusal(const sfxerror::mixerError& failure) {
    return std::strcmp(failure.what(), "Unsupported audio format.") == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testsupport::FakeOpenAl al;
    testsupport::MemoryAudioFiles files;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    files.files["sfx\\misc\\acids1.wav"] = bytes;
    // Music needs three whole chunks: the fuzzed header leads a track of repeated bytes.
    std::string track = bytes.substr(0, 44);
    if (track.size() == 44) track += std::string(3 * AudioStream::kChunkBytes + (size % 7), '\x11');
    files.files["music\\dtowne.wav"] = track;

    Mixer mixer(al, files);
    mixer.initialize(true);
    mixer.volumeSteps = 20;
    try {
        std::unique_ptr<Sound> sound = Sound::create("sfx\\misc\\acids1.wav", mixer, MiscGroup);
        if (sound) {
            sound->play(static_cast<int>(size % 5), 10.0f, 20.0f, 1.0f, false);
            (void)sound->duration();
            sound->release();
        }
    } catch (const sfxerror::mixerError& failure) {
        if (!isFormatRefusal(failure)) std::abort();
    }
    try {
        mixer.playMusic(0);
        AudioStream* stream = mixer.musicStream();
        stream->startFadeOut();
        for (int frame = 0; frame < 4; ++frame) {
            al.processBuffers(stream->source(), 1);
            stream->update(61);
        }
    } catch (const sfxerror::mixerError& failure) {
        if (!isFormatRefusal(failure)) std::abort();
    }
    mixer.quitDevice();
    return 0;
}
