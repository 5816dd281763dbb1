// What the hero selection shows of a slot: the header of its character file.
#pragma once
#include <cstdint>
#include <string>

struct HeroSummary {
    std::string name;
    std::int32_t heroClass = 0;  // 0..5
    std::int32_t level = 0;
    std::int32_t strength = 0;
    std::int32_t magic = 0;
    std::int32_t dexterity = 0;
    std::int32_t vitality = 0;
    std::int32_t difficultiesCompleted = 0;  // 0..4
    std::int32_t reserved = 0;
    std::int32_t slot = -1;
    bool present = false;
};
