// Feeds arbitrary bytes through the WAV header reader (the chunk walk of tagged files and the plain
// offsets of the rest) and its checks; the usable samples must lie inside the file in whole frames.
#include <cstdint>
#include <cstdlib>

#include "formats/WavHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wav::Header header;
    if (!wav::readHeader(data, size, header)) return 0;
    if (wav::check(header) != wav::Verdict::Ok) return 0;
    std::uint32_t length = wav::usableDataLength(header, size);
    std::uint32_t frame = wav::frameBytes(header);
    if (frame == 0 || length % frame != 0 || header.dataOffset < wav::kHeaderSize ||
        header.dataOffset + length > size || length > header.dataLength) {
        std::abort();
    }
    (void)wav::sampleFormat(header);
    return 0;
}
