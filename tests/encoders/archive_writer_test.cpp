// Archives written with every storage choice read back through the archive set byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "common/ArchiveSet.h"
#include "encoders/ArchiveWriter.h"
#include "support/ArchiveFixture.h"
#include "support/TempDir.h"

using encoders::ArchiveEntry;
using encoders::ArchiveFileFlags;
using testsupport::bytesOf;
using testsupport::OpenArchives;
using testsupport::TempDir;

namespace {

// Text that compresses, with a byte every 97 that breaks the pattern.
std::string patterned(std::size_t size) {
    // The comparison adds 1 to the letter where i is a multiple of 97: index 0 holds 'b' instead
    // of 'a', and index 97, whose turn is 'b', holds 'c'.
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
        text += static_cast<char>("abcdefgh"[i % 8] + (i % 97 == 0));
    return text;
}

// Writes the low `bytes` bytes of value, lowest first, whatever the byte order of the host. 44100
// is 0xAC44, so four bytes come out as 44 AC 00 00. Higher bytes that do not fit the count are
// dropped.
void appendLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
}

// A mono 16-bit PCM WAV of a sine tone.
std::string sineWave(int samples) {
    std::string pcm;
    for (int i = 0; i < samples; ++i) {
        // The sample goes through int16_t before it turns unsigned, so a negative one keeps its
        // two's complement bits: -1 is appended as FF FF.
        appendLe(pcm,
                 static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))),
                 2);
    }
    std::string wav = "RIFF";
    // A RIFF size leaves out its own eight bytes, so it counts the other 36 of the 44 header bytes
    // plus the samples. 20000 samples make 40000 bytes and a size of 40036.
    appendLe(wav, 36 + static_cast<std::uint32_t>(pcm.size()), 4);
    wav += "WAVEfmt ";
    appendLe(wav, 16, 4);
    // From here the format fields must agree with each other: PCM, one channel, 22050 samples a
    // second, 22050 * 2 = 44100 bytes a second, 2 bytes per sample frame, 16 bits per sample.
    appendLe(wav, 1, 2);
    appendLe(wav, 1, 2);
    appendLe(wav, 22050, 4);
    appendLe(wav, 44100, 4);
    appendLe(wav, 2, 2);
    appendLe(wav, 16, 2);
    wav += "data";
    appendLe(wav, static_cast<std::uint32_t>(pcm.size()), 4);
    return wav + pcm;
}

// Copies the two bytes out because the string data at that offset need not be aligned for a 16-bit
// read. The caller keeps offset + 1 inside the string.
std::int16_t sampleAt(const std::string& wav, std::size_t offset) {
    std::int16_t value;
    std::memcpy(&value, wav.data() + offset, 2);
    return value;
}

TEST(ArchiveWriterTest, EveryStorageChoiceReadsBackAsWritten) {
    TempDir dir;
    const ArchiveFileFlags methods[] = {ArchiveFileFlags::Stored, ArchiveFileFlags::Imploded,
                                        ArchiveFileFlags::Zlib, ArchiveFileFlags::Pkware,
                                        ArchiveFileFlags::Bzip2};
    // Stored doubles as the neutral choice in these lists: as a key, unit or checksum value it
    // means that the option is absent.
    const ArchiveFileFlags keys[] = {ArchiveFileFlags::Stored, ArchiveFileFlags::Encrypted,
                                     ArchiveFileFlags::FixKey};
    // One byte, exactly one sector, and several sectors with a partial last one.
    const std::size_t sizes[] = {1, 4096, 10007};

    std::vector<ArchiveEntry> files;
    for (ArchiveFileFlags method : methods) {
        for (ArchiveFileFlags key : keys) {
            for (ArchiveFileFlags unit : {ArchiveFileFlags::Stored, ArchiveFileFlags::SingleUnit}) {
                for (ArchiveFileFlags crc :
                     {ArchiveFileFlags::Stored, ArchiveFileFlags::SectorCrc}) {
                    // Checksums are combined only with a compressing method and a file split into
                    // sectors. The writer's add throws for the other pairings, as the refusal test
                    // below checks, so they are skipped here.
                    bool crcKept =
                        method != ArchiveFileFlags::Stored && unit != ArchiveFileFlags::SingleUnit;
                    if (crc == ArchiveFileFlags::SectorCrc && !crcKept) continue;
                    for (std::size_t size : sizes) {
                        ArchiveFileFlags flags = method | key | unit | crc;
                        // The name carries both flags and size because an entry with a repeated
                        // name replaces the earlier one. Stored gives 6 flag sets and each of the
                        // four other methods 9, so 42 sets in three sizes make 126 entries.
                        files.emplace_back(
                            "data\\" + describe(flags) + "_" + std::to_string(size) + ".bin",
                            patterned(size), flags);
                    }
                }
            }
        }
    }
    encoders::writeArchive(dir.file("all.mpq"), files);

    // The choices reach the archive's block table (StormLib's MPQ_FILE_* bits).
    const std::pair<ArchiveFileFlags, std::uint32_t> bits[] = {
        {ArchiveFileFlags::Imploded, 0x100},       {ArchiveFileFlags::Zlib, 0x200},
        {ArchiveFileFlags::Pkware, 0x200},         {ArchiveFileFlags::Bzip2, 0x200},
        {ArchiveFileFlags::Encrypted, 0x10000},    {ArchiveFileFlags::FixKey, 0x30000},
        {ArchiveFileFlags::SingleUnit, 0x1000000}, {ArchiveFileFlags::SectorCrc, 0x4000000},
    };
    for (const ArchiveEntry& entry : files) {
        std::uint32_t stored =
            encoders::locateArchivedFile(dir.file("all.mpq"), entry.name).mpqFlags;
        for (const auto& bit : bits) {
            // The whole mask is compared, not just tested for a nonzero result: FixKey needs both
            // bits of 0x30000, and the Encrypted bit alone would not do. The three methods sharing
            // 0x200 are told apart only by the read-back below.
            if (hasFlag(*entry.flags, bit.first)) {
                EXPECT_EQ(stored & bit.second, bit.second) << entry.name;
            }
        }
    }

    // The reads go through the shared ArchiveSet instance and not through this object, so it stays
    // in scope until the last entry is read.
    OpenArchives archives({dir.file("all.mpq")});
    ASSERT_TRUE(archives.allOpened());
    for (const ArchiveEntry& entry : files) {
        SCOPED_TRACE(entry.name);
        FileData file = ArchiveSet::instance().readFile(entry.name);
        ASSERT_EQ(file.size, static_cast<std::int32_t>(entry.bytes.size()));
        EXPECT_TRUE(bytesOf(file) == entry.bytes);
    }
}

TEST(ArchiveWriterTest, WaveKeepsItsFirstSectorExactAndItsSamplesClose) {
    TempDir dir;
    // The 44 header bytes and 40000 sample bytes span ten sectors of 4096, the last one partial.
    const std::string wav = sineWave(20000);
    std::vector<ArchiveEntry> files;
    for (ArchiveFileFlags extra : {ArchiveFileFlags::Stored, ArchiveFileFlags::Encrypted,
                                   ArchiveFileFlags::FixKey | ArchiveFileFlags::SectorCrc}) {
        files.emplace_back("sfx\\" + describe(extra) + ".wav", wav, ArchiveFileFlags::Wave | extra);
    }
    encoders::writeArchive(dir.file("sound.mpq"), files);

    OpenArchives archives({dir.file("sound.mpq")});
    for (const ArchiveEntry& entry : files) {
        SCOPED_TRACE(entry.name);
        std::string read = bytesOf(ArchiveSet::instance().readFile(entry.name));
        // The size has to match before the loop below, which indexes both strings by the length of
        // the original.
        ASSERT_EQ(read.size(), wav.size());
        // The first sector holds the WAV header, where a lossy change would alter the format
        // fields and not just the sound.
        EXPECT_EQ(read.substr(0, 4096), wav.substr(0, 4096));
        int worst = 0;
        // Both the header length and 4096 are even, so each step lands on the first byte of a
        // sample. The bound keeps its second byte inside the file.
        for (std::size_t at = 4096; at + 1 < wav.size(); at += 2) {
            worst = std::max(worst, std::abs(sampleAt(read, at) - sampleAt(wav, at)));
        }
        // ADPCM is lossy; a broken decode would be off by thousands.
        EXPECT_LT(worst, 200);
        // Without this check a writer that stored the sound unchanged would pass the closeness
        // test with a difference of 0.
        EXPECT_NE(read, wav) << "the later sectors are expected to be ADPCM-coded";
    }
}

TEST(ArchiveWriterTest, DefaultFlagsApplyToEntriesWithoutTheirOwnAndSameNameReplaces) {
    TempDir dir;
    // The first and third names differ only in letter case and count as one file, so the later
    // bytes, 0x22, win. The middle entry brings its own flags, which take the place of the
    // defaults given last.
    encoders::writeArchive(
        dir.file("a.mpq"),
        {{"levels\\towndata\\town.pal", std::string(768, '\x11')},
         {"gendata\\cutstart.cel", std::vector<std::uint8_t>{1, 2, 3}, ArchiveFileFlags::Imploded},
         {"Levels\\TownData\\Town.pal", std::string(768, '\x22')}},
        ArchiveFileFlags::Bzip2 | ArchiveFileFlags::Encrypted);
    OpenArchives archives({dir.file("a.mpq")});
    EXPECT_EQ(bytesOf(ArchiveSet::instance().readFile("levels\\towndata\\town.pal")),
              std::string(768, '\x22'));
    EXPECT_EQ(bytesOf(ArchiveSet::instance().readFile("gendata\\cutstart.cel")),
              std::string("\x01\x02\x03"));
}

TEST(ArchiveWriterTest, RefusesStorageChoicesStormLibCannotReadBack) {
    TempDir dir;
    const ArchiveFileFlags refused[] = {
        ArchiveFileFlags::Zlib | ArchiveFileFlags::Bzip2,  // the mask of LZMA
        ArchiveFileFlags::Imploded | ArchiveFileFlags::Zlib,
        ArchiveFileFlags::Wave | ArchiveFileFlags::SingleUnit,
        ArchiveFileFlags::SectorCrc,  // StormLib would drop the checksums
        ArchiveFileFlags::Zlib | ArchiveFileFlags::SingleUnit | ArchiveFileFlags::SectorCrc,
    };
    for (ArchiveFileFlags flags : refused) {
        SCOPED_TRACE(describe(flags));
        // Each case gets a new writer, so a refusal cannot depend on what an earlier case left
        // behind. The exception has to come from add itself.
        encoders::ArchiveWriter writer(dir.file("bad.mpq"));
        EXPECT_THROW(writer.add("x", std::string("abc"), flags), std::invalid_argument);
    }
}

TEST(ArchiveWriterTest, UnwritablePathThrowsNamingThePath) {
    TempDir dir;
    try {
        // The temporary folder exists but the folders below it do not, and the writer is expected
        // to fail rather than create them.
        encoders::writeArchive(dir.file("no/such/folder/a.mpq"), {{"x", "y"}});
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no/such/folder/a.mpq"), std::string::npos)
            << e.what();
    }
}

}  // namespace
