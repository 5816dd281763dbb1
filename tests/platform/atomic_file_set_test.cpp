// Files replaced as one set: commits, interrupted sets finished or dropped, refused places,
// and the clean-up of what killed writes leave; names that are links to files in another
// folder, saved into those files with the links kept.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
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

// ---- names that are links to files in another folder ----

std::string symlinkText(const std::string& path) {
    std::error_code error;
    return std::filesystem::read_symlink(path, error).string();
}

// "box/a" and "box/b" are links to "elsewhere/a" and "elsewhere/b", as a player keeps his files
// in another folder (another disk, a synced folder).
class LinkedFileSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(::mkdir("box", 0755), 0);
        ASSERT_EQ(::mkdir("elsewhere", 0755), 0);
        writeFile("elsewhere/a", "old a");
        writeFile("elsewhere/b", "old b");
        ASSERT_EQ(::symlink("../elsewhere/a", "box/a"), 0);
        ASSERT_EQ(::symlink("../elsewhere/b", "box/b"), 0);
        elsewhere = std::filesystem::canonical("elsewhere").string();
    }

    // Both names are still the links they were, leading to these bytes.
    void expectLinksLeadTo(const std::string& a, const std::string& b) {
        EXPECT_EQ(symlinkText("box/a"), "../elsewhere/a");
        EXPECT_EQ(symlinkText("box/b"), "../elsewhere/b");
        EXPECT_EQ(readFile("elsewhere/a"), a);
        EXPECT_EQ(readFile("elsewhere/b"), b);
    }

    // The journal of a committed set of both links.
    std::string linkJournal() const {
        return "korvanth file set\na -> " + elsewhere + "/a\nb -> " + elsewhere + "/b\nend\n";
    }

    platform::FileSetResult saveBoth() {
        return platform::replaceFilesTogether(kJournal,
                                              {bytesOf("box/a", newA), bytesOf("box/b", newB)});
    }

    TempDir dir;
    std::string elsewhere;  // its full path, every link followed, as the journal names it
    const std::string newA = "new a", newB = "new b";
};

TEST_F(LinkedFileSetTest, TheFilesTheLinksLeadToAreReplacedAndTheLinksStay) {
    auto result = saveBoth();
    EXPECT_TRUE(result.ok);
    expectLinksLeadTo("new a", "new b");
    EXPECT_EQ(entries("box"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(entries("elsewhere"), (std::vector<std::string>{"a", "b"}));

    // One file written alone (the settings, a hero's first save) keeps its link too.
    const std::string newer = "newer a";
    EXPECT_TRUE(platform::writeFileAtomically("box/a", newer.data(), newer.size()));
    expectLinksLeadTo("newer a", "new b");
    EXPECT_EQ(entries("elsewhere"), (std::vector<std::string>{"a", "b"}));
}

// A kill at each step of the set's work leaves, behind the links, the old pair until the
// journal is in and the new one after; the next start finishes a committed set and clears what
// an uncommitted one left beside the files the links lead to.
TEST_F(LinkedFileSetTest, AKillAtEachStepLeavesTheOldPairOrTheNewBehindTheLinks) {
    struct Step {
        const char* killed;
        std::function<void()> leave;  // what the kill left on disk
        bool committed;
    };
    const Step steps[] = {
        {"while staging a", [] { writeFile("elsewhere/a.new", "new"); }, false},
        {"after staging both",
         [] {
             writeFile("elsewhere/a.new", "new a");
             writeFile("elsewhere/b.new", "new b");
         },
         false},
        {"while writing the journal",
         [this] {
             writeFile("elsewhere/a.new", "new a");
             writeFile("elsewhere/b.new", "new b");
             writeFile("box/set.journal.tmpQ1w2E3", linkJournal());
         },
         false},
        {"after the commit",
         [this] {
             writeFile("elsewhere/a.new", "new a");
             writeFile("elsewhere/b.new", "new b");
             writeFile(kJournal, linkJournal());
         },
         true},
        {"between the renames",
         [this] {
             writeFile("elsewhere/a", "new a");
             writeFile("elsewhere/b.new", "new b");
             writeFile(kJournal, linkJournal());
         },
         true},
        {"before the journal's removal",
         [this] {
             writeFile("elsewhere/a", "new a");
             writeFile("elsewhere/b", "new b");
             writeFile(kJournal, linkJournal());
         },
         true},
    };
    auto owned = [](const std::string& name) {
        return name == "a" || name == "b" || name == "set.journal";
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.killed);
        writeFile("elsewhere/a", "old a");
        writeFile("elsewhere/b", "old b");
        step.leave();
        if (step.committed && fileExists("elsewhere/a.new")) {
            // Asked while it waits, the hero list is told of the files behind the links.
            platform::PendingDetail detail;
            EXPECT_TRUE(platform::fileSetWaits(kJournal, &detail));
            EXPECT_EQ(detail.waiting,
                      (std::vector<std::string>{elsewhere + "/a", elsewhere + "/b"}));
            EXPECT_EQ(detail.failedName, "a");
            EXPECT_EQ(detail.failedTarget, elsewhere + "/a");
        }
        // The next start.
        EXPECT_EQ(platform::finishFileSet(kJournal),
                  step.committed ? platform::PendingSet::Finished : platform::PendingSet::None);
        platform::removeWriteLeftovers("box", kJournal, owned);
        if (step.committed) {
            expectLinksLeadTo("new a", "new b");
        } else {
            expectLinksLeadTo("old a", "old b");
        }
        EXPECT_EQ(entries("box"), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(entries("elsewhere"), (std::vector<std::string>{"a", "b"}));
    }
}

// A journal of plain names (staged beside the names) finds a name made a link since: the link
// is not renamed over, nor the file it leads to written; the set waits until the name is a
// file again.
TEST_F(LinkedFileSetTest, ALinkMadeAfterThePlainNamesWereStagedIsNotRenamedOver) {
    writeFile("box/a.new", "new a");
    writeFile("box/b.new", "new b");
    writeJournal({"a", "b"});
    platform::PendingDetail detail;
    EXPECT_EQ(platform::finishFileSet(kJournal, &detail), platform::PendingSet::Failed);
    EXPECT_EQ(detail.failedName, "a");
    EXPECT_EQ(detail.failedTarget, "");
    EXPECT_TRUE(detail.linkMoved);
    expectLinksLeadTo("old a", "old b");
    EXPECT_EQ(entries("box"),
              (std::vector<std::string>{"a", "a.new", "b", "b.new", "set.journal"}));

    for (const char* name : {"box/a", "box/b"}) {
        ASSERT_EQ(::unlink(name), 0);
        writeFile(name, "old");
    }
    EXPECT_EQ(platform::finishFileSet(kJournal), platform::PendingSet::Finished);
    EXPECT_EQ(readFile("box/a"), "new a");
    EXPECT_EQ(readFile("box/b"), "new b");
}

// What a killed write left beside the file a link leads to goes at the next clean-up, as it
// does beside the links; a staged file stays while its journal waits. There only regular
// files of the linked names are removed.
TEST_F(LinkedFileSetTest, CleanUpRemovesLeftoversBesideTheFilesTheLinksLeadTo) {
    for (const char* name : {"a.new", "a.tmpAb12Cd", "b.new", "b.tmpZZZZZZ"})
        writeFile(std::string("elsewhere/") + name, "");
    for (const char* name : {"c.new", "c.tmpAb12Cd", "a.bak", "a.tmpAb12C"})
        writeFile(std::string("elsewhere/") + name, "");
    ASSERT_EQ(::mkdir("elsewhere/a.tmpFOLDER", 0755), 0);
    ASSERT_EQ(::symlink("c.new", "elsewhere/b.tmpLINKED"), 0);
    const std::vector<std::string> kept = {"a", "a.bak",       "a.tmpAb12C", "a.tmpFOLDER",
                                           "b", "b.tmpLINKED", "c.new",      "c.tmpAb12Cd"};
    auto owned = [](const std::string& name) { return name == "a" || name == "b"; };

    writeFile(kJournal, linkJournal());  // pending: the staged files wait for it
    EXPECT_EQ(platform::removeWriteLeftovers("box", kJournal, owned), 2);
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {"a.new", "b.new"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries("elsewhere"), expected);

    ASSERT_EQ(::unlink(kJournal), 0);
    EXPECT_EQ(platform::removeWriteLeftovers("box", kJournal, owned), 2);
    EXPECT_EQ(entries("elsewhere"), kept);
}

// Journals that name a link's file: a damaged one renames nothing and goes; one whose links do
// not lead where it says (moved since, or made by hand) renames nothing, not even its good
// entries, and waits.
TEST_F(LinkedFileSetTest, AJournalRenamesOnlyFilesItsLinksStillLeadTo) {
    writeFile("elsewhere/victim", "victim");
    writeFile("box/plain", "plain");
    struct Case {
        const char* what;
        std::string journal;
        platform::PendingSet result;
        const char* failedName;
    };
    const std::string a = "a -> " + elsewhere + "/a\n";
    const std::string toVictim = elsewhere + "/victim\n";
    const std::string frame = "korvanth file set\n";
    const Case cases[] = {
        {"a link that leads to another file", frame + a + "b -> " + toVictim + "end\n",
         platform::PendingSet::Failed, "b"},
        {"a name that is no link", frame + a + "plain -> " + toVictim + "end\n",
         platform::PendingSet::Failed, "plain"},
        {"a name that is gone", frame + a + "gone -> " + toVictim + "end\n",
         platform::PendingSet::Failed, "gone"},
        {"the journal as a target",
         frame + a + "b -> " + std::filesystem::canonical("box").string() + "/set.journal\nend\n",
         platform::PendingSet::Damaged, ""},
        {"no arrow before the target", frame + a + "b->" + toVictim + "end\n",
         platform::PendingSet::Damaged, ""},
        {"no name", frame + " -> " + toVictim + "end\n", platform::PendingSet::Damaged, ""},
        {"a name that leaves the folder", frame + "../b -> " + toVictim + "end\n",
         platform::PendingSet::Damaged, ""},
        {"the journal's own name", frame + "set.journal -> " + toVictim + "end\n",
         platform::PendingSet::Damaged, ""},
        {"a broken escape", frame + "b -> " + elsewhere + "/b\\q\nend\n",
         platform::PendingSet::Damaged, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("elsewhere/a.new", "new a");
        writeFile("elsewhere/victim.new", "new victim");
        writeFile(kJournal, c.journal);
        platform::PendingDetail detail;
        EXPECT_EQ(platform::finishFileSet(kJournal, &detail), c.result);
        expectLinksLeadTo("old a", "old b");
        EXPECT_EQ(readFile("elsewhere/victim"), "victim");
        EXPECT_EQ(readFile("elsewhere/victim.new"), "new victim");
        EXPECT_EQ(readFile("box/plain"), "plain");
        EXPECT_EQ(fileExists(kJournal), c.result == platform::PendingSet::Failed);
        if (c.result == platform::PendingSet::Failed) {
            EXPECT_EQ(detail.failedName, c.failedName);
            EXPECT_EQ(detail.failedTarget, elsewhere + "/victim");
            EXPECT_TRUE(detail.linkMoved);
        }
        ::unlink(kJournal);
    }
}

// A link moved after the commit, when one file was already in place: the set waits, the other
// file is not replaced, and the set finishes once the link leads to its file again.
TEST_F(LinkedFileSetTest, ASetWaitsForALinkMovedBetweenItsRenames) {
    writeFile("elsewhere/a", "new a");
    writeFile("elsewhere/b.new", "new b");
    writeFile("elsewhere/other", "other");
    writeFile(kJournal, linkJournal());
    ASSERT_EQ(::unlink("box/b"), 0);
    ASSERT_EQ(::symlink("../elsewhere/other", "box/b"), 0);
    platform::PendingDetail detail;
    EXPECT_EQ(platform::finishFileSet(kJournal, &detail), platform::PendingSet::Failed);
    EXPECT_EQ(detail.waiting, std::vector<std::string>{elsewhere + "/b"});
    EXPECT_EQ(detail.failedName, "b");
    EXPECT_EQ(detail.failedTarget, elsewhere + "/b");
    EXPECT_TRUE(detail.linkMoved);
    EXPECT_EQ(readFile("elsewhere/b"), "old b");
    EXPECT_EQ(readFile("elsewhere/other"), "other");

    ASSERT_EQ(::unlink("box/b"), 0);
    ASSERT_EQ(::symlink("../elsewhere/b", "box/b"), 0);
    EXPECT_EQ(platform::finishFileSet(kJournal), platform::PendingSet::Finished);
    expectLinksLeadTo("new a", "new b");
    EXPECT_EQ(readFile("elsewhere/other"), "other");
}

// Where the set cannot be kept whole behind a link, nothing is staged or replaced and the
// result says which file and why.
TEST_F(LinkedFileSetTest, ALinkToAFileTheSetAlsoWritesIsRefused) {
    ASSERT_EQ(::link("elsewhere/a", "elsewhere/hard"), 0);
    struct Case {
        const char* what;
        const char* a;  // what "box/a" links to, from box/; empty: a plain file
        const char* b;
    };
    const Case cases[] = {
        {"both lead to one file", "../elsewhere/a", "../elsewhere/a"},
        {"b leads to the folder's own a", "", "a"},
        {"b leads to where a is staged", "", "a.new"},
        {"b leads to a second name of a's file", "../elsewhere/a", "../elsewhere/hard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"a", "b"}) ::unlink((std::string("box/") + name).c_str());
        if (*c.a) {
            ASSERT_EQ(::symlink(c.a, "box/a"), 0);
        } else {
            writeFile("box/a", "plain a");
        }
        ASSERT_EQ(::symlink(c.b, "box/b"), 0);
        writeFile("box/a.new", "not staged by a set");
        auto result = saveBoth();
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.committed);
        EXPECT_EQ(result.failedFile, 1);
        EXPECT_EQ(result.failure.stop, platform::WriteStop::SharedPlace);
        EXPECT_TRUE(result.failure.link);
        EXPECT_EQ(readFile("elsewhere/a"), "old a");
        EXPECT_EQ(readFile("elsewhere/b"), "old b");
        if (!*c.a) {
            EXPECT_EQ(readFile("box/a"), "plain a");
        }
        EXPECT_EQ(readFile("box/a.new"), "not staged by a set");
        EXPECT_EQ(entries("box"), (std::vector<std::string>{"a", "a.new", "b"}));
        EXPECT_EQ(entries("elsewhere"), (std::vector<std::string>{"a", "b", "hard"}));
        ::unlink("box/a.new");
    }
}

TEST_F(LinkedFileSetTest, AFolderThatCannotTakeTheStagedFileRefusesTheSet) {
    testsupport::ImmutableFile locked("elsewhere");
    if (!locked.held()) GTEST_SKIP() << locked.whyNot();
    auto result = saveBoth();
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.committed);
    EXPECT_EQ(result.failedFile, 0);
    EXPECT_EQ(result.failure.stop, platform::WriteStop::CannotWrite);
    EXPECT_EQ(result.failure.error, EPERM);
    EXPECT_EQ(result.failure.place, elsewhere + "/a");
    EXPECT_TRUE(result.failure.link);
    const std::string newer = "newer a";
    platform::WriteFailure failure;
    EXPECT_FALSE(platform::writeFileAtomically("box/a", newer.data(), newer.size(), &failure));
    EXPECT_EQ(failure.stop, platform::WriteStop::CannotWrite);
    EXPECT_EQ(failure.place, elsewhere + "/a");
    locked.release();
    expectLinksLeadTo("old a", "old b");
    EXPECT_EQ(entries("box"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(entries("elsewhere"), (std::vector<std::string>{"a", "b"}));
}

// A committed set whose file behind a link may not be replaced waits with the link's file named,
// and is put in place, links kept, once it may.
TEST_F(LinkedFileSetTest, ACommittedSetWaitsForTheFileALinkLeadsTo) {
    {
        testsupport::ImmutableFile locked("elsewhere/b");
        if (!locked.held()) GTEST_SKIP() << locked.whyNot();
        auto result = saveBoth();
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.committed);
        EXPECT_EQ(result.failedFile, 1);
        EXPECT_EQ(result.pending.waiting, std::vector<std::string>{elsewhere + "/b"});
        EXPECT_EQ(result.pending.failedName, "b");
        EXPECT_EQ(result.pending.failedTarget, elsewhere + "/b");
        EXPECT_FALSE(result.pending.linkMoved);
        EXPECT_EQ(result.pending.error, EPERM);
        EXPECT_EQ(readFile(kJournal), linkJournal());
    }
    EXPECT_EQ(platform::finishFileSet(kJournal), platform::PendingSet::Finished);
    expectLinksLeadTo("new a", "new b");
    EXPECT_EQ(entries("box"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(entries("elsewhere"), (std::vector<std::string>{"a", "b"}));
}

// A link's file whose path holds a line break or a '\' is named in the journal all the same.
TEST_F(LinkedFileSetTest, AFilePathWithALineBreakIsNamedInTheJournal) {
    const std::string folder = "odd\nfolder\\x";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    writeFile(folder + "/b", "old b");
    ASSERT_EQ(::unlink("box/b"), 0);
    ASSERT_EQ(::symlink(("../" + folder + "/b").c_str(), "box/b"), 0);
    const std::string odd = std::filesystem::canonical(folder).string();
    const std::string escaped = odd.substr(0, odd.find('\n')) + "\\nfolder\\\\x";
    {
        testsupport::ImmutableFile locked(folder + "/b");
        if (!locked.held()) GTEST_SKIP() << locked.whyNot();
        auto result = saveBoth();
        EXPECT_TRUE(result.committed);
        EXPECT_EQ(result.pending.failedTarget, odd + "/b");
        EXPECT_EQ(readFile(kJournal),
                  "korvanth file set\na -> " + elsewhere + "/a\nb -> " + escaped + "/b\nend\n");
    }
    EXPECT_EQ(platform::finishFileSet(kJournal), platform::PendingSet::Finished);
    EXPECT_EQ(readFile(folder + "/b"), "new b");
    EXPECT_EQ(readFile("elsewhere/a"), "new a");
    EXPECT_EQ(symlinkText("box/b"), "../" + folder + "/b");
}

}  // namespace
