// The recording OpenAL stand-in: each call checks what OpenAL Soft checks and changes what it
// changes.
#include "support/FakeOpenAl.h"

#include <cmath>

namespace testsupport {

namespace {

// Keeps an OpenAL device, context, sources and buffers in memory, so that sound code can run
// without hardware and a test can inspect what it did. Calls that need a context check for one
// first, then look for a failure the test has armed, then validate their arguments, and only after
// that change state. Errors are stored for error() and alcError() to hand out, while many
// successful calls also leave a line in calls. Playback does not advance by itself: a test moves
// it on with processBuffers or finishPlaying.
int frameBytesOf(ALenum format) {
    switch (format) {
        case AL_FORMAT_MONO8:
            return 1;
        case AL_FORMAT_MONO16:
            return 2;
        case AL_FORMAT_STEREO8:
            return 2;
        case AL_FORMAT_STEREO16:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

// An armed failure fires once: it is erased here, so the next call of that name goes through. The
// code goes into both the AL and the ALC error, since the name alone does not say which of the two
// the caller will read.
bool FakeOpenAl::fails(const std::string& call) {
    auto it = failures_.find(call);
    if (it == failures_.end()) return false;
    setError(it->second);
    alcError_ = it->second;
    failures_.erase(it);
    return true;
}

// The first error stays until error() reads it, as in OpenAL: an invalid name followed by an
// invalid value is reported as the invalid name.
void FakeOpenAl::setError(ALenum error) {
    if (error_ == AL_NO_ERROR) error_ = error;
}

// The guard of the source calls. It must come before sources[source], which would create an entry
// for an unknown name. Without a context the call is only counted, and no error is stored.
bool FakeOpenAl::usable(ALuint source) {
    if (current == nullptr) {
        ++callsWithoutContext;
        return false;
    }
    if (sources.count(source) == 0) {
        setError(AL_INVALID_NAME);
        return false;
    }
    return true;
}

// A buffer counts as in use while it is in a source's queue, even if it has been processed.
// Unqueueing it, replacing the source's buffer or deleting the source frees it.
bool FakeOpenAl::inUse(ALuint buffer) const {
    for (const auto& entry : sources) {
        for (ALuint queued : entry.second.queue) {
            if (queued == buffer) return true;
        }
    }
    return false;
}

// Called by a test to let the sound run out. The queue is kept and marked as processed, so the
// code under test can still unqueue it. An unknown source throws from at().
void FakeOpenAl::finishPlaying(ALuint source) {
    Source& s = sources.at(source);
    s.state = AL_STOPPED;
    s.processed = static_cast<int>(s.queue.size());
}

// Capped at the queue's length: with 3 queued and 2 processed, a count of 5 gives 3. The state
// does not change, so a source can still be playing with its whole queue processed.
void FakeOpenAl::processBuffers(ALuint source, int count) {
    Source& s = sources.at(source);
    s.processed = std::min<int>(s.processed + count, static_cast<int>(s.queue.size()));
}

// A parameter that was not set reads as 1 for pitch and gain and as 0 otherwise.
ALfloat FakeOpenAl::sourceFloat(ALuint source, ALenum param) const {
    const Source& s = sources.at(source);
    auto it = s.floats.find(param);
    if (it != s.floats.end()) return it->second;
    return param == AL_PITCH || param == AL_GAIN ? 1.0f : 0.0f;
}

ALint FakeOpenAl::sourceInt(ALuint source, ALenum param) const {
    const Source& s = sources.at(source);
    auto it = s.ints.find(param);
    return it == s.ints.end() ? 0 : it->second;
}

const std::vector<ALfloat>& FakeOpenAl::sourceVector(ALuint source, ALenum param) const {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::vector<ALfloat> kOrigin = {0, 0, 0};
    const Source& s = sources.at(source);
    auto it = s.vectors.find(param);
    return it == s.vectors.end() ? kOrigin : it->second;
}

const ALCchar* FakeOpenAl::deviceSpecifier(ALCdevice*, ALCenum param) {
    if (param == ALC_DEFAULT_ALL_DEVICES_SPECIFIER) return defaultDeviceName;
    if (param == ALC_ALL_DEVICES_SPECIFIER) return deviceList.empty() ? nullptr : deviceList.data();
    return nullptr;
}

ALCdevice* FakeOpenAl::openDevice(const ALCchar* name) {
    // Logged before the outcome is known, so refused attempts show up in calls too.
    calls.push_back(std::string("openDevice ") + (name ? name : "(default)"));
    if (fails("openDevice") || !devicePresent) {
        // An armed failure has already stored its own code, which must not be overwritten.
        if (alcError_ == ALC_NO_ERROR) alcError_ = ALC_INVALID_VALUE;
        return nullptr;
    }
    ++openDevices;
    // The address of a member serves as the handle. It is only compared, never used as a real
    // device.
    return reinterpret_cast<ALCdevice*>(&deviceToken_);
}

// Accepts the handle only while a device is open, so closing twice fails the second time.
ALCboolean FakeOpenAl::closeDevice(ALCdevice* device) {
    if (device != reinterpret_cast<ALCdevice*>(&deviceToken_) || openDevices == 0) {
        alcError_ = ALC_INVALID_DEVICE;
        return ALC_FALSE;
    }
    --openDevices;
    calls.push_back("closeDevice");
    return ALC_TRUE;
}

ALCcontext* FakeOpenAl::createContext(ALCdevice* device, const ALCint* attributes) {
    if (fails("createContext") || !contextsAvailable || openDevices == 0) {
        if (alcError_ == ALC_NO_ERROR) alcError_ = ALC_INVALID_DEVICE;
        return nullptr;
    }
    contextAttributes.clear();
    // The attributes are pairs ended by a zero in the place of a key. A list of one pair and the
    // zero gives two entries, and a null list gives none.
    for (const ALCint* a = attributes; a && *a != 0; a += 2) {
        contextAttributes.push_back(a[0]);
        contextAttributes.push_back(a[1]);
    }
    ++liveContexts;
    return reinterpret_cast<ALCcontext*>(&contextToken_);
}

ALCboolean FakeOpenAl::makeContextCurrent(ALCcontext* context) {
    // A null context releases the current one. That always succeeds and does not use up an armed
    // failure.
    if (context != nullptr && fails("makeContextCurrent")) return ALC_FALSE;
    if (context != nullptr && liveContexts == 0) {
        alcError_ = ALC_INVALID_CONTEXT;
        return ALC_FALSE;
    }
    current = context;
    return ALC_TRUE;
}

// Buffers stay, because in OpenAL they belong to the device and not to the context.
void FakeOpenAl::destroyContext(ALCcontext* context) {
    if (context == nullptr || liveContexts == 0) {
        alcError_ = ALC_INVALID_CONTEXT;
        return;
    }
    --liveContexts;
    if (current == context) current = nullptr;
    // The context's sources go with it.
    sources.clear();
    calls.push_back("destroyContext");
}

// Reading clears the error, so a second call reports none.
ALCenum FakeOpenAl::alcError(ALCdevice*) {
    ALCenum error = alcError_;
    alcError_ = ALC_NO_ERROR;
    return error;
}

ALCint FakeOpenAl::deviceInteger(ALCdevice*, ALCenum param) {
    return param == ALC_MONO_SOURCES ? monoSources : 0;
}

ALenum FakeOpenAl::error() {
    // Without a context the stored error is left in place for a later call.
    if (current == nullptr) return AL_INVALID_OPERATION;
    ALenum error = error_;
    error_ = AL_NO_ERROR;
    return error;
}

void FakeOpenAl::distanceModel(ALenum value) {
    if (current == nullptr) {
        ++callsWithoutContext;
        return;
    }
    model = value;
}

void FakeOpenAl::listenerf(ALenum param, ALfloat value) {
    if (current == nullptr) {
        ++callsWithoutContext;
        return;
    }
    if (param == AL_GAIN) {
        // Written as a negation so that NaN, which fails every comparison, is refused as well.
        if (!(value >= 0.0f)) return setError(AL_INVALID_VALUE);
        listenerGain = value;
    }
}

void FakeOpenAl::listener3f(ALenum param, ALfloat x, ALfloat y, ALfloat z) {
    if (current == nullptr) {
        ++callsWithoutContext;
        return;
    }
    if (param == AL_POSITION) listenerPosition = {x, y, z};
    if (param == AL_VELOCITY) listenerVelocity = {x, y, z};
}

ALfloat FakeOpenAl::getListenerf(ALenum param) {
    return param == AL_GAIN ? listenerGain : 0.0f;
}

void FakeOpenAl::genSources(ALsizei count, ALuint* names) {
    if (current == nullptr) {
        ++callsWithoutContext;
        return;
    }
    if (fails("genSources")) return;
    // The whole request is refused if it does not fit: with a limit of 4 and 3 sources alive,
    // asking for 2 creates none.
    if (static_cast<int>(sources.size()) + count > sourceLimit) return setError(AL_INVALID_VALUE);
    for (ALsizei i = 0; i < count; ++i) {
        // Sources and buffers draw from the same counter, so a source's name is not also given to
        // a buffer.
        names[i] = nextName_++;
        sources[names[i]] = Source();
    }
}

void FakeOpenAl::deleteSources(ALsizei count, const ALuint* names) {
    if (current == nullptr) {
        ++callsWithoutContext;
        return;
    }
    if (fails("deleteSources")) return;
    // The names are checked before any is erased, so one bad name leaves all the sources in place.
    for (ALsizei i = 0; i < count; ++i) {
        if (sources.count(names[i]) == 0) return setError(AL_INVALID_NAME);
    }
    for (ALsizei i = 0; i < count; ++i) {
        sources.erase(names[i]);
        ++sourceDeletes[names[i]];
        calls.push_back("deleteSource " + std::to_string(names[i]));
    }
}

void FakeOpenAl::genBuffers(ALsizei count, ALuint* names) {
    if (current == nullptr) {
        ++callsWithoutContext;
        return;
    }
    if (fails("genBuffers")) return;
    for (ALsizei i = 0; i < count; ++i) {
        names[i] = nextName_++;
        buffers[names[i]] = Buffer();
    }
}

// Checks the whole list before erasing, so one unknown or queued buffer keeps the rest alive. The
// caller has to take a buffer off its sources first, or gets an invalid operation. Name 0 is
// allowed and passes the check.
void FakeOpenAl::deleteBuffers(ALsizei count, const ALuint* names) {
    if (current == nullptr) {
        ++callsWithoutContext;
        return;
    }
    if (fails("deleteBuffers")) return;
    for (ALsizei i = 0; i < count; ++i) {
        if (names[i] == 0) continue;
        if (buffers.count(names[i]) == 0) return setError(AL_INVALID_NAME);
        if (inUse(names[i])) return setError(AL_INVALID_OPERATION);
    }
    for (ALsizei i = 0; i < count; ++i) {
        buffers.erase(names[i]);
        calls.push_back("deleteBuffer " + std::to_string(names[i]));
    }
}

void FakeOpenAl::bufferData(ALuint buffer, ALenum format, const ALvoid* data, ALsizei size,
                            ALsizei frequency) {
    if (current == nullptr) {
        ++callsWithoutContext;
        return;
    }
    if (fails("bufferData")) return;
    if (buffers.count(buffer) == 0) return setError(AL_INVALID_NAME);
    // The data of a queued buffer may not be replaced, so streaming code has to unqueue it first.
    if (inUse(buffer)) return setError(AL_INVALID_OPERATION);
    int frame = frameBytesOf(format);
    if (frame == 0) return setError(AL_INVALID_ENUM);
    // The size must be whole frames: 6 bytes of 16-bit stereo are refused, as a frame there takes
    // 4.
    if (size < 0 || frequency < 1 || size % frame != 0) return setError(AL_INVALID_VALUE);
    Buffer& b = buffers[buffer];
    b.size = size;
    b.format = format;
    b.frequency = frequency;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    // The samples are copied, so the caller may free its memory after the call.
    b.bytes.assign(bytes, bytes + size);
    calls.push_back("bufferData " + std::to_string(buffer) + " " + std::to_string(size));
}

ALint FakeOpenAl::getBufferi(ALuint buffer, ALenum param) {
    auto it = buffers.find(buffer);
    if (it == buffers.end()) {
        setError(AL_INVALID_NAME);
        return 0;
    }
    if (param == AL_SIZE) return it->second.size;
    if (param == AL_FREQUENCY) return it->second.frequency;
    return 0;
}

void FakeOpenAl::sourcef(ALuint source, ALenum param, ALfloat value) {
    if (!usable(source)) return;
    Source& s = sources[source];
    // Recorded before validation, so a refused gain shows up here as well.
    if (param == AL_GAIN) s.gainsSet.push_back(value);
    bool refused = std::isnan(value) || value < 0.0f;
    // An offset must lie inside the first queued buffer: 88200 bytes of 16-bit mono at 44100 Hz
    // last 1 second, so 0.5 is accepted and 1.0 refused. Without a buffer the length is 0 and only
    // an offset of 0 passes.
    if (param == AL_SEC_OFFSET && !refused) {
        ALuint buffer = s.queue.empty() ? 0 : s.queue.front();
        const Buffer* b = buffer ? &buffers[buffer] : nullptr;
        int frame = b ? frameBytesOf(b->format) : 0;
        double seconds =
            b && frame && b->frequency ? static_cast<double>(b->size) / frame / b->frequency : 0.0;
        refused = value > 0.0f && value >= seconds;
    }
    if (refused) return setError(AL_INVALID_VALUE);
    s.floats[param] = value;
}

void FakeOpenAl::source3f(ALuint source, ALenum param, ALfloat x, ALfloat y, ALfloat z) {
    if (!usable(source)) return;
    sources[source].vectors[param] = {x, y, z};
}

void FakeOpenAl::sourcei(ALuint source, ALenum param, ALint value) {
    if (!usable(source)) return;
    Source& s = sources[source];
    // Attaching a buffer replaces the whole queue, and 0 empties it. Both need a source that is
    // neither playing nor paused, so it has to be stopped first, and both return it to its initial
    // state.
    if (param == AL_BUFFER) {
        if (s.state == AL_PLAYING || s.state == AL_PAUSED) return setError(AL_INVALID_OPERATION);
        ALuint buffer = static_cast<ALuint>(value);
        if (buffer != 0 && buffers.count(buffer) == 0) return setError(AL_INVALID_NAME);
        s.queue.clear();
        if (buffer != 0) s.queue.push_back(buffer);
        s.processed = 0;
        s.state = AL_INITIAL;
        return;
    }
    s.ints[param] = value;
}

ALint FakeOpenAl::getSourcei(ALuint source, ALenum param) {
    if (!usable(source)) return 0;
    const Source& s = sources[source];
    switch (param) {
        case AL_SOURCE_STATE:
            return s.state;
        case AL_BUFFERS_PROCESSED:
            return s.processed;
        case AL_BUFFERS_QUEUED:
            return static_cast<ALint>(s.queue.size());
        case AL_BYTE_OFFSET:
            return s.byteOffset;
        case AL_BUFFER:
            return s.queue.empty() ? 0 : static_cast<ALint>(s.queue.front());
        default:
            return sourceInt(source, param);
    }
}

ALfloat FakeOpenAl::getSourcef(ALuint source, ALenum param) {
    if (!usable(source)) return 0.0f;
    return sourceFloat(source, param);
}

// A paused source resumes with its processed count and offset kept. In the other states it starts
// from the beginning. A queue without samples has nothing to play, so the source ends up stopped
// at once with its whole queue processed.
void FakeOpenAl::sourcePlay(ALuint source) {
    if (!usable(source)) return;
    Source& s = sources[source];
    calls.push_back("play " + std::to_string(source));
    if (s.state == AL_PAUSED) {
        s.state = AL_PLAYING;
        return;
    }
    bool hasSamples = false;
    for (ALuint buffer : s.queue) hasSamples = hasSamples || buffers[buffer].size > 0;
    s.processed = hasSamples ? 0 : static_cast<int>(s.queue.size());
    s.byteOffset = 0;
    s.state = hasSamples ? AL_PLAYING : AL_STOPPED;
}

// Stopping marks the whole queue as processed, which is what lets the caller unqueue all of it
// afterwards.
void FakeOpenAl::sourceStop(ALuint source) {
    if (!usable(source)) return;
    Source& s = sources[source];
    calls.push_back("stop " + std::to_string(source));
    s.state = AL_STOPPED;
    s.processed = static_cast<int>(s.queue.size());
    s.byteOffset = 0;
}

void FakeOpenAl::sourcePause(ALuint source) {
    if (!usable(source)) return;
    Source& s = sources[source];
    calls.push_back("pause " + std::to_string(source));
    // Pausing affects only a playing source; a stopped one stays stopped and will restart, not
    // resume.
    if (s.state == AL_PLAYING) s.state = AL_PAUSED;
}

void FakeOpenAl::sourceQueueBuffers(ALuint source, ALsizei count, const ALuint* names) {
    if (!usable(source)) return;
    if (fails("sourceQueueBuffers")) return;
    // The names are checked first, so either all the buffers are queued or none.
    for (ALsizei i = 0; i < count; ++i) {
        if (buffers.count(names[i]) == 0) return setError(AL_INVALID_NAME);
    }
    Source& s = sources[source];
    // The processed count is unchanged, so the new buffers wait behind those already there.
    for (ALsizei i = 0; i < count; ++i) s.queue.push_back(names[i]);
}

// Only processed buffers can be taken off, and they sit at the front of the queue, so names
// receives the oldest first. With 3 queued and 2 processed, a count of 2 leaves 1 queued and 0
// processed, while a count of 3 is refused and removes nothing.
void FakeOpenAl::sourceUnqueueBuffers(ALuint source, ALsizei count, ALuint* names) {
    if (!usable(source)) return;
    Source& s = sources[source];
    if (count > s.processed) return setError(AL_INVALID_VALUE);
    for (ALsizei i = 0; i < count; ++i) {
        names[i] = s.queue.front();
        s.queue.pop_front();
    }
    s.processed -= count;
}

}  // namespace testsupport
