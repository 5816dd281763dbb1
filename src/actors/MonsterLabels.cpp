// The lines of a monster's label: its name, its resistances and its abilities; and the run-log
// lines that name it.
#include <cstdio>

#include "actors/Monster.h"
#include "actors/MonsterNameRegistry.h"
#include "actors/MonsterTables.h"
#include "common/Log.h"

namespace {

const char* resistanceWord(std::int32_t r) {
    if (r >= 100) return "IMMUNE";
    if (r >= 67) return "HIGH";
    if (r >= 34) return "MEDIUM";
    return "LOW";
}

// Order matters: entry i names ability bit 2 << i, so entry 0 stands for bit value 2 and entry 10
// for 2048. Bit value 1 has no name here.
const char* const kAbilityNames[11] = {
    "BLOODLUST",
    "HASTE",
    "MASTERY",
    "EXTRA STRONG",
    "BEHEMOTH",
    "FIRE ENCHANTED",
    "LIGHTNING ENCHANTED",
    "ARCANE ENCHANTED",
    "POISON ENCHANTED",
    "COLD ENCHANTED",
    "VAMPIRIC",
};

}  // namespace

std::string Monster::labelText(std::int32_t line) const {
    const bool named = (kindFlags & actors::kindflag::Named) != 0;
    const bool generated = (kindFlags & actors::kindflag::GeneratedName) != 0;
    if (line == 0) {
        // The unique name is tested before the generated one, so it wins if both flags are set.
        if (named) return actors::uniqueMonster(params[0]).name;
        if (generated) return actors::MonsterNameRegistry::instance().nameOf(params[2]);
        return actors::monsterType(type).name;
    }
    if (line == 1) {
        if (named || generated) return "";
        std::string text = "[0]RESISTS :";
        // Fire, lightning, cold and magic, each with its colour code.
        const std::uint32_t kinds[4] = {0x02, 0x04, 0x10, 0x08};
        const char codes[4] = {'2', '6', '3', '7'};
        for (int i = 0; i < 4; ++i) {
            const std::int32_t r = elementResistance(kinds[i]);
            // Resistances under 25 are left out, so LOW in the label means 25 to 33.
            if (r < 25) continue;
            char part[32];
            std::snprintf(part, sizeof part, " [%c]%s", codes[i], resistanceWord(r));
            text += part;
        }
        // The bare heading is 12 characters and the shortest entry adds 7, so a length under 15
        // means no resistance was listed.
        return text.size() < 15 ? "" : text;
    }
    if (line == 2) {
        if (!named && !generated) return "";
        std::string text;
        for (int i = 0; i < 11; ++i) {
            if (!(abilities & (2u << i))) continue;
            if (!text.empty()) text += ", ";
            text += kAbilityNames[i];
        }
        return text;
    }
    return "";
}

void Monster::logCell(const char* what) const {
    // Leaves before any string is built when no log is open.
    if (!Log::isOpen()) return;
    Log::writeLine("MONSTER: " + labelText(0) + " " + what + " at " + std::to_string(location.x) +
                   "," + std::to_string(location.y) + ".");
}
