// A Smacker file held in memory, demultiplexed and decoded frame by frame through
// libavformat/libavcodec.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "formats/smacker/SmackerHeader.h"

struct AVFormatContext;
struct AVIOContext;
struct AVCodecContext;
struct AVPacket;
struct AVFrame;

namespace smacker {

// What one frame produced: the picture's palette indices (top row first), its palette as
// 8-bit red-green-blue triples, and the sound bytes of each wanted track.
struct FrameData {
    std::vector<std::uint8_t> pixels;
    std::array<std::uint8_t, 768> palette{};
    std::array<std::vector<std::uint8_t>, kTracks> audio;
};

class SmackerStream {
  public:
    enum class Result { Frame, End, Failed };

    SmackerStream() = default;
    ~SmackerStream();
    SmackerStream(const SmackerStream&) = delete;
    SmackerStream& operator=(const SmackerStream&) = delete;

    // Opens the file's bytes (kept by the caller for as long as this stream lives) with the
    // decoders it needs. False when libav refuses the file or its streams do not match the header.
    bool open(const std::uint8_t* data, std::size_t size, const Header& header);
    void close();
    bool isOpen() const { return format_ != nullptr; }
    // Whether a track's sound can be decoded.
    bool trackDecodable(int track) const { return audio_[track] != nullptr; }

    // Reads up to and including the next picture; decodes the picture when video is true and
    // the sound of each track marked in tracks. Failed keeps out's picture and palette.
    Result readFrame(bool video, const std::array<bool, kTracks>& tracks, FrameData& out);

  private:
    struct MemoryInput {
        const std::uint8_t* data = nullptr;
        std::int64_t size = 0;
        std::int64_t position = 0;
    };
    static int readMemory(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t seekMemory(void* opaque, std::int64_t offset, int whence);

    bool openStreams(const Header& header);
    bool decodeVideo(FrameData& out);
    bool decodeAudio(int track, std::vector<std::uint8_t>& out);

    MemoryInput input_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* video_ = nullptr;
    int videoIndex_ = -1;
    std::array<AVCodecContext*, kTracks> audio_{};
    std::vector<int> trackOfStream_;  // -1 for streams that are not sound tracks
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    std::uint32_t width_ = 0, height_ = 0;
    Header header_;
};

}  // namespace smacker
