// Movie sound is fed frame by frame; a full queue drops the newest chunk rather than stalling the
// picture.
#include "audio/MovieSoundStream.h"

#include "audio/AlErrors.h"
#include "audio/AlStreamSource.h"
#include "common/Errors.h"

// Streams movie sound through one OpenAL source and a fixed set of buffers that circulate between
// free_ and the source's queue. configure sets the format and fills free_, append reclaims played
// buffers and queues new samples, and reset or stop empties the queue. Nothing is queued until
// configure has run.
MovieSoundStream::MovieSoundStream(AlApi& al) : al_(al) {
    // A fixed full gain: neither the effect nor the music volume applies, and the listener's
    // place on the map must not make it quieter.
    alstream::create(al_, source_, buffers_, kBufferCount, {1.0f, true},
                     "Create Video Stream Sound object,");
    alive_ = true;
}

MovieSoundStream::~MovieSoundStream() {
    try {
        destroy(false);
    } catch (...) {
    }
}

void MovieSoundStream::release() {
    destroy(true);
}

void MovieSoundStream::destroy(bool checked) {
    if (!alive_) return;
    // Cleared first, so a later call returns at once even if the checked teardown throws below.
    alive_ = false;
    alerrors::clear(al_);
    al_.sourceStop(source_);
    // Detaches the whole queue; OpenAL refuses to delete a buffer that a source still uses.
    al_.sourcei(source_, AL_BUFFER, 0);
    al_.deleteSources(1, &source_);
    al_.deleteBuffers(kBufferCount, buffers_);
    free_.clear();
    configured_ = false;
    if (checked) alerrors::check(al_, "Delete Audio Stream object,");
}

void MovieSoundStream::configure(int bits, int channels, int rate) {
    const bool eight = bits == 8;
    if (channels == 1)
        format_ = eight ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    else if (channels == 2)
        format_ = eight ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
    else
        throw sfxerror::mixerError("Unsupported audio format.");
    rate_ = rate;
    configured_ = true;
    // Lists every buffer as free, which is true only while none is queued. MovieManager::finish
    // stops the stream before the next movie is opened.
    free_.assign(buffers_, buffers_ + kBufferCount);
}

void MovieSoundStream::reclaimProcessed() {
    ALint processed = al_.getSourcei(source_, AL_BUFFERS_PROCESSED);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        al_.sourceUnqueueBuffers(source_, 1, &buffer);
        // The name stays 0 if OpenAL unqueued nothing, and such a name must not enter the free
        // list.
        if (buffer != 0) free_.push_back(buffer);
    }
}

bool MovieSoundStream::append(const std::uint8_t* bytes, std::uint32_t size) {
    if (!configured_ || size == 0 || !bytes) return false;
    alerrors::clear(al_);
    reclaimProcessed();
    if (free_.empty()) return false;
    ALuint buffer = free_.front();
    free_.pop_front();
    al_.bufferData(buffer, format_, bytes, static_cast<ALsizei>(size), rate_);
    al_.sourceQueueBuffers(source_, 1, &buffer);
    // A source stops by itself when its queue runs dry, so it is started again here as well as for
    // the first chunk.
    if (al_.getSourcei(source_, AL_SOURCE_STATE) != AL_PLAYING) al_.sourcePlay(source_);
    alerrors::check(al_, "MovieSoundStream track buffer fill,");
    return true;
}

void MovieSoundStream::reset() {
    if (!configured_) return;
    al_.sourceStop(source_);
    al_.sourcei(source_, AL_BUFFER, 0);
    free_.assign(buffers_, buffers_ + kBufferCount);
}

void MovieSoundStream::stop() {
    // Must come before configured_ is cleared, because reset does nothing on an unconfigured
    // stream.
    reset();
    configured_ = false;
    free_.clear();
}
