// The hero's command queue: what a new command does to the commands already waiting.
#pragma once
#include <cstdint>
#include <deque>

#include "world/PlayerCommand.h"

namespace herocommands {

// The CHARGE skill falls back to the plain ATTACK when the hero cannot pay for it.
constexpr std::int32_t kChargeSkill = 4;
constexpr std::int32_t kAttackSkill = 30;

// What the queue needs to know of the hero at the moment a command arrives.
struct QueueConditions {
    bool commandsBlocked = false;
    double chargeCost = 0;  // the hero's cost of the CHARGE skill
    double mana = 0;
};

// Appends the command unless commands are blocked. A CHARGE the hero can pay for drops the
// whole queue first, one it cannot pay for becomes an ATTACK; a melee attack, ranged attack or
// cast replaces the last queued command when that is of the same kind.
void queue(std::deque<PlayerCommand>& commands, PlayerCommand command,
           const QueueConditions& conditions);

// Takes the first command; an empty queue gives a cleared command (kind 0).
PlayerCommand pop(std::deque<PlayerCommand>& commands);

}  // namespace herocommands
