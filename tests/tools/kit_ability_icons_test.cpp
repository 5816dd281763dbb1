// The data kit's skill and spell icons as the panels cut them out of the atlases and tint them:
// each spell its element's colour, each skill its kind's, the two shapes apart, every icon the
// game names unlike every other, the initials readable on their ground, and the files in the
// sizes and frame counts their loaders read.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/ArchiveSet.h"
#include "gfx/IcelData.h"
#include "gfx/PngPicture.h"
#include "hero/TimedEffects.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitAbilityIcons.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitPictures.h"
#include "mkdata/TextContrast.h"
#include "panels/AbilityPopupPanel.h"
#include "panels/SpellBookPanel.h"
#include "panels/WaypointPanel.h"
#include "support/TempDir.h"
#include "ui/Panel.h"
#include "ui/PanelDrawing.h"
#include "world/assets/InterfacePictureTable.h"

namespace {

using KitRgba = datakit::Rgba;
using datakit::SkillKind;
using datakit::SpellElement;
using Rgb3 = std::array<std::uint8_t, 3>;

// An index into the town palette, not a colour value. tinted() looks it up and multiplies the
// icon's texels by the entry it finds.
constexpr int kWhite = 241;
// The other palette entry the spells use. An icon tinted with it has to be stored in a colour that
// gives the element's own colour only after the multiplication.
constexpr int kBloodTint = 138;

// The spells by id with the icon and tint columns of the spell table and the element their
// damage line (or, without one, what they do) names.
struct SpellRow {
    int id;
    const char* name;
    // Cell number in the atlas, the same number paneldrawing::iconRect() takes. Both atlas sizes
    // use it.
    int icon;
    // Town palette entry the icon is multiplied by when it is shown.
    int tint;
    SpellElement element;
};
// The colour, difference and readability tests all walk this table, so a spell added to the game
// is covered by them once it has a row here. The element is the expected value that the drawn
// ground is compared with.
const SpellRow kSpells[] = {
    {0, "FROST SHARD", 70, kWhite, SpellElement::Cold},
    {1, "FIRE BOLT", 0, kWhite, SpellElement::Fire},
    {2, "CHARGED BOLT", 42, kWhite, SpellElement::Lightning},
    {3, "HEALING", 1, kWhite, SpellElement::Healing},
    {4, "HEAL OTHER", 9, kWhite, SpellElement::Healing},
    {5, "HOLY BOLT", 45, kWhite, SpellElement::Arcane},
    {6, "INFERNO", 14, kWhite, SpellElement::Fire},
    {7, "WARP", 46, kWhite, SpellElement::Arcane},
    {8, "FIREWALL", 5, kWhite, SpellElement::Fire},
    {9, "TELEKINESIS", 43, kWhite, SpellElement::Arcane},
    {10, "LIGHTNING", 2, kWhite, SpellElement::Lightning},
    {11, "TOWN PORTAL", 6, kWhite, SpellElement::Arcane},
    {12, "FLASH", 3, kWhite, SpellElement::Arcane},
    {13, "CIRCLE OF ICE", 73, kWhite, SpellElement::Cold},
    {14, "PHASING", 27, kWhite, SpellElement::Arcane},
    {15, "LIGHTNING WALL", 49, kWhite, SpellElement::Lightning},
    {16, "STONE CURSE", 7, kWhite, SpellElement::Arcane},
    {17, "FIREBALL", 11, kWhite, SpellElement::Fire},
    {18, "FLAME WAVE", 13, kWhite, SpellElement::Fire},
    {19, "CHAIN LIGHTNING", 15, kWhite, SpellElement::Lightning},
    {20, "ICE BLAST", 74, kWhite, SpellElement::Cold},
    {22, "MIND MACE", 56, kWhite, SpellElement::Arcane},
    {23, "ELEMENTAL", 41, kWhite, SpellElement::Fire},
    {24, "GOLEM", 20, kWhite, SpellElement::Arcane},
    {25, "FROZEN ORB", 76, kWhite, SpellElement::Cold},
    {26, "METEOR CLUSTER", 55, kWhite, SpellElement::Fire},
    {27, "GUARDIAN", 17, kWhite, SpellElement::Fire},
    {28, "NOVA", 10, kWhite, SpellElement::Lightning},
    {29, "SENTINEL", 16, kWhite, SpellElement::Cold},
    {30, "TELEPORT", 23, kWhite, SpellElement::Arcane},
    {31, "APOCALYPSE", 24, kWhite, SpellElement::Fire},
    {33, "VIVAVADU", 77, kWhite, SpellElement::Cold},
    {34, "IMMOLATION", 50, kWhite, SpellElement::Fire},
    {35, "DARK PACT", 37, kBloodTint, SpellElement::Blood},
    {37, "INSANITY", 30, kBloodTint, SpellElement::Blood},
    {39, "BONE SPIRIT", 29, kBloodTint, SpellElement::Blood},
    {40, "BLOOD STAR", 39, kBloodTint, SpellElement::Blood},
    {41, "SACRIFICE", 33, kBloodTint, SpellElement::Blood},
    {42, "IDENTIFY", 4, kWhite, SpellElement::Arcane},
    {43, "INFRAVISION", 8, kWhite, SpellElement::Arcane},
    {44, "RESSURECT", 44, kWhite, SpellElement::Healing},
};

// The skills by id with their icon and the kind their flags give (0x2000 a combat ability,
// 0x4000 a timed benefit, neither a utility skill); all are tinted with entry 241. INNER FIRE
// shares ELEMENTAL's icon and shows it.
struct SkillRow {
    int id;
    const char* name;
    int icon;
    SkillKind kind;
};
// Both CLEAVE rows name icon 61 and the same kind, so they agree on the ground colour they expect,
// and the difference test's set folds them into one entry.
const SkillRow kSkills[] = {
    {0, "ITEM REPAIR", 25, SkillKind::Utility},
    {1, "CLEAVE", 61, SkillKind::Combat},
    {2, "VALIANT STRIKE", 59, SkillKind::Combat},
    {3, "SHIELD WALL", 48, SkillKind::TimedBenefit},
    {4, "CHARGE", 69, SkillKind::Combat},
    {5, "TRAP DISARM", 40, SkillKind::Utility},
    {6, "MULTIPLE SHOT", 67, SkillKind::Combat},
    {7, "PIERCING SHOTS", 66, SkillKind::TimedBenefit},
    {8, "GUIDED ARROW", 58, SkillKind::Combat},
    {9, "SIGHTLESS EYE", 65, SkillKind::Combat},
    {10, "STAFF RECHARGE", 28, SkillKind::Utility},
    {11, "ELEMENTAL DRAIN", 63, SkillKind::TimedBenefit},
    {12, "MANA SHIELD", 12, SkillKind::TimedBenefit},
    {13, "ETHERALIZE", 19, SkillKind::TimedBenefit},
    {14, "TEMPORAL SLOWDOWN", 64, SkillKind::TimedBenefit},
    {15, "RAGE", 47, SkillKind::TimedBenefit},
    {16, "CLEAVE", 61, SkillKind::Combat},
    {17, "FRENZY", 62, SkillKind::Combat},
    {19, "MORTAL STRIKE", 60, SkillKind::Combat},
    {30, "ATTACK", 57, SkillKind::Combat},
};
constexpr int kNoSpellIcon = 26;  // the "EMPTY" rows and the placeholder skills

// Steps to the four neighbours that share an edge with a pixel. Diagonal neighbours are left out
// when a mark's outline is measured.
constexpr std::pair<int, int> kSides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// A colour as the panel shows it: the icon's texel times the town palette entry it is tinted
// with.
Rgb3 tinted(const KitRgba& texel, int tint) {
    // A negative tint means the texel is shown as it is. The tests also pass -1 to turn a
    // four-channel expected colour into the three channels they compare.
    if (tint < 0) return {texel[0], texel[1], texel[2]};
    const std::array<std::uint8_t, 3> t = datakit::townPaletteColour(tint);
    // Each channel is multiplied as an int and divided by 255, dropping the fraction: a texel of
    // 200 under a tint of 128 gives 25600 / 255 = 100. A tint channel of 255 leaves the texel
    // unchanged. Alpha takes no part.
    Rgb3 out{};
    for (int k = 0; k < 3; ++k)
        out[std::size_t(k)] = std::uint8_t(texel[std::size_t(k)] * t[std::size_t(k)] / 255);
    return out;
}

// Drawing and writing the kit happens once for the suite, while the archives are opened afresh for
// each test. The tests look at the atlases in memory, which also say which piece owns each pixel;
// the first test ties those pixels to the written files.
class KitAbilityIconsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir();
        datakit::DataKit kit;
        datakit::addInterfacePictures(kit);
        // A failure here returns at once and leaves both atlases empty, so the drawing below
        // depends on this step.
        ASSERT_TRUE(kit.write(dir_->path()));
        for (bool large : {true, false}) atlas(large) = datakit::abilityIconAtlas(large);
    }
    static void TearDownTestSuite() {
        // Runs after the last test's TearDown has closed the archives, so the directory is
        // released when the set no longer has its files open.
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        // The archive set is one instance shared by the whole process. Closing first keeps
        // archives opened by another test from answering this one's reads.
        ArchiveSet::instance().closeAll();
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test reads from a
        // set that failed to open.
        ASSERT_TRUE(ArchiveSet::instance().openAll(
            {dir_->file("Data/game_data/data.mpq"), dir_->file("zarvdat.mpq")}));
    }
    void TearDown() override { ArchiveSet::instance().closeAll(); }

    // One slot for each size, large in slot 1. The reference lets SetUpTestSuite fill the slot
    // that the helpers below read from later.
    static datakit::AtlasPixels& atlas(bool large) {
        static datakit::AtlasPixels atlases[2];
        return atlases[large ? 1 : 0];
    }
    // Pixels lie row by row, four bytes each: in an atlas 256 wide, the point (3, 2) starts at
    // byte (2 * 256 + 3) * 4 = 2060. The point is not checked, so callers must stay within the
    // atlas.
    static KitRgba texel(bool large, int x, int y) {
        const datakit::AtlasPixels& a = atlas(large);
        const std::uint8_t* p =
            &a.rgba[(std::size_t(y) * std::size_t(a.width) + std::size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Owners hold one entry a pixel, so the index is not multiplied by four as in texel(). An
    // icon's own pixels carry its number, and its mark's carry kMarkPiece plus that number.
    static std::int16_t owner(bool large, int x, int y) {
        const datakit::AtlasPixels& a = atlas(large);
        return a.owners[std::size_t(y) * std::size_t(a.width) + std::size_t(x)];
    }
    // Widens the icon's rectangle by one pixel on every side to take in the border around it: a 56
    // by 56 icon at (1, 1) gives a 58 by 58 cell at (0, 0).
    static Rect wholeCell(bool large, int icon) {
        const Rect r = paneldrawing::iconRect(large, icon);
        return {r.x - 1, r.y - 1, r.width + 2, r.height + 2};
    }
    // The icon's own colour that covers most of it, apart from its mark.
    static KitRgba groundOf(bool large, int icon) {
        // Counts the colours of the pixels owned by the icon itself. The mark has another owner
        // number, so a large mark can't be taken for the ground.
        const Rect r = paneldrawing::iconRect(large, icon);
        std::map<KitRgba, int> counts;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                if (owner(large, x, y) == icon) ++counts[texel(large, x, y)];
        KitRgba best{};
        int most = 0;
        // Only a strictly higher count replaces the best, so of two equally common colours the one
        // that sorts first wins. If the icon owns no pixel, the result stays all zero.
        for (const auto& [colour, n] : counts)
            if (n > most) most = n, best = colour;
        return best;
    }
    // Whether a spell's or skill's icon reads as the one or the other: the corner of a disc
    // is clear, a plate's is not.
    static bool isRound(bool large, int icon) {
        // One probe decides, two pixels in from the top left corner. A change to the disc's size
        // or the plate's corners has to keep that pixel clear on the one and drawn on the other.
        const Rect r = paneldrawing::iconRect(large, icon);
        return texel(large, r.x + 2, r.y + 2)[3] == 0;
    }
    // Flattens the cell, border and alpha included, into bytes that can serve as a map key. Two
    // cells of one size are equal here only if every pixel matches.
    static std::vector<std::uint8_t> cellPixels(bool large, int icon) {
        const Rect r = wholeCell(large, icon);
        std::vector<std::uint8_t> out;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) {
                const KitRgba t = texel(large, x, y);
                out.insert(out.end(), t.begin(), t.end());
            }
        return out;
    }

    static testsupport::TempDir* dir_;
};

testsupport::TempDir* KitAbilityIconsTest::dir_ = nullptr;

TEST_F(KitAbilityIconsTest, AtlasFilesHoldEveryIconCellTheGameNamesAndSpellSheetsTheirFrames) {
    for (bool large : {true, false}) {
        SCOPED_TRACE(large ? "large" : "small");
        // Reads the atlas back through the archives and the same picture names the panels use, so
        // a wrong name or packing fails here as well as a wrong drawing.
        FileData file = ArchiveSet::instance().readFile(interfacepictures::pictureFile(
            large ? Panel::kLargeIconsPicture : Panel::kSmallIconsPicture));
        PngPicture png;
        ASSERT_TRUE(PngPicture::decode(file.data.get(), file.size, png));
        // A power of two shares no bit with the number below it: 512 & 511 is 0, while 500 & 499
        // is 496.
        EXPECT_EQ(png.width & (png.width - 1), 0);
        EXPECT_EQ(png.height & (png.height - 1), 0);
        ASSERT_EQ(png.width, atlas(large).width);
        ASSERT_EQ(png.height, atlas(large).height);
        EXPECT_EQ(png.page, atlas(large).rgba) << "the file holds the drawn atlas";
        // The frames, highlights and selection marks are the highest icons the panels name.
        const Rect last = wholeCell(large, datakit::kAbilityIconCount - 1);
        EXPECT_LE(last.x + last.width, png.width);
        EXPECT_LE(last.y + last.height, png.height);
    }
    struct Sheet {
        int picture, width, height;
    };
    // Each entry is a picture number followed by the width and height expected of one frame.
    for (const Sheet& s : {Sheet{6, 56, 56}, Sheet{18, 37, 38}}) {
        IcelData sheet;
        ASSERT_TRUE(
            sheet.load(ArchiveSet::instance().readFile(interfacepictures::pictureFile(s.picture))));
        EXPECT_EQ(sheet.frameCount(), datakit::kSpellIconSheetFrames) << s.picture;
        EXPECT_EQ(sheet.frameWidth(), s.width) << s.picture;
        EXPECT_EQ(sheet.frameHeight(), s.height) << s.picture;
    }
}

TEST_F(KitAbilityIconsTest, SpellsShowTheirElementsColourAndSkillsTheirKindsOnAPlateOfTheirOwn) {
    for (bool large : {true, false}) {
        SCOPED_TRACE(large ? "large" : "small");
        for (const SpellRow& s : kSpells) {
            SCOPED_TRACE(s.name);
            const Rgb3 want = tinted(datakit::elementColour(s.element), -1);
            // The match is exact, so an icon's stored ground must reach the element's colour after
            // the division in tinted() has dropped its fraction.
            EXPECT_EQ(tinted(groundOf(large, s.icon), s.tint), want);
            EXPECT_TRUE(isRound(large, s.icon));
        }
        for (const SkillRow& s : kSkills) {
            SCOPED_TRACE(s.name);
            const Rgb3 want = tinted(datakit::skillKindColour(s.kind), -1);
            EXPECT_EQ(tinted(groundOf(large, s.icon), kWhite), want);
            EXPECT_FALSE(isRound(large, s.icon));
        }
    }
    // The elements and kinds are told apart by colour alone.
    std::set<KitRgba> colours;
    for (SpellElement e : {SpellElement::Fire, SpellElement::Lightning, SpellElement::Cold,
                           SpellElement::Arcane, SpellElement::Healing, SpellElement::Blood})
        colours.insert(datakit::elementColour(e));
    for (SkillKind k : {SkillKind::Combat, SkillKind::TimedBenefit, SkillKind::Utility})
        colours.insert(datakit::skillKindColour(k));
    // Six elements and three kinds. The set drops repeats, so two sharing a colour would leave
    // eight.
    EXPECT_EQ(colours.size(), 9u);
}

TEST_F(KitAbilityIconsTest, EveryIconTheGameNamesDiffersFromEveryOther) {
    // A set, because spells, skills and effects may name the same icon, and an icon listed twice
    // would otherwise be reported as looking like itself.
    std::set<int> named{kNoSpellIcon, SpellBookPanel::kSelectionIcon, WaypointPanel::kWaypointIcon};
    for (const SpellRow& s : kSpells) named.insert(s.icon);
    for (const SkillRow& s : kSkills) named.insert(s.icon);
    for (int id = 0; id < TimedEffects::kEffectCount; ++id) {
        const EffectDisplayRow* row = timedEffectInfo(id);
        // An effect may have no row, or a row without an icon; both are passed over.
        if (row && row->hasAbilityIcon()) named.insert(row->icon);
    }
    for (int kind = 0; kind <= 5; ++kind) named.insert(paneldrawing::frameIcon(kind));
    for (int icon : AbilityPopupPanel::kHighlightIcons) named.insert(icon);
    for (bool large : {true, false}) {
        SCOPED_TRACE(large ? "large" : "small");
        std::map<std::vector<std::uint8_t>, int> seen;
        for (int icon : named) {
            // Stops before cellPixels() is asked for a cell beyond the icons the kit draws.
            ASSERT_LT(icon, datakit::kAbilityIconCount);
            // When the same pixels are already in the map, nothing is inserted: fresh is false and
            // at points to the earlier icon, which the message names. The pixels are compared
            // untinted, so a difference in tint alone does not count.
            const auto [at, fresh] = seen.emplace(cellPixels(large, icon), icon);
            EXPECT_TRUE(fresh) << "icon " << icon << " looks like icon " << at->second;
        }
    }
}

TEST_F(KitAbilityIconsTest, MarksReadOnTheirGroundAsThePanelsTintThem) {
    struct Marked {
        int icon, tint;
    };
    // A list rather than a set of icons: one icon can be shown under a spell's tint and again
    // untinted for an effect, and its mark must read both ways.
    std::vector<Marked> marked{{kNoSpellIcon, kWhite}};
    for (const SpellRow& s : kSpells) marked.push_back({s.icon, s.tint});
    for (const SkillRow& s : kSkills) marked.push_back({s.icon, kWhite});
    for (int id = 0; id < TimedEffects::kEffectCount; ++id) {
        const EffectDisplayRow* row = timedEffectInfo(id);
        if (row && row->hasAbilityIcon()) marked.push_back({row->icon, -1});  // drawn untinted
    }
    for (bool large : {true, false}) {
        SCOPED_TRACE(large ? "large" : "small");
        for (const Marked& m : marked) {
            SCOPED_TRACE(m.icon);
            const Rect r = wholeCell(large, m.icon);
            const std::int16_t mark = std::int16_t(datakit::kMarkPiece + m.icon);
            int inked = 0;
            // Holds the lowest contrast found. With no mark pixels it would keep this starting
            // value and pass, which is why the number of inked pixels is checked too.
            double worst = 21;
            for (int y = r.y; y < r.y + r.height; ++y) {
                for (int x = r.x; x < r.x + r.width; ++x) {
                    if (owner(large, x, y) != mark) continue;
                    ++inked;
                    const Rgb3 ink = tinted(texel(large, x, y), m.tint);
                    for (const auto& [dx, dy] : kSides) {
                        // A neighbour within the mark is no edge to read against. Only the mark's
                        // outline is measured; a pixel surrounded by its own mark adds to the
                        // count alone.
                        if (owner(large, x + dx, y + dy) == mark) continue;
                        const KitRgba beside = texel(large, x + dx, y + dy);
                        // The ground must be opaque beside the mark: through a clear pixel the
                        // panel's background would show, and the contrast measured here would say
                        // nothing about it.
                        ASSERT_EQ(beside[3], 255)
                            << "the mark runs off its ground at " << x << ", " << y;
                        // Ink and ground take the same tint, as the panel multiplies the whole
                        // icon. A tint can bring the two closer, so the untinted contrast would
                        // not do.
                        worst =
                            std::min(worst, datakit::contrastRatio(ink, tinted(beside, m.tint)));
                    }
                }
            }
            EXPECT_GE(inked, large ? 60 : 25) << "a mark to read";
            EXPECT_GE(worst, datakit::kReadableContrast);
        }
    }
}

TEST_F(KitAbilityIconsTest, FramesSurroundTheIconAndHighlightsLetItShowThrough) {
    for (bool large : {true, false}) {
        SCOPED_TRACE(large ? "large" : "small");
        for (int kind = 0; kind <= 5; ++kind) {
            // The frame is checked over the whole cell, with the one-pixel border, and not a
            // single pixel of it may be translucent.
            const Rect r = wholeCell(large, paneldrawing::frameIcon(kind));
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x)
                    ASSERT_EQ(texel(large, x, y)[3], 255) << "frame kind " << kind;
        }
        for (int icon : AbilityPopupPanel::kHighlightIcons) {
            const Rect r = wholeCell(large, icon);
            int clear = 0;
            // Counts fully clear pixels; a translucent one does not count as letting the icon
            // through.
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x) clear += texel(large, x, y)[3] == 0;
            // The product is taken before the division, so little is lost to rounding: a cell of
            // 58 by 58 has 3364 pixels, 6728 / 3 gives 2242, and at least 2243 must be clear.
            EXPECT_GT(clear, r.width * r.height * 2 / 3) << "highlight " << icon;
            // The cell's outermost corner must be drawn, so the ring has to reach the border and
            // not just the icon's own rectangle.
            EXPECT_EQ(texel(large, r.x, r.y)[3], 255) << "highlight " << icon << "'s ring";
        }
    }
}

}  // namespace
