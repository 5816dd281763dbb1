// The interface picture names, the interface set's load list, buttons and colour tables.
#include "world/assets/InterfacePictureTable.h"

namespace interfacepictures {
namespace {

// The position in the array is the picture index that the load list, the buttons and the class
// backgrounds refer to, so an entry inserted or removed in the middle would shift every later
// picture. Unused places keep an entry for that reason.
constexpr const char* kFiles[kPictureCount] = {
    "ctrlpan\\golddrop.cel",   // 0
    "ctrlpan\\p8bulbs.cel",    // 1
    "ctrlpan\\panel8.cel",     // 2
    "ctrlpan\\talkpanl.cel",   // 3
    "ctrlpan\\panel8bu.cel",   // 4
    "ctrlpan\\talkbutt.cel",   // 5
    "data\\spelicon.cel",      // 6
    "data\\char.cel",          // 7
    "data\\charbut.cel",       // 8
    "data\\inv\\inv.cel",      // 9
    "data\\inv\\inv_rog.cel",  // 10
    "data\\inv\\inv_sor.cel",  // 11
    "data\\optbar.cel",        // 12
    "data\\PentSpin.cel",      // 13
    "data\\pentspn2.cel",      // 14
    "data\\quest.cel",         // 15
    "data\\spellbk.cel",       // 16
    "data\\spellbkb.cel",      // 17
    "data\\spelli2.cel",       // 18
    "data\\textbox.cel",       // 19
    "data\\textbox2.cel",      // 20
    "data\\textslid.cel",      // 21
    "ctrlpan\\p8but2.cel",     // 22
    "data\\square.cel",        // 23
    "ctrlpan\\HBULB.cel",      // 24
    "ctrlpan\\HMANA.cel",      // 25
    "data\\zarvsmal.cel",      // 26
    "data\\option.cel",        // 27
    "data\\stash.cel",         // 28
    "",                        // 29
    "items\\duricons.cel",     // 30
    "data\\waypoint.cel",      // 31
    "ctrlpan\\expbar.cel",     // 32
    "data\\spellbkb2.cel",     // 33
    "data\\buttonbar.cel",     // 34
    "data\\panelext.cel",      // 35
    "data\\closebutton.cel",   // 36
    "notused",                 // 37
    "data\\dps.cel",           // 38
    "ctrlpan\\leftskill.cel",  // 39
    "ui_art\\sideext2.png",    // 40
    "ctrlpan\\modernui.png",   // 41
    "ctrlpan\\modernui2.png",  // 42
    "data\\skillsheet.cel",    // 43
    "data\\iconslg.png",       // 44
    "data\\iconssm.png",       // 45
    "ctrlpan\\barhorz.cel",    // 46
    "ctrlpan\\barvert.cel",    // 47
};

constexpr LoadKind kImage = LoadKind::IcelImage;
constexpr LoadKind kSheet = LoadKind::IcelSheet;

// Columns follow SetPicture: index, kind, width, height, compressed, first frame, end frame. Row
// {21, kSheet, 12, 12, true, 0, 14} makes a sheet of frames 0 to 13 in 12 x 12 cells. loadSet
// reads the frame range for sheets only, and no size for PNG rows. Keep the row count equal to
// kSetPictureCount: a missing row would be zero-filled and load picture 0 a second time,
// uncompressed.
constexpr SetPicture kSetPictures[kSetPictureCount] = {
    {7, kImage, 0, 0, true, 0, 0},
    {15, kImage, 0, 0, true, 0, 0},
    {0, kImage, 0, 0, true, 0, 0},
    {16, kImage, 0, 0, true, 0, 0},
    {34, kImage, 0, 0, true, 0, 0},
    {28, kImage, 0, 0, true, 0, 0},
    {31, kImage, 0, 0, true, 0, 0},
    {43, kImage, 0, 0, true, 0, 0},
    {12, kImage, 0, 0, true, 0, 0},
    {19, kImage, 0, 0, true, 0, 0},
    {20, kImage, 0, 0, true, 0, 0},
    {26, LoadKind::AcelImage, 296, 100, true, 0, 0},
    {27, kImage, 27, 28, true, 0, 0},
    {38, kImage, 122, 43, false, 0, 0},
    {41, LoadKind::PngImage, 0, 0, true, 0, 0},
    {42, LoadKind::PngImage, 0, 0, true, 0, 0},
    {44, LoadKind::PngImage, 0, 0, true, 0, 0},
    {45, LoadKind::PngImage, 0, 0, true, 0, 0},
    {46, kImage, 0, 0, false, 0, 0},
    {47, kImage, 0, 0, false, 0, 0},
    {21, kSheet, 12, 12, true, 0, 14},
    {30, kSheet, 32, 32, true, 0, 16},
    {14, kSheet, 12, 12, true, 0, 8},
    {13, kSheet, 48, 48, true, 0, 8},
};

// Columns are key, picture, frame, width, height. Keys 2 and 5 equal their frame numbers in
// picture 22, but the others do not: key 21 is frame 0 of picture 17 and key 28 is frame 0 of
// picture 33.
constexpr ButtonTexture kButtons[kButtonCount] = {
    {2, 22, 2, 0, 0},  {5, 22, 5, 0, 0},  {21, 17, 0, 0, 0},  {22, 17, 1, 0, 0},  {23, 17, 2, 0, 0},
    {24, 17, 3, 0, 0}, {25, 17, 4, 0, 0}, {26, 8, 1, 41, 22}, {27, 8, 2, 41, 22}, {28, 33, 0, 0, 0},
    {29, 33, 1, 0, 0}, {30, 33, 2, 0, 0}, {31, 33, 3, 0, 0},  {32, 33, 4, 0, 0},  {33, 33, 5, 0, 0},
};

// The position is the key under which loadSet stores the table, so the order matters.
constexpr const char* kColourTables[kColourTableCount] = {
    "monsters\\monsters\\default.trn", "ctrlpan\\spellb.trn", "ctrlpan\\spellr.trn",
    "ctrlpan\\spello.trn", "ctrlpan\\spellg.trn"};

}  // namespace

// pictureFile indexes its array without a check, so an index from outside the tables has to pass
// this test first.
bool validPicture(int index) {
    return index >= 0 && index < kPictureCount;
}

const char* pictureFile(int index) {
    return kFiles[index];
}

// Takes a row from 0 to kSetPictureCount - 1, not a picture index: row 0 describes picture 7.
const SetPicture& setPicture(int row) {
    return kSetPictures[row];
}

// Takes a row from 0 to kButtonCount - 1, not a button key: row 0 holds key 2.
const ButtonTexture& buttonTexture(int row) {
    return kButtons[row];
}

const char* colourTableFile(int key) {
    return kColourTables[key];
}

// The result is an index for pictureFile, so class 1 leads through 10 to "data\\inv\\inv_rog.cel".
// An unknown class falls back to picture 9 and still gets a valid index.
int inventoryBackgroundPicture(int heroClass) {
    switch (heroClass) {
        case 1:
        case 5:
            return 10;
        case 2:
        case 4:
            return 11;
        default:
            return 9;
    }
}

std::string starMapFile(int n) {
    std::string part;
    // The zeros pad the number to four digits: 7 gives "mapz0007.cel" and 15 gives "mapz0015.cel".
    // The last numbered file is 30; 31 and up share "mapzdoom.cel".
    if (n >= 0 && n <= 9) {
        part = "000" + std::to_string(n);
    } else if (n > 30) {
        part = "doom";
    } else {
        part = "00" + std::to_string(n);
    }
    return "items\\map\\mapz" + part + ".cel";
}

}  // namespace interfacepictures
