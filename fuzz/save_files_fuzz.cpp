// Feeds damaged save files to the save manager: raw bytes as the files on disk, and
// wild section contents inside correctly signed character and stash images.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/base/ByteBuffer.h"
#include "app/base/SaveChecksums.h"
#include "app/base/SaveLayout.h"
#include "app/SaveManager.h"
#include "app/Settings.h"
#include "hero/Player.h"

namespace {

class FuzzHero : public Player {
public:
    FuzzHero() = default;
};

void writeRaw(const char* hostPath, const std::uint8_t* data, std::size_t size) {
    FILE* f = std::fopen(hostPath, "wb");
    if (!f) return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// Spreads the input over a zero image as (offset, bytes) patches and signs it.
void writeSignedImages(const std::uint8_t* data, std::size_t size) {
    static ByteBuffer character(savelayout::kCharacterFileSize, true);
    static ByteBuffer stash(savelayout::kStashFileSize, true);
    character.clear();
    stash.clear();
    std::size_t at = 0;
    while (at + 4 <= size) {
        std::uint32_t offset;
        std::memcpy(&offset, data + at, 4);
        at += 4;
        std::size_t length = std::min<std::size_t>(size - at, data[at - 1] % 64 + 1);
        ByteBuffer& target = (offset & 0x80000000u) ? stash : character;
        offset = (offset & 0x7FFFFFFFu) % target.capacity();
        length = std::min<std::size_t>(length, target.capacity() - offset);
        std::memcpy(target.data() + offset, data + at, length);
        at += length;
    }
    auto sums = characterChecksums(character.data());
    character.setCursor(4);
    for (std::int32_t sum : sums) character.writeInt32(sum);
    stash.setCursor(0);
    stash.writeInt32(static_cast<std::int32_t>(SaveManager::kSignatureStart));
    stash.setCursor(8);
    stash.writeInt32(stashChecksum(stash.data()));
    character.saveFile(savePath(0));
    stash.saveFile(savePath(-1));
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t mode = data[0] % 3;
    ++data;
    --size;
    if (mode == 0) {
        std::size_t half = size / 2;
        writeRaw("Data/player_save/save0.chr", data, half);
        writeRaw("Data/player_save/shared.box", data + half, size - half);
    } else if (mode == 1) {
        writeSignedImages(data, size);
    } else {
        writeRaw("Data/game_data/settings.chuj", data, size);
        std::int32_t w, h, fps;
        bool desktop, full;
        Settings::load(w, h, fps, desktop, full);
        return 0;
    }
    SaveManager manager;
    manager.scanSlots();
    manager.presentSlots();
    FuzzHero hero;
    hero.heroCode = 7;
    hero.slot = 0;
    if (manager.saveHero(hero)) manager.saveHero(hero);  // a loaded hero saves itself again
    return 0;
}

// Every run allocates several half-megabyte buffers; a small quarantine lets their pages be
// reused instead of faulting fresh ones in on every run.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
