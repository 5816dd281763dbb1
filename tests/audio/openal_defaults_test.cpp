// OpenAL's start-up settings on a machine without a sound card: what is set, and the player's
// own choices kept.
#include "audio/OpenAlDefaults.h"

#include <gtest/gtest.h>

namespace {

// Joins the settings in list order, each followed by a space. The expected strings therefore end
// in a space, and a change in order fails as well as a change in value.
std::string described(const std::vector<EnvironmentSetting>& settings) {
    std::string text;
    for (const EnvironmentSetting& s : settings) text += s.name + "=" + s.value + " ";
    return text;
}

TEST(OpenAlDefaultsTest, WithoutACardAlsaIsLeftOutAndOpenAlQuietUnlessThePlayerChose) {
    struct Case {
        bool card, driversChosen, logLevelChosen;
        const char* expected;
    } cases[] = {
        {false, false, false, "ALSOFT_DRIVERS=-alsa,-sndio, ALSOFT_LOGLEVEL=0 "},
        {false, true, false, "ALSOFT_LOGLEVEL=0 "},
        {false, false, true, "ALSOFT_DRIVERS=-alsa,-sndio, "},
        {false, true, true, ""},
        {true, false, false, ""},
        {true, true, true, ""},
    };
    // Without a card each setting is left out on its own when the player has made that choice.
    // With a card the list stays empty, whether or not anything was chosen.
    for (const Case& c : cases) {
        OpenAlSituation situation;
        situation.soundCard = c.card;
        situation.driversChosen = c.driversChosen;
        situation.logLevelChosen = c.logLevelChosen;
        EXPECT_EQ(described(quietOpenAlDefaults(situation)), c.expected)
            << "card " << c.card << ", drivers chosen " << c.driversChosen
            << ", log level chosen " << c.logLevelChosen;
    }
}

TEST(OpenAlDefaultsTest, AConfigurationChoosesDriversByAnUncommentedDriversLine) {
    struct Case {
        const char* text;
        bool chooses;
    } cases[] = {
        {"[general]\ndrivers = pulse,alsa\n", true},
        {"  drivers=wave\n[wave]\nfile=out.wav\n", true},
        {"\tdrivers\t= null", true},
        {"#drivers = pulse\n# drivers=wave\n", false},
        {"[general]\nchannels = stereo\ndrivers-extra = 1\n", false},
        {"", false},
    };
    // Blanks and tabs around the key are accepted, and the last line needs no newline. A longer
    // key such as drivers-extra must not match, nor may a line that starts with a hash sign.
    for (const Case& c : cases) EXPECT_EQ(configChoosesDrivers(c.text), c.chooses) << c.text;
}

}  // namespace
