/*
 * Builds a source and its buffers in one all-or-nothing step: the calls run unchecked, one error
 * query covers them, and a failure deletes what was made before raising.
 */
#include "audio/AlStreamSource.h"

#include "audio/AlErrors.h"

namespace alstream {

void create(AlApi& al, ALuint& source, ALuint* buffers, int bufferCount,
            const SourceSettings& settings, const std::string& context) {
    alerrors::clear(al);
    al.genSources(1, &source);
    al.genBuffers(bufferCount, buffers);
    al.sourcef(source, AL_PITCH, 1.0f);
    al.sourcef(source, AL_GAIN, settings.gain);
    al.source3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    al.source3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    if (settings.relative) al.sourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    // Looping a queued source would keep its buffers from ever counting as processed; the
    // streaming code wraps around by itself.
    al.sourcei(source, AL_LOOPING, AL_FALSE);
    al.sourcef(source, AL_REFERENCE_DISTANCE, 0.0f);
    al.sourcef(source, AL_MAX_DISTANCE, 32000.0f);
    // OpenAL holds the first error until it is read, so this one query covers every call since the
    // clear.
    ALenum error = al.error();
    if (error != AL_NO_ERROR) {
        // Whatever was made before the failure goes again.
        if (source != 0) al.deleteSources(1, &source);
        if (buffers[0] != 0) al.deleteBuffers(bufferCount, buffers);
        alerrors::clear(al);
        alerrors::raise(context, alerrors::alErrorText(error));
    }
}

}  // namespace alstream
