// The speech text files "loc\eng_qstsp_<n>.loc": arbitrary bytes split into lines and read
// into the tables by every kind of lookup.
#include <cstdint>
#include <string>
#include <vector>

#include "audio/SpeechTables.h"
#include "audio/TextManager.h"
#include "common/ResourceLoaders.h"

// Serves the input to a TextManager as its speech files, then looks up texts and sound ids over
// lines and kinds that start below zero. The loader callback checks how each share splits into
// lines, and the combined length of the texts found is checked at the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes give each file's share of the rest.
    const std::size_t header = std::min<std::size_t>(size, kSpeechFileCount);
    std::size_t at = header;
    int file = 0;
    TextManager texts([&](const std::string&, std::vector<std::string>& lines) -> std::int32_t {
        // Shares go out in call order, whatever path is asked for: a header byte of 3 gives at
        // most 12 bytes, and calls past the header get none.
        const std::size_t length =
            file < static_cast<int>(header) ? std::min<std::size_t>(size - at, data[file] * 4u) : 0;
        ++file;
        const std::size_t before = lines.size();
        const std::int32_t count = splitTextLines(data + at, length, lines);
        if (count < 0 || lines.size() != before + static_cast<std::size_t>(count)) __builtin_trap();
        std::size_t bytes = 0;
        for (std::size_t i = before; i < lines.size(); ++i) bytes += lines[i].size();
        if (bytes > length) __builtin_trap();
        at += length;
        return count;
    });
    std::size_t total = 0;
    for (int line = -2; line < 40; ++line) {
        for (int kind = -1; kind <= kTownPersonKinds; ++kind) {
            total += texts.npcText(line, kind).size();
            (void)texts.speechSoundId(line, kind);
        }
        total += texts.monsterText(line).size() + texts.narratorText(line).size() +
                 texts.playerText(line).size();
    }
    // Lookups may return the same text repeatedly, so the limit is generous: 64,000 characters for
    // an empty input.
    if (total > 1000 * (size + 64)) __builtin_trap();
    return 0;
}
