// The movie handle: the copied bytes, the header's answers and the frame last decoded.
#include "formats/smacker/Smacker.h"

#include <memory>
#include <vector>

#include "formats/smacker/SmackerHeader.h"
#include "formats/smacker/SmackerStream.h"

using smacker::kTracks;

// Plays a movie from memory through a handle that owns the file's bytes, the stream reading them
// and the frame last decoded. Opening checks the header, then copies the bytes; smk_first must
// succeed before smk_next will decode. The getters return pointers into the stored frame, so a
// caller should not keep them past the next decode or smk_close. The enable calls only set flags,
// which the next decode reads.
struct smk_t {
    std::vector<std::uint8_t> bytes;
    smacker::Header header;
    smacker::SmackerStream stream;
    bool video = false;
    std::array<bool, kTracks> audio{};
    bool fresh = true;     // the stream has read nothing since it was opened
    bool decoded = false;  // a frame has been decoded
    std::uint32_t frame = 0;
    smacker::FrameData data;
};

smk smk_open_memory(const std::uint8_t* buffer, std::uint32_t size) {
    auto object = std::make_unique<smk_t>();
    const char* why = nullptr;
    // Runs before the copy because it turns away a null buffer or one shorter than a header.
    if (!smacker::parseHeader(buffer, size, object->header, why)) return nullptr;
    object->bytes.assign(buffer, buffer + size);
    // The stream keeps this pointer rather than a copy, so bytes must not change or be reallocated
    // while the handle lives.
    if (!object->stream.open(object->bytes.data(), object->bytes.size(), object->header))
        return nullptr;
    return object.release();
}

void smk_close(smk object) {
    delete object;
}

int smk_info_all(const smk object, std::uint32_t* frame, std::uint32_t* frameCount,
                 double* microsecondsPerFrame) {
    if (!object) return SMK_ERROR;
    if (frame) *frame = object->frame;
    if (frameCount) *frameCount = object->header.frames;
    if (microsecondsPerFrame) *microsecondsPerFrame = object->header.microsecondsPerFrame();
    return 0;
}

int smk_info_video(const smk object, std::uint32_t* width, std::uint32_t* height) {
    if (!object) return SMK_ERROR;
    if (width) *width = object->header.width;
    if (height) *height = object->header.height;
    return 0;
}

int smk_info_audio(const smk object, std::uint8_t* trackMask, std::uint8_t channels[7],
                   std::uint8_t bitDepth[7], std::uint32_t audioRate[7]) {
    if (!object) return SMK_ERROR;
    const auto& h = object->header;
    std::uint8_t mask = 0;
    for (int t = 0; t < kTracks; ++t) {
        bool usable = object->stream.trackDecodable(t);
        // Tracks 0 and 2 alone give 1 | 4 = 5.
        if (usable) mask |= static_cast<std::uint8_t>(1u << t);
        if (channels) channels[t] = usable ? static_cast<std::uint8_t>(h.channels(t)) : 0;
        if (bitDepth) bitDepth[t] = usable ? static_cast<std::uint8_t>(h.bitDepth(t)) : 0;
        if (audioRate) audioRate[t] = usable ? h.sampleRate(t) : 0;
    }
    if (trackMask) *trackMask = mask;
    return 0;
}

int smk_enable_video(smk object, bool enable) {
    if (!object) return SMK_ERROR;
    object->video = enable;
    return 0;
}

// A track without decodable sound is accepted too, but readFrame then yields no bytes for it.
int smk_enable_audio(smk object, std::uint8_t track, bool enable) {
    if (!object || track >= kTracks) return SMK_ERROR;
    object->audio[track] = enable;
    return 0;
}

namespace {

// Indices count from 0: of 10 frames, index 8 gives SMK_MORE and index 9, as 9 + 1 >= 10,
// SMK_LAST.
int afterDecode(smk object) {
    return object->frame + 1 >= object->header.frames ? SMK_LAST : SMK_MORE;
}

}  // namespace

int smk_first(smk object) {
    if (!object) return SMK_ERROR;
    // Frame 0 is a key frame: a rewind starts the frames afresh; the trees stay as read.
    if (!object->fresh) object->stream.rewind();
    // Cleared before the read, so a retry after a failed one rewinds and thereby lifts the
    // stream's failed state.
    object->fresh = false;
    object->frame = 0;
    object->decoded = false;
    if (object->stream.readFrame(object->video, object->audio, object->data) !=
        smacker::SmackerStream::Result::Frame)
        return SMK_ERROR;
    object->decoded = true;
    return afterDecode(object);
}

// Once a frame fails the stream refuses all later ones, so further calls return SMK_ERROR until
// smk_first rewinds.
int smk_next(smk object) {
    if (!object || !object->decoded) return SMK_ERROR;
    if (object->frame + 1 >= object->header.frames) return SMK_DONE;
    smacker::FrameData next;
    // readFrame leaves pixels alone when video is off or the frame fails, so the old picture
    // travels along in next and can be moved back.
    next.pixels = std::move(object->data.pixels);
    next.palette = object->data.palette;
    auto result = object->stream.readFrame(object->video, object->audio, next);
    if (result != smacker::SmackerStream::Result::Frame) {
        // The last good picture stays; its sound was played already.
        object->data.pixels = std::move(next.pixels);
        for (auto& a : object->data.audio) a.clear();
        return SMK_ERROR;
    }
    object->data = std::move(next);
    // Advances only after a good decode, so the index always matches the stored picture.
    ++object->frame;
    return afterDecode(object);
}

const std::uint8_t* smk_get_video(const smk object) {
    // The video flag is tested as well because a picture decoded before video was switched off
    // stays in pixels.
    if (!object || !object->decoded || !object->video || object->data.pixels.empty())
        return nullptr;
    return object->data.pixels.data();
}

const std::uint8_t* smk_get_palette(const smk object) {
    if (!object || !object->decoded || !object->video) return nullptr;
    return object->data.palette.data();
}

const std::uint8_t* smk_get_audio(const smk object, std::uint8_t track) {
    if (!object || track >= kTracks || !object->decoded || object->data.audio[track].empty())
        return nullptr;
    return object->data.audio[track].data();
}

std::uint32_t smk_get_audio_size(const smk object, std::uint8_t track) {
    // The size is also 0 after a failed smk_next, which clears the sound.
    if (!object || track >= kTracks || !object->decoded) return 0;
    return static_cast<std::uint32_t>(object->data.audio[track].size());
}
