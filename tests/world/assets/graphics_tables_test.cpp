// The graphics tables of town people, dungeon objects, ground items and missiles against the
// game's own rows: every file, frame count, frame time, texture kind, anchor adjustment and
// colouring.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "world/assets/ItemGraphicsTable.h"
#include "world/assets/MissileGraphicsTable.h"
#include "world/assets/ObjectGraphicsTable.h"
#include "world/assets/TownerGraphicsTable.h"

namespace {

// Holds a second, hand-written copy of the graphics tables and compares the game's tables with it,
// so a changed row fails a test by name. Town people, objects and items are matched by position,
// the index being the id, while missile kinds carry their own number. Missile rows are written as
// short runs, which are expanded into single files before comparing. Each test first checks that
// both sides have the same count, since its loops index one table by the bounds of the other. A
// deliberate change to a game table needs the same change here.
struct ExpectedTownerGfx {
    const char* standing;  // file 0
    const char* walking;   // file 1, "" for none
    // Frames per direction for the standing and the walking file. The second number is 0 where
    // there is no walking file, and the test then does not compare it.
    int frames0, frames1;
    int time0, time1;
    // Not the same as having a walking file: type 0 walks with the flag off, and the cow, type 2,
    // has it on with a single file.
    bool typeFlag;
};

// By town-person type 0..11.
const ExpectedTownerGfx kExpectedTownerGfx[] = {
    {"towners\\townwmn1\\wmnn.cel", "towners\\townwmn1\\wmnw.cel", 18, 8, 200, 80, false},
    {"towners\\smith\\smithn.cel", "towners\\smith\\smithw.cel", 16, 8, 200, 80, true},
    {"towners\\animals\\cow.cel", "", 12, 0, 160, 0, true},
    {"towners\\butch\\deadguy.cel", "", 8, 0, 200, 0, false},
    {"towners\\drunk\\twndrunk.cel", "", 18, 0, 200, 0, false},
    {"towners\\healer\\healer.cel", "", 20, 0, 200, 0, false},
    {"towners\\townboy\\pegkid1.cel", "", 20, 0, 200, 0, false},
    {"towners\\priest\\priest8.cel", "", 33, 0, 200, 0, false},
    {"towners\\strytell\\strytell.cel", "", 25, 0, 200, 0, false},
    {"towners\\twnf\\twnfn.cel", "towners\\twnf\\twnfw.cel", 16, 8, 200, 80, true},
    {"towners\\townwmn1\\witch.cel", "", 19, 0, 200, 0, false},
    {"towners\\trader\\tradern.cel", "towners\\trader\\traderw.cel", 20, 8, 200, 80, true},
};

// One object row, filled by position. The five numbers share a type, so two swapped values still
// compile and show up only as a failed comparison.
struct ExpectedObjectGfx {
    const char* name;
    // The order is kind, x shift, y shift, frame time, colouring. The sarcophagus at id 50 reads
    // 2, 0, -4, 110, 109: kind 2, no sideways shift, 4 up, 110 a frame.
    int textureKind, adjustX, adjustY, frameTime, colourMix;
};

// clang-format off
// By object graphic id 0..86.
const ExpectedObjectGfx kExpectedObjectGfx[] = {
    {"altboy.cel", 0, 0, 0, 80, 109}, {"angel.cel", 0, 12, 0, 80, 109},
    {"armstand.cel", 0, 0, 0, 80, 109}, {"banner.cel", 0, 0, 0, 80, 109},
    {"barrel.cel", 2, 0, 0, 50, 109}, {"barrelex.cel", 2, 0, 0, 50, 109},
    {"bcase.cel", 0, 12, 0, 80, 109}, {"bkslbrnt.cel", 0, 0, 0, 80, 109},
    {"bkurns.cel", 2, 0, 0, 80, 109}, {"bloodfnt.cel", 0, 0, 0, 80, 109},
    {"book1.cel", 0, 0, 0, 80, 109}, {"book2.cel", 2, 0, 0, 80, 109},
    {"bshelf.cel", 0, 0, 0, 80, 109}, {"burncros.cel", 0, 12, -16, 50, 109},
    {"candlabr.cel", 2, 0, 0, 50, 109}, {"candle.cel", 2, 0, 0, 50, 109},
    {"candle2.cel", 2, 0, 0, 60, 109}, {"cauldren.cel", 0, 0, 0, 80, 109},
    {"chest1.cel", 2, 0, 0, 80, 109}, {"chest2.cel", 2, 0, 0, 80, 109},
    {"chest3.cel", 2, 0, 0, 80, 109}, {"cruxsk1.cel", 0, 0, 0, 80, 109},
    {"cruxsk2.cel", 0, 0, 0, 80, 109}, {"cruxsk3.cel", 0, 0, 0, 80, 109},
    {"decap.cel", 2, 0, -14, 80, 109}, {"dirtfall.cel", 2, 0, 0, 60, 109},
    {"explod1.cel", 2, 0, 0, 50, 109}, {"explod2.cel", 2, 0, 0, 50, 109},
    {"firewal1.cel", 2, 0, 0, 50, 109}, {"flame1.cel", 2, 0, 0, 40, 109},
    {"flame3.cel", 2, 0, 0, 50, 109}, {"ghost.cel", 0, 0, 0, 70, 109},
    {"goatshrn.cel", 0, 0, 0, 50, 109}, {"l1braz.cel", 2, 0, -4, 50, 109},
    {"l1doors.cel", 0, 0, 0, 80, 109}, {"l2doors.cel", 0, 0, 0, 80, 109},
    {"l3doors.cel", 0, 0, 0, 80, 109}, {"lever.cel", 2, 0, 0, 80, 109},
    {"lshrineg.cel", 0, -12, 0, 80, 109}, {"lzstand.cel", 0, 0, 0, 80, 109},
    {"mcirl.cel", 2, 0, 0, 80, 109}, {"mfountn.cel", 0, 0, 0, 60, 109},
    {"miniwatr.cel", 2, 0, 0, 60, 109}, {"mushptch.cel", 0, 0, 0, 60, 109},
    {"nude2.cel", 0, 0, 0, 60, 109}, {"pedistl.cel", 0, 0, 0, 80, 109},
    {"pfountn.cel", 0, 0, 0, 60, 109}, {"prsrplt1.cel", 2, 0, 0, 80, 109},
    {"rockstan.cel", 0, 0, 0, 80, 109}, {"rshrineg.cel", 0, 0, 0, 80, 109},
    {"sarc.cel", 2, 0, -4, 110, 109}, {"skulfire.cel", 2, 0, 0, 80, 109},
    {"skulpile.cel", 2, 0, 0, 80, 109}, {"skulstik.cel", 2, 0, 0, 80, 109},
    {"switch2.cel", 2, 0, 0, 80, 109}, {"switch3.cel", 2, 0, 0, 80, 109},
    {"switch4.cel", 2, 0, 0, 80, 109}, {"tfountn.cel", 0, 0, 0, 80, 109},
    {"tnudem.cel", 2, 0, 0, 80, 109}, {"tnudew.cel", 2, 0, 0, 80, 109},
    {"traphole.cel", 0, 0, 0, 80, 109}, {"tsoul.cel", 2, -24, -6, 80, 109},
    {"vapor1.cel", 2, 0, 0, 60, 109}, {"water.cel", 2, 0, 0, 60, 109},
    {"waterjug.cel", 2, 0, 0, 60, 109}, {"weapstnd.cel", 0, 0, 0, 80, 109},
    {"wtorch1.cel", 2, 0, 20, 50, 109}, {"wtorch2.cel", 2, 0, 20, 50, 109},
    {"wtorch3.cel", 2, 0, 20, 50, 109}, {"wtorch4.cel", 2, 0, 20, 50, 109},
    {"l5books.cel", 2, 0, 0, 80, 109}, {"l5door.cel", 0, 0, 0, 80, 109},
    {"l5lever.cel", 2, 0, 0, 80, 109}, {"l5light.cel", 2, 0, 0, 80, 109},
    {"l5sarco.cel", 2, 0, 0, 80, 109}, {"l6pod1.cel", 2, 0, 0, 80, 109},
    {"l6pod2.cel", 2, 0, 0, 80, 109}, {"urn.cel", 2, 0, 0, 80, 109},
    {"urnexpld.cel", 2, 0, 0, 80, 109}, {"sarc.cel", 2, 0, -4, 110, 160},
    {"chest3.cel", 0, 0, 0, 80, 109}, {"mcirl.cel", 0, 0, 0, 80, 109},
    {"mcirl.cel", 0, 0, 0, 80, 109}, {"tesla.cel", 0, 0, -8, 60, 109},
    {"hfanv.cel", 0, 0, -12, 60, 109}, {"boy.cel", 0, 0, -32, 60, 109},
    {"craftanv.cel", 0, 0, 0, 60, 109},
};

// Ground items are compared without a frame time or a colouring, so this row is shorter than the
// one for objects.
struct ExpectedItemGfx {
    // Not a unique key: bldstn.cel stands at ids 5 and 45, and beltflip.cel at 42 and 43. The
    // position in the table decides the id, so a row put in the middle shifts all those after it.
    const char* name;
    int textureKind, adjustX, adjustY;
};

// By ground-item graphic id 0..45.
const ExpectedItemGfx kExpectedItemGfx[] = {
    {"fanvil.cel", 0, 0, 0}, {"larmor.cel", 0, 16, 0}, {"armor2.cel", 0, 0, 0},
    {"FPlateAr.cel", 0, 0, 0}, {"axe.cel", 0, 0, 0}, {"bldstn.cel", 0, 0, -10},
    {"fbook.cel", 0, 0, 0}, {"fbttle.cel", 2, 0, 0}, {"fbttledb.cel", 2, 0, 0},
    {"fbttledy.cel", 2, 0, 0}, {"fbttlebb.cel", 2, 0, 0}, {"fbttlebr.cel", 2, 0, 0},
    {"fbttleby.cel", 2, 0, 0}, {"fbttlebl.cel", 0, 0, 0}, {"fbttleor.cel", 0, 0, 0},
    {"fbttlewh.cel", 0, 0, 0}, {"bow.cel", 0, 0, 0}, {"fbrain.cel", 0, 0, -12},
    {"cleaver.cel", 0, 0, 0}, {"crownf.cel", 0, 16, 0}, {"fear.cel", 0, 16, 0},
    {"feye.cel", 0, 0, 0}, {"food.cel", 0, 0, 0}, {"goldflip.cel", 2, 0, 0},
    {"fheart.cel", 0, 0, 0}, {"helmut.cel", 0, 0, 0}, {"innsign.cel", 0, -16, 0},
    {"mace.cel", 0, 0, 0}, {"manaflip.cel", 2, 0, 0}, {"fmush.cel", 0, 0, 0},
    {"ring.cel", 0, 0, 0}, {"rock.cel", 0, 0, 0}, {"scroll.cel", 2, 0, 0}, {"shield.cel", 0, 0, 0},
    {"wshield.cel", 0, 12, 0}, {"staff.cel", 0, 12, 0}, {"swrdflip.cel", 0, 0, 0},
    {"wand.cel", 0, 0, 0}, {"halfps1.cel", 0, 0, 0}, {"rglows1.cel", 2, 0, 0},
    {"runes1.cel", 0, 0, 0}, {"wholeps1.cel", 0, 0, 0}, {"beltflip.cel", 0, 16, 0},
    {"beltflip.cel", 0, 16, 0}, {"amuflip.cel", 0, 0, -8}, {"bldstn.cel", 0, 0, -10},
};

// The index is the file name's number, so order counts as much as spelling. Names have no folder,
// except the last, which lies outside the missiles folder and carries its own. Patterns keep their
// %i here; the number is filled in only for the rows of a kind.
const char* const kExpectedMissileFileNames[] = {
    "acidbf%i.cl2", "acidpud%i.cl2", "acidspla.cl2", "arrows.cl2", "bigexp.cl2", "blodbur%i.cl2",
    "blood%i.cl2", "bluexbk.cl2", "bluexfr.cl2", "bone%i.cl2", "doom%i.cl2", "doomexp.cl2",
    "ethrshld.cl2", "farrow%i.cl2", "firarwex.cl2", "fireba%i.cl2", "fireplar.cl2",
    "firerun%i.cl2", "firewal%i.cl2", "flare.cl2", "flareexp.cl2", "guard%i.cl2", "holy%i.cl2",
    "holyexpl.cl2", "krull.cl2", "larrow%i.cl2", "lghning.cl2", "miniltng.cl2", "thinlght.cl2",
    "magball%i.cl2", "magblos.cl2", "manashld.cl2", "metlhit%i.cl2", "mindmace.cel", "newexp.cl2",
    "portal%i.cl2", "rportal%i.cl2", "scubmisb.cl2", "scbsexpb.cl2", "scubmisd.cl2",
    "scbsexpd.cl2", "scubmisc.cl2", "scbsexpc.cl2", "shatter1.cl2", "sentup.cel", "sentout.cel",
    "sentfr.cel", "sklball%i.cl2", "ressur1.cl2", "inferno.cl2", "flamel%i.cel", "swall.cl2",
    "objects\\explod2.cel",
};
// clang-format on

// A run of rows: a plain path when last < first, else the pattern filled with first..last.
struct ExpectedMissileRun {
    // With a number range this is a printf format and must hold exactly one int conversion.
    // Without one it is taken literally. One run shares a single CEL flag and a single colouring;
    // an empty colouring string stands for none given.
    const char* path;
    int first, last;
    bool acel;
    const char* colourMix;
};

// The kind is stored, not implied by position, because the test looks up the game's rows by this
// number. A new kind needs an entry with a number of its own, and the total must match the game's
// count.
struct ExpectedMissileKind {
    int kind;
    // Run order is row order. Kind 3 expands to blodbur0 to blodbur2 as rows 0 to 2, then blood1
    // to blood4 as rows 3 to 6, seven in all.
    std::vector<ExpectedMissileRun> runs;
};

// clang-format off
const ExpectedMissileKind kExpectedMissileKinds[] = {
    {0,
     {{"missiles\\acidbf%i.cl2", 1, 16, false, ""},
      {"missiles\\acidpud%i.cl2", 1, 2, false, ""},
      {"missiles\\acidspla.cl2", 0, -1, false, ""}}},
    {1, {{"missiles\\arrows.cl2", 0, -1, false, ""}}},
    {2, {{"missiles\\bigexp.cl2", 0, -1, false, ""}}},
    {3, {{"missiles\\blodbur%i.cl2", 0, 2, false, ""}, {"missiles\\blood%i.cl2", 1, 4, false, ""}}},
    {4, {{"missiles\\bluexbk.cl2", 0, -1, false, ""}, {"missiles\\bluexfr.cl2", 0, -1, false, ""}}},
    {5, {{"missiles\\bone%i.cl2", 1, 3, false, ""}}},
    {6, {{"missiles\\doom%i.cl2", 1, 8, false, ""}}},
    {7, {{"missiles\\ethrshld.cl2", 0, -1, false, ""}}},
    {8, {{"missiles\\farrow%i.cl2", 1, 16, false, ""}}},
    {9, {{"missiles\\fireba%i.cl2", 1, 16, false, ""}}},
    {10, {{"missiles\\fireplar.cl2", 0, -1, false, ""}}},
    {11, {{"missiles\\firerun%i.cl2", 1, 8, false, ""}}},
    {12, {{"missiles\\firewal%i.cl2", 1, 2, false, ""}}},
    {13, {{"missiles\\flare.cl2", 0, -1, false, ""}, {"missiles\\flareexp.cl2", 0, -1, false, ""}}},
    {14, {{"missiles\\guard%i.cl2", 1, 3, false, ""}}},
    {15, {{"missiles\\holy%i.cl2", 1, 16, false, ""}}},
    {16, {{"missiles\\holyexpl.cl2", 0, -1, false, ""}}},
    {17, {{"missiles\\krull.cl2", 0, -1, false, ""}}},
    {18, {{"missiles\\larrow%i.cl2", 1, 16, false, ""}}},
    {19,
     {{"missiles\\lghning.cl2", 0, -1, false, ""},
      {"missiles\\miniltng.cl2", 0, -1, false, ""},
      {"missiles\\thinlght.cl2", 0, -1, false, ""},
      {"missiles\\thinlght.cl2", 0, -1, false, "plrgfx\\infra.trn"}}},
    {20, {{"missiles\\magball%i.cl2", 1, 8, false, ""}}},
    {21, {{"missiles\\manashld.cl2", 0, -1, false, ""}}},
    {22, {{"missiles\\metlhit%i.cl2", 1, 3, false, ""}}},
    {23, {{"missiles\\mindmace.cel", 0, -1, true, ""}}},
    {24, {{"missiles\\newexp.cl2", 0, -1, false, ""}}},
    {25, {{"missiles\\portal%i.cl2", 1, 2, false, ""}}},
    {26, {{"missiles\\rportal%i.cl2", 1, 2, false, ""}}},
    {27,
     {{"missiles\\scubmisb.cl2", 0, -1, false, ""},
      {"missiles\\scbsexpb.cl2", 0, -1, false, ""}}},
    {28,
     {{"missiles\\scubmisc.cl2", 0, -1, false, ""},
      {"missiles\\scbsexpc.cl2", 0, -1, false, ""}}},
    {29,
     {{"missiles\\scubmisd.cl2", 0, -1, false, ""},
      {"missiles\\scbsexpd.cl2", 0, -1, false, ""}}},
    {30, {{"missiles\\shatter1.cl2", 0, -1, false, ""}}},
    {31,
     {{"missiles\\sentup.cel", 0, -1, true, ""},
      {"missiles\\sentout.cel", 0, -1, true, ""},
      {"missiles\\sentfr.cel", 0, -1, true, ""}}},
    {32, {{"missiles\\sklball%i.cl2", 1, 9, false, ""}}},
    {33, {{"missiles\\doomexp.cl2", 0, -1, false, ""}}},
    {34, {{"missiles\\firarwex.cl2", 0, -1, false, ""}}},
    {35, {{"missiles\\magblos.cl2", 0, -1, false, ""}}},
    {36, {{"missiles\\ressur1.cl2", 0, -1, false, ""}}},
    {37, {{"missiles\\inferno.cl2", 0, -1, false, ""}}},
    {38, {{"missiles\\flamel%i.cel", 1, 16, true, ""}}},
    {39, {{"missiles\\flamel%i.cel", 1, 16, true, "monsters\\monsters\\fmanb.trn"}}},
    {40, {{"missiles\\flamel%i.cel", 1, 16, true, "monsters\\monsters\\fmanr.trn"}}},
    {41, {{"missiles\\flamel%i.cel", 1, 16, true, "monsters\\monsters\\fmany.trn"}}},
    {42, {{"missiles\\larrow%i.cl2", 1, 16, false, "monsters\\monsters\\blkjd.trn"}}},
    {43, {{"missiles\\swall.cl2", 0, -1, false, ""}}},
    {44,
     {{"missiles\\acidbf%i.cl2", 1, 16, false, "missiles\\icew.trn"},
      {"missiles\\acidpud%i.cl2", 1, 2, false, "missiles\\icew.trn"},
      {"missiles\\acidspla.cl2", 0, -1, false, "missiles\\icew.trn"}}},
    {45, {{"missiles\\magblos.cl2", 0, -1, false, "missiles\\icew.trn"}}},
    {46, {{"missiles\\farrow%i.cl2", 1, 16, false, "missiles\\icew.trn"}}},
    {47, {{"missiles\\inferno.cl2", 0, -1, false, "missiles\\icew.trn"}}},
    {48, {{"missiles\\fireba%i.cl2", 1, 16, false, "missiles\\icew.trn"}}},
    {49, {{"objects\\explod2.cel", 0, -1, true, "missiles\\icew.trn"}}},
    {50,
     {{"missiles\\scubmisb.cl2", 0, -1, false, "missiles\\icew.trn"},
      {"missiles\\scbsexpb.cl2", 0, -1, false, "missiles\\icew.trn"}}},
};
// clang-format on

missilegfx::RowFile missileRowFile(const std::string& path, const ExpectedMissileRun& run) {
    // The path comes in separately because it differs from row to row within a numbered run, while
    // the other two values are the run's own. These three fields are the ones the test compares.
    missilegfx::RowFile row;
    row.path = path;
    row.acel = run.acel;
    row.colourMix = run.colourMix;
    return row;
}

// Turns the short runs into one entry per file, in the order the game should list them. Kind 0
// gives 16 + 2 + 1 = 19 rows.
std::vector<missilegfx::RowFile> expandedMissileRows(const ExpectedMissileKind& kind) {
    std::vector<missilegfx::RowFile> rows;
    for (const ExpectedMissileRun& run : kind.runs) {
        // The pair 0, -1 marks a plain path, which is added once and never goes through the
        // formatter. The test is strictly less, so a run with first equal to last would still be a
        // numbered run of one file.
        if (run.last < run.first) {
            rows.push_back(missileRowFile(run.path, run));
            continue;
        }
        // Both ends are included: 1 to 16 gives sixteen files. Most runs start at 1, but blodbur
        // starts at 0.
        for (int n = run.first; n <= run.last; ++n) {
            char path[96];
            // Numbers are written without leading zeros, so 1 gives acidbf1.cl2 and 16 gives
            // acidbf16.cl2. The longest path here is far below 96 characters; a longer one would
            // be cut short and then fail the comparison.
            std::snprintf(path, sizeof path, run.path, n);
            // The buffer is turned into a string of its own for the call, so the next pass can
            // reuse it without touching rows already added.
            rows.push_back(missileRowFile(path, run));
        }
    }
    return rows;
}

}  // namespace

TEST(GraphicsTablesTest, EveryTownPersonTypeHasItsFilesFramesAndTimes) {
    // A fatal check, because the loop reads the expected table up to the game's count and would
    // run past its end if the game had more types.
    ASSERT_EQ(std::size(kExpectedTownerGfx), static_cast<std::size_t>(townergfx::kTypeCount));
    for (int type = 0; type < townergfx::kTypeCount; ++type) {
        // Adds the type to each failure message in this pass; without it a mismatch in the loop
        // would not say which row it came from.
        SCOPED_TRACE("town person type " + std::to_string(type));
        const ExpectedTownerGfx& want = kExpectedTownerGfx[type];
        const townergfx::TownerRow& row = townergfx::townerRow(type);
        // An empty walking path means the person only stands. The same value is then compared with
        // the row's own flag, so a path missing on one side alone is noticed.
        const bool walks = *want.walking != '\0';
        EXPECT_EQ(townergfx::filePath(type, 0), want.standing);
        // Asked only for those who walk, so the test makes no claim about what the second path is
        // for the others.
        if (walks) {
            EXPECT_EQ(townergfx::filePath(type, 1), want.walking);
        }
        EXPECT_EQ(row.walks, walks);
        EXPECT_EQ(row.framesPerDirection[0], want.frames0);
        EXPECT_EQ(row.frameTime[0], want.time0);
        if (walks) {
            // Index 1 belongs to the walking file, as index 0 does to the standing one.
            // Non-walkers are skipped, so the zeros in the expected table are placeholders.
            EXPECT_EQ(row.framesPerDirection[1], want.frames1);
            EXPECT_EQ(row.frameTime[1], want.time1);
        }
        EXPECT_EQ(townergfx::typeFlag(type), want.typeFlag);
    }
}

TEST(GraphicsTablesTest, EveryObjectGraphicHasItsFileKindAnchorsTimeAndColouring) {
    // Ends the test on a mismatch, so that no id is looked up beyond the 87 expected rows.
    ASSERT_EQ(std::size(kExpectedObjectGfx), static_cast<std::size_t>(objectgfx::kIdCount));
    for (int id = 0; id < objectgfx::kIdCount; ++id) {
        SCOPED_TRACE("object graphic " + std::to_string(id));
        const ExpectedObjectGfx& want = kExpectedObjectGfx[id];
        const objectgfx::ObjectRow& row = objectgfx::objectRow(id);
        // Compares the characters. A plain equality check on C strings would compare addresses,
        // which differ or agree by chance.
        EXPECT_STREQ(row.name, want.name);
        // The kind can be the only thing that parts two ids: chest3.cel is kind 2 at id 20 and
        // kind 0 at id 80. Among ids tried in the CEL graphics tests, the kind 2 sarcophagus
        // requests a sheet and the kind 0 trap hole does not.
        EXPECT_EQ(row.textureKind, want.textureKind);
        EXPECT_EQ(row.adjustX, want.adjustX);
        EXPECT_EQ(row.adjustY, want.adjustY);
        EXPECT_EQ(row.frameTime, want.frameTime);
        // Ids 50 and 79 share file, kind, shifts and time, and differ in this value alone, 109
        // against 160. Without this line the two could be exchanged unnoticed.
        EXPECT_EQ(row.colourMix, want.colourMix);
    }
}

TEST(GraphicsTablesTest, EveryGroundItemGraphicHasItsFileKindAndAnchors) {
    // The count guards the lookups by id below, and also catches a row added at the end of just
    // one table.
    ASSERT_EQ(std::size(kExpectedItemGfx), static_cast<std::size_t>(itemgfx::kIdCount));
    for (int id = 0; id < itemgfx::kIdCount; ++id) {
        SCOPED_TRACE("item graphic " + std::to_string(id));
        const ExpectedItemGfx& want = kExpectedItemGfx[id];
        const itemgfx::ItemRow& row = itemgfx::itemRow(id);
        EXPECT_STREQ(row.name, want.name);
        EXPECT_EQ(row.textureKind, want.textureKind);
        // The shift is added to the anchor computed from the frame size. For larmor.cel it is 16,
        // so a frame 96 wide has its anchor at 48 + 16 = 64.
        EXPECT_EQ(row.adjustX, want.adjustX);
        EXPECT_EQ(row.adjustY, want.adjustY);
    }
}

TEST(GraphicsTablesTest, TheMissileFileNameTableInItsOrder) {
    // Must hold before the loop, which indexes the expected names by the game's count.
    ASSERT_EQ(std::size(kExpectedMissileFileNames), static_cast<std::size_t>(missilegfx::kFileNameCount));
    for (int i = 0; i < missilegfx::kFileNameCount; ++i) {
        // The message carries the index because this loop sets no trace, and a moved name fails at
        // each place that shifted.
        EXPECT_STREQ(missilegfx::fileName(i), kExpectedMissileFileNames[i]) << "file name " << i;
    }
}

TEST(GraphicsTablesTest, EveryMissileKindHasItsRowsColouringsAndAnchorAdjustments) {
    // Compares the number of entries only; the loop below goes by the kind number stored in each
    // entry.
    ASSERT_EQ(std::size(kExpectedMissileKinds), static_cast<std::size_t>(missilegfx::kKindCount));
    for (const ExpectedMissileKind& kind : kExpectedMissileKinds) {
        SCOPED_TRACE("missile graphic kind " + std::to_string(kind.kind));
        // Both sides are flat lists with one entry per file, so they can be compared index by
        // index.
        const std::vector<missilegfx::RowFile> want = expandedMissileRows(kind);
        const std::vector<missilegfx::RowFile> rows = missilegfx::rowFiles(kind.kind);
        // Fatal, since the row loop uses one index for both lists. It ends the whole test, so
        // kinds after the first with a wrong row count are not looked at until that one is fixed.
        ASSERT_EQ(rows.size(), want.size());
        // Only the wall of fire, the inferno (plain and iced) and the stone wall move their
        // anchors.
        int adjustX = 0;
        // Zero is the expectation for every kind not named below, so an unexpected shift fails as
        // well as a missing one.
        int adjustY = 0;
        if (kind.kind == 12) adjustY = 8;
        // Kind 47 is the same inferno.cl2 as kind 37 with a colouring added, and the colouring
        // must not change the anchor.
        if (kind.kind == 37 || kind.kind == 47) adjustY = -16;
        // The one kind here expected to move on both axes.
        if (kind.kind == 43) {
            adjustX = 16;
            adjustY = -32;
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Counts within the expanded list, not the runs: for kind 0, row 15 is acidbf16, row
            // 16 is acidpud1 and row 18 is acidspla.
            SCOPED_TRACE("row " + std::to_string(r));
            EXPECT_EQ(rows[r].path, want[r].path);
            EXPECT_EQ(rows[r].acel, want[r].acel);
            // Needed beside the path: rows 2 and 3 of kind 19 are both thinlght.cl2, and only the
            // second of them has a colouring.
            EXPECT_EQ(rows[r].colourMix, want[r].colourMix);
            // The functions take the row as well as the kind, so they are asked for each row. The
            // expected shift is one per kind: both firewal files of kind 12 must give 0 and 8.
            EXPECT_EQ(missilegfx::anchorAdjustX(kind.kind, rows[r]), adjustX);
            EXPECT_EQ(missilegfx::anchorAdjustY(kind.kind, rows[r]), adjustY);
        }
    }
}
