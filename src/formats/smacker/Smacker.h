// Smacker movies decoded from memory, one frame at a time, with libsmacker's calls and results.
#pragma once
#include <cstdint>

struct smk_t;
using smk = smk_t*;

// Results of smk_first and smk_next.
constexpr int SMK_DONE = 0x00;  // there is no further frame; nothing changed
constexpr int SMK_MORE = 0x01;  // a frame was decoded and more follow
constexpr int SMK_LAST = 0x02;  // the frame decoded is the last one
constexpr int SMK_ERROR = -1;   // bad arguments, or the frame could not be decoded

// Copies the size bytes at buffer, so the caller may free them at once. Null when the bytes
// are not a Smacker movie this layer can play.
smk smk_open_memory(const std::uint8_t* buffer, std::uint32_t size);
void smk_close(smk object);

// The current frame index, the number of frames (a ring frame is not counted) and the
// microseconds each frame is shown. Any pointer may be null. 0, or SMK_ERROR.
int smk_info_all(const smk object, std::uint32_t* frame, std::uint32_t* frameCount,
                 double* microsecondsPerFrame);
int smk_info_video(const smk object, std::uint32_t* width, std::uint32_t* height);
// Bit t of trackMask is set for each track whose sound can be decoded; the arrays get
// the seven tracks' channel counts, bits per sample and sample rates.
int smk_info_audio(const smk object, std::uint8_t* trackMask, std::uint8_t channels[7],
                   std::uint8_t bitDepth[7], std::uint32_t audioRate[7]);

// What smk_first and smk_next decode; set them before smk_first.
int smk_enable_video(smk object, bool enable);
int smk_enable_audio(smk object, std::uint8_t track, bool enable);

// Decodes frame 0 (again, when the movie has been played: the rewind of a looping movie).
int smk_first(smk object);
// Decodes the next frame. On SMK_ERROR the previous frame's data stays current.
int smk_next(smk object);

// The current frame: width x height palette indices (top row first), its palette as 256
// red-green-blue byte triples, and the sound bytes it carries on a track (interleaved;
// 8-bit unsigned or 16-bit signed little-endian). Null or 0 when there is none.
const std::uint8_t* smk_get_video(const smk object);
const std::uint8_t* smk_get_palette(const smk object);
const std::uint8_t* smk_get_audio(const smk object, std::uint8_t track);
std::uint32_t smk_get_audio_size(const smk object, std::uint8_t track);
