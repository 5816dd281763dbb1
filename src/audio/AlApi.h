// The OpenAL calls the sound system makes, behind one interface so its logic runs against a test
// double.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>

class AlApi {
  public:
    virtual ~AlApi() = default;

    // Device and context (ALC).
    virtual const ALCchar* deviceSpecifier(ALCdevice* device, ALCenum param) = 0;
    virtual ALCdevice* openDevice(const ALCchar* name) = 0;
    virtual ALCboolean closeDevice(ALCdevice* device) = 0;
    virtual ALCcontext* createContext(ALCdevice* device, const ALCint* attributes) = 0;
    virtual ALCboolean makeContextCurrent(ALCcontext* context) = 0;
    // A context should no longer be current when it is destroyed, and it goes before its device is
    // closed.
    virtual void destroyContext(ALCcontext* context) = 0;
    virtual ALCenum alcError(ALCdevice* device) = 0;
    virtual ALCint deviceInteger(ALCdevice* device, ALCenum param) = 0;

    // Everything else (AL).
    virtual ALenum error() = 0;
    virtual void distanceModel(ALenum model) = 0;
    virtual void listenerf(ALenum param, ALfloat value) = 0;
    virtual void listener3f(ALenum param, ALfloat x, ALfloat y, ALfloat z) = 0;
    virtual ALfloat getListenerf(ALenum param) = 0;

    virtual void genSources(ALsizei count, ALuint* sources) = 0;
    virtual void deleteSources(ALsizei count, const ALuint* sources) = 0;
    virtual void genBuffers(ALsizei count, ALuint* buffers) = 0;
    // OpenAL refuses to delete a buffer that is still attached to a source, so it has to be
    // detached or unqueued first.
    virtual void deleteBuffers(ALsizei count, const ALuint* buffers) = 0;
    virtual void bufferData(ALuint buffer, ALenum format, const ALvoid* data, ALsizei size,
                            ALsizei frequency) = 0;
    virtual ALint getBufferi(ALuint buffer, ALenum param) = 0;

    virtual void sourcef(ALuint source, ALenum param, ALfloat value) = 0;
    virtual void source3f(ALuint source, ALenum param, ALfloat x, ALfloat y, ALfloat z) = 0;
    virtual void sourcei(ALuint source, ALenum param, ALint value) = 0;
    virtual ALint getSourcei(ALuint source, ALenum param) = 0;
    virtual ALfloat getSourcef(ALuint source, ALenum param) = 0;
    virtual void sourcePlay(ALuint source) = 0;
    virtual void sourceStop(ALuint source) = 0;
    virtual void sourcePause(ALuint source) = 0;
    virtual void sourceQueueBuffers(ALuint source, ALsizei count, const ALuint* buffers) = 0;
    // Only buffers the source has finished with can be taken off; their names are written to the
    // array, which needs room for count of them.
    virtual void sourceUnqueueBuffers(ALuint source, ALsizei count, ALuint* buffers) = 0;
};

// The process's real OpenAL library.
AlApi& openAl();
