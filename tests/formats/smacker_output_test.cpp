// Every kind of movie, whole and damaged, decodes to the very bytes and answers recorded from
// the first, bit-by-bit decoder: a faster decoder must not change a frame, a sample or a result.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "encoders/SmackerPlaceholder.h"
#include "encoders/SmackerWriter.h"
#include "formats/smacker/Smacker.h"
#include "formats/smacker_fixtures.h"

using encoders::SmackerAudioTrack;

namespace {

// FNV-1a over everything a player can read back.
struct Digest {
    // The hash state carries on from one add to the next, so the result depends on the order of
    // the calls as well as on the bytes. Reordering them invalidates the recorded values.
    std::uint64_t value = 0xcbf29ce484222325ull;
    void add(const std::uint8_t* p, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) value = (value ^ p[i]) * 0x100000001b3ull;
    }
    // Splits the number into bytes by shifting, lowest first, so the digest does not depend on the
    // byte order of the host. Flags passed as bool and result codes come through here too.
    void add(std::uint32_t v) {
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                   static_cast<std::uint8_t>(v >> 16),
                                   static_cast<std::uint8_t>(v >> 24)};
        add(b, 4);
    }
};

// Hashes the state after one decoding step: frame number, picture, palette and the sound of seven
// tracks. Whether a pointer is null, or how long a sound is, goes in ahead of the data, so a
// missing part and an empty one leave different traces.
void addFrame(smk s, std::uint32_t width, std::uint32_t height, Digest& d) {
    std::uint32_t frame = 0;
    smk_info_all(s, &frame, nullptr, nullptr);
    d.add(frame);
    const std::uint8_t* v = smk_get_video(s);
    d.add(v != nullptr);
    if (v) d.add(v, static_cast<std::size_t>(width) * height);
    const std::uint8_t* p = smk_get_palette(s);
    d.add(p != nullptr);
    if (p) d.add(p, 768);
    for (std::uint8_t t = 0; t < 7; ++t) {
        const std::uint32_t size = smk_get_audio_size(s, t);
        d.add(size);
        if (const std::uint8_t* a = smk_get_audio(s, t)) d.add(a, size);
    }
}

// Plays the movie through, then rewinds and plays its first frames again.
std::uint64_t digestOf(const std::vector<std::uint8_t>& bytes) {
    Digest d;
    smk s = smk_open_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    // A movie that cannot be opened still has a digest, made of this single 0. Damaged input that
    // is refused is thus a recorded answer like any other.
    d.add(s != nullptr);
    if (!s) return d.value;
    std::uint32_t count = 0, width = 0, height = 0;
    std::uint8_t mask = 0, channels[7], depth[7];
    std::uint32_t rate[7];
    smk_info_all(s, nullptr, &count, nullptr);
    smk_info_video(s, &width, &height);
    smk_info_audio(s, &mask, channels, depth, rate);
    d.add(count);
    d.add(mask);
    smk_enable_video(s, true);
    // Bit t of the mask stands for track t, so only the tracks the movie declares are switched on.
    for (std::uint8_t t = 0; t < 7; ++t) smk_enable_audio(s, t, (mask >> t) & 1);
    // The second pass starts again from a decoder that has already played, so state left over from
    // the first pass would change the digest.
    for (int pass = 0; pass < 2; ++pass) {
        int result = smk_first(s);
        d.add(static_cast<std::uint32_t>(result));
        addFrame(s, width, height, d);
        // Normally the result ends the loop. The bound stops a damaged movie that keeps reporting
        // more: with a count of 7 there are at most 8 calls after the first frame.
        const std::uint32_t frames = pass == 0 ? count + 1 : 2;
        for (std::uint32_t n = 0; n < frames && result == SMK_MORE; ++n) {
            result = smk_next(s);
            // A failing result is hashed as well, followed by whatever the decoder still offers,
            // before the loop condition ends the pass.
            d.add(static_cast<std::uint32_t>(result));
            addFrame(s, width, height, d);
        }
    }
    smk_close(s);
    return d.value;
}

// Cut short at a few places, and with single bytes changed all through the frames and trees.
std::uint64_t damagedDigest(const std::vector<std::uint8_t>& bytes) {
    Digest d;
    // For 900 bytes the cuts fall at 300, 450 and 899. Only the low 32 bits of each movie's digest
    // go into the combined one.
    for (std::size_t cut : {bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
        d.add(static_cast<std::uint32_t>(
            digestOf(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut))));
    }
    // A fixed start value makes the same 24 changes on each run, which the recorded digests depend
    // on. The arithmetic is unsigned, so it wraps at 32 bits by definition.
    std::uint32_t lcg = 12345;
    for (int n = 0; n < 24; ++n) {
        std::vector<std::uint8_t> damaged = bytes;
        lcg = lcg * 1103515245u + 12345u;
        // Leaves the first 104 bytes alone and picks a place in the rest: with 1104 bytes, 104
        // plus a remainder below 1000. The movie must be longer than 104 bytes, or the modulus
        // would be zero or wrap around, and the test asserts this first.
        const std::size_t at = 104 + (lcg >> 8) % (damaged.size() - 104);
        lcg = lcg * 1103515245u + 12345u;
        // Flips a single bit, chosen by three higher bits of the generator, so the byte is sure to
        // change.
        damaged[at] ^= static_cast<std::uint8_t>(1u << ((lcg >> 16) & 7));
        d.add(static_cast<std::uint32_t>(digestOf(damaged)));
    }
    return d.value;
}

std::vector<std::uint8_t> seed(const char* name) {
    std::ifstream in(std::string(KORVANTH_SOURCE_DIR) + "/fuzz/smacker_seeds/" + name,
                     std::ios::binary);
    // A seed file that cannot be opened yields an empty vector, which the size assertion in the
    // test then reports under the case's name.
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::uint8_t> mixed(int version, bool ring, bool recent,
                                const std::vector<std::pair<int, SmackerAudioTrack>>& tracks) {
    // Size, frame count and random seed are the same for all these movies, and the recorded
    // digests hold only for these values.
    auto m = smackerfixtures::mixedMovie(version, 48, 32, 7, tracks, 11);
    m.ringFrame = ring;
    m.useRecentValues = recent;
    return encoders::writeSmacker(m);
}

std::vector<std::uint8_t> kitMovie() {
    encoders::SmackerPlaceholderOptions options;
    options.frames = 5;
    options.variant = 3;
    return encoders::writeSmacker(encoders::placeholderMovie(options));
}

// Noise in every pixel and sample: thousands of distinct pixel pairs give 16-bit codes longer
// than any look-up table, and noisy sound long 8-bit codes.
std::vector<std::uint8_t> noisyMovie() {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> any(0, 255);
    encoders::SmackerMovie m;
    m.version = 4;
    m.width = 128;
    m.height = 96;
    m.tracks[1] = SmackerAudioTrack{22050, 2, 16, true};
    for (int n = 0; n < 3; ++n) {
        encoders::SmackerFrame f;
        f.pixels.resize(128 * 96);
        for (auto& p : f.pixels) p = static_cast<std::uint8_t>(any(rng));
        // Two channels of 16 bits take 4 bytes per sample frame, so each movie frame carries 400
        // of them, or 1600 bytes.
        f.audio[1].resize(4 * 400);
        // Combining two random bytes with AND leaves each bit set one time in four. Low values
        // become common and high ones rare, and it is the rare ones that get long codes.
        for (auto& b : f.audio[1]) b = static_cast<std::uint8_t>(any(rng) & any(rng));
        m.frames.push_back(std::move(f));
    }
    return encoders::writeSmacker(m);
}

struct Recorded {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::uint64_t whole, damaged;
};

TEST(SmackerOutputTest, EveryKindDecodesAsRecorded) {
    const SmackerAudioTrack raw8Mono{22050, 1, 8, false}, raw8Stereo{11025, 2, 8, false},
        raw16Mono{22050, 1, 16, false}, raw16Stereo{44100, 2, 16, false},
        packed8Mono{22050, 1, 8, true}, packed8Stereo{11025, 2, 8, true},
        packed16Mono{22050, 1, 16, true}, packed16Stereo{44100, 2, 16, true};
    // The two silent movies share their first digest although version, ring frame and recent
    // values differ: those choices change the file but not what is played. Their damaged digests
    // differ because the same changes hit other bytes.
    const Recorded cases[] = {
        {"seed damaged sound tree", seed("smk2_damaged_sound_tree.smk"), 0x69abe2b124166f17ull,
         0xffade7c362e1de03ull},
        {"seed packed8 raw16", seed("smk2_packed8_raw16.smk"), 0x31a9cd0126a9f8aeull,
         0x3854cdd8ada3cc70ull},
        {"seed raw8", seed("smk2_raw8.smk"), 0x34c6a8a5cd577f06ull, 0x74d834bbf52db3fdull},
        {"seed packed16 packed8", seed("smk4_packed16_packed8.smk"), 0xc84262c6581f86d8ull,
         0xe34ea25abf07e7beull},
        {"seed ring recent", seed("smk4_ring_recent.smk"), 0x6c37ba3efbda30afull,
         0x432cf09af3260da5ull},
        {"silent smk2", mixed(2, false, false, {}), 0x83bd5fd733074005ull, 0x42cc5a53473ce019ull},
        {"silent smk4 ring recent", mixed(4, true, true, {}), 0x83bd5fd733074005ull,
         0x0971c648ecd67734ull},
        {"raw sound",
         mixed(2, false, false, {{0, raw8Mono}, {1, raw8Stereo}, {2, raw16Mono}, {3, raw16Stereo}}),
         0xdc88c6bf00659162ull, 0x2cb23f65764f72e0ull},
        {"packed 8-bit", mixed(4, false, true, {{0, packed8Mono}, {4, packed8Stereo}}),
         0x8de89bd4a31c7181ull, 0x5cbdbc44dc734540ull},
        {"packed 16-bit mono", mixed(2, true, false, {{0, packed16Mono}}), 0x8203176eb21cfc94ull,
         0xc6b4e4543242420dull},
        {"packed 16-bit stereo", mixed(4, false, false, {{6, packed16Stereo}}),
         0x36b8395bebccbcb3ull, 0xf5f0781cc2820860ull},
        {"noise", noisyMovie(), 0x80c099d38d40750dull, 0xefa0a2121649a72cull},
        {"kit movie", kitMovie(), 0x5eba4954d5a093dfull, 0xce6f0eae8041772bull},
    };
    for (const Recorded& c : cases) {
        // This comes first because damagedDigest takes a remainder by the size minus 104. It also
        // catches a seed that was not found.
        ASSERT_GT(c.bytes.size(), 104u) << c.name;
        EXPECT_EQ(digestOf(c.bytes), c.whole) << c.name;
        EXPECT_EQ(damagedDigest(c.bytes), c.damaged) << c.name;
    }
}

}  // namespace
