// The data kit holds every file the menu screens read: the pictures and sheets each switch
// loads, the interface sounds of the main menu and its music track.
#include <gtest/gtest.h>

#include "audio/SoundTables.h"
#include "common/ArchiveSet.h"
#include "formats/WavHeader.h"
#include "gfx/PcxImage.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitSounds.h"
#include "support/TempDir.h"
#include "ui/MenuScreen.h"
#include "world/assets/UiArtTable.h"

namespace {

// Builds a small data kit of interface pictures, sounds and music in a temporary directory, then
// reads it back through the shared ArchiveSet. The fixture writes and opens a new kit for each
// test, so the tests don't depend on each other's files. Paths, frame counts and ids come from the
// game's own tables, so a table entry without a matching kit file fails here.
class KitMenusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datakit::DataKit kit;
        datakit::addInterfacePictures(kit);
        datakit::addSoundEffects(kit);
        datakit::addMusic(kit);
        ASSERT_TRUE(kit.write(dir_.path()));
        // The archive set is a singleton that outlives a test, so whatever is still open is closed
        // before this kit's archives are opened.
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll({dir_.file("Data/game_data/music.mpq"),
                                                    dir_.file("Data/game_data/data.mpq"),
                                                    dir_.file("zarvdat.mpq")}));
    }
    // Runs before dir_ is destroyed, so the archives are closed while their directory still
    // exists.
    void TearDown() override { ArchiveSet::instance().closeAll(); }

    static bool decodes(int id, PcxImage& pcx) {
        FileData file = ArchiveSet::instance().readFile(uiart::picturePath(id));
        pcx.keyed = uiart::entry(id).keyed;
        // The empty check comes first, so a missing file gives false without reaching the decoder.
        return !file.empty() && pcx.decode(file.data.get(), static_cast<std::size_t>(file.size));
    }

    testsupport::TempDir dir_;
};

TEST_F(KitMenusTest, EveryMenuPictureAndSheetIsThereInWholeFrames) {
    for (int id : kMenuArtworkPictures) {
        PcxImage pcx;
        EXPECT_TRUE(decodes(id, pcx)) << uiart::picturePath(id);
    }
    for (int id : {uiart::kTitle, uiart::kMainMenu, uiart::kCredits, uiart::kHeroSelect}) {
        PcxImage pcx;
        ASSERT_TRUE(decodes(id, pcx));
        EXPECT_EQ(pcx.width, 640) << "a background fills the menu area";
        EXPECT_EQ(pcx.height, 480);
    }
    for (int id : kMenuArtworkSheets) {
        SCOPED_TRACE(uiart::picturePath(id));
        PcxImage pcx;
        ASSERT_TRUE(decodes(id, pcx));
        const int frames = uiart::entry(id).frameCount;
        // Must stop the test here, because a count of zero would make the divisions below
        // undefined.
        ASSERT_GT(frames, 0);
        // Frames are stacked vertically in equal heights: 8 frames in 480 rows give 60 each, while
        // 484 rows would leave 4 over and fail.
        EXPECT_EQ(pcx.height % frames, 0);
        // A height of zero passes the remainder check, so it is rejected here.
        EXPECT_GT(pcx.height / frames, 0);
    }
}

TEST_F(KitMenusTest, MenuSoundsAndTheMenuMusicArePlayableWavs) {
    for (int id : {65, 66}) {
        const std::string path = soundtables::itemSoundPath(id);
        FileData file = ArchiveSet::instance().readFile(path);
        ASSERT_FALSE(file.empty()) << path;
        wav::Header header;
        ASSERT_TRUE(wav::readHeader(file.data.get(), static_cast<std::size_t>(file.size), header));
        EXPECT_EQ(wav::check(header), wav::Verdict::Ok) << path;
    }
    EXPECT_EQ(soundtables::itemSoundPath(65), "sfx\\items\\titlemov.wav");
    EXPECT_EQ(soundtables::itemSoundPath(66), "sfx\\items\\titlslct.wav");

    const std::string track = soundtables::musicTrackFile(5);
    EXPECT_EQ(track, "music\\dintro.wav");
    std::int32_t stream = -1;
    ASSERT_TRUE(ArchiveSet::instance().openStream(track, stream));
    std::uint8_t bytes[wav::kHeaderSize];
    // Only the header is read from the stream, and a short read ends the test before unfilled
    // bytes are parsed.
    ASSERT_EQ(ArchiveSet::instance().readStream(stream, 0, bytes, wav::kHeaderSize),
              static_cast<std::int32_t>(wav::kHeaderSize));
    wav::Header header;
    EXPECT_TRUE(wav::readHeader(bytes, wav::kHeaderSize, header));
    EXPECT_EQ(wav::check(header), wav::Verdict::Ok);
    ArchiveSet::instance().closeStream(stream);
}

}  // namespace
