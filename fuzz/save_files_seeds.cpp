// Writes the save files target's seeds: heroes of every class saved by the game's own save
// manager, with items of every kind in the backpack, the stashes and the crafting grids, and
// settings files written by the game's settings writer. Each hero becomes an input of patches
// over the target's base images, so the fuzzer starts from files whose every section is real.
// The played heroes (fuzz/save_files_played, the files the game saved of heroes after play;
// tools/playedheroes makes them again) each become two inputs: the hero file and the shared
// stash whole, as they lie on disk, and the same as patches.
// Usage: save_files_seeds <corpus folder> <played hero files: save%d.chr ..., shared.box>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RawSaveFiles.h"
#include "SaveImagePatches.h"
#include "SeedHeroes.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "saves/SaveManager.h"
#include "saves/Settings.h"

namespace {

// The target's first byte: 2 makes both images signed and both files written; 1 a settings
// file as it lies on disk; 8 a hero file and a stash file as they lie on disk, each whole.
constexpr std::uint8_t kSignedImages = 2;
constexpr std::uint8_t kSettingsFile = 1;
constexpr std::uint8_t kRawFiles = 8;

std::vector<std::uint8_t> fileBytes(const char* hostPath) {
    std::vector<std::uint8_t> bytes;
    FILE* f = std::fopen(hostPath, "rb");
    if (!f) abort();
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
    return bytes;
}

// The seed that turns the base images into these images.
std::vector<std::uint8_t> patchSeed(const ByteBuffer& character, const ByteBuffer& stash) {
    ByteBuffer baseCharacter(savelayout::kCharacterFileSize, true);
    ByteBuffer baseStash(savelayout::kStashFileSize, true);
    savepatches::baseImages(baseCharacter, baseStash);
    std::vector<std::uint8_t> seed{kSignedImages};
    savepatches::appendDifferences(seed, false, baseCharacter, character);
    savepatches::appendDifferences(seed, true, baseStash, stash);
    return seed;
}

// The seed turns the base images into the files the save of a seed hero wrote.
std::vector<std::uint8_t> heroSeed(int heroClass, bool furnished) {
    ByteBuffer character(savelayout::kCharacterFileSize, true);
    ByteBuffer stash(savelayout::kStashFileSize, true);
    seedheroes::saveHero(heroClass, furnished, character, stash);
    return patchSeed(character, stash);
}

// Each played hero's file with the shared stash, put in the working folder as slot 0 and its
// stash: it must load there, as the target loads it, or the seeds would start the fuzzer at a
// refusal. Two seeds: the files whole, and their images as patches.
int writePlayedSeeds(const std::string& corpus, const std::vector<std::string>& files) {
    std::vector<std::string> heroFiles;
    std::string stashPath;
    for (const std::string& file : files) {
        const std::filesystem::path path(file);
        if (path.filename() == "shared.box") stashPath = file;
        if (path.extension() == ".chr") heroFiles.push_back(file);
    }
    if (heroFiles.empty() || stashPath.empty()) {
        std::fprintf(stderr,
                     "save_files_seeds: the played heroes need a hero file and shared.box\n");
        return 1;
    }
    const std::vector<std::uint8_t> stashFile = fileBytes(stashPath.c_str());
    for (const std::string& heroPath : heroFiles) {
        const std::vector<std::uint8_t> heroFile = fileBytes(heroPath.c_str());
        std::filesystem::remove_all("Data/player_save");
        std::filesystem::create_directories("Data/player_save");
        seedheroes::writeSeed("Data/player_save", "save0.chr", heroFile);
        seedheroes::writeSeed("Data/player_save", "shared.box", stashFile);
        SaveManager manager;
        manager.scanSlots();
        if (!manager.heroLoads(0)) {
            std::fprintf(stderr, "save_files_seeds: the played hero %s does not load: %s\n",
                         heroPath.c_str(), manager.failureNotice().c_str());
            return 1;
        }
        const std::string name = "played_" + std::filesystem::path(heroPath).stem().string();
        std::vector<std::uint8_t> raw{kRawFiles};
        rawsaves::append(raw, heroFile, stashFile);
        seedheroes::writeSeed(corpus, name + "_files", raw);
        ByteBuffer character(savelayout::kCharacterFileSize, true);
        ByteBuffer stash(savelayout::kStashFileSize, true);
        if (!character.loadFile("Data\\player_save\\save0.chr") ||
            !stash.loadFile("Data\\player_save\\shared.box")) {
            abort();
        }
        seedheroes::writeSeed(corpus, name + "_patches", patchSeed(character, stash));
    }
    return 0;
}

std::vector<std::uint8_t> settingsSeed(std::int32_t width, bool desktop, bool fullScreen,
                                       std::int32_t fps) {
    DisplayMode mode;
    mode.width = width;
    mode.height = 600;
    mode.desktop = desktop;
    if (!Settings::save({mode}, 0, fullScreen, fps)) abort();
    std::vector<std::uint8_t> seed{kSettingsFile};
    const std::vector<std::uint8_t> file = fileBytes("Data/game_data/settings.chuj");
    seed.insert(seed.end(), file.begin(), file.end());
    return seed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: save_files_seeds <corpus folder> <played hero files>\n");
        return 2;
    }
    const std::string corpus = std::filesystem::absolute(argv[1]).string();
    std::vector<std::string> played;
    for (int k = 2; k < argc; ++k) played.push_back(std::filesystem::absolute(argv[k]).string());
    std::filesystem::create_directories(corpus);
    seedheroes::WorkFolder work;
    std::filesystem::create_directories("Data/game_data");

    for (int heroClass = 0; heroClass < 6; ++heroClass) {
        seedheroes::writeSeed(corpus, "new_hero_class" + std::to_string(heroClass),
                              heroSeed(heroClass, false));
        seedheroes::writeSeed(corpus, "furnished_hero_class" + std::to_string(heroClass),
                              heroSeed(heroClass, true));
    }
    seedheroes::writeSeed(corpus, "settings_wide_window", settingsSeed(1066, false, false, 60));
    seedheroes::writeSeed(corpus, "settings_desktop_full_screen",
                          settingsSeed(1920, true, true, 30));
    return writePlayedSeeds(corpus, played);
}
