// The in-game console: the last chat lines and command replies, the one-line text entry with
// its history, and the "$" player and "@" debug commands.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/InputEvents.h"
#include "common/Singletons.h"
#include "ui/ConsoleGame.h"

class RenderContext;

// One shown line; its kind is the TextColor it is drawn in.
struct ConsoleLine {
    static constexpr std::int32_t kLifeMs = 10000;
    std::int32_t kind = 0;  // 0 chat, 2 system reply, 4 command reply
    std::string text;
    std::int32_t remainingMs = kLifeMs;
};

class Console {
  public:
    // Where a line comes from, for addLine.
    static constexpr std::int32_t kFromHero = 0;
    static constexpr std::int32_t kFromDebugCommand = 4;
    static constexpr std::int32_t kFromPlayerCommand = 5;

    static constexpr std::size_t kMaxLines = 9;
    static constexpr std::size_t kHistorySize = 5;
    static constexpr std::int32_t kEnterKey = 13;

    // Created on first use, deleted at exit; it reaches the game through ConsoleLiveGame
    // until the application installs its own link.
    static Console& instance();
    // A console over the given game (tests hand it a double).
    explicit Console(std::unique_ptr<ConsoleGame> game);
    virtual ~Console();

    void setGame(std::unique_ptr<ConsoleGame> game);

    // Leaving the game forgets the level the console was working on.
    void clearLevelFields() {
        levelNumber = 0;
        levelValue = 0;
    }

    // A new game: the last game's lines and a line half typed go; the history of entries stays
    // the player's.
    void onNewGame() {
        lines_.clear();
        input_.clear();
        entryActive_ = false;
        browseIndex_ = writeIndex_;
    }

    // Formats the line by its source and appends it, dropping the oldest past nine.
    void addLine(std::int32_t source, ConsoleLine line);
    // A chat line of the hero.
    void say(const std::string& text);

    // The text entry, opened by Enter and closed by the submission.
    void openEntry() { entryActive_ = true; }
    bool entryActive() const { return entryActive_; }
    // Closes the entry and turns a non-empty input into a chat line or a command's reply.
    void submit();
    // One key typed into the open entry.
    void onTextKey(const KeyEvent& event);

    // The key routing of play: while the entry is open it takes every key, Enter submitting
    // the line before any panel sees it; answers whether the key was taken.
    bool takeEntryKey(const KeyEvent& event);
    // A key no panel took: Enter opens the entry.
    bool openOnEnter(const KeyEvent& event);

    // Ages the lines and drops the expired ones from the front.
    void update(std::int32_t elapsedMs);
    void drawLines(RenderContext& context) const;
    void drawEntry(RenderContext& context) const;
    // The entry's input as it is drawn: upper case, wrapped into rows.
    std::vector<std::string> entryRows() const;
    // Where the entry's blinking text cursor stands: after the last row's text, or at the
    // entry's corner while the input is empty.
    void entryCursorPoint(int& cursorX, int& cursorY) const;
    // The HUD's origin, which the entry box is placed from.
    void setEntryOrigin(std::int32_t x, std::int32_t y) {
        entryOriginX_ = x;
        entryOriginY_ = y;
    }

    // Replace the line's text with the command's reply.
    void runCommand(ConsoleLine& line);
    void runDebugCommand(ConsoleLine& line);

    const std::deque<ConsoleLine>& lines() const { return lines_; }
    const std::string& input() const { return input_; }
    void setInput(const std::string& text) { input_ = text; }
    const std::array<std::string, kHistorySize>& history() const { return history_; }

    std::int32_t levelNumber = 0;
    std::int32_t levelValue = 0;

  protected:
    friend class singletons::Holder<Console>;
    Console();

  private:
    // Each answers the reply, empty when the line is not that command.
    std::string pathDebugReply(const std::vector<std::string>& words);
    std::string questReply(const std::vector<std::string>& words) const;
    std::string viewReply(const std::vector<std::string>& words);
    std::string heroPlaceReply(const std::vector<std::string>& words) const;
    std::string effectReply(const std::vector<std::string>& words);
    std::string characterReply(const std::vector<std::string>& words);
    void stepHistory(std::int32_t step);

    std::unique_ptr<ConsoleGame> game_;
    bool entryActive_ = false;
    std::deque<ConsoleLine> lines_;
    std::array<std::string, kHistorySize> history_;
    std::string input_;
    std::int32_t browseIndex_ = 0;
    std::int32_t writeIndex_ = 0;
    std::int32_t entryOriginX_ = 0;
    std::int32_t entryOriginY_ = 0;
};
