// Test helpers for the save files on disk: read an image, damage it, sign it again.
#pragma once
#include <string>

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

}  // namespace savetest
