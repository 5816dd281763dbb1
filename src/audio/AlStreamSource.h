// The source and buffer ring every streamed sound starts from (music, movie sound).
#pragma once
#include <string>

#include "audio/AlApi.h"

namespace alstream {

struct SourceSettings {
    float gain = 1.0f;
    // Played at the listener, wherever the listener stands on the map.
    bool relative = false;
};

// Makes one source and `bufferCount` buffers into `source` and `buffers` and sets the source up
// unlooped, at the origin, at rest. On an OpenAL error whatever was made is deleted again and the
// sound system's fatal error is raised under `context`.
void create(AlApi& al, ALuint& source, ALuint* buffers, int bufferCount,
            const SourceSettings& settings, const std::string& context);

}  // namespace alstream
