// The run log: start and end lines, time stamps, tabs and line ends, one run per file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <cstdio>

#include "app/base/Log.h"
#include "support/TempDir.h"

using testsupport::readFile;
using testsupport::TempDir;

namespace {

// "%Y-%m-%d-%H-%M-%S": digits with dashes at fixed places.
bool isStamp(const std::string& s) {
    // Fourteen digits and five dashes. Checking the length first makes the fixed dash positions
    // below meaningful.
    if (s.size() != 19) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool dash = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // may hold.
        if (dash ? s[i] != '-' : !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    return true;
}

TEST(LogTest, RunWritesStartLineMessagesAndEndLineWithoutFinalNewline) {
    TempDir dir;
    Log::open();
    Log::writeLine("APP: Event loop started.");
    Log::close();
    std::string text = readFile("log.txt");
    const std::string start = "LOG START AT = ";
    const std::string middle = "\nAPP: Event loop started.\n\nLOG END AT = ";
    // The total length leaves no room for another character, so a newline after the end stamp
    // would fail here.
    ASSERT_EQ(text.size(), start.size() + 19 + middle.size() + 19) << text;
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_TRUE(isStamp(text.substr(start.size(), 19))) << text;
    EXPECT_EQ(text.substr(start.size() + 19, middle.size()), middle);
    EXPECT_TRUE(isStamp(text.substr(text.size() - 19))) << text;
}

TEST(LogTest, TabsIndentTheNextMessageAndNewlinesFollowTheMessage) {
    TempDir dir;
    Log::open();
    Log::write("A", 2, 0);
    Log::write("B", 0, 3);
    // Negative counts have to act as zero.
    Log::write("C", -1, -2);
    Log::close();
    std::string text = readFile("log.txt");
    std::string body = text.substr(text.find('\n') + 1);
    // Eight characters: A, two tabs, B, three newlines, C. The tabs asked for with A therefore
    // stand before B. Whatever close adds lies beyond the cut.
    EXPECT_EQ(body.substr(0, 8), "A\t\tB\n\n\nC");
}

TEST(LogTest, SecondRunReplacesFirstAndWritesAfterCloseAreDropped) {
    TempDir dir;
    Log::open();
    Log::writeLine("first run");
    Log::close();
    // Written between two runs, when no file is open. It must neither fail nor turn up in the next
    // run.
    Log::writeLine("dropped");
    Log::open();
    Log::writeLine("second run");
    Log::close();
    std::string text = readFile("log.txt");
    EXPECT_EQ(text.find("first run"), std::string::npos);
    EXPECT_EQ(text.find("dropped"), std::string::npos);
    EXPECT_NE(text.find("second run"), std::string::npos);
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("LOG START AT = ", 0), 0u);
}

TEST(LogTest, UnwritableFolderRunsWithoutLog) {
    TempDir dir;
    // A folder named log.txt (not empty, so it cannot be removed) cannot be opened as a file.
    ASSERT_EQ(::mkdir("log.txt", 0755), 0);
    testsupport::writeFile("log.txt/keep", "");
    Log::open();
    EXPECT_FALSE(Log::isOpen());
    // Writing and closing without an open file must do nothing. The last check shows that the
    // folder kept its content.
    Log::writeLine("nothing");
    Log::close();
    EXPECT_TRUE(testsupport::fileExists("log.txt/keep"));
}

}  // namespace
