// Character files, the shared stash and the options: section order, checksums and slot rules.
#include "saves/SaveManager.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "common/Log.h"
#include "common/SaveChecksums.h"
#include "common/SaveLayout.h"
#include "hero/CharacterRecord.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "platform/AtomicFile.h"
#include "platform/AtomicFileSet.h"
#include "platform/HostPath.h"
#include "platform/RegularFile.h"
#include "ports/GameHost.h"
#include "ports/GameOptions.h"
#include "ports/ManagerPorts.h"
#include "render/FloatingTexts.h"
#include "saves/ItemRegistry.h"
#include "saves/OptionRanges.h"

using namespace savelayout;

namespace {

// The constructor sets these two names, and they stand until selectSlot puts the names from
// savePath in their place.
const char* const kFallbackCharacterFile = "Data\\player_save\\err.chr";
const char* const kFallbackStashFile = "Data\\player_save\\err.box";
// Why a stash that does not read refuses every hero's load.
const char* const kStashKept = "No hero loads until it reads, so that none of its items is lost.";
// Beside the save files while a character file and the stash replace their old pair.
const char* const kSaveJournal = "Data\\player_save\\save.journal";

// The names of the save folder that the save manager writes (and so may clean up after).
bool ownSaveFileName(const std::string& name) {
    // Letter case is ignored, so SHARED.BOX counts as the stash just as shared.box does.
    for (const char* own : {"shared.box", "err.chr", "err.box", "save.journal"}) {
        if (::strcasecmp(name.c_str(), own) == 0) return true;
    }
    // save0.chr .. save31.chr
    if (name.size() < 9 || ::strncasecmp(name.c_str(), "save", 4) != 0 ||
        ::strcasecmp(name.c_str() + name.size() - 4, ".chr") != 0) {
        return false;
    }
    // Taking off the four letters of "save" and the four characters of ".chr" leaves the number:
    // save12.chr has 10 characters, so 2 remain and give "12". The size test above guarantees at
    // least one. A leading zero is refused because savePath writes save7.chr, never save07.chr.
    std::string digits = name.substr(4, name.size() - 8);
    if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0') ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(c); })) {
        return false;
    }
    // Only one or two digits get this far, so stoi cannot throw. A name such as save99.chr has the
    // right form but still counts only if its number is below kSlotCount.
    return std::stoi(digits) < SaveManager::kSlotCount;
}

void logLine(const std::string& line) {
    Log::writeLine(line);
}

// The live mixer when a game container runs one; without it the options hold the volumes.
MixerPort* liveMixer() {
    GameHost* host = GameHost::current();
    return host ? host->mixer() : nullptr;
}

// Returns a reference to the option itself, so volumeStep reads and setVolume changes the same
// field. A channel that is neither Master nor Music falls to the sound gain.
float& optionGain(GameOptions& o, VolumeChannel channel) {
    return channel == VolumeChannel::Master  ? o.listenerGain
           : channel == VolumeChannel::Music ? o.musicGain
                                             : o.soundGain;
}

// The mixer is asked first, so the step written to the file is the one in use. The options answer
// only when there is no host or the host has no mixer.
std::int32_t volumeStep(VolumeChannel channel) {
    if (MixerPort* mixer = liveMixer()) return mixer->volumeStep(channel);
    GameOptions& o = GameOptions::instance();
    return o.volumeStep(optionGain(o, channel));
}

// Follows the same choice as volumeStep. With a live mixer this function does not touch the
// options itself.
void setVolume(VolumeChannel channel, std::int32_t step) {
    if (MixerPort* mixer = liveMixer()) return mixer->setVolume(channel, step);
    GameOptions& o = GameOptions::instance();
    o.setVolume(optionGain(o, channel), step);
}

// What the save file's name leads to: only Missing means that there is no file yet.
platform::Entry saveEntry(const std::string& gamePath) {
    return platform::lookAt(platform::resolvePath(gamePath));
}

std::string journalHostPath() {
    return platform::resolvePath(kSaveJournal);
}

// Works the five sums out again over the loaded image and compares them with the five words after
// the signature, in the order signCharacter wrote them. The closing signature word is not read.
// The cursor is left inside these words, so a reader has to seek its own section afterwards.
bool verifyCharacter(ByteBuffer& character) {
    std::array<std::int32_t, 5> sums = characterChecksums(character.data());
    character.setCursor(0);
    character.readInt32();  // signature words are not compared
    for (std::int32_t sum : sums) {
        if (character.readInt32() != sum) return false;
    }
    return true;
}

// Reads the words in the order signStash writes them: start, reserved, sum. The sum is compared
// only when the start word is not 0; the end word is not read.
bool verifyStash(ByteBuffer& stash) {
    stash.setCursor(0);
    std::int32_t first = stash.readInt32();
    stash.readInt32();
    std::int32_t sum = stash.readInt32();
    if (first == 0) return true;  // no stash file yet
    return sum == stashChecksum(stash.data());
}

// A link the player can mend told as such: one that leads to nothing, or round in a circle;
// `otherwise` for anything else.
SaveProblem::Kind linkProblem(const platform::Entry& entry, SaveProblem::Kind otherwise) {
    switch (platform::brokenLink(entry)) {
        case platform::BrokenLink::LeadsToNothing:
            return SaveProblem::LinkToNothing;
        case platform::BrokenLink::Circle:
            return SaveProblem::LinkInACircle;
        case platform::BrokenLink::None:
            break;
    }
    return otherwise;
}

// A save file not written: the log says so, and what stands in its place when a save may not
// replace it; the problem names the file, and a link that leads nowhere the player can follow
// as such.
SaveProblem cannotWrite(const std::string& gamePath) {
    logLine("SAVE: Cannot write " + gamePath + ".");
    const platform::Entry entry = saveEntry(gamePath);
    // Missing and Regular get no second line, because a save can create the one and replace the
    // other. Anything else in the place is the reason itself, so the log describes it.
    if (entry.kind != platform::EntryKind::Missing && entry.kind != platform::EntryKind::Regular) {
        logLine("SAVE: " + gamePath + " is " + platform::describeEntry(entry) +
                ", which is never written over.");
    }
    return {linkProblem(entry, SaveProblem::CannotWrite), shownFileName(gamePath)};
}

// "a.new, b.new" for the names a journal still waits to put in place.
std::string stagedNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name + ".new";
    return text.empty() ? "nothing" : text;
}

// What the log says of a committed save that is not all in place, and why.
std::string unfinishedSaveLine(const platform::PendingDetail& detail) {
    const std::string waits =
        std::string(kSaveJournal) + " waits to put " + stagedNames(detail.waiting) + " in place";
    // The three cases are told apart in order: the name itself has become a link, a link has
    // stopped leading to the file the save waits for, or nothing moved and the replacement failed.
    // The next case can name failedTarget only because this one has already returned when it is
    // empty.
    if (detail.linkMoved && detail.failedTarget.empty()) {
        return waits + ", and " + detail.failedName +
               " has become a link since, which is not replaced: put the file back in its place";
    }
    // This case can come without a system error, so the error text is added only when the number
    // is not 0.
    if (detail.linkMoved) {
        return waits + ", and " + detail.failedName + " no longer leads to " + detail.failedTarget +
               ", the file it waits for" +
               (detail.error ? " (" + std::string(std::strerror(detail.error)) + ")" : "");
    }
    const std::string file = detail.failedTarget.empty() ? detail.failedName
                                                         : detail.failedTarget + ", the file " +
                                                               detail.failedName + " leads to,";
    return waits + ", and " + file + " cannot be replaced (" + std::strerror(detail.error) + ")";
}

}  // namespace

// Any negative number means the shared stash, which the callers ask for as savePath(-1); 4 gives
// save4.chr. The upper bound is not checked: heroLoads builds the name first so that it can report
// a slot out of range.
std::string savePath(int slot) {
    if (slot < 0) return "Data\\player_save\\shared.box";
    return "Data\\player_save\\save" + std::to_string(slot) + ".chr";
}

namespace {
// Never deleted: the save manager lives to the end of the process.
SaveManager* processSaveManager = nullptr;
}  // namespace

SaveManager& SaveManager::instance() {
    if (!processSaveManager) processSaveManager = new SaveManager();
    return *processSaveManager;
}

// Destroys the manager and builds a fresh one in the same storage, so references handed out by
// instance() lead to the new object. Slot table, ownership and blocks all start over. Before the
// first instance() there is nothing to renew.
void SaveManager::renewInstance() {
    if (!processSaveManager) return;
    processSaveManager->~SaveManager();
    processSaveManager = new (processSaveManager) SaveManager();
}

// Reads no file. Until scanSlots or claimSlot marks a slot as present, selectSlot, heroLoads and
// deleteSlot all refuse it.
SaveManager::SaveManager()
    : character_(kCharacterFileSize, true),
      stash_(kStashFileSize, true),
      settings_(kSettingsFileSize, true),
      characterFile_(kFallbackCharacterFile),
      stashFile_(kFallbackStashFile) {}

// A section number outside the table returns false and leaves the cursor where it was, so a write
// that follows would land at the old place.
bool SaveManager::seekSection(int n) {
    if (n < 0 || n >= static_cast<int>(kCharacterSectionSizes.size())) return false;
    return character_.setCursor(sectionOffset(n));
}

// ---- saving ----

bool SaveManager::mayWriteCharacter(const Player& player) const {
    // saveHero sets this block when a new hero gets no slot or when a load fails. A full load or a
    // successful claimSlot lifts it.
    if (characterBlocked_) {
        logLine("SAVE: Not saved: the hero did not come from a successful load.");
        return false;
    }
    // selectSlot moves currentSlot_ but not ownedSlot_. If the hero of slot 2 is in play and slot
    // 5 is selected, the two differ, and he is not written over the hero of slot 5.
    if (currentSlot_ != ownedSlot_) {
        logLine("SAVE: Not saved: slot " + std::to_string(currentSlot_) +
                " is not the slot this hero loaded from or claimed.");
        return false;
    }
    return true;
}

// Builds the images in memory, signs them and only then touches the disk. A normal save replaces
// the character file and the stash as a pair. With characterOnly, used for a new hero, just the
// character file is written, and then the shared stash and options are read back from disk.
bool SaveManager::saveCharacter(Player& player, bool characterOnly) {
    problem_ = SaveProblem{};
    if (!mayWriteCharacter(player)) return false;
    // An earlier pair has to be in place before a new one is begun. Otherwise the waiting files
    // could later replace newer ones.
    if (!finishWaitingSave()) {
        logLine("SAVE: Not saved: an earlier save still waits for a file that cannot be "
                "replaced.");
        return false;
    }
    removeSaveLeftovers();
    current_ = &player;
    bool withStash = !characterOnly;
    // The images are also used for reading: scanSlots loads one slot after another into
    // character_. Clearing them keeps those bytes out of any part that no section writes.
    character_.clear();
    if (withStash) stash_.clear();
    writeCharacterSections(player, withStash);
    // Signed after the last section, because the sums are taken over the finished image; a write
    // after this would make verifyCharacter fail.
    signCharacter();
    // A stash that did not load is not replaced by the pages in memory. The hero is still saved,
    // but alone, through the single-file branch below.
    if (withStash && stashBlocked_) {
        logLine("SAVE: " + stashFile_ + " not written: it did not load.");
        withStash = false;
    }
    if (withStash) {
        signStash();
        if (!writeCharacterAndStash()) return false;
    } else {
        platform::WriteFailure failure;
        if (!character_.saveFile(characterFile_, &failure)) {
            return refuseWrite(characterFile_, failure);
        }
        // The new hero's shared pages are empty until they are read: never write them over
        // the stash other heroes left.
        if (characterOnly && !loadCharacter(player, true)) stashBlocked_ = true;
    }
    // A new hero whose read-back failed still counts as saved: his file is on disk, and only the
    // stash is blocked from later saves.
    return true;
}

// Makes both file images before anything is replaced, so a failure to build either leaves both
// files as they were. Returns true only when both are in place; a save that is committed but still
// waiting returns false with the problem SaveKept.
bool SaveManager::writeCharacterAndStash() {
    std::string characterPath = platform::resolvePath(characterFile_);
    std::string stashPath = platform::resolvePath(stashFile_);
    std::vector<std::uint8_t> characterImage, stashImage;
    // Only the character's folder is ensured. The stash lies in the same folder, both under the
    // names of savePath and under the fallback names.
    if (!platform::ensureParentFolders(characterPath) || !character_.fileImage(characterImage)) {
        return refuseWrite(characterFile_, {});
    }
    if (!stash_.fileImage(stashImage)) return refuseWrite(stashFile_, {});
    // The order of this list matters: failedFile is its index, so 0 means the character and 1 the
    // stash in the tests below. The list holds pointers into the two vectors, which therefore have
    // to live until the call returns.
    platform::FileSetResult result = platform::replaceFilesTogether(
        journalHostPath(), {{characterPath, characterImage.data(), characterImage.size()},
                            {stashPath, stashImage.data(), stashImage.size()}});
    if (result.ok) return true;
    if (result.committed) {
        // Kept all the same: the journal puts the pair in place at the next start, load or
        // save that can replace the files; until then no hero loads or saves.
        logLine("SAVE: The save of " + characterFile_ + " and " + stashFile_ +
                " is kept but not finished: " + unfinishedSaveLine(result.pending) +
                ". The next start, load or save finishes it once it can.");
        problem_ = {SaveProblem::SaveKept, shownFileName(result.pending.failedName)};
        return false;
    }
    if (result.failedFile == 0) return refuseWrite(characterFile_, result.failure);
    if (result.failedFile == 1) return refuseWrite(stashFile_, result.failure);
    // Neither file is to blame here, so the problem names the journal.
    logLine("SAVE: Cannot write " + characterFile_ + " and " + stashFile_ + " together.");
    problem_ = {SaveProblem::CannotWrite, shownFileName(kSaveJournal)};
    return false;
}

// Returns false in every case, so a caller can refuse with a single return. cannotWrite fills in
// the problem first; the link cases below change only its kind and keep the file name.
bool SaveManager::refuseWrite(const std::string& file, const platform::WriteFailure& failure) {
    problem_ = cannotWrite(file);
    if (!failure.link) return false;
    // A link is saved into the file it leads to, through a new file beside that one.
    if (failure.stop == platform::WriteStop::SharedPlace) {
        logLine("SAVE: " + file + " is a link to " + failure.place +
                ", which another file of the save is or leads to: saved together, one would be "
                "written over the other. Nothing was replaced.");
        problem_.kind = SaveProblem::LinkShared;
    } else if (failure.stop == platform::WriteStop::CannotWrite) {
        logLine("SAVE: " + file + " is a link: its save is written beside " + failure.place +
                ", in the same folder, which cannot take it (" + std::strerror(failure.error) +
                "). Nothing was replaced.");
        problem_.kind = SaveProblem::LinkFolderRefused;
    }
    return false;
}

// True means that no earlier save is waiting any more, so the files can be read or replaced. That
// includes a damaged journal, whose save is dropped. False leaves the problem UnfinishedSave, and
// saving, loading, claiming and deleting all stop on it.
bool SaveManager::finishWaitingSave() {
    platform::PendingDetail detail;
    switch (platform::finishFileSet(journalHostPath(), &detail)) {
        case platform::PendingSet::None:
            return true;
        case platform::PendingSet::Finished:
            logLine(std::string("SAVE: The save that waited in ") + kSaveJournal +
                    " is finished: its files are in place.");
            return true;
        case platform::PendingSet::Damaged:
            logLine(std::string("SAVE: ") + kSaveJournal +
                    " was damaged and is removed; the save it began is dropped.");
            return true;
        case platform::PendingSet::Failed:
            break;
    }
    logLine("SAVE: An earlier save is not finished: " + unfinishedSaveLine(detail) + ".");
    problem_ = {SaveProblem::UnfinishedSave, shownFileName(detail.failedName)};
    return false;
}

// The journal lies in the save folder, so its path gives the folder to tidy. ownSaveFileName tells
// which names there belong to the save manager.
void SaveManager::removeSaveLeftovers() {
    std::string journal = journalHostPath();
    platform::removeWriteLeftovers(platform::folderOf(journal), journal, ownSaveFileName);
}

// Fills the images only; saveCharacter signs and writes them. What is written here is read back by
// readCharacterSections, readSharedStash and loadOptions, so a change to one side needs the same
// change on the other.
void SaveManager::writeCharacterSections(Player& player, bool withStash) {
    ItemRegistry::instance().save(character_);
    player.stats.saveRecord(character_);
    player.stats.saveSpellLevels(character_);
    player.stats.saveKillCounts(character_);
    player.quests.save(character_);
    player.waypoints.save(character_);
    PlayerController::instance().saveQuickSlots(character_);
    player.inventory.saveCursorItem(character_);
    player.inventory.saveEquipment(character_);
    player.inventory.saveBelt(character_);
    player.inventory.saveBackpack(character_);
    player.crafting.saveRecipes(character_);
    // The private pages go into the character image and so belong to one hero. The shared pages go
    // into the stash image, which all heroes use.
    for (int k = 0; k < kPrivateStashPageCount; ++k) {
        ItemGrid::saveToBuffer(player.privateStash[k], character_, privateStashPageOffset(k));
    }
    if (withStash) writeSharedStash(player);
    ItemGrid::saveToBuffer(player.crafting.salvageGrid, character_, sectionOffset(kSalvageSection));
    ItemGrid::saveToBuffer(player.crafting.storeGrid, character_,
                           sectionOffset(kMaterialStoreSection));
    ItemGrid::saveToBuffer(player.crafting.materialsGrid, character_,
                           sectionOffset(kMaterialsSection));
    ItemGrid::saveToBuffer(player.crafting.workGrid, character_, sectionOffset(kWorkSlotSection));
    saveOptions(player);
    // A load does not read the header back. It serves scanSlots, which lists the heroes without
    // loading them.
    writeHeader(buildHeader(player));
}

void SaveManager::writeSharedStash(const Player& player) {
    for (int k = 0; k < kStashPageCount; ++k) {
        ItemGrid::saveToBuffer(player.sharedStash[k], stash_, sharedStashPageOffset(k));
    }
}

// The image begins with seven words: the start signature, the five sums and the end signature. The
// sums are worked out before any of the seven is written.
void SaveManager::signCharacter() {
    std::array<std::int32_t, 5> sums = characterChecksums(character_.data());
    character_.setCursor(0);
    character_.writeInt32(static_cast<std::int32_t>(kSignatureStart));
    for (std::int32_t sum : sums) character_.writeInt32(sum);
    character_.writeInt32(static_cast<std::int32_t>(kSignatureEnd));
}

// Four words open the stash image: start signature, a reserved 0, the sum and the end signature.
// verifyStash expects the sum in third place.
void SaveManager::signStash() {
    std::int32_t sum = stashChecksum(stash_.data());
    stash_.setCursor(0);
    stash_.writeInt32(static_cast<std::int32_t>(kSignatureStart));
    stash_.writeInt32(0);  // reserved
    stash_.writeInt32(sum);
    stash_.writeInt32(static_cast<std::int32_t>(kSignatureEnd));
}

// ---- loading ----

bool SaveManager::refuseLoad(const std::string& why) {
    // Returns false, so that a refusal is one return statement. It only writes the log; setting
    // problem_ is left to the caller.
    logLine("LOAD: " + why);
    return false;
}

// Reads the stash into the given image and checks it. True means that the image can be used, be it
// a verified file or the cleared image of a stash that does not exist yet. Each refusal sets
// problem_ to say what stands in the way.
bool SaveManager::readStashFile(const std::string& file, ByteBuffer& stash) {
    stash.clear();
    const platform::Entry entry = saveEntry(file);
    auto refuseStash = [&](SaveProblem::Kind kind, const std::string& why) {
        problem_ = {kind, shownFileName(file)};
        return refuseLoad(file + " cannot be read. " + why + " " + kStashKept);
    };
    // Only "no such file" is no stash yet, an empty one; whatever is there but does not read
    // (a link that cannot be followed among them) is no empty stash.
    switch (entry.kind) {
        case platform::EntryKind::Missing:
            return true;
        case platform::EntryKind::Folder:
            return refuseStash(SaveProblem::StashIsFolder, "A folder stands in its place.");
        case platform::EntryKind::Special:
            return refuseStash(SaveProblem::StashNotRegular,
                               "It is " + platform::describeEntry(entry) +
                                   ", not a regular file, and is never opened.");
        case platform::EntryKind::Unreachable:
            return refuseStash(linkProblem(entry, SaveProblem::StashUnreadable),
                               "It is " + platform::describeEntry(entry) + ".");
        case platform::EntryKind::Regular:
            break;
    }
    // The entry was a regular file when it was looked at, but the reader reports for itself what
    // it found, so that answer is checked again below.
    platform::ReadResult read = platform::ReadResult::Read;
    if (!stash.loadFile(file, &read)) {
        if (read == platform::ReadResult::NotRegular) {
            return refuseStash(SaveProblem::StashNotRegular, "It is not a regular file.");
        }
        // A file that opened but did not load, because its content is bad or it is too large, is
        // reported as damaged. The remaining results mean that it could not be opened, and they
        // are reported as unreadable.
        const bool opens =
            read == platform::ReadResult::Read || read == platform::ReadResult::TooLarge;
        return refuseStash(opens ? SaveProblem::StashDamaged : SaveProblem::StashUnreadable,
                           opens ? "The file is damaged." : "The file cannot be opened.");
    }
    if (!verifyStash(stash)) {
        problem_ = {SaveProblem::StashDamaged, shownFileName(file)};
        return refuseLoad(file + " fails its checksum. " + kStashKept);
    }
    return true;
}

// Checks everything a load depends on and changes no hero: first the character file and its sums,
// then the stash, then the hero's sections. It fills whichever images it is given, so heroLoads
// can test a slot with images of its own while loadCharacter uses the manager's.
bool SaveManager::readHeroFiles(const std::string& characterFile, const std::string& stashFile,
                                ByteBuffer& character, ByteBuffer& stash, bool characterOnly) {
    auto refuseHero = [&](const std::string& why) {
        problem_ = {SaveProblem::HeroUnreadable, shownFileName(characterFile)};
        return refuseLoad(characterFile + why);
    };
    const platform::Entry entry = saveEntry(characterFile);
    if (entry.kind == platform::EntryKind::Missing) return refuseHero(" is missing.");
    if (entry.kind != platform::EntryKind::Regular) {
        return refuseHero(" cannot be read: it is " + platform::describeEntry(entry) + ".");
    }
    character.clear();
    if (!character.loadFile(characterFile)) return refuseHero(" cannot be read.");
    if (!verifyCharacter(character)) return refuseHero(" fails its checksum.");
    if (!readStashFile(stashFile, stash)) return false;
    // With characterOnly the caller takes just the stash and the options from the files, so the
    // hero's sections are not examined.
    if (!characterOnly) {
        const std::string damage = heroSectionsDamage(character);
        if (!damage.empty()) return refuseHero(": " + damage);
    }
    return true;
}

// Unlike finishWaitingSave this does not try to finish the save; it only reports that one waits.
// The result is the other way round as well: true means that the caller has to refuse.
bool SaveManager::saveWaits(const std::string& refused) {
    platform::PendingDetail detail;
    if (!platform::fileSetWaits(journalHostPath(), &detail)) return false;
    problem_ = {SaveProblem::UnfinishedSave, shownFileName(detail.failedName)};
    const std::string waiting =
        std::string(kSaveJournal) + " waits to put " + stagedNames(detail.waiting) + " in place";
    // The false that refuseLoad returns is dropped on purpose, because true is the answer for a
    // waiting save.
    refuseLoad(refused + " until the earlier save is finished (" + waiting +
               "), so that no item of the shared stash is lost or doubled.");
    return true;
}

// Tells whether a load of the slot would pass its checks, without selecting the slot or changing
// the hero in play. A refusal leaves its reason in problem_.
bool SaveManager::heroLoads(int slot) {
    problem_ = SaveProblem{};
    const std::string characterFile = savePath(slot);
    if (!slotInRange(slot) || !slots_[slot].present) {
        problem_ = {SaveProblem::HeroUnreadable, shownFileName(characterFile)};
        return refuseLoad("slot " + std::to_string(slot) + " holds no hero.");
    }
    if (saveWaits(characterFile + " is not loaded")) return false;
    // Read beside the manager's own images, which stay the hero's in play.
    ByteBuffer character(kCharacterFileSize, true);
    ByteBuffer stash(kStashFileSize, true);
    return readHeroFiles(characterFile, savePath(-1), character, stash, false);
}

// A new hero needs only a stash that reads. A missing one counts as read, so the very first hero
// can start.
bool SaveManager::newHeroStarts() {
    problem_ = SaveProblem{};
    if (saveWaits("No new hero is started")) return false;
    ByteBuffer stash(kStashFileSize, true);
    if (readStashFile(savePath(-1), stash)) return true;
    logLine("LOAD: No new hero is started while " + savePath(-1) +
            " does not read: what he put in the shared stash would be lost.");
    return false;
}

// Finishes a waiting save, reads and checks both files, and only then fills the player. With
// characterOnly the hero's own sections and the slot ownership stay as they are, and just the
// shared stash and options are taken.
bool SaveManager::loadCharacter(Player& player, bool characterOnly) {
    // A refused load leaves the hero, and what he may write, as they were.
    if (!finishWaitingSave()) {
        return refuseLoad(characterFile_ +
                          " is not loaded until the earlier save is finished, so that no item of "
                          "the shared stash is lost or doubled.");
    }
    // All checks sit in this one call, ahead of the first change to the player. A failure may
    // leave other bytes in the two images, but saveCharacter clears those before it writes.
    if (!readHeroFiles(characterFile_, stashFile_, character_, stash_, characterOnly)) {
        return false;
    }
    current_ = &player;
    if (!characterOnly) {
        readCharacterSections(player);
        // A full load ties the hero to the selected slot: mayWriteCharacter lets him be saved only
        // while currentSlot_ stays equal to ownedSlot_.
        characterBlocked_ = false;
        ownedSlot_ = currentSlot_;
    }
    readSharedStash(player);
    // The pages in memory now match the file, so later saves may write the stash again.
    stashBlocked_ = false;
    loadOptions(player);
    return true;
}

// Reads from the image that readHeroFiles has already checked, and reports no failure of its own.
void SaveManager::readCharacterSections(Player& player) {
    ItemRegistry::instance().load(character_);
    player.crafting.loadRecipes(character_);
    player.quests.load(character_);
    player.waypoints.load(character_);
    player.inventory.load(character_);
    player.stats.loadRecord(character_);
    player.stats.loadSpellLevels(character_);
    player.stats.loadKillCounts(character_);
    // The quick slots are loaded with the hero's stats at hand, so this has to come after the
    // record and the spell levels are in.
    PlayerController::instance().loadQuickSlots(character_, player.stats);
    for (int k = 0; k < kPrivateStashPageCount; ++k) {
        ItemGrid::loadFromBuffer(player.privateStash[k], character_, privateStashPageOffset(k));
    }
    ItemGrid::loadFromBuffer(player.crafting.salvageGrid, character_,
                             sectionOffset(kSalvageSection));
    ItemGrid::loadFromBuffer(player.crafting.storeGrid, character_,
                             sectionOffset(kMaterialStoreSection));
    ItemGrid::loadFromBuffer(player.crafting.materialsGrid, character_,
                             sectionOffset(kMaterialsSection));
    ItemGrid::loadFromBuffer(player.crafting.workGrid, character_, sectionOffset(kWorkSlotSection));
}

void SaveManager::readSharedStash(Player& player) {
    for (int k = 0; k < kStashPageCount; ++k) {
        ItemGrid::loadFromBuffer(player.sharedStash[k], stash_, sharedStashPageOffset(k));
    }
}

// ---- the hero's save by its code ----

bool SaveManager::saveHero(Player& player) {
    // The hero's code picks the action: 0 saves, 1 to 6 creates a new hero, 7 to 12 loads one. The
    // code is then set to 0, so the next call is a plain save, whether this one worked or not. Any
    // other code returns false at once and stays as it is.
    problem_ = SaveProblem{};
    std::int32_t code = player.heroCode;
    bool ok = false;
    if (code == 0) {
        ok = saveCharacter(player, false);
    } else if (code >= 1 && code <= 6) {
        // The sections and the header are written from the stats, so the chosen name and class
        // have to be there before the save.
        player.stats.name = player.name;
        player.stats.heroClass = player.heroClass;
        // No slot is free to claim while a save that may fill one waits. The new hero then
        // owns no file, so none of his later saves may write one.
        if (!finishWaitingSave()) {
            logLine("SAVE: Not saved: the new hero waits for the earlier save to be finished.");
            characterBlocked_ = stashBlocked_ = true;
            player.heroCode = 0;
            return false;
        }
        // The wanted slot is tried first. If the player asks for slot 3 and it is taken, claimSlot
        // fails and slot becomes -1; with 0 and 1 also in use, firstFreeSlot then gives 2.
        int slot = slotInRange(player.slot) && claimSlot(player.slot) ? player.slot : -1;
        if (slot < 0) {
            slot = firstFreeSlot();
            if (slot >= 0) {
                logLine("SAVE: Slot " + std::to_string(player.slot) +
                        " is taken; the new hero takes slot " + std::to_string(slot) + ".");
                claimSlot(slot);
            }
        }
        if (slot < 0) {
            logLine("SAVE: Not saved: no free slot for the new hero.");
            // Without a slot the file names may still be those of a hero selected earlier, so both
            // blocks are set to keep later saves away from them.
            characterBlocked_ = stashBlocked_ = true;
        } else {
            // The slot may not be the one asked for, so the player is told. claimSlot has already
            // set the file names and the ownership that saveCharacter checks.
            player.slot = slot;
            ok = saveCharacter(player, true);
        }
    } else if (code >= 7 && code <= 12) {
        // Selecting first sets the two file names that loadCharacter reads.
        if (selectSlot(player.slot)) {
            ok = loadCharacter(player, false);
        } else {
            ok = refuseLoad("slot " + std::to_string(player.slot) + " holds no hero.");
        }
        // The hero in hand is the blank one set up for the load: what he holds did not come
        // from these files, so it is never written over them.
        if (!ok) characterBlocked_ = stashBlocked_ = true;
        if (ok) {
            // The reverse of the copy made for a new hero: after a load the stats hold the stored
            // name and class.
            player.name = player.stats.name;
            player.heroClass = player.stats.heroClass;
        }
    } else {
        return false;
    }
    player.heroCode = 0;
    return ok;
}

// ---- slots ----

bool SaveManager::slotFileExists(int slot) const {
    // A link that cannot be followed is there all the same: never a free slot.
    return saveEntry(savePath(slot)).kind != platform::EntryKind::Missing;
}

// Both tests are needed. A damaged file is not listed as present, yet it is on disk and must not
// be given to a new hero. Returns -1 when no slot is free.
int SaveManager::firstFreeSlot() const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!slots_[slot].present && !slotFileExists(slot)) return slot;
    }
    return -1;
}

// Rebuilds the slot table from the files and returns how many heroes are listed. It uses
// character_ and stash_ as working space, so their former content is gone afterwards. A file that
// unpacks and has a valid class and level is listed; its checksum is compared only when the hero
// is loaded.
int SaveManager::scanSlots() {
    problem_ = SaveProblem{};
    // With a save unfinished the files on disk may not be a pair: the stash is looked at
    // once the save is in place.
    if (finishWaitingSave()) readStashFile(savePath(-1), stash_);
    removeSaveLeftovers();
    int count = 0;
    damaged_.clear();
    notRegular_.clear();
    notRegularFiles_.clear();
    // A file that is there but holds no hero is left off the list and left as it is.
    auto damaged = [&](int slot, const char* why) {
        logLine("LOAD: " + savePath(slot) + " is damaged (" + why + "): the hero is not listed.");
        damaged_.push_back(slot);
    };
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Reset before any test, so a slot skipped below does not keep the hero of an earlier
        // scan.
        slots_[slot] = HeroSummary{};
        const platform::Entry entry = saveEntry(savePath(slot));
        if (entry.kind == platform::EntryKind::Missing) continue;
        // Never opened: a named pipe would hold the list until something wrote into it.
        if (entry.kind != platform::EntryKind::Regular) {
            logLine("LOAD: " + savePath(slot) + " is " + platform::describeEntry(entry) +
                    ", not a regular file: the hero is not listed, and the file is left as it "
                    "is.");
            // The two lists grow together, so the same index gives the slot and its problem.
            notRegular_.push_back(slot);
            notRegularFiles_.push_back(
                {linkProblem(entry, SaveProblem::HeroUnreadable), shownFileName(savePath(slot))});
            continue;
        }
        // Cleared first: a short image must not show the previous slot's bytes.
        character_.clear();
        if (!character_.loadFile(savePath(slot))) {
            damaged(slot, "it does not unpack");
            continue;
        }
        HeroSummary summary = readHeader();
        if (!CharacterRecord::classAndLevelInRange(summary.heroClass, summary.level)) {
            damaged(slot, "no class and level of a hero");
            continue;
        }
        // The header does not store a slot number, so it is filled in from the file that was read.
        summary.slot = slot;
        summary.present = true;
        slots_[slot] = summary;
        ++count;
    }
    return count;
}

// Copies the listed heroes in slot order. The position in the list is not the slot number: with
// heroes in slots 0 and 4, the second entry carries slot 4.
std::vector<HeroSummary> SaveManager::presentSlots() const {
    std::vector<HeroSummary> present;
    for (const HeroSummary& s : slots_) {
        if (s.present) present.push_back(s);
    }
    return present;
}

// Only points the manager at the slot's files. Ownership is left alone, so the hero in play cannot
// be saved there until a load or a claim ties him to the slot.
bool SaveManager::selectSlot(int slot) {
    if (!slotInRange(slot) || !slots_[slot].present) return false;
    currentSlot_ = slot;
    characterFile_ = savePath(slot);
    stashFile_ = savePath(-1);
    return true;
}

// Takes a free slot for a new hero without creating a file; the save that follows does that. The
// slot must be in range, not listed, and without anything on disk under its name.
bool SaveManager::claimSlot(int slot) {
    // A pending save may be about to put a hero into the slot.
    if (!slotInRange(slot) || !finishWaitingSave() || slots_[slot].present ||
        slotFileExists(slot))
        return false;
    slots_[slot] = HeroSummary{};
    slots_[slot].slot = slot;
    // Marked before selectSlot is called, since that refuses a slot that is not present.
    slots_[slot].present = true;
    selectSlot(slot);
    // A claimed slot overwrites no one: the hero may be written there.
    ownedSlot_ = slot;
    characterBlocked_ = false;
    return true;
}

// Deletes the character file and then clears the table entry. The shared stash is not touched.
bool SaveManager::deleteSlot(int slot) {
    // Finished first, or a pending save would bring the hero back later.
    if (!slotInRange(slot) || !slots_[slot].present || !finishWaitingSave()) return false;
    // If the file cannot be removed, the slot stays listed, so the table still matches the disk.
    if (std::remove(platform::resolvePath(savePath(slot)).c_str()) != 0) return false;
    slots_[slot] = HeroSummary{};
    // currentSlot_ may still name the deleted slot. With ownedSlot_ at -1 the two no longer match,
    // so a hero still in play is not written back into it.
    if (ownedSlot_ == slot) ownedSlot_ = -1;
    return true;
}

// ---- header ----

HeroSummary SaveManager::buildHeader(const Player& player) const {
    // Collects what the hero list shows from the live stats and quests. The attributes are stored
    // as totals, so the list needs no items or bonuses to work them out.
    const CharacterStats& stats = player.stats;
    HeroSummary h;
    h.name = storedHeroName(stats.name);
    h.heroClass = stats.heroClass;
    h.level = stats.level();
    h.strength = stats.attributeTotal(CharacterStats::Strength);
    h.magic = stats.attributeTotal(CharacterStats::Magic);
    h.dexterity = stats.attributeTotal(CharacterStats::Dexterity);
    h.vitality = stats.attributeTotal(CharacterStats::Vitality);
    h.difficultiesCompleted = player.quests.difficultiesCompleted();
    h.reserved = 0;
    return h;
}

// Writes eight numbers in the order readHeader takes them. The name is not among them, because it
// is kept in the record section.
void SaveManager::writeHeader(const HeroSummary& h) {
    seekSection(kHeaderSection);
    for (std::int32_t v : {h.heroClass, h.level, h.strength, h.magic, h.dexterity, h.vitality,
                           h.difficultiesCompleted, h.reserved}) {
        character_.writeInt32(v);
    }
}

// Reads from whatever file is in character_ and checks nothing; scanSlots tests the class and
// level afterwards.
HeroSummary SaveManager::readHeader() {
    HeroSummary h;
    seekSection(kHeaderSection);
    h.heroClass = character_.readInt32();
    h.level = character_.readInt32();
    h.strength = character_.readInt32();
    h.magic = character_.readInt32();
    h.dexterity = character_.readInt32();
    h.vitality = character_.readInt32();
    h.difficultiesCompleted = character_.readInt32();
    h.reserved = character_.readInt32();
    // The name lies in another section, so a second seek is needed after the eight numbers.
    seekSection(kRecordSection);
    h.name = readHeroName(character_);
    return h;
}

// ---- options ----

void SaveManager::saveOptions(const Player& player) {
    // Writes the values one after another with no tags, so loadOptions has to read the same types
    // in the same order. They take 35 bytes: five 32-bit numbers, six bytes, three 16-bit numbers
    // and three more bytes.
    const GameOptions& o = GameOptions::instance();
    seekSection(kOptionsSection);
    GameHost* host = GameHost::current();
    character_.writeInt32(volumeStep(VolumeChannel::Master));
    character_.writeInt32(volumeStep(VolumeChannel::Music));
    character_.writeInt32(volumeStep(VolumeChannel::Sound));
    // A running host is asked for gamma and zoom before the options, and loadOptions gives them
    // back by the same rule.
    character_.writeInt32(host ? host->gammaLevel() : o.gammaLevel);
    character_.writeInt32(host ? host->zoomLevel() : o.zoomLevel());
    character_.writeByte(o.screenShake ? 1 : 0);
    character_.writeByte(o.combatInfoText ? 1 : 0);
    character_.writeByte(o.movies ? 1 : 0);
    character_.writeByte(o.monsterOnHitEffects ? 1 : 0);
    character_.writeByte(static_cast<std::uint8_t>(o.tradeStashTab));
    character_.writeByte(static_cast<std::uint8_t>(o.tradeStashGroup));
    character_.writeInt16(o.messageBoxX);
    character_.writeInt16(o.messageBoxY);
    // This value belongs to the player rather than to the shared options, though it is stored
    // among them.
    character_.writeInt16(player.townWalkIncrease);
    character_.writeByte(o.rendererOption);
    character_.writeByte(static_cast<std::uint8_t>(o.privateStashTab));
    character_.writeByte(static_cast<std::uint8_t>(o.privateStashGroup));
}

// Applies each value as it is read, in the order saveOptions wrote them, and checks the ranges of
// some of them at the end. It also runs for a new hero, who thereby gets back the options just
// saved with him.
void SaveManager::loadOptions(Player& player) {
    GameOptions& o = GameOptions::instance();
    seekSection(kOptionsSection);
    setVolume(VolumeChannel::Master, character_.readInt32());
    setVolume(VolumeChannel::Music, character_.readInt32());
    setVolume(VolumeChannel::Sound, character_.readInt32());
    std::int32_t gamma = character_.readInt32();
    std::int32_t zoom = character_.readInt32();
    // The container checks the levels and puts them on the display as well as in the options.
    if (GameHost* host = GameHost::current()) {
        host->setGamma(gamma);
        host->setZoomLevel(zoom);
    } else {
        o.setGamma(gamma);
        o.setZoomLevel(zoom);
    }
    o.screenShake = character_.readByte() != 0;
    o.combatInfoText = character_.readByte() != 0;
    // The floating texts keep a switch of their own, which has to follow the option if their list
    // has been made.
    if (FloatingTextList* texts = FloatingTextList::existing()) texts->enabled = o.combatInfoText;
    o.movies = character_.readByte() != 0;
    o.monsterOnHitEffects = character_.readByte() != 0;
    // Effects in the running level change at once; with no level in play worldEffects is left as
    // it was.
    if (o.levelInPlay) o.worldEffects = o.monsterOnHitEffects;
    // The byte is read as signed: a stored 255 becomes -1, which the range check below then
    // refuses as a tab.
    o.tradeStashTab = static_cast<std::int8_t>(character_.readByte());
    o.tradeStashGroup = static_cast<std::int8_t>(character_.readByte());
    o.messageBoxX = character_.readInt16();
    o.messageBoxY = character_.readInt16();
    player.townWalkIncrease = character_.readInt16();
    o.rendererOption = character_.readByte();
    o.privateStashTab = static_cast<std::int8_t>(character_.readByte());
    o.privateStashGroup = static_cast<std::int8_t>(character_.readByte());
    // Comes after the last read because a tab and its page are judged together: with ten tabs a
    // page, tab 23 is kept only with page 2. If they do not fit, both go back to their defaults.
    putOptionsInRange(o, player.townWalkIncrease);
}
