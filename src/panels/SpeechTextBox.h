// The box in which a spoken line scrolls upward while its voice plays, so that the last line
// leaves the box as the voice ends; it can be paused and resumed and reports the voice's end.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panels/SpeechVoice.h"

class RenderContext;
class TextPainter;
class TextManager;

class SpeechTextBox {
  public:
    enum State : std::int32_t { kIdle = 0, kPreparing = 1, kPlaying = 2, kPaused = 3 };
    // The first line's y when a line starts, the line height and the wrap width (font 1).
    static constexpr float kStartY = 345.0f;
    static constexpr std::int32_t kLineHeight = 32;
    static constexpr std::int32_t kWrapWidth = 520;
    static constexpr std::int32_t kFont = 1;
    static constexpr std::int32_t kTextColour = 4;
    // How long a line of text stays to be read when its voice cannot play and its file gives
    // no length either.
    static constexpr std::int32_t kReadingMsPerLine = 3000;

    struct Layout {
        std::int32_t x = 0, y = 0, width = 0, height = 0;
        std::int32_t centreX = 0, centreY = 0;
    };

    // The one box of the program (the town dialogs and the quest log share it).
    static SpeechTextBox& shared();

    // Null voice and texts: the interface sound set's voice slot and the game's texts.
    explicit SpeechTextBox(std::unique_ptr<SpeechVoice> voice = nullptr,
                           const TextManager* texts = nullptr);

    // Takes the layout; speaker, text number and state go back to 0.
    void init(const Layout& layout);
    void setLayout(const Layout& layout) { layout_ = layout; }
    // Prepares the line and leaves it paused, its voice measured; a number below 0 leaves the
    // box idle and empty.
    void start(std::int32_t textNumber, std::int32_t category, std::int32_t speaker);
    // (Re)starts the line's voice from its beginning.
    void playVoice(std::int32_t category);
    void pause();
    void resume();
    // Ends the line: voice released, text cleared.
    void stop();
    // Scrolls while playing; false (after stop) once the voice no longer plays, or, for a
    // line whose voice could not play, once the time it would have spoken has passed.
    bool update(std::int32_t ms);
    void render(RenderContext* context) const;
    void render(TextPainter& font) const;

    // The text and voice number of a line (the voice -1 when it has none).
    std::string textOf(std::int32_t textNumber, std::int32_t category, std::int32_t speaker,
                       std::int32_t& voiceNumber) const;

    State state() const { return state_; }
    float scrollY() const { return scrollY_; }
    float speed() const { return speed_; }
    const std::vector<std::string>& lines() const { return lines_; }
    const Layout& layout() const { return layout_; }
    std::int32_t textNumber() const { return textNumber_; }
    std::int32_t voiceNumber() const { return voiceNumber_; }
    std::int32_t speaker() const { return speaker_; }
    // The time the line runs without its voice; 0 while the voice plays (or there is none).
    std::int32_t silentMs() const { return silentMs_; }
    std::int32_t heroSpeechExtra = 0;

  private:
    const TextManager& texts() const;

    std::unique_ptr<SpeechVoice> voice_;
    const TextManager* texts_;
    std::vector<std::string> lines_;
    Layout layout_;
    std::int32_t speaker_ = 0;
    std::int32_t textNumber_ = 0;
    std::int32_t voiceNumber_ = 0;
    State state_ = kIdle;
    float scrollY_ = 0.0f;
    float speed_ = 0.0f;
    // A voiced line whose voice cannot play (no sound device, a missing or damaged file) runs
    // for as long as the voice would have, so that its text can still be read.
    std::int32_t silentMs_ = 0;
    std::int64_t silentPlayedMs_ = 0;
};
