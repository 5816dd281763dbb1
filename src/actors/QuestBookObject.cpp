// The lore books: the game's order of the three books, their names and narrator texts.
#include "actors/QuestBookObject.h"

#include "actors/ObjectServices.h"
#include "ports/GameInPlay.h"

namespace {

constexpr std::int32_t kLoreBookCount = 3;

// Names by book index (rows) and volume 1..3 (columns).
const char* const kLoreBookNames[kLoreBookCount][kLoreBookCount] = {
    {"THE REALMS BEYOND", "TALE OF THE THREE", "THE BLACK KING"},
    {"THE DARK EXILE", "THE SIN WAR", "THE BINDING OF THE THREE"},
    {"THE GREAT CONFLICT", "THE WAGES OF SIN ARE WAR", "TALE OF THE HORADRIM"},
};

// The book of this game's order at the volume's place; without a game the volume's own.
std::int32_t loreBookNumberAt(std::int32_t volume) {
    std::int32_t number = volume;
    if (const GameInPlay* game = GameInPlay::current()) number = game->loreBookAt(volume - 1);
    // A volume outside 1..3 has no place in the order: it stands as the first book.
    return number >= 1 && number <= kLoreBookCount ? number : 1;
}

}  // namespace

void QuestBookObject::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    blockCell(location);
    params[0] = loreBookNumberAt(volume());
    bookIndex = params[0] - 1;
    frame = 2 * bookIndex;
    bound = true;
}

bool QuestBookObject::operate(MapHero*) {
    if (opened == 1) return false;
    ++frame;
    opened = 1;
    ObjectServices::current().openSpeechDialog(*this);
    return true;
}

void QuestBookObject::onTalkEnded() {
    if (opened != 1) return;
    --frame;
    opened = 0;
}

void QuestBookObject::reset() {
    opened = 0;
    frame = 2 * bookIndex;
}

void QuestBookObject::displayName(std::string& out) const {
    out.clear();
    if (bookIndex < 0 || bookIndex >= kLoreBookCount || volume() < 1 || volume() > kLoreBookCount) {
        return;
    }
    out = kLoreBookNames[bookIndex][volume() - 1];
}

std::int32_t QuestBookObject::textNumber() const {
    switch (bookNumber()) {
        case 1:
            return volume() + 6;
        case 2:
            return volume() + 3;
        default:
            return volume();
    }
}
