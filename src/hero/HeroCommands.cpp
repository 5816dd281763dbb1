// The hero's command queue: what a new command does to the commands already waiting.
#include "hero/HeroCommands.h"

#include <algorithm>

namespace herocommands {
namespace {

bool isAttackOrCast(std::int32_t kind) {
    return kind == PlayerCommand::kMelee || kind == PlayerCommand::kRanged ||
           kind == PlayerCommand::kCast;
}

}  // namespace

void queue(std::deque<PlayerCommand>& commands, PlayerCommand command,
           const QueueConditions& conditions) {
    if (conditions.commandsBlocked) return;
    if (command.kind == PlayerCommand::kMelee && command.abilityId == kChargeSkill) {
        // A charge runs on its own: whatever was queued before it is dropped.
        if (conditions.chargeCost < std::max(conditions.mana, 0.0)) {
            commands.clear();
        } else {
            command.abilityId = kAttackSkill;
        }
    }
    // Clicking again on a target retargets the attack instead of stacking a second one.
    if (!commands.empty() && isAttackOrCast(commands.back().kind) &&
        commands.back().kind == command.kind) {
        commands.pop_back();
    }
    commands.push_back(command);
}

PlayerCommand pop(std::deque<PlayerCommand>& commands) {
    if (commands.empty()) return PlayerCommand{};
    PlayerCommand first = commands.front();
    commands.pop_front();
    return first;
}

}  // namespace herocommands
