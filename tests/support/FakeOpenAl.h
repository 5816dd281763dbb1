// A recording stand-in for OpenAL: sources, buffers, queues and the error state, with the refusals
// the real library makes.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "audio/AlApi.h"

namespace testsupport {

class FakeOpenAl : public AlApi {
  public:
    struct Source {
        ALint state = AL_INITIAL;
        std::deque<ALuint> queue;
        int processed = 0;
        ALint byteOffset = 0;
        std::map<ALenum, ALfloat> floats;
        std::map<ALenum, ALint> ints;
        std::map<ALenum, std::vector<ALfloat>> vectors;
        std::vector<ALfloat> gainsSet;  // every AL_GAIN asked for, refused ones too
    };
    struct Buffer {
        ALint size = 0;
        ALenum format = 0;
        ALsizei frequency = 0;
        std::vector<unsigned char> bytes;
    };

    // What the device offers.
    const char* defaultDeviceName = "Fake Output";
    std::string deviceList = std::string("Fake Output\0Second Output\0\0", 27);
    bool devicePresent = true;
    bool contextsAvailable = true;
    ALCint monoSources = 16;
    // Generating beyond this many live sources fails with AL_INVALID_VALUE, as OpenAL does.
    int sourceLimit = 256;

    // The next call of that name fails with that error (AL or ALC) and does nothing.
    void failNext(const std::string& call, ALenum error) { failures_[call] = error; }

    // Test control of playback.
    void finishPlaying(ALuint source);
    void processBuffers(ALuint source, int count);
    void setByteOffset(ALuint source, ALint offset) { sources.at(source).byteOffset = offset; }
    void setState(ALuint source, ALint state) { sources.at(source).state = state; }
    // Leaves an error pending, as an unchecked call would.
    void leaveError(ALenum error) { setError(error); }

    std::map<ALuint, Source> sources;
    std::map<ALuint, Buffer> buffers;
    std::map<ALuint, int> sourceDeletes;
    std::vector<std::string> calls;
    int openDevices = 0;
    int liveContexts = 0;
    ALCcontext* current = nullptr;
    std::vector<ALCint> contextAttributes;
    // AL calls made while no context was current (OpenAL ignores them and reports an error).
    int callsWithoutContext = 0;
    ALenum model = 0;
    ALfloat listenerGain = 1.0f;
    std::vector<ALfloat> listenerPosition = {0, 0, 0};
    std::vector<ALfloat> listenerVelocity = {0, 0, 0};

    bool playing(ALuint source) const { return sources.at(source).state == AL_PLAYING; }
    ALfloat sourceFloat(ALuint source, ALenum param) const;
    ALint sourceInt(ALuint source, ALenum param) const;
    const std::vector<ALfloat>& sourceVector(ALuint source, ALenum param) const;
    ALenum peekError() const { return error_; }

    // AlApi
    const ALCchar* deviceSpecifier(ALCdevice* device, ALCenum param) override;
    ALCdevice* openDevice(const ALCchar* name) override;
    ALCboolean closeDevice(ALCdevice* device) override;
    ALCcontext* createContext(ALCdevice* device, const ALCint* attributes) override;
    ALCboolean makeContextCurrent(ALCcontext* context) override;
    void destroyContext(ALCcontext* context) override;
    ALCenum alcError(ALCdevice* device) override;
    ALCint deviceInteger(ALCdevice* device, ALCenum param) override;

    ALenum error() override;
    void distanceModel(ALenum model) override;
    void listenerf(ALenum param, ALfloat value) override;
    void listener3f(ALenum param, ALfloat x, ALfloat y, ALfloat z) override;
    ALfloat getListenerf(ALenum param) override;
    void genSources(ALsizei count, ALuint* sources) override;
    void deleteSources(ALsizei count, const ALuint* sources) override;
    void genBuffers(ALsizei count, ALuint* buffers) override;
    void deleteBuffers(ALsizei count, const ALuint* buffers) override;
    void bufferData(ALuint buffer, ALenum format, const ALvoid* data, ALsizei size,
                    ALsizei frequency) override;
    ALint getBufferi(ALuint buffer, ALenum param) override;
    void sourcef(ALuint source, ALenum param, ALfloat value) override;
    void source3f(ALuint source, ALenum param, ALfloat x, ALfloat y, ALfloat z) override;
    void sourcei(ALuint source, ALenum param, ALint value) override;
    ALint getSourcei(ALuint source, ALenum param) override;
    ALfloat getSourcef(ALuint source, ALenum param) override;
    void sourcePlay(ALuint source) override;
    void sourceStop(ALuint source) override;
    void sourcePause(ALuint source) override;
    void sourceQueueBuffers(ALuint source, ALsizei count, const ALuint* buffers) override;
    void sourceUnqueueBuffers(ALuint source, ALsizei count, ALuint* buffers) override;

  private:
    bool fails(const std::string& call);
    void setError(ALenum error);
    // False (and the error OpenAL gives) when there is no context or no such source.
    bool usable(ALuint source);
    bool inUse(ALuint buffer) const;

    std::map<std::string, ALenum> failures_;
    ALenum error_ = AL_NO_ERROR;
    ALCenum alcError_ = ALC_NO_ERROR;
    ALuint nextName_ = 1;
    int deviceToken_ = 0;
    int contextToken_ = 0;
};

}  // namespace testsupport
