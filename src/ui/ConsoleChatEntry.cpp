// The console behind the panel manager's chat entry.
#include "ui/ConsoleChatEntry.h"

#include "ui/Console.h"

ConsoleChatEntry& ConsoleChatEntry::forTheGame() {
    static ConsoleChatEntry entry;
    return entry;
}

bool ConsoleChatEntry::typing() const {
    return Console::instance().entryActive();
}

// Goes straight to onTextKey, past takeEntryKey, so Enter submits nothing here: it is below the
// printable range and is dropped.
void ConsoleChatEntry::type(const KeyEvent& event) {
    Console::instance().onTextKey(event);
}

void ConsoleChatEntry::say(const std::string& line) {
    Console::instance().say(line);
}
