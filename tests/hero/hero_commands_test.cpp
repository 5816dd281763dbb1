// The hero's command queue: blocking, the CHARGE rule and the replacing of a queued attack.
#include <gtest/gtest.h>

#include <vector>

#include "hero/HeroCommands.h"

namespace {

using herocommands::kAttackSkill;
using herocommands::kChargeSkill;
using herocommands::QueueConditions;

constexpr std::int32_t kWalk = PlayerCommand::kWalk;
constexpr std::int32_t kSay = PlayerCommand::kSay;
constexpr std::int32_t kMelee = PlayerCommand::kMelee;
constexpr std::int32_t kRanged = PlayerCommand::kRanged;
constexpr std::int32_t kCast = PlayerCommand::kCast;

// A command as the tests tell them apart: its kind and its ability.
struct Entry {
    std::int32_t kind;
    std::int32_t abilityId;
    // EXPECT_EQ on two vectors of entries needs this operator. A command's other fields, such as
    // its target, play no part in the comparison.
    bool operator==(const Entry& other) const {
        return kind == other.kind && abilityId == other.abilityId;
    }
};

// GoogleTest finds this operator through the namespace of Entry and prints a wrong queue as
// readable pairs instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{" << e.kind << ", " << e.abilityId << "}";
}

// Fields not set here keep the values a new PlayerCommand starts with.
PlayerCommand command(Entry e) {
    PlayerCommand c;
    c.kind = e.kind;
    c.abilityId = e.abilityId;
    return c;
}

// The conditions are written as blocked, mana cost of the charge, mana of the hero. An empty {}
// leaves the defaults, under which commands are accepted.
struct QueueCase {
    const char* what;
    std::vector<Entry> before;
    Entry added;
    QueueConditions conditions;
    std::vector<Entry> after;
};

// A charge needs more mana than it costs: cost 5 with mana 6 goes through, cost 5 with mana 5
// becomes kAttackSkill, and mana -3 counts as 0, which is not more than a cost of 0. Replacing
// looks only at the last entry, so a cast queued before a walk stays and the new cast goes behind
// the walk.
const QueueCase kQueueCases[] = {
    {"an empty queue takes the command", {}, {kCast, 7}, {}, {{kCast, 7}}},
    {"blocked commands are lost", {{kWalk, 0}}, {kCast, 7}, {true, 0, 100}, {{kWalk, 0}}},
    {"a cast replaces a queued cast",
     {{kWalk, 0}, {kCast, 3}},
     {kCast, 7},
     {},
     {{kWalk, 0}, {kCast, 7}}},
    {"a melee attack replaces a queued one", {{kMelee, 30}}, {kMelee, 12}, {}, {{kMelee, 12}}},
    {"a ranged attack replaces a queued one", {{kRanged, 30}}, {kRanged, 8}, {}, {{kRanged, 8}}},
    {"a cast behind a walk is appended",
     {{kCast, 3}, {kWalk, 0}},
     {kCast, 7},
     {},
     {{kCast, 3}, {kWalk, 0}, {kCast, 7}}},
    {"another kind of attack is appended",
     {{kCast, 3}},
     {kMelee, 30},
     {},
     {{kCast, 3}, {kMelee, 30}}},
    {"walks never replace each other", {{kWalk, 0}}, {kWalk, 0}, {}, {{kWalk, 0}, {kWalk, 0}}},
    {"speeches never replace each other",
     {{kSay, 0}},
     {kSay, 0},
     {},
     {{kSay, 0}, {kSay, 0}}},
    {"a charge the hero can pay for drops the queue",
     {{kWalk, 0}, {kCast, 3}},
     {kMelee, kChargeSkill},
     {false, 5, 6},
     {{kMelee, kChargeSkill}}},
    {"a charge costing all the mana becomes an attack",
     {{kWalk, 0}},
     {kMelee, kChargeSkill},
     {false, 5, 5},
     {{kWalk, 0}, {kMelee, kAttackSkill}}},
    {"a charge turned attack still replaces a queued attack",
     {{kMelee, 12}},
     {kMelee, kChargeSkill},
     {false, 5, 1},
     {{kMelee, kAttackSkill}}},
    {"negative mana counts as none, even for a free charge",
     {{kWalk, 0}},
     {kMelee, kChargeSkill},
     {false, 0, -3},
     {{kWalk, 0}, {kMelee, kAttackSkill}}},
    {"only a melee attack charges",
     {{kWalk, 0}},
     {kRanged, kChargeSkill},
     {false, 5, 1},
     {{kWalk, 0}, {kRanged, kChargeSkill}}},
};

// The rules work in sequence: a charge that cannot be paid for first becomes a plain attack, and
// only then is it compared with the last entry. That is how {kMelee, 12} gives way to {kMelee,
// kAttackSkill}.
TEST(HeroCommandsTest, ANewCommandChangesTheQueueByItsRules) {
    for (const QueueCase& c : kQueueCases) {
        // Built anew for each case, so nothing queued by one case reaches the next.
        std::deque<PlayerCommand> queue;
        for (Entry e : c.before) queue.push_back(command(e));
        herocommands::queue(queue, command(c.added), c.conditions);
        std::vector<Entry> after;
        for (const PlayerCommand& q : queue) after.push_back({q.kind, q.abilityId});
        EXPECT_EQ(after, c.after) << c.what;
    }
}

TEST(HeroCommandsTest, PopTakesTheFirstCommandAndAnEmptyQueueGivesACleared) {
    std::deque<PlayerCommand> queue;
    queue.push_back(command({kWalk, 0}));
    queue.push_back(command({kCast, 7}));
    EXPECT_EQ(herocommands::pop(queue).kind, kWalk);
    EXPECT_EQ(herocommands::pop(queue).kind, kCast);
    // Ends the test if a command is left, because the next pop is meant to meet an empty queue.
    ASSERT_TRUE(queue.empty());
    PlayerCommand cleared = herocommands::pop(queue);
    EXPECT_EQ(cleared.kind, 0);
    EXPECT_EQ(cleared.targetId, -1);
    EXPECT_EQ(cleared.abilityId, 0);
}

}  // namespace
