// The bits of the skill and spell table rows and the refusal speech lines the hero's commands
// and input test; the tables themselves live with the combat code above.
#pragma once
#include <cstdint>

namespace abilityflag {
constexpr std::int32_t kUsableInTown = 0x8;
constexpr std::int32_t kInstantCast = 0x10;
// A spell that waits for a target picked on the map.
constexpr std::int32_t kAimedAtTarget = 0x20;
constexpr std::int32_t kMeleeOnly = 0x80;
constexpr std::int32_t kNeedsBow = 0x100;
constexpr std::int32_t kCostsLife = 0x200;
// A skill used through the attack command, following the target's kind.
constexpr std::int32_t kCombatAbility = 0x2000;
}  // namespace abilityflag

namespace herospeech {
constexpr std::int32_t kNotInTown = 27;
constexpr std::int32_t kCoolingDown = 28;
constexpr std::int32_t kNoMana = 35;
constexpr std::int32_t kNoLife = 36;
constexpr std::int32_t kWrongWeapon = 40;
}  // namespace herospeech
