// The hero selection's layout, class records and message texts.
#include "ui/HeroSelectTables.h"

#include "hero/CharacterStats.h"
#include "hero/HeroClassTables.h"

namespace heroselect {
namespace {

// Holds the hero selection's fixed coordinates, names and message texts and hands them out through
// small lookup functions. Row functions work a rectangle out from a row number, while buttons,
// class names, difficulty names and messages come from constant tables. A refusal or failure
// travels as a MessageKind: message() turns it into a table row, and messageLine() then puts a
// file's name into a line of that row. The tables never change, so the functions can be called in
// any order.
const char* const kClassNames[kClassCount] = {"WARRIOR",   "ROGUE",       "SORCEROR",
                                              "BARBARIAN", "NECROMANCER", "ASSASSIN"};

const char* const kDifficultyNames[kDifficultyRows] = {"NORMAL", "NIGHTMARE", "HELL", "DOOM"};

// A row's position is its MessageKind number, so a new kind needs its row at the same place as in
// the enum. The array takes its size from the rows, and a row left out would shift each later
// message to the wrong text without an error.
const Message kMessages[] = {
    {nullptr, {nullptr, nullptr, nullptr}},
    {nullptr,
     {"CHARACTER DOES NOT MEET", "REQUIREMENTS FOR NIGHTMARE DIFFICULTY.",
      "REQUIRES COMPLETED NORMAL DIFFICULTY."}},
    {nullptr,
     {"CHARACTER DOES NOT MEET", "REQUIREMENTS FOR HELL DIFFICULTY.",
      "REQUIRES COMPLETED NIGHTMARE DIFFICULTY."}},
    {nullptr,
     {"CHARACTER DOES NOT MEET", "REQUIREMENTS FOR DOOM DIFFICULTY.",
      "REQUIRES COMPLETED HELL DIFFICULTY."}},
    {"FAILED TO DELETE HERO",
     {"CANNOT DELETE SELECTED HERO DUE TO", "GAME SAVE FILE MANAGER PROBLEM", nullptr}},
    {"FAILED TO CREATE HERO",
     {"CANNOT CREATE MORE CHARACTERS BECAUSE", "ALL SLOTS ARE TAKEN. DELETE ONE OF YOUR",
      "HEROES AND TRY AGAIN."}},
    {"DAMAGED HERO FILE",
     {"{FILE} CANNOT BE READ: ITS HERO IS", "NOT LISTED. THE FILE IS KEPT AS IT IS;",
      "THE LOG FILE SAYS WHY."}},
    {"FAILED TO ENTER THE TOWN",
     {"THE TOWN CANNOT BE BUILT: ITS GAME", "DATA IS DAMAGED OR MISSING. THE LOG",
      "FILE NAMES THE FILE."}},
    {"UNFINISHED SAVE",
     {"AN EARLIER SAVE WAITS TO BE FINISHED:", "{FILE} CANNOT BE WRITTEN. MAKE IT",
      "WRITABLE TO LOAD OR SAVE ANY HERO."}},
    {"DAMAGED SHARED STASH",
     {"{FILE} IS DAMAGED; NO HERO LOADS.", "PUT BACK A GOOD COPY, OR MOVE IT",
      "AWAY TO PLAY WITH AN EMPTY STASH."}},
    {"UNREADABLE SHARED STASH",
     {"{FILE} CANNOT BE READ; NO HERO", "LOADS. MAKE THE FILE READABLE OR PUT",
      "BACK A GOOD COPY OF IT."}},
    {"SHARED STASH IS A FOLDER",
     {"A FOLDER STANDS WHERE {FILE}", "SHOULD BE; NO HERO LOADS. MOVE IT",
      "AWAY TO PLAY WITH AN EMPTY STASH."}},
    {"HERO NOT LOADED",
     {"{FILE} IS MISSING, DAMAGED OR", "UNREADABLE: THE HERO CANNOT BE",
      "STARTED. THE LOG FILE SAYS WHY."}},
    {nullptr,
     {"THIS CLASS CANNOT BE CHOSEN YET.", "CHOOSE THE WARRIOR, THE ROGUE",
      "OR THE SORCEROR."}},
    {"SHARED STASH IS NOT A FILE",
     {"{FILE} IS NOT A REGULAR FILE; NO", "HERO LOADS. PUT BACK A GOOD COPY, OR",
      "MOVE IT AWAY FOR AN EMPTY STASH."}},
    {"HERO FILE IS NOT A FILE",
     {"{FILE} IS NOT A REGULAR FILE OR A", "LINK TO ONE: ITS HERO IS NOT LISTED.",
      "PUT BACK A GOOD COPY OF THE FILE."}},
    {"SHARED STASH LEADS TO NOTHING",
     {"{FILE} IS A LINK TO NOTHING; NO", "HERO LOADS. PUT BACK WHAT IT LEADS TO,",
      "OR REMOVE THE LINK FOR AN EMPTY STASH."}},
    {"SHARED STASH LEADS IN A CIRCLE",
     {"{FILE} IS A LINK THAT LEADS ROUND", "IN A CIRCLE; NO HERO LOADS. REMOVE THE",
      "LINK TO PLAY WITH AN EMPTY STASH."}},
    {"HERO FILE LEADS TO NOTHING",
     {"{FILE} IS A LINK TO NOTHING: ITS", "HERO IS NOT LISTED. PUT BACK WHAT IT",
      "LEADS TO, OR REMOVE THE LINK."}},
    {"HERO FILE LEADS IN A CIRCLE",
     {"{FILE} IS A LINK THAT LEADS ROUND", "IN A CIRCLE: ITS HERO IS NOT LISTED.",
      "REMOVE THE LINK."}},
};

const char* const kFilePlace = "{FILE}";

}  // namespace

// Rows are 22 high but stand 26 apart, so a strip of 4 between two rows belongs to neither. The
// last of the six, row 5, begins at 257 + 130 = 387 and ends at 409, above the buttons at 430.
Rect listRow(std::int32_t row) {
    return {300, 257 + 26 * row, 240, 22};
}

// The step is 25 here, so the four difficulties run from 285 to 382: row 3 begins at 360.
Rect difficultyRow(std::int32_t row) {
    return {300, 285 + 25 * row, 240, 22};
}

Rect answerRow(std::int32_t row) {
    return {280, 360 + 30 * row, 55, 22};
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Each label x is the middle of its rectangle: 280 + 60 / 2 = 310 for OK.
const std::array<Button, 3>& listButtons() {
    static const std::array<Button, 3> buttons = {{{{280, 430, 60, 22}, 310, "OK"},
                                                   {{380, 430, 60, 22}, 410, "DELETE"},
                                                   {{480, 430, 60, 22}, 510, "CANCEL"}}};
    return buttons;
}

const std::array<Button, 2>& pageButtons() {
    static const std::array<Button, 2> buttons = {
        {{{310, 430, 60, 22}, 340, "OK"}, {{450, 430, 60, 22}, 480, "CANCEL"}}};
    return buttons;
}

// A number outside the six classes gives an empty text, never null, so the result can go straight
// into a std::string.
const char* className(std::int32_t heroClass) {
    return heroClass >= 0 && heroClass < kClassCount ? kClassNames[heroClass] : "";
}

HeroSummary classRecord(std::int32_t heroClass) {
    HeroSummary record;
    record.heroClass = heroClass;
    record.level = 1;
    // The attributes are fetched through attributeSlot() because the array follows that order,
    // which need not be the order of the record's fields.
    const std::array<std::int32_t, 4> start = heroclass::startingAttributes(heroClass);
    record.strength = start[CharacterStats::attributeSlot(CharacterStats::Strength)];
    record.magic = start[CharacterStats::attributeSlot(CharacterStats::Magic)];
    record.dexterity = start[CharacterStats::attributeSlot(CharacterStats::Dexterity)];
    record.vitality = start[CharacterStats::attributeSlot(CharacterStats::Vitality)];
    record.difficultiesCompleted = 0;
    // Slot -1 and present = false mark a hero that no save slot holds, which tells this record
    // from those of a scan.
    record.slot = -1;
    record.present = false;
    return record;
}

// The number indexes the table directly, so it must be 0 to 3; className() is the one that accepts
// others.
const char* difficultyName(std::int32_t difficulty) {
    return kDifficultyNames[difficulty];
}

// Relies on the three locked kinds standing in difficulty order: difficulty 2 gives 1 + 2 - 1 = 2,
// kHellLocked. Difficulty 0 would come out as kNoMessage and 4 as kDeleteFailed, so only 1 to 3
// make sense here.
MessageKind lockedDifficulty(std::int32_t difficulty) {
    return static_cast<MessageKind>(kNightmareLocked + difficulty - 1);
}

bool refusesDifficulty(MessageKind kind) {
    return kind >= kNightmareLocked && kind <= kDoomLocked;
}

const Message& message(MessageKind kind) {
    // The upper bound names the last kind of the enum. A kind added after it must also become the
    // bound here, or its message falls back to the empty row 0.
    const bool known = kind >= kNightmareLocked && kind <= kHeroLinkInACircle;
    return kMessages[known ? kind : kNoMessage];
}

std::string messageLine(const char* line, const std::string& file) {
    // The null test comes first because a std::string cannot be built from a null pointer.
    if (!line) return "";
    std::string text = line;
    const std::string::size_type at = text.find(kFilePlace);
    // Only the first mark in a line is replaced, and the name may be longer or shorter than the
    // mark: with SAVE3.CHR, "{FILE} CANNOT BE WRITTEN. MAKE IT" becomes "SAVE3.CHR CANNOT BE
    // WRITTEN. MAKE IT".
    if (at != std::string::npos) text.replace(at, std::string(kFilePlace).size(), file);
    return text;
}

}  // namespace heroselect
