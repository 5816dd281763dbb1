// The save files of the heroes: 32 character slots, the shared stash and the options saved with a
// hero.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ByteBuffer.h"
#include "hero/HeroSaver.h"
#include "ports/HeroSummary.h"
#include "saves/SaveProblem.h"

class Player;
namespace platform {
struct WriteFailure;  // platform/AtomicFile.h
}

// "Data\player_save\save%i.chr" for a slot, "Data\player_save\shared.box" for a negative one.
std::string savePath(int slot);

class SaveManager : public HeroSaver {
  public:
    static constexpr int kSlotCount = 32;
    static constexpr std::uint32_t kSignatureStart = 0xDEADBEEF;
    static constexpr std::uint32_t kSignatureEnd = 0xDEAFBABE;

    // Created on first use.
    static SaveManager& instance();
    // Makes the process's save manager anew where the old one was (nothing when none was made
    // yet): whoever holds it as the hero's saver holds the new one, with no slot claimed and
    // nothing read. The tests start each test with a new one through it.
    static void renewInstance();
    SaveManager();
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;

    // Writes the character file and, unless characterOnly, the shared stash file: the two
    // as one pair, so that a kill or a failure at any moment leaves the old pair or the new
    // one (the next load, scan or save finishes a pair left half in place).
    // A character-only save then reads the shared pages and options back from disk.
    // Refuses (false, logged) to write a slot the hero did not load from or claim, or
    // data that did not come from a successful load; false (logged) when a write fails.
    bool saveCharacter(Player& player, bool characterOnly);
    // Reads the hero (unless characterOnly), the shared pages and the options. False,
    // logged and with the hero untouched, when the character file is missing or does not
    // read, a checksum fails, a stash file that exists cannot be read, or the hero's sections
    // hold a value no table has (heroSectionsDamage). A refusal changes nothing: the hero in
    // play saves on as before (the hero's first load, in saveHero, blocks the blank hero's
    // saves instead).
    bool loadCharacter(Player& player, bool characterOnly);
    // Whether the listed slot's hero loads now: the reads and checks of his load into buffers of
    // its own, asked only: no slot is selected, the manager's images stay the hero's in play,
    // and a save that waits is not finished but told as what stands in the way. problem()
    // tells what does.
    bool heroLoads(int slot);
    // Whether a new hero may start now, asked the same way: not while a save waits or the
    // shared stash does not read, since what he put into it could never be saved.
    bool newHeroStarts();
    // The save of Player::save, by the hero's code: a loaded hero is saved in full; a new
    // hero claims its slot (or the first free one when its slot is taken) and is saved
    // character-only; a saved hero selects its slot and is loaded. The code becomes 0.
    bool saveHero(Player& player) override;
    // The problem of the last saveHero that failed, or of the last scan.
    std::string failureNotice() const override { return problemNotice(problem_); }
    bool saveKept() const override { return problem_.kind == SaveProblem::SaveKept; }
    // What the last scan or saveHero found in the way of the heroes' files; None when nothing
    // was, or when it failed for a reason of its own hero.
    const SaveProblem& problem() const { return problem_; }

    // Reads the header of every slot's file; lists a slot only with its class and level in range.
    // Finishes a save that waits first and looks at the shared stash: problem() tells what
    // stands in the way of every hero.
    int scanSlots();
    std::vector<HeroSummary> presentSlots() const;
    // The slots of the last scan whose file is there but does not read as a hero (logged).
    const std::vector<int>& damagedSlots() const { return damaged_; }
    // The slots of the last scan whose name leads to no regular file: a named pipe, a socket, a
    // device, a folder, or a link that cannot be followed. Not listed, never opened, never
    // written over, never claimed (logged).
    const std::vector<int>& notRegularSlots() const { return notRegular_; }
    // Their files, each with why: LinkToNothing or LinkInACircle for a link the player can
    // mend, HeroUnreadable for anything else.
    const std::vector<SaveProblem>& notRegularFiles() const { return notRegularFiles_; }
    bool selectSlot(int slot);
    // Takes a free slot for the hero (never one whose file exists) and selects it.
    bool claimSlot(int slot);
    bool deleteSlot(int slot);

    int currentSlot() const { return currentSlot_; }
    const std::string& characterFileName() const { return characterFile_; }
    const std::string& stashFileName() const { return stashFile_; }
    Player* currentPlayer() const { return current_; }

    HeroSummary buildHeader(const Player& player) const;
    // The header and name of the character buffer.
    HeroSummary readHeader();
    void writeHeader(const HeroSummary& summary);
    void saveOptions(const Player& player);
    void loadOptions(Player& player);
    bool seekSection(int n);

    ByteBuffer& characterBuffer() { return character_; }
    ByteBuffer& stashBuffer() { return stash_; }
    ByteBuffer& settingsBuffer() { return settings_; }

  private:
    bool slotInRange(int slot) const { return slot >= 0 && slot < kSlotCount; }
    int firstFreeSlot() const;
    bool slotFileExists(int slot) const;
    bool mayWriteCharacter(const Player& player) const;
    void writeCharacterSections(Player& player, bool withStash);
    void readCharacterSections(Player& player);
    void writeSharedStash(const Player& player);
    void readSharedStash(Player& player);
    // Both files replaced as one (a journal beside them); false, logged, when not written.
    bool writeCharacterAndStash();
    // Logs why a save file was not written and sets the problem that tells it; false.
    bool refuseWrite(const std::string& file, const platform::WriteFailure& failure);
    // Puts in place a pair whose save was committed but waits (the process ended, or a file
    // could not be replaced); false (logged) when it still cannot be, and the files on disk may
    // not be a pair.
    bool finishWaitingSave();
    // Temporary and staged files that killed saves left in the save folder.
    void removeSaveLeftovers();
    void signCharacter();
    void signStash();
    // The character file and the stash read into the buffers and checked; false (logged,
    // problem_ set) when a load must be refused. A save that waits is the caller's to see to.
    bool readHeroFiles(const std::string& characterFile, const std::string& stashFile,
                       ByteBuffer& character, ByteBuffer& stash, bool characterOnly);
    // Logs why a load is refused; false.
    bool refuseLoad(const std::string& why);
    // Whether the stash file reads into the buffer and passes its checksum (only a missing one
    // is empty and reads); otherwise the problem, logged as the load's refusal.
    bool readStashFile(const std::string& file, ByteBuffer& stash);
    // Whether a committed save waits to be put in place, finishing nothing; when it does the
    // problem is set and the log says what is refused ("<file> is not loaded") and why.
    bool saveWaits(const std::string& refused);

    Player* current_ = nullptr;
    ByteBuffer character_;
    ByteBuffer stash_;
    ByteBuffer settings_;
    std::array<HeroSummary, kSlotCount> slots_{};
    std::vector<int> damaged_;
    std::vector<int> notRegular_;
    std::vector<SaveProblem> notRegularFiles_;
    std::string characterFile_;
    std::string stashFile_;
    int currentSlot_ = -1;

    // What may be written: the slot whose file the held hero came from or claimed, and
    // whether the last load failed (the hero's data, or its shared pages, are not the files').
    int ownedSlot_ = -1;
    bool characterBlocked_ = false;
    bool stashBlocked_ = false;
    SaveProblem problem_;
};
