// The archive set: search order, whole-file reads, numbered streams, and damaged archives.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/ArchiveSet.h"
#include "encoders/ArchiveDamage.h"
#include "encoders/ArchiveWriter.h"
#include "support/ArchiveFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using encoders::ArchiveFileFlags;
using testsupport::bytesOf;
using testsupport::LogCapture;
using testsupport::OpenArchives;
using testsupport::TempDir;

namespace {

// Builds small archives on disk, opens them through the one process-wide ArchiveSet, and checks
// what whole-file reads and numbered streams give back. The writer helpers make a sound archive,
// some tests then overwrite chosen bytes, and OpenArchives holds the list open for its scope.
// Because the set is shared, a test has to let go of its archives before the next one starts, and
// stream numbers carry over from test to test. Damage is checked from both sides: the bad file
// reads as missing with a log line, while its neighbours still read.
ArchiveSet& archives() {
    return ArchiveSet::instance();
}

// The pattern is fixed by size and seed, so a test can rebuild the expected bytes instead of
// storing them. Multiplying by 31 alone would repeat every 256 bytes; mixing in i >> 7 stretches
// that to 32768, so a piece taken one 4096-byte sector too early or late does not match. With seed
// 5 the first two bytes are 5 and 36.
std::string bytesOfSize(std::size_t size, int seed) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>((i * 31 + seed) ^ (i >> 7));
    return bytes;
}

TEST(ArchiveSetTest, ReadsEachFileFromTheFirstArchiveThatHasIt) {
    TempDir dir;
    encoders::writeArchive(dir.file("patch.mpq"), {{"levels\\towndata\\town.pal", "from patch"}});
    encoders::writeArchive(dir.file("data.mpq"), {{"levels\\towndata\\town.pal", "from data"},
                                                  {"monsters\\zombie.cl2", "only in data"}});
    encoders::writeArchive(
        dir.file("base.mpq"),
        {{"monsters\\zombie.cl2", "from base"}, {"ui_art\\title.pcx", "only in base"}},
        ArchiveFileFlags::Imploded);
    // The order of this list is the search order. town.pal is in the first two archives and must
    // come from patch.mpq; zombie.cl2 is in the last two and must come from data.mpq.
    OpenArchives open({dir.file("patch.mpq"), dir.file("data.mpq"), dir.file("base.mpq")});
    ASSERT_TRUE(open.allOpened());

    EXPECT_EQ(bytesOf(archives().readFile("levels\\towndata\\town.pal")), "from patch");
    EXPECT_EQ(bytesOf(archives().readFile("monsters\\zombie.cl2")), "only in data");
    // Names match without regard to case, and this entry is imploded, so the read also passes
    // through decompression.
    EXPECT_EQ(bytesOf(archives().readFile("UI_ART\\Title.PCX")), "only in base");
    // A name found in no archive gives size 0 and a null pointer, so callers can test either one.
    FileData missing = archives().readFile("levels\\l1data\\l1.til");
    EXPECT_EQ(missing.size, 0);
    EXPECT_EQ(missing.data, nullptr);
    // Folders are named with backslashes; a slash is another name.
    EXPECT_TRUE(archives().readFile("ui_art/title.pcx").empty());
}

TEST(ArchiveSetTest, ArchivesAfterOneThatFailsAreStillSearched) {
    TempDir dir;
    LogCapture log;
    // This file exists but holds no archive header, while missing.mpq is never created. Both
    // failures produce the same kind of log line.
    testsupport::writeFile(dir.file("broken.mpq"), "not an archive at all");
    encoders::writeArchive(dir.file("data.mpq"), {{"a.txt", "alpha"}});
    OpenArchives open({dir.file("missing.mpq"), dir.file("broken.mpq"), dir.file("data.mpq")});
    // One failure is enough to make allOpened false, yet ready stays true because data.mpq did
    // open.
    EXPECT_FALSE(open.allOpened());
    EXPECT_TRUE(archives().ready());
    EXPECT_EQ(bytesOf(archives().readFile("a.txt")), "alpha");
    EXPECT_TRUE(log.contains("APP: Cannot open archive " + dir.file("missing.mpq"))) << log.text();
    EXPECT_TRUE(log.contains("APP: Cannot open archive " + dir.file("broken.mpq")));
}

TEST(ArchiveSetTest, CloseAllEmptiesTheSetAndClearsReady) {
    TempDir dir;
    encoders::writeArchive(dir.file("data.mpq"), {{"a.txt", "alpha"}});
    // Opened directly and not through OpenArchives, since the explicit closeAll below is what is
    // being tested.
    archives().openAll({dir.file("data.mpq")});
    std::int32_t stream = -1;
    ASSERT_TRUE(archives().openStream("a.txt", stream));
    archives().closeAll();
    EXPECT_FALSE(archives().ready());
    EXPECT_TRUE(archives().readFile("a.txt").empty());
    // closeAll also drops the open streams, so the number handed out earlier is unknown by now.
    EXPECT_FALSE(archives().closeStream(stream));
}

// StormLib closes descriptor 0 when asked to open a path that does not exist; the set never
// hands it one.
TEST(ArchiveSetTest, AMissingArchiveLeavesTheProcesssOtherFilesOpen) {
    TempDir dir;
    int devNull = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(devNull, 0);
    // The process's own descriptor 0 is duplicated first, because dup2 onto 0 closes whatever was
    // there.
    int savedZero = ::fcntl(0, F_GETFD) == -1 ? -1 : ::dup(0);
    // Descriptor 0 must be open before the set runs, or there would be nothing to lose and the
    // check below would prove nothing.
    ASSERT_EQ(::dup2(devNull, 0), 0);
    {
        // The inner scope ends before the descriptor is checked, so closing the set is covered as
        // well as opening it.
        OpenArchives open({dir.file("missing.mpq")});
        EXPECT_FALSE(open.allOpened());
    }
    EXPECT_NE(::fcntl(0, F_GETFD), -1) << "descriptor 0 was closed";
    if (savedZero >= 0) {
        ::dup2(savedZero, 0);
        ::close(savedZero);
    } else {
        ::close(0);
    }
    ::close(devNull);
}

// A path of exactly the given length naming an archive in a folder of the temp dir.
std::string pathOfLength(const TempDir& dir, std::size_t length) {
    // The length must be at least the folder path plus slash plus 4, since the subtraction is
    // unsigned and would wrap to a huge count. With a 20-character base and length 99, 75 letters
    // and ".mpq" follow.
    std::string base = dir.path() + "/";
    std::string name = std::string(length - base.size() - 4, 'a') + ".mpq";
    return base + name;
}

TEST(ArchiveSetTest, ArchivePathsLongerThanNinetyNineCharactersAreRefusedNotTruncated) {
    TempDir dir;
    LogCapture log;
    // Keeps pathOfLength within its range: a folder path of at most 79 characters leaves at least
    // 15 letters for the name.
    ASSERT_LT(dir.path().size(), 80u);
    const std::string fits = pathOfLength(dir, 99);
    const std::string tooLong = pathOfLength(dir, 100);
    // Both archives are real and readable, so length is the only reason left for refusing the
    // second.
    encoders::writeArchive(fits, {{"fits.txt", "fits"}});
    encoders::writeArchive(tooLong, {{"long.txt", "long"}});
    // The first 99 characters of the long path name the archive that fits: a truncating
    // copy would open it in place of the long one.
    ASSERT_EQ(tooLong.substr(0, 95), fits.substr(0, 95));

    {
        OpenArchives open({tooLong});
        EXPECT_FALSE(open.allOpened());
        EXPECT_TRUE(archives().readFile("long.txt").empty());
        // Finding fits.txt here would mean that the other archive had been opened under the long
        // name.
        EXPECT_TRUE(archives().readFile("fits.txt").empty());
    }
    EXPECT_TRUE(log.contains("APP: Archive path too long, not opened: " + tooLong));
    // Exactly 99 characters is still accepted, so the limit is inclusive.
    OpenArchives open({fits});
    EXPECT_TRUE(open.allOpened());
    EXPECT_EQ(bytesOf(archives().readFile("fits.txt")), "fits");
}

TEST(ArchiveSetTest, StreamsReadPiecesAtOffsetsAndAnswerZeroForUnknownNumbers) {
    TempDir dir;
    const std::string music = bytesOfSize(300000, 5);
    encoders::writeArchive(dir.file("music.mpq"), {{"music\\dtowne.wav", music}});
    OpenArchives open({dir.file("music.mpq")});

    std::int32_t stream = -1;
    ASSERT_TRUE(archives().openStream("music\\dtowne.wav", stream));
    EXPECT_EQ(archives().streamSize(stream), 300000);
    // As large as the biggest piece asked for below; readStream writes into it without being told
    // its capacity.
    std::vector<char> buffer(65536);
    struct Case {
        std::int32_t offset, size, expected;
    };
    // A request running past the end is cut to what remains: 299990 + 65536 gives the last 10 of
    // 300000 bytes. Starting at the end, beyond it or before 0 gives 0 bytes, as does asking for
    // none.
    const Case cases[] = {
        {0, 65536, 65536},  {123457, 1000, 1000}, {299990, 65536, 10},
        {300000, 65536, 0}, {400000, 100, 0},     {0, 0, 0},
        {-1, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        std::int32_t read = archives().readStream(stream, c.offset, buffer.data(), c.size);
        // Fatal, because the returned count is used as a length for the buffer just below.
        ASSERT_EQ(read, c.expected);
        if (read > 0) {
            EXPECT_EQ(std::string(buffer.data(), read), music.substr(c.offset, read));
        }
    }
    EXPECT_TRUE(archives().closeStream(stream));

    // Closing is not repeatable: the second call reports false, and the closed number then behaves
    // like one never given out, with size 0 and empty reads.
    EXPECT_FALSE(archives().closeStream(stream));
    EXPECT_EQ(archives().streamSize(stream), 0);
    EXPECT_EQ(archives().readStream(stream, 0, buffer.data(), 10), 0);
    std::int32_t none = -1;
    EXPECT_FALSE(archives().openStream("music\\missing.wav", none));
}

// Music may be stored any way the archive tools allow; pieces across sector edges read the
// same whatever the storage.
TEST(ArchiveSetTest, StreamPiecesMatchTheFileForEveryStorageChoice) {
    // The choices vary the packing method, sectors against a single unit, encryption and
    // checksums, because each changes how an offset in the file is turned into bytes on disk.
    const ArchiveFileFlags storages[] = {
        ArchiveFileFlags::Stored,
        ArchiveFileFlags::Imploded,
        ArchiveFileFlags::Zlib | ArchiveFileFlags::SectorCrc,
        ArchiveFileFlags::Pkware | ArchiveFileFlags::Encrypted,
        ArchiveFileFlags::Bzip2 | ArchiveFileFlags::FixKey,
        ArchiveFileFlags::Zlib | ArchiveFileFlags::SingleUnit | ArchiveFileFlags::FixKey,
        ArchiveFileFlags::Stored | ArchiveFileFlags::Encrypted,
    };
    // 20000 bytes make four full 4096-byte sectors and a last one of 3616, so the tail piece reads
    // from a short sector.
    const std::string music = bytesOfSize(20000, 9);
    std::vector<encoders::ArchiveEntry> files;
    for (ArchiveFileFlags storage : storages) {
        // Naming each entry after its storage keeps the names distinct and lets the trace of a
        // failure say which choice broke.
        files.emplace_back("music\\" + describe(storage) + ".wav", music, storage);
    }
    TempDir dir;
    encoders::writeArchive(dir.file("music.mpq"), files);
    OpenArchives open({dir.file("music.mpq")});

    // Within the first sector, across one edge, across two, the tail, and past the end.
    const std::pair<std::int32_t, std::int32_t> pieces[] = {
        {10, 100}, {4000, 200}, {4095, 8194}, {19990, 4096}, {12288, 4096}, {20000, 16}};
    // Sized for the largest piece. Starting at 4095, its 8194 bytes take the last byte of sector
    // 0, sectors 1 and 2 whole, and the first byte of sector 3.
    std::vector<char> buffer(8194);
    for (const encoders::ArchiveEntry& file : files) {
        SCOPED_TRACE(file.name);
        std::int32_t stream = -1;
        ASSERT_TRUE(archives().openStream(file.name, stream));
        EXPECT_EQ(archives().streamSize(stream), 20000);
        for (const auto& piece : pieces) {
            std::int32_t read =
                archives().readStream(stream, piece.first, buffer.data(), piece.second);
            // substr clips at the end just as the stream has to: offset 19990 with 4096 asked
            // gives 10 bytes, and offset 20000 gives an empty string. The min keeps the start
            // within the string, since substr throws for a start beyond its size.
            std::string expected = music.substr(std::min<std::size_t>(piece.first, music.size()),
                                                static_cast<std::size_t>(piece.second));
            ASSERT_EQ(read, static_cast<std::int32_t>(expected.size())) << piece.first;
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of raw bytes.
            EXPECT_TRUE(std::string(buffer.data(), read) == expected) << piece.first;
        }
        EXPECT_TRUE(archives().closeStream(stream));
    }
}

// Numbers are compared with the first one given here and not with 0, because earlier tests in the
// same process may have opened streams.
TEST(ArchiveSetTest, StreamNumbersCountUpAndAreNeverReused) {
    TempDir dir;
    encoders::writeArchive(dir.file("music.mpq"), {{"a.wav", "aaaa"}, {"b.wav", "bbbb"}});
    std::int32_t first = -1, second = -1, third = -1, fourth = -1;
    {
        OpenArchives open({dir.file("music.mpq")});
        ASSERT_TRUE(archives().openStream("a.wav", first));
        ASSERT_TRUE(archives().openStream("b.wav", second));
        // Opening a.wav a second time gives a new number; a file already open is not shared under
        // its old one.
        ASSERT_TRUE(archives().openStream("a.wav", third));
        EXPECT_EQ(second, first + 1);
        EXPECT_EQ(third, first + 2);
        // Frees the middle number, so that reusing it would show up in the fourth open below.
        EXPECT_TRUE(archives().closeStream(second));
    }
    // Closing every archive does not start the numbers again.
    OpenArchives open({dir.file("music.mpq")});
    ASSERT_TRUE(archives().openStream("b.wav", fourth));
    // Neither the closed second stream nor the reopened archives bring an old number back: the
    // fourth open gives first + 3.
    EXPECT_EQ(fourth, first + 3);
    char bytes[4];
    // The new number must lead to b.wav in the reopened archive, not to anything left from the
    // earlier scope.
    EXPECT_EQ(archives().readStream(fourth, 0, bytes, 4), 4);
    EXPECT_EQ(std::string(bytes, 4), "bbbb");
}

// Exits with 0 when three stream opens give 0, 1 and 2.
void openThreeStreamsAndExit(const std::string& archivePath) {
    archives().openAll({archivePath});
    // Starting at -1 keeps an untouched slot from passing for stream 0.
    std::int32_t numbers[3] = {-1, -1, -1};
    for (std::int32_t& number : numbers) archives().openStream("a.wav", number);
    // The exit code is the only thing the parent process sees, so the three comparisons are folded
    // into it.
    std::exit(numbers[0] == 0 && numbers[1] == 1 && numbers[2] == 2 ? 0 : 1);
}

TEST(ArchiveSetDeathTest, TheFirstStreamsOfARunAreZeroOneAndTwo) {
    // The threadsafe style starts the test program again and runs this test from its beginning, so
    // the stream counter is fresh. The fast style only forks, and the child would inherit numbers
    // already used.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    // Runs in the parent and again in the restarted child, so the child opens an archive it wrote
    // itself.
    encoders::writeArchive(dir.file("music.mpq"), {{"a.wav", "aaaa"}});
    // In a fresh process: this one's numbers may have been used by other tests.
    EXPECT_EXIT(openThreeStreamsAndExit(dir.file("music.mpq")), ::testing::ExitedWithCode(0), "");
}

TEST(ArchiveSetTest, AFileWhoseReadFailsReadsAsMissingWithALogLine) {
    TempDir dir;
    LogCapture log;
    const std::string path = dir.file("data.mpq");
    encoders::writeArchive(path,
                           {{"levels\\l1data\\l1.min", bytesOfSize(20000, 1)},
                            {"levels\\l1data\\l1.til", bytesOfSize(3000, 2)}},
                           ArchiveFileFlags::Zlib);
    // Garbage in the middle of the first sector's deflate stream; its mask stays zlib's.
    encoders::ArchivedFileSpan span = encoders::locateArchivedFile(path, "levels\\l1data\\l1.min");
    // 20000 bytes make five sectors, so the sector table holds six 4-byte offsets and the first
    // sector starts at byte 24. Byte 24 is the mask and the next two are the zlib header; writing
    // from byte 29 leaves those intact, so the failure comes from unpacking and not from the
    // checks made before it.
    encoders::overwriteBytes(path, span.offset + 4 * 6 + 5, std::string(40, '\xA5'));

    OpenArchives open({path});
    FileData damaged = archives().readFile("levels\\l1data\\l1.min");
    EXPECT_EQ(damaged.size, 0);
    EXPECT_EQ(damaged.data, nullptr);
    // This wording belongs to a read that was tried and failed; damage refused beforehand is
    // logged as "Damaged file" instead.
    EXPECT_TRUE(log.contains("APP: Cannot read levels\\l1data\\l1.min from its archive"))
        << log.text();
    // The failure stays with one file: its neighbour in the same archive still reads whole.
    EXPECT_EQ(bytesOf(archives().readFile("levels\\l1data\\l1.til")), bytesOfSize(3000, 2));
}

TEST(ArchiveSetTest, AClaimedSizeOfGibibytesIsRefusedBeforeAnythingIsAllocated) {
    TempDir dir;
    LogCapture log;
    const std::string path = dir.file("data.mpq");
    encoders::writeArchive(path, {{"a.bin", "abcdef"}, {"b.bin", "ghijkl"}},
                           ArchiveFileFlags::Stored);
    // Only the claimed size is changed, by reading the block entry and writing it back; the stored
    // data remains 6 bytes long.
    encoders::BlockEntry entry = encoders::readBlockEntry(path, "a.bin");
    // This is 2147483632, still positive as an int32, so a check for negative sizes alone would
    // let it through.
    entry.fileSize = 0x7FFFFFF0u;  // StormLib itself hides larger ones
    encoders::writeBlockEntry(path, "a.bin", entry);

    OpenArchives open({path});
    EXPECT_TRUE(archives().readFile("a.bin").empty());
    std::int32_t stream = -1;
    // Streams go through the same refusal as whole-file reads, so no number is given for a file
    // with an impossible size.
    EXPECT_FALSE(archives().openStream("a.bin", stream));
    EXPECT_TRUE(log.contains("APP: Damaged file a.bin not read")) << log.text();
    EXPECT_EQ(bytesOf(archives().readFile("b.bin")), "ghijkl");
}

TEST(ArchiveFileSizeTest, AFailedOrOutsizedSizeQueryIsNeverASizeToAllocate) {
    struct Case {
        std::uint32_t low, high;
        bool usable;
        std::int32_t size;
    };
    // The two words form one 64-bit size. {16, 1} is 4294967312 bytes, which would pass for 16 if
    // the high word were ignored. The limit is inclusive: 536870912 bytes is usable and one more
    // is not. Zero is a valid size, distinct from a failed query.
    const Case cases[] = {
        {0xFFFFFFFFu, 0, false, 0},            // the query failed
        {0xFFFFFFFFu, 0xFFFFFFFFu, false, 0},  // the same, with the high word filled in
        {16, 1, false, 0},                     // beyond 4 GiB
        {0x80000000u, 0, false, 0},            // past what an int32 size holds
        {512u * 1024 * 1024 + 1, 0, false, 0},
        {512u * 1024 * 1024, 0, true, 512 * 1024 * 1024},
        {0, 0, true, 0},
        {4096, 0, true, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        // No size can be -7, so finding it unchanged shows that a refusal leaves the output alone.
        std::int32_t size = -7;
        EXPECT_EQ(usableArchiveFileSize(c.low, c.high, size), c.usable);
        EXPECT_EQ(size, c.usable ? c.size : -7);
    }
}

// Damage that StormLib itself cannot survive (an endless loop, an abort, a buffer overrun)
// is refused before it reads: the file reads as missing with a log line.
TEST(ArchiveSetTest, DamageThatWouldHangOrAbortTheReaderLeavesTheFileMissing) {
    struct Case {
        const char* what;
        ArchiveFileFlags flags;
        std::uint64_t at;  // from the start of the stored file
        std::string bytes;
    };
    // Offsets follow the stored layout. A single unit has no sector table, so byte 0 is its mask;
    // 0x06 is zlib's 0x02 plus an unassigned 0x04. In sectors, 9000 bytes need a table of four
    // offsets, so the first should be 16 and is patched to 4. Byte 8 is the third offset, patched
    // to 65535, far past the data. Patches with NUL bytes give their length, or the string would
    // stop at the first one.
    const Case cases[] = {
        {"bzip2 stream", ArchiveFileFlags::Bzip2 | ArchiveFileFlags::SingleUnit, 200,
         std::string(8, '\x33')},
        {"bzip2 sector", ArchiveFileFlags::Bzip2, 200, std::string(8, '\x33')},
        {"encrypted bzip2 sector", ArchiveFileFlags::Bzip2 | ArchiveFileFlags::Encrypted, 300,
         std::string(8, '\x33')},
        {"LZMA mask", ArchiveFileFlags::Zlib | ArchiveFileFlags::SingleUnit, 0, "\x12"},
        {"mask with a bit of no method", ArchiveFileFlags::Zlib | ArchiveFileFlags::SingleUnit, 0,
         "\x06"},
        {"sector table length", ArchiveFileFlags::Zlib, 0, std::string("\x04\x00\x00\x00", 4)},
        {"sector beyond the file", ArchiveFileFlags::Pkware, 8, std::string("\xFF\xFF\x00\x00", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // Captured anew for each case, since all of them look for the same x.bin line.
        LogCapture log;
        const std::string path = dir.file("data.mpq");
        // y.bin is stored with the same flags and left untouched, so it shows that the refusal is
        // for the damage and not for the storage method.
        encoders::writeArchive(path, {{"x.bin", bytesOfSize(9000, 3)}, {"y.bin", "intact"}},
                               c.flags);
        encoders::ArchivedFileSpan span = encoders::locateArchivedFile(path, "x.bin");
        encoders::overwriteBytes(path, span.offset + c.at, c.bytes);

        OpenArchives open({path});
        EXPECT_TRUE(archives().readFile("x.bin").empty());
        EXPECT_TRUE(log.contains("APP: Damaged file x.bin not read")) << log.text();
        std::int32_t stream = -1;
        // A stream must be refused at opening, before any piece is asked for.
        EXPECT_FALSE(archives().openStream("x.bin", stream));
        EXPECT_EQ(bytesOf(archives().readFile("y.bin")), "intact");
    }
}

TEST(ArchiveSetTest, TruncatedOrMisplacedTablesKeepTheArchiveClosed) {
    // A case either cuts the file or patches it; an empty patch leaves the bytes alone. patchAt
    // counts from the start of the archive, where the header lies.
    struct Case {
        const char* what;
        std::uint64_t cutTo;  // 0: no cut
        std::uint64_t patchAt;
        std::string patch;
    };
    // The patches hit little-endian header fields: the hash table's entry count becomes 1048576,
    // the block table's position 0x70000000, and the sector size shift 31. The last case
    // overwrites the first three bytes of the header's signature, so no header is recognised.
    const Case cases[] = {
        {"cut before its tables", 2000, 0, ""},
        {"hash table size beyond the file", 0, 24, std::string("\x00\x00\x10\x00", 4)},
        {"block table beyond the file", 0, 20, std::string("\x00\x00\x00\x70", 4)},
        {"sector size shift out of range", 0, 14, std::string("\x1F\x00", 2)},
        {"no header anywhere", 0, 0, "XPQ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        LogCapture log;
        const std::string path = dir.file("data.mpq");
        encoders::writeArchive(path, {{"x.bin", bytesOfSize(9000, 4)}});
        if (c.cutTo) encoders::truncateFile(path, c.cutTo);
        if (!c.patch.empty()) encoders::overwriteBytes(path, c.patchAt, c.patch);
        OpenArchives open({path});
        // Unlike damage within one file, a bad header or table refuses the whole archive, so
        // nothing in it can be found.
        EXPECT_FALSE(open.allOpened());
        EXPECT_TRUE(archives().readFile("x.bin").empty());
        EXPECT_TRUE(log.contains("APP: Cannot open archive " + path)) << log.text();
    }
}

// The compression mask of the first sector of a file stored in sectors without encryption.
int firstSectorMask(const std::string& path, const std::string& name) {
    encoders::ArchivedFileSpan span = encoders::locateArchivedFile(path, name);
    std::string bytes = testsupport::readFile(path);
    const auto* table = reinterpret_cast<const unsigned char*>(bytes.data() + span.offset);
    // The first table entry is the offset of the first sector, little-endian; for 10000 bytes in
    // three sectors the table has four entries and this is 16. Three bytes are enough for offsets
    // below 16 MiB. The unsigned view above keeps bytes from 0x80 up from turning negative.
    std::uint32_t first = table[0] | table[1] << 8 | table[2] << 16;
    return static_cast<unsigned char>(bytes[span.offset + first]);
}

// Every way the library writes a file reads back whole and in pieces: Huffman alone and
// before the other methods, and bzip2 in sectors, as one unit, encrypted and with checksums.
TEST(ArchiveSetTest, ReadsFilesOfEveryCompressionTheLibraryWrites) {
    struct Case {
        ArchiveFileFlags flags;
        int mask;  // of the first sector, where it is stored plainly in sectors; -1: not checked
    };
    // The mask is the sum of the method bits: Huffman 0x01, zlib 0x02, Pkware 0x08, bzip2 0x10, so
    // Huffman with Pkware gives 0x09. Checksums do not change it.
    const Case cases[] = {
        {ArchiveFileFlags::Huffman, 0x01},
        {ArchiveFileFlags::Huffman | ArchiveFileFlags::Zlib, 0x03},
        {ArchiveFileFlags::Huffman | ArchiveFileFlags::Pkware, 0x09},
        {ArchiveFileFlags::Huffman | ArchiveFileFlags::Bzip2, 0x11},
        {ArchiveFileFlags::Huffman | ArchiveFileFlags::Pkware | ArchiveFileFlags::FixKey, -1},
        {ArchiveFileFlags::Huffman | ArchiveFileFlags::SectorCrc, 0x01},
        {ArchiveFileFlags::Bzip2, 0x10},
        {ArchiveFileFlags::Bzip2 | ArchiveFileFlags::FixKey, -1},
        {ArchiveFileFlags::Bzip2 | ArchiveFileFlags::SectorCrc, 0x10},
        {ArchiveFileFlags::Bzip2 | ArchiveFileFlags::SingleUnit | ArchiveFileFlags::Encrypted, -1},
    };
    // Text-like bytes that every method shrinks, with a last sector shorter than the others.
    std::string contents;
    // Shrinking matters because a sector that does not get smaller is stored raw, without a mask
    // byte, and the mask check would then read file data.
    for (int i = 0; contents.size() < 10000; ++i)
        contents += "sector " + std::to_string(i * i % 97) + " of the file; ";
    contents.resize(10000);
    std::vector<encoders::ArchiveEntry> files;
    for (const Case& c : cases)
        files.emplace_back("data\\" + describe(c.flags) + ".bin", contents, c.flags);
    // Added after the cases, so files[i] still matches cases[i] in the loop below, which stops
    // before this entry.
    files.emplace_back("data\\empty.bin", "", ArchiveFileFlags::Bzip2);
    TempDir dir;
    LogCapture log;
    encoders::writeArchive(dir.file("data.mpq"), files);
    OpenArchives open({dir.file("data.mpq")});
    ASSERT_TRUE(open.allOpened());

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string& name = files[i].name;
        SCOPED_TRACE(name);
        if (cases[i].mask >= 0) {
            // Proves that the writer really used the method under test before the read results are
            // trusted to say anything about it.
            ASSERT_EQ(firstSectorMask(dir.file("data.mpq"), name), cases[i].mask);
        }
        EXPECT_TRUE(bytesOf(archives().readFile(name)) == contents);
        EXPECT_TRUE(bytesOf(archives().readFile(name)) == contents) << "read again";
        std::int32_t stream = -1;
        ASSERT_TRUE(archives().openStream(name, stream));
        std::vector<char> piece(5000);
        // Bytes 3000 to 7999 cross the sector edge at 4096, so two sectors have to be unpacked and
        // joined.
        ASSERT_EQ(archives().readStream(stream, 3000, piece.data(), 5000), 5000);
        EXPECT_TRUE(std::string(piece.data(), 5000) == contents.substr(3000, 5000));
        archives().closeStream(stream);
    }
    EXPECT_TRUE(archives().readFile("data\\empty.bin").empty());
    // An empty file and a refused one both read as empty; the silent log is what tells them apart.
    EXPECT_FALSE(log.contains("APP: ")) << log.text();
}

// A prefix before the archive (a program in front of it, say) moves its header to a later
// multiple of 512 bytes; the library looks for it there, and so do the checks.
TEST(ArchiveSetTest, FindsTheHeaderAfterAPrefixAndStillRefusesDamage) {
    TempDir dir;
    LogCapture log;
    const std::string plain = dir.file("plain.mpq");
    const std::string contents = bytesOfSize(9000, 6);
    // FixKey ties the encryption key to the file's position within the archive, so a.bin only
    // decrypts if the prefix is left out of that position.
    encoders::writeArchive(
        plain, {{"a.bin", contents, ArchiveFileFlags::Pkware | ArchiveFileFlags::FixKey},
                {"b.bin", contents, ArchiveFileFlags::Bzip2},
                {"c.bin", contents, ArchiveFileFlags::Bzip2}});
    const std::string archive = testsupport::readFile(plain);
    // Located in the plain copy, so the offset counts from the header and needs the prefix added
    // for each prefixed file.
    encoders::ArchivedFileSpan damaged = encoders::locateArchivedFile(plain, "c.bin");
    struct Case {
        std::size_t prefix;
        bool opens;
    };
    // 1000 is not a multiple of 512, so the header there is never looked at and the archive stays
    // closed.
    for (const Case& c : {Case{1024, true}, Case{512, true}, Case{1000, false}}) {
        SCOPED_TRACE(c.prefix);
        const std::string path = dir.file("prefixed" + std::to_string(c.prefix) + ".mpq");
        testsupport::writeFile(path, std::string(c.prefix, 'P') + archive);
        // 9000 bytes need a 16-byte sector table, so 100 bytes in lies within the packed data of
        // the first sector.
        encoders::overwriteBytes(path, c.prefix + damaged.offset + 100, std::string(8, '\x33'));
        OpenArchives open({path});
        EXPECT_EQ(open.allOpened(), c.opens);
        if (!c.opens) {
            EXPECT_TRUE(log.contains("APP: Cannot open archive " + path)) << log.text();
            continue;
        }
        EXPECT_TRUE(bytesOf(archives().readFile("a.bin")) == contents);
        EXPECT_TRUE(bytesOf(archives().readFile("b.bin")) == contents);
        EXPECT_TRUE(archives().readFile("c.bin").empty());
        EXPECT_TRUE(log.contains("APP: Damaged file c.bin not read")) << log.text();
    }
}

}  // namespace
