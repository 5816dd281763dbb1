// Test helpers for the save files on disk: read an image, damage it, sign it again.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ByteBuffer.h"
#include "common/SaveChecksums.h"
#include "common/SaveLayout.h"
#include "support/TempDir.h"

namespace savetest {

inline std::string hostSlot(int slot) {
    return "Data/player_save/save" + std::to_string(slot) + ".chr";
}
inline const char* hostStash() {
    return "Data/player_save/shared.box";
}

inline ByteBuffer characterImage(const std::string& gamePath) {
    ByteBuffer image(savelayout::kCharacterFileSize, true);
    image.loadFile(gamePath);
    return image;
}

inline ByteBuffer stashImage(const std::string& gamePath) {
    ByteBuffer image(savelayout::kStashFileSize, true);
    image.loadFile(gamePath);
    return image;
}

// Writes C1..C5 for the image as it now stands, as a save would.
inline void signCharacterImage(ByteBuffer& image) {
    auto sums = characterChecksums(image.data());
    image.setCursor(4);
    for (std::int32_t sum : sums) image.writeInt32(sum);
}

inline void signStashImage(ByteBuffer& image) {
    image.setCursor(8);
    image.writeInt32(stashChecksum(image.data()));
}

inline bool sameBytes(const ByteBuffer& a, const ByteBuffer& b) {
    return a.capacity() == b.capacity() && std::equal(a.data(), a.data() + a.capacity(), b.data());
}

// Moves a save file into folder (made when missing) and leaves a link to it in its place, as a
// player who keeps his saves on another disk does. Answers the link's text, the file's full
// path; empty when it could not be done.
inline std::string linkOut(const std::string& hostFile, const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string name = std::filesystem::path(hostFile).filename().string();
    const std::string target = std::filesystem::absolute(folder, error).string() + "/" + name;
    if (std::rename(hostFile.c_str(), target.c_str()) != 0 ||
        ::symlink(target.c_str(), hostFile.c_str()) != 0) {
        return std::string();
    }
    return target;
}

// The names in a folder, sorted.
inline std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What a link says it leads to; empty when the name is no link.
inline std::string linkText(const std::string& path) {
    std::error_code error;
    return std::filesystem::read_symlink(path, error).string();
}

}  // namespace savetest
