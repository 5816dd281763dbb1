// The console's lines, its text entry with the history and the routing of keys while it is open.
#include "ui/Console.h"

#include <cctype>

#include "common/KeyCodes.h"
#include "common/Log.h"
#include "gfx/Font.h"
#include "gfx/FontTables.h"
#include "ui/ConsoleLiveGame.h"

namespace {

// The DEL character; the Delete key itself arrives as the game's key code.
constexpr std::int32_t kDeleteKey = 127;
// Tested before the four spaces are added, so an input of 47 characters can still grow to 51.
constexpr std::size_t kTabLimit = 48;
// Also tested before adding, so the last character accepted may carry the text past this width.
constexpr int kMaxInputWidth = 1000;

}  // namespace

Console& Console::instance() {
    return singletons::Holder<Console>::instance();
}

Console::Console() : Console(std::make_unique<ConsoleLiveGame>()) {}

// A null game is replaced by a plain ConsoleGame, here and in setGame, so the other methods can
// use game_ without checking it.
Console::Console(std::unique_ptr<ConsoleGame> game) : game_(std::move(game)) {
    if (!game_) game_ = std::make_unique<ConsoleGame>();
}

Console::~Console() = default;

void Console::setGame(std::unique_ptr<ConsoleGame> game) {
    game_ = game ? std::move(game) : std::make_unique<ConsoleGame>();
}

// The line is taken by value because its text and kind are rewritten here. A hero's line keeps the
// kind it came with; the two command sources set their own.
void Console::addLine(std::int32_t source, ConsoleLine line) {
    if (source == kFromHero) {
        line.text =
            game_->heroName() + " (LVL " + std::to_string(game_->heroLevel()) + "): " + line.text;
    } else if (source == kFromDebugCommand) {
        line.text = "SYS: " + line.text;
        line.kind = 2;
    } else if (source == kFromPlayerCommand) {
        line.kind = 4;
    }
    // Must come before the move below, which takes the text out of the line.
    Log::writeLine("CONSOLE: " + line.text);
    lines_.push_back(std::move(line));
    // Each call adds one line, so removing one is enough to hold the limit.
    if (lines_.size() > kMaxLines) lines_.pop_front();
}

void Console::say(const std::string& text) {
    ConsoleLine line;
    line.text = text;
    addLine(kFromHero, std::move(line));
}

// The entry closes even when nothing was typed, so Enter on an empty line just dismisses it.
void Console::submit() {
    entryActive_ = false;
    if (input_.empty()) return;
    ConsoleLine line;
    line.text = input_;
    std::int32_t source = kFromHero;
    // The command runs before addLine because it replaces the line's text with its reply; input_
    // still holds the typed words for the history.
    if (input_[0] == '@') {
        runDebugCommand(line);
        source = kFromDebugCommand;
    } else if (input_[0] == '$') {
        runCommand(line);
        source = kFromPlayerCommand;
    }
    addLine(source, std::move(line));
    // The history is a ring of five: after slot 4 the next entry goes to slot 0, over the oldest.
    history_[static_cast<std::size_t>(writeIndex_)] = input_;
    input_.clear();
    writeIndex_ = (writeIndex_ + 1) % static_cast<std::int32_t>(kHistorySize);
    // Browsing restarts at the slot to be written next, so the first step back finds the newest
    // entry.
    browseIndex_ = writeIndex_;
}

void Console::stepHistory(std::int32_t step) {
    const auto size = static_cast<std::int32_t>(kHistorySize);
    for (std::int32_t tries = 0; tries < size; ++tries) {
        // Adding the size keeps the remainder from going negative: from slot 0, a step of -1 gives
        // (0 - 1 + 5) % 5 = 4. Empty slots are skipped, and with no history at all the input stays
        // as it is.
        browseIndex_ = (browseIndex_ + step + size) % size;
        const std::string& earlier = history_[static_cast<std::size_t>(browseIndex_)];
        if (!earlier.empty()) {
            input_ = earlier;
            return;
        }
    }
}

void Console::onTextKey(const KeyEvent& event) {
    switch (event.key) {
        case keycode::Backspace:
            if (!input_.empty()) input_.pop_back();
            return;
        case '\t':
            if (input_.size() < kTabLimit) input_ += "    ";
            return;
        case kDeleteKey:
        case keycode::Delete:
            input_.clear();
            return;
        case keycode::Up:
            stepHistory(-1);
            return;
        case keycode::Down:
            stepHistory(1);
            return;
        default:
            break;
    }
    // Only printable characters: a game key code or a wide character must not alias one.
    if (event.key < ' ' || event.key >= kDeleteKey) return;
    // The input is stored in upper case, which is what the command words are compared with.
    const char c = static_cast<char>(std::toupper(event.key));
    if (!Font::hasGlyph(c, fonts::kSmall)) return;
    if (Font::textWidth(input_, fonts::kSmall) >= kMaxInputWidth) return;
    input_ += c;
}

// While the entry is open the answer is true even for a key that changes nothing. The caller must
// then stop routing it, or the Enter that just submitted would reach openOnEnter and open the
// entry again.
bool Console::takeEntryKey(const KeyEvent& event) {
    if (!entryActive_) return false;
    if (event.key == kEnterKey) {
        submit();
    } else {
        onTextKey(event);
    }
    return true;
}

bool Console::openOnEnter(const KeyEvent& event) {
    if (entryActive_ || event.key != kEnterKey) return false;
    openEntry();
    return true;
}

void Console::update(std::int32_t elapsedMs) {
    // Every line ages, but only the front is removed, so a line with less time left waits until
    // those before it have gone.
    for (ConsoleLine& line : lines_) line.remainingMs -= elapsedMs;
    while (!lines_.empty() && lines_.front().remainingMs <= 0) lines_.pop_front();
}
