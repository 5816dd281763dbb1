// Smacker movies past the decoder: the clip's sound format and every frame's samples go to
// the movie sound stream on the recording OpenAL stand-in, as the movie player feeds it,
// looping once. A damaged movie may refuse to open or end early; it never raises a sound
// error, which would end the game.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "audio/MovieClip.h"
#include "audio/MovieSoundStream.h"
#include "common/Errors.h"
#include "support/FakeOpenAl.h"

namespace {
// Frames beyond this add nothing but time.
constexpr int kMostFrames = 64;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MovieClip clip;
    if (!clip.open(data, static_cast<std::uint32_t>(size))) return 0;
    testsupport::FakeOpenAl al;
    ALCdevice* device = al.openDevice(nullptr);
    ALCcontext* context = al.createContext(device, nullptr);
    al.makeContextCurrent(context);
    try {
        MovieSoundStream sound(al);
        if (clip.hasAudio())
            sound.configure(clip.audioBits(), clip.audioChannels(), clip.audioRate());
        for (int pass = 0; pass < 2; ++pass) {
            sound.append(clip.audio(), clip.audioSize());
            for (int f = 1; f < clip.frameCount() && f < kMostFrames; ++f) {
                if (!clip.next()) break;
                if (clip.video() == nullptr) __builtin_trap();
                sound.append(clip.audio(), clip.audioSize());
            }
            sound.reset();
            if (!clip.first()) break;
        }
        sound.stop();
        sound.release();
    } catch (const sfxerror::mixerError& failure) {
        std::fprintf(stderr, "sound error: %s\n", failure.what());
        __builtin_trap();
    }
    al.makeContextCurrent(nullptr);
    al.destroyContext(context);
    al.closeDevice(device);
    return 0;
}
