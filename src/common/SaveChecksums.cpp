// Checksums of the save files; unsigned sums give the wrapping the files were written with.
#include "common/SaveChecksums.h"

#include "common/SaveLayout.h"

// Sums ranges of a save buffer in two ways and combines them into five values for the character
// file and one for the stash. Offsets k are absolute in the buffer, so a section's position enters
// its sum as well as its bytes. Section bounds come from savelayout.
std::int32_t simpleChecksum(const std::uint8_t* data, std::uint32_t begin, std::uint32_t end) {
    std::uint32_t sum = 0;
    for (std::uint32_t k = begin; k < end; ++k) sum += k + data[k];
    // Bytes 5 and 7 at offsets 0 and 1 sum to 13, giving -14.
    return static_cast<std::int32_t>(0xFFFFFFFFu - sum);
}

std::int32_t weightedChecksum(const std::uint8_t* data, std::uint32_t begin, std::uint32_t end) {
    std::uint32_t sum = 0;
    for (std::uint32_t k = begin; k < end; ++k) sum += k * data[k];
    return static_cast<std::int32_t>(sum);
}

namespace {

std::int32_t wrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::uint32_t start(int n) {
    return savelayout::sectionOffset(n);
}
// Sections adjoin, so start(a) to end(b) covers a through b.
std::uint32_t end(int n) {
    return savelayout::sectionOffset(n + 1);
}

}  // namespace

std::array<std::int32_t, 5> characterChecksums(const std::uint8_t* data) {
    using namespace savelayout;
    // The third value relies on section order: sections 9 to 13 are summed plainly, 16 to 20
    // weighted.
    return {
        simpleChecksum(data, start(kRecordSection), end(kRecordSection)),
        wrappingAdd(simpleChecksum(data, start(kQuestSection), end(kQuestSection)),
                    weightedChecksum(data, start(kReservedSection), end(kReservedSection))),
        wrappingAdd(simpleChecksum(data, start(kCursorItemSection), end(kRegistrySection)),
                    weightedChecksum(data, start(kPrivateStashSection), end(kWorkSlotSection))),
        simpleChecksum(data, start(kQuickSlotSection), end(kQuickSlotSection)),
        simpleChecksum(data, start(kOptionsSection), end(kOptionsSection)),
    };
}

std::int32_t stashChecksum(const std::uint8_t* data) {
    return simpleChecksum(data, savelayout::stashSectionOffset(2), savelayout::kStashFileSize);
}
