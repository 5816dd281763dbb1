// Where each section of the character file and the shared stash file lies.
#pragma once
#include <array>
#include <cstdint>

namespace savelayout {

constexpr std::uint32_t kCharacterFileSize = 519401;
constexpr std::uint32_t kStashFileSize = 96200;
constexpr std::uint32_t kSettingsFileSize = 100;

constexpr std::array<std::uint32_t, 23> kCharacterSectionSizes = {
    28,      // 0 signature block
    32,      // 1 header
    512,     // 2 character record
    512,     // 3 spell levels
    600,     // 4 kill counts
    6000,    // 5 quest log
    100,     // 6 waypoints
    200,     // 7 quick slots
    200,     // 8 options
    96,      // 9 cursor item
    1501,    // 10 equipment
    3072,    // 11 belt
    3840,    // 12 backpack
    9600,    // 13 item registry
    1000,    // 14 reserved
    1000,    // 15 recipe flags
    480100,  // 16 private stash pages
    3840,    // 17 crafting salvage input
    3840,    // 18 crafting material store
    1728,    // 19 crafting materials
    576,     // 20 crafting work slots
    0,       // 21 empty
    1024,    // 22 reserved
};

constexpr std::array<std::uint32_t, 5> kStashSectionSizes = {100, 100, 96000, 0, 0};

template <std::size_t N>
constexpr std::uint32_t sectionOffset(const std::array<std::uint32_t, N>& sizes, int n) {
    std::uint32_t offset = 0;
    for (int k = 0; k < n && k < static_cast<int>(N); ++k) offset += sizes[k];
    return offset;
}

// Offset of section n of the character file (the sum of the sizes before it).
constexpr std::uint32_t sectionOffset(int n) {
    return sectionOffset(kCharacterSectionSizes, n);
}
constexpr std::uint32_t stashSectionOffset(int n) {
    return sectionOffset(kStashSectionSizes, n);
}

static_assert(sectionOffset(23) == kCharacterFileSize, "character sections fill the file");
static_assert(stashSectionOffset(5) == kStashFileSize, "stash sections fill the file");

// Sections by meaning.
enum CharacterSection : int {
    kSignatureSection = 0,
    kHeaderSection = 1,
    kRecordSection = 2,
    kSpellLevelSection = 3,
    kKillCountSection = 4,
    kQuestSection = 5,
    kWaypointSection = 6,
    kQuickSlotSection = 7,
    kOptionsSection = 8,
    kCursorItemSection = 9,
    kEquipmentSection = 10,
    kBeltSection = 11,
    kBackpackSection = 12,
    kRegistrySection = 13,
    kReservedSection = 14,
    kRecipeSection = 15,
    kPrivateStashSection = 16,
    kSalvageSection = 17,
    kMaterialStoreSection = 18,
    kMaterialsSection = 19,
    kWorkSlotSection = 20,
};

constexpr int kStashPageCount = 10;
constexpr int kPrivateStashPageCount = 50;
constexpr int kStashPageRows = 10;
constexpr int kStashPageColumns = 10;
constexpr std::uint32_t kStashPageSize = 9600;

// Page k of the private stash in the character file, of the shared stash in the stash file.
constexpr std::uint32_t privateStashPageOffset(int k) {
    return sectionOffset(kPrivateStashSection) + kStashPageSize * static_cast<std::uint32_t>(k);
}
constexpr std::uint32_t sharedStashPageOffset(int k) {
    return stashSectionOffset(2) + kStashPageSize * static_cast<std::uint32_t>(k);
}

// Inside the equipment section.
constexpr int kEquipmentSlotCount = 8;
constexpr int kSpareWeaponCount = 2;
constexpr std::uint32_t kSpareWeaponOffset = 9048;
constexpr std::uint32_t kWeaponSwapFlagOffset = 9240;

}  // namespace savelayout
