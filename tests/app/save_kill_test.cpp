// A hero saved over and over by a child process that is killed at random moments:
// after every kill the slot still loads, as the save before or the save in progress.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "SaveTestHero.h"
#include "app/SaveManager.h"
#include "support/TempDir.h"

using namespace savetest;
using testsupport::TempDir;

namespace {

constexpr std::uint32_t kFirstVersion = 1;
constexpr std::uint32_t kExperienceBase = 1000;  // fillHero: experience = 1000 + seed

void report(int fd, char kind, std::uint32_t version) {
    std::string line = kind + std::to_string(version) + "\n";
    (void)!::write(fd, line.data(), line.size());
}

// The child: goes on from the version the writer last saved, saving new ones until killed.
[[noreturn]] void saveForever(SaveManager& writer, TestHero& hero, std::uint32_t version, int fd) {
    for (int i = 0; i < 5000; ++i) {
        fillHero(hero, ++version);
        report(fd, 'S', version);
        if (!writer.saveCharacter(hero, false)) _exit(4);
        report(fd, 'D', version);
    }
    _exit(0);
}

struct Progress {
    bool any = false;
    std::uint32_t done = 0;
    std::uint32_t started = 0;
};

// Reads what the child reported until its pipe closes.
Progress readProgress(int fd, std::string text) {
    char chunk[4096];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
        text.append(chunk, static_cast<std::size_t>(n));
    Progress p;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() < 2) continue;
        std::uint32_t v = static_cast<std::uint32_t>(std::stoul(line.substr(1)));
        if (line[0] == 'D') {
            p.any = true;
            p.done = v;
        }
        p.started = v;
    }
    return p;
}

// The first shared-stash item of a hero filled with the version, as saved bytes.
RecordItem::Body firstSharedItem(const Player& hero) {
    const ITM_BASE* item = hero.sharedStash[0].itemStartingAt(0, 0);
    return item ? static_cast<const RecordItem*>(item)->body() : RecordItem::Body{};
}

TEST(SaveKillTest, AKilledSaveLeavesThePreviousOrTheNewSave) {
    TempDir dir;
    resetGlobals();
    // The writer owns slot 0; each child inherits it and continues its saves.
    TestHero hero;
    fillHero(hero, kFirstVersion);
    SaveManager writer;
    ASSERT_TRUE(writer.claimSlot(0));
    ASSERT_TRUE(writer.saveCharacter(hero, false));
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMs(0, 40);
    std::uint32_t known = kFirstVersion;
    std::uint32_t knownStash = kFirstVersion;
    int interruptedSaves = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int rounds = 0;
    for (; rounds < 40 && (rounds < 8 || std::chrono::steady_clock::now() < deadline); ++rounds) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveForever(writer, hero, known, fds[1]);
        }
        ::close(fds[1]);
        // The clock starts once the child is saving, however slowly it was scheduled.
        std::string early;
        char c;
        while (early.find('S') == std::string::npos && ::read(fds[0], &c, 1) == 1) early += c;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        Progress p = readProgress(fds[0], early);
        ::close(fds[0]);
        std::uint32_t before = p.any ? p.done : known;
        if (p.started > before) ++interruptedSaves;

        TestHero loaded;
        SaveManager reader;
        reader.scanSlots();
        ASSERT_TRUE(reader.selectSlot(0)) << "round " << rounds;
        ASSERT_TRUE(reader.loadCharacter(loaded, false)) << "round " << rounds;
        std::uint32_t version = loaded.stats.experience - kExperienceBase;
        EXPECT_TRUE(version == before || version == p.started)
            << "round " << rounds << ": loaded " << version << ", saved " << before
            << ", in progress " << p.started;
        // Every section belongs to that one version.
        TestHero expected;
        fillHero(expected, version);
        EXPECT_EQ(loaded.stats.killCounts, expected.stats.killCounts);
        EXPECT_EQ(loaded.crafting.recipeKnown, expected.crafting.recipeKnown);
        ASSERT_NE(loaded.privateStash[49].itemAt(9, 9), nullptr);
        // The stash file is written after the character file, so it may still hold an
        // older version; it too is whole: its last finished save or the one in progress.
        std::uint32_t stashBefore = p.any ? p.done : knownStash;
        RecordItem::Body shared = firstSharedItem(loaded);
        std::uint32_t stashVersion = 0;
        for (std::uint32_t candidate : {stashBefore, p.started}) {
            TestHero filled;
            fillHero(filled, candidate);
            if (shared == firstSharedItem(filled)) stashVersion = candidate;
        }
        EXPECT_NE(stashVersion, 0u)
            << "round " << rounds << ": stash neither " << stashBefore << " nor " << p.started;
        knownStash = stashVersion ? stashVersion : stashBefore;
        known = version;
    }
    resetGlobals();
    // The kills must have landed inside saves, or the test proved nothing.
    EXPECT_GT(interruptedSaves, rounds / 2);
}

}  // namespace
