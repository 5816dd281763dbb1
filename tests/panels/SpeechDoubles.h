// A voice that only records what the speech box asks of it, and speech texts in memory.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "audio/TextManager.h"
#include "panels/SpeechVoice.h"

namespace paneltest {

struct VoiceLog {
    std::vector<std::string> calls;
    std::int32_t seconds = 5;
    bool playing = false;
    // False: no voice can play (no sound device); seconds is then its file's length.
    bool canPlay = true;
};

class RecordingVoice : public SpeechVoice {
  public:
    explicit RecordingVoice(VoiceLog& log) : log_(log) {}
    void play(std::int32_t category, std::int32_t voice, std::int32_t speaker,
              std::int32_t) override {
        log_.calls.push_back("play " + std::to_string(category) + " " + std::to_string(voice) +
                             " " + std::to_string(speaker));
        log_.playing = log_.canPlay;
    }
    std::int32_t durationSeconds() const override { return log_.seconds; }
    void pause() override {
        log_.calls.push_back("pause");
        log_.playing = false;
    }
    void resume() override {
        log_.calls.push_back("resume");
        log_.playing = log_.canPlay;
    }
    bool playing() const override { return log_.playing; }
    void release() override {
        log_.calls.push_back("release");
        log_.playing = false;
    }

  private:
    VoiceLog& log_;
};

// Every text table filled with its lines' given text (or "T<table>L<line>").
inline TextManager textsWith(const std::map<int, std::string>& healerLines = {}) {
    return TextManager([healerLines](const std::string& name, std::vector<std::string>& out) {
        const std::size_t at = name.find_last_of('_');
        const int table = std::stoi(name.substr(at + 1));
        for (int k = 0; k < 50; ++k) {
            auto it = healerLines.find(k);
            // The healer (kind 5) reads table 1.
            out.push_back(table == 1 && it != healerLines.end()
                              ? it->second
                              : "T" + std::to_string(table) + "L" + std::to_string(k));
        }
        return 50;
    });
}

}  // namespace paneltest
