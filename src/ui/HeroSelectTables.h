// The hero selection's fixed data: where its rows and buttons stand, the six class records,
// the difficulty names and the texts of its messages.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "ports/HeroSummary.h"
#include "ui/Rect.h"

namespace heroselect {

// Rectangles from the screen's origin.
using ::Rect;

// A button: its rectangle and the x its label is centred on (at the rectangle's y).
struct Button {
    Rect rect;
    std::int32_t labelX;
    const char* label;
};

constexpr std::int32_t kListRows = 6;
constexpr std::int32_t kDifficultyRows = 4;
constexpr std::int32_t kClassCount = 6;
// Classes from this index on are shown but cannot be chosen.
constexpr std::int32_t kFirstLockedClass = 3;
constexpr std::int32_t kMaxNameLength = 16;
constexpr std::int32_t kRowLabelX = 420;

Rect listRow(std::int32_t row);        // pages 0 and 1
Rect difficultyRow(std::int32_t row);  // page 3
Rect answerRow(std::int32_t row);      // pages 4 and 5
constexpr std::int32_t kAnswerLabelX = 307;
const std::array<Button, 3>& listButtons();  // OK, DELETE, CANCEL
const std::array<Button, 2>& pageButtons();  // OK, CANCEL
constexpr Rect kScrollUp{586, 244, 28, 22};
constexpr Rect kScrollBar{586, 266, 28, 140};
constexpr Rect kScrollDown{586, 401, 28, 22};

const char* className(std::int32_t heroClass);
// A new hero of the class as the class page shows it: no name, level 1, its attributes.
HeroSummary classRecord(std::int32_t heroClass);
const char* difficultyName(std::int32_t difficulty);

// A message's title (null for none) and its three lines (null where there is none).
struct Message {
    const char* title;
    std::array<const char*, 3> lines;
};
// The messages of the hero list, each the row of its text.
enum MessageKind : std::int32_t {
    kNoMessage = 0,
    // The difficulty is not open to the hero: the kind of difficulty d is kNightmareLocked +
    // d - 1 (lockedDifficulty).
    kNightmareLocked = 1,
    kHellLocked = 2,
    kDoomLocked = 3,
    kDeleteFailed = 4,
    kNoFreeSlot = 5,
    // A saved hero's file does not read and the hero is left off the list: one message for
    // each such file, which it names.
    kDamagedHero = 6,
    // The last game's town could not be built from the data.
    kTownNotBuilt = 7,
    // What stands in the way of every hero, with the file it names: a save that waits to be
    // finished, a shared stash that is damaged or cannot be read.
    kUnfinishedSave = 8,
    kDamagedStash = 9,
    kUnreadableStash = 10,
    // A folder stands where the shared stash's file should be.
    kStashIsFolder = 11,
    // The chosen hero's own file does not load: the hero is not started.
    kHeroNotLoaded = 12,
    // OK on a class drawn disabled: why nothing more happens, and which classes can be chosen.
    kLockedClass = 13,
    // A named pipe, a socket or a device stands where the shared stash should be.
    kStashNotRegular = 14,
    // A hero file's name leads to no regular file (a named pipe, a device, a folder, a link
    // that cannot be followed for another reason): told with the file, its hero left off the
    // list.
    kHeroFileNotRegular = 15,
    // The shared stash is a link that leads to nothing, or round in a circle: no hero loads
    // until what it leads to is back or the link is gone.
    kStashLinkToNothing = 16,
    kStashLinkInACircle = 17,
    // A hero file is such a link: told with the file, its hero left off the list.
    kHeroLinkToNothing = 18,
    kHeroLinkInACircle = 19,
};
// The message that refuses difficulty 1 to 3.
MessageKind lockedDifficulty(std::int32_t difficulty);
// Whether the message refuses a difficulty (its page goes back to the difficulties).
bool refusesDifficulty(MessageKind kind);
// The text of a kind; the empty one for kNoMessage and any number that is no kind.
const Message& message(MessageKind kind);
// A message line (null for none: empty) with the file's name where it says "{FILE}".
std::string messageLine(const char* line, const std::string& file);

}  // namespace heroselect
