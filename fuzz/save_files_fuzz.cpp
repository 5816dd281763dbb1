// Damaged and hand-made save files through the save manager. Most inputs are unpacked
// images (spread over a zero image as patches and signed as a save would), so that the
// section readers see them, not zlib; the rest are raw file bytes, whole saved heroes among
// them. Each input checks:
// - a hero that loads saves, loads again and saves the same bytes (the first save is the
//   fixed point of whatever the input held);
// - a refused load leaves both files byte for byte as they were, whatever the hero then
//   saves;
// - settings that load save and load back to the same values.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "RawSaveFiles.h"
#include "SaveImagePatches.h"
#include "common/ByteBuffer.h"
#include "common/SaveChecksums.h"
#include "common/SaveLayout.h"
#include "hero/Player.h"
#include "platform/AtomicFile.h"
#include "saves/SaveManager.h"
#include "saves/Settings.h"

namespace {

const char* const kCharacterFile = "Data/player_save/save0.chr";
const char* const kStashFile = "Data/player_save/shared.box";
const char* const kSettingsFile = "Data/game_data/settings.chuj";
// In the raw mode's first byte: the hero file's length comes first (RawSaveFiles.h), so each
// file may be whole; without it the rest is split in halves.
constexpr std::uint8_t kLengthSplit = 0x08;

class FuzzHero : public Player {
  public:
    FuzzHero() = default;
};

void writeRaw(const char* hostPath, const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(hostPath, "wb");
    if (!f) abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

std::string readRaw(const char* hostPath) {
    FILE* f = std::fopen(hostPath, "rb");
    if (!f) return "<missing>";
    std::string bytes;
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
    std::fclose(f);
    return bytes;
}

// The image as the game packs it (level 1): mostly zeros, so small to write and read back.
void writePacked(const char* hostPath, const ByteBuffer& image) {
    static std::vector<std::uint8_t> packed;
    uLongf length = compressBound(image.capacity());
    packed.resize(length);
    if (compress2(packed.data(), &length, image.data(), image.capacity(), 1) != Z_OK) abort();
    writeRaw(hostPath, packed.data(), length);
}

void signImages(ByteBuffer& character, ByteBuffer& stash, bool signCharacter, bool signStash) {
    if (signCharacter) {
        auto sums = characterChecksums(character.data());
        character.setCursor(4);
        for (std::int32_t sum : sums) character.writeInt32(sum);
    }
    if (signStash) {
        stash.setCursor(0);
        stash.writeInt32(static_cast<std::int32_t>(SaveManager::kSignatureStart));
        stash.setCursor(8);
        stash.writeInt32(stashChecksum(stash.data()));
    }
}

// Loads slot 0 as the hero selection does; true when the hero loaded.
bool loadSlotZero(SaveManager& manager, FuzzHero& hero) {
    manager.scanSlots();
    manager.presentSlots();
    hero.heroCode = 7;
    hero.slot = 0;
    return manager.saveHero(hero);
}

void checkSaveFiles() {
    const std::string character = readRaw(kCharacterFile);
    const std::string stash = readRaw(kStashFile);
    // One manager for the whole run, as the game has: each input is the hero chosen again.
    static SaveManager manager;
    FuzzHero hero;
    if (!loadSlotZero(manager, hero)) {
        // The hero's later saves (entering a level, every 30 s) must not touch the files.
        manager.saveHero(hero);
        manager.saveCharacter(hero, true);
        if (readRaw(kCharacterFile) != character || readRaw(kStashFile) != stash) abort();
        return;
    }
    if (!manager.saveHero(hero)) abort();
    const std::string savedCharacter = readRaw(kCharacterFile);
    const std::string savedStash = readRaw(kStashFile);

    // Chosen again in the same run: what was saved must load, and save the same bytes.
    FuzzHero reloaded;
    if (!loadSlotZero(manager, reloaded)) abort();
    if (!manager.saveHero(reloaded)) abort();
    if (readRaw(kCharacterFile) != savedCharacter || readRaw(kStashFile) != savedStash) abort();
}

void checkSettings() {
    std::int32_t width = 0, height = 0, fps = 0;
    bool desktop = false, full = false;
    if (!Settings::load(width, height, fps, desktop, full)) return;
    DisplayMode mode;
    mode.width = width;
    mode.height = height;
    mode.desktop = desktop;
    if (!Settings::save({mode}, 0, full, fps)) abort();
    std::int32_t w2 = 0, h2 = 0, fps2 = 0;
    bool desktop2 = false, full2 = false;
    if (!Settings::load(w2, h2, fps2, desktop2, full2)) abort();
    if (w2 != width || h2 != height || fps2 != fps || desktop2 != desktop || full2 != full) abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static char folder[] = "/tmp/korvanth-save-fuzz-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) abort();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    if (mkdir("Data", 0755) != 0 || mkdir("Data/player_save", 0755) != 0 ||
        mkdir("Data/game_data", 0755) != 0) {
        abort();
    }
    // Thousands of throwaway saves a second: waiting for the disk would be all the work.
    platform::setDiskSync(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t mode = data[0];
    ++data;
    --size;
    static ByteBuffer character(savelayout::kCharacterFileSize, true);
    static ByteBuffer stash(savelayout::kStashFileSize, true);
    ::unlink(kStashFile);
    switch (mode % 8) {
        case 0: {  // raw files as they lie on disk: split by a length, or halves
            if (mode & kLengthSplit) {
                const rawsaves::Files files = rawsaves::split(data, size);
                writeRaw(kCharacterFile, files.hero, files.heroSize);
                writeRaw(kStashFile, files.stash, files.stashSize);
            } else {
                std::size_t half = size / 2;
                writeRaw(kCharacterFile, data, half);
                writeRaw(kStashFile, data + half, size - half);
            }
            checkSaveFiles();
            return 0;
        }
        case 1: {  // settings: raw file, then an unpacked image
            writeRaw(kSettingsFile, data, size);
            checkSettings();
            ByteBuffer settings(savelayout::kSettingsFileSize, true);
            std::memcpy(settings.data(), data, std::min<std::size_t>(size, settings.capacity()));
            writePacked(kSettingsFile, settings);
            checkSettings();
            return 0;
        }
        default: {  // unpacked images: mostly both signed, now and then one left as it is
            savepatches::applyPatches(data, size, character, stash);
            signImages(character, stash, (mode & 0x10) == 0, (mode & 0x20) == 0);
            writePacked(kCharacterFile, character);
            if ((mode & 0xC0) != 0xC0) writePacked(kStashFile, stash);  // else: no stash yet
            checkSaveFiles();
            return 0;
        }
    }
}

// Every run allocates several half-megabyte buffers; a small quarantine lets their pages be
// reused instead of faulting fresh ones in on every run.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
