// Sounds: loading a WAV file into a buffer, borrowing pool sources to play it, and giving them
// back.
#include "audio/Sound.h"

#include "audio/AlErrors.h"
#include "audio/AudioStream.h"
#include "audio/Mixer.h"
#include "common/Log.h"
#include "formats/WavHeader.h"

namespace {
// Counts every sound made in the run; a serial marks the pool records a sound owns.
int nextSerial = 0;
// Beyond this distance (map units) a positional sound is silent.
constexpr float kMaxDistance = 888.0f;
// play returns priority_ to this once it has taken a source, so a different priority lasts for one
// such start.
constexpr int kDefaultPriority = 2;
}  // namespace

namespace {

bool readHeaderOf(const FileData& file, const std::string& path, wav::Header& header) {
    if (wav::readHeader(file.data.get(), static_cast<std::size_t>(file.size), header)) return true;
    Log::writeLine("SFX: Sound file " + path + " has no WAV header that can be read.");
    return false;
}

// Runs before secondsOf, which divides by the header's byte rate.
bool usableHeader(const wav::Header& header, const std::string& path) {
    if (wav::check(header) == wav::Verdict::Ok) return true;
    Log::writeLine("SFX: Sound file " + path + " has no usable sample or byte rate.");
    return false;
}

// Length is in bytes: 44100 bytes at 22050 bytes per second last 2 seconds.
float secondsOf(const wav::Header& header, std::uint32_t length) {
    return static_cast<float>(length) / static_cast<float>(header.byteRate);
}

}  // namespace

std::unique_ptr<Sound> Sound::create(const std::string& path, Mixer& mixer, int group) {
    if (!mixer.enabled()) return nullptr;
    FileData file = mixer.files().readFile(path);
    if (file.empty()) return nullptr;
    wav::Header header;
    if (!readHeaderOf(file, path, header)) return nullptr;
    alFormatOf(header);  // refuses channel counts other than 1 and 2
    if (!usableHeader(header, path)) return nullptr;
    std::uint32_t length = wav::usableDataLength(header, static_cast<std::size_t>(file.size));
    // Owned before init runs, so if init throws, the destructor deletes any buffer already made.
    std::unique_ptr<Sound> sound(new Sound(mixer, group));
    // The samples point into file, which is freed on return; that works because OpenAL copies them
    // while init runs.
    sound->init(header, file.data.get() + header.dataOffset, length);
    return sound;
}

// Needs no mixer or OpenAL buffer, so a length can be read with sound disabled. A result of 0 also
// stands for a file that is empty or has an unusable header.
float Sound::fileSeconds(const std::string& path, AudioFiles& files) {
    FileData file = files.readFile(path);
    if (file.empty()) return 0.0f;
    wav::Header header;
    if (!readHeaderOf(file, path, header) || !usableHeader(header, path)) return 0.0f;
    return secondsOf(header, wav::usableDataLength(header, static_cast<std::size_t>(file.size)));
}

Sound::Sound(Mixer& mixer, int group) : mixer_(mixer), group_(group) {}

void Sound::init(const wav::Header& header, const std::uint8_t* samples, std::uint32_t length) {
    AlApi& al = mixer_.al();
    alerrors::clear(al);
    al.genBuffers(1, &buffer_);
    ALenum error = al.error();
    if (error == AL_NO_ERROR) {
        // Set before the samples are loaded, so a failure in bufferData still lets teardown delete
        // the buffer.
        hasBuffer_ = true;
        al.bufferData(buffer_, alFormatOf(header), samples, static_cast<ALsizei>(length),
                      static_cast<ALsizei>(header.sampleRate));
        error = al.error();
    }
    if (error != AL_NO_ERROR) alerrors::raise("Create Sound,", alerrors::alErrorText(error));
    duration_ = secondsOf(header, length);
    holdsSource_ = false;
    positional_ = false;
    x_ = 0.0f;
    y_ = 0.0f;
    priority_ = kDefaultPriority;
    paused_ = false;
    // Taken last, once creation can no longer fail; teardown relies on this to tell whether pool
    // records may exist.
    serial_ = nextSerial++;
}

Sound::~Sound() {
    try {
        teardown(false);
    } catch (...) {
    }
}

void Sound::release() {
    teardown(true);
}

void Sound::teardown(bool checked) {
    if (!hasBuffer_) return;
    // Cleared before anything that can throw, so a second teardown, such as the destructor's after
    // release, does nothing.
    hasBuffer_ = false;
    holdsSource_ = false;
    // Once the device is gone its buffers went with it.
    if (!mixer_.contextReady()) return;
    AlApi& al = mixer_.al();
    if (serial_ < 0) {
        // Creation failed before a serial was taken: no pool record can be this sound's.
    } else if (checked) {
        // The pool's sources must let go of the buffer first, since OpenAL does not delete one
        // that is attached.
        mixer_.unbind_buffer(group_, serial_);
    } else {
        // An error here is swallowed so that the buffer below is still deleted.
        try {
            mixer_.unbind_buffer(group_, serial_);
        } catch (...) {
        }
    }
    alerrors::clear(al);
    al.deleteBuffers(1, &buffer_);
    if (checked) alerrors::check(al, "Delete Sound,");
}

bool Sound::holdsSource() const {
    // The flag alone is not enough: the pool may have passed the source to another sound since, so
    // the mixer is asked whether this serial still owns it. Methods that touch source_ outside a
    // fresh start go through this check, or they would change someone else's sound.
    return holdsSource_ && mixer_.ownsSource(group_, serial_, source_);
}

bool Sound::play(int offsetSeconds, float x, float y, float pitch, bool loop) {
    if (!hasBuffer_) return false;
    AlApi& al = mixer_.al();
    if (paused_) {
        paused_ = false;
        // Resuming ignores the arguments: the source continues with its earlier position, pitch
        // and looping. Only the gain is set again, as the volume may have changed during the
        // pause.
        if (holdsSource()) {
            al.sourcef(source_, AL_GAIN, alerrors::validGain(mixer_.gains().sound));
            al.sourcePlay(source_);
            return true;
        }
        // Another sound took the source while this one was paused: start it afresh.
    }
    SourceRequest request;
    request.buffer = buffer_;
    request.serial = serial_;
    request.priority = priority_;
    // Can fail when the pool grants no source; the sound then stays silent and priority_ keeps its
    // value for the next try.
    holdsSource_ = mixer_.acquireSource(group_, request);
    if (!holdsSource_) return false;
    source_ = request.source;
    // An offset past the end would be refused; such a play starts from the beginning.
    float offset = offsetSeconds > 0 && offsetSeconds < duration_ ? offsetSeconds : 0.0f;
    // Pool sources are shared, so every property is set anew; otherwise settings of the sound that
    // used the source before would carry over.
    al.sourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    // A sound that is not positional is placed relative to the listener, at the zero position set
    // below, so it stays with the listener wherever that moves.
    al.sourcei(source_, AL_SOURCE_RELATIVE, positional_ ? AL_FALSE : AL_TRUE);
    al.sourcef(source_, AL_REFERENCE_DISTANCE, 0.0f);
    al.sourcef(source_, AL_MAX_DISTANCE, kMaxDistance);
    al.sourcef(source_, AL_SEC_OFFSET, offset);
    al.source3f(source_, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    al.sourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // The pitch goes through validPitch, as the gain does through validGain, before OpenAL sees
    // it.
    al.sourcef(source_, AL_PITCH, alerrors::validPitch(pitch));
    if (positional_) {
        al.source3f(source_, AL_POSITION, x, y, 0.0f);
    } else {
        al.source3f(source_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
    al.sourcef(source_, AL_GAIN, alerrors::validGain(mixer_.gains().sound));
    al.sourcePlay(source_);
    priority_ = kDefaultPriority;
    return true;
}

bool Sound::playFlat(float pitch) {
    return play(0, 0.0f, 0.0f, pitch, false);
}

bool Sound::playAt(float x, float y) {
    // The place is remembered on the sound, but play applies it to the source only while
    // positional_ is set.
    x_ = x;
    y_ = y;
    return play(0, x, y, 1.0f, false);
}

bool Sound::isPlaying() const {
    return holdsSource() && mixer_.al().getSourcei(source_, AL_SOURCE_STATE) == AL_PLAYING;
}

float Sound::duration() const {
    if (!holdsSource()) return duration_;
    // Adjusts the stored length in a straight line with the source's pitch: 4 seconds stay 4 at
    // pitch 1 and become 3 at pitch 1.25. Without a source the stored length is returned
    // unchanged.
    return duration_ * (2.0f - mixer_.al().getSourcef(source_, AL_PITCH));
}

void Sound::pause() {
    if (holdsSource()) mixer_.al().sourcePause(source_);
    // Set even when no source is held; the next play then finds nothing to resume and starts from
    // a newly acquired source.
    paused_ = true;
}

void Sound::stop() {
    if (holdsSource()) mixer_.al().sourceStop(source_);
    // Forgets a pause, so the next play starts afresh with its own arguments instead of resuming.
    paused_ = false;
}

void Sound::refreshGain() {
    // Brings a changed sound volume to a source already in use; a sound without one picks up the
    // volume at its next play.
    if (holdsSource()) {
        mixer_.al().sourcef(source_, AL_GAIN, alerrors::validGain(mixer_.gains().sound));
    }
}
