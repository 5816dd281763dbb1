// The MPQ string hash and the block cipher of MPQ tables and encrypted files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace mpq {

// Hash types of hashString.
constexpr std::uint32_t kHashTableIndex = 0;
constexpr std::uint32_t kHashNameA = 1;
constexpr std::uint32_t kHashNameB = 2;
constexpr std::uint32_t kHashFileKey = 3;

// The hash of the text, ASCII letters folded to upper case.
std::uint32_t hashString(const std::string& text, std::uint32_t type);

// Decrypt or encrypt the whole 32-bit little-endian words of the buffer in place; a
// trailing part word stays as it is.
void decryptBlock(std::uint8_t* data, std::size_t size, std::uint32_t key);
void encryptBlock(std::uint8_t* data, std::size_t size, std::uint32_t key);

}  // namespace mpq
