// The drawing vocabulary: colour-mix ids, named and text colours, GL error texts, markup runs.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "common/Errors.h"
#include "gfx/ColorMixTable.h"
#include "gfx/GlErrors.h"
#include "gfx/MarkupText.h"
#include "gfx/NamedColors.h"

namespace {

// Picks rows from across the table, among them both ends and the ids that have names of their own
// in the code. Id 159 has the same file as kColorMixDefault, so a file name does not identify an
// id.
TEST(ColorMixTableTest, RowsByIdFromZeroTo240) {
    EXPECT_EQ(kColorMixCount, 241);
    const struct {
        int id;
        const char* name;
    } rows[] = {
        {0, "monsters\\acid\\acidb.trn"},
        {2, "monsters\\acid\\acidr.trn"},
        {84, "monsters\\thin\\thinv3.trn"},
        {kColorMixDefault, "monsters\\monsters\\default.trn"},
        {121, "monsters\\monsters\\gsda.trn"},
        {126, "monsters\\monsters\\pmr.trn"},
        {kColorMixInfravision, "plrgfx\\infra.trn"},
        {kColorMixStone, "plrgfx\\stone.trn"},
        {159, "monsters\\monsters\\default.trn"},
        {200, "items\\itemtrn\\gem_emerald.trn"},
        {240, "items\\itemtrn\\uni_caduceus.trn"},
    };
    for (const auto& row : rows) {
        // A missing name stops the test here, with the id in the message, before the text is
        // compared.
        ASSERT_NE(colorMixFileName(row.id), nullptr) << row.id;
        EXPECT_STREQ(colorMixFileName(row.id), row.name) << row.id;
    }
    for (int id = 0; id < kColorMixCount; ++id) {
        // A std::string cannot be made from a null pointer, so this loop depends on every id below
        // kColorMixCount having a name.
        const std::string name = colorMixFileName(id);
        // The extension is four characters long, so the last four are cut off and compared:
        // "acidb.trn" gives ".trn".
        EXPECT_EQ(name.substr(name.size() - 4), ".trn") << id;
    }
    // The ids just outside either end give null and not an empty name. Callers must check for null
    // before they use the result as a file name.
    EXPECT_EQ(colorMixFileName(-1), nullptr);
    EXPECT_EQ(colorMixFileName(241), nullptr);
}

// Every colour-mix id names its TRN file.
TEST(ColorMixTableTest, EveryIdNamesItsFile) {
    // clang-format off
    const char* const files[] = {
        "monsters\\acid\\acidb.trn", "monsters\\acid\\acidblk.trn", "monsters\\acid\\acidr.trn",
        "monsters\\bat\\grey.trn", "monsters\\bat\\orange.trn", "monsters\\bat\\red.trn",
        "monsters\\black\\blkkntbe.trn", "monsters\\black\\blkkntbt.trn",
        "monsters\\black\\blkkntrk.trn", "monsters\\black\\blkkntrt.trn",
        "monsters\\falspear\\blue.trn", "monsters\\falspear\\dark.trn",
        "monsters\\falspear\\fallent.trn", "monsters\\falspear\\orange.trn",
        "monsters\\falspear\\salam.trn", "monsters\\falspear\\yellow.trn",
        "monsters\\falsword\\blue.trn", "monsters\\falsword\\dark.trn",
        "monsters\\falsword\\fallent.trn", "monsters\\falsword\\orange.trn",
        "monsters\\falsword\\salam.trn", "monsters\\falsword\\yellow.trn",
        "monsters\\fat\\blue.trn", "monsters\\fat\\fat.trn", "monsters\\fat\\fatb.trn",
        "monsters\\fat\\fatf.trn", "monsters\\gargoyle\\gare.trn", "monsters\\gargoyle\\gargb.trn",
        "monsters\\gargoyle\\gargbr.trn", "monsters\\gargoyle\\gargr.trn",
        "monsters\\gargoyle\\gargy.trn", "monsters\\goatbow\\beige.trn",
        "monsters\\goatbow\\gray.trn", "monsters\\goatbow\\red.trn",
        "monsters\\goatmace\\beige.trn", "monsters\\goatmace\\gray.trn",
        "monsters\\goatmace\\red.trn", "monsters\\mage\\cnselbk.trn", "monsters\\mage\\cnselg.trn",
        "monsters\\mage\\cnselgd.trn", "monsters\\magma\\blue.trn", "monsters\\magma\\wierd.trn",
        "monsters\\magma\\yellow.trn", "monsters\\mega\\balr.trn", "monsters\\mega\\guard.trn",
        "monsters\\mega\\vtexl.trn", "monsters\\rhino\\blue.trn", "monsters\\rhino\\orange.trn",
        "monsters\\rhino\\red.trn", "monsters\\rhino\\rhinob.trn", "monsters\\scav\\scavbe.trn",
        "monsters\\scav\\scavbr.trn", "monsters\\scav\\scavw.trn", "monsters\\scav\\scavy.trn",
        "monsters\\skelaxe\\black.trn", "monsters\\skelaxe\\blue.trn",
        "monsters\\skelaxe\\red.trn", "monsters\\skelaxe\\skelt.trn",
        "monsters\\skelaxe\\white.trn", "monsters\\skelbow\\black.trn",
        "monsters\\skelbow\\blue.trn", "monsters\\skelbow\\red.trn",
        "monsters\\skelbow\\skelt.trn", "monsters\\skelbow\\white.trn",
        "monsters\\skelsd\\black.trn", "monsters\\skelsd\\blue.trn", "monsters\\skelsd\\red.trn",
        "monsters\\skelsd\\skelt.trn", "monsters\\skelsd\\white.trn", "monsters\\snake\\snakb.trn",
        "monsters\\snake\\snakbl.trn", "monsters\\snake\\snakg.trn", "monsters\\snake\\snakr.trn",
        "monsters\\snake\\snaky.trn", "monsters\\sneak\\sneakv1.trn",
        "monsters\\sneak\\sneakv2.trn", "monsters\\sneak\\sneakv3.trn",
        "monsters\\succ\\blkjd.trn", "monsters\\succ\\redv.trn", "monsters\\succ\\succb.trn",
        "monsters\\succ\\succbw.trn", "monsters\\succ\\succrw.trn", "monsters\\thin\\thinv1.trn",
        "monsters\\thin\\thinv2.trn", "monsters\\thin\\thinv3.trn",
        "monsters\\zombie\\bluered.trn", "monsters\\zombie\\grey.trn",
        "monsters\\zombie\\yellow.trn", "monsters\\monsters\\balr.trn",
        "monsters\\monsters\\bashtb.trn", "monsters\\monsters\\bfds.trn",
        "monsters\\monsters\\bftp.trn", "monsters\\monsters\\bgbl.trn",
        "monsters\\monsters\\bhbs.trn", "monsters\\monsters\\bhka.trn",
        "monsters\\monsters\\bhsm.trn", "monsters\\monsters\\blf.trn",
        "monsters\\monsters\\blkjd.trn", "monsters\\monsters\\blodgol.trn",
        "monsters\\monsters\\bng.trn", "monsters\\monsters\\br.trn",
        "monsters\\monsters\\bsdb.trn", "monsters\\monsters\\bsm.trn",
        "monsters\\monsters\\bsts.trn", "monsters\\monsters\\cnselbk.trn",
        "monsters\\monsters\\cnselg.trn", "monsters\\monsters\\cnselgd.trn",
        "monsters\\monsters\\db.trn", "monsters\\monsters\\de.trn",
        "monsters\\monsters\\default.trn", "monsters\\monsters\\demsklb.trn",
        "monsters\\monsters\\demsklw.trn", "monsters\\monsters\\demskly.trn",
        "monsters\\monsters\\dsfm.trn", "monsters\\monsters\\eth.trn",
        "monsters\\monsters\\fmanb.trn", "monsters\\monsters\\fmanr.trn",
        "monsters\\monsters\\fmany.trn", "monsters\\monsters\\general.trn",
        "monsters\\monsters\\genrl.trn", "monsters\\monsters\\genrlll.trn",
        "monsters\\monsters\\gsda.trn", "monsters\\monsters\\gtq.trn",
        "monsters\\monsters\\guard.trn", "monsters\\monsters\\mtd.trn",
        "monsters\\monsters\\nwtc.trn", "monsters\\monsters\\pmr.trn",
        "monsters\\monsters\\ptu.trn", "monsters\\monsters\\rcrn.trn",
        "monsters\\monsters\\redv.trn", "monsters\\monsters\\shbt.trn",
        "monsters\\monsters\\shcr.trn", "monsters\\monsters\\shdr.trn",
        "monsters\\monsters\\skfr.trn", "monsters\\monsters\\succb.trn",
        "monsters\\monsters\\succbw.trn", "monsters\\monsters\\succrw.trn",
        "monsters\\monsters\\tspo.trn", "monsters\\monsters\\unravb.trn",
        "monsters\\monsters\\unravbk.trn", "monsters\\monsters\\unravr.trn",
        "monsters\\monsters\\vtexl.trn", "monsters\\monsters\\wftd.trn",
        "monsters\\monsters\\wrra.trn", "plrgfx\\infra.trn", "plrgfx\\stone.trn",
        "monsters\\monsters\\grimspike.trn", "monsters\\monsters\\fhero.trn",
        "monsters\\monsters\\dmlock.trn", "monsters\\monsters\\astr.trn", "ctrlpan\\spellb.trn",
        "ctrlpan\\spellg.trn", "ctrlpan\\spello.trn", "ctrlpan\\spellr.trn",
        "monsters\\monsters\\smith1.trn", "monsters\\monsters\\blkkntdk.trn",
        "monsters\\monsters\\cnselb.trn", "monsters\\monsters\\venom.trn",
        "monsters\\monsters\\succt.trn", "monsters\\monsters\\default.trn",
        "objects\\objtrn\\sklksarc.trn", "plrgfx\\barbl.trn", "plrgfx\\barbm.trn",
        "plrgfx\\barbh.trn", "plrgfx\\inqlmh.trn", "plrgfx\\asslm.trn", "plrgfx\\assh.trn",
        "plrgfx\\wt.trn", "ctrlpan\\spelld.trn", "missiles\\ice.trn", "missiles\\icew.trn",
        "monsters\\monsters\\inarius.trn", "monsters\\monsters\\izual.trn",
        "monsters\\monsters\\maiden.trn", "monsters\\monsters\\speaker.trn",
        "monsters\\monsters\\moon.trn", "monsters\\monsters\\trader.trn",
        "monsters\\monsters\\greyscull.trn", "monsters\\monsters\\trangoul.trn",
        "monsters\\monsters\\gskull.trn", "monsters\\monsters\\mictlan.trn",
        "monsters\\monsters\\highlord.trn", "monsters\\monsters\\doomlord.trn",
        "monsters\\monsters\\benedict.trn", "monsters\\monsters\\sirgorash.trn",
        "monsters\\monsters\\uberd.trn", "items\\itemtrn\\01.trn", "items\\itemtrn\\2.trn",
        "items\\itemtrn\\3.trn", "items\\itemtrn\\4.trn", "items\\itemtrn\\5.trn",
        "items\\itemtrn\\6.trn", "items\\itemtrn\\A.trn", "items\\itemtrn\\B.trn",
        "items\\itemtrn\\C.trn", "items\\itemtrn\\D.trn", "items\\itemtrn\\E.trn",
        "items\\itemtrn\\F.trn", "items\\itemtrn\\gem_amethyst.trn",
        "items\\itemtrn\\gem_diamond.trn", "items\\itemtrn\\gem_emerald.trn",
        "items\\itemtrn\\gem_ruby.trn", "items\\itemtrn\\gem_shaphire.trn",
        "items\\itemtrn\\gem_topaz.trn", "items\\itemtrn\\set_angelic.trn",
        "items\\itemtrn\\set_arcanna.trn", "items\\itemtrn\\set_arctic.trn",
        "items\\itemtrn\\set_berserker.trn", "items\\itemtrn\\set_cathan.trn",
        "items\\itemtrn\\set_civerb.trn", "items\\itemtrn\\set_cleglaw.trn",
        "items\\itemtrn\\set_death.trn", "items\\itemtrn\\set_hsarus.trn",
        "items\\itemtrn\\set_infernal.trn", "items\\itemtrn\\set_iratha.trn",
        "items\\itemtrn\\set_isenhart.trn", "items\\itemtrn\\set_milabrega.trn",
        "items\\itemtrn\\set_sigon.trn", "items\\itemtrn\\set_tancred.trn",
        "items\\itemtrn\\set_talrasha.trn", "items\\itemtrn\\set_talrashaw.trn",
        "items\\itemtrn\\set_najs.trn", "items\\itemtrn\\set_mavina.trn",
        "items\\itemtrn\\set_vadudire.trn", "items\\itemtrn\\set_ik.trn",
        "items\\itemtrn\\set_bk1.trn", "items\\itemtrn\\set_harridan.trn",
        "items\\itemtrn\\set_thunderlord.trn", "items\\itemtrn\\set_greyscull.trn",
        "items\\itemtrn\\set_trangoul.trn", "items\\itemtrn\\set_aldur.trn",
        "items\\itemtrn\\set_abyss.trn", "items\\itemtrn\\uni_dragshield.trn",
        "items\\itemtrn\\uni_holydef.trn", "items\\itemtrn\\uni_stormshld.trn",
        "items\\itemtrn\\uni_vizier.trn", "items\\itemtrn\\uni_highlord.trn",
        "items\\itemtrn\\uni_seraphs.trn", "items\\itemtrn\\uni_oculus.trn",
        "items\\itemtrn\\uni_dtfant.trn", "items\\itemtrn\\uni_caduceus.trn",
    };
    // clang-format on
    ASSERT_EQ(std::size(files), static_cast<std::size_t>(kColorMixCount));
    // The list above goes by position: the entry at place id is the file for that id. The size
    // check before this loop makes sure that files[id] exists for every id and that no listed name
    // is left untested. A name put into the middle would move all the ids after it.
    for (int id = 0; id < kColorMixCount; ++id) {
        ASSERT_NE(colorMixFileName(id), nullptr) << id;
        // The comparison is exact, upper and lower case included, so "A.trn" does not match
        // "a.trn".
        EXPECT_STREQ(colorMixFileName(id), files[id]) << "colour mix " << id;
    }
}

// Colours are stored as floats from 0 to 1, while the expected values are given as bytes over 255.
// A byte of 96 becomes about 0.376. FLOAT_EQ allows for rounding in the last places, and the plain
// white, made only of ones, can be compared exactly.
TEST(NamedColorsTest, ByteValuesOver255AndTheTextColours) {
    EXPECT_EQ(colorDefault, (Color{1, 1, 1, 1}));
    EXPECT_FLOAT_EQ(colorPaleYellow.blue, 96 / 255.0f);
    EXPECT_FLOAT_EQ(colorRedVeil.alpha, 100 / 255.0f);
    EXPECT_FLOAT_EQ(colorParchmentVeil.alpha, 220 / 255.0f);
    EXPECT_FLOAT_EQ(colorOrange.green, 165 / 255.0f);
    // Text colours 0 to 4 are all plain white. Only 5 to 8 have a colour of their own.
    for (int n = 0; n <= 4; ++n) EXPECT_EQ(textColorValue(n), colorDefault) << n;
    EXPECT_EQ(textColorValue(5), colorLightGrey);
    EXPECT_EQ(textColorValue(6), colorPaleYellow);
    EXPECT_EQ(textColorValue(7), colorOrange);
    EXPECT_EQ(textColorValue(8), colorGreen);
    // Numbers past either end fall back to white and are not treated as errors, so a bad colour
    // number still gives readable text.
    EXPECT_EQ(textColorValue(9), colorDefault);
    EXPECT_EQ(textColorValue(-1), colorDefault);
}

// Every named colour against its bytes and its alpha.
TEST(NamedColorsTest, EveryNamedColourHasItsBytesAndAlpha) {
    // One row for each named colour, with its channels as whole numbers so that they can be read
    // as bytes.
    const struct {
        const char* name;
        // A reference to the named colour itself and not a copy, so the checks read the constant
        // that drawing code uses.
        const Color& colour;
        // Alpha is on the same scale as the channels: 255 is opaque, 155 is about 0.61 and 30
        // about 0.12.
        int red, green, blue, alpha;  // alpha in 255ths
    } colours[] = {
        {"colorRed", colorRed, 255, 0, 0, 255},
        {"colorGreen", colorGreen, 0, 255, 0, 255},
        {"colorDefault", colorDefault, 255, 255, 255, 255},
        {"colorBlack", colorBlack, 0, 0, 0, 255},
        {"colorBlue", colorBlue, 0, 0, 255, 255},
        {"colorPaleYellow", colorPaleYellow, 255, 255, 96, 255},
        {"colorMagenta", colorMagenta, 255, 0, 255, 255},
        {"colorPurple", colorPurple, 128, 0, 128, 255},
        {"colorMagentaB", colorMagentaB, 255, 0, 255, 255},
        {"colorOrange", colorOrange, 255, 165, 0, 255},
        {"colorGrey", colorGrey, 156, 156, 156, 255},
        {"colorDimGrey", colorDimGrey, 105, 105, 105, 255},
        {"colorPaleCyan", colorPaleCyan, 128, 255, 255, 255},
        {"colorDarkRed", colorDarkRed, 113, 0, 17, 255},
        {"colorParchment", colorParchment, 193, 179, 131, 255},
        {"colorParchmentVeil", colorParchmentVeil, 193, 179, 131, 220},
        {"colorSlate", colorSlate, 121, 127, 160, 255},
        {"colorLightRed", colorLightRed, 254, 65, 69, 255},
        {"colorRedGlass", colorRedGlass, 174, 19, 19, 30},
        {"colorBlueGlass", colorBlueGlass, 19, 19, 174, 30},
        {"colorLightGrey", colorLightGrey, 200, 200, 200, 255},
        {"colorLightVeil", colorLightVeil, 255, 255, 255, 155},
        {"colorDarkVeil", colorDarkVeil, 0, 0, 0, 155},
        {"colorRedVeil", colorRedVeil, 255, 0, 0, 100},
        {"colorPinkVeil", colorPinkVeil, 255, 120, 120, 100},
    };
    for (const auto& want : colours) {
        // The checks below print only numbers. The trace adds the colour's name to any failure, so
        // the row can be found.
        SCOPED_TRACE(want.name);
        // Dividing by 255.0f and not by 255 matters because the expected values are ints: 96 / 255
        // in whole numbers would be 0.
        EXPECT_FLOAT_EQ(want.colour.red, want.red / 255.0f);
        EXPECT_FLOAT_EQ(want.colour.green, want.green / 255.0f);
        EXPECT_FLOAT_EQ(want.colour.blue, want.blue / 255.0f);
        // Alpha is checked for every colour, because some differ in nothing else. colorParchment
        // and colorParchmentVeil share their three channels and are told apart by 255 against 220.
        EXPECT_FLOAT_EQ(want.colour.alpha, want.alpha / 255.0f);
    }
}

TEST(GlErrorsTest, CodesBecomeGraphicsErrorsWithTheirContext) {
    // Codes are written as decimal numbers. The last two rows, 1283 and 0, have no text of their
    // own and must get the shared "Unknown error" text and not null.
    const struct {
        unsigned code;
        const char* text;
    } codes[] = {
        {1280, "openGL Enumeration parameter not legal."},
        {1281, "openGL Illegal function value."},
        {1282, "openGL Function call error."},
        {1285, "openGL Cannot allocate memory."},
        {1286, "openGL Bad Framebuffer operation."},
        {1283, "openGL Unknown error"},
        {0, "openGL Unknown error"},
    };
    for (const auto& c : codes) EXPECT_STREQ(glErrorText(c.code), c.text) << c.code;
    // The exception is caught by hand because its message is checked as well as its type. The
    // message is the caller's context, a comma and a space, and then the text for the code.
    try {
        raiseGlError(1286, "Screen init");
        // Reached only if raiseGlError returns, which it must not do. Without this line the test
        // would pass when nothing is thrown.
        FAIL() << "no error raised";
    } catch (const gfxerror::gfxError& e) {
        EXPECT_STREQ(e.what(), "Screen init, openGL Bad Framebuffer operation.");
    }
}

// Measures text at a fixed 9 pixels per character, so run positions can be worked out by hand and
// no font has to be loaded. splitMarkupText takes the measuring function as its last argument.
int widthOf(const std::string& s) {
    return 9 * static_cast<int>(s.size());
}

TEST(MarkupTextTest, RunsTakeTheColourOfTheMarkupBeforeThem) {
    // The arguments after the text are the x to start from and the colour used until the first
    // markup.
    const auto runs = splitMarkupText("[2]GOLD[1] 100", 10, 0, widthOf);
    // The count must be right before the runs are indexed below.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "GOLD");
    EXPECT_EQ(runs[0].colour, 2);
    EXPECT_EQ(runs[0].x, 10);
    // The space after the closing bracket belongs to the text and is kept, so it also takes up
    // width in its run.
    EXPECT_EQ(runs[1].text, " 100");
    EXPECT_EQ(runs[1].colour, 1);
    // The second run starts where the first one ends: 4 characters x 9 = 36 pixels after x 10. The
    // brackets and the digit between them add no width.
    EXPECT_EQ(runs[1].x, 10 + 36);
}

// Every case starts at x 0, so each expected x is 9 times the number of characters drawn before
// that run.
TEST(MarkupTextTest, MarkupCases) {
    struct Case {
        const char* text;
        // The colour for text before any markup. Invalid markup does not bring it back: in
        // "A[9]B[x]C" the A has base colour 3, but B and C get 0.
        int base;
        // The expected runs, each given as text, colour and x. An empty list means that nothing is
        // drawn.
        std::vector<MarkupRun> runs;
    };
    // In the last case "ONE " keeps its trailing space, so it measures 4 x 9 = 36 and "TWO" starts
    // there. In "A]B" the dropped bracket does not split the text, so one run "AB" remains.
    const Case cases[] = {
        {"[12]AB", 0, {{"AB", 2, 0}}},                               // the last character chooses
        {"PLAIN", 6, {{"PLAIN", 6, 0}}},                             // no markup: the base colour
        {"A[9]B[x]C", 3, {{"A", 3, 0}, {"B", 0, 9}, {"C", 0, 18}}},  // not 1-8: colour 0
        {"[8]", 0, {}},                                              // markup alone draws nothing
        {"", 0, {}},
        {"A]B", 5, {{"AB", 5, 0}}},  // a stray "]" is dropped
        {"[5]ONE [7]TWO", 0, {{"ONE ", 5, 0}, {"TWO", 7, 36}}},
    };
    for (const Case& c : cases) {
        const auto runs = splitMarkupText(c.text, 0, c.base, widthOf);
        // The number of runs is settled first, because the loop below uses one index for both
        // lists. For the cases that draw nothing, this is the whole check.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text;
            EXPECT_EQ(runs[i].colour, c.runs[i].colour) << c.text;
            EXPECT_EQ(runs[i].x, c.runs[i].x) << c.text;
        }
    }
}

}  // namespace
