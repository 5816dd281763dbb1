// File assembly: header, frame tables, the four big trees, then each frame's palette, sound and
// video.
#include "encoders/SmackerWriter.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "encoders/SmackerAudioChunk.h"
#include "encoders/SmackerPaletteChunk.h"
#include "encoders/SmackerTree.h"
#include "encoders/SmackerVideo.h"

namespace encoders {
namespace {

// Builds the movie file in memory, in passes whose order matters. Once the description is checked,
// each picture becomes palette, sound and video symbols, coded against the picture before it. The
// symbols of all frames are then counted, because a single set of trees serves the whole movie,
// and only the finished trees can turn symbols into bits. Header and tables come last, as they
// state the sizes of the coded parts.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

struct EncodedFrame {
    std::vector<std::uint8_t> palette;  // empty when the palette does not change
    std::array<std::vector<std::uint8_t>, kSmackerTracks> audio;  // chunk payloads
    std::vector<SmackerSymbol> video;
    bool key = false;
};

void check(const SmackerMovie& m) {
    if (m.version != 2 && m.version != 4) throw std::invalid_argument("version must be 2 or 4");
    if (m.width == 0 || m.height == 0 || m.width % 4 || m.height % 4)
        throw std::invalid_argument("width and height must be non-zero multiples of 4");
    if (m.frames.empty()) throw std::invalid_argument("a movie needs a frame");
    for (const auto& f : m.frames) {
        if (f.pixels.size() != static_cast<std::size_t>(m.width) * m.height)
            throw std::invalid_argument("frame pixels do not match the size");
        for (int t = 0; t < kSmackerTracks; ++t) {
            if (f.audio[t].empty()) continue;
            // writeSmacker reads the track of every non-empty sound without asking again whether
            // it exists, so a missing one has to stop here.
            if (!m.tracks[t])
                throw std::invalid_argument("sound for a track the movie does not have");
            std::size_t frameBytes =
                static_cast<std::size_t>(m.tracks[t]->channels) * (m.tracks[t]->bits == 16 ? 2 : 1);
            if (f.audio[t].size() % frameBytes)
                throw std::invalid_argument("sound must be whole sample frames");
        }
    }
}

// The low 24 bits hold the rate and the top ones the flags; 0x40000000 is set for every track that
// exists, while an absent one is written as 0. Packed 16-bit stereo at 22050 gives 0xF0005622.
std::uint32_t rateField(const SmackerAudioTrack& t) {
    std::uint32_t v = (t.rate & 0xFFFFFF) | 0x40000000u;
    if (t.channels == 2) v |= 0x10000000u;
    if (t.bits == 16) v |= 0x20000000u;
    if (t.packed) v |= 0x80000000u;
    return v;
}

std::vector<std::uint8_t> frameBytes(const EncodedFrame& f, const std::vector<bool>& video) {
    std::vector<std::uint8_t> out = f.palette;
    for (const auto& a : f.audio) {
        if (a.empty()) continue;
        // The stored size counts its own four bytes: a payload of 100 bytes is announced as 104.
        put32(out, static_cast<std::uint32_t>(a.size() + 4));
        out.insert(out.end(), a.begin(), a.end());
    }
    SmackerBitWriter bits;
    for (bool b : video) bits.bit(b);
    out.insert(out.end(), bits.bytes().begin(), bits.bytes().end());
    // At least one video byte, and a whole number of 32-bit words.
    if (bits.bytes().empty()) out.push_back(0);
    while (out.size() % 4) out.push_back(0);
    // The length is a multiple of 4 by now, which keeps the low bit of the frame's size entry free
    // for the key flag.
    return out;
}

}  // namespace

std::vector<std::uint8_t> writeSmacker(const SmackerMovie& movie) {
    check(movie);
    // The ring frame shows the first picture again after the last.
    std::vector<const SmackerFrame*> order;
    for (const auto& f : movie.frames) order.push_back(&f);
    // order keeps a pointer to this local, so it must live until the frames are coded. Only
    // picture and palette are filled in; the ring frame gets no sound.
    SmackerFrame ring;
    if (movie.ringFrame) {
        ring.pixels = movie.frames.front().pixels;
        ring.palette = movie.frames.front().palette;
        order.push_back(&ring);
    }

    std::vector<EncodedFrame> frames(order.size());
    std::array<std::uint32_t, kSmackerTracks> largest{};
    for (std::size_t n = 0; n < order.size(); ++n) {
        const SmackerFrame& f = *order[n];
        EncodedFrame& e = frames[n];
        if (n == 0)
            e.palette = encodePaletteChunk(SmackerPalette{}, f.palette, true);
        else if (order[n - 1]->palette != f.palette)
            e.palette = encodePaletteChunk(order[n - 1]->palette, f.palette, false);
        for (int t = 0; t < kSmackerTracks; ++t) {
            const auto& pcm = f.audio[t];
            if (pcm.empty()) continue;
            // Measured on the sound before packing, so a packed track also reports its unpacked
            // size.
            largest[t] =
                std::max<std::uint32_t>(largest[t], static_cast<std::uint32_t>(pcm.size()));
            e.audio[t] = movie.tracks[t]->packed ? encodePackedAudio(*movie.tracks[t], pcm) : pcm;
        }
        // The source picture can stand for the decoded one, because the block kinds reproduce
        // every pixel exactly.
        e.video = videoSymbols(movie.version, movie.width, movie.height, f.pixels,
                               n == 0 ? nullptr : &order[n - 1]->pixels);
        if (movie.useRecentValues) assignRecentSlots(e.video);
        e.key = n == 0;
    }

    // A value coded through a slot counts for that slot only and not for its literal. The coding
    // loop below makes the same distinction, so each code it asks for has been counted here.
    std::array<std::map<std::uint16_t, std::uint64_t>, 4> literals;
    std::array<std::array<std::uint64_t, 3>, 4> slots{};
    for (const auto& e : frames)
        for (const auto& s : e.video) {
            if (s.tree < 0) continue;
            if (s.slot >= 0)
                ++slots[s.tree][s.slot];
            else
                ++literals[s.tree][s.value];
        }
    std::vector<SmackerBigTree> trees;
    // The trees share one bit writer and are built in the order of SmackerTreeId, which lets
    // s.tree serve as the index into trees.
    SmackerBitWriter treeBits;
    for (int t = 0; t < 4; ++t) {
        trees.emplace_back(literals[t], slots[t]);
        trees.back().write(treeBits);
    }
    std::vector<std::uint8_t> treeBlock = treeBits.bytes();
    while (treeBlock.size() % 4) treeBlock.push_back(0);

    std::vector<std::vector<std::uint8_t>> data;
    for (const auto& e : frames) {
        std::vector<bool> video;
        for (const auto& s : e.video) {
            if (s.tree < 0) {
                video.push_back(s.value != 0);
                continue;
            }
            const auto& code =
                s.slot >= 0 ? trees[s.tree].slotCode(s.slot) : trees[s.tree].literalCode(s.value);
            video.insert(video.end(), code.begin(), code.end());
        }
        data.push_back(frameBytes(e, video));
    }

    std::vector<std::uint8_t> out;
    for (char c : {'S', 'M', 'K', static_cast<char>('0' + movie.version)})
        out.push_back(static_cast<std::uint8_t>(c));
    put32(out, movie.width);
    put32(out, movie.height);
    // The ring frame is left out of this count and announced by the flag two fields on, yet it has
    // entries in both frame tables: 10 frames with a ring write 10 here and 11 entries in each
    // table.
    put32(out, static_cast<std::uint32_t>(movie.frames.size()));
    put32(out, static_cast<std::uint32_t>(movie.frameRate));
    put32(out, movie.ringFrame ? 1u : 0u);
    for (auto size : largest) put32(out, size);
    put32(out, static_cast<std::uint32_t>(treeBlock.size()));
    for (const auto& t : trees) put32(out, t.sizeField());
    for (const auto& t : movie.tracks) put32(out, t ? rateField(*t) : 0u);
    put32(out, 0);
    // A key frame of 1236 bytes is entered as 1237.
    for (std::size_t n = 0; n < frames.size(); ++n)
        put32(out, static_cast<std::uint32_t>(data[n].size()) | (frames[n].key ? 1u : 0u));
    for (std::size_t n = 0; n < frames.size(); ++n) {
        // Bit 0 announces a palette and bit t + 1 sound for track t, so a palette with sound on
        // tracks 0 and 2 gives 1 | 2 | 8 = 11. It must agree with the chunks frameBytes wrote,
        // which leaves out empty ones.
        std::uint8_t type = frames[n].palette.empty() ? 0 : 1;
        for (int t = 0; t < kSmackerTracks; ++t)
            if (!frames[n].audio[t].empty()) type |= static_cast<std::uint8_t>(2 << t);
        out.push_back(type);
    }
    out.insert(out.end(), treeBlock.begin(), treeBlock.end());
    for (const auto& d : data) out.insert(out.end(), d.begin(), d.end());
    return out;
}

}  // namespace encoders
