// How the hero sections target reads its input: laid over the hero's sections of a character
// image one after the other (record, spell levels, kill counts, quest log, waypoints, quick
// slots), and the same sections of a saved image laid end to end as a seed.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"

namespace herosections {

constexpr int kHeroSections[] = {savelayout::kRecordSection,    savelayout::kSpellLevelSection,
                                 savelayout::kKillCountSection, savelayout::kQuestSection,
                                 savelayout::kWaypointSection,  savelayout::kQuickSlotSection};

// The input laid over the hero's sections, the rest of the image zero.
inline void fillSections(const std::uint8_t* data, std::size_t size, ByteBuffer& image) {
    image.clear();
    for (int section : kHeroSections) {
        const std::size_t length =
            std::min<std::size_t>(size, savelayout::kCharacterSectionSizes[section]);
        std::memcpy(image.data() + savelayout::sectionOffset(section), data, length);
        data += length;
        size -= length;
    }
}

// The input that fills the image's hero sections as they are.
inline std::vector<std::uint8_t> sectionsInput(const ByteBuffer& image) {
    std::vector<std::uint8_t> input;
    for (int section : kHeroSections) {
        const std::uint8_t* start = image.data() + savelayout::sectionOffset(section);
        input.insert(input.end(), start, start + savelayout::kCharacterSectionSizes[section]);
    }
    return input;
}

}  // namespace herosections
