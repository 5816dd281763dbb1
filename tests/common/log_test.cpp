// The run log: start and end lines, time stamps, tabs and line ends, one run per file.
#include "common/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>

#include "support/TempDir.h"

using testsupport::readFile;
using testsupport::TempDir;

namespace {

// "%Y-%m-%d-%H-%M-%S": digits with dashes at fixed places.
bool isStamp(const std::string& s) {
    // Four year digits, five pairs and five dashes make 4 + 10 + 5 = 19. Only the shape is tested,
    // so a month of 99 would pass.
    if (s.size() != 19) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool dash = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        // The cast matters because isdigit is undefined for a negative char.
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
    // The exact length is asserted first, so the substr calls below stay within the text. It also
    // proves that nothing, not even a newline, follows the closing stamp.
    ASSERT_EQ(text.size(), start.size() + 19 + middle.size() + 19) << text;
    EXPECT_EQ(text.substr(0, start.size()), start);
    EXPECT_TRUE(isStamp(text.substr(start.size(), 19))) << text;
    EXPECT_EQ(text.substr(start.size() + 19, middle.size()), middle);
    EXPECT_TRUE(isStamp(text.substr(text.size() - 19))) << text;
}

TEST(LogTest, TabsIndentTheNextMessageAndNewlinesFollowTheMessage) {
    TempDir dir;
    Log::open();
    // The numbers are the tabs and then the newlines that separate this message from the next.
    // Negative counts, as for C, add nothing.
    Log::write("A", 2, 0);
    Log::write("B", 0, 3);
    Log::write("C", -1, -2);
    Log::close();
    std::string text = readFile("log.txt");
    // The start line holds a changing stamp, so the comparison begins after its newline. The eight
    // characters are A, two tabs, B, three newlines and C.
    std::string body = text.substr(text.find('\n') + 1);
    EXPECT_EQ(body.substr(0, 8), "A\t\tB\n\n\nC");
}

TEST(LogTest, SecondRunReplacesFirstAndWritesAfterCloseAreDropped) {
    TempDir dir;
    Log::open();
    Log::writeLine("first run");
    Log::close();
    // The log is closed at this point, so the line must be lost and not held back for the next
    // open, which starts the file afresh.
    Log::writeLine("dropped");
    Log::open();
    Log::writeLine("second run");
    Log::close();
    std::string text = readFile("log.txt");
    EXPECT_EQ(text.find("first run"), std::string::npos);
    EXPECT_EQ(text.find("dropped"), std::string::npos);
    EXPECT_NE(text.find("second run"), std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("LOG START AT = ", 0), 0u);
}

// Whatever keeps the log from being written, the run goes on, nothing but a log file is
// ever removed, and standard error says so exactly once however many lines follow.
TEST(LogTest, UnwritableLogRunsWithoutItSaysSoOnceAndRemovesNothingElse) {
    // Each case puts something other than a regular file in the log's place, then tells whether it
    // survived. The lambdas capture nothing, so they convert to plain function pointers.
    struct Case {
        const char* what;
        void (*make)();
        bool (*stillThere)();
    };
    const Case cases[] = {
        {"empty folder", [] { ASSERT_EQ(::mkdir("log.txt", 0755), 0); },
         [] {
             struct stat st;
             return ::stat("log.txt", &st) == 0 && S_ISDIR(st.st_mode);
         }},
        {"folder with a file",
         [] {
             ASSERT_EQ(::mkdir("log.txt", 0755), 0);
             testsupport::writeFile("log.txt/keep", "kept");
         },
         [] { return readFile("log.txt/keep") == "kept"; }},
        {"named pipe", [] { ASSERT_EQ(::mkfifo("log.txt", 0644), 0); },
         [] {
             struct stat st;
             // lstat looks at the entry itself. The pipe has no reader, so an ordinary blocking
             // open for writing would hang the test instead of failing.
             return ::lstat("log.txt", &st) == 0 && S_ISFIFO(st.st_mode);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.make();
        ::testing::internal::CaptureStderr();
        // Standard error is captured from before the open until after the close, so a repeated
        // message is counted whichever call prints it.
        Log::open();
        EXPECT_FALSE(Log::isOpen());
        Log::writeLine("nothing");
        Log::writeLine("nothing again");
        Log::close();
        std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(c.stillThere());
        EXPECT_NE(said.find("log.txt"), std::string::npos) << said;
        // The first and last positions agree only if the name occurs once. The message must
        // therefore mention log.txt a single time.
        EXPECT_EQ(said.find("log.txt"), said.rfind("log.txt")) << "said more than once: " << said;
    }
}

TEST(LogTest, ReadOnlyFolderRunsWithoutLogAndSaysSo) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    TempDir dir;
    // Without write permission on the folder log.txt can't be created. The mode is restored before
    // the checks, so the temporary folder can be cleaned up whatever they find.
    ASSERT_EQ(::chmod(".", 0555), 0);
    ::testing::internal::CaptureStderr();
    Log::open();
    Log::writeLine("nothing");
    Log::close();
    std::string said = ::testing::internal::GetCapturedStderr();
    ::chmod(".", 0755);
    EXPECT_NE(said.find("log.txt"), std::string::npos);
    EXPECT_FALSE(testsupport::fileExists("log.txt"));
}

}  // namespace
