// The save files target's form of unpacked images: (offset, bytes) patches spread over two
// base images. The target applies them; the seed writer turns real saves into them, so that
// the fuzzer starts from heroes whose every section holds what the game writes.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"

namespace savepatches {

// A patch: a little-endian word, then its bytes. The word's top bit picks the stash; its top
// byte gives the length (mod 64, plus 1); the rest of the word, modulo the image's size, the
// offset.
constexpr std::uint32_t kStashBit = 0x80000000u;
constexpr std::size_t kLongestPatch = 64;

// A hero that loads: named, class 0, level 1 (in the record and the header), with an item in
// the backpack and one on the first shared page, for the patches to change.
inline void baseImages(ByteBuffer& character, ByteBuffer& stash) {
    using namespace savelayout;
    character.clear();
    stash.clear();
    character.setCursor(sectionOffset(kHeaderSection) + 4);
    character.writeInt32(1);
    character.setCursor(sectionOffset(kRecordSection));
    for (char c : std::string("FUZZ")) character.writeByte(static_cast<std::uint8_t>(c));
    character.writeByte(0);
    character.writeInt32(0);
    character.writeInt32(1);
    character.setCursor(sectionOffset(kBackpackSection));
    character.writeByte(2);
    stash.setCursor(sharedStashPageOffset(0));
    stash.writeByte(3);
}

// The base images with the input's patches over them.
inline void applyPatches(const std::uint8_t* data, std::size_t size, ByteBuffer& character,
                         ByteBuffer& stash) {
    baseImages(character, stash);
    std::size_t at = 0;
    while (at + 4 <= size) {
        std::uint32_t word;
        std::memcpy(&word, data + at, 4);
        at += 4;
        std::size_t length = std::min<std::size_t>(size - at, (word >> 24) % kLongestPatch + 1);
        ByteBuffer& target = (word & kStashBit) ? stash : character;
        std::size_t offset = (word & ~kStashBit) % target.capacity();
        length = std::min<std::size_t>(length, target.capacity() - offset);
        std::memcpy(target.data() + offset, data + at, length);
        at += length;
    }
}

// Appends the patch that writes length (1..64) bytes at the offset of an image of the size.
inline void appendPatch(std::vector<std::uint8_t>& out, bool toStash, std::uint32_t imageSize,
                        std::uint32_t offset, const std::uint8_t* bytes, std::size_t length) {
    const std::uint32_t top = (toStash ? 0x80u : 0u) | static_cast<std::uint32_t>(length - 1);
    const std::uint32_t high = (top & 0x7Fu) << 24;
    const std::uint32_t low = (offset + imageSize - high % imageSize) % imageSize;
    const std::uint32_t word = (top << 24) | low;
    const std::size_t start = out.size();
    out.resize(start + 4);
    std::memcpy(out.data() + start, &word, 4);
    out.insert(out.end(), bytes, bytes + length);
}

// Appends the patches that turn the image from into the image to (of the same size). Short
// runs of equal bytes inside a patch cost less than a new patch.
inline void appendDifferences(std::vector<std::uint8_t>& out, bool toStash, const ByteBuffer& from,
                              const ByteBuffer& to) {
    const std::uint32_t size = to.capacity();
    std::uint32_t at = 0;
    while (at < size) {
        if (from.data()[at] == to.data()[at]) {
            ++at;
            continue;
        }
        std::uint32_t end = at + 1;
        std::uint32_t lastDifferent = at;
        while (end < size && end - at < kLongestPatch && end - lastDifferent <= 4) {
            if (from.data()[end] != to.data()[end]) lastDifferent = end;
            ++end;
        }
        appendPatch(out, toStash, size, at, to.data() + at, lastDifferent - at + 1);
        at = lastDifferent + 1;
    }
}

}  // namespace savepatches
