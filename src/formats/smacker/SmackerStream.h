// A Smacker file held in memory, split into its frames and decoded frame by frame: palette
// chunks, the sound chunks of each track, and the picture.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "formats/smacker/SmackerAudio.h"
#include "formats/smacker/SmackerHeader.h"
#include "formats/smacker/SmackerPalette.h"
#include "formats/smacker/SmackerVideo.h"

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

    // Reads the frame tables and the trees of the file's bytes (kept by the caller for as long
    // as this stream lives) and goes to frame 0. False when they are damaged.
    bool open(const std::uint8_t* data, std::size_t size, const Header& header);
    void close() { data_ = nullptr; }
    // Back to frame 0 of the open stream, as open() left it, without reading the trees again.
    void rewind();
    bool isOpen() const { return data_ != nullptr; }
    // Whether a track's sound can be decoded.
    bool trackDecodable(int track) const { return header_.playable(track); }

    // Decodes the next frame: the picture when video is true, the sound of each track marked
    // in tracks. Failed keeps out's picture and palette, and every later frame fails too.
    Result readFrame(bool video, const std::array<bool, kTracks>& tracks, FrameData& out);

  private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    Header header_;
    std::size_t tables_ = 0;      // where the frame sizes start
    std::size_t types_ = 0;       // where the frame types start
    std::size_t firstStart_ = 0;  // where frame 0's bytes start
    std::size_t nextStart_ = 0;   // where the next frame's bytes start
    std::uint32_t next_ = 0;      // its number
    bool failed_ = false;
    Palette palette_{};
    VideoDecoder video_;
    SoundDecoder sound_;
};

}  // namespace smacker
