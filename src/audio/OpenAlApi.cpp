// The AlApi interface forwarded to the OpenAL library, one call each.
#include "audio/AlApi.h"

namespace {

// Gives the rest of the audio code one virtual interface to OpenAL, so callers such as
// MovieSoundStream depend on AlApi and not on the library. Calls pass straight through without
// checking for errors, which callers fetch themselves through error or alcError. The getters turn
// OpenAL's output parameters into return values. The object holds no state, and openAl hands out
// the single instance.
class OpenAlApi final : public AlApi {
  public:
    const ALCchar* deviceSpecifier(ALCdevice* device, ALCenum param) override {
        return alcGetString(device, param);
    }
    ALCdevice* openDevice(const ALCchar* name) override { return alcOpenDevice(name); }
    ALCboolean closeDevice(ALCdevice* device) override { return alcCloseDevice(device); }
    ALCcontext* createContext(ALCdevice* device, const ALCint* attributes) override {
        return alcCreateContext(device, attributes);
    }
    // A null context leaves none current, which is needed before the current one can be destroyed.
    ALCboolean makeContextCurrent(ALCcontext* context) override {
        return alcMakeContextCurrent(context);
    }
    void destroyContext(ALCcontext* context) override { alcDestroyContext(context); }
    // Device errors are kept apart from those error returns, and reading one clears it.
    ALCenum alcError(ALCdevice* device) override { return alcGetError(device); }
    ALCint deviceInteger(ALCdevice* device, ALCenum param) override {
        // Starts at 0, so a query that fails without writing returns 0. The size of 1 limits this
        // to parameters that yield a single integer.
        ALCint value = 0;
        alcGetIntegerv(device, param, 1, &value);
        return value;
    }

    // Reading the error also resets it, so a second call reports only what happened in between.
    ALenum error() override { return alGetError(); }
    void distanceModel(ALenum model) override { alDistanceModel(model); }
    void listenerf(ALenum param, ALfloat value) override { alListenerf(param, value); }
    void listener3f(ALenum param, ALfloat x, ALfloat y, ALfloat z) override {
        alListener3f(param, x, y, z);
    }
    ALfloat getListenerf(ALenum param) override {
        ALfloat value = 0.0f;
        alGetListenerf(param, &value);
        return value;
    }

    // Writes count names into the array, which the caller must have sized for them.
    void genSources(ALsizei count, ALuint* sources) override { alGenSources(count, sources); }
    void deleteSources(ALsizei count, const ALuint* sources) override {
        alDeleteSources(count, sources);
    }
    void genBuffers(ALsizei count, ALuint* buffers) override { alGenBuffers(count, buffers); }
    // Fails for a buffer still attached to a source; detach or unqueue it first.
    void deleteBuffers(ALsizei count, const ALuint* buffers) override {
        alDeleteBuffers(count, buffers);
    }
    // OpenAL copies the samples, so the caller may free data afterwards. The size is in bytes and
    // the frequency in samples per second.
    void bufferData(ALuint buffer, ALenum format, const ALvoid* data, ALsizei size,
                    ALsizei frequency) override {
        alBufferData(buffer, format, data, size, frequency);
    }
    ALint getBufferi(ALuint buffer, ALenum param) override {
        ALint value = 0;
        alGetBufferi(buffer, param, &value);
        return value;
    }

    void sourcef(ALuint source, ALenum param, ALfloat value) override {
        alSourcef(source, param, value);
    }
    void source3f(ALuint source, ALenum param, ALfloat x, ALfloat y, ALfloat z) override {
        alSource3f(source, param, x, y, z);
    }
    // Also attaches buffers: AL_BUFFER with value 0 detaches whatever a stopped source holds.
    void sourcei(ALuint source, ALenum param, ALint value) override {
        alSourcei(source, param, value);
    }
    ALint getSourcei(ALuint source, ALenum param) override {
        ALint value = 0;
        alGetSourcei(source, param, &value);
        return value;
    }
    ALfloat getSourcef(ALuint source, ALenum param) override {
        ALfloat value = 0.0f;
        alGetSourcef(source, param, &value);
        return value;
    }
    // Resumes a paused source where it was, but restarts a playing one from its beginning.
    void sourcePlay(ALuint source) override { alSourcePlay(source); }
    void sourceStop(ALuint source) override { alSourceStop(source); }
    void sourcePause(ALuint source) override { alSourcePause(source); }
    void sourceQueueBuffers(ALuint source, ALsizei count, const ALuint* buffers) override {
        alSourceQueueBuffers(source, count, buffers);
    }
    // Only buffers already played can be taken off the queue; asking for more is an error and
    // removes none.
    void sourceUnqueueBuffers(ALuint source, ALsizei count, ALuint* buffers) override {
        alSourceUnqueueBuffers(source, count, buffers);
    }
};

}  // namespace

// Built at the first call and shared by all callers, who receive a reference and must not delete
// it.
AlApi& openAl() {
    static OpenAlApi api;
    return api;
}
