// The save files target's form of a hero file and a stash file as they lie on disk: the hero
// file's length (a little-endian word), the hero file, then the stash file. Either may be as
// long as a whole saved file. The target splits inputs so; the seed writer joins saved files so.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace rawsaves {

struct Files {
    const std::uint8_t* hero;
    std::size_t heroSize;
    const std::uint8_t* stash;
    std::size_t stashSize;
};

// A length past the input's end takes what there is; the stash is then empty.
inline Files split(const std::uint8_t* data, std::size_t size) {
    std::uint32_t length = 0;
    const std::size_t word = std::min<std::size_t>(size, 4);
    std::memcpy(&length, data, word);
    data += word;
    size -= word;
    const std::size_t heroSize = std::min<std::size_t>(size, length);
    return {data, heroSize, data + heroSize, size - heroSize};
}

inline void append(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& hero,
                   const std::vector<std::uint8_t>& stash) {
    const auto length = static_cast<std::uint32_t>(hero.size());
    const std::size_t start = out.size();
    out.resize(start + 4);
    std::memcpy(out.data() + start, &length, 4);
    out.insert(out.end(), hero.begin(), hero.end());
    out.insert(out.end(), stash.begin(), stash.end());
}

}  // namespace rawsaves
