// The speech text box: the line's text and voice, its scrolling speed and its three bands.
#include "panels/SpeechTextBox.h"

#include <limits>

#include "audio/TextManager.h"
#include "gfx/Font.h"
#include "gfx/RenderContext.h"

namespace {

// The hero's voices of his text lines 0 to 13.
constexpr std::int32_t kHeroVoices[] = {1, 10, 11, 12, 2, 4, 3, 7, 6, 54, 55, 56, 57, 5};
constexpr std::int32_t kTownPersonsWithVoices = 10;
// An exclusive limit: monster texts 0 to 19 use their own number as the voice number, and 20 and
// above have no voice.
constexpr std::int32_t kMonsterVoices = 20;
constexpr std::int32_t kNarratorVoices = 10;

}  // namespace

SpeechTextBox& SpeechTextBox::shared() {
    static SpeechTextBox box;
    return box;
}

// A null voice is replaced at once, so the other methods call voice_ without a check. Null texts
// stay null and are looked up in texts() at each use.
SpeechTextBox::SpeechTextBox(std::unique_ptr<SpeechVoice> voice, const TextManager* texts)
    : voice_(voice ? std::move(voice) : std::make_unique<SoundSetVoice>()), texts_(texts) {}

const TextManager& SpeechTextBox::texts() const {
    return texts_ ? *texts_ : TextManager::instance();
}

// The lines, the scroll position and the voice are left as they are; stop() is what clears and
// releases them.
void SpeechTextBox::init(const Layout& layout) {
    layout_ = layout;
    speaker_ = 0;
    textNumber_ = 0;
    state_ = kIdle;
}

std::string SpeechTextBox::textOf(std::int32_t n, std::int32_t category, std::int32_t speaker,
                                  std::int32_t& voiceNumber) const {
    switch (category) {
        case kTownPersonSpeech:
            voiceNumber =
                speaker <= kTownPersonsWithVoices ? texts().speechSoundId(n, speaker) : -1;
            return texts().npcText(n, speaker);
        case kUniqueMonsterSpeech:
            voiceNumber = n >= 0 && n < kMonsterVoices ? n : -1;
            return texts().monsterText(n);
        case kNarratorSpeech:
            voiceNumber = n >= 0 && n < kNarratorVoices ? n : -1;
            return texts().narratorText(n);
        default:
            voiceNumber = n >= 0 && n < 14 ? kHeroVoices[n] : -1;
            return texts().playerText(n);
    }
}

void SpeechTextBox::start(std::int32_t textNumber, std::int32_t category, std::int32_t speaker) {
    // Must precede the assignments below, because stop() zeroes them. It also clears silentMs_,
    // without which a voiced line would run on the previous line's timer.
    stop();
    speaker_ = speaker;
    textNumber_ = textNumber;
    if (textNumber < 0) return;
    const std::string text = textOf(textNumber, category, speaker, voiceNumber_);
    lines_.clear();
    Font::wrapText(lines_, text, kFont, kWrapWidth, ' ');
    state_ = kPreparing;
    // The voice is started only to learn whether it can play and how long it lasts. Both are asked
    // before the line is left paused.
    playVoice(category);
    // Has to be read before pause(), after which a working voice could look like one that failed.
    const bool silent = voiceNumber_ >= 0 && !voice_->playing();
    const std::int32_t seconds = voice_->durationSeconds();
    voice_->pause();
    scrollY_ = kStartY;
    state_ = kPaused;
    const auto lineCount = static_cast<std::int32_t>(lines_.size());
    float ms = static_cast<float>(seconds) * 1000.0f;
    if (silent) {
        // The file's length is preferred. Without one, four wrapped lines get 4 * 3000 = 12000 ms.
        silentMs_ = seconds > 0 ? seconds * 1000 : lineCount * kReadingMsPerLine;
        ms = static_cast<float>(silentMs_);
    }
    // Five lines make 5 * 32 = 160 pixels; over a voice of 8 seconds that is 160 / 8000 = 0.02
    // pixels per millisecond.
    const float distance = static_cast<float>(lineCount * kLineHeight);
    // Without a voice the line ends at the next update, so the speed never matters.
    speed_ = ms > 0.0f ? distance / ms : std::numeric_limits<float>::infinity();
}

void SpeechTextBox::playVoice(std::int32_t category) {
    // A line without a voice skips the call but still enters kPlaying below. The scroll position
    // is not reset here, only the silent timer.
    if (voiceNumber_ >= 0) voice_->play(category, voiceNumber_, speaker_, heroSpeechExtra);
    silentPlayedMs_ = 0;
    state_ = kPlaying;
}

void SpeechTextBox::pause() {
    voice_->pause();
    state_ = kPaused;
}

void SpeechTextBox::resume() {
    voice_->resume();
    state_ = kPlaying;
}

void SpeechTextBox::stop() {
    voice_->release();
    lines_.clear();
    voiceNumber_ = 0;
    textNumber_ = 0;
    speaker_ = 0;
    state_ = kIdle;
    silentMs_ = 0;
    silentPlayedMs_ = 0;
}

bool SpeechTextBox::update(std::int32_t ms) {
    if (state_ == kPlaying) {
        // Only kPlaying moves the text, so pause() also halts the scrolling. At a speed of 0.02, a
        // step of 16 ms moves it up 0.32 pixels.
        scrollY_ -= speed_ * static_cast<float>(ms);
        silentPlayedMs_ += ms;
    }
    // A silent line "plays" exactly when its voice would: while playing and not yet over.
    const bool speaking = silentMs_ > 0 ? state_ == kPlaying && silentPlayedMs_ < silentMs_
                                        : voice_->playing();
    if (speaking) return true;
    // A paused silent line counts as not speaking, so updating it lands here and loses its text;
    // resume() cannot bring that back.
    stop();
    return false;
}

void SpeechTextBox::render(RenderContext* context) const {
    if (TextPainter* font = context ? context->font() : nullptr) render(*font);
}

// Each line is whole in the middle of the box and cut where it crosses the top or the bottom.
void SpeechTextBox::render(TextPainter& painter) const {
    TextPainter* font = &painter;
    const std::int32_t top = layout_.y;
    const std::int32_t bottom = layout_.y + layout_.height;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // The previous line may have left a cut set, so each line starts without one.
        font->setVerticalClip(kFont, 0, 0);
        // scrollY_ shares the coordinates of layout_.y and is not relative to the box. Cutting it
        // to whole pixels before adding the line offset keeps the lines exactly 32 apart.
        const std::int32_t y =
            static_cast<std::int32_t>(scrollY_) + kLineHeight * static_cast<std::int32_t>(i);
        // With top 100 and bottom 300, lines at y 128 to 250 are whole, 97 to 127 are cut above
        // and 251 to 281 below. The bands meet without a gap, so no line vanishes between them.
        if (top + 27 < y && y < bottom - 49) {
            // whole
        } else if (top - 4 < y && y < top + 28) {
            font->setVerticalClip(kFont, top - y + 18, 0);
        } else if (bottom - 50 < y && y < bottom - 18) {
            font->setVerticalClip(kFont, 0, y - layout_.height - top + 40);
        } else {
            continue;
        }
        font->drawText(lines_[i], layout_.x + 30, y, kTextColour, kFont, false);
    }
    // The painter is shared with the caller, so the last line's cut must not outlast this method.
    font->setVerticalClip(kFont, 0, 0);
}
