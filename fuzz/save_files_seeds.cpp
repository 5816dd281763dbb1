// Writes the save files target's seeds: heroes of every class saved by the game's own save
// manager, with items of every kind in the backpack, the stashes and the crafting grids, and
// settings files written by the game's settings writer. Each hero becomes an input of patches
// over the target's base images, so the fuzzer starts from files whose every section is real.
// Usage: save_files_seeds <corpus folder>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SaveImagePatches.h"
#include "SeedHeroes.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "saves/Settings.h"

namespace {

// The target's first byte: 2 makes both images signed and both files written; 1 a settings
// file as it lies on disk.
constexpr std::uint8_t kSignedImages = 2;
constexpr std::uint8_t kSettingsFile = 1;

std::vector<std::uint8_t> fileBytes(const char* hostPath) {
    std::vector<std::uint8_t> bytes;
    FILE* f = std::fopen(hostPath, "rb");
    if (!f) abort();
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<std::uint8_t>(c));
    std::fclose(f);
    return bytes;
}

// The seed turns the base images into the files the save of a seed hero wrote.
std::vector<std::uint8_t> heroSeed(int heroClass, bool furnished) {
    ByteBuffer character(savelayout::kCharacterFileSize, true);
    ByteBuffer stash(savelayout::kStashFileSize, true);
    seedheroes::saveHero(heroClass, furnished, character, stash);
    ByteBuffer baseCharacter(savelayout::kCharacterFileSize, true);
    ByteBuffer baseStash(savelayout::kStashFileSize, true);
    savepatches::baseImages(baseCharacter, baseStash);
    std::vector<std::uint8_t> seed{kSignedImages};
    savepatches::appendDifferences(seed, false, baseCharacter, character);
    savepatches::appendDifferences(seed, true, baseStash, stash);
    return seed;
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_files_seeds <corpus folder>\n");
        return 2;
    }
    const std::string corpus = std::filesystem::absolute(argv[1]).string();
    std::filesystem::create_directories(corpus);
    seedheroes::WorkFolder work;
    std::filesystem::create_directories("Data/game_data");

    for (int heroClass = 0; heroClass < 6; ++heroClass) {
        seedheroes::writeSeed(corpus, "new_hero_class" + std::to_string(heroClass), heroSeed(heroClass, false));
        seedheroes::writeSeed(corpus, "furnished_hero_class" + std::to_string(heroClass),
                  heroSeed(heroClass, true));
    }
    seedheroes::writeSeed(corpus, "settings_wide_window", settingsSeed(1066, false, false, 60));
    seedheroes::writeSeed(corpus, "settings_desktop_full_screen", settingsSeed(1920, true, true, 30));

    return 0;
}
