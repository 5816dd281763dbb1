// Whether the machine has a sound card, as the kernel's sound system lists them.
#pragma once
#include <string>

namespace platform {

// Whether a card list of the /proc/asound/cards format names a card: each card's first line
// starts with its number; a machine without one lists "--- no soundcards ---".
bool listsSoundCard(const std::string& cardList);

// Whether the machine has a sound card. Without the kernel's list (no sound system at all)
// it has none.
bool hasSoundCard();

}  // namespace platform
