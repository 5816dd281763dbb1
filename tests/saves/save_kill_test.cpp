// A hero saved over and over by a child process that is killed at random moments, moving
// one item between its backpack and the shared stash in every save: after every kill the
// slot loads as the save before or the save in progress, the character file and the stash
// belong to the same save, and the moved item exists exactly once. So it is when both files
// are links to files in another folder, and the links stay.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "SaveFiles.h"
#include "SaveTestHero.h"
#include "saves/SaveManager.h"
#include "support/TempDir.h"

using namespace savetest;
using testsupport::TempDir;

namespace {

constexpr std::uint32_t kFirstVersion = 1;
constexpr std::uint32_t kExperienceBase = 1000;  // fillHero: experience = 1000 + seed
// Every byte alike: no item of fillHero (whose bytes step by 7) can look like it.
RecordItem::Body travellerBody() {
    RecordItem::Body body{};
    body.fill(0xAB);
    return body;
}

std::unique_ptr<ITM_BASE> makeTraveller() {
    return std::make_unique<RecordItem>(15, travellerBody());
}

// The hero of a version: odd versions carry the traveller in the backpack, even ones have
// put it into the shared stash.
void fillVersion(TestHero& hero, std::uint32_t version) {
    fillHero(hero, version);
    if (version % 2 == 1) {
        ASSERT_TRUE(hero.inventory.backpack.place(makeTraveller(), 1, 1));
    } else {
        ASSERT_TRUE(hero.sharedStash[5].place(makeTraveller(), 5, 5));
    }
}

int travellersIn(const ItemGrid& grid) {
    const RecordItem::Body wanted = travellerBody();
    int count = 0;
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.columns(); ++c) {
            const ITM_BASE* item = grid.itemStartingAt(r, c);
            if (item && static_cast<const RecordItem*>(item)->body() == wanted) ++count;
        }
    }
    return count;
}

int travellers(const Player& hero) {
    int count = travellersIn(hero.inventory.backpack);
    for (const ItemGrid& page : hero.sharedStash) count += travellersIn(page);
    return count;
}

void report(int fd, char kind, std::uint32_t version) {
    std::string line = kind + std::to_string(version) + "\n";
    (void)!::write(fd, line.data(), line.size());
}

// The child: goes on from the version the writer last saved, saving new ones until killed.
[[noreturn]] void saveForever(SaveManager& writer, TestHero& hero, std::uint32_t version, int fd) {
    for (int i = 0; i < 5000; ++i) {
        fillVersion(hero, ++version);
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

// The first shared-stash item of a hero, as saved bytes.
RecordItem::Body firstSharedItem(const Player& hero) {
    const ITM_BASE* item = hero.sharedStash[0].itemStartingAt(0, 0);
    return item ? static_cast<const RecordItem*>(item)->body() : RecordItem::Body{};
}

// Kills saves of slot 0 at random moments and loads after each; with `linked`, both files are
// links to files in the folder "elsewhere".
void killSavesAndLoad(bool linked) {
    TempDir dir;
    resetGlobals();
    // The writer owns slot 0; each child inherits it and continues its saves.
    TestHero hero;
    fillVersion(hero, kFirstVersion);
    SaveManager writer;
    ASSERT_TRUE(writer.claimSlot(0));
    ASSERT_TRUE(writer.saveCharacter(hero, false));
    std::string characterTarget, stashTarget;
    if (linked) {
        characterTarget = linkOut(hostSlot(0), "elsewhere");
        stashTarget = linkOut(hostStash(), "elsewhere");
        ASSERT_FALSE(characterTarget.empty());
        ASSERT_FALSE(stashTarget.empty());
    }
    // Kills land anywhere in one save, however fast this machine saves.
    const auto saveStart = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(writer.saveCharacter(hero, false));
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(
                             std::chrono::steady_clock::now() - saveStart) /
                         3;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::int64_t> delayUs(0, oneSave.count() * 3 / 2);
    std::uint32_t known = kFirstVersion;
    int interruptedSaves = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int rounds = 0;
    for (; rounds < 80 && (rounds < 20 || std::chrono::steady_clock::now() < deadline); ++rounds) {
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
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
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
        // Every section of both files belongs to that one version.
        TestHero expected;
        fillVersion(expected, version);
        EXPECT_EQ(loaded.stats.killCounts, expected.stats.killCounts);
        EXPECT_EQ(loaded.crafting.recipeKnown, expected.crafting.recipeKnown);
        ASSERT_NE(loaded.privateStash[49].itemAt(9, 9), nullptr);
        EXPECT_TRUE(firstSharedItem(loaded) == firstSharedItem(expected))
            << "round " << rounds << ": the stash is not the one saved with version " << version;
        EXPECT_EQ(travellers(loaded), 1) << "round " << rounds << ", version " << version;
        known = version;
    }
    resetGlobals();
    // The kills must have landed inside saves, or the test proved nothing.
    EXPECT_GT(interruptedSaves, rounds / 2);
    // Killed saves leave nothing behind once the folder has been scanned.
    const std::vector<std::string> pair = {"save0.chr", "shared.box"};
    EXPECT_EQ(folderEntries("Data/player_save"), pair);
    if (linked) {
        EXPECT_EQ(folderEntries("elsewhere"), pair);
        EXPECT_EQ(linkText(hostSlot(0)), characterTarget);
        EXPECT_EQ(linkText(hostStash()), stashTarget);
    }
}

TEST(SaveKillTest, AKilledSaveLeavesThePreviousOrTheNewPairAndTheMovedItemOnce) {
    killSavesAndLoad(false);
}

TEST(SaveKillTest, AKilledSaveBehindLinksLeavesThePreviousOrTheNewPairAndKeepsTheLinks) {
    killSavesAndLoad(true);
}

}  // namespace
