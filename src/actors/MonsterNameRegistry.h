// Names made up for the unique monsters of a level: composed from prefix, name and appellation
// parts that suit the monster's graphics, kept under a key for the rest of the run.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

namespace actors {

struct MonsterNamePart {
    const char* text;
    std::int32_t filterMask;  // eligible when it shares a bit with the monster's mask
};

// The part filter mask of a monster type's graphics id; 0 (no part fits) for unknown ids.
std::int32_t nameFilterMask(int graphicsId);

class MonsterNameRegistry {
  public:
    static constexpr std::int32_t kGeneratedColour = 118;

    static MonsterNameRegistry& instance();

    // Draws rand() % 3 for the form, then one draw per part used (prefix, name, appellation)
    // over that part's eligible entries; stores the name under the next key and answers it.
    std::int32_t generateName(int graphicsId);
    // "NO ENTRY" and the plain colour for a key never issued.
    std::string nameOf(std::int32_t key) const;
    std::int32_t colourOf(std::int32_t key) const;

    // For tests: back to an empty map and next key 1.
    void reset();

  private:
    struct Entry {
        std::string name;
        std::int32_t colour;
    };
    MonsterNameRegistry() = default;

    std::unordered_map<std::int32_t, Entry> entries_;
    std::int32_t nextKey_ = 1;
};

}  // namespace actors
