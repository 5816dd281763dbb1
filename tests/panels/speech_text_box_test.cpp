// The speech text box: its speed from the line count and the voice's length, the start, pause,
// resume and end of a line, and the bands it draws its lines in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gfx/Font.h"
#include "panels/SpeechDoubles.h"
#include "panels/SpeechTextBox.h"
#include "ui/RecordingFont.h"

namespace {

using paneltest::RecordingVoice;
using paneltest::VoiceLog;

// Words enough for the wrapped text to take `lines` lines of the box (the wrap ends every text
// with a blank line).
std::string textOfLines(int lines) {
    std::string text;
    std::vector<std::string> wrapped;
    for (int words = 1; words < 2000; ++words) {
        text += "WORD ";
        wrapped.clear();
        Font::wrapText(wrapped, text, SpeechTextBox::kFont, SpeechTextBox::kWrapWidth, ' ');
        if (static_cast<int>(wrapped.size()) == lines) return text;
    }
    return text;
}

class SpeechTextBoxTest : public ::testing::Test {
  protected:
    SpeechTextBox boxWith(const std::string& healerLine) {
        texts_ = std::make_unique<TextManager>(paneltest::textsWith({{3, healerLine}}));
        return SpeechTextBox(std::make_unique<RecordingVoice>(voice), texts_.get());
    }
    VoiceLog voice;
    std::unique_ptr<TextManager> texts_;
};

TEST_F(SpeechTextBoxTest, TheSpeedCarriesTheLastLineOutAsTheVoiceEnds) {
    struct Case {
        int lines;
        std::int32_t seconds;
        float speed;  // pixels per millisecond
    };
    const Case cases[] = {{10, 5, 0.064f}, {2, 2, 0.032f}, {4, 8, 0.016f}, {6, 1, 0.192f}};
    for (const Case& c : cases) {
        voice.seconds = c.seconds;
        SpeechTextBox box = boxWith(textOfLines(c.lines));
        box.start(3, kTownPersonSpeech, 5);
        ASSERT_EQ(static_cast<int>(box.lines().size()), c.lines);
        EXPECT_FLOAT_EQ(box.speed(), c.speed) << c.lines << " lines, " << c.seconds << " s";
        EXPECT_EQ(box.scrollY(), 345.0f);
        EXPECT_EQ(box.state(), SpeechTextBox::kPaused);
    }
}

TEST_F(SpeechTextBoxTest, StartMeasuresThePausedVoiceAndPlayVoiceStartsItAgain) {
    SpeechTextBox box = boxWith("A LINE");
    box.start(3, kTownPersonSpeech, 5);
    // The healer's line 3 is voiced by his sound 20.
    EXPECT_EQ(box.voiceNumber(), 20);
    EXPECT_EQ(voice.calls, (std::vector<std::string>{"release", "play 0 20 5", "pause"}));
    box.playVoice(kTownPersonSpeech);
    EXPECT_EQ(box.state(), SpeechTextBox::kPlaying);
    EXPECT_EQ(voice.calls.back(), "play 0 20 5");
    EXPECT_TRUE(box.update(1000));
    EXPECT_NEAR(box.scrollY(), 345.0f - box.speed() * 1000.0f, 0.01f);
}

TEST_F(SpeechTextBoxTest, PauseHoldsTheScrollAndResumeGoesOnFromThere) {
    SpeechTextBox box = boxWith(textOfLines(10));
    box.start(3, kTownPersonSpeech, 5);
    box.playVoice(kTownPersonSpeech);
    box.update(500);
    const float at = box.scrollY();
    box.pause();
    EXPECT_EQ(box.state(), SpeechTextBox::kPaused);
    EXPECT_EQ(voice.calls.back(), "pause");
    box.resume();
    EXPECT_EQ(box.state(), SpeechTextBox::kPlaying);
    EXPECT_EQ(voice.calls.back(), "resume");
    EXPECT_EQ(box.scrollY(), at);
    box.update(500);
    EXPECT_NEAR(box.scrollY(), 345.0f - 0.064f * 1000.0f, 0.01f);
}

TEST_F(SpeechTextBoxTest, TheEndOfTheVoiceStopsTheBox) {
    SpeechTextBox box = boxWith("A LINE");
    box.start(3, kTownPersonSpeech, 5);
    box.playVoice(kTownPersonSpeech);
    voice.playing = false;
    EXPECT_FALSE(box.update(16));
    EXPECT_EQ(box.state(), SpeechTextBox::kIdle);
    EXPECT_TRUE(box.lines().empty());
}

// Without a voice that can play (no sound device, a missing or damaged file) a voiced line
// runs as long as its voice would: the file's length when its header can be read, else three
// seconds a line. The text scrolls at the speed that length gives; pause, resume and the end
// are as with a voice.
TEST_F(SpeechTextBoxTest, ALineWhoseVoiceCannotPlayRunsForItsFileLengthOrItsReadingTime) {
    struct Case {
        const char* what;
        int lines;
        std::int32_t fileSeconds;  // 0: the file cannot be read
        std::int32_t ms;
    };
    const Case cases[] = {{"a 5-second file", 10, 5, 5000},
                          {"a 1-second file", 4, 1, 1000},
                          {"no file, 4 lines", 4, 0, 12000},
                          {"no file, 2 lines", 2, 0, 6000}};
    voice.canPlay = false;
    for (const Case& c : cases) {
        voice.seconds = c.fileSeconds;
        SpeechTextBox box = boxWith(textOfLines(c.lines));
        box.start(3, kTownPersonSpeech, 5);
        ASSERT_EQ(static_cast<int>(box.lines().size()), c.lines) << c.what;
        EXPECT_EQ(box.silentMs(), c.ms) << c.what;
        EXPECT_FLOAT_EQ(box.speed(), c.lines * 32.0f / static_cast<float>(c.ms)) << c.what;
        EXPECT_EQ(box.scrollY(), 345.0f);
        EXPECT_EQ(box.state(), SpeechTextBox::kPaused);

        box.playVoice(kTownPersonSpeech);
        EXPECT_TRUE(box.update(c.ms / 2)) << c.what;
        box.pause();
        const float held = box.scrollY();
        box.resume();
        EXPECT_EQ(box.scrollY(), held);
        EXPECT_TRUE(box.update(c.ms - c.ms / 2 - 1)) << c.what;
        EXPECT_NEAR(box.scrollY(), 345.0f - box.speed() * static_cast<float>(c.ms - 1), 0.05f);
        EXPECT_FALSE(box.lines().empty());
        EXPECT_FALSE(box.update(1)) << c.what << ": the line ends as its voice would";
        EXPECT_EQ(box.state(), SpeechTextBox::kIdle);
        EXPECT_TRUE(box.lines().empty());
    }

    // Playing the line again starts its time again.
    voice.seconds = 2;
    SpeechTextBox box = boxWith(textOfLines(4));
    box.start(3, kTownPersonSpeech, 5);
    box.playVoice(kTownPersonSpeech);
    EXPECT_TRUE(box.update(1500));
    box.playVoice(kTownPersonSpeech);
    EXPECT_TRUE(box.update(1500));
    EXPECT_FALSE(box.update(500));

    // A line of the trader, who has no voice, still ends at once; and once a voice plays again
    // the box follows the voice, not a time.
    box.start(3, kTownPersonSpeech, 11);
    box.playVoice(kTownPersonSpeech);
    EXPECT_FALSE(box.update(16));
    voice.canPlay = true;
    box.start(3, kTownPersonSpeech, 5);
    box.playVoice(kTownPersonSpeech);
    EXPECT_EQ(box.silentMs(), 0);
    EXPECT_TRUE(box.update(60000));
    voice.playing = false;
    EXPECT_FALSE(box.update(16));
}

TEST_F(SpeechTextBoxTest, ANegativeTextNumberLeavesTheBoxIdleAndEmpty) {
    SpeechTextBox box = boxWith("A LINE");
    box.start(-1, kTownPersonSpeech, 5);
    EXPECT_EQ(box.state(), SpeechTextBox::kIdle);
    EXPECT_TRUE(box.lines().empty());
    EXPECT_FALSE(box.update(16));
}

TEST_F(SpeechTextBoxTest, VoicesByCategory) {
    struct Case {
        std::int32_t category, text, voice;
    };
    const Case cases[] = {{kUniqueMonsterSpeech, 19, 19},
                          {kUniqueMonsterSpeech, 20, -1},
                          {kNarratorSpeech, 9, 9},
                          {kNarratorSpeech, 10, -1},
                          {kHeroSpeech, 0, 1},
                          {kHeroSpeech, 13, 5},
                          {kHeroSpeech, 14, -1},
                          {7, 9, 54}};
    SpeechTextBox box = boxWith("A LINE");
    for (const Case& c : cases) {
        std::int32_t v = 0;
        box.textOf(c.text, c.category, 0, v);
        EXPECT_EQ(v, c.voice) << c.category << " " << c.text;
    }
    std::int32_t v = 0;
    box.textOf(3, kTownPersonSpeech, 11, v);
    EXPECT_EQ(v, -1) << "the trader has no voiced lines";
}

TEST_F(SpeechTextBoxTest, LinesCrossingTheEdgesAreDrawnCutAndOthersWholeOrNotAtAll) {
    SpeechTextBox box = boxWith(textOfLines(12));
    box.setLayout({25, 84, 591, 303, 320, 235});
    box.start(3, kTownPersonSpeech, 5);
    box.playVoice(kTownPersonSpeech);
    // The first line at y 100: cut at the top by 84 - 100 + 18 = 2 rows.
    const float perMs = box.speed();
    box.update(static_cast<std::int32_t>(std::lround((345.0f - 100.0f) / perMs)));
    const int first = static_cast<int>(box.scrollY());
    testsupport::RecordingFont font;
    box.render(font);
    ASSERT_FALSE(font.calls.empty());
    for (const auto& call : font.calls) {
        EXPECT_EQ(call.x, 55);
        const int y = call.y;
        if (84 + 27 < y && y < 84 + 303 - 49) {
            EXPECT_EQ(call.cutTop, 0);
            EXPECT_EQ(call.cutBottom, 0);
        } else if (y < 84 + 28) {
            EXPECT_EQ(call.cutTop, 84 - y + 18);
        } else {
            EXPECT_EQ(call.cutBottom, y - 303 - 84 + 40);
        }
    }
    EXPECT_EQ(font.calls.front().y, first);
    EXPECT_GT(font.calls.front().cutTop, 0);
    EXPECT_GT(font.calls.back().cutBottom, 0);
}

}  // namespace
