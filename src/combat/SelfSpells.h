// The spells that act on the hero himself or move him, open his town portal, or switch the
// pointer into a targeting mode.
#pragma once
#include <cstdint>

#include "combat/SpellCast.h"

bool isSelfSpell(std::int32_t spellId);
// True once carried out. Refused (false, nothing paid) for a warp without a transition to go
// to, a phasing or teleport without a free cell to land on, a portal that may not open, and
// ids of other spells.
bool castSelfSpell(const SpellCast& cast);

// What a portal cast where none may stand tells the player.
inline constexpr const char* kNoPortalHereNotice = "NO PORTAL CAN OPEN HERE";
