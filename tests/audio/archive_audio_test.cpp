// Sounds and music read out of a real MPQ archive through the archive set.
#include <gtest/gtest.h>

#include "AudioRig.h"
#include "audio/AudioStream.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "encoders/ArchiveWriter.h"
#include "support/ArchiveFixture.h"
#include "support/TempDir.h"

namespace {

using encoders::ArchiveFileFlags;

// Writes a short sound and a music track into one archive, then loads both through a mixer that
// reads from the archive set. The uploaded buffers are compared with what was packed.
TEST(ArchiveAudioTest, SoundsAndMusicComeFromTheArchives) {
    testsupport::TempDir dir;
    encoders::WavFormat format;
    // 11025 samples at 22,050 Hz last half a second, the duration expected below.
    std::string tone = encoders::toneSamples(format, 11025, 440.0);
    std::string music = audiotest::musicTrack(3, 500);
    encoders::writeArchive(
        dir.file("data.mpq"),
        {{"sfx\\misc\\nova.wav", encoders::wavFile(format, tone), ArchiveFileFlags::Wave},
         {"music\\dlvla.wav", music, ArchiveFileFlags::Zlib}});
    testsupport::OpenArchives archives({dir.file("data.mpq")});
    ASSERT_TRUE(archives.allOpened());

    testsupport::FakeOpenAl al;
    Mixer mixer(al, archiveAudioFiles());
    mixer.initialize(true);

    // The name is spelled in other letter case than in the archive, and must be found all the
    // same.
    std::unique_ptr<Sound> sound = Sound::create("SFX\\Misc\\Nova.wav", mixer, MiscGroup);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(al.buffers.at(sound->buffer()).size, static_cast<ALint>(tone.size()));
    EXPECT_FLOAT_EQ(sound->duration(), 0.5f);
    EXPECT_EQ(Sound::create("sfx\\misc\\missing.wav", mixer, MiscGroup), nullptr);

    mixer.playMusic(1);
    AudioStream* stream = mixer.musicStream();
    ASSERT_EQ(stream->state(), StreamState::Playing);
    // The 500 bytes behind the third whole chunk do not count.
    EXPECT_EQ(stream->chunkCount(), 3);
    const auto& queue = al.sources.at(stream->source()).queue;
    ASSERT_EQ(queue.size(), 2u);
    for (int chunk = 0; chunk < 2; ++chunk) {
        const auto& bytes = al.buffers.at(queue[chunk]).bytes;
        // The samples begin after the 44-byte WAV header, so chunk 1 starts at 44 + 262144 =
        // 262188.
        std::string expected = music.substr(44 + chunk * 262144, 262144);
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.begin(), expected.end()))
            << "chunk " << chunk;
    }
    // The sound holds a buffer of the device, so it goes before the device is closed.
    sound.reset();
    mixer.quitDevice();
}

}  // namespace
