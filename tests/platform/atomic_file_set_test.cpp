// Files replaced as one set: commits, interrupted sets finished or dropped, refused places,
// and the clean-up of what killed writes leave.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/AtomicFileSet.h"
#include "support/ImmutableFile.h"
#include "support/TempDir.h"

using testsupport::fileExists;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

const char* const kJournal = "box/set.journal";

platform::FileBytes bytesOf(const std::string& path, const std::string& text) {
    return {path, text.data(), text.size()};
}

// A journal as a committed set leaves it: the frame around one name per line.
void writeJournal(const std::vector<std::string>& names) {
    std::string text = "korvanth file set\n";
    for (const std::string& name : names) text += name + "\n";
    writeFile(kJournal, text + "end\n");
}

class AtomicFileSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::mkdir("box", 0755), 0);
        writeFile("box/a", "old a");
        writeFile("box/b", "old b");
    }
    TempDir dir;
};

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(AtomicFileSetTest, ReplacesEveryFileAndLeavesNothingBesideThem) {
    std::string newA = "new a", newB = "new b";
    auto result =
        platform::replaceFilesTogether(kJournal, {bytesOf("box/a", newA), bytesOf("box/b", newB)});
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(readFile("box/a"), "new a");
    EXPECT_EQ(readFile("box/b"), "new b");
    EXPECT_EQ(entries("box"), (std::vector<std::string>{"a", "b"}));
}

// What the next run finds after a set was interrupted at each point of its work.
TEST_F(AtomicFileSetTest, InterruptedSetsAreFinishedOnceCommittedAndDroppedBefore) {
    // Killed while staging: no journal, so the old pair stands and the staged copy goes.
    writeFile("box/a.new", "new a");
    EXPECT_EQ(platform::finishFileSet(kJournal), platform::PendingSet::None);
    auto owned = [](const std::string& name) { return name == "a" || name == "b"; };
    EXPECT_EQ(platform::removeWriteLeftovers("box", kJournal, owned), 1);
    EXPECT_EQ(readFile("box/a"), "old a");
    EXPECT_EQ(entries("box"), (std::vector<std::string>{"a", "b"}));

    // Killed after the commit, before any rename: both are put in place.
    writeFile("box/a.new", "new a");
    writeFile("box/b.new", "new b");
    writeJournal({"a", "b"});
    // A pending journal keeps its staged files from the clean-up.
    EXPECT_EQ(platform::removeWriteLeftovers("box", kJournal, owned), 0);
    EXPECT_EQ(platform::finishFileSet(kJournal), platform::PendingSet::Finished);
    EXPECT_EQ(readFile("box/a"), "new a");
    EXPECT_EQ(readFile("box/b"), "new b");
    EXPECT_EQ(entries("box"), (std::vector<std::string>{"a", "b"}));

    // Killed between the two renames: the one still staged follows.
    writeFile("box/a", "newer a");
    writeFile("box/b.new", "newer b");
    writeJournal({"a", "b"});
    EXPECT_EQ(platform::finishFileSet(kJournal), platform::PendingSet::Finished);
    EXPECT_EQ(readFile("box/a"), "newer a");
    EXPECT_EQ(readFile("box/b"), "newer b");
    EXPECT_FALSE(fileExists(kJournal));
}

TEST_F(AtomicFileSetTest, DamagedJournalsRenameNothing) {
    const std::vector<std::string> damaged = {
        "",                                          // empty
        "korvanth file set\na\nb\n",                 // no end line
        "korvanth file set\nend\n",                  // no names
        "something else\na\nend\n",                  // no first line
        "korvanth file set\n../a\nend\n",            // leaves the folder
        "korvanth file set\n..\nend\n",              //
        "korvanth file set\na\nend\nb\n",            // lines after the end
        "korvanth file set\na\nset.journal\nend\n",  // the journal itself
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        writeFile("box/a.new", "new a");
        writeFile(kJournal, text);
        EXPECT_EQ(platform::finishFileSet(kJournal), platform::PendingSet::Damaged);
        EXPECT_EQ(readFile("box/a"), "old a");
        EXPECT_FALSE(fileExists(kJournal));
    }
}

TEST_F(AtomicFileSetTest, APlaceHeldByAFolderRefusesTheWholeSet) {
    ASSERT_EQ(::unlink("box/b"), 0);
    ASSERT_EQ(::mkdir("box/b", 0755), 0);
    std::string newA = "new a", newB = "new b";
    auto result =
        platform::replaceFilesTogether(kJournal, {bytesOf("box/a", newA), bytesOf("box/b", newB)});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedFile, 1);
    EXPECT_EQ(readFile("box/a"), "old a");
    EXPECT_EQ(entries("box"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(AtomicFileSetTest, ACommittedSetThatCannotBePutInPlaceKeepsItsJournal) {
    writeFile("box/a.new", "new a");
    writeJournal({"a"});
    ASSERT_EQ(::unlink("box/a"), 0);
    ASSERT_EQ(::mkdir("box/a", 0755), 0);
    writeFile("box/a/inside", "");  // a folder that is not empty takes no rename
    platform::PendingDetail detail;
    // Asked first, it is told as waiting for the file the renames stop at, and nothing moves.
    EXPECT_TRUE(platform::fileSetWaits(kJournal, &detail));
    EXPECT_EQ(detail.waiting, std::vector<std::string>{"a"});
    EXPECT_EQ(detail.failedName, "a");
    EXPECT_EQ(readFile("box/a.new"), "new a");
    EXPECT_FALSE(platform::fileSetWaits("box/no.journal"));
    EXPECT_EQ(platform::finishFileSet(kJournal, &detail), platform::PendingSet::Failed);
    EXPECT_EQ(detail.waiting, std::vector<std::string>{"a"});
    EXPECT_EQ(detail.failedName, "a");
    EXPECT_NE(detail.error, 0);
    EXPECT_TRUE(fileExists(kJournal));
    // A new set is not begun over it.
    std::string newB = "new b";
    EXPECT_FALSE(platform::replaceFilesTogether(kJournal, {bytesOf("box/b", newB)}).ok);
    EXPECT_EQ(readFile("box/b"), "old b");
}

// A file that may not be replaced once the set is committed (immutable: the superuser is refused
// too) keeps the set waiting, staged in full, and says which file holds it up; the old files
// stand. The next finish after the file is freed puts the whole set in place.
TEST_F(AtomicFileSetTest, ACommittedSetWaitsForAFileThatMayNotBeReplaced) {
    std::string newA = "new a", newB = "new b";
    {
        testsupport::ImmutableFile locked("box/a");
        if (!locked.held()) GTEST_SKIP() << locked.whyNot();
        auto result = platform::replaceFilesTogether(
            kJournal, {bytesOf("box/a", newA), bytesOf("box/b", newB)});
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.committed);
        EXPECT_EQ(result.failedFile, 0);
        EXPECT_EQ(result.pending.waiting, (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(result.pending.failedName, "a");
        EXPECT_EQ(result.pending.error, EPERM);
        EXPECT_EQ(readFile("box/a"), "old a");
        EXPECT_EQ(readFile("box/b"), "old b");
        EXPECT_EQ(entries("box"),
                  (std::vector<std::string>{"a", "a.new", "b", "b.new", "set.journal"}));
        EXPECT_EQ(platform::finishFileSet(kJournal), platform::PendingSet::Failed);
    }
    EXPECT_EQ(platform::finishFileSet(kJournal), platform::PendingSet::Finished);
    EXPECT_EQ(readFile("box/a"), "new a");
    EXPECT_EQ(readFile("box/b"), "new b");
    EXPECT_EQ(entries("box"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(AtomicFileSetTest, CleanUpRemovesOnlyTheLeftoversOfOwnedNames) {
    for (const char* name : {"a.tmpAb12Cd", "b.tmpZZZZZZ", "b.new"})
        writeFile(std::string("box/") + name, "");
    const char* kept[] = {"a.tmpAb12C",    // not mkstemp's six characters
                          "a.tmpAb12Cd9",  //
                          "a.tmpAb-2Cd",   //
                          "c.tmpAb12Cd",   // not an owned name
                          "c.new",        "a.bak"};
    for (const char* name : kept) writeFile(std::string("box/") + name, "");
    ASSERT_EQ(::mkdir("box/b.tmpFOLDER", 0755), 0);  // a folder is never removed
    auto owned = [](const std::string& name) { return name == "a" || name == "b"; };
    EXPECT_EQ(platform::removeWriteLeftovers("box", kJournal, owned), 3);
    std::vector<std::string> expected = {"a", "b", "b.tmpFOLDER"};
    for (const char* name : kept) expected.push_back(name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries("box"), expected);
}

}  // namespace
