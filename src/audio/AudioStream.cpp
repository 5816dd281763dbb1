// The music stream: chunked reading from an archive stream, double buffering, looping and fades.
#include "audio/AudioStream.h"

#include <cmath>
#include <cstring>

#include "audio/AlErrors.h"
#include "audio/AlStreamSource.h"
#include "common/Errors.h"
#include "common/Log.h"

namespace {
// Fewer whole chunks than this leave nothing to double-buffer and loop.
constexpr int kFewestChunks = 3;
}  // namespace

ALenum alFormatOf(const wav::Header& header) {
    if (header.channels != 1 && header.channels != 2) {
        throw sfxerror::mixerError("Unsupported audio format.");
    }
    switch (wav::sampleFormat(header)) {
        case wav::SampleFormat::Mono8:
            return AL_FORMAT_MONO8;
        case wav::SampleFormat::Mono16:
            return AL_FORMAT_MONO16;
        case wav::SampleFormat::Stereo8:
            return AL_FORMAT_STEREO8;
        case wav::SampleFormat::Stereo16:
            return AL_FORMAT_STEREO16;
    }
    // Reached only if sampleFormat returns something outside its four named values.
    return AL_FORMAT_STEREO16;
}

AudioStream::AudioStream(const GainPair& gains, AlApi& al, AudioFiles& files)
    : gains_(gains), al_(al), files_(files), readBuffer_(new std::uint8_t[kChunkBytes]()) {
    alstream::create(al_, source_, buffers_, 2, {alerrors::validGain(gains_.music), false},
                     "Create Audio Stream object,");
    // Set only once create has returned. If it raises, it has already deleted its objects, and the
    // destructor of a half-built stream never runs.
    alive_ = true;
}

AudioStream::~AudioStream() {
    try {
        destroy(false);
    } catch (...) {
    }
}

// Unlike the destructor, this lets an OpenAL error reach the caller.
void AudioStream::release() {
    destroy(true);
}

// Shared by release and the destructor. alive_ drops before any work, so a release followed by the
// destructor deletes only once.
void AudioStream::destroy(bool checked) {
    if (!alive_) return;
    alive_ = false;
    // Both tests are needed: a track whose header was refused stays Unloaded while its archive
    // stream is still open.
    if (state_ != StreamState::Unloaded || trackOpen_) {
        if (checked) {
            unload();
        } else {
            // The same steps as unload without its check, which could throw.
            al_.sourceStop(source_);
            detachBuffers();
            closeTrack();
        }
    }
    alerrors::clear(al_);
    // The source goes first, because OpenAL refuses to delete a buffer that is still attached to
    // one.
    al_.deleteSources(1, &source_);
    al_.deleteBuffers(2, buffers_);
    if (checked) alerrors::check(al_, "Delete Audio Stream object,");
}

// Buffer 0 empties the whole queue at once, played or not. OpenAL accepts this only on a source
// that is neither playing nor paused, so callers stop it first.
void AudioStream::detachBuffers() {
    al_.sourcei(source_, AL_BUFFER, 0);
}

void AudioStream::closeTrack() {
    if (trackOpen_) files_.closeStream(trackNumber_);
    trackOpen_ = false;
    trackNumber_ = -1;
    state_ = StreamState::Unloaded;
}

void AudioStream::unload() {
    alerrors::clear(al_);
    al_.sourceStop(source_);
    detachBuffers();
    // Closed before the check, so a raised error does not leave the archive stream open.
    closeTrack();
    alerrors::check(al_, "AudioStream track unload,");
}

// Undoes what a fade on the previous track left behind, such as a source gain of 0. gains_ is a
// reference, so the music volume in force now is picked up.
void AudioStream::prepare() {
    al_.source3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    al_.sourcei(source_, AL_LOOPING, AL_FALSE);
    al_.sourcef(source_, AL_PITCH, 1.0f);
    al_.sourcef(source_, AL_GAIN, alerrors::validGain(gains_.music));
    fadeStep_ = kFadeStep;
    fadeMode_ = FadeMode::None;
    gain_ = alerrors::validGain(gains_.music);
    fadeInTarget_ = gain_;
    fadeOutTarget_ = 0.0f;
    fadeAccumulator_ = 0;
}

// Every early return leaves the state Unloaded with no chunks, so startAt, stop and update do
// nothing. After openStream has succeeded, a refused track keeps its archive stream until the next
// open, unload or teardown closes it.
void AudioStream::open(const std::string& path) {
    if (trackOpen_) closeTrack();
    state_ = StreamState::Unloaded;
    chunkCount_ = 0;
    msPerChunk_ = 0;
    fadeMode_ = FadeMode::None;
    std::int32_t number = -1;
    if (!files_.openStream(path, number)) return;  // no archive holds it: silence
    trackOpen_ = true;
    trackNumber_ = number;
    fileSize_ = files_.streamSize(number);
    wav::ReadAt read = [this, number](std::size_t offset, std::uint8_t* out, std::size_t length) {
        return files_.readStream(number, static_cast<std::int32_t>(offset), out,
                                 static_cast<std::int32_t>(length)) ==
               static_cast<std::int32_t>(length);
    };
    wav::Header header;
    if (fileSize_ < 0 || !wav::readHeader(read, static_cast<std::size_t>(fileSize_), header)) {
        return;
    }
    format_ = alFormatOf(header);
    if (wav::check(header) != wav::Verdict::Ok) {
        Log::writeLine("SFX: Music track " + path + " has no usable sample or byte rate.");
        return;
    }
    header_ = header;
    // At 176400 bytes per second a chunk lasts 262144 / 176400 * 1000, cut to 1486 ms. startAt
    // divides by this value, so 0 must not get past the next line.
    msPerChunk_ = static_cast<int>(static_cast<double>(kChunkBytes) / header.byteRate * 1000.0);
    if (msPerChunk_ <= 0) return;  // an absurd byte rate: no chunk lasts a millisecond
    // Whole chunks only: with 1000000 bytes after the header this gives 3, and the last 213568
    // bytes are not played.
    chunkCount_ = (fileSize_ - static_cast<std::int32_t>(header.dataOffset)) / kChunkBytes;
    if (chunkCount_ < 0) chunkCount_ = 0;
    if (chunkCount_ >= kFewestChunks) state_ = StreamState::Loaded;
}

// Reads one chunk and appends it to the source's queue; the buffer must not be queued at that
// moment. bufferData copies the bytes, so the one read buffer can serve both OpenAL buffers in
// turn.
void AudioStream::fill(int chunk, ALuint buffer) {
    std::int32_t offset = static_cast<std::int32_t>(header_.dataOffset) + chunk * kChunkBytes;
    std::int32_t read = files_.readStream(trackNumber_, offset, readBuffer_.get(), kChunkBytes);
    if (read < 0) read = 0;
    // A short read (a damaged archive) plays what arrived, in whole frames.
    read -= read % static_cast<std::int32_t>(wav::frameBytes(header_));
    alerrors::clear(al_);
    al_.bufferData(buffer, format_, readBuffer_.get(), read,
                   static_cast<ALsizei>(header_.sampleRate));
    al_.sourceQueueBuffers(source_, 1, &buffer);
    alerrors::check(al_, "AudioStream track buffer fill,");
}

// Queues two neighbouring chunks but neither starts the source nor changes state_.
bool AudioStream::startAt(int seconds) {
    if (state_ == StreamState::Unloaded) return false;
    // Buffers still queued cannot be refilled: the source lets go of them first.
    al_.sourceStop(source_);
    detachBuffers();
    // Seeking lands on a chunk start: at 1486 ms per chunk, 10 seconds gives 10000 / 1486 = 6,
    // which begins at about 8.9 seconds.
    int chunk = seconds * 1000 / msPerChunk_;
    // A start in the last two chunks falls back to the beginning, which also keeps chunk + 1 in
    // range. With three chunks only chunk 0 is possible.
    if (chunk < 0 || chunk >= chunkCount_ - 2) chunk = 0;
    currentChunk_ = chunk;
    fill(chunk, buffers_[0]);
    fill(chunk + 1, buffers_[1]);
    return true;
}

// A Loaded track gets its first two chunks queued here; after stop they are queued already, and a
// paused source resumes where it was.
bool AudioStream::play() {
    if (state_ == StreamState::Loaded) startAt(0);
    if (state_ != StreamState::Unloaded && state_ != StreamState::Playing) al_.sourcePlay(source_);
    // Relative to the listener at distance 0, the music does not change as the listener moves over
    // the map.
    al_.sourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    al_.source3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    al_.source3f(source_, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    // state_ follows what the source reports, so a start that OpenAL refused is not recorded as
    // playing.
    if (al_.getSourcei(source_, AL_SOURCE_STATE) == AL_PLAYING) {
        state_ = StreamState::Playing;
        return true;
    }
    return false;
}

// Rewinds as well: chunks 0 and 1 are queued again, ready for the next play.
bool AudioStream::stop() {
    if (state_ == StreamState::Unloaded) return false;
    al_.sourceStop(source_);
    detachBuffers();
    state_ = StreamState::Stopped;
    currentChunk_ = 0;
    fill(0, buffers_[0]);
    fill(1, buffers_[1]);
    return true;
}

bool AudioStream::pause() {
    if (state_ != StreamState::Playing) return false;
    al_.sourcePause(source_);
    state_ = StreamState::Paused;
    return true;
}

void AudioStream::refill() {
    ALuint buffer = 0;
    alerrors::clear(al_);
    al_.sourceUnqueueBuffers(source_, 1, &buffer);
    alerrors::check(al_, "AudioStream track buffer fill,");
    // update has already moved currentChunk_ to the chunk now sounding, so the freed buffer takes
    // the one after it. With three chunks, when chunk 0 ends, chunk 1 is current and chunk 2 is
    // queued; next, chunk 2 is current and chunk 0 is queued.
    fill(nextChunk(currentChunk_), buffer);
}

void AudioStream::update(int frameMs) {
    if (state_ != StreamState::Playing) return;
    // A source that has played both buffers before a refill stops by itself; the stream then
    // counts as Stopped and is not restarted here.
    if (al_.getSourcei(source_, AL_SOURCE_STATE) != AL_PLAYING) {
        state_ = StreamState::Stopped;
        return;
    }
    if (al_.getSourcei(source_, AL_BUFFERS_PROCESSED) >= 1) {
        currentChunk_ = nextChunk(currentChunk_);
        refill();
    }
    fadeAccumulator_ += frameMs;
    // With 16 ms frames the sum runs 16, 32, 48, 64, so every fourth frame takes a fade step; the
    // 4 ms over are dropped.
    if (fadeAccumulator_ <= kFadeStepMs) return;
    fadeAccumulator_ = 0;
    stepFade();
}

void AudioStream::stepFade() {
    switch (fadeMode_) {
        case FadeMode::FadingOut:
            if (gain_ > fadeOutTarget_) {
                // Float steps overshoot; a gain below the target (below 0) is refused by OpenAL.
                gain_ = std::fmax(gain_ - fadeStep_, fadeOutTarget_);
            } else {
                // Reached one step after the gain hit its target, so the source plays at the
                // target gain for one step before it is paused.
                fadeMode_ = FadeMode::FadedOut;
                gain_ = fadeOutTarget_;
                if (fadeOutTarget_ == 0.0f) pause();
            }
            break;
        case FadeMode::FadingIn:
            if (gain_ < fadeInTarget_) {
                if (gain_ == 0.0f) play();
                gain_ = std::fmin(gain_ + fadeStep_, fadeInTarget_);
            } else {
                fadeMode_ = FadeMode::None;
                gain_ = fadeInTarget_;
            }
            break;
        case FadeMode::FadedOut:
            break;
        case FadeMode::None:
            // Leaves without touching the source, so a volume set directly on it by the mixer
            // stays.
            return;
    }
    al_.sourcef(source_, AL_GAIN, alerrors::validGain(gain_));
}

// Starts from the full music volume, not from the gain an unfinished fade had reached.
void AudioStream::startFadeOut(float step) {
    fadeMode_ = FadeMode::FadingOut;
    // A step of 0 (or less) would never end the fade.
    fadeStep_ = step > 0.0f ? step : kFadeStep;
    gain_ = alerrors::validGain(gains_.music);
    fadeInTarget_ = gain_;
    fadeOutTarget_ = 0.0f;
    fadeAccumulator_ = 0;
}

// Reads the music volume afresh, so a change made during the silence counts. The step size is the
// one the last fade out or prepare left.
void AudioStream::startFadeIn() {
    fadeMode_ = FadeMode::FadingIn;
    gain_ = fadeOutTarget_;
    fadeInTarget_ = alerrors::validGain(gains_.music);
    fadeAccumulator_ = 0;
}
