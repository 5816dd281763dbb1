// MPQ hashing and encryption over the 0x500-word table every MPQ reader builds the same way.
#include "formats/MpqCrypt.h"

#include <array>

namespace mpq {
namespace {

// Built once, on first use. The first four runs of 0x100 words serve the hash types 0 to 3, the
// fifth the block cipher.
const std::array<std::uint32_t, 0x500>& cryptTable() {
    static const std::array<std::uint32_t, 0x500> table = [] {
        std::array<std::uint32_t, 0x500> t{};
        std::uint32_t seed = 0x00100001;
        for (std::uint32_t i = 0; i < 0x100; ++i) {
            // One generator feeds all five runs in turn: i = 0 fills 0, 0x100, 0x200, 0x300 and
            // 0x400 before i = 1 starts. Filling run by run would give another table.
            for (std::uint32_t j = 0, index = i; j < 5; ++j, index += 0x100) {
                seed = (seed * 125 + 3) % 0x2AAAAB;
                std::uint32_t high = (seed & 0xFFFF) << 16;
                seed = (seed * 125 + 3) % 0x2AAAAB;
                t[index] = high | (seed & 0xFFFF);
            }
        }
        return t;
    }();
    return table;
}

std::uint32_t loadWord(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void storeWord(std::uint8_t* p, std::uint32_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
    p[3] = static_cast<std::uint8_t>(value >> 24);
}

// The key stream's next state depends on the plain word, in both directions.
void crypt(std::uint8_t* data, std::size_t size, std::uint32_t key, bool decrypt) {
    const auto& table = cryptTable();
    std::uint32_t seed = 0xEEEEEEEE;
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        seed += table[0x400 + (key & 0xFF)];
        std::uint32_t word = loadWord(data + i);
        std::uint32_t result = word ^ (key + seed);
        // When decrypting, the plain word is the result; when encrypting, it is the input. Taking
        // the same one in both directions would break the round trip after the first word.
        std::uint32_t plain = decrypt ? result : word;
        // The key moves on without looking at the data; only seed carries the plain text along.
        key = ((~key << 0x15) + 0x11111111) | (key >> 0x0B);
        seed = plain + seed + (seed << 5) + 3;
        storeWord(data + i, result);
    }
}

}  // namespace

std::uint32_t hashString(const std::string& text, std::uint32_t type) {
    const auto& table = cryptTable();
    std::uint32_t seed1 = 0x7FED7FED;
    std::uint32_t seed2 = 0xEEEEEEEE;
    // Read as unsigned, so a byte above 127 cannot make the table index negative.
    for (unsigned char c : text) {
        std::uint32_t upper = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
        // The type picks the run of 0x100 words: type 3 with 'A' reads entry 0x341.
        seed1 = table[(type << 8) + upper] ^ (seed1 + seed2);
        seed2 = upper + seed1 + seed2 + (seed2 << 5) + 3;
    }
    return seed1;
}

void decryptBlock(std::uint8_t* data, std::size_t size, std::uint32_t key) {
    crypt(data, size, key, true);
}

void encryptBlock(std::uint8_t* data, std::size_t size, std::uint32_t key) {
    crypt(data, size, key, false);
}

}  // namespace mpq
