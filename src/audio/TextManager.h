// The spoken texts of town people, unique monsters, the narrator and the hero, with their speech
// sounds.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "audio/SpeechTables.h"

class TextManager {
  public:
    // Appends the NUL-separated strings of an archive file to lines; their number.
    using LineReader = std::function<std::int32_t(const std::string&, std::vector<std::string>&)>;

    // The process's texts, read from the archives on first use and deleted at exit.
    static TextManager& instance();

    // Reads "loc\eng_qstsp_0.loc" to "loc\eng_qstsp_12.loc" through read; a missing or
    // empty file leaves its table of empty texts.
    explicit TextManager(const LineReader& read);

    // Line of town person kind 0..10; "NPC TEXT NOT FOUND" outside its table. Kind 3 has one
    // line, given for every line number.
    std::string npcText(int line, int kind) const;
    std::string monsterText(int line) const;   // lines 0..19
    std::string narratorText(int line) const;  // lines 0..9
    std::string playerText(int line) const;    // lines 0..13
    // The speech sound voicing a town person's line; -1 for none.
    int speechSoundId(int line, int kind) const { return speechSoundOf(line, kind); }

    const std::string& languageCode() const { return language_; }

  private:
    std::string lookup(int table, int line, const char* missing) const;

    std::string language_ = "eng";
    std::array<std::vector<std::string>, kSpeechFileCount> tables_;
};
