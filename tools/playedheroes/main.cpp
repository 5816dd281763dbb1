// Plays heroes for a while through the game's own code and copies the files its save manager
// wrote of them (save0.chr, save1.chr, ... and shared.box) into a folder: the save files fuzz
// target's played heroes, fuzz/save_files_played, are made again with
//     playedheroes fuzz/save_files_played
// The play runs in a fresh folder under /tmp. The same program plays the same heroes with the
// same items; only the times the game stamps on items, and the checksums, differ from run to run.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/GameManager.h"
#include "platform/AtomicFile.h"
#include "playedheroes/PlayedHeroes.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: playedheroes <folder>\n");
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    char work[] = "/tmp/korvanth-played-heroes-XXXXXX";
    if (!mkdtemp(work) || chdir(work) != 0) {
        std::fprintf(stderr, "playedheroes: no working folder under /tmp\n");
        return 1;
    }
    platform::setDiskSync(false);
    // The game's wiring: the hero saves through the save manager, and what he carries acts
    // on him (worn items, the belt's rows).
    GameManager::instance();
    const bool played = playedheroes::playAll();

    std::error_code error;
    fs::create_directories(out, error);
    const fs::path saves = fs::path(work) / "Data" / "player_save";
    int copied = 0;
    for (const auto& entry : fs::directory_iterator(saves, error)) {
        const std::string name = entry.path().filename().string();
        const bool heroFile = name.rfind("save", 0) == 0 && entry.path().extension() == ".chr";
        if (!played || !(heroFile || name == "shared.box")) continue;
        fs::copy_file(entry.path(), out / name, fs::copy_options::overwrite_existing, error);
        if (error) break;
        ++copied;
    }
    if (chdir("/") != 0) return 1;
    std::error_code ignored;
    fs::remove_all(work, ignored);
    if (!played) return 1;
    if (error || copied == 0) {
        std::fprintf(stderr, "playedheroes: the save files were not copied to %s\n",
                     out.string().c_str());
        return 1;
    }
    std::printf("%d files in %s\n", copied, out.string().c_str());
    return 0;
}
