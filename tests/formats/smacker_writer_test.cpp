// The Smacker encoder checked against an outside decoder: Debian's ffmpeg must read back exactly
// what was encoded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "encoders/SmackerTree.h"
#include "encoders/SmackerVideo.h"
#include "encoders/SmackerWriter.h"
#include "formats/smacker_fixtures.h"
#include "support/BytesAsText.h"
#include "support/TempDir.h"

using encoders::SmackerAudioTrack;
using encoders::SmackerMovie;
using testsupport::TempDir;

namespace {

using testsupport::bytesOf;

// Runs ffmpeg once on in.smk of the working folder with the given outputs; false on failure.
bool ffmpeg(const std::string& outputs) {
    std::string command = "ffmpeg -nostdin -v error -y -i in.smk " + outputs;
    return std::system(command.c_str()) == 0;
}

struct RoundTrip {
    const char* name;
    int version;
    bool recent;
    bool ring;
    std::vector<std::pair<int, SmackerAudioTrack>> tracks;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const RoundTrip& c, std::ostream* out) {
    *out << c.name;
}

class SmackerWriterFfmpegTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SmackerWriterFfmpegTest, FfmpegReadsBackPicturesPalettesAndSound) {
    const RoundTrip& c = GetParam();
    SmackerMovie movie = smackerfixtures::mixedMovie(c.version, 64, 64, 7, c.tracks);
    movie.useRecentValues = c.recent;
    movie.ringFrame = c.ring;
    TempDir dir;
    testsupport::writeFile("in.smk", bytesOf(encoders::writeSmacker(movie)));

    // ffmpeg numbers the sound streams in track order.
    std::string outputs = "-map 0:v:0 -fps_mode passthrough -f rawvideo -pix_fmt pal8 out.pal8";
    for (std::size_t i = 0; i < c.tracks.size(); ++i)
        outputs += " -map 0:a:" + std::to_string(i) + " -f " +
                   (c.tracks[i].second.bits == 16 ? "s16le" : "u8") + " sound" + std::to_string(i) +
                   ".pcm";
    ASSERT_TRUE(ffmpeg(outputs));
    std::string video = testsupport::readFile("out.pal8");
    const std::size_t pixels = 64 * 64, record = pixels + 1024;
    const std::size_t frames = movie.frames.size() + (c.ring ? 1 : 0);
    ASSERT_EQ(video.size(), frames * record);
    for (std::size_t n = 0; n < frames; ++n) {
        // The ring frame shows the first picture again.
        const auto& expected = movie.frames[n < movie.frames.size() ? n : 0];
        const char* got = video.data() + n * record;
        ASSERT_EQ(std::string(got, pixels), bytesOf(expected.pixels)) << "pixels of frame " << n;
        std::string palette(got + pixels, 1024), wanted;
        for (const auto& e : expected.palette)
            wanted += {static_cast<char>(encoders::smackerExpand(e.b)),
                       static_cast<char>(encoders::smackerExpand(e.g)),
                       static_cast<char>(encoders::smackerExpand(e.r)), static_cast<char>(255)};
        ASSERT_EQ(palette, wanted) << "palette of frame " << n;
    }

    for (std::size_t i = 0; i < c.tracks.size(); ++i) {
        std::string all;
        for (const auto& f : movie.frames) all += bytesOf(f.audio[c.tracks[i].first]);
        EXPECT_EQ(testsupport::readFile("sound" + std::to_string(i) + ".pcm"), all)
            << "sound of track " << c.tracks[i].first;
    }
}

// The sound tracks of the test movies.
namespace writertracks {
const SmackerAudioTrack kRaw8Mono{22050, 1, 8, false}, kRaw16Stereo{44100, 2, 16, false},
    kRaw8Stereo{11025, 2, 8, false}, kRaw16Mono{22050, 1, 16, false},
    kPacked8Mono{22050, 1, 8, true}, kPacked8Stereo{11025, 2, 8, true},
    kPacked16Mono{22050, 1, 16, true}, kPacked16Stereo{44100, 2, 16, true};
}  // namespace writertracks

INSTANTIATE_TEST_SUITE_P(
    Movies, SmackerWriterFfmpegTest,
    ::testing::Values(
        RoundTrip{"Smk2RawSound",
                  2,
                  false,
                  false,
                  {{0, writertracks::kRaw8Mono}, {3, writertracks::kRaw16Stereo}}},
        RoundTrip{"Smk4RawStereo8Mono16",
                  4,
                  false,
                  false,
                  {{0, writertracks::kRaw8Stereo}, {4, writertracks::kRaw16Mono}}},
        RoundTrip{"Smk4Packed8",
                  4,
                  false,
                  false,
                  {{0, writertracks::kPacked8Mono}, {1, writertracks::kPacked8Stereo}}},
        RoundTrip{"Smk4Packed16RecentValues",
                  4,
                  true,
                  false,
                  {{0, writertracks::kPacked16Mono}, {6, writertracks::kPacked16Stereo}}},
        RoundTrip{"Smk2RecentValuesRingSilent", 2, true, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The round trip only proves every block kind when the encoder actually picks each one.
TEST(SmackerWriterTest, PicksTheBlockKindThatFitsEachBlock) {
    // Four blocks: one colour, two colours, 2x2 squares, anything.
    std::vector<std::uint8_t> first(16 * 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            first[r * 16 + c] = 7;
            first[r * 16 + 4 + c] = (r + c) % 2 ? 1 : 2;
            first[r * 16 + 8 + c] = static_cast<std::uint8_t>((r / 2) * 2 + c / 2);
            first[r * 16 + 12 + c] = static_cast<std::uint8_t>(r * 4 + c);
        }
    auto kinds = [](const std::vector<encoders::SmackerSymbol>& symbols) {
        std::vector<int> out;  // kind, run length index, and the SMK4 sub-mode bits
        for (const auto& s : symbols)
            if (s.tree == encoders::kSmackerType) {
                out.push_back(s.value & 3);
                out.push_back((s.value >> 2) & 0x3F);
            } else if (s.tree < 0) {
                out.push_back(100 + s.value);
            }
        return out;
    };
    auto v2 = encoders::videoSymbols(2, 16, 4, first, nullptr);
    EXPECT_EQ(kinds(v2), (std::vector<int>{3, 0, 0, 0, 1, 1}));  // FULL covers two blocks
    auto v4 = encoders::videoSymbols(4, 16, 4, first, nullptr);
    EXPECT_EQ(kinds(v4), (std::vector<int>{3, 0, 0, 0, 1, 0, 101, 1, 0, 100, 100}));

    // Later: unchanged blocks are VOID; rows repeated in pairs make the SMK4 half mode.
    std::vector<std::uint8_t> second = first;
    for (int c = 0; c < 4; ++c) second[1 * 16 + 12 + c] = second[12 + c];
    for (int c = 0; c < 4; ++c) second[3 * 16 + 12 + c] = second[2 * 16 + 12 + c];
    auto later = encoders::videoSymbols(4, 16, 4, second, &first);
    EXPECT_EQ(kinds(later), (std::vector<int>{2, 2, 1, 0, 100, 101}));
}

}  // namespace

namespace {

// Counts that grow like Fibonacci numbers make the deepest Huffman trees; decoders refuse
// trees past their depth limit, so the encoder must fall back to a flat tree.
TEST(SmackerWriterTest, TreesStayWithinDecoderDepthLimits) {
    std::map<std::uint16_t, std::uint64_t> counts;
    std::uint64_t a = 1, b = 1;
    for (std::uint16_t v = 0; v < 40; ++v) {
        counts[v] = a;
        std::uint64_t next = a + b;
        a = b;
        b = next;
    }
    std::size_t deepest = 0;
    for (const auto& [value, code] : encoders::SmackerTreeShape::build(counts, 32).codes())
        deepest = std::max(deepest, code.size());
    EXPECT_LE(deepest, 32u);

    // Ordinary counts keep their Huffman shape: the commonest value gets the shortest code.
    auto codes =
        encoders::SmackerTreeShape::build({{1, 1000}, {2, 10}, {3, 10}, {4, 10}}, 32).codes();
    EXPECT_EQ(codes[1].size(), 1u);
    EXPECT_EQ(codes[2].size() + codes[3].size() + codes[4].size(), 8u);
}

}  // namespace
