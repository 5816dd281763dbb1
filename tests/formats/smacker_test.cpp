// The Smacker layer's frame-by-frame answers: pictures, palettes, sound, timing, rewind, and
// damaged files.
#include "formats/smacker/Smacker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "encoders/SmackerWriter.h"
#include "formats/smacker_fixtures.h"

using encoders::SmackerAudioTrack;
using encoders::SmackerMovie;

namespace {

// Closes the movie whenever a test leaves its scope, also when an ASSERT returns early. unique_ptr
// skips the deleter for a null pointer, so a refused open gives an empty Handle that the tests can
// check as a bool.
struct Closer {
    void operator()(smk_t* s) const { smk_close(s); }
};
using Handle = std::unique_ptr<smk_t, Closer>;

// Several tests pass a temporary vector here, which is gone once the statement ends. That works
// only because the opened movie does not depend on the caller's bytes, which the first test checks
// by overwriting them.
Handle open(const std::vector<std::uint8_t>& bytes) {
    return Handle(smk_open_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size())));
}

// Flattens the palette to red, green, blue per entry, the order the layer hands out. The encoder's
// own expansion turns its stored colour values into the 8-bit ones, so 256 entries become 768
// bytes to compare with palette().
std::vector<std::uint8_t> expandedPalette(const encoders::SmackerPalette& p) {
    std::vector<std::uint8_t> out;
    for (const auto& c : p)
        out.insert(out.end(), {encoders::smackerExpand(c.r), encoders::smackerExpand(c.g),
                               encoders::smackerExpand(c.b)});
    return out;
}

// The layer returns a bare pointer, so the caller gives the size: width times height at one byte
// per pixel. Null becomes an empty vector, which makes a comparison fail instead of crashing.
std::vector<std::uint8_t> video(const Handle& s, std::size_t size) {
    const std::uint8_t* v = smk_get_video(s.get());
    return v ? std::vector<std::uint8_t>(v, v + size) : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> palette(const Handle& s) {
    const std::uint8_t* p = smk_get_palette(s.get());
    return p ? std::vector<std::uint8_t>(p, p + 768) : std::vector<std::uint8_t>{};
}

// A track without sound gives null or size 0, and both end up as an empty vector. It therefore
// compares equal to a movie frame whose track is empty.
std::vector<std::uint8_t> audio(const Handle& s, int track) {
    const std::uint8_t* a = smk_get_audio(s.get(), static_cast<std::uint8_t>(track));
    std::uint32_t size = smk_get_audio_size(s.get(), static_cast<std::uint8_t>(track));
    return a ? std::vector<std::uint8_t>(a, a + size) : std::vector<std::uint8_t>{};
}

// Checks the current frame against frame n of the movie on every enabled track.
void expectFrame(const Handle& s, const SmackerMovie& m, std::uint32_t n) {
    // 99 is no frame number in these movies, so a call that leaves the variable unwritten fails
    // the comparison.
    std::uint32_t frame = 99;
    smk_info_all(s.get(), &frame, nullptr, nullptr);
    EXPECT_EQ(frame, n);
    // An ASSERT in a helper returns from the helper only. The palette and sound checks are skipped
    // for this frame, but the calling test goes on.
    ASSERT_EQ(video(s, m.frames[n].pixels.size()), m.frames[n].pixels) << "frame " << n;
    EXPECT_EQ(palette(s), expandedPalette(m.frames[n].palette)) << "frame " << n;
    // All seven tracks are compared, including the ones the movie does not use, which must come
    // back empty. A caller must therefore have enabled every track that carries sound in the
    // movie.
    for (int t = 0; t < 7; ++t) EXPECT_EQ(audio(s, t), m.frames[n].audio[t]) << "frame " << n;
}

struct Case {
    const char* name;
    int version;
    // Pairs of track number (0 to 6) and format. The same list builds the movie, gives the
    // expected header values and selects the tracks to enable.
    std::vector<std::pair<int, SmackerAudioTrack>> tracks;
    bool ring;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The plain TESTs below share this name but derive from ::testing::Test and cannot call GetParam.
// The parameterised test runs under the prefix Movies/, which keeps the two suites apart.
class SmackerLayerTest : public ::testing::TestWithParam<Case> {};

TEST_P(SmackerLayerTest, AnswersFrameByFrameAndRewinds) {
    const Case& c = GetParam();
    SmackerMovie m = smackerfixtures::mixedMovie(c.version, 32, 64, 6, c.tracks, 7);
    // A negative rate counts in units of 10 microseconds: 6667 * 10 gives the 66670 expected
    // below.
    m.frameRate = -6667;
    m.ringFrame = c.ring;
    std::vector<std::uint8_t> bytes = encoders::writeSmacker(m);
    Handle s = open(bytes);
    // Assigning the same size writes over the existing storage, so a layer still reading through
    // the caller's pointer would meet zeros at once.
    bytes.assign(bytes.size(), 0);  // the caller's copy may go at once
    ASSERT_TRUE(s);

    std::uint32_t frame = 9, count = 0, width = 0, height = 0;
    double usf = 0;
    EXPECT_EQ(smk_info_all(s.get(), &frame, &count, &usf), 0);
    // Six also holds for the case with a ring frame: the extra frame is not part of the count.
    EXPECT_EQ(count, 6u);
    EXPECT_DOUBLE_EQ(usf, 66670.0);
    smk_info_video(s.get(), &width, &height);
    EXPECT_EQ(width, 32u);
    EXPECT_EQ(height, 64u);
    // The arrays have one slot per possible track and start uninitialised, so only the slots of
    // tracks in the movie are read below.
    std::uint8_t mask = 0, channels[7], depth[7];
    std::uint32_t rate[7];
    smk_info_audio(s.get(), &mask, channels, depth, rate);
    // Bit t stands for track t: tracks 0 and 2 give 1 + 4 = 5, and tracks 0, 1, 3 and 6 give 1 + 2
    // + 8 + 64 = 75.
    std::uint8_t wantedMask = 0;
    for (const auto& [t, format] : c.tracks) {
        wantedMask |= static_cast<std::uint8_t>(1 << t);
        EXPECT_EQ(channels[t], format.channels);
        EXPECT_EQ(depth[t], format.bits);
        EXPECT_EQ(rate[t], format.rate);
    }
    EXPECT_EQ(mask, wantedMask);

    // The parts are switched on before smk_first because that call already decodes frame 0.
    smk_enable_video(s.get(), true);
    for (const auto& [t, format] : c.tracks)
        smk_enable_audio(s.get(), static_cast<std::uint8_t>(t), true);
    ASSERT_EQ(smk_first(s.get()), SMK_MORE);
    expectFrame(s, m, 0);
    for (std::uint32_t n = 1; n < 6; ++n) {
        // SMK_LAST arrives together with frame 5, the last of the six, so that frame still has to
        // be decoded and compared.
        ASSERT_EQ(smk_next(s.get()), n == 5 ? SMK_LAST : SMK_MORE);
        expectFrame(s, m, n);
    }
    EXPECT_EQ(smk_next(s.get()), SMK_DONE);  // the ring frame is never shown
    // Running past the end leaves frame 5 as the current one, with its picture, palette and sound
    // still readable.
    expectFrame(s, m, 5);

    // The rewind starts from the state frame 5 left behind. Frame 1 is checked too, since it is
    // decoded on top of the restarted frame 0.
    ASSERT_EQ(smk_first(s.get()), SMK_MORE);
    expectFrame(s, m, 0);
    ASSERT_EQ(smk_next(s.get()), SMK_MORE);
    expectFrame(s, m, 1);
}

// The sound tracks of the test movies.
namespace layertracks {
// The values are sample rate, channels, bits per sample and whether the sound is packed.
const SmackerAudioTrack kPacked16Stereo{44100, 2, 16, true}, kRaw8Mono{22050, 1, 8, false},
    kPacked8Mono{11025, 1, 8, true}, kRaw16Mono{22050, 1, 16, false},
    kPacked8Stereo{11025, 2, 8, true}, kRaw8Stereo{22050, 2, 8, false},
    kPacked16Mono{44100, 1, 16, true};
}  // namespace layertracks

// The track lists leave gaps on purpose: sound on track 5 alone shows up code that mistakes a
// position in the list for a track number. The last argument names each test after its case, and
// such names may hold only letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Movies, SmackerLayerTest,
    ::testing::Values(Case{"Silent", 2, {}, false},
                      Case{"Smk4TwoTracks",
                           4,
                           {{0, layertracks::kPacked16Stereo}, {2, layertracks::kRaw8Mono}},
                           false},
                      Case{"SoundOnTrack5OnlyWithRing", 2, {{5, layertracks::kPacked8Mono}}, true},
                      Case{"Smk2RawAndPackedOnFourTracks",
                           2,
                           {{0, layertracks::kRaw16Mono},
                            {1, layertracks::kPacked8Stereo},
                            {3, layertracks::kRaw8Stereo},
                            {6, layertracks::kPacked16Mono}},
                           false}),
    [](const auto& info) { return std::string(info.param.name); });

// A positive field is milliseconds, so 40 gives 40 * 1000 = 40000. A negative one is in units of
// 10 microseconds, and 0 counts as 100 milliseconds.
TEST(SmackerLayerTest, FrameRateFieldGivesMicrosecondsPerFrame) {
    const struct {
        std::int32_t field;
        double usf;
    } cases[] = {{100, 100000.0}, {-6667, 66670.0}, {0, 100000.0}, {40, 40000.0}};
    for (const auto& c : cases) {
        SmackerMovie m = smackerfixtures::mixedMovie(2, 8, 8, 1, {});
        m.frameRate = c.field;
        Handle s = open(encoders::writeSmacker(m));
        ASSERT_TRUE(s);
        double usf = 0;
        // Results the caller does not want may be passed as null.
        smk_info_all(s.get(), nullptr, nullptr, &usf);
        EXPECT_DOUBLE_EQ(usf, c.usf) << c.field;
    }
}

TEST(SmackerLayerTest, OnlyEnabledPartsAreDecoded) {
    SmackerMovie m = smackerfixtures::mixedMovie(
        2, 16, 16, 3, {{0, layertracks::kRaw8Mono}, {1, layertracks::kPacked8Mono}});
    Handle s = open(encoders::writeSmacker(m));
    ASSERT_TRUE(s);
    // Only track 1 is switched on. Its chunk follows the palette and track 0 inside the frame, so
    // the layer must step over both correctly although it decodes neither.
    smk_enable_audio(s.get(), 1, true);
    ASSERT_EQ(smk_first(s.get()), SMK_MORE);
    EXPECT_EQ(smk_get_video(s.get()), nullptr);
    EXPECT_EQ(smk_get_palette(s.get()), nullptr);
    // Track 0 does have sound in the file, but a track that is switched off reports size 0.
    EXPECT_EQ(smk_get_audio_size(s.get(), 0), 0u);
    EXPECT_EQ(audio(s, 1), m.frames[0].audio[1]);
    ASSERT_EQ(smk_next(s.get()), SMK_MORE);
    EXPECT_EQ(audio(s, 1), m.frames[1].audio[1]);
    // Track numbers end at 6, so 7 is the first one to be refused.
    EXPECT_EQ(smk_enable_audio(s.get(), 7, true), SMK_ERROR);
}

TEST(SmackerLayerTest, OneFrameMovieIsLastAtOnce) {
    SmackerMovie m = smackerfixtures::mixedMovie(2, 8, 8, 1, {});
    Handle s = open(encoders::writeSmacker(m));
    ASSERT_TRUE(s);
    smk_enable_video(s.get(), true);
    EXPECT_EQ(smk_next(s.get()), SMK_ERROR);  // nothing decoded yet
    // Frame 0 is also the last frame here, so smk_first itself has to answer SMK_LAST, and the
    // next step is already past the end.
    EXPECT_EQ(smk_first(s.get()), SMK_LAST);
    EXPECT_EQ(smk_next(s.get()), SMK_DONE);
    expectFrame(s, m, 0);
}

// A file written by hand from the format notes, independent of the project's encoder: two
// 8x4 frames with a solid, a full, a void block and packed 8-bit sound.
TEST(SmackerLayerTest, DecodesTheHandWrittenExample) {
    const std::vector<std::uint8_t> file = {
        0x53, 0x4d, 0x4b, 0x32, 0x08, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00,
        0x00, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00,
        0x10, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0x22, 0x56, 0x00,
        0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21,
        0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x03, 0x10, 0x80, 0xff, 0x7f, 0xff,
        0xff, 0xfe, 0x7f, 0x06, 0x20, 0x00, 0xff, 0xff, 0xfe, 0xff, 0xfd, 0xff, 0x1c, 0x80, 0x00,
        0x03, 0x10, 0xe0, 0xff, 0xdf, 0xff, 0xbf, 0xff, 0xbf, 0xe8, 0x02, 0x12, 0x30, 0x60, 0x00,
        0x02, 0xfc, 0xff, 0xfb, 0xff, 0xf7, 0xff, 0x0f, 0x69, 0x0e, 0x00, 0x00, 0x03, 0x00, 0x00,
        0x00, 0x3f, 0x00, 0x00, 0xff, 0xfd, 0x00, 0x00, 0x00, 0x0e, 0x00, 0x00, 0x00, 0x04, 0x00,
        0x00, 0x00, 0x59, 0x40, 0x02, 0xfa, 0x01, 0x6a, 0x33, 0x03, 0x00, 0x00, 0x00, 0x00, 0x06,
        0x00, 0x00, 0x00};
    Handle s = open(file);
    ASSERT_TRUE(s);
    std::uint8_t mask = 0, channels[7], depth[7];
    std::uint32_t rate[7];
    smk_info_audio(s.get(), &mask, channels, depth, rate);
    EXPECT_EQ(mask, 1);
    EXPECT_EQ(rate[0], 22050u);
    smk_enable_video(s.get(), true);
    smk_enable_audio(s.get(), 0, true);
    ASSERT_EQ(smk_first(s.get()), SMK_MORE);
    // Each source line holds two rows of eight pixels. The left 4x4 block is 1 throughout, while
    // the right one alternates 0 1 0 1 and 1 0 1 0 from row to row.
    const std::vector<std::uint8_t> first = {1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0,
                                             1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 0, 1, 0};
    EXPECT_EQ(video(s, 32), first);
    // Packed sound stores a first sample and then differences: from 0x80 the samples go up 1, up 2
    // and down 3.
    EXPECT_EQ(audio(s, 0), (std::vector<std::uint8_t>{0x80, 0x81, 0x83, 0x80}));
    auto p = palette(s);
    EXPECT_EQ(std::vector<std::uint8_t>(p.begin(), p.begin() + 6),
              (std::vector<std::uint8_t>{0, 0, 0, 255, 0, 0}));
    ASSERT_EQ(smk_next(s.get()), SMK_LAST);
    // The left block keeps its 1s from the first frame, so a void block must leave the earlier
    // pixels alone. The right block is now 0 throughout.
    const std::vector<std::uint8_t> second = {1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0,
                                              1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(video(s, 32), second);
    // The second frame has no sound, and the four samples of the first must not be offered again.
    EXPECT_EQ(smk_get_audio_size(s.get(), 0), 0u);
}

TEST(SmackerLayerTest, DamagedHeadersDoNotOpen) {
    SmackerMovie m = smackerfixtures::mixedMovie(2, 16, 16, 3, {{0, layertracks::kRaw8Mono}});
    const std::vector<std::uint8_t> good = encoders::writeSmacker(m);
    // Returns a copy of the good file with four bytes replaced, lowest byte first, so each case
    // carries exactly one change.
    auto with = [&](std::size_t offset, std::uint32_t value) {
        std::vector<std::uint8_t> b = good;
        for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return b;
    };
    // The header takes 104 bytes, with the frame count at 0x0C and the size of the trees at 0x34.
    // Three frames add 3 * 4 bytes of sizes and 3 type bytes, hence the 15; the last case then
    // keeps just 4 bytes of the trees. The size 0xFFFFFFF0 would wrap to a small offset if it were
    // added in 32 bits.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"header cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 60)},
        {"wrong signature", with(0, 0x33534D4B)},
        {"zero width", with(4, 0)},
        {"huge height", with(8, 100000)},
        {"no frames", with(0x0C, 0)},
        {"frame table past the end", with(0x0C, 0x10000000)},
        {"trees past the end", with(0x34, 0x7FFFFFF0)},
        {"frame larger than the file", with(104, 0xFFFFFFF0)},
        {"trees cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 104 + 15 + 4)},
    };
    for (const auto& c : cases) EXPECT_FALSE(open(c.bytes)) << c.what;
    // A refused open leaves the caller with null, so the calls must answer null with an error.
    EXPECT_EQ(smk_first(nullptr), SMK_ERROR);
    EXPECT_EQ(smk_info_all(nullptr, nullptr, nullptr, nullptr), SMK_ERROR);
}

// Reads four bytes, lowest first; at + 3 must lie inside the vector. The top byte is made unsigned
// before the shift because 0x80 or more would otherwise reach the sign bit of an int.
std::uint32_t le32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Where each frame's bytes start in a movie without a ring frame.
std::vector<std::size_t> frameStarts(const std::vector<std::uint8_t>& b) {
    const std::uint32_t frames = le32At(b, 0x0C);
    // After the header come 5 bytes per frame, four for the size and one for the type, and then
    // the trees. With five frames the trees start at 104 + 25 = 129.
    std::size_t at = 104 + 5 * frames + le32At(b, 0x34);
    std::vector<std::size_t> starts;
    for (std::uint32_t n = 0; n < frames; ++n) {
        starts.push_back(at);
        // The low two bits of a size entry are flags and not length, so an entry of 41 means 40
        // bytes.
        at += le32At(b, 104 + 4 * n) & ~3u;
    }
    return starts;
}

// Damage inside frame 2 of a movie with a new palette and sound on track 0 in every frame:
// the layer refuses that frame and keeps frame 1 as the current one.
TEST(SmackerLayerTest, DamagedChunkInsideAFrameStopsBeforeIt) {
    SmackerMovie m = smackerfixtures::mixedMovie(2, 16, 16, 5, {{0, layertracks::kRaw8Mono}}, 3);
    // Frames without sound get eight bytes of 0x80, the mid level of unsigned 8-bit sound. Every
    // frame then has a sound chunk, which the offsets below rely on.
    for (auto& f : m.frames)
        if (f.audio[0].empty()) f.audio[0].assign(8, 0x80);
    const std::vector<std::uint8_t> good = encoders::writeSmacker(m);
    const std::size_t frame2 = frameStarts(good)[2];
    // The type bytes follow the five sizes, so the one of frame 2 is at 104 + 20 + 2 = 126. Bit 0
    // stands for a palette and bit 1 for track 0.
    ASSERT_EQ(good[104 + 4 * 5 + 2], 0x03);  // palette and sound on track 0
    // The first byte of a palette chunk is its length in units of four bytes, and the sound chunk
    // starts right behind it.
    const std::size_t sound2 = frame2 + good[frame2] * 4u;
    ASSERT_EQ(le32At(good, sound2), 4 + m.frames[2].audio[0].size());  // raw sound chunk
    auto damaged = [&](auto change) {
        std::vector<std::uint8_t> b = good;
        change(b);
        return b;
    };
    auto put32 = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    // The size field of a sound chunk counts its own four bytes, so 2 is impossible. The palette
    // byte 0xFF claims 255 * 4 = 1020 bytes. Changing the size entry of frame 2 does not move its
    // start, so frames 0 and 1 stay intact in each case.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"sound chunk longer than its frame",
         damaged([&](auto& b) { put32(b, sound2, 0x7FFFFFF0); })},
        {"sound chunk shorter than its own size field",
         damaged([&](auto& b) { put32(b, sound2, 2); })},
        {"palette chunk longer than its frame", damaged([&](auto& b) { b[frame2] = 0xFF; })},
        {"frame smaller than its chunks", damaged([&](auto& b) { put32(b, 104 + 4 * 2, 8); })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Handle s = open(c.bytes);
        // Damage inside a frame does not stop the movie from opening; it shows when that frame is
        // reached.
        ASSERT_TRUE(s);
        smk_enable_video(s.get(), true);
        smk_enable_audio(s.get(), 0, true);
        ASSERT_EQ(smk_first(s.get()), SMK_MORE);
        ASSERT_EQ(smk_next(s.get()), SMK_MORE);
        EXPECT_EQ(smk_next(s.get()), SMK_ERROR);
        std::uint32_t frame = 0;
        smk_info_all(s.get(), &frame, nullptr, nullptr);
        EXPECT_EQ(frame, 1u);
        EXPECT_EQ(video(s, 256), m.frames[1].pixels);
        // The palette comes before the sound in a frame, so this catches a layer that takes over
        // frame 2's palette before it finds the bad sound chunk.
        EXPECT_EQ(palette(s), expandedPalette(m.frames[1].palette));
    }
}

TEST(SmackerLayerTest, TruncatedMovieStopsAtTheLastGoodFrame) {
    SmackerMovie m = smackerfixtures::mixedMovie(2, 16, 16, 5, {{0, layertracks::kRaw8Mono}});
    std::vector<std::uint8_t> bytes = encoders::writeSmacker(m);
    // Cut inside frame 3: frames 0 to 2 are whole.
    std::uint32_t tables = 104 + 5 * 5;
    // Two bytes of the size are enough while the trees stay below 65536 bytes; the same goes for
    // the frame sizes in the loop.
    std::uint32_t trees = bytes[0x34] | (bytes[0x35] << 8);
    std::size_t end = tables + trees;
    for (int n = 0; n < 3; ++n) end += (bytes[104 + 4 * n] | (bytes[105 + 4 * n] << 8)) & ~3u;
    // Five bytes of frame 3 remain, so the frame has begun but cannot be whole.
    bytes.resize(end + 5);
    Handle s = open(bytes);
    // The table still promises frames that the file no longer holds, and yet the movie must open
    // and play as far as it goes.
    ASSERT_TRUE(s);
    smk_enable_video(s.get(), true);
    smk_enable_audio(s.get(), 0, true);
    ASSERT_EQ(smk_first(s.get()), SMK_MORE);
    ASSERT_EQ(smk_next(s.get()), SMK_MORE);
    ASSERT_EQ(smk_next(s.get()), SMK_MORE);
    EXPECT_EQ(smk_next(s.get()), SMK_ERROR);
    std::uint32_t frame = 0;
    smk_info_all(s.get(), &frame, nullptr, nullptr);
    EXPECT_EQ(frame, 2u);
    EXPECT_EQ(video(s, 256), m.frames[2].pixels);
    EXPECT_EQ(palette(s), expandedPalette(m.frames[2].palette));
    EXPECT_EQ(smk_get_audio_size(s.get(), 0), 0u);  // its sound was handed out already
    EXPECT_EQ(smk_first(s.get()), SMK_MORE);        // and it can still start over
    expectFrame(s, m, 0);
}

}  // namespace
