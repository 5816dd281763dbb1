// The menu picture cache: one load per picture, keyed by the table, sheets measured from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/Image.h"
#include "support/SizedPicture.h"
#include "world/assets/UiArtCache.h"
#include "world/assets/UiArtTable.h"

namespace {

// One request as the maker got it; keyed is the flag that came along with the path.
struct MakerCall {
    std::string path;
    bool keyed;
};

// A cache whose pictures have the given size and no texture, with every request recorded.
struct RecordingCache {
    // The maker below captures this, so a RecordingCache has to stay where it was built: a copy's
    // cache would still record into the first object.
    std::vector<MakerCall> calls;
    // Width and height are read when a picture is made, not when the cache is built, so a test can
    // set them after construction as long as it does so before the first load.
    int width = 640;
    int height = 480;
    UiArtCache cache{[this](const std::string& path, bool keyed) {
        calls.push_back({path, keyed});
        return testsupport::sizedPicture(width, height);
    }};
};

// Three requests for two different ids must give two maker calls: the second title request is
// answered with the pointer of the first, so no caller may treat that picture as its own.
TEST(UiArtCacheTest, EachPictureIsMadeOnceFromItsPathWithItsKeyFlag) {
    RecordingCache art;
    Image* title = art.cache.loadImage(uiart::kTitle);
    Image* again = art.cache.loadImage(uiart::kTitle);
    Image* focus = art.cache.loadImage(uiart::kFocus42);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title, again);
    ASSERT_EQ(art.calls.size(), 2u);
    EXPECT_EQ(art.calls[0].path, "ui_art\\title.pcx");
    EXPECT_FALSE(art.calls[0].keyed);
    EXPECT_EQ(art.calls[1].path, "ui_art\\focus42.pcx");
    EXPECT_TRUE(art.calls[1].keyed);
    EXPECT_NE(focus, title);
}

// The fake picture is given a whole sheet's size, and the frame height must come out as picture
// height divided by the frame count of the table. For the logo that is 3247 / 15 = 216, with 7
// rows left over.
TEST(UiArtCacheTest, SheetsCutThePictureIntoTheTableFrames) {
    struct Case {
        int id;
        int width;
        int height;
        int frameHeight;
        int frames;
        int duration;
    };
    const Case cases[] = {
        {uiart::kLogo, 550, 15 * 216 + 7, 216, 15, 50},  // integer division drops the rest
        {uiart::kSmallLogo, 390, 15 * 52, 52, 15, 50},  {uiart::kFocus42, 42, 8 * 42, 42, 8, 60},
        {uiart::kFocus16, 16, 8 * 16, 16, 8, 60},       {uiart::kKutas, 60, 7 * 30, 30, 7, 1},
        {uiart::kScrollArrow, 25, 4 * 22, 22, 4, 1},
    };
    for (const Case& c : cases) {
        // A fresh cache for each case keeps the count of maker calls at the end about this id
        // alone.
        RecordingCache art;
        art.width = c.width;
        art.height = c.height;
        const UiArtSheet* sheet = art.cache.getSheet(c.id);
        ASSERT_NE(sheet, nullptr) << c.id;
        EXPECT_EQ(sheet->image, art.cache.loadImage(c.id)) << c.id;
        EXPECT_EQ(sheet->width, c.width) << c.id;
        EXPECT_EQ(sheet->frameHeight, c.frameHeight) << c.id;
        EXPECT_EQ(sheet->frameCount, c.frames) << c.id;
        EXPECT_EQ(sheet->frameDuration, c.duration) << c.id;
        EXPECT_EQ(art.cache.getSheet(c.id), sheet) << c.id;
        EXPECT_EQ(art.calls.size(), 1u) << "the sheet and the picture share one load, id " << c.id;
    }
}

// An id with no frames must be turned away before its picture is made, so the call list stays
// empty. Id 72 is the telling one: its row has frame byte 6 but frame count 0, and the count
// decides.
TEST(UiArtCacheTest, PicturesWithoutFramesAndUnknownIdsHaveNoSheetAndLoadNothing) {
    RecordingCache art;
    for (int id :
         {uiart::kTitle, uiart::kMainMenu, uiart::kCredits, 72, -1, uiart::kPictureCount}) {
        EXPECT_EQ(art.cache.getSheet(id), nullptr) << id;
    }
    EXPECT_EQ(art.cache.loadImage(-1), nullptr);
    EXPECT_EQ(art.cache.loadImage(uiart::kPictureCount), nullptr);
    EXPECT_TRUE(art.calls.empty());
}

TEST(UiArtTableTest, TableRowsAtTheEdgesOfItsRuns) {
    struct Row {
        int id;
        const char* name;
        int frames;
        int frameByte;
        bool keyed;
    };
    const Row rows[] = {
        {0, "badconn.pcx", 0, 0, false},    {3, "vxbuttns.pcx", 20, 0, true},
        {11, "button.pcx", 0, 0, false},    {21, "disclaim.pcx", 0, 0, false},
        {22, "epopup.pcx", 0, 0, true},     {26, "font16.bin", 0, 0, true},
        {37, "font42y.pcx", 258, 0, true},  {39, "heronum.pcx", 0, 0, true},
        {40, "heroport.pcx", 12, 0, false}, {41, "kutas.pcx", 7, 1, false},
        {44, "list_gry.pcx", 0, 0, false},  {48, "lrpopup.pcx", 0, 0, true},
        {49, "mainmenu.pcx", 0, 0, false},  {52, "prog_bg.pcx", 0, 0, true},
        {59, "radio4.pcx", 0, 0, true},     {60, "redlag.pcx", 0, 0, false},
        {63, "sb_thumb.pcx", 0, 0, false},  {72, "special.pcx", 0, 6, true},
        {74, "spwnport.pcx", 0, 0, false},  {80, "xsmlogo.pcx", 12, 60, true},
        {82, "sideext1.pcx", 0, 0, false},
    };
    // The id is streamed into each message because the rows share the same lines, and a failure
    // would otherwise not tell which row broke.
    for (const Row& r : rows) {
        const uiart::UiArtEntry& e = uiart::entry(r.id);
        EXPECT_STREQ(e.name, r.name) << r.id;
        EXPECT_EQ(e.frameCount, r.frames) << r.id;
        EXPECT_EQ(e.frameByte, r.frameByte) << r.id;
        EXPECT_EQ(e.keyed, r.keyed) << r.id;
    }
    EXPECT_EQ(uiart::picturePath(uiart::kSmallLogo), "ui_art\\smlogo.pcx");
}

}  // namespace
